// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/program_database.h"
#include <gtest/gtest.h>

namespace {

using qx::db::LogicalConnection;

class CurrencyCountryTablesTest : public qx::test::ProgramDatabaseTest {};

TEST_P(CurrencyCountryTablesTest, TablesTakeSymbolsAndRefuseADuplicateCountryName)
{
    auto& c = edit();
    c.exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values (:s, :n)"),
           QVariantMap{{QStringLiteral("s"), QStringLiteral("PL")}, {QStringLiteral("n"), QStringLiteral("Polska")}});
    c.exec(QStringLiteral("insert into waluty (sym_waluty, sym_kraju, nazwa, numer, mnoznik_waluty)"
                          " values ('PLN', 'PL', 'złoty', 0, 1)"));
    auto r = c.exec(QStringLiteral("select w.nazwa, k.nazwa from waluty w join kraje k on k.sym_kraju = w.sym_kraju"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("złoty"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("Polska"));
    try {
        c.exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values ('XX', 'Polska')"));
        FAIL() << "a second country of one name";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("AK_KRAJE_NAZWA_KRAJE")), -1) << e.what();
    }
    EXPECT_EQ(c.exec(QStringLiteral("select count(*) from KODY_US")).value(0).toInt(), 0);
    EXPECT_EQ(c.exec(QStringLiteral("select count(*) from KODY_ZUS")).value(0).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, CurrencyCountryTablesTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
