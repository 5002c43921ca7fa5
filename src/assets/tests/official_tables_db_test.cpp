// SPDX-License-Identifier: GPL-3.0-or-later
// What a new database holds for the fixed assets, made from the program's
// steps alone on both engines: the KŚT symbols with the rates of the
// income-tax acts' annex 1, the yearly values (the improvement threshold,
// the euro rate, the one-off write-off limit) as the readers find them, and
// the place a firm's first asset is kept in.
#include "assets/asset_dictionaries.h"
#include "assets/improvement_expenses.h"
#include "assets/yearly_limit.h"
#include "assets/records.h"
#include "platform/db/connection.h"
#include "support/program_database.h"

namespace qx::assets {
namespace official_tables_db_test {

using qx::db::Params;

class OfficialTables : public qx::test::ProgramDatabaseTest {
protected:
    void TearDown() override
    {
        WartosciST() = {};
        ProgramDatabaseTest::TearDown();
    }
    QVariant wartosc(const QString& sql, const QVariantList& p = {})
    {
        auto r = edit().exec(sql, Params(p));
        return r.eof() ? QVariant() : r.value(0);
    }
};

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

TEST_P(OfficialTables, TheKstSymbolsCarryTheActsRates)
{
    // Golden rows of annex 1 "Wykaz rocznych stawek amortyzacyjnych".
    const struct {
        const char* kod;
        const char* stawka;
        const char* nazwa;
    } zloty[] = {
        {"11", "1.5", "Budynki mieszkalne"},
        {"122", "1.5", "Lokale mieszkalne"},
        {"10", "2.5", "Budynki niemieszkalne"},
        {"121", "2.5", "Lokale niemieszkalne"},
        {"104", "4.5", "Zbiorniki, silosy oraz magazyny podziemne"},
        {"103", "10", "Kioski towarowe o kubaturze poniżej 500 m3"},
        {"2", "4.5", "Obiekty inżynierii lądowej i wodnej"},
        {"200", "20", "Wieże wiertnicze, wieżomaszty"},
        {"3", "7", "Kotły i maszyny energetyczne"},
        {"323", "14", "Silniki spalinowe na paliwo lekkie"},
        {"4", "10", "Maszyny, urządzenia i aparaty ogólnego zastosowania"},
        {"349", "14", "Reaktory jądrowe"},
        {"431", "7", "Filtry (prasy) błotniarki, cedzidła mechaniczne"},
        {"41", "14", "Obrabiarki do metali"},
        {"489", "18", "Roboty przemysłowe"},
        {"487", "30", "Zespoły komputerowe"},
        {"525", "10", "Autoklawy"},
        {"50", "14", "Maszyny, urządzenia i aparaty dla przemysłu chemicznego"},
        {"510", "20", "Maszyny i urządzenia wiertnicze"},
        {"524", "25", "Piece do topienia żużla wielkopiecowego i bazaltu"},
        {"600", "4.5", "Zbiorniki naziemne ceglane"},
        {"6", "10", "Urządzenia techniczne"},
        {"681", "18", "Kontenery"},
        {"629", "20", "Telefony komórkowe"},
        {"70", "7", "Tabor kolejowy naziemny"},
        {"743", "14", "Samochody specjalne"},
        {"783", "18", "Balony"},
        {"741", "20", "Samochody osobowe"},
        {"806", "10", "Kioski, budki, baraki, domki kempingowe niezw. z gruntem"},
        {"803", "14", "Maszyny biurowe piszące, liczące i licząco-piszące"},
        {"8", "20", "Narzędzia, przyrządy, ruchomości i wyposażenie"},
        {"801", "25", "Elektroniczna aparatura kontrolno-pomiarowa laboratoryjna"},
    };
    for (const auto& z : zloty) {
        auto r = edit().exec(QStringLiteral("SELECT STAWKA, NAZWA_KRST FROM RV_KRST WHERE KOD = ?"),
                             Params(QVariantList{QString::fromLatin1(z.kod)}));
        ASSERT_FALSE(r.eof()) << z.kod;
        EXPECT_EQ(Currency::fromStored(r.value(0)), zl(z.stawka)) << z.kod;
        EXPECT_EQ(r.value(1).toString(), QString::fromUtf8(z.nazwa)) << z.kod;
        r.next();
        EXPECT_TRUE(r.eof()) << z.kod << " once";
    }
    // A symbol the annex gives two rates, each for some of its items, is
    // not given one of them for all.
    for (const char* kod : {"461", "506", "511", "581", "582", "641", "644", "662", "745"})
        EXPECT_TRUE(edit().exec(QStringLiteral("SELECT ID FROM RV_KRST WHERE KOD = ?"),
                                Params(QVariantList{QString::fromLatin1(kod)}))
                        .eof())
            << kod;
    // Every row is one the KŚT form would accept: a code of its own, a
    // name the column holds, a rate above 0 and at most 100.
    EXPECT_GE(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_KRST")).toInt(), 127);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_KRST WHERE STAWKA <= 0 OR STAWKA > 1000000")).toInt(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM (SELECT KOD FROM RV_KRST GROUP BY KOD HAVING COUNT(*) > 1) d"))
                  .toInt(),
              0);
    for (auto r = edit().exec(QStringLiteral("SELECT ID, KOD, STAWKA FROM RV_KRST")); !r.eof(); r.next())
        EXPECT_NO_THROW(SprawdzKlasyfikacje(edit(), r.value(0).toLongLong(), r.value(1).toString(),
                                            Currency::fromStored(r.value(2))))
            << r.value(1).toString().toStdString();
}

TEST_P(OfficialTables, TheYearsValuesAsTheReadersFindThem)
{
    // The limit of 50 000 € at the NBP rate of the first working day of
    // October of the year before, in whole thousands of złoty, as published.
    const struct {
        int rok;
        const char* kurs;
        const char* limit;
    } lata[] = {
        {2023, "4.8272", "241000"},
        {2024, "4.6091", "230000"},
        {2025, "4.2846", "214000"},
        {2026, "4.2586", "213000"},
    };
    for (const auto& l : lata) {
        auto r = edit().exec(QStringLiteral("SELECT WARTOSC, KURS_EUR, AMORTYZACJA50KE FROM RV_ST_WARTOSC WHERE ROK = ?"),
                             Params(QVariantList{l.rok}));
        ASSERT_FALSE(r.eof()) << l.rok;
        EXPECT_EQ(Currency::fromStored(r.value(0)), Currency::fromWhole(10000)) << l.rok;
        EXPECT_EQ(Currency::fromStored(r.value(1)), zl(l.kurs)) << l.rok;
        EXPECT_EQ(Currency::fromStored(r.value(2)), zl(l.limit)) << l.rok;
        // The improvement threshold the card reads for its working year.
        EXPECT_EQ(ProgWydatkow(edit(), l.rok), Currency::fromWhole(10000)) << l.rok;
    }
    // A later year without its row takes the latest one.
    EXPECT_EQ(ProgWydatkow(edit(), 2030), Currency::fromWhole(10000));
    // The one-off limit of an asset accepted in 2025.
    edit().exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, WARTOSC_PRZYJECIA)"
                               " VALUES (1, 1, 'Koparka', ?, ?)"),
                Params(QVariantList{QDate(2025, 3, 10), qlonglong(zl("300000").raw())}));
    const LimitRoczny l = ObliczLimitRoczny(edit(), 1, QDate(), 1, Currency());
    EXPECT_EQ(l.L, zl("214000"));
    EXPECT_EQ(l.M, zl("214000"));
}

TEST_P(OfficialTables, AFirmsFirstAssetIsKeptAtItsSeat)
{
    const int siedziba = MiejsceNowegoSrodka(edit(), 1);
    ASSERT_GT(siedziba, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA_MIEJSCA FROM RV_ST_MIEJSCE WHERE ID = ? AND ID_FIRMY = 1"), {siedziba})
                  .toString(),
              QStringLiteral("Siedziba firmy"));
    // Made once; another firm gets its own.
    EXPECT_EQ(MiejsceNowegoSrodka(edit(), 1), siedziba);
    const int druga = MiejsceNowegoSrodka(edit(), 2);
    EXPECT_NE(druga, siedziba);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_ST_MIEJSCE")).toInt(), 2);
    // A renamed place stays the firm's one; with two the user chooses.
    edit().exec(QStringLiteral("UPDATE RV_ST_MIEJSCE SET NAZWA_MIEJSCA = 'Hala' WHERE ID = ?"), Params(QVariantList{siedziba}));
    EXPECT_EQ(MiejsceNowegoSrodka(edit(), 1), siedziba);
    edit().exec(QStringLiteral("INSERT INTO RV_ST_MIEJSCE (ID_FIRMY, NAZWA_MIEJSCA) VALUES (1, 'Magazyn')"));
    EXPECT_EQ(MiejsceNowegoSrodka(edit(), 1), -1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_ST_MIEJSCE WHERE ID_FIRMY = 1")).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, OfficialTables, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace official_tables_db_test
} // namespace qx::assets
