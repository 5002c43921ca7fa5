// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// How a session ends, without widgets: the counters of rights used during
// the session, the archiving reminder, the main window's close query in its
// order (reminder, counters, closing question, forms engine, child windows),
// the last firm and owner kept in the user's row, and logging in again.
// The window side supplies the steps that show something.
namespace qx {

class TDataM;

// The rights keys used since the last close: full keys with their use
// counts, in the order first used.
class TUzyciaUprawnien {
public:
    void Zlicz(const QString& kod);
    const QList<QPair<QString, int>>& Wpisy() const { return wpisy_; }
    void Wyczysc() { wpisy_.clear(); }
    // Adds each count to RV_UPRAWNIENIE.LICZNIK of its key; nothing while
    // the editing connection is closed. Errors reach the caller.
    void Zapisz(TDataM& dm) const;

private:
    QList<QPair<QString, int>> wpisy_;
};

TUzyciaUprawnien& UzyciaUprawnien();
// Lets the rights check count into UzyciaUprawnien().
void ZainstalujLicznikUprawnien();

// The archiving services of the archiving subsystem; until it fills them
// no archiving is configured and the reminder asks nothing.
struct TUslugiArchiwizacji {
    // Days and book operations left until the next archive.
    THak<void(int& dni, int& operacje)> ObliczPozostaloDoArchiwizacji{
        "UslugiArchiwizacji.ObliczPozostaloDoArchiwizacji", "archive"};
    // The errors of the saved archive settings, empty when sound.
    THak<QStringList()> SprawdzParametryArchiwizacji{"UslugiArchiwizacji.SprawdzParametryArchiwizacji", "archive"};
    // The archive dates window, modal; true when it ended with OK.
    THak<bool()> PokazDatyArchiwizacji{"UslugiArchiwizacji.PokazDatyArchiwizacji", "archive/ui"};
    THak<void(bool pytajONadpisanie)> UtworzArchiwumBazy{"UslugiArchiwizacji.UtworzArchiwumBazy", "archive/ui"};
    THak<void(bool pytaj)> ZaproponujUsuniecieArchiwow{"UslugiArchiwizacji.ZaproponujUsuniecieArchiwow", "archive/ui"};
};

extern TUslugiArchiwizacji UslugiArchiwizacji;

// The text of the reminder question.
QString TekstPrzypomnieniaArchiwizacji();
// TFMain::CzyArchiwizowac.
bool CzyArchiwizowac();
// TFMain::UruchomArchiwizacje.
void UruchomArchiwizacje();

// The steps of the close that the windows run; the closing window fills
// them (ZainstalujOknoZamykania), an unfilled one is skipped.
struct TKrokiZamykania {
    // The closing question (TFClosing); true when it ended with OK.
    // Unfilled: the window closes.
    THak<bool()> PytanieZamkniecia{"Zamykanie.PytanieZamkniecia", "shell/closing/ui"};
    THak<void()> ZwolnijSilnikFormularzy{"Zamykanie.ZwolnijSilnikFormularzy", "declarations"};
    // Closes the child windows from the last to the first.
    THak<void()> ZamknijOknaPotomne{"Zamykanie.ZamknijOknaPotomne", "shell/closing/ui"};
    // FormClose: the task-plan panel, when open.
    THak<void()> ZamknijPlanZadan{"Zamykanie.ZamknijPlanZadan", "schedules/ui"};
    // Shows an error box (the archive settings' errors); the closing
    // window fills it, unfilled the close still shows a message box.
    THak<void(const QString& tekst, const QString& tytul)> PokazBlad{"Zamykanie.PokazBlad", "shell/closing/ui"};
};

class TZamykanie {
public:
    TKrokiZamykania Kroki;
    bool Polaczono = false;            // TFMain::Polaczono
    bool WymuszoneZamkniecie = false;  // after a failed login: no question
    bool Zamykanie = false;            // TFMain::Zamykanie

    // FormCloseQuery: true when the main window may close.
    bool FormCloseQuery();
    void FormClose();
};

// The program's close sequence, one per main window.
TZamykanie& Zamykanie();

// The user's row at the end of a session: the last firm and owner, the host
// process and address cleared. Nothing without a user or while the editing
// connection is closed. Errors reach the caller.
void ZapiszOstatniKontekstUzytkownika(TDataM& dm);

// The user's settings file: "DATABASE"/"Autostop" and the window list's
// height ("Inne"/"ListaOkienSzerokosc", as text).
void ZapiszAutostop(bool zatrzymaj);
void ZapiszWysokoscListyOkien(int wysokosc);

// What logging in again runs besides the data module's own steps.
struct TKrokiPonownegoWejscia {
    std::function<void(int rodzaj, int id, bool zHistoria)> ZmienKontekst;
    std::function<void()> UsunWstazke;          // when a ribbon exists
    std::function<void()> StartSesji;           // BConnectClick
};

// TFMain::mPonowneWejscieClick: the user's row, program level with the
// history reset, the settings files back into the user's row, disconnect,
// the ribbon away, the whole session start again. No step shows an error;
// a failing step does not keep the later ones from running.
void PonowneWejscie(TDataM& dm, const TKrokiPonownegoWejscia& kroki);

} // namespace qx
