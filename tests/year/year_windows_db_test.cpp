// SPDX-License-Identifier: GPL-3.0-or-later
// The year through the program's windows: every month a sale typed into the
// entry form beside the month's documents saved by the services, the book
// list of December opened from the menu, and with QX_SCREENSHOT_DIR set the
// pictures of December's book list, sales register, payroll lists and
// asset register.
#include "book_ui/entry_form/entry_window.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "rights_windows_fixture.h"
#include "shell/context/working_period.h"
#include "shell/menu/context_submenus.h"
#include "shell/menu/menu_commands.h"
#include "support/when_modal.h"
#include "vat_ui/vat_line_frame.h"
#include "year_program.h"
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

namespace qx::test::year {
namespace {

// The sale typed each month: whole złoty at 23 %.
std::int64_t nettoOkna(int m)
{
    return (500 + m) * 100;
}

class YearWindows : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        DodajFirme(edit());
        DodajSrodki(edit());
        DodajPracownikow(edit());
        DodajUdzialowca(edit());
        AktualnaFirma.Id = Firma;
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.PlatnikVAT = true;
        AktualnaFirma.Rozliczanie = 63;
        AktualnyUzytkownik.OperacjeBezposrednie = true;
    }
    void TearDown() override
    {
        TFBrowser::ObszarOkien = nullptr;
        AktualnaFirma = {};
        RightsWindowsDbTest::TearDown();
    }

    // The month's sale as the user types it into a new entry; any message
    // fails the test.
    void sprzedazWOknie(int m)
    {
        bool otwarte = false;
        gdyOtwarte<book_ui::TFZapisKPVat>([&](book_ui::TFZapisKPVat* f) {
            otwarte = true;
            const auto wpisz = [](QLineEdit* e, const QString& t) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, t);
            };
            wpisz(f->ENumerDowodu, QStringLiteral("FV/W/%1").arg(m));
            f->CKolumna->setCurrentIndex(0);
            emit f->CKolumna->activated(0);
            const int stawka = f->CStawkaVAT->findText(QStringLiteral("23 %"));
            ASSERT_GE(stawka, 0);
            f->CStawkaVAT->setCurrentIndex(stawka);
            emit f->CStawkaVAT->activated(stawka);
            wpisz(f->FrMainLiniaVAT->ENetto, QString::number(nettoOkna(m) / 100));
            f->BOK->click();
            if (f->isVisible()) {
                ADD_FAILURE() << "the form stayed open";
                f->QDialog::done(QDialog::Rejected);
            }
        });
        RecordingPresenter komunikaty;
        const QString id = AddRecord(*dm, 8, nullptr, &dm->EditCommand, true, true);
        for (const auto& k : komunikaty.messages())
            ADD_FAILURE() << k.text.toStdString();
        EXPECT_TRUE(otwarte);
        EXPECT_FALSE(id.isEmpty()) << m;
    }

    // A list window opened in an area of the main window's size; its grid.
    QTableView* lista(QMainWindow& glowne, QMdiArea* obszar, const std::function<void()>& otworz)
    {
        TFBrowser::ObszarOkien = obszar;
        RecordingPresenter komunikaty;
        otworz();
        for (const auto& k : komunikaty.messages())
            ADD_FAILURE() << k.text.toStdString();
        if (obszar->subWindowList().size() != 1) {
            ADD_FAILURE() << "no list window";
            return nullptr;
        }
        obszar->subWindowList().front()->showMaximized();
        QTest::qWait(300);   // the grid starts after the window shows
        for (QTableView* t : obszar->subWindowList().front()->findChildren<QTableView*>())
            if (t->isVisibleTo(&glowne))
                return t;
        return nullptr;
    }
    void zachowaj(QWidget* w, const char* nazwa)
    {
        const QString folder = qEnvironmentVariable("QX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            EXPECT_TRUE(w->grab().save(QDir(folder).filePath(QString::fromLatin1(nazwa))));
    }
};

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
    auto* obszar = new QMdiArea(&glowne);
    glowne.setCentralWidget(obszar);
    glowne.resize(1280, 800);
    glowne.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&glowne));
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
