// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/sql_recording.h"
#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace qx {
namespace {

TEST(SqlRecordingText, ParametersFillTheMarkersAfterABlank)
{
    const struct {
        const char* name;
        QString sql;
        qx::db::Params params;
        QString recorded;
    } cases[] = {
        {"no parameters", "select 1", {}, "select 1"},
        {"5 and NULL", "insert into T (A, B) values (?, ?)", qx::db::Params(QVariantList{5, QVariant()}),
         "insert into T (A, B) values (5, NULL) "},
        {"a question mark inside a value", "update T set A = ? where B = ?",
         qx::db::Params(QVariantList{QStringLiteral("co?"), 7}), "update T set A = co? where B = 7 "},
        {"named", "update T set A = :a, AB = :ab where X = :a",
         qx::db::Params(QVariantMap{{"a", 1}, {"ab", QStringLiteral("x")}}), "update T set A = 1, AB = x where X = 1 "},
        {"a cast is no marker", "select :v::text", qx::db::Params(QVariantMap{{"v", 2}}), "select 2::text "},
        {"CR LF pairs", "select 1\r\nfrom T\r\nwhere 1=1\n", {}, "select 1 from T where 1=1\n"},
        {"a date", "select ?", qx::db::Params(QVariantList{QDate(2024, 3, 1)}), "select 2024-03-01 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TekstNagrania(c.sql, c.params), c.recorded) << c.name;
}

TEST(SqlRecordingText, StatementsAboutPasswordsKeepNoValue)
{
    const struct {
        const char* name;
        QString sql;
        qx::db::Params params;
        QString recorded;
    } cases[] = {
        {"hash columns as parameters", "update RV_UZYTKOWNIK set HASLO_HASH = ?, HASLO_SOL = ? where ID = ?",
         qx::db::Params(QVariantList{QStringLiteral("9f86d081884c7d65"), QStringLiteral("c2FsdA=="), 5}),
         "update RV_UZYTKOWNIK set HASLO_HASH = ?, HASLO_SOL = ? where ID = ?"},
        {"hash columns as literals", "update RV_UZYTKOWNIK set HASLO_HASH = '9f86''d0', HASLO_SOL = 'c2Fs' where ID = 5",
         {}, "update RV_UZYTKOWNIK set HASLO_HASH = '***', HASLO_SOL = '***' where ID = 5"},
        {"a secret option by name", "update RV_USTAWIENIA_SYSTEMOWE set Wartosc = :w where NazwaOpcji = :n",
         qx::db::Params(QVariantMap{{"w", QStringLiteral("tajne")}, {"n", QStringLiteral("HasloArchiwum")}}),
         "update RV_USTAWIENIA_SYSTEMOWE set Wartosc = :w where NazwaOpcji = :n"},
        {"a parameter named after a password", "insert into T values (:password)",
         qx::db::Params(QVariantMap{{"password", QStringLiteral("tajne")}}), "insert into T values (:password)"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(DotyczyTajemnicy(c.sql, c.params)) << c.name;
        EXPECT_EQ(TekstNagrania(c.sql, c.params), c.recorded) << c.name;
    }
}

TEST(SqlRecording, RecordsOnlyWhileOnAndClosesTheCurrentRecord)
{
    TNagrywanieSQL r;
    r.EditConnectionWillExecute(QStringLiteral("select 0"));
    r.BrowseConnectionExecuteComplete();
    EXPECT_TRUE(r.Nagrane().empty());
    EXPECT_EQ(r.Przelacz(), QStringLiteral("Śledzenie SQL (włączone)"));
    r.EditConnectionWillExecute(QStringLiteral("select 1"));
    r.BrowseConnectionExecuteComplete();
    r.EditConnectionWillExecute(QStringLiteral("select 2"));
    ASSERT_EQ(r.Nagrane().size(), 2u);
    EXPECT_EQ(r.Nagrane()[0].Command, QStringLiteral("select 1"));
    EXPECT_TRUE(r.Nagrane()[0].StartTime.isValid());
    EXPECT_LE(r.Nagrane()[0].StartTime, r.Nagrane()[0].EndTime);
    EXPECT_FALSE(r.Nagrane()[1].EndTime.isValid());
    EXPECT_EQ(r.Przelacz(), QStringLiteral("Śledzenie SQL (wyłączone)"));
    r.EditConnectionWillExecute(QStringLiteral("select 3"));
    EXPECT_EQ(r.Nagrane().size(), 2u);   // switching off keeps what was recorded
    r.Wlacz(true);
    r.EditConnectionWillExecute(QStringLiteral("select 4"));
    EXPECT_EQ(r.Nagrane().back().Command, QStringLiteral("select 4"));
}

} // namespace
} // namespace qx
