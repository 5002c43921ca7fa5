// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on a fresh database with the session, look-up and shell
// tables, firms and owners with their yearly records, and a view that
// records what the context switch does to the menu and status bar.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "rights_fixture.h"
#include "shell/context/context_services.h"
#include "shell/context/context_switch.h"
#include "shell/context/working_period.h"

#include <QMap>
#include <QSet>

namespace qx::test {

// Lets tests drive a real TKontekstPracy without a window and see what it did to the view.
// WidokTestowy keeps the latest value set for each named item and panel, counts the refreshes and
// lists some calls in the order they came. ShellContextDbTest builds the context on that view for
// each test, clears the global state around it and offers helpers that insert firms, owners and
// rates. A test inserts its rows first, then enters a context through kontekst and reads the
// results from widok, komunikaty or the database.
class WidokTestowy : public TWidokKontekstu {
public:
    QMap<QString, bool> widoczne;
    QMap<QString, bool> dostepne;
    QMap<QString, QString> opisy;
    QMap<QString, QString> podpowiedzi;
    QMap<QString, int> obrazki;
    QString domyslna;
    // Seven panels, indexed from 0 to 6; UstawPanel and UstawSzerokoscPanelu use the index as it
    // comes. An untouched width stays at -1.
    QStringList panele = QStringList(7, QString());
    QList<int> szerokosci = QList<int>(7, -1);
    bool menuMiesiaca = false;
    QMap<QString, bool> znaczniki;
    int zamkniecia = 0;
    int odswiezeniaList = 0;
    int odswiezeniaHistorii = 0;
    // Calls of different methods share this list, so a test can check their order; it can also
    // clear it to look at one step alone.
    QStringList zdarzenia;
    QMap<QString, int> zaznaczone;   // "mMiesiace"/"mLata" -> value
    QList<QPair<int, int>> edycje;
    // The answer EdytujRekord gives; a test sets it to true to act as a user who saved the record.
    bool zapiszEdycje = false;

    void ZamknijOknaPodrzedne() override { ++zamkniecia; zdarzenia << QStringLiteral("zamknij"); }
    void UstawWidocznosc(const QString& n, bool v) override { widoczne[n] = v; }
    void UstawDostepnosc(const QString& n, bool v) override { dostepne[n] = v; }
    void UstawOpis(const QString& n, const QString& o) override { opisy[n] = o; }
    void UstawPodpowiedz(const QString& n, const QString& p) override { podpowiedzi[n] = p; }
    void UstawIndeksObrazka(const QString& n, int i) override { obrazki[n] = i; }
    void UstawDomyslna(const QString& n) override { domyslna = n; }
    void UstawPanel(int p, const QString& t) override { panele[p] = t; }
    void UstawSzerokoscPanelu(int p, int s) override { szerokosci[p] = s; }
    void UstawMenuPaskaStatusu(bool m) override { menuMiesiaca = m; }
    void UstawZnacznikPaska(const QString& p, bool u) override { znaczniki[p] = u; }
    // Writes under the same keys a test passes to ZaznaczPozycjeMenu, so the tick reads the same
    // whichever call set it.
    void ZaznaczMiesiacIRok(int m, int r) override
    {
        zaznaczone[QStringLiteral("mMiesiace")] = m;
        zaznaczone[QStringLiteral("mLata")] = r;
    }
    void ZaznaczPozycjeMenu(const QString& podmenu, int w) override { zaznaczone[podmenu] = w; }
    void ZbudujMenuInnychDzialalnosci() override { zdarzenia << QStringLiteral("inneDzialalnosci"); }
    void ZbudujMenuUdzialowcowFirmy() override { zdarzenia << QStringLiteral("udzialowcyFirmy"); }
    void PoZmianieKontekstu() override { zdarzenia << QStringLiteral("ogon"); }
    void OdswiezHistorie() override { ++odswiezeniaHistorii; }
    bool EdytujRekord(int typ, int id) override
    {
        edycje.append({typ, id});
        return zapiszEdycje;
    }
    void OdswiezOknaListPoZmianieMiesiaca() override { ++odswiezeniaList; }
};

// Runs each test with empty hooks, no working period and no rates, so that nothing is carried over
// from the test before. Tests enter a firm with kind 8, an owner with 4 and the program level with
// 2.
class ShellContextDbTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // The switch alone: the first test of a process would otherwise
        // find the hooks the program's registration just filled.
        UslugiKontekstu = {};
        login(2000);
        UstawOkresRoboczy(QDate());
        StawkiRyczaltu = {};
        kontekst = std::make_unique<TKontekstPracy>(widok);
        // The hook looks at the pointer when it is called, not now. Without a context, as after
        // the reset in TearDown, it answers 2, the program level.
        UslugiOknaGlownego.RodzajKontekstu.podmien([this] { return kontekst ? kontekst->Rodzaj() : 2; });
    }
    void TearDown() override
    {
        // The context goes before the base class takes down what it set up, and before the globals
        // it works with are cleared.
        kontekst.reset();
        UslugiKontekstu = {};
        OpcjeProgramu = TOpcjeProgramu{};
        UstawOkresRoboczy(QDate());
        RightsDbTest::TearDown();
    }
    // A firm with its working month, kind of records from the given year and
    // its history confirmed.
    void firma(int id, const QString& nazwa, const QDate& miesiac, int rodzaj, int odRoku = 2000, bool vat = true)
    {
        // The full name is derived from the short one: "Alfa" becomes "Alfa sp. z o.o.". The
        // literal 1 is the confirmed history.
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, RV_MIESIAC_AKTUALNY, PLATNIK_VAT, "
                            "RV_HISTORIA, NIP) VALUES (?, ?, ?, ?, ?, 1, '123-456-78-90')"),
             {id, nazwa, nazwa + QStringLiteral(" sp. z o.o."), miesiac, vat ? 1 : 0});
        // One row serves the given year and the later ones: a firm with odRoku 2013 is refused for
        // 2012 but accepted for 2014. Pass a later odRoku to test a refusal.
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, ?)"),
             {id, odRoku, rodzaj});
    }
    void udzialowiec(int id, const QString& nazwisko, const QString& imie, const QDate& miesiac, int sposob,
                     int odRoku = 2000)
    {
        // The same way of taxation goes into the owner's row and into the history, so the two
        // agree from the start.
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, MIESIAC_AKTUALNY, "
                            "SPOSOB_ROZLICZANIA_PODATKU, HISTORIA) VALUES (?, ?, ?, ?, ?, 1)"),
             {id, nazwisko, imie, miesiac, sposob});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku) "
                            "VALUES (?, ?, ?)"),
             {id, odRoku, sposob});
    }
    // Rates in 1/10000 as the table keeps them.
    void stawki(int id, int rok, double pierwsza)
    {
        // The first rate is given in plain units and scaled here: 3.0 is stored as 30000, next to
        // 55000 for 5.5. Rounding keeps a product that falls just below a whole number from losing
        // one.
        exec(QStringLiteral("INSERT INTO RV_STAWKA_RYCZALTU (ID, ROK, STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, "
                            "STAWKA6) VALUES (?, ?, ?, 55000, 85000, 100000, 170000, 200000)"),
             {id, rok, qRound64(pierwsza * 10000)});
    }

    RecordingPresenter komunikaty;
    WidokTestowy widok;
    // Declared after widok and so destroyed before it, because the context keeps a reference to
    // the view.
    std::unique_ptr<TKontekstPracy> kontekst;
};

} // namespace qx::test
