// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's query and its sum over a small book: the sum equals the
// rows the list shows (buffer included), with the main filter, the tree's
// filter, both or neither; a picking caller's condition narrows the list.
#include "book_browse/book_list/book_list.h"
#include "framework/grid/dataset.h"
#include "support/program_database.h"
#include <algorithm>

namespace qx::book_browse::book_list_db_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

class BookListQuery : public qx::test::ProgramDatabaseTest {
protected:
    void zapis(int id, int firma, int kolumna, qint64 kwotaGrosze, int statusZaliczki = 0,
               const QDate& data = QDate(2013, 3, 10))
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, "
                                   "KOLUMNA, KWOTA_ZAPISU, STATUS_ZALICZKI, NR_DOKUMENTU) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, firma, data, data, kolumna, kwotaGrosze * 100, statusZaliczki,
                                                QStringLiteral("D/%1").arg(id)}));
    }
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        zapis(1, 5, 7, 10000);          // 100,00 booked
        zapis(2, -5, 7, 2550);          // 25,50 in the buffer
        zapis(3, 5, 10, 1, 2);          // 0,01, an advance
        zapis(4, 5, 0, 99900);          // no column: not the book's
        zapis(5, 6, 7, 77700);          // another firm
        zapis(6, -6, 7, 11100);         // another firm's buffer
        zapis(7, 5, 13, -3000, 2);      // -30,00, an advance
    }
    TQXADODataSet lista(int rodzaj, const QString& filtr, const QString& wybor = {})
    {
        const ZapytanieListyKsiegi z = ZapytanieListyKsiegiRodzaju(rodzaj);
        TQXADODataSet d;
        d.SqlSource = z.Zrodlo;
        d.SqlOrder = z.Kolejnosc;
        d.SqlMainID = QStringLiteral("id");
        d.SqlMainFilter = FiltrWyboruZapisu(z.FiltrGlowny, wybor);
        d.SqlFilter = filtr;
        d.Parameters.insert(QStringLiteral("firma"), 5);
        return d;
    }
    // The identifiers and the sum of the rows the list reads.
    std::pair<QList<int>, Currency> wiersze(const TQXADODataSet& d)
    {
        QList<int> id;
        Currency suma;
        for (auto r = edit().exec(d.GetSQL(true), d.Params()); !r.eof(); r.next()) {
            id << r.value(QStringLiteral("id")).toInt();
            suma += Currency::fromStored(r.value(QStringLiteral("kwota_zapisu")));
        }
        return {id, suma};
    }
    Currency suma(int rodzaj, const TQXADODataSet& d)
    {
        return SumaListyKsiegi(edit(),
                               ZapytanieSumyListyKsiegi(rodzaj, d.SqlMainJoin, d.SqlJoin, d.SqlMainFilter, d.SqlFilter,
                                                        edit().engine() == qx::db::Engine::SQLite),
                               d.Params());
    }
};

TEST_P(BookListQuery, TheSumEqualsTheRowsShownBufferIncluded)
{
    struct Przypadek {
        const char* opis;
        int rodzaj;
        QString filtr;
        QList<int> id;
        qint64 sumaGrosze;
    } przypadki[] = {
        {"the book, no tree filter", 1, QString(), {1, 2, 3, 7}, 10000 + 2550 + 1 - 3000},
        {"the book, column 7 in the tree", 1, QStringLiteral("kolumna = 7"), {1, 2}, 12550},
        {"the book's buffer only", 1, QStringLiteral("ID_FIRMY < 0"), {2}, 2550},
        {"a tree filter with an or", 1, QStringLiteral("kolumna = 10 or kolumna = 13"), {3, 7}, 1 - 3000},
        {"the income records", 2, QStringLiteral("kolumna = 7"), {1, 2}, 12550},
        {"the lump-sum register", 3, QString(), {1, 2, 3, 7}, 9551},
        {"nothing", 1, QStringLiteral("kolumna = 99"), {}, 0},
    };
    for (const auto& p : przypadki) {
        const TQXADODataSet d = lista(p.rodzaj, p.filtr);
        const auto [id, zWierszy] = wiersze(d);
        QList<int> posortowane = id;
        std::sort(posortowane.begin(), posortowane.end());
        EXPECT_EQ(posortowane, p.id) << p.opis;
        EXPECT_EQ(zWierszy, Currency::fromGrosze(p.sumaGrosze)) << p.opis;
        EXPECT_EQ(suma(p.rodzaj, d), zWierszy) << p.opis;
    }
}

TEST_P(BookListQuery, WithoutAnyConditionTheSumTakesTheWholeTable)
{
    // No where clause: every row of every firm, columns or not.
    const QString sql = ZapytanieSumyListyKsiegi(1, {}, {}, {}, {}, edit().engine() == qx::db::Engine::SQLite);
    EXPECT_FALSE(sql.contains(QStringLiteral("where")));
    EXPECT_EQ(SumaListyKsiegi(edit(), sql, {}), Currency::fromGrosze(10000 + 2550 + 1 + 99900 + 77700 + 11100 - 3000));
}

TEST_P(BookListQuery, APickingCallerSeesOnlyTheFirmsAdvances)
{
    for (int rodzaj : {1, 2, 3}) {
        const TQXADODataSet d = lista(rodzaj, QString(), QStringLiteral(" and STATUS_ZALICZKI = 2 "));
        QList<int> id = wiersze(d).first;
        std::sort(id.begin(), id.end());
        EXPECT_EQ(id, (QList<int>{3, 7})) << rodzaj;
        EXPECT_EQ(suma(rodzaj, d), Currency::fromGrosze(1 - 3000)) << rodzaj;
    }
}

INSTANTIATE_TEST_SUITE_P(Db, BookListQuery, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book_browse::book_list_db_test
