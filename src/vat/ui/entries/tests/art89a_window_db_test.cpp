// SPDX-License-Identifier: GPL-3.0-or-later
// The bad-debt relief window: both tabs from the procedure with the
// period's rows in red, the explanations, the print of the active tab
// (title, headings, the markup stripped, the columns in their widths), the
// message of an empty tab, the main menu's item and the register list
// picking an art. 89a source.
#include "art89a_fixture.h"
#include "core/messages/message_presenter.h"
#include "core/messages/recording_presenter.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "shell/context/working_period.h"
#include "shell/menu/menu_commands.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "support/window_data_module.h"
#include "vat/entries/art89a.h"
#include "vat_ui/entries/art89a_window.h"
#include "vat_ui/list/register_list_window.h"
#include "vat_ui/registration.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <QtTest/QTest>

namespace qx::vat::art89a_test {
namespace {

using qx::vat_ui::TFZleDlugi;

class Art89aWindow : public Art89aDbT<qx::test::WindowDataModuleTest> {
protected:
    void SetUp() override
    {
        Art89aDbT::SetUp();
        AktualnaFirma.Id = 1;
        AktualnaFirma.NazwaPelna = QStringLiteral("Alfa sp. z o.o.");
        UstawOkresRoboczy(QDate(2013, 6, 1));
        poprzedni_ = setMessagePresenter(&komunikaty_);
    }
    void TearDown() override
    {
        setMessagePresenter(poprzedni_);
        UstawOkresRoboczy(QDate());
        Art89aDbT::TearDown();
    }
    static QString drzewo(TFlyTreeView* d)
    {
        QString s;
        for (QTreeWidgetItemIterator it(d); *it; ++it) {
            QStringList k;
            for (int c = 0; c < d->columnCount(); ++c)
                k << (*it)->text(c);
            s += k.join(u'|') + ((*it)->foreground(0).color() == QColor(Qt::red) ? QStringLiteral(" R") : QString())
                 + u'\n';
        }
        return s;
    }
    QString drukuj(TFZleDlugi& w)
    {
        QString tekst;
        qx::test::gdyOtwarte<TFWyniki>([&](TFWyniki* r) {
            tekst = r->Memo->toPlainText();
            r->reject();
        });
        w.Drukuj();
        return tekst;
    }
    RecordingPresenter komunikaty_;
    MessagePresenter* poprzedni_ = nullptr;
};

TEST_P(Art89aWindow, BothTabsShowTheProcedureRows)
{
    TFZleDlugi w;
    w.Wczytaj(1, 150, QDate(2013, 6, 1));
    w.show();
    EXPECT_EQ(w.pcVAT->tabText(0), QStringLiteral("VAT należny"));
    EXPECT_EQ(w.pcVAT->tabText(1), QStringLiteral("VAT naliczony"));
    EXPECT_EQ(w.FTVNalezny->headerItem()->text(6), QStringLiteral("150 dni od daty płatności"));
    EXPECT_EQ(w.FTVNalezny->columnCount(), 13);
    EXPECT_EQ(drzewo(w.FTVNalezny).toStdString(),
              "FV/2|K2|Sprzedaż|2|2012-06-01|2012-12-20|2013-05-19|108,00|54,01|0,00|0,00|50,01|4,00\n"
              "FV/1|K1|Sprzedaż|1|2012-06-01|2013-01-15|2013-06-14|1 230,00|730,00|300,00|69,00|293,50|67,50 R\n"
              "FV/3|K3|Sprzedaż|3|2012-06-01|2013-01-31|2013-06-30|246,00|246,00|0,00|0,00|200,00|46,00 R\n");
    EXPECT_EQ(drzewo(w.FTVNaliczony).count(u'\n'), 3);
    EXPECT_EQ(w.BeginData, QDate(2013, 6, 1));
    EXPECT_EQ(w.EndData, QDate(2013, 6, 30));
    EXPECT_TRUE(w.reObjasnienia->toPlainText().contains(QStringLiteral("Wyjaśnienie znaczenia wybranych kolumn")));
    EXPECT_TRUE(w.reObjasnienia->toPlainText().contains(
        QStringLiteral("Do wyrejestr. VAT       : Kwota, o którą należy/można zmienić wartość podatku VAT")));
    EXPECT_TRUE(w.BAnuluj->isDefault());
    EXPECT_TRUE(w.BZapisz->isHidden());
}

TEST_P(Art89aWindow, PrintOfTheActiveTab)
{
    TFZleDlugi w;
    w.Wczytaj(1, 150, QDate(2013, 6, 1));
    w.show();
    w.pcVAT->setCurrentIndex(1);
    const QString tekst = drukuj(w);
    const QStringList l = tekst.split(u'\n');
    ASSERT_GT(l.size(), 11) << tekst.toStdString();
    EXPECT_EQ(l[0], QStringLiteral("Zestawienie faktur i kwot o które zmieniony musi być podatek naliczony w rozliczeniu "
                                   "za okres od 2013-06-01 do 2013-06-30 na podst. art 89a ustawy o VAT"));
    EXPECT_GT(w.SzerokoscZnakow, 40);
    EXPECT_EQ(l[1], QString(w.SzerokoscZnakow, u'-'));
    EXPECT_EQ(l[2], QStringLiteral("Firma       :\tAlfa sp. z o.o."));
    EXPECT_TRUE(l[3].startsWith(QStringLiteral("Wydruk sporządzono :\t"))) << l[3].toStdString();
    EXPECT_EQ(l[4], QString(w.SzerokoscZnakow, u'='));
    EXPECT_TRUE(l[6].startsWith(QStringLiteral("Nr"))) << l[6].toStdString();
    EXPECT_TRUE(l[7].startsWith(QStringLiteral("dokumentu"))) << l[7].toStdString();
    EXPECT_EQ(l[8], QString(w.SzerokoscZnakow, u'-'));
    // The rows: the marked one without its markup; amounts end their columns.
    EXPECT_TRUE(l[9].startsWith(QStringLiteral("FV/24"))) << l[9].toStdString();
    EXPECT_TRUE(l[9].endsWith(QStringLiteral("-207,00"))) << l[9].toStdString();
    EXPECT_TRUE(l[11].startsWith(QStringLiteral("FV/21 "))) << l[11].toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("<u>")));
    // The tree gets its font back.
    EXPECT_NE(w.FTVNaliczony->font().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(komunikaty_.messages().isEmpty());
}

TEST_P(Art89aWindow, AnEmptyTabIsNotPrinted)
{
    TFZleDlugi w;
    // Firm 2: one unpaid sale, no purchase register.
    w.Wczytaj(2, 150, QDate(2013, 6, 1));
    ASSERT_EQ(w.FTVNalezny->topLevelItemCount(), 1);
    w.pcVAT->setCurrentIndex(1);
    w.show();
    w.Drukuj();
    ASSERT_EQ(komunikaty_.messages().size(), 1);
    EXPECT_EQ(komunikaty_.messages()[0].text, QStringLiteral("Brak pozycji do wydrukowania"));
    EXPECT_EQ(komunikaty_.messages()[0].caption, QStringLiteral("Informacja"));
}

TEST_P(Art89aWindow, TheMenuItemOpensTheWindowOnTheWorkingMonth)
{
    QString naglowek;
    int wierszy = -1;
    QDate poczatek;
    qx::test::gdyOtwarte<TFZleDlugi>([&](TFZleDlugi* o) {
        naglowek = o->windowTitle();
        wierszy = o->FTVNalezny->topLevelItemCount();
        poczatek = o->BeginData;
        o->BAnuluj->click();
    });
    EXPECT_TRUE(UruchomFunkcjeMenu(QStringLiteral("mUlgaNaZleDlugi")));
    EXPECT_TRUE(naglowek.contains(QStringLiteral("w związku z art 89a ustawy o VAT")));
    EXPECT_EQ(wierszy, 3);
    EXPECT_EQ(poczatek, QDate(2013, 6, 1));
}

TEST_P(Art89aWindow, TheSourcePickerOffersNoEntryThatNamesASource)
{
    // Entry 3 is being edited; 90 names 1 as its source.
    const auto wybierz = [this](bool art89a) {
        TListaParametrow::Dodaj(QStringLiteral("NrRejestruVAT"), 10);
        TListaParametrow::Dodaj(QStringLiteral("DataDokumentuKorygujacego"), QDate(2013, 6, 1));
        TListaParametrow::Dodaj(QStringLiteral("NIPKontrahenta"), QStringLiteral("123"));
        TListaParametrow::Dodaj(QStringLiteral("IDBiezacegoZapisu"), 3);
        if (art89a)
            TListaParametrow::Dodaj(ParametrWyboruArt89a, true);
        auto o = std::make_unique<qx::vat_ui::TFZapisRejestrB>();
        o->Polecenie = &dm->EditCommand;
        o->show();
        EXPECT_TRUE(QTest::qWaitFor([&o] { return o->DBGrid->Active(); }, 5000));
        QStringList numery;
        BrowseModel* m = o->DBGrid->Model();
        const int c = m->ColumnIndex(QStringLiteral("NR_DOKUMENTU"));
        for (int r = 0; r < m->rowCount(); ++r)
            numery << m->data(m->index(r, c), BrowseModel::ValueRole).toString();
        numery.sort();
        return numery.join(u',');
    };
    EXPECT_EQ(wybierz(true), QStringLiteral("FV/1,FV/12,FV/2,FV/4,FV/5,FV/6,FV/7,FV/8"));
    EXPECT_EQ(wybierz(false), QStringLiteral("FV/1,FV/12,FV/2,FV/4,FV/5,FV/6,FV/7,FV/8,FV/90"));
}

TEST_P(Art89aWindow, Screenshot)
{
    if (qx::test::ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    TFZleDlugi w;
    w.Wczytaj(1, 150, QDate(2013, 6, 1));
    w.resize(1100, 520);
    w.show();
    for (int k = 0; k < w.FTVNalezny->columnCount(); ++k)
        w.FTVNalezny->resizeColumnToContents(k);
    EXPECT_TRUE(qx::test::SaveScreenshot(w, QStringLiteral("vat89a-zle-dlugi.png")));
}

INSTANTIATE_TEST_SUITE_P(Db, Art89aWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat::art89a_test
