// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/sql_info.h"
#include <QList>
#include <QString>

// The book list with its current-year button up shows the rows of the
// years in which the firm kept the current kind of records: the years
// RV_LataDanejDzialalnosci gives, else those of the firm's activity history
// (RV_HISTORIA_DZIALALNOSCI) in that kind.
namespace qx {

class TDataM;

inline constexpr int TypListyKsiegi = 8;

struct TLataDzialalnosciKsiegi {
    QList<int> Lata;   // the years the procedure gave, in its order
    SQLInfo Warunek;   // the date column in one of the years; none selects no rows
    QString Opis;      // "Filtr obejmuje lata: " and the procedure's years
};

// A failing or missing procedure counts as one that gave no years; an error
// reading the history reaches the caller.
TLataDzialalnosciKsiegi LataDzialalnosciKsiegi(TDataM& dm, const QString& kolumna, int idFirmy,
                                               int idRodzaju);

} // namespace qx
