// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/payroll_exchange.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::exchange;

TEST(PayrollExchange, EachComponentOnItsOwnLine)
{
    EXPECT_EQ(SkladnikiPozycji(QStringLiteral("Płaca zasadnicza 3000 + Premia 500 - Potrącenie 100")),
              QStringLiteral("Płaca zasadnicza 3000\n + Premia 500\n - Potrącenie 100"));
    EXPECT_EQ(SkladnikiPozycji(QStringLiteral("   + Premia")), QStringLiteral(" + Premia"));
}

TEST(PayrollExchange, CodesOfOneHundredGoUnderTheirGroup)
{
    const QList<TKodStatusu> kody{{101, QStringLiteral("Przyjęty"), false, true},
                                  {102, QStringLiteral("Zaksięgowany"), false, true},
                                  {150, QStringLiteral("Tylko płace"), true, false},
                                  {205, QStringLiteral("Odrzucony"), false, true}};
    const QList<TGrupaKodow> g = GrupyKodow(kody);
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].Kod.Id, 101);
    ASSERT_EQ(g[0].Podrzedne.size(), 1);
    EXPECT_EQ(g[0].Podrzedne[0].Tekst(), QStringLiteral("102 - Zaksięgowany"));
    EXPECT_EQ(g[1].Kod.Id, 205);
    EXPECT_TRUE(g[1].Podrzedne.isEmpty());
}

// The payroll database is a peer of its own: just the exchange table.
class PayrollExchangeDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        rulen_ = TestDatabase::create(GetParam(), 0);
        r().exec(QStringLiteral(
            "create table RULEN_PELTO (ID INTEGER PRIMARY KEY, TypObiektu VARCHAR(20), NazwaObiektu VARCHAR(100), "
            "Kwota NUMERIC(14,2), StatusRulen INTEGER, UwagiRulen VARCHAR(200), StatusPelto INTEGER, "
            "UwagiPelto VARCHAR(200), OstatniaZmiana VARCHAR(30), TypWlasciciela VARCHAR(1), IDWlasciciela VARCHAR(20))"));
        r().exec(QStringLiteral("insert into RULEN_PELTO values (1, 'LP', 'Lista płac 03/2024', 4500.00, 3, "
                                "'z płac', 0, NULL, '2024-04-01 10:00', 'F', '526-000-12-46')"));
    }
    void TearDown() override
    {
        rulen_.reset();
        ProgramDatabaseTest::TearDown();
    }
    qx::db::Connection& r() { return rulen_->db().connection(qx::db::LogicalConnection::Edit); }
    std::unique_ptr<TestDatabase> rulen_;
};

TEST_P(PayrollExchangeDbTest, OnlyTheTwoColumnsOfThisProgramChange)
{
    ZapiszPozycjeRulena(r(), 1, QStringLiteral("sprawdzone"), 102);
    auto w = r().exec(QStringLiteral("select TypObiektu, NazwaObiektu, Kwota, StatusRulen, UwagiRulen, StatusPelto, "
                                     "UwagiPelto, OstatniaZmiana from RULEN_PELTO where ID = 1"));
    ASSERT_FALSE(w.eof());
    EXPECT_EQ(w.value(0).toString(), QStringLiteral("LP"));
    EXPECT_EQ(w.value(1).toString(), QStringLiteral("Lista płac 03/2024"));
    EXPECT_DOUBLE_EQ(w.value(2).toDouble(), 4500.0);
    EXPECT_EQ(w.value(3).toInt(), 3);
    EXPECT_EQ(w.value(4).toString(), QStringLiteral("z płac"));
    EXPECT_EQ(w.value(5).toInt(), 102);
    EXPECT_EQ(w.value(6).toString(), QStringLiteral("sprawdzone"));
    EXPECT_EQ(w.value(7).toString(), QStringLiteral("2024-04-01 10:00"));
}

TEST_P(PayrollExchangeDbTest, CodesObjectsAndOwnersOfThisProgram)
{
    EXPECT_TRUE(KodyStatusow(edit()).isEmpty());   // the tables start empty
    edit().exec(QStringLiteral("insert into RV_RULEN_STATUSY (IDStatusu, Opis, RULEN, PELTO) values (3, 'Wysłany', 1, 0)"));
    edit().exec(QStringLiteral("insert into RV_RULEN_STATUSY (IDStatusu, Opis, RULEN, PELTO) values (101, 'Przyjęty', 0, 1)"));
    const auto kody = KodyStatusow(edit());
    ASSERT_EQ(kody.size(), 2);
    EXPECT_TRUE(kody[0].Rulen);
    EXPECT_FALSE(kody[0].Pelto);
    edit().exec(QStringLiteral("insert into RV_RULEN_OBIEKTY (TypObiektu, Opis) values ('LP', 'Lista płac')"));
    EXPECT_EQ(NazwaObiektu(edit(), QStringLiteral("LP")), QStringLiteral("Lista płac"));
    EXPECT_EQ(NazwaObiektu(edit(), QStringLiteral("UZ")), QString());
    EXPECT_EQ(NazwaWlasciciela(edit(), true, QStringLiteral("000-000-00-00")), QString());
}

TEST_P(PayrollExchangeDbTest, TheImportTreeTakesTheFirmsItemsByKind)
{
    r().exec(QStringLiteral("insert into RULEN_PELTO (ID, TypObiektu, NazwaObiektu, Kwota, StatusPelto, TypWlasciciela, "
                            "IDWlasciciela) values (2, 'ZUS', 'DRA 03/2024', 1600.27, NULL, 'F', '5260001246'), "
                            "(3, 'ru', 'Rachunek 1/2024', 300.00, 101, 'F', '5260001246'), "
                            "(4, 'LP', 'Lista innej firmy', 10.00, 0, 'F', '1111111111'), "
                            "(5, 'LP', 'Lista udziałowca', 10.00, 0, 'U', '5260001246'), "
                            "(6, 'XX', 'Nieznany rodzaj', 10.00, 0, 'F', '5260001246')"));
    const TDrzewoImportuRulena d = DrzewoImportuRulena(r(), QStringLiteral("526-000-12-46"));
    ASSERT_EQ(d[0].size(), 1);
    EXPECT_EQ(d[0][0].Opis, QStringLiteral("Lista płac 03/2024"));
    EXPECT_EQ(d[0][0].Kwota, Currency::fromWhole(4500));
    EXPECT_TRUE(d[0][0].DoZaksiegowania);
    EXPECT_TRUE(d[1].isEmpty());
    ASSERT_EQ(d[2].size(), 1);
    EXPECT_FALSE(d[2][0].DoZaksiegowania);
    ASSERT_EQ(d[3].size(), 1);
    EXPECT_EQ(d[3][0].Kwota, *Currency::parse(u"1600.27"));
    EXPECT_TRUE(DrzewoImportuRulena(r(), QString())[0].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, PayrollExchangeDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
