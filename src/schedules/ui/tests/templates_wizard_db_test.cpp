// SPDX-License-Identifier: GPL-3.0-or-later
// The templates wizard: which firms and owners each kind lists, the tree
// rule, the duplicate check with its three answers.
#include "schedules_test_support.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "schedules_ui/templates_wizard.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTreeWidget>

namespace qx::test {
namespace {

using schedules_ui::TFAutomatHarmonogramow;

class TemplatesWizardDbTest : public SchedulesWindowsTest {
protected:
    static QStringList pod(QTreeWidgetItem* z)
    {
        QStringList l;
        for (int i = 0; z && i < z->childCount(); ++i)
            l << z->child(i)->text(0);
        return l;
    }
    // Only the VAT-7 and VAT-7K kinds of firms and the ZUS kind of owners stay checked.
    static void tylkoVat(TFAutomatHarmonogramow& w)
    {
        for (QTreeWidget* d : {w.ftListaFirm, w.ftListaUdzialowcow})
            for (int i = 0; i < d->topLevelItemCount(); ++i) {
                QTreeWidgetItem* z = d->topLevelItem(i);
                const int r = z->data(0, Qt::UserRole + 2).toInt();
                if (r != 0 && !(d == w.ftListaFirm && (r == 1 || r == 2)) && !(d == w.ftListaUdzialowcow && r == 3))
                    z->setCheckState(0, Qt::Unchecked);
            }
    }
    int harmonogramy() { return liczba(QStringLiteral("select count(*) from RV_ZDARZENIE_ZAPLANOWANE")); }
};

TEST_P(TemplatesWizardDbTest, KindsListTheFirmsAndOwnersTheyApplyTo)
{
    TFAutomatHarmonogramow w;
    EXPECT_EQ(pod(w.ZnajdzWezelZadania(w.ftListaFirm, 1)), QStringList{QStringLiteral("Beta")});
    EXPECT_EQ(pod(w.ZnajdzWezelZadania(w.ftListaFirm, 2)), QStringList{QStringLiteral("Alfa")});
    EXPECT_EQ(pod(w.ZnajdzWezelZadania(w.ftListaFirm, 3)), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    EXPECT_EQ(pod(w.ZnajdzWezelZadania(w.ftListaFirm, 0)).size(), 3);
    EXPECT_TRUE(pod(w.ZnajdzWezelZadania(w.ftListaUdzialowcow, 1)).isEmpty());
    EXPECT_EQ(pod(w.ZnajdzWezelZadania(w.ftListaUdzialowcow, 2)), QStringList{QStringLiteral("Kowal Jan")});
    EXPECT_EQ(w.ftListaFirm->topLevelItem(0)->text(0), QStringLiteral("   Wszystkie zadania firm"));
    w.ftListaFirm->expandAll();
    zdjecie(w, "schedules-szablony.png");
}

TEST(TemplateStart, PitFrameStartsOnTheNextFifteenthOfMarch)
{
    using schedules::DataStartuSzablonu;
    using schedules::StartSzablonu;
    EXPECT_EQ(DataStartuSzablonu(StartSzablonu::PolowaMarca, QDate(2024, 3, 16)), QDate(2025, 3, 15));
    EXPECT_EQ(DataStartuSzablonu(StartSzablonu::PolowaMarca, QDate(2024, 3, 15)), QDate(2024, 3, 15));
    EXPECT_EQ(DataStartuSzablonu(StartSzablonu::KoniecRoku, QDate(2024, 3, 15)), QDate(2024, 12, 31));
    EXPECT_EQ(DataStartuSzablonu(StartSzablonu::PoczatekNastepnegoRoku, QDate(2024, 3, 15)), QDate(2025, 1, 1));
}

TEST_P(TemplatesWizardDbTest, UncheckingUnderAllAndUnderOneKind)
{
    TFAutomatHarmonogramow w;
    QTreeWidgetItem* wszystkie = w.ZnajdzWezelZadania(w.ftListaFirm, 0);
    QTreeWidgetItem* alfaWszystkie = wszystkie->child(0);
    ASSERT_EQ(alfaWszystkie->text(0), QStringLiteral("Alfa"));
    alfaWszystkie->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(w.ZnajdzWezelZadania(w.ftListaFirm, 2)->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(w.ZnajdzWezelZadania(w.ftListaFirm, 5)->child(0)->checkState(0), Qt::Unchecked);
    alfaWszystkie->setCheckState(0, Qt::Checked);
    w.ZnajdzWezelZadania(w.ftListaFirm, 2)->child(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(alfaWszystkie->checkState(0), Qt::PartiallyChecked);
}

TEST_P(TemplatesWizardDbTest, SecondRunGreysDuplicatesCancelCreatesNothingNoLeavesThemOut)
{
    rokRoboczyZaRok();
    TFAutomatHarmonogramow w;
    tylkoVat(w);
    {
        RecordingPresenter presenter;
        w.BUtworzClick();
        EXPECT_TRUE(presenter.messages().isEmpty());   // nothing yet: no question
    }
    EXPECT_EQ(harmonogramy(), 3);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_FIRMY_HARMONOGRAMU")), 3);
    EXPECT_GT(liczba(QStringLiteral("select count(*) from RV_HARMONOGRAM")), 0);
    // Firm 11 and owner 11 share a number: the owner's ZUS schedule (kind 3)
    // is no duplicate of the firms' VAT-UE (kind 3).
    QTreeWidgetItem* vatUe = w.ZnajdzWezelZadania(w.ftListaFirm, 3);
    vatUe->setCheckState(0, Qt::Checked);
    {
        RecordingPresenter presenter({IDCANCEL});
        w.BUtworzClick();
        ASSERT_EQ(presenter.messages().size(), 1);
        EXPECT_EQ(presenter.messages()[0].caption, QStringLiteral("Pytanie"));
        QTreeWidgetItem* vat7 = w.ZnajdzWezelZadania(w.ftListaFirm, 1);
        EXPECT_EQ(vat7->checkState(0), Qt::PartiallyChecked);
        EXPECT_EQ(vat7->child(0)->checkState(0), Qt::PartiallyChecked);
        EXPECT_EQ(vatUe->checkState(0), Qt::Checked);
        EXPECT_EQ(pod(vatUe).size(), 2);
        for (int i = 0; i < vatUe->childCount(); ++i)
            EXPECT_EQ(vatUe->child(i)->checkState(0), Qt::Checked);
        EXPECT_EQ(w.ZnajdzWezelZadania(w.ftListaUdzialowcow, 3)->child(0)->checkState(0), Qt::PartiallyChecked);
        EXPECT_EQ(harmonogramy(), 3);
    }
    {
        RecordingPresenter presenter({IDNO});
        w.BUtworzClick();
        EXPECT_EQ(harmonogramy(), 7);
        // VAT-7, VAT-7K and the owners' ZUS had duplicates only: no firm or
        // owner linked; VAT-UE got both firms.
        EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_FIRMY_HARMONOGRAMU")), 5);
        EXPECT_EQ(w.ZnajdzWezelZadania(w.ftListaFirm, 1)->checkState(0), Qt::Checked);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, TemplatesWizardDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
