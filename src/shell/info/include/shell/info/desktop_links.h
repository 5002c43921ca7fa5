// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// What the information desktop shows and remembers, without its window:
// the link buttons of its column with the address each one opens, the
// per-user option "NiePokazujPanelaInformacyjny" (1 = do not open the
// desktop by itself) and the local pages shown when a page cannot be shown.
namespace qx {

class TDataM;

enum class StronaPulpitu { Aktualnosci, UslugaSMS, Zamknij };

struct PrzyciskPulpitu {
    QString nazwa;      // the button's name in the Windows design ("SpeedButton1", ...)
    QString napis;
    QString podpowiedz;
    QString kod;        // link code ("opr"); empty for the close button
    StronaPulpitu strona;
};

// The column's buttons, top to bottom.
const QList<PrzyciskPulpitu>& PrzyciskiPulpitu();
// The button of the link code, or nullptr.
const PrzyciskPulpitu* PrzyciskPulpituOKodzie(const QString& code);

// The address a page button opens: the page with the standard parameters of
// its code, the SMS page also with the current firm's parameters. Empty for
// the close button.
QString AdresPrzyciskuPulpitu(const PrzyciskPulpitu& button, TDataM* dm = nullptr);

inline const QString OpcjaNiePokazujPulpitu = QStringLiteral("NiePokazujPanelaInformacyjny");

// Whether the user (0: the logged-in user) has the option with the value 1.
// A failed read counts as no row.
bool CzyPulpitWylaczonyNaStarcie(TDataM& dm, int userId = 0);

// The check box "Uruchom pulpit informacyjny na starcie" as the user left
// it: inserts the user's row (0 when checked, 1 when not) or updates every
// row of the option for the user. Errors reach the caller.
void ZapiszUruchamianiePulpitu(TDataM& dm, bool openAtStart, int userId = 0);

// The main window's auto-open flag: set at start, cleared for the rest of
// the run by the first closing of the desktop.
extern bool PokazujPulpit;

// Whether the end of a context switch opens the desktop: the flag is set and
// the user has not switched the desktop off.
bool CzyPokazacPulpitPoZmianieKontekstu(TDataM& dm);

// The local page shown instead of a page that cannot be shown: the news
// page's "aktualnosci.html" or "offline.html" of "OR-Tus/aktualnosci" in
// the shared data folders (the installation's files); empty when none.
QString LokalnaStronaZastepcza(bool newsPage);

} // namespace qx
