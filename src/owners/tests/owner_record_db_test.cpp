// SPDX-License-Identifier: GPL-3.0-or-later
// The owner record on each engine: share firms at a date as a table of
// cases, the reading of the owner row, the taxation history and the
// procedures the program runs by name, the companion tables' keys and the
// deduction registers' rows.
#include "core/errors/sql_error_translation.h"
#include "owners/deduction_catalogue.h"
#include "owners/income_by_months.h"
#include "owners/lump_sum_tax.h"
#include "owners/owner_record.h"
#include "owners/shares.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "rights_fixture.h"
#include "schema/schema.h"
#include "support/program_database.h"

namespace qx::test {
namespace owner_record_db_test {
namespace {

using namespace qx::owners;

class OwnerRecord : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Zeta'), (4, 'Alfa')"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna'), "
                            "(7, 'Kowal', 'Jan')"));
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    int remanent(int firma, const char* data)
    {
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (?, ?, ?)"),
             {++ostatni_, firma, QDate::fromString(QLatin1String(data), Qt::ISODate)});
        return ostatni_;
    }
    void udzial(int remanent, int udzialowiec, const char* procent)
    {
        exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (?, ?, "
                            "CAST(? AS NUMERIC(9,4)))"),
             {remanent, udzialowiec, QLatin1String(procent)});
    }
    void wyczysc()
    {
        exec(QStringLiteral("DELETE FROM RV_UDZIALY"));
        exec(QStringLiteral("DELETE FROM RV_REMANENT"));
    }
    qx::db::Result procedura(const QString& tekst, const QVariantList& wartosci)
    {
        return c().exec(tekst, qx::db::Params(wartosci));
    }
    int ostatni_ = 100;
};

TEST_P(OwnerRecord, ShareFirmsAtTheWorkingMonth)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void()> dane;
        int firma, ile, pierwsza;
    };
    const std::vector<Przypadek> przypadki{
        {"only after the month", [&] { udzial(remanent(3, "2024-03-01"), 5, "50"); }, 0, 0, 0},
        {"a share of 0 %", [&] { udzial(remanent(3, "2024-01-01"), 5, "0"); }, 0, 0, 0},
        {"two rows in one inventory",
         [&] {
             const int r = remanent(3, "2024-01-01");
             udzial(r, 5, "30");
             udzial(r, 5, "20");
         },
         0, 2, 3},
        {"two inventories on the latest date",
         [&] {
             udzial(remanent(3, "2023-06-01"), 5, "10");
             udzial(remanent(3, "2024-01-10"), 5, "40");
             udzial(remanent(3, "2024-01-10"), 5, "10");
         },
         0, 2, 3},
        {"the latest inventory without him",
         [&] {
             udzial(remanent(3, "2023-06-01"), 5, "50");
             udzial(remanent(3, "2024-01-01"), 7, "100");
         },
         0, 0, 0},
        {"two firms",
         [&] {
             udzial(remanent(3, "2023-01-01"), 5, "50");
             udzial(remanent(4, "2024-02-01"), 5, "15.5");
         },
         0, 2, 3},
        {"restricted to one firm",
         [&] {
             udzial(remanent(3, "2023-01-01"), 5, "50");
             udzial(remanent(4, "2024-01-01"), 5, "15.5");
         },
         4, 1, 3},
    };
    const QDate miesiac(2024, 2, 1);
    for (const Przypadek& p : przypadki) {
        wyczysc();
        p.dane();
        EXPECT_EQ(PoliczFirmyUdzialowca(c(), 5, miesiac, p.firma), p.ile) << p.nazwa;
        const TFirmaUdzialowca f = PobierzFirmeUdzialowca(c(), 5, miesiac);
        EXPECT_EQ(f.Id, p.pierwsza) << p.nazwa;
        EXPECT_EQ(f.Nazwa, p.pierwsza == 3 ? QStringLiteral("Zeta") : QString()) << p.nazwa;
    }
}

// The procedure of the firm menu: the share firms by name.
TEST_P(OwnerRecord, ActivitiesOfTheOwnerByName)
{
    udzial(remanent(3, "2024-01-01"), 5, "50");
    udzial(remanent(4, "2024-01-01"), 5, "50");
    udzial(remanent(4, "2024-01-01"), 7, "50");
    auto r = procedura(QStringLiteral("exec RV_DzialalnosciPobierz ?, ?"), {5, QStringLiteral("20240201")});
    QStringList firmy;
    for (; !r.eof(); r.next())
        firmy << r.value(QStringLiteral("ID")).toString() + u':' + r.value(QStringLiteral("Nazwa")).toString();
    EXPECT_EQ(firmy, (QStringList{QStringLiteral("4:Alfa"), QStringLiteral("3:Zeta")}));
}

TEST_P(OwnerRecord, OwnerRowAsTheProgramReadsIt)
{
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, PLEC, ID_SZEFA, DATA_WYKRESLENIA) VALUES "
                        "(11, 'A', 'a', NULL, NULL, NULL), (12, 'B', 'b', 0, 11, '1899-12-30'), "
                        "(13, 'C', 'c', 1, 0, '2020-05-01')"));
    struct Oczekiwane {
        int id;
        bool udzialowiec, mezczyzna, wykreslony;
    };
    for (const Oczekiwane& o : {Oczekiwane{11, true, true, false}, Oczekiwane{12, false, false, false},
                                Oczekiwane{13, true, true, true}}) {
        auto r = c().exec(QStringLiteral("SELECT ID_SZEFA, PLEC, DATA_WYKRESLENIA FROM RV_UDZIALOWIEC WHERE ID = ?"),
                          qx::db::Params(QVariantList{o.id}));
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(JestUdzialowcem(r.value(0)), o.udzialowiec) << o.id;
        EXPECT_EQ(JestMezczyzna(r.value(1)), o.mezczyzna) << o.id;
        EXPECT_EQ(JestWykreslony(r.value(2)), o.wykreslony) << o.id;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_UDZIALOWIEC WHERE ID > 10 AND ")
                     + QLatin1String(WarunekUdzialowcow))
                  .toInt(),
              2);
}

TEST_P(OwnerRecord, TaxationByTheLatestYearNotAbove)
{
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, liniowy_PD, "
                        "PIT_kwartalny) VALUES (5, 2012, 2, 1, 0), (5, 2014, 1, 0, 1)"));
    struct Przypadek {
        int rok, sposob, liniowy, kwartalny;
        bool historia;
    };
    for (const Przypadek& p : {Przypadek{2011, 0, 0, 0, false}, Przypadek{2012, 2, 1, 0, true},
                               Przypadek{2013, 2, 1, 0, true}, Przypadek{2015, 1, 0, 1, true}}) {
        EXPECT_EQ(RV_U_sposob_rozliczania_podatku(c(), 5, p.rok), p.sposob) << p.rok;
        EXPECT_EQ(IdHistoriiUdzialowca(c(), 5, p.rok), p.historia) << p.rok;
        const auto wartosc = [&](const char* nazwa) {
            auto r = procedura(QStringLiteral("exec %1 ?, ?").arg(QLatin1String(nazwa)), {5, p.rok});
            return r.eof() ? -99 : r.value(0).toInt();
        };
        EXPECT_EQ(wartosc("RV_U_sposob_rozliczania_podatku"), p.sposob) << p.rok;
        EXPECT_EQ(wartosc("RV_U_LINIOWY_PD"), p.liniowy) << p.rok;
        EXPECT_EQ(wartosc("RV_U_PIT_KWARTALNY"), p.kwartalny) << p.rok;
    }
    EXPECT_EQ(RV_U_LINIOWY_PD(c(), 7, 2020), 0);
}

// The periods of a lump-sum activity: from the first inventory of his
// latest run to the day before the next inventory without him, else the
// firm's end of activity, else 2200-01-01.
TEST_P(OwnerRecord, ActivitiesWithDates)
{
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (3, 2015, 3), "
                        "(4, 2015, 2)"));
    const auto okresy = [&](int rodzaj) {
        QStringList t;
        auto r = procedura(QStringLiteral("exec RV_DzialalnosciZDatami ?, ?, ?"), {5, rodzaj, QStringLiteral("20150601")});
        for (; !r.eof(); r.next())
            t << QStringList{r.value(0).toString(), r.value(1).toDate().toString(Qt::ISODate),
                             r.value(2).toDate().toString(Qt::ISODate), r.value(3).toString()}
                     .join(u' ');
        return t;
    };
    udzial(remanent(3, "2014-10-01"), 5, "20");
    udzial(remanent(3, "2014-12-01"), 7, "100");
    udzial(remanent(3, "2015-03-15"), 5, "50");
    udzial(remanent(4, "2015-02-01"), 5, "10");
    EXPECT_EQ(okresy(3), QStringList{QStringLiteral("3 2015-03-15 2200-01-01 50.0000")});
    EXPECT_EQ(okresy(2), QStringList{QStringLiteral("4 2015-02-01 2200-01-01 10.0000")});
    EXPECT_EQ(okresy(1), QStringList{});

    const int bezNiego = remanent(3, "2015-05-20");
    udzial(bezNiego, 7, "100");
    EXPECT_EQ(okresy(3), QStringList{QStringLiteral("3 2015-03-15 2015-05-19 50.0000")});

    exec(QStringLiteral("DELETE FROM RV_UDZIALY WHERE ID_REMANENTU = ?"), {bezNiego});
    exec(QStringLiteral("DELETE FROM RV_REMANENT WHERE ID = ?"), {bezNiego});
    exec(QStringLiteral("UPDATE FIRMA SET RV_DATA_ZAK_DZIAL = ? WHERE ID_FIRMY = 3"), {QDate(2015, 8, 31)});
    EXPECT_EQ(okresy(3), QStringList{QStringLiteral("3 2015-03-15 2015-08-31 50.0000")});

    // An inventory of the year with him, then one without: a share he held.
    const int pozniej = remanent(3, "2015-04-01");
    udzial(pozniej, 5, "12.5");
    EXPECT_EQ(okresy(3), QStringList{QStringLiteral("3 2015-03-15 2015-08-31 12.5000")});

    auto najmy = procedura(QStringLiteral("exec RV_D_CzyUdzialowiecMaNajmy ?, ?"), {5, QStringLiteral("20150601")});
    ASSERT_FALSE(najmy.eof());
    EXPECT_EQ(najmy.value(QStringLiteral("ILE_NAJMOW")).toInt(), 1);
    EXPECT_EQ(IleNajmowUdzialowca(c(), 5, QDate(2015, 1, 15)), 0);
}

// A share carried from the inventory that closed the year before: the
// owner's activity, lump-sum tax and income by months of the next year
// take it; a run that ended in an earlier year gives nothing.
TEST_P(OwnerRecord, AShareOfAnEarlierYearsInventoryCarriesIntoTheNextYear)
{
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (3, 2014, 3), "
                        "(3, 2015, 3), (4, 2014, 1), (4, 2015, 1)"));
    exec(QStringLiteral("UPDATE FIRMA SET NAZWA_PELNA = NAZWA"));
    udzial(remanent(3, "2014-12-31"), 5, "100");
    udzial(remanent(4, "2014-12-31"), 5, "50");
    // Firm 4 of owner 7: his run ended before 2015.
    udzial(remanent(4, "2013-12-31"), 7, "100");
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) VALUES "
                        "(1, 3, '2015-04-10', 1, 100000000), (2, 4, '2015-02-10', 7, 10000000)"));

    const auto okresy = [&](int udzialowiec, int rodzaj) {
        QStringList t;
        for (const TOkresDzialalnosci& o : DzialalnosciZDatami(c(), udzialowiec, rodzaj, QDate(2015, 4, 1)))
            t << QStringLiteral("%1 %2 %3 %4").arg(o.IdFirmy).arg(o.Od.toString(Qt::ISODate), o.Do.toString(Qt::ISODate),
                                                    TekstProcentu(o.Procent));
        return t;
    };
    EXPECT_EQ(okresy(5, 3), QStringList{QStringLiteral("3 2014-12-31 2200-01-01 100")});
    EXPECT_EQ(okresy(5, 1), QStringList{QStringLiteral("4 2014-12-31 2200-01-01 50")});
    EXPECT_EQ(okresy(7, 1), QStringList{});

    TZadanieRyczaltu z;
    z.MiesiacRoboczy = QDate(2015, 4, 1);
    z.IdUdzialowca = 5;
    z.Nazwisko = QStringLiteral("Nowak");
    z.Imie1 = QStringLiteral("Anna");
    z.Stawki = {*Currency::parse(u"8.5"), *Currency::parse(u"5.5"), Currency::fromWhole(3),
                Currency::fromWhole(17), Currency::fromWhole(20), Currency::fromWhole(10)};
    const TWynikRyczaltu w = ObliczRyczalt(c(), z);
    QStringList linie;
    for (const TLiniaWyniku& l : w.Linie)
        linie << l.Tekst;
    EXPECT_TRUE(linie.contains(QStringLiteral("    FIRMA: Zeta (od 2014-12-31)"))) << linie.join(u'\n').toStdString();
    EXPECT_TRUE(linie.contains(QStringLiteral("  Przychód w stawkach podatkowych     10 000,00")));
    EXPECT_EQ(w.ObliczonaKwota, Currency::fromWhole(850));

    const QList<TMiesiacDochodu> m = StrukturaPrzychodu(c(), QDate(2015, 3, 31), 5);
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m.at(1).Sprzedaz, Currency::fromWhole(500));
    EXPECT_EQ(m.at(3).Dochod, Currency::fromWhole(500));
}

// A fraction an older editor left in the health multiple becomes the same
// whole number on both engines.
TEST_P(OwnerRecord, TheHealthMultipleOfAnOlderDatabaseIsWhole)
{
    auto stara = qx::test::createProgramDatabase(GetParam(), 904);
    auto& e = stara->db().connection(qx::db::LogicalConnection::Edit);
    e.exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, KROTNOSC_ZDROWOTNEGO) VALUES "
                          "(1, 'A', 'A', 1.5), (2, 'B', 'B', 2.4), (3, 'C', 'C', 3)"));
    qx::schema::upgrade(stara->db());
    QStringList w;
    for (auto r = e.exec(QStringLiteral("SELECT KROTNOSC_ZDROWOTNEGO * 10 FROM RV_UDZIALOWIEC ORDER BY ID")); !r.eof();
         r.next())
        w << r.value(0).toString();
    EXPECT_EQ(w, (QStringList{QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("30")}));
}

TEST_P(OwnerRecord, CompanionTablesKeepTheirKeys)
{
    // The test's own standard bases in place of the new database's.
    exec(QStringLiteral("DELETE FROM RV_PODSTAWA_ZUS_UDZIALOWCA"));
    exec(QStringLiteral("INSERT INTO RV_PLATNIK_ZDROWOTNEGO (ID_UDZIALOWCA, ID_FIRMY) VALUES (5, 0), (7, 3)"));
    const auto sam = [&](int id) {
        auto r = procedura(QStringLiteral("exec RV_CzySamRozliczaZdrowotne ?"), {id});
        return r.eof() ? -1 : r.value(0).toInt();
    };
    EXPECT_EQ(sam(5), 1);
    EXPECT_EQ(sam(7), 0);
    struct Przypadek {
        const char* sql;
        const char* klucz;
        const char* tekst;
    };
    exec(QStringLiteral("INSERT INTO RV_SWIADCZENIE_UDZIALOWCA (ID_UDZIALOWCA, KOD_SWIADCZENIA, OKRES_OD) "
                        "VALUES (5, '313', '2024-01-01')"));
    exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD) VALUES (0, '2024-01-01')"));
    for (const Przypadek& p :
         {Przypadek{"INSERT INTO RV_PLATNIK_ZDROWOTNEGO (ID_UDZIALOWCA, ID_FIRMY) VALUES (7, 3)",
                    "IX_RV_PLATNIK_ZDROWOTNEGO", "Istnieje już wpis dotyczący tej firmy i udziałowca !"},
          Przypadek{"INSERT INTO RV_SWIADCZENIE_UDZIALOWCA (ID_UDZIALOWCA, KOD_SWIADCZENIA, OKRES_OD) "
                    "VALUES (5, '151', '2024-01-01')",
                    "IX_RV_SWIADCZENIE_UDZIALOWCA_ID_DATA_OD", "Istnieje już wpis dotyczący tej daty i udziałowca !"},
          Przypadek{"INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD) VALUES (0, '2024-01-01')",
                    "AK_PODST_ZUS_DATA_UDZIALOWIEC", "Istnieje już wpis dotyczący tej daty i udziałowca !"}}) {
        try {
            c().exec(QString::fromUtf8(p.sql));
            ADD_FAILURE() << p.klucz;
        } catch (const qx::db::DbError& e) {
            EXPECT_EQ(e.kind(), qx::db::ErrorKind::DuplicateKey) << p.klucz;
            EXPECT_EQ(e.constraint().toUpper(), QLatin1String(p.klucz)) << p.klucz;
            EXPECT_EQ(PrzetlumaczBladSQL(e), QString::fromUtf8(p.tekst)) << p.klucz;
        }
    }
}

TEST_P(OwnerRecord, DeductionRegistersAsFixedRows)
{
    const QMap<int, QString> opisy = OpisyEwidencji();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_EWIDENCJA")).toInt(), opisy.size());
    for (int id : {2001011002, 2001011102, 2013010055, 2000010096})
        EXPECT_EQ(scalar(QStringLiteral("SELECT OPIS FROM RV_EWIDENCJA WHERE ID = ?"), {id}).toString(), opisy.value(id))
            << id;
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerRecord, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace owner_record_db_test
} // namespace qx::test
