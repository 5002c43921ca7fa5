// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QDate>
#include <QString>

// The periods of the lump-sum advances: kind letters "M" month, "K"
// quarter, "P" half-year, "R" year; numbers within the year (0 for a year).
namespace qx::owners {

int NumerOkresu(QChar rodzaj, int miesiac);
int OstatniMiesiacOkresu(QChar rodzaj, int miesiac);
// Index from 0; "Rok" for a year, empty for an unknown kind or index.
QString NazwaOkresu(QChar rodzaj, int indeks);

struct TGraniceOkresu {
    QDate Od;
    QDate Do;
};
TGraniceOkresu GraniceOkresu(QChar rodzaj, int rok, int miesiac);
TGraniceOkresu OkresZNumeru(QChar rodzaj, int rok, int numer);

} // namespace qx::owners
