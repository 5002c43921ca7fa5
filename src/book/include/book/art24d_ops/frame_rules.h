// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The rules of the art. 24d operations frame that need no widget: the line
// telling when the operations were last updated, the remarks about the
// deadlines, the amount format and which amounts are highlighted.
namespace qx::book {

// Rows dated from this day on are never shown.
inline const QDate KoniecOperacji24d{2100, 1, 1};

// "# ### ##0.00 ": two decimals, groups of three, one trailing blank.
QString FormatKwoty24d(Currency kwota);

// A deadline row's amount is highlighted when it is not zero to the grosz
// (0.01 is, 0.004 is not).
bool KwotaWyrozniona24d(Currency kwota);

// The subject of the update line: " dokumentu <Run ...>NR</Run>" for an
// entry, " środka trwałego <Run ...>NAZWA</Run>" for an asset.
QString PrzedmiotAktualizacji(bool srodekTrwaly, const QString& nazwa);
// "Operacje" + subject + " aktualizowano ... dzisiaj/wczoraj/przedwczoraj
// o hh:nn:ss", or the full moment when the days' numbers yyyymmdd differ
// by more than 2 (or by less than 0).
QString TekstAktualizacji(const QDateTime& wykonanie, const QDate& dzisiaj, const QString& przedmiot);
// The caption of the update line for the text (empty: no moment known),
// with the warning in front while the automatic update is off.
QString LiniaAktualizacji(const QString& tekst, bool automatycznaAktualizacja);

// The rows' remarks (cell 17) in the order shown: the row's own remark
// unless its kind gives one; N the entry's payment term in days.
struct WierszUwagi24d {
    int Typ = 0;
    QDate Data;
    QString Uwagi;
};
QStringList UwagiOperacji24d(const QList<WierszUwagi24d>& wiersze, qint64 terminPlatnosci,
                             const QDate& poczatekKontroli);

} // namespace qx::book
