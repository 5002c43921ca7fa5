// SPDX-License-Identifier: GPL-3.0-or-later
// The users' column widths on both engines: RV_WYBIERZ_KOLUMNY_RAPORTU makes
// the rows a report's columns lack, the dialog writes the edited widths on
// OK and nothing on "Anuluj"; and the chooser filled from a query with its
// bound values.
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "reports/column_widths.h"
#include "reports/drukowanie.h"
#include "reports/report_registry.h"
#include "reports/wybierz_wydruk.h"
#include "support/program_database.h"
#include "support/when_modal.h"
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace qx::column_widths_db_test {
namespace {

using qx::db::Params;

class ColumnWidths : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        qx::test::ProgramDatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        DataM = dm.get();
        AktualnyUzytkownik.Id = 5;
        ReportDefinition r;
        r.name = QStringLiteral("test.kolumny");
        r.text = [](int, const QVariantList&, const QVariantList&) { return QStringLiteral("x"); };
        r.columns = {{QStringLiteral("A"), QStringLiteral("Kolumna A")}, {QStringLiteral("B"), QStringLiteral("Kolumna B")}};
        Reports().add(r);
    }
    void TearDown() override
    {
        Reports().remove(QStringLiteral("test.kolumny"));
        DataM = nullptr;
        AktualnyUzytkownik = {};
        dm.reset();
        qx::test::ProgramDatabaseTest::TearDown();
    }
    QList<int> szerokosci(const QString& drukarka)
    {
        QList<int> w;
        for (auto r = edit().exec(QStringLiteral("select Szerokosc from RV_DRUK_OSZCZEDNY where IDUzytkownika = 5 and "
                                                 "NazwaDrukarki = ? order by ID"),
                                  Params(QVariantList{drukarka}));
             !r.eof(); r.next())
            w << r.value(0).toInt();
        return w;
    }
    std::unique_ptr<TDataM> dm;
};

TEST_P(ColumnWidths, TheProcedureMakesTheMissingRowsOnceAPrinter)
{
    const auto a = WczytajSzerokosciKolumn(edit(), 5, QStringLiteral("test.kolumny"), QStringLiteral("HP"));
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0].AkronimKolumny, QStringLiteral("Kolumna A"));
    EXPECT_EQ(a[1].NazwaKolumny, QStringLiteral("B"));
    EXPECT_EQ(a[0].Szerokosc, 0);
    EXPECT_EQ(WczytajSzerokosciKolumn(edit(), 5, QStringLiteral("test.kolumny"), QStringLiteral("HP")), a);
    EXPECT_EQ(WczytajSzerokosciKolumn(edit(), 5, QStringLiteral("test.kolumny"), QStringLiteral("Epson")).size(), 2);
    EXPECT_EQ(szerokosci(QStringLiteral("HP")), (QList<int>{0, 0}));
    EXPECT_TRUE(WczytajSzerokosciKolumn(edit(), 5, QStringLiteral("nie.ma"), QStringLiteral("HP")).isEmpty());
}

TEST_P(ColumnWidths, TheDialogWritesTheWidthsOnOkAndNothingOnCancel)
{
    TFDrukowanie d;
    d.PolaczenieSzerokosci = [this] { return &edit(); };
    d.EDrukarka->setText(QStringLiteral("HP"));
    d.UstawTrybDialogu(1);
    d.NazwaRaportu = QStringLiteral("test.kolumny");
    for (bool ok : {false, true}) {
        test::gdyOtwarte<TFDrukowanie>([ok](TFDrukowanie* o) {
            o->RBElastyczny->setChecked(true);
            EXPECT_TRUE(o->PageControl->isTabVisible(o->PageControl->indexOf(o->GridSzerokosci->parentWidget())));
            ASSERT_EQ(o->GridSzerokosci->rowCount(), 2);
            o->GridSzerokosci->item(0, 1)->setText(QStringLiteral("12"));
            o->GridSzerokosci->item(1, 1)->setText(QStringLiteral("9000"));
            (ok ? o->BPodglad : o->BAnuluj)->click();
        });
        d.exec();
        const QList<int> oczekiwane = ok ? QList<int>{12, 5000} : QList<int>{0, 0};
        EXPECT_EQ(szerokosci(QStringLiteral("HP")), oczekiwane) << ok;
    }
    EXPECT_EQ(SzerokosciRaportu(edit(), 5, QStringLiteral("test.kolumny"), QStringLiteral("HP")).value(QStringLiteral("A")),
              12);
}

TEST_P(ColumnWidths, TheChooserFromAQueryTakesItsRowsWithTheBoundValues)
{
    edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (1, 'Alfa'), (2, 'Beta'), (3, 'Gamma')"));
    const QString sql = QStringLiteral("select ID_FIRMY, NAZWA from FIRMA where ID_FIRMY > ? order by ID_FIRMY");
    TFWybierzWydruk d(nullptr, {}, {}, sql, {1});
    ASSERT_EQ(d.Drzewo()->topLevelItemCount(), 2);
    EXPECT_EQ(d.Drzewo()->topLevelItem(0)->text(0), QStringLiteral("Beta"));
    EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("LNazwa1"))->isHidden());
    test::gdyOtwarte<TFWybierzWydruk>([](TFWybierzWydruk* o) {
        o->Drzewo()->setCurrentItem(o->Drzewo()->topLevelItem(1));
        o->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.Tag, QVariant(3));

    for (const QString& pusta : {QStringLiteral("select ID_FIRMY, NAZWA from FIRMA where ID_FIRMY > ?"),
                                 QStringLiteral("select NIE_MA from FIRMA where ID_FIRMY > ?")}) {
        TFWybierzWydruk e(nullptr, {}, {}, pusta, {10});
        EXPECT_EQ(e.Drzewo()->topLevelItemCount(), 0);
        EXPECT_FALSE(e.findChild<QLabel*>(QStringLiteral("LNazwa1"))->isHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(Db, ColumnWidths, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::column_widths_db_test
