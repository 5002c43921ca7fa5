// SPDX-License-Identifier: GPL-3.0-or-later
// Result trees over real queries on each engine: money summed in 1/10000,
// dates and the failure of a bad statement.
#include "framework/tree_grid/result_tree.h"
#include "framework/tree_grid/tree_grid_helpers.h"

#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "support/test_database.h"

#include <QDate>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// Cells may hold no-break spaces between thousands and padding at the ends; plain spaces and a
// trim let the expected strings be typed normally.
QString plainCell(QString s)
{
    return s.replace(QChar(0x00A0), u' ').trimmed();
}

// Each test starts with a newly created and filled tg_zapisy and reaches it through dm, which
// works on the same database object as the base fixture.
class ResultTreeDb : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        // The deleter is empty because db() stays with the base fixture: the shared pointer only
        // lends it, and a default deleter would destroy an object dm does not own.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        edit().exec(QStringLiteral("create table tg_zapisy (id integer primary key, stawka integer, "
                                   "nazwa varchar(40), kwota bigint, data date)"));
        // kwota counts 1/10000, so 167772170000 is 16 777 217,00 and -12345000 is -1 234,50. Rows
        // 1 and 4 differ by just 1,00 above 2^24, where single precision would merge them.
        const QVariantList rows[] = {
            {1, 23, QStringLiteral("FV 1"), qlonglong(167772170000), QDate(2024, 5, 2)},
            {2, 23, QStringLiteral("FV 2"), qlonglong(-12345000), QDate(2024, 5, 3)},
            {3, 8, QStringLiteral("FV 3"), qlonglong(0), QDate(2024, 4, 30)},
            {4, 23, QStringLiteral("FV 4"), qlonglong(167772160000), QDate(2024, 5, 1)},
        };
        for (const QVariantList& r : rows)
            edit().exec(QStringLiteral("insert into tg_zapisy values (:id, :s, :n, :k, :d)"),
                        QVariantMap{{QStringLiteral("id"), r[0]}, {QStringLiteral("s"), r[1]},
                                    {QStringLiteral("n"), r[2]}, {QStringLiteral("k"), r[3]},
                                    {QStringLiteral("d"), r[4]}});
    }
    void TearDown() override
    {
        // dm goes first, while the database it borrows still exists.
        dm.reset();
        DatabaseTest::TearDown();
    }
    std::unique_ptr<TDataM> dm;
};

TEST_P(ResultTreeDb, RowsOfAQuerySortExactly)
{
    TDataSet d;
    d.Connection = &dm->BrowseConnection;
    d.CommandText = QStringLiteral("select id, nazwa, kwota, data from tg_zapisy order by id");
    TFrHNTree ramka;
    // A bigint column does not say that it holds money, so the kind is given by field name, and
    // before loading, when the texts are made.
    ramka.UstawTypPola(QStringLiteral("KWOTA"), TypPola::Kwota);
    ramka.WczytajDane(&d);
    ASSERT_EQ(ramka.FTV->topLevelItemCount(), 4);
    EXPECT_EQ(ramka.TypKolumny(3), TypPola::Data);
    EXPECT_EQ(plainCell(ramka.FTV->topLevelItem(1)->text(2)), QStringLiteral("-1 234,50"));
    // The first click sorts ascending and the second descending, giving 16 777 217, 16 777 216, 0
    // and -1 234,50.
    ramka.FTVColumnClick(2);
    ramka.FTVColumnClick(2);
    QStringList kolejnosc;
    for (int i = 0; i < 4; ++i)
        kolejnosc << plainCell(ramka.FTV->topLevelItem(i)->text(1));
    EXPECT_EQ(kolejnosc, (QStringList{QStringLiteral("FV 1"), QStringLiteral("FV 4"), QStringLiteral("FV 3"),
                                      QStringLiteral("FV 2")}));
    // The order flips again on the new column, so this click is ascending and the earliest date
    // comes first.
    ramka.FTVColumnClick(3);
    EXPECT_EQ(plainCell(ramka.FTV->topLevelItem(0)->text(3)), QStringLiteral("2024-04-30"));
}

TEST_P(ResultTreeDb, ABadStatementLeavesTheWaitPanelInFront)
{
    TDataSet d;
    d.Connection = &dm->BrowseConnection;
    d.CommandText = QStringLiteral("select brak from tg_nie_ma");
    TFrHNTree ramka;
    // The failure to open stays inside the call; the caller sees it only by the wait panel and the
    // missing rows.
    ramka.WczytajDane(&d);
    EXPECT_TRUE(ramka.PanelCzekajNaWierzchu());
    EXPECT_EQ(ramka.FTV->topLevelItemCount(), 0);
}

TEST_P(ResultTreeDb, SumsByRateFillTheTreeAndZeroRowsHide)
{
    TDataSet d;
    d.Connection = &dm->BrowseConnection;
    // A rate row has its own id as parent and so becomes a top-level node. Documents get id + 100
    // (101 to 104) to stay clear of the rate ids 8 and 23. Sorting by parent and then kolejnosc, 0
    // for the rate, puts each rate before its documents, as the filling needs.
    d.CommandText = QStringLiteral(
        "select stawka as id, stawka as id_rodzica, cast(stawka as varchar(10)) || '%' as nazwa, "
        "1 as rodzaj, sum(kwota) as kwota, 0 as kolejnosc from tg_zapisy group by stawka "
        "union all select id + 100, stawka, nazwa, 2, kwota, id from tg_zapisy "
        "order by 2, 6");
    d.Open();
    TFlyTreeView tree;
    UtworzKolumnyDrzewa(&tree, {{QStringLiteral("Stawka"), KolumnaTekst}, {QStringLiteral("Kwota"), KolumnaKwota}});
    OpisWierszyDrzewa o;
    o.PoleId = QStringLiteral("id");
    o.Kolumny = {{QStringLiteral("kwota"), KolumnaKwota}};
    o.PoleRodzica = QStringLiteral("id_rodzica");
    o.PoleTekstu = QStringLiteral("nazwa");
    o.FormatLiczb = QStringLiteral("# ##0.00");
    o.PoleRodzaju = QStringLiteral("rodzaj");
    WypelnijDrzewoZDanych(&tree, d, nullptr, &o);
    UkryjWezlyZFlaga(&tree);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* osiem = tree.topLevelItem(0);
    QTreeWidgetItem* dwadziesciaTrzy = tree.topLevelItem(1);
    EXPECT_EQ(osiem->text(0), QStringLiteral("8%"));
    // The sum for 8% and its only document are both zero. Hiding keeps the nodes, so the child is
    // still counted below.
    EXPECT_TRUE(osiem->isHidden());
    ASSERT_EQ(osiem->childCount(), 1);
    EXPECT_EQ(dwadziesciaTrzy->childCount(), 3);
    EXPECT_FALSE(dwadziesciaTrzy->isHidden());
    // 167772170000 - 12345000 + 167772160000 = 335531985000, which is 33 553 198,50 in 1/10000.
    EXPECT_EQ(plainCell(dwadziesciaTrzy->text(1)), QStringLiteral("33 553 198,50"));
    EXPECT_EQ(plainCell(dwadziesciaTrzy->child(1)->text(1)), QStringLiteral("-1 234,50"));

    // A field the query lacks throws after the rows read so far.
    TDataSet d2;
    d2.Connection = &dm->BrowseConnection;
    d2.CommandText = QStringLiteral("select id, stawka as id_rodzica, nazwa, 1 as rodzaj from tg_zapisy");
    d2.Open();
    TFlyTreeView tree2;
    // The description still asks for kwota, which this query does not select.
    EXPECT_THROW(WypelnijDrzewoZDanych(&tree2, d2, nullptr, &o), qx::db::DbError);
}

// Each test above runs once for every engine that engines() returns.
INSTANTIATE_TEST_SUITE_P(Engines, ResultTreeDb, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
