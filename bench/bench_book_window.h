// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book list window's fixture: one firm's book of a year.
#include "bench_book_year.h"
#include "bench_profile.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include <QCoreApplication>

namespace qx::bench {

// Firm 1's book in 2013: `rows` entries spread over the year, every one in
// a column of the book, one in fifty in the buffer, a third of them with an
// amount left to pay.
inline void KsiegaRoku2013(qx::db::Connection& c, qx::db::Engine engine, int rows)
{
    constexpr int bezLimitu = 0;
    c.begin();
    c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) values (1, 'Firma', 1)"));
    c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) "
                          "values (1, 1, 2013, 1)"));
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, NR_ZAPISU_KSIEGI, KIERUNEK, "
                          "KOLUMNA, OPIS_ZDARZENIA, KONTRAHENT_NAZWA, KONTRAHENT_ADRES, KWOTA_ZAPISU, WARTOSC, "
                          "POZOSTALO, WARTOSC_KOLUMNY1, DATA_PLATNOSCI, NIE_ROZLICZAJ, KOLUMNY, "
                          "DATA_UZYSKANIA_PRZYCHODU) ")
               + LiczbyOd(1, rows)
               + QStringLiteral("select i, case when i % 50 = 0 then -1 else 1 end, %1, 'FV/' || i, i, 1 + i % 2, "
                                "7 + i % 8, 'Sprzedaż towarów', 'Kontrahent ' || (i % 5000), "
                                "'ul. Polna ' || (i % 97), "
                                "1000000 + i, 1230000 + i, i % 3 * 10000, 1000000 + i, %1, i % 2, "
                                "cast(7 + i % 8 as varchar(10)), %1 from n")
                     .arg(DzienRoku(engine, 2013, QStringLiteral("(i * 365) / %1").arg(rows + 1))),
           {}, bezLimitu);
    c.commit();
    SettleTables(c, {"RV_ZAPIS"});
}

// Turns the event loop until the grid's work has landed: nothing on its
// way, the rows counted.
inline void DoWyladowania(const qx::TQXDBGrid& grid)
{
    for (int i = 0; i < 600000 && (grid.Busy() || !grid.Model()->RowsCounted()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace qx::bench
