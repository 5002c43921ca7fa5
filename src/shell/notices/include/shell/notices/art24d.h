// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/notices/notice_services.h"
#include <QDate>
#include <QString>
#include <optional>

// The main window's part of the art. 24d PIT write-offs: the firm's start
// month of the automatic control (a per-firm system option copied into the
// current-firm record), the treatment of a firm whose automatic setting is
// undecided, and the popup reminder whose link runs the write-off at once.
//
// On entering a firm that keeps the book, the context switch calls
// UstawMiesiac24dPDOF, then SprawdzAuto24dPDOF with the firm's value, and
// later SprawdzPrzypomnienie24dPDOF with the last day of the working month;
// the change of the working month calls SprawdzPrzypomnienie24dPDOF too.
namespace qx {

class TDataM;

// The popup item that runs the write-off.
inline constexpr int NumerPozycjiPrzypomnienia24d = 1000;

// A start month on or after this day means no control.
QDate Brak24dPDOF();

// TFMain::UstawMiesiac24dPDOF: reads "Miesiac24dPDOF" of the current firm
// and sets AktualnaFirma.Miesiac24d from it; for a book firm that has none
// yet, stores the first day of today's month, runs
// RV_24D_PREPARE_ForFirma (failures ignored) and, in ribbon mode, puts
// "KeyToPressOnFirma" = "s" into the parameter list and shows the message
// bar. today: the system date unless given.
// The preparation runs on the session's background worker when it has one
// and no transaction is open; until it ends, the firm's due check answers
// false, and when it ends, the reminder is checked for the working month
// if the firm is still the current one. poKrokach: the worker starts it at
// RozpocznijPrzygotowanie24d (the context switch's end), so that no write
// of the switch's later steps waits on the lock its transaction holds.
void UstawMiesiac24dPDOF(TDataM& dm, const QDate& today = {}, bool poKrokach = false);

// Starts the preparations left for it (on the session's worker, or here
// when there is none or a transaction is open).
void RozpocznijPrzygotowanie24d();

// Whether a preparation is still to start or running in the background.
bool Przygotowanie24dTrwa();

// The start month a stored text gives: year from characters 1-4 (2013 when
// they are no year), month from 5-6 (1 when they are no month).
QDate MiesiacZTekstu24d(const QString& tekst);

// TFMain::SprawdzAuto24dPDOF: for -1, AktualnaFirma.Auto24D becomes 0 for
// this stay (the firm's row is not changed) and, in ribbon mode, the
// parameter and the message bar as above.
void SprawdzAuto24dPDOF(int auto24d);

// The message bars of the two steps.
PasekKomunikatu PasekMiesiaca24d(const QDate& start);
PasekKomunikatu PasekAuto24d();

// The popup for the current firm and working month; nothing when the
// control is off (start on or after 2100-01-01) or Auto24D is 0.
std::optional<Przypomnienie24d> Przypomnienie24dPDOF();

// TFMain::PokazPrzypomnienie24dPDOF: shows that popup. Callers ask
// CzySaZapisyDoWyksiegowania first.
void PokazPrzypomnienie24dPDOF();

// Whether the firm has entries due for the write-off by that date: the
// book's procedure RV_CzySaZapisyDoWyksiegowania (firm, date, 6) returns a
// row. Without the procedure, and when it fails, false.
bool CzySaZapisyDoWyksiegowania(int idFirmy, const QDate& data);

// The context switch's step 10 and the month change: when entries are due
// by the day (the last day of the working month), the reminder. True when
// it was shown.
bool SprawdzPrzypomnienie24dPDOF(int idFirmy, const QDate& koniecMiesiaca);

// What the book list window offers for the popup's link: its art. 24d
// write-off command (TFZapisKPVatB::mWyksieguj24dPDOFClick).
class KomendaWyksiegowania24d {
public:
    virtual ~KomendaWyksiegowania24d() = default;
    virtual void mWyksieguj24dPDOFClick() = 0;
};

// TFMain::XPCItemClick: for the link's identifier, opens the book list
// (type 8, context 0, image 3) or brings the open one forward, and runs its
// write-off command; any other item does nothing. Rights refusals throw
// EMessOut.
void XPCItemClick(int idPozycji);

// TFMain::mSDialogClick, the developer menu's test of the task dialog.
void mSDialogClick();

} // namespace qx
