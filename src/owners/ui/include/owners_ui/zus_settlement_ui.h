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
// Unset: the file dialog "Zapisz plik eksportu".
extern std::function<QString(QWidget* parent, const QString& proponowana)> WyborPlikuRozliczenia;
// Opens the internal-document editor prepared with KontekstNowegoDW. Unset:
// the add of object type 23 with the prepare flag.
extern std::function<void()> OtworzDowodSkladek;

// Offers the file "Rozl_yyyymmdd.KDU" in the folder and writes the text
// there, lines ended CR LF, through a save file (a failed write keeps the old
// file). A cancelled dialog writes nothing and counts as done; a failure
// says "Nie mogę utworzyć pliku : " and the path and returns false.
bool ZapiszPlikRozliczenia(const QString& tekst, const QString& katalog, const QDate& od);

// The items of the contributions for the internal document, in the order of
// its lines (15-18 only with payroll booking type 2), the header "Składki
// ZUS za miesiąc: " and the month, source of type 4; then the editor opens.
void KsiegujSkladkiZUS(const owners::KwotyRozliczeniaZUS& k, int typKsiegowaniaPlac, const QDate& od,
                       int idZdarzenia);

void mRozliczenieZUSFirmyClick();
void mRozliczenieZUSUdzialowcaClick();
void mUbezpieczeniClick();

} // namespace qx::owners_ui
