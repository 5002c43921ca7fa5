// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "owners/zus_settlement.h"
#include <QDate>
#include <QString>
#include <functional>

class QWidget;

// The menu operations of the ZUS settlement: the firm's ("Place"), the
// owner's ("Osoba") and the list of insured.
namespace qx::owners_ui {

// The save box for the proposed path: the chosen file, empty when cancelled.
// Unset: the file dialog "Zapisz plik eksportu" (OknoZapisuRozliczenia).
extern std::function<QString(QWidget* parent, const QString& proponowana)> WyborPlikuRozliczenia;
QString OknoZapisuRozliczenia(QWidget* parent, const QString& proponowana);
// The folder the save box starts in: the firm's or owner's folder for ZUS
// files, else the user's documents folder (else the home folder).
QString KatalogPlikuRozliczenia(const QString& katalog);
// Opens the internal-document editor prepared with KontekstNowegoDW. Unset:
// the add of object type 23 with the prepare flag.
extern std::function<void()> OtworzDowodSkladek;

// Offers the file "Rozl_yyyymmdd.KDU" in the folder (KatalogPlikuRozliczenia)
// and writes the text there, lines ended CR LF, through a save file (a
// failed write keeps the old file); zapisany gets the file written, empty
// when none. A cancelled dialog writes nothing and counts as done; a
// failure says "Nie mogę utworzyć pliku : " and the path and returns false.
bool ZapiszPlikRozliczenia(const QString& tekst, const QString& katalog, const QDate& od,
                           QString* zapisany = nullptr);
// Where the file went (or that it was not saved) and the user's next step.
QString OpisPlikuRozliczenia(const QString& zapisany);
// The owner's own contributions of the month into his deduction registers
// (owners::WpiszSkladkiDoEwidencji) and the text that says what was
// written, what is the user's own and in which window.
QString WpiszSkladkiUdzialowca(const QDate& od, const owners::TSkladkiWlasne& wlasne);

// The items of the contributions for the internal document, in the order of
// its lines (15-18 only with payroll booking type 2), the header "Składki
// ZUS za miesiąc: " and the month, source of type 4; then the editor opens.
void KsiegujSkladkiZUS(const owners::KwotyRozliczeniaZUS& k, int typKsiegowaniaPlac, const QDate& od,
                       int idZdarzenia);

void mRozliczenieZUSFirmyClick();
void mRozliczenieZUSUdzialowcaClick();
void mUbezpieczeniClick();

} // namespace qx::owners_ui
