// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book-year fixture of the summing benchmarks: two book firms and the
// entries of a year, one in five with a second column slot.
#include "platform/db/connection.h"
#include <QString>
#include <QVariantList>

namespace qx::bench {

// A day of the year from its first as the engine's date expression.
inline QString DzienRoku(qx::db::Engine engine, int rok, const QString& dni)
{
    if (engine == qx::db::Engine::SQLite)
        return QStringLiteral("date('%1-01-01', '+' || (%2) || ' days')").arg(rok).arg(dni);
    return QStringLiteral("(DATE '%1-01-01' + CAST(%2 AS INTEGER))").arg(rok).arg(dni);
}

// The numbers od ... od + ile - 1 as n(i), to select from.
inline QString LiczbyOd(int od, int ile)
{
    return QStringLiteral("with recursive n(i) as (select %1 union all select i + 1 from n where i < %2) ")
        .arg(od)
        .arg(od + ile - 1);
}

// Firms 1 ... liczba keeping the book since 2010.
inline void FirmyKsiegi(qx::db::Connection& c, int liczba)
{
    for (int i = 1; i <= liczba; ++i) {
        c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) values (?, ?, 1)"),
               qx::db::Params(QVariantList{i, QStringLiteral("Firma %1").arg(i)}));
        c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (?, ?, 2010, 1)"),
               qx::db::Params(QVariantList{i, i}));
    }
}

// Entries od ... od + ile - 1 of the firm over the year: columns 7, 8, 10,
// 13 and 14 in turn, the last with a second slot in column 12.
inline void ZapisyRokuKsiegi(qx::db::Connection& c, qx::db::Engine engine, int od, int ile, int firma, int rok)
{
    constexpr int bezLimitu = 0;
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KOLUMNA, WARTOSC_KOLUMNY1, "
                          "KOLUMNA2, WARTOSC_KOLUMNY2) ")
               + LiczbyOd(od, ile)
               + QStringLiteral("select i, %1, %2, 'FV/' || i, case i % 5 when 0 then 7 when 1 then 8 when 2 then 10 "
                                "when 3 then 13 else 14 end, 100000 + (i % 997) * 100, "
                                "case when i % 5 = 4 then 12 end, case when i % 5 = 4 then 5000 end from n")
                     .arg(firma)
                     .arg(DzienRoku(engine, rok, QStringLiteral("i % 365"))),
           {}, bezLimitu);
}

} // namespace qx::bench
