// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/verta_connection.h"
#include "platform/db/connection.h"
#include "support/test_database.h"
#include "warehouse_tables.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::exchange;

// A peer database holding just what the connection reads of the warehouse
// program: its version row and its firms.
class VertaConnectionDbTest : public ::testing::TestWithParam<qx::db::Engine> {
protected:
    void SetUp() override
    {
        peer_ = TestDatabase::create(GetParam(), 0);
        polaczenie_.Attach(std::shared_ptr<qx::db::Database>(peer_->openSession()));
        // A database of another program: no version table at all.
        EXPECT_EQ(SprawdzWersjeProgramu(polaczenie_), QStringLiteral("Ta baza danych nie jest bazą programu QX-Verta"));
        EXPECT_EQ(SprawdzBazeIFirme(polaczenie_, 7), QStringLiteral("Brak informacji o numerze wersji bazy danych !"));
        exec(QStringLiteral("create table ortusdbstate (prgkod INTEGER, prgwer VARCHAR(20), dbwer NUMERIC(6,2))"));
        exec(QStringLiteral("create table firma (id_firmy INTEGER PRIMARY KEY, nazwa_pelna VARCHAR(200), verta INTEGER)"));
        exec(QStringLiteral("insert into firma (id_firmy, nazwa_pelna, verta) values (7, 'Hurtownia Zorza', 1)"));
        exec(QStringLiteral("insert into firma (id_firmy, nazwa_pelna, verta) values (8, 'Biuro Kępa', 0)"));
    }
    void TearDown() override
    {
        polaczenie_.Close();
        peer_.reset();
    }
    qx::db::Result exec(const QString& sql, const QVariantMap& p = {})
    {
        return polaczenie_.Physical().exec(sql, qx::db::Params(p));
    }
    void wersja(const QString& prgwer, const QString& dbwer)
    {
        exec(QStringLiteral("delete from ortusdbstate"));
        exec(QStringLiteral("insert into ortusdbstate (prgkod, prgwer, dbwer) values (3, :p, ") + dbwer + u')',
             {{QStringLiteral("p"), prgwer}});
    }
    std::unique_ptr<TestDatabase> peer_;
    TConnection polaczenie_{qx::db::LogicalConnection::Browse, 300};
};

const QString Przestarzala = QStringLiteral(
    "\nMinimalną wersją, z której można dokonać importu dokumentów jest wersja 6.04.0 !\nProszę dokonać aktualizacji");

TEST_P(VertaConnectionDbTest, ProgramVersionsCompareAsDottedNumbers)
{
    EXPECT_EQ(SprawdzWersjeProgramu(polaczenie_), QStringLiteral("Ta baza danych nie jest bazą programu QX-Verta"));
    struct Przypadek {
        const char* prgwer;
        bool przechodzi;
    };
    for (const Przypadek& p : {Przypadek{"6.04.0", true}, Przypadek{"5.9", false}, Przypadek{"10.1.0", true},
                               Przypadek{"6.3.9", false}, Przypadek{"6.4", true}, Przypadek{"6.10.1", true}}) {
        wersja(QString::fromLatin1(p.prgwer), QStringLiteral("8.61"));
        EXPECT_EQ(SprawdzWersjeProgramu(polaczenie_),
                  p.przechodzi ? QString()
                               : QStringLiteral("Na tej bazie danych pracuje program QX-Verta w wersji ")
                                     + QString::fromLatin1(p.prgwer) + Przestarzala)
            << p.prgwer;
    }
}

TEST_P(VertaConnectionDbTest, StructureVersionIsAnExactDecimalAndTheFirmMustBeServed)
{
    EXPECT_EQ(SprawdzBazeIFirme(polaczenie_, 7), QStringLiteral("Brak informacji o numerze wersji bazy danych !"));
    wersja(QStringLiteral("6.09.0"), QStringLiteral("8.60"));
    EXPECT_EQ(SprawdzBazeIFirme(polaczenie_, 7),
              QStringLiteral("Ta baza danych posiada struktury programu QX-Verta dla Windows w wersji 6.09.0 !\n"
                             " Musisz ją zaktualizować do wersji minimum 6.10.1 !"));
    wersja(QStringLiteral("6.10.1"), QStringLiteral("8.61"));
    // The version row alone: the warehouse's tables are missing.
    EXPECT_EQ(SprawdzBazeIFirme(polaczenie_, 7),
              QStringLiteral("W tej bazie danych brak tabel programu QX-Verta: dokument_handlowy, kontrahent, "
                             "typ_dokumentu_handlowego, magazyn, pozycja_dokumentu_magazynowego, artykul, "
                             "inter_dokh_vat_v, wartosc_zakupu_dokumentu_handlowego, b1_pozycja !"));
    TabeleMagazynu([this](const QString& sql) { exec(sql); });
    EXPECT_EQ(SprawdzBazeIFirme(polaczenie_, 7),
              QStringLiteral("W tej bazie danych brak tabel programu QX-Verta: kontrahent !"));
    exec(QString::fromLatin1(TabelaKontrahentowMagazynu));
    EXPECT_EQ(SprawdzBazeIFirme(polaczenie_, 7), QString());
    EXPECT_EQ(SprawdzBazeIFirme(polaczenie_, 8),
              QStringLiteral("Ta firma nie jest obsługiwana przez program QX-Verta dla Windows !"));
    EXPECT_EQ(SprawdzBazeIFirme(polaczenie_, -1), QStringLiteral("Brak takiej firmy w tej bazie danych !"));
}

TEST_P(VertaConnectionDbTest, ActiveFirmColumnIsAddedOnceAndMarksEveryFirm)
{
    EXPECT_TRUE(DodajKolumneAktywnosci(polaczenie_));
    exec(QStringLiteral("update firma set rv_aktywna = 0 where id_firmy = 8"));
    EXPECT_FALSE(DodajKolumneAktywnosci(polaczenie_));
    auto r = exec(QStringLiteral("select sum(rv_aktywna) from firma"));
    EXPECT_EQ(r.value(0).toInt(), 1);   // the second call updated nothing
    exec(QStringLiteral("insert into firma (id_firmy, nazwa_pelna, verta) values (9, 'Nowa', 1)"));
    EXPECT_EQ(exec(QStringLiteral("select rv_aktywna from firma where id_firmy = 9")).value(0).toInt(), 1);
}

TEST_P(VertaConnectionDbTest, AFirmNoLongerThereIsToldAndReset)
{
    int id = 7;
    EXPECT_EQ(NazwaFirmyVerta(polaczenie_, id), QStringLiteral("Hurtownia Zorza"));
    EXPECT_EQ(id, 7);
    id = 40;
    EXPECT_EQ(NazwaFirmyVerta(polaczenie_, id), QStringLiteral("[Błędna firma. Proszę wybrać jeszcze raz]"));
    EXPECT_EQ(id, -1);
    id = 0;
    EXPECT_EQ(NazwaFirmyVerta(polaczenie_, id), QString());
}

INSTANTIATE_TEST_SUITE_P(Db, VertaConnectionDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
