// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book list window's fixture and grid: one firm's book of a year and
// the window's grid over it, as the window sets it up.
#include "bench_book_list.h"
#include "bench_book_year.h"
#include "bench_profile.h"
#include "book_browse/book_list/book_list.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include <QCoreApplication>
#include <vector>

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

// The window's grid: the kind-1 list of firm 1 in 2013, its columns
// captioned and shown as the window sets them, shown, opened and counted.
struct SiatkaKsiegi {
    SiatkaKsiegi()
    {
        ListaKsiegi(ds, 1, 2013);
        grid.setObjectName(QStringLiteral("FBenchKsiega.DBGrid"));
        grid.SetDataSet(&ds);
        grid.resize(1400, 700);
        grid.show();
        grid.Init();
        std::vector<qx::dictionaries_ui::KolumnaListy> kolumny;
        for (const auto& k : qx::book_browse::KolumnyListyKsiegi(1, {8.5, 5.5, 3, 17, 15, 10})) {
            kolumny.push_back({k.Kolumna, k.Podpis, k.Szerokosc});
            if (k.Widok == qx::book_browse::WidokKolumny::Kwota)
                grid.Model()->SetKind(k.Kolumna, qx::BrowseModel::Kind::Money);
            else if (k.Kolumna.startsWith(QLatin1String("data_"), Qt::CaseInsensitive))
                grid.Model()->SetKind(k.Kolumna, qx::BrowseModel::Kind::Date);
        }
        qx::dictionaries_ui::UstawKolumnyListy(&grid, kolumny);
        DoWyladowania(grid);
        grid.repaint();
    }
    // The logical index of a result column.
    int kolumna(const QString& nazwa) const
    {
        const QStringList nazwy = grid.Model()->ColumnNames();
        for (int i = 0; i < nazwy.size(); ++i)
            if (nazwy[i].compare(nazwa, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    int visibleColumns() const
    {
        int n = 0;
        for (int c = 0; c < grid.Model()->columnCount(); ++c)
            n += grid.isColumnHidden(c) ? 0 : 1;
        return n;
    }
    qx::TQXADODataSet ds;
    qx::TQXDBGrid grid;
};

} // namespace qx::bench
