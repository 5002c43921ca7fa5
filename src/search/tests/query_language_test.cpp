// SPDX-License-Identifier: GPL-3.0-or-later
// The query language's conditions as SQL with their bound values: every
// token's text is a value, never part of the statement.
#include "search/query_language.h"
#include "support/qt_printers.h"
#include <gtest/gtest.h>

namespace qx::search {
namespace {

using qx::db::Engine;

TEST(QueryLanguage, TokensSplitAtSpacesAndKeepQuotedPhrases)
{
    EXPECT_EQ(TokenyLinii(QStringLiteral("  (XR)  N12 \"Jan  Kowal\" x\"\"y \"a \"\"b\"\"\"")),
              (QStringList{QStringLiteral("(XR)"), QStringLiteral("N12"), QStringLiteral("Jan  Kowal"),
                           QStringLiteral("xy"), QStringLiteral("a \"b\"")}));
    EXPECT_TRUE(TokenyLinii(QStringLiteral("   ")).isEmpty());
}

TEST(QueryLanguage, EachTokenIsOneBoundCondition)
{
    const struct {
        const char* pamietnik;
        const char* sql;
        QVariantList wartosci;
    } przypadki[] = {
        {"", "1 = 0", {}},
        {"(XR) N1230\n#FV/12", "((IDTypu IN (6, 8)) AND (KwotaN_Txt LIKE :w1 ESCAPE :w2)) OR ((Numer_SZ LIKE :w3 ESCAPE :w4))",
         {QStringLiteral("1230%"), QStringLiteral("\\"), QStringLiteral("fv/12%"), QStringLiteral("\\")}},
        {" (RU) ", "((IDTypu = 121))", {}},
        {"N12,5 V3 Z0,01", "((KwotaN_Txt LIKE :w1 ESCAPE :w2) AND (KwotaV_Txt LIKE :w3 ESCAPE :w4) AND (KwotaZ_Txt LIKE :w5 ESCAPE :w6))",
         {QStringLiteral("12.5%"), QStringLiteral("\\"), QStringLiteral("3%"), QStringLiteral("\\"), QStringLiteral("0.01%"), QStringLiteral("\\")}},
        {"Nowak !korekta",
         "((Metryka_SZ LIKE :w1 ESCAPE :w2) AND (NOT (Metryka_SZ LIKE :w3 ESCAPE :w4)))",
         {QStringLiteral("%nowak%"), QStringLiteral("\\"), QStringLiteral("%korekta%"), QStringLiteral("\\")}},
        {"<2012 <20120315> <201203> 15>",
         "((DataOd_Txt LIKE :w1 ESCAPE :w2) AND (DataOd_Txt LIKE :w3 ESCAPE :w4) AND (DataOd_Txt LIKE :w5 ESCAPE :w6) AND (DataOd_Txt LIKE :w7 ESCAPE :w8))",
         {QStringLiteral("2012%"), QStringLiteral("\\"), QStringLiteral("20120315"), QStringLiteral("\\"), QStringLiteral("201203%"), QStringLiteral("\\"), QStringLiteral("%15"), QStringLiteral("\\")}},
        {"#FV 12# *Kowal", "((Numer_SZ LIKE :w1 ESCAPE :w2) AND (Numer_SZ LIKE :w3 ESCAPE :w4) AND (Uzytkownik_SZ LIKE :w5 ESCAPE :w6))",
         {QStringLiteral("fv%"), QStringLiteral("\\"), QStringLiteral("%12"), QStringLiteral("\\"), QStringLiteral("%kowal%"), QStringLiteral("\\")}},
        {"O'Brien 100% a_b", "((Metryka_SZ LIKE :w1 ESCAPE :w2) AND (Metryka_SZ LIKE :w3 ESCAPE :w4) AND (Metryka_SZ LIKE :w5 ESCAPE :w6))",
         {QStringLiteral("%o'brien%"), QStringLiteral("\\"), QStringLiteral("%100%%"), QStringLiteral("\\"), QStringLiteral("%a_b%"), QStringLiteral("\\")}},
    };
    for (const auto& p : przypadki) {
        const TWarunekWyszukiwania w = WarunekWyszukiwania(QString::fromUtf8(p.pamietnik), Engine::PostgreSQL);
        EXPECT_EQ(w.Sql, QString::fromUtf8(p.sql)) << p.pamietnik;
        QVariantList wartosci;
        for (int i = 1; i <= w.Wartosci.size(); ++i)
            wartosci << w.Wartosci.value(QStringLiteral("w%1").arg(i));
        EXPECT_EQ(wartosci, p.wartosci) << p.pamietnik;
    }
}

TEST(QueryLanguage, WordsGoThroughTheTrigramTableOnSqliteFromThreeCharacters)
{
    const TWarunekWyszukiwania w = WarunekWyszukiwania(QStringLiteral("Łódź ab"), Engine::SQLite);
    EXPECT_EQ(w.Sql, QStringLiteral("((ID IN (SELECT rowid FROM RV_HISTORIA_2_FTS WHERE Metryka_SZ LIKE :w1)) AND "
                                    "(Metryka_SZ LIKE :w2))"));
    EXPECT_EQ(w.Wartosci.value(QStringLiteral("w1")), QVariant(QStringLiteral("%łódź%")));
}

TEST(QueryLanguage, AnAmountThatIsNoNumberIsAWord)
{
    for (const char* t : {"Nowak", "N12.5", "Z1,2,3", "V"}) {
        const TWarunekWyszukiwania w = WarunekWyszukiwania(QString::fromLatin1(t), Engine::PostgreSQL);
        EXPECT_EQ(w.Sql, QStringLiteral("((Metryka_SZ LIKE :w1 ESCAPE :w2))")) << t;
        EXPECT_EQ(w.Wartosci.value(QStringLiteral("w1")).toString(),
                  QLatin1Char('%') + QString::fromLatin1(t).toLower() + QLatin1Char('%'));
    }
    // With a point as the decimal separator 12.5 is a number.
    EXPECT_EQ(WarunekWyszukiwania(QStringLiteral("N12.5"), Engine::PostgreSQL, QLatin1Char('.')).Wartosci.value(
                  QStringLiteral("w1")),
              QVariant(QStringLiteral("12.5%")));
}

TEST(QueryLanguage, TheAssistantWritesTheEnabledFilledFields)
{
    TPolaAsystenta p;
    p.Netto = QStringLiteral("12,5");
    p.VAT = QStringLiteral("0");
    p.Wartosc = QStringLiteral("15");
    p.Data = QStringLiteral("201203");
    p.Numer = QStringLiteral("FV/1");
    p.Uzytkownik = QStringLiteral("kowal");
    p.InneCechy = {QStringLiteral("Nowak"), QStringLiteral("ul. Długa"), QStringLiteral("a\"b")};
    EXPECT_EQ(LiniaAsystenta(p), QStringLiteral("(XR) N12,5 Z15 <201203 #FV/1 *kowal Nowak \"ul. Długa\" \"a\"\"b\""));
    // The fixed asset, chosen after the number was typed: no number, no net.
    p.Rodzaj = 5;
    p.WszystkieWlaczone = false;
    EXPECT_EQ(LiniaAsystenta(p), QStringLiteral("(ST) Z15 <201203 *kowal Nowak \"ul. Długa\" \"a\"\"b\""));
    // Its phrase is one token of the search again.
    EXPECT_EQ(TokenyLinii(LiniaAsystenta(p)).mid(4),
              (QStringList{QStringLiteral("Nowak"), QStringLiteral("ul. Długa"), QStringLiteral("a\"b")}));
    EXPECT_EQ(RodzajeAsystenta().at(5).Nazwa, QStringLiteral("Środek trwały"));
}

} // namespace
} // namespace qx::search
