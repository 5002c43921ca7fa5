// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/trade_documents.h"
#include "platform/db/connection.h"
#include "support/test_database.h"
#include "warehouse_tables.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::exchange;

// A peer database with the warehouse tables, just the columns the views read.
class TradeDocumentsDbTest : public ::testing::TestWithParam<qx::db::Engine> {
protected:
    void SetUp() override
    {
        peer_ = TestDatabase::create(GetParam(), 0);
        TabeleMagazynu([this](const QString& sql) { exec(sql); });
        exec(QString::fromLatin1(TabelaKontrahentowMagazynu));
        for (const char* s : {
                 "insert into kontrahent values (5, 'Zorza', 'Hurtownia Zorza', '00-950', 'Warszawa', 'Polna 1', "
                 "'5260001246')",
                 "insert into typ_dokumentu_handlowego values (2, 'FVk', 'Korekta faktury', 'ks', 2)",
                 "insert into artykul values (1, 'Towar')",
                 "insert into artykul values (2, 'Usługa')",
                 // 2024-03-15 is day 81527.
                 "insert into dokument_handlowy values (10, 10, 3, 1, 5, 1, 's', 0, 'FV/1', 'gotówka', 1, 0, 100.00, "
                 "123.00, 'u', 0, 0, 81527, 81527, 81541, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1)",
                 "insert into dokument_handlowy values (11, 10, 3, 1, 5, 2, 'ks', 1, 'FVk/1', '', 1, 0, -10.00, "
                 "-12.30, '', 0, 81530, 81530, 81530, 81530, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0)",
                 "insert into dokument_handlowy values (12, 12, 3, 1, 5, 1, 's', 0, 'FV/2', '', 1, 0, 1, 1, '', 0, 0, "
                 "81527, 81527, 81527, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0)",
                 "insert into pozycja_dokumentu_magazynowego values (10, 1, 10.00, 12.30, 3, 1, 10, 0)",
                 "insert into pozycja_dokumentu_magazynowego values (10, 2, 50.00, 61.50, 1, 1, 0, 0)",
                 "insert into inter_dokh_vat_v values (10, '23', 100.00, 23.00)",
                 "insert into inter_dokh_vat_v values (10, '0', 7.00, 0)",
                 "insert into inter_dokh_vat_v values (11, '0', 5.00, 0)",
                 "insert into b1_pozycja values (11, 40.00)",
                 "insert into b1_pozycja values (11, 2.50)",
             })
            exec(QString::fromUtf8(s));
    }
    qx::db::Result exec(const QString& sql) { return c().exec(sql); }
    qx::db::Connection& c() { return peer_->db().connection(qx::db::LogicalConnection::Edit); }
    QString tekst(const QString& sql)
    {
        auto r = exec(sql);
        return r.eof() ? QStringLiteral("<brak>") : r.value(0).toString();
    }
    std::unique_ptr<TestDatabase> peer_;
};

TEST_P(TradeDocumentsDbTest, ViewsAreMadeWhenMissingWithDatesAndAmounts)
{
    UaktualnijWidoki(c());
    EXPECT_EQ(tekst(QStringLiteral("select count(*) from rv_v_dokumenty_handlowe")), QStringLiteral("2"));
    auto r = exec(QStringLiteral("select data_wystawienia, data_platnosci, data_wplywu, wartosc_vat, korekta, "
                                 "kontrahent_adres from rv_v_dokumenty_handlowe where id = 10"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(r.value(1).toDate(), QDate(2024, 3, 29));
    EXPECT_TRUE(r.value(2).isNull());
    EXPECT_DOUBLE_EQ(r.value(3).toDouble(), 23.0);
    EXPECT_EQ(r.value(4).toInt(), 0);
    EXPECT_EQ(r.value(5).toString(), QStringLiteral("00-950 Warszawa Polna 1"));
    // The correction names what it corrects and that document's internal flag.
    auto k = exec(QStringLiteral("select oryg_sygnatura, wewnetrzny, korekta from rv_v_dokumenty_handlowe where id = 11"));
    EXPECT_EQ(k.value(0).toString(), QStringLiteral("FV"));
    EXPECT_EQ(k.value(1).toInt(), 1);
    EXPECT_EQ(k.value(2).toInt(), 1);
    EXPECT_TRUE(exec(QStringLiteral("select wewnetrzny from rv_v_dokumenty_handlowe where id = 10")).value(0).isNull());

    // 3 × 10.00 less 10 % (R = 10 + 0.1) and a service of 50.00.
    auto a = exec(QStringLiteral("select Handel_netto, Uslugi_netto, n23, v23, n0, n0E, BruttoSprzedazy "
                                 "from rv_v_dokumenty_handlowe_agreg where id = 10"));
    ASSERT_FALSE(a.eof());
    EXPECT_NEAR(a.value(0).toDouble(), 33.03, 1e-9);
    EXPECT_NEAR(a.value(1).toDouble(), 50.0, 1e-9);
    EXPECT_NEAR(a.value(2).toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(a.value(3).toDouble(), 23.0, 1e-9);
    EXPECT_TRUE(a.value(4).isNull());   // a currency document's 0 % is export
    EXPECT_NEAR(a.value(5).toDouble(), 7.0, 1e-9);
    EXPECT_NEAR(a.value(6).toDouble(), 0.0, 1e-9);
    auto m = exec(QStringLiteral("select n0, n0E, BruttoSprzedazy from rv_v_dokumenty_handlowe_agreg where id = 11"));
    EXPECT_NEAR(m.value(0).toDouble(), 5.0, 1e-9);
    EXPECT_TRUE(m.value(1).isNull());
    EXPECT_NEAR(m.value(2).toDouble(), 42.5, 1e-9);
}

TEST_P(TradeDocumentsDbTest, CurrentViewsStayAndOnlyAnOldAggregateIsReplaced)
{
    exec(QStringLiteral("create view rv_v_dokumenty_handlowe as select 1 as id, 1 as tryb_rejestracji, 'nasz' as znak"));
    exec(QStringLiteral("create view rv_v_dokumenty_handlowe_agreg as select 1 as id, 0 as wewnetrzny, 'nasz' as znak"));
    UaktualnijWidoki(c());
    EXPECT_EQ(tekst(QStringLiteral("select znak from rv_v_dokumenty_handlowe")), QStringLiteral("nasz"));
    EXPECT_EQ(tekst(QStringLiteral("select znak from rv_v_dokumenty_handlowe_agreg")), QStringLiteral("nasz"));

    exec(QStringLiteral("drop view rv_v_dokumenty_handlowe_agreg"));
    exec(QStringLiteral("create view rv_v_dokumenty_handlowe_agreg as select 1 as id"));
    UaktualnijWidoki(c());
    EXPECT_TRUE(WidokMaKolumne(c(), QStringLiteral("rv_v_dokumenty_handlowe_agreg"), QStringLiteral("wewnetrzny")));
    EXPECT_EQ(tekst(QStringLiteral("select znak from rv_v_dokumenty_handlowe")), QStringLiteral("nasz"));

    exec(QStringLiteral("drop view rv_v_dokumenty_handlowe_agreg"));
    UaktualnijWidoki(c());
    EXPECT_EQ(tekst(QStringLiteral("select count(*) from rv_v_dokumenty_handlowe_agreg")), QStringLiteral("3"));
    EXPECT_EQ(tekst(QStringLiteral("select znak from rv_v_dokumenty_handlowe")), QStringLiteral("nasz"));
}

TEST_P(TradeDocumentsDbTest, ConditionsSelectTheirDocuments)
{
    UaktualnijWidoki(c());
    struct Przypadek {
        int komponent, wartosc;
        const char* id;
    };
    for (const Przypadek& p : {Przypadek{503, 1, "10,11"}, Przypadek{503, 2, ""}, Przypadek{504, 1, "11"},
                               Przypadek{505, 1, "10,11"}, Przypadek{505, 2, ""}, Przypadek{506, 2, "11"},
                               Przypadek{507, 0, "10"}, Przypadek{5011, 1, "10"}, Przypadek{5011, 0, "11"}}) {
        auto r = exec(QStringLiteral("select id from rv_v_dokumenty_handlowe where ")
                      + WarunekDokumentow(p.komponent, p.wartosc) + QStringLiteral(" order by id"));
        QStringList id;
        for (; !r.eof(); r.next())
            id << r.value(0).toString();
        EXPECT_EQ(id.join(u','), QString::fromLatin1(p.id)) << p.komponent << ' ' << p.wartosc;
    }
    EXPECT_EQ(WarunekDokumentow(503, -1), QString());
    EXPECT_EQ(PrzyrostekPodpisu(QStringLiteral("firma"), QStringLiteral("firma")), QStringLiteral(" - wspólna baza danych"));
    EXPECT_EQ(PrzyrostekPodpisu(QStringLiteral("verta"), QStringLiteral("firma")), QStringLiteral(" - baza danych : verta"));
}

INSTANTIATE_TEST_SUITE_P(Db, TradeDocumentsDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
