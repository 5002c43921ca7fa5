// SPDX-License-Identifier: GPL-3.0-or-later
// The register's three values are filled for the rows each page reads; on
// every path a list reads rows by they must be what the one pass over all
// the firm's operations gives.
#include "assets/asset_register.h"
#include "assets/records.h"
#include "assets_ui/asset_register_window.h"
#include "core/data/data_module.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "register_window_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <map>
#include <set>

namespace qx::test {
namespace {

constexpr int kPage = 4;
const QDate kMiesiac(2024, 3, 1);

class AssetRegisterPages : public RegisterWindowTest {
protected:
    // 23 assets whose names do not run in the ids' order. Asset i: accepted
    // at 1000·i on 2023-01-10, i % 5 write-offs of 10·i (kinds 3, 12, 13 by
    // turns), a planned instalment in March, every third with an amount not
    // depreciated; asset 3 modernised in February, asset 4 after March;
    // asset 20 without operations, asset 21 accepted in April. Asset 30 is
    // another firm's.
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        edit().begin();
        for (int i = 1; i <= 23; ++i) {
            exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, NR_INWENTARZOWY, DATA_WPROWADZENIA,"
                                " STATUS, RODZAJ, NIE_PODLEGA_AMORT) VALUES (?, 1, ?, ?, ?, 1, 1, ?)"),
                 {i, QStringLiteral("Środek %1").arg((i * 7) % 23, 2, 10, QChar(u'0')), QStringLiteral("INW/%1").arg(i),
                  QDate(2023, 1, 10), i % 3 == 0 ? 1000000 * i : 0});
            if (i == 20)
                continue;
            const qint64 wartosc = 10000000LL * i;
            if (i == 21) {
                operacja(i, QDate(2024, 4, 2), assets::OperacjaPrzyjecie, wartosc, wartosc);
                continue;
            }
            operacja(i, QDate(2023, 1, 10), assets::OperacjaPrzyjecie, wartosc, wartosc);
            for (int k = 0; k < i % 5; ++k)
                operacja(i, QDate(2023, 2 + k, 28), (k % 3 == 0 ? 3 : k % 3 == 1 ? 12 : 13), -100000LL * i, wartosc);
            if (i == 3)
                operacja(i, QDate(2024, 2, 15), assets::OperacjaModernizacja, 20000000, 50000000);
            operacja(i, QDate(2024, 3, 31), assets::OperacjaRataPlanowana, -500000, i == 3 ? 50000000 : wartosc);
        }
        operacja(4, QDate(2024, 4, 15), assets::OperacjaModernizacja, 20000000, 60000000);
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, STATUS, RODZAJ)"
                            " VALUES (30, 2, 'Obcy', ?, 1, 1)"),
             {QDate(2023, 1, 10)});
        operacja(30, QDate(2023, 1, 10), assets::OperacjaPrzyjecie, 10000000, 10000000);
        edit().commit();
        const assets::ZapytanieRejestru z = assets::ZapytanieRejestruST(1, kMiesiac);
        ds.SqlSource = z.Zrodlo;
        ds.SqlMainID = assets::KluczRejestruST;
        ds.SqlMainFilter = assets::FiltrRejestruST;
        ds.SqlOrder = assets::PorzadekRejestruST;
        ds.Parameters = z.Parametry;
        ds.PageColumns = assets::KolumnyStronyRejestruST(z, kMiesiac);
        // The measure: the full pass, every row at once.
        auto r = edit().exec(z.ZrodloPelne + QStringLiteral(" where s.id_firmy = :firmaST"), qx::db::Params(z.Parametry));
        for (; !r.eof(); r.next())
            pelne[r.value(0).toLongLong()] = {r.value(4).toLongLong(), r.value(5).toLongLong(), r.value(6).toLongLong()};
    }
    void operacja(int srodek, const QDate& d, int rodzaj, qint64 wartosc, qint64 poczatkowa)
    {
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI,"
                            " WARTOSC_POCZATKOWA) VALUES (?, ?, ?, ?, ?)"),
             {srodek, d, rodzaj, wartosc, poczatkowa});
    }
    // The row's id and its three values as the model holds them.
    static std::pair<qint64, QVariantList> wiersz(const BrowseModel& m, const QVariantList& v)
    {
        QVariantList w;
        for (const QString& k : assets::KolumnyWartosciST)
            w << v.value(m.ColumnIndex(k)).toLongLong();
        return {v.value(m.KeyColumn()).toLongLong(), w};
    }
    void porownaj(const BrowseModel& m, const QVariantList& v, const std::string& gdzie)
    {
        const auto [id, w] = wiersz(m, v);
        ASSERT_TRUE(pelne.count(id)) << gdzie << ": id " << id;
        EXPECT_EQ(w, pelne.at(id)) << gdzie << ": id " << id;
    }
    TQXADODataSet ds;
    std::map<qint64, QVariantList> pelne;
};

TEST_P(AssetRegisterPages, TheFullPassGivesTheExpectedValues)
{
    ASSERT_EQ(pelne.size(), 23u) << "the firm's assets only";
    // 4: accepted at 4 000,00, four write-offs of 40,00, modernised after March.
    EXPECT_EQ(pelne.at(4), (QVariantList{40000000LL, 1600000LL, 38400000LL}));
    // 3: modernised to 5 000,00 in February, three write-offs of 30,00, 300,00 not depreciated.
    EXPECT_EQ(pelne.at(3), (QVariantList{50000000LL, 900000LL, 46100000LL}));
    EXPECT_EQ(pelne.at(20), (QVariantList{0LL, 0LL, 0LL})) << "no operations";
    EXPECT_EQ(pelne.at(21), (QVariantList{0LL, 0LL, 0LL})) << "accepted after the month";
}

// Every path by which a list reads rows: the pages down in the list's order,
// the last page read backwards, a column sort (filled) and a value sort (the
// full pass), the stream of all rows.
TEST_P(AssetRegisterPages, EveryRowReadCarriesTheFullPassValues)
{
    struct Przypadek {
        const char* nazwa;
        QString kolumna;   // empty: the list's own order
        Qt::SortOrder kierunek;
        bool odKonca;
    };
    const Przypadek przypadki[] = {
        {"the list's order", {}, Qt::AscendingOrder, false},
        {"from the end", {}, Qt::AscendingOrder, true},
        {"by inventory number", QStringLiteral("nr_inwentarzowy"), Qt::DescendingOrder, false},
        {"by the write-offs", QStringLiteral("WARTOSC_UMORZENIA"), Qt::DescendingOrder, false},
        {"by the value left, from the end", QStringLiteral("PozostaloDoUmorzenia"), Qt::AscendingOrder, true},
    };
    for (const Przypadek& p : przypadki) {
        BrowseModel m(ds, nullptr, kPage, 2);
        m.Open();
        if (!p.kolumna.isEmpty())
            m.sort(m.ColumnIndex(p.kolumna), p.kierunek);
        if (p.odKonca)
            m.MoveToLast();
        m.CountRows();
        ASSERT_EQ(m.rowCount(), 23) << p.nazwa;
        std::vector<std::pair<qint64, QVariantList>> wiersze;
        for (int i = 0; i < m.rowCount(); ++i) {
            const int r = p.odKonca ? m.rowCount() - 1 - i : i;
            m.index(r, 1).data();   // read when not held
            const QVariantList v = m.RowValues(r);
            ASSERT_FALSE(v.isEmpty()) << p.nazwa << ": row " << r;
            porownaj(m, v, std::string(p.nazwa) + ", row " + std::to_string(r));
            wiersze.push_back(wiersz(m, v));
        }
        if (!p.kolumna.isEmpty() && assets::KolumnyWartosciST.contains(p.kolumna)) {
            const int k = int(assets::KolumnyWartosciST.indexOf(p.kolumna));
            for (size_t i = 1; i < wiersze.size(); ++i) {
                const qint64 a = wiersze[i - 1].second[k].toLongLong(), b = wiersze[i].second[k].toLongLong();
                EXPECT_TRUE(p.odKonca == (p.kierunek == Qt::AscendingOrder) ? a >= b : a <= b)
                    << p.nazwa << ": ordered by the value at " << i;
            }
        }
        std::set<qint64> strumien;
        m.ForEachRow([&](const QVariantList& v) {
            porownaj(m, v, std::string(p.nazwa) + ", streamed");
            strumien.insert(v.value(m.KeyColumn()).toLongLong());
            return true;
        });
        EXPECT_EQ(strumien.size(), 23u) << p.nazwa;
    }
}

// The window reads its pages so too, and the month change reads them anew.
TEST_P(AssetRegisterPages, TheWindowFillsItsRowsForTheWorkingMonth)
{
    assets_ui::TFSrodekTrwalyB okno;
    okno.resize(1100, 600);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    BrowseModel* m = okno.DBGrid->Model();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->rowCount(), 23);
    for (int r = 0; r < m->rowCount(); ++r)
        porownaj(*m, m->RowValues(r), "row " + std::to_string(r));
    AktualnyMiesiac = QDate(2023, 3, 1);
    okno.PoZmianieMiesiaca();
    QApplication::processEvents();
    for (int r = 0; r < m->rowCount(); ++r) {
        const auto [id, w] = wiersz(*m, m->RowValues(r));
        if (id == 4)
            EXPECT_EQ(w, (QVariantList{40000000LL, 800000LL, 39200000LL})) << "two write-offs by March 2023";
    }
}

INSTANTIATE_TEST_SUITE_P(Db, AssetRegisterPages, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
