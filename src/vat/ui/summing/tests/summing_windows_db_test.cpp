// SPDX-License-Identifier: GPL-3.0-or-later
// The summing window over a register (tree, columns, legend, depth, buffer,
// print preview) and the current-period register list.
#include "core/messages/message_presenter.h"
#include "core/messages/recording_presenter.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "search_ui/properties_frame.h"
#include "shell/context/working_period.h"
#include "summing_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "support/window_data_module.h"
#include "vat_ui/summing/current_period_window.h"
#include "vat_ui/summing/summing_window.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace qx::vat::summing_test {
namespace {

using P = QPair<QString, qint64>;
using qx::vat_ui::TFSumowanieZapisow;
using qx::vat_ui::TFZapisKasowyB;

// The document search's frame in the list, which its windows' registration
// puts there through the hook.
template <class Okno>
qx::search_ui::TFrWlasciwosciObiektu& ramkaWyszukiwania(const Okno& okno)
{
    return dynamic_cast<qx::search_ui::TFrWlasciwosciObiektu&>(*okno->FrWlasciwosciObiektu);
}

class SummingWindows : public SummingDbT<qx::test::WindowDataModuleTest> {
protected:
    void SetUp() override
    {
        SummingDbT::SetUp();
        AktualnaFirma.Id = 1;
        AktualnaFirma.NazwaPelna = QStringLiteral("Alfa sp. z o.o.");
        UstawOkresRoboczy(QDate(2013, 3, 1));
        rejestr(1, 1, QStringLiteral("Sprzedaż"));
        const QDate m(2013, 3, 5);
        zapis({.id = 1, .naliczenie = m, .kwoty = {P("N23", 100000), P("V23", 23000)}});
        zapis({.id = 2, .naliczenie = m, .kwoty = {P("N8", 10000), P("V8", 800)}});
        zapis({.id = 3, .naliczenie = m, .korekta = 1, .kwoty = {P("N23", -10000), P("V23", -2300)}});
        zapis({.id = 4, .naliczenie = m, .kwoty = {P("N23", 5000), P("V23", 1150)}, .firma = -1});
        kategoria(1, QStringLiteral("Towary"));
        klasyfikacja(11, 0, 1, QStringLiteral("Hurt"), 1);
        powiaz(1, -1);
        powiaz(1, 11);
        rejestr(3, 4, QStringLiteral("WNT"));
        zapis({.id = 31, .rejestr = 3, .naliczenie = m, .odliczenie = QDate(2013, 3, 1), .typ = 5,
               .odliczenieVat = 1, .kwoty = {P("N23", 2000), P("V23", 460)}});
        poprzedni_ = setMessagePresenter(&komunikaty_);
    }
    void TearDown() override
    {
        setMessagePresenter(poprzedni_);
        UstawOkresRoboczy(QDate());
        SummingDbT::TearDown();
    }
    std::unique_ptr<TFSumowanieZapisow> okno(int rejestr)
    {
        TListaParametrow::Dodaj(QStringLiteral("IDRejestruVAT"), rejestr);
        auto w = std::make_unique<TFSumowanieZapisow>();
        w->show();
        return w;
    }
    // The rows the tree shows: indented by level, the shown amount columns.
    static QString drzewo(TFSumowanieZapisow& w)
    {
        QString s;
        for (QTreeWidgetItemIterator it(w.FT); *it; ++it) {
            QTreeWidgetItem* n = *it;
            bool widoczny = !n->isHidden();
            for (QTreeWidgetItem* p = n->parent(); p && widoczny; p = p->parent())
                widoczny = p->isExpanded() && !p->isHidden();
            if (!widoczny)
                continue;
            QStringList k;
            for (int c = 1; c < w.FT->columnCount(); ++c)
                if (!w.FT->isColumnHidden(c))
                    k << n->text(c);
            s += QString(PoziomWezla(n) * 2, QLatin1Char(' ')) + n->text(0) + QStringLiteral(" | ")
                 + k.join(QStringLiteral(" | ")) + QLatin1Char('\n');
        }
        return s;
    }
    static QStringList kolumny(TFSumowanieZapisow& w)
    {
        QStringList k;
        for (int c = 0; c < w.FT->columnCount(); ++c)
            if (!w.FT->isColumnHidden(c))
                k << w.FT->headerItem()->text(c);
        return k;
    }
    RecordingPresenter komunikaty_;
    MessagePresenter* poprzedni_ = nullptr;
};

TEST_P(SummingWindows, SalesRegisterOpensSummedToTheRates)
{
    auto w = okno(1);
    EXPECT_TRUE(w->GVAT->isHidden());
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Firma Alfa sp. z o.o., rejestr Sprzedaż, okres od 01.03.2013 do 31.03.2013"));
    EXPECT_EQ(kolumny(*w), (QStringList{"Opis", "Netto", "VAT"}));
    // Opened to the rates (level 3); rows without amounts are hidden.
    EXPECT_EQ(drzewo(*w), QStringLiteral("Sprzedaż razem | 1 000,00 | 215,00\n"
                                         "  Dokumenty pierwotne | 1 100,00 | 238,00\n"
                                         "    Stawki opodatkowane | 1 100,00 | 238,00\n"
                                         "      23% | 1 000,00 | 230,00\n"
                                         "      8% | 100,00 | 8,00\n"
                                         "  Dokumenty korygujące | -100,00 | -23,00\n"
                                         "    Stawki opodatkowane | -100,00 | -23,00\n"
                                         "      23% | -100,00 | -23,00\n"));
    // Everything: the category tree under the rate with its amounts.
    w->PozycjeMenu[0]->trigger();
    EXPECT_TRUE(drzewo(*w).contains(QStringLiteral("      23% | 1 000,00 | 230,00\n"
                                                   "        Towary | 1 000,00 | 230,00\n"
                                                   "          Hurt | 1 000,00 | 230,00\n")));
    w->PozycjeMenu[1]->trigger();   // categories without classifications
    EXPECT_TRUE(drzewo(*w).contains(QStringLiteral("        Towary | 1 000,00 | 230,00\n      8%")));
    w->PozycjeMenu[3]->trigger();
    EXPECT_EQ(drzewo(*w), QStringLiteral("Sprzedaż razem | 1 000,00 | 215,00\n"
                                         "  Dokumenty pierwotne | 1 100,00 | 238,00\n"
                                         "  Dokumenty korygujące | -100,00 | -23,00\n"));
    EXPECT_TRUE(w->reLegenda->toPlainText().endsWith(
        QStringLiteral("Uwzględniono tylko dokumenty zaksięgowane\n"
                       "Uwzględniono tylko dokumenty ze wskazaną datą obowiązku podatkowego")));
    // The buffer: the register's buffered entry alone.
    w->rbWBuforze->click();
    EXPECT_TRUE(drzewo(*w).startsWith(QStringLiteral("Sprzedaż razem | 50,00 | 11,50\n")));
    EXPECT_TRUE(w->reLegenda->toPlainText().contains(
        QStringLiteral("Uwzględniono tylko dokumenty niezaksięgowane (w buforze)")));
    // A period without entries: no row and every amount column hidden.
    w->rbZaksiegowane->click();
    w->EDataOd->setDate(QDate(2014, 1, 1));
    w->EDataDo->setDate(QDate(2014, 1, 31));
    EXPECT_EQ(drzewo(*w), QString());
    EXPECT_EQ(kolumny(*w), QStringList{"Opis"});
    EXPECT_TRUE(komunikaty_.messages().isEmpty());
}

TEST_P(SummingWindows, HorizontalLayoutAndTheIndent)
{
    auto w = okno(1);
    w->rbPoziomy->click();
    EXPECT_FALSE(w->PozycjeMenu[2]->isEnabled());
    EXPECT_EQ(kolumny(*w), (QStringList{"Opis", "N 23%", "V 23%", "N 8%", "V 8%"}));
    EXPECT_EQ(drzewo(*w), QStringLiteral("Sprzedaż razem | 900,00 | 207,00 | 100,00 | 8,00\n"
                                         "  Dokumenty pierwotne | 1 000,00 | 230,00 | 100,00 | 8,00\n"
                                         "  Dokumenty korygujące | -100,00 | -23,00 | 0,00 | 0,00\n"));
    w->PozycjeMenu[0]->trigger();
    EXPECT_TRUE(drzewo(*w).contains(QStringLiteral("    Towary | 1 000,00 | 230,00 | 0,00 | 0,00\n")));
    w->rbPionowy->click();
    EXPECT_TRUE(w->PozycjeMenu[2]->isEnabled());
    w->IndentDrzewa->setValue(40);
    EXPECT_EQ(w->FT->indentation(), 40);
    w->BNalezny->click();   // the next summing takes the bar from the tree
    EXPECT_EQ(w->IndentDrzewa->value(), 40);
}

TEST_P(SummingWindows, VatDueFirstThenInputVat)
{
    auto w = okno(3);
    EXPECT_FALSE(w->GVAT->isHidden());
    EXPECT_EQ(w->Tryb, TrybNalezny);
    EXPECT_TRUE(drzewo(*w).contains(QStringLiteral("      WNT | 20,00 | 4,60\n")));
    w->BNaliczony->click();
    EXPECT_EQ(w->Tryb, TrybNaliczony);
    EXPECT_EQ(kolumny(*w), (QStringList{"Opis", "Netto [C]", "VAT [C]"}));
    EXPECT_TRUE(w->reLegenda->toPlainText().contains(QStringLiteral("[P] - odliczenie proporcjonalne")));
}

TEST_P(SummingWindows, PrintPreviewFollowsTheTree)
{
    auto w = okno(1);
    QString tekst, tytul;
    int orientacja = -1;
    qx::test::gdyOtwarte<TFWyniki>([&](TFWyniki* r) {
        tekst = r->Memo->toPlainText();
        tytul = r->windowTitle();
        orientacja = r->OrientacjaWydruku;
        r->reject();
    });
    w->IndentDrzewa->setValue(40);
    w->EDataOd->setDate(QDate(2013, 3, 2));   // the text shows the period now chosen
    w->BDrukujClick();
    EXPECT_EQ(tytul, w->Tytul);
    EXPECT_EQ(orientacja, 0);
    const QStringList l = tekst.split(QLatin1Char('\n'));
    ASSERT_GT(l.size(), 8);
    EXPECT_EQ(l[1], QStringLiteral("Firma   :\tAlfa sp. z o.o."));
    EXPECT_EQ(l[3], QStringLiteral("Okres od 02.03.2013 do 31.03.2013"));
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("====")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("23%")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Towary")));   // collapsed branches are not printed
    EXPECT_TRUE(tekst.contains(QStringLiteral("Uwaga")));
    // A rate row (level 3) starts three indents in, its dots lead to the amounts.
    const int wciecie = w->DaneWydruku().Wciecie;
    ASSERT_GT(wciecie, 0);
    EXPECT_TRUE(tekst.contains(QLatin1Char('\n') + QString(3 * wciecie, QLatin1Char(' ')) + QStringLiteral("23%...")))
        << tekst.toStdString();
    // The horizontal layout asks for landscape, and the request is cleared after.
    w->rbPoziomy->click();
    qx::test::gdyOtwarte<TFWyniki>([&](TFWyniki* r) {
        tekst = r->Memo->toPlainText();
        orientacja = r->OrientacjaWydruku;
        r->reject();
    });
    w->BDrukujClick();
    EXPECT_EQ(orientacja, 1);
    EXPECT_EQ(Wyniki().OrientacjaWydruku, 0);
    EXPECT_TRUE(tekst.contains(QStringLiteral("N 23%")));
}

TEST_P(SummingWindows, QuarterlyFirmSumsItsQuarter)
{
    AktualnaFirma.KwartalnyVAT = 1;
    UstawOkresRoboczy(QDate(2011, 3, 1));
    auto w = okno(1);
    EXPECT_EQ(w->EDataOd->date(), QDate(2011, 1, 1));
    EXPECT_EQ(w->EDataDo->date(), QDate(2011, 3, 31));
    AktualnaFirma.KwartalnyVAT = 0;
}

TEST_P(SummingWindows, CurrentPeriodListShowsTheGeneratedRows)
{
    metodaKasowa(QDate(2013, 1, 1), 1);
    zaplata(1, 2, QDate(2013, 3, 20), 5400);   // half of entry 2
    KontekstOkna = 1;
    KontekstOknaTekst = QStringLiteral("Rejestr VAT Sprzedaż - pozycje za bieżący okres");
    TListaParametrow::Dodaj(QStringLiteral("TrybRejestruOO"), 1);
    AktualnaFirma.KwartalnyVAT = 1;
    TFZapisKasowyB l;
    AktualnaFirma.KwartalnyVAT = 0;
    EXPECT_TRUE(l.Wygenerowane);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Rejestr VAT Sprzedaż - pozycje za bieżący okres I kwartał roku 2013"));
    EXPECT_EQ(l.OkresOd, QDate(2013, 1, 1));
    EXPECT_EQ(l.OkresDo, QDate(2013, 3, 31));
    EXPECT_TRUE(l.BrowseDataSet.SqlMainFilter.startsWith(QStringLiteral(" TrybRejestru = :tryb and")));
    l.show();
    EXPECT_TRUE(QTest::qWaitFor([&l] { return l.DBGrid->Active() && l.DBGrid->Model()->rowCount() >= 2; }, 5000));
    BrowseModel* m = l.DBGrid->Model();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->headerData(m->ColumnIndex(QStringLiteral("MP90")), Qt::Horizontal).toString(),
              QStringLiteral("180 dni"));
    EXPECT_EQ(m->headerData(m->ColumnIndex(QStringLiteral("DataNaWydruk")), Qt::Horizontal).toString(),
              QStringLiteral("Data VAT"));
    QStringList netto;
    const int kolumna = m->ColumnIndex(QStringLiteral("Wartosc_netto"));
    for (int r = 0; r < m->rowCount(); ++r)
        netto << Currency::fromStored(m->data(m->index(r, kolumna), BrowseModel::ValueRole)).toPlainString();
    // Entry 2 by its payment (half of it), the correction by its date; entry
    // 1 is unpaid and due on its 180th day.
    netto.sort();
    EXPECT_EQ(netto, (QStringList{"-100.0000", "50.0000"}));
    // "Właściwości" shows the current row's entry beside the grid (the work
    // table may keep its identifier negated), and hides it again.
    EXPECT_FALSE(l.FrWlasciwosciObiektu->isVisible());
    for (int r = 0; r < m->rowCount(); ++r) {
        l.DBGrid->setCurrentIndex(m->index(r, 0));
        const qint64 wpis = std::abs(l.DBGrid->FieldValue(QStringLiteral("IDZapisu")).toLongLong());
        if (!l.BWlasciwosciObiektu->isChecked())
            l.BWlasciwosciObiektu->click();
        EXPECT_TRUE(l.FrWlasciwosciObiektu->isVisible());
        // After its delay the frame shows the entry's main category.
        const QString glowna = QStringLiteral("ZAPIS PIERWOTNY [%1]").arg(wpis);
        const QString korekta = QStringLiteral("ZAPIS KORYGUJĄCY [%1]").arg(wpis);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QTreeWidget* d = ramkaWyszukiwania(&l).Drzewo;
            return d->topLevelItemCount() > 0 && (d->topLevelItem(0)->text(0) == glowna
                                                  || d->topLevelItem(0)->text(0).startsWith(korekta));
        }, 3000)) << "row " << r;
    }
    l.BWlasciwosciObiektu->click();
    EXPECT_FALSE(l.FrWlasciwosciObiektu->isVisible());
    // An unknown register is told, and the list shows no stale rows.
    KontekstOkna = 99;
    TFZapisKasowyB brak;
    EXPECT_FALSE(brak.Wygenerowane);
    EXPECT_TRUE(brak.BrowseDataSet.SqlMainFilter.endsWith(QStringLiteral(" and 1 = 0")));
    ASSERT_FALSE(komunikaty_.messages().isEmpty());
    EXPECT_TRUE(komunikaty_.messages().last().text.contains(QStringLiteral("Nie znaleziono rejestru VAT")));
    KontekstOkna = 0;
    KontekstOknaTekst.clear();
}

// May 2012, monthly, input VAT: the month's period, the quarter named, the
// 90-day term and the purchase date's caption, the mode's filter.
TEST_P(SummingWindows, CurrentPeriodListOfPurchasesInAMonth)
{
    UstawOkresRoboczy(QDate(2012, 5, 1));
    KontekstOkna = 1;
    KontekstOknaTekst = QStringLiteral("Rejestr VAT Sprzedaż - pozycje za bieżący okres");
    TListaParametrow::Dodaj(QStringLiteral("TrybRejestruOO"), 2);
    TFZapisKasowyB l;
    EXPECT_TRUE(l.Wygenerowane);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Rejestr VAT Sprzedaż - pozycje za bieżący okres II kwartał roku 2012"));
    EXPECT_EQ(l.OkresOd, QDate(2012, 5, 1));
    EXPECT_EQ(l.OkresDo, QDate(2012, 5, 31));
    EXPECT_TRUE(l.BrowseDataSet.SqlMainFilter.startsWith(QStringLiteral(" TrybRejestru = :tryb and")));
    EXPECT_EQ(l.BrowseDataSet.Parameters.value(QStringLiteral("tryb")).toInt(), 2);
    l.show();
    EXPECT_TRUE(QTest::qWaitFor([&l] { return l.DBGrid->Active(); }, 5000));
    BrowseModel* m = l.DBGrid->Model();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->headerData(m->ColumnIndex(QStringLiteral("MP90")), Qt::Horizontal).toString(),
              QStringLiteral("90 dni"));
    EXPECT_EQ(m->headerData(m->ColumnIndex(QStringLiteral("DataNaWydruk")), Qt::Horizontal).toString(),
              QStringLiteral("Data odb. dok."));
    KontekstOkna = 0;
    KontekstOknaTekst.clear();
}

TEST_P(SummingWindows, Screenshot)
{
    if (qx::test::ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    auto w = okno(1);
    w->resize(900, 620);
    w->PozycjeMenu[0]->trigger();
    EXPECT_TRUE(qx::test::SaveScreenshot(*w, QStringLiteral("vat-summing.png")));
}

INSTANTIATE_TEST_SUITE_P(Db, SummingWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat::summing_test
