// SPDX-License-Identifier: GPL-3.0-or-later
// The year through the program's windows: every month a sale typed into the
// entry form beside the month's documents saved by the services, the book
// list of December opened from the menu, and with QX_SCREENSHOT_DIR set the
// pictures of December's book list, sales register, payroll lists and
// asset register.
#include "shell/context/working_period.h"
#include "shell/menu/context_submenus.h"
#include "shell/menu/menu_commands.h"
#include "year_windows.h"

namespace qx::test::year {
namespace {

TEST_P(YearWindows, EveryMonthsSaleTypedIntoTheEntryFormSumsWithTheRestOfTheMonth)
{
    std::map<int, Miesiac> reczne = Reczne(miesiace(1, 12), true);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("miesiąc " + std::to_string(m));
        UstawOkresRoboczy(QDate(Rok, m, 1));
        ZapiszMiesiac(edit(), m);
        sprzedazWOknie(m);
        ListaPlac(edit(), m);
        AmortyzacjaMiesiaca(edit(), m);
        Miesiac& r = reczne[m];
        r.kolumny[12] += BruttoUmowyOPrace(m);
        r.kolumny[7] += nettoOkna(m);
        r.nettoNalezny[23] += nettoOkna(m);
        r.vatNalezny[23] += Art106eVat(nettoOkna(m), 23);
    }
    porownaj(edit(), reczne, "Rok z jedną sprzedażą miesięcznie wpisaną w oknie zapisu");

    // The book list from the menu in December: the year's entries, each
    // once (the documents, the depreciation and the typed sale of every
    // month, and its payroll list).
    int wpisy = 0, sprzedaze = 0;
    for (int m = 1; m <= 12; ++m)
        for (const Dokument& d : DokumentyMiesiaca(m)) {
            ++wpisy;
            sprzedaze += d.rodzaj == Rodzaj::Sprzedaz && !d.marza;
        }
    QMainWindow glowne;
    QMdiArea* obszar = pokazGlowne(glowne);
    QTableView* ksiega = lista(glowne, obszar, [] { UruchomPozycjeMenu(QStringLiteral("mZapisy")); });
    ASSERT_NE(ksiega, nullptr);
    EXPECT_EQ(ksiega->model()->rowCount(), wpisy + 36);
    zachowaj(&glowne, "year_december_book_list.png");
    obszar->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The sales register: the year's sales but the margin's.
    QTableView* rejestrSprzedazy = lista(glowne, obszar, [this] {
        NazwaBiezacegoRejestruVAT = QStringLiteral("Sprzedaż");
        OpenBrowser(102, rejestr(edit(), 1), nullptr, 6);
    });
    ASSERT_NE(rejestrSprzedazy, nullptr);
    EXPECT_EQ(rejestrSprzedazy->model()->rowCount(), sprzedaze + 12);
    zachowaj(&glowne, "year_december_vat_register.png");
    obszar->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The payroll lists: the year's twelve.
    QTableView* listy = lista(glowne, obszar, [] { UruchomPozycjeMenu(QStringLiteral("mListyPlac")); });
    ASSERT_NE(listy, nullptr);
    EXPECT_EQ(listy->model()->rowCount(), 12);
    zachowaj(&glowne, "year_december_payroll_lists.png");
    obszar->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The asset register: both assets.
    QTableView* srodki = lista(glowne, obszar, [] { UruchomPozycjeMenu(QStringLiteral("mSrodkiTrwale")); });
    ASSERT_NE(srodki, nullptr);
    EXPECT_EQ(srodki->model()->rowCount(), Srodki().size());
    zachowaj(&glowne, "year_december_asset_register.png");
    obszar->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Db, YearWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test::year
