// SPDX-License-Identifier: GPL-3.0-or-later
// The period modules' side, on each engine: the library template a period
// gives, the rights bytes of the data block per type, and the author who
// stands in for the user during the call.
#include "core/session/session_records.h"
#include "declarations/period_libraries.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <stdexcept>

namespace qx::test {
namespace period_libraries_db_test {
namespace {

using namespace qx::declarations;

class PeriodLibraries : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna')"));
        AktualnyMiesiac = QDate(2005, 3, 1);
        AktualnyRok = 2005;
        AktualnyMiesiacNr = 3;
    }
    void TearDown() override
    {
        AktualnyMiesiac = {};
        AktualnyRok = 0;
        AktualnyMiesiacNr = 0;
        RightsDbTest::TearDown();
    }
};

TEST_P(PeriodLibraries, TheTemplateAPeriodGivesEachType)
{
    enterOwner(5);
    struct Przypadek {
        int typ, rok, miesiac;
        bool kwartalnie;
        int wzorzec;
    };
    const Przypadek przypadki[] = {
        {1, 2005, 3, false, 35}, {1, 2008, 1, false, 47}, {1, 2000, 3, false, 47}, {1, 2000, 4, false, 1},
        {1, 2003, 7, false, 17}, {9, 2004, 6, false, 25}, {9, 2005, 11, false, 36}, {9, 2005, 12, false, 48},
        {3, 2000, 6, false, -1}, {3, 2002, 12, false, 3}, {3, 2004, 4, false, 23}, {3, 2004, 5, false, 29},
        {3, 2005, 7, true, 38},  {3, 2005, 7, false, 29}, {3, 2005, 9, false, 38}, {3, 2005, 10, true, 44},
        {3, 2008, 2, false, 44}, {4, 2005, 11, false, 37}, {4, 2005, 12, false, 45}, {5, 2001, 1, false, 7},
        {6, 2002, 1, false, 15}, {7, 2005, 5, false, 28}, {7, 2006, 1, false, 46}, {8, 2000, 5, false, -1},
        {8, 2001, 5, false, 10}, {10, 2005, 9, false, 30}, {10, 2005, 10, false, 39}, {13, 2005, 10, false, 42},
        {15, 2005, 1, false, -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WzorzecBibliotekiOkresu(p.typ, p.rok, p.miesiac, p.kwartalnie, -1), p.wzorzec)
            << p.typ << " " << p.rok << "-" << p.miesiac;
    // An owner whose advance of the working month is a PIT-5L gets that
    // type even when a PIT-5 is asked for.
    EXPECT_EQ(TypZaliczkiUdzialowca(1), 1);
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP) VALUES (36, 9)"));
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK) "
                        "VALUES (1, 5, 36, '2005-03-01')"));
    EXPECT_EQ(TypZaliczkiUdzialowca(1), 9);
}

TEST_P(PeriodLibraries, TheRightsBytesPerType)
{
    addUser(2000, {5});
    grant(5, QStringLiteral("RV.Ud.Op.PIT5Mc.Zap"), 1);
    grant(5, QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.OblZListPlac"), 1);
    login(2000);
    enterOwner(5);
    {
        ProcedureSpy spy;
        const TDeklaracjaData d = UtworzDaneDeklaracji(9, 3, 2005, 0);
        EXPECT_EQ(spy.codes, (QStringList{QStringLiteral("RV.Ud.Op.PIT5Mc.OblZKs"),
                                          QStringLiteral("RV.Ud.Op.PIT5Mc.OblZForm"),
                                          QStringLiteral("RV.Ud.Op.PIT5Mc.ZapIDruk"), QStringLiteral("RV.Ud.Op.PIT5Mc.Zap"),
                                          QStringLiteral("RV.Narz.EdyOkrZablok")}));
        EXPECT_EQ(QList<bool>({d.PrawoOblicz, d.PrawoOblZForm, d.PrawoZapIDruk, d.PrawoZap}),
                  QList<bool>({false, false, false, true}));
        EXPECT_EQ(d.AdresNaPIT5, QStringLiteral("D"));
        EXPECT_EQ(d.Miesiac * 10000 + d.Rok, 32005);
        EXPECT_EQ(d.Udzialowiec, &AktualnyUdzialowiec);
    }
    enterFirm(3);
    ProcedureSpy spy;
    const TDeklaracjaData d = UtworzDaneDeklaracji(7, 3, 2005, 12);
    // No key for the calculation form: nothing asked, the byte 0; then the
    // right over locked months.
    EXPECT_EQ(spy.codes, (QStringList{QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.OblZListPlac"),
                                      QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.ZapIDruk"),
                                      QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.Zap"),
                                      QStringLiteral("RV.Narz.EdyOkrZablok")}));
    EXPECT_TRUE(d.PrawoOblicz);
    EXPECT_FALSE(d.PrawoOblZForm);
    EXPECT_TRUE(d.AdresNaPIT5.isEmpty());
    EXPECT_EQ(d.IdDodatkowy, 12);
    EXPECT_EQ(d.TrybDat, 3);
    struct Liczba {
        const char* tekst;
        bool zostaw;
        const char* sql;
    };
    for (const Liczba& l : {Liczba{"1 234,50", false, "1234.50"}, Liczba{"1 234,50", true, "1234,50"},
                            Liczba{"12\u00A0345,5", false, "12345.5"}, Liczba{"", false, "0"}, Liczba{"", true, "0"},
                            Liczba{"-", false, "-0"}, Liczba{"-1,25", false, "-1.25"}, Liczba{"7", false, "7"}})
        EXPECT_EQ(d.FormatujLiczbeSQL(QString::fromUtf8(l.tekst), l.zostaw), QString::fromUtf8(l.sql)) << l.tekst;
}

TEST_P(PeriodLibraries, TheAuthorStandsInAndTheUserComesBack)
{
    enterFirm(3);
    AktualnyUzytkownik.Nazwisko = QStringLiteral("Zielińska");
    AktualnyUzytkownik.Imie = QStringLiteral("Anna");
    AktualnyUzytkownik.Telefon = QStringLiteral("111");
    exec(QStringLiteral("INSERT INTO RV_AUTOR_DEKLARACJI (ID_NAGLOWKA, ID_TYPU_DEKLARACJI, NAZWISKO, IMIE, TELEFON) "
                        "VALUES (3, 3, 'Kowal', 'Jan', '222')"));
    try {
        TZmienUzytkownika autor(3);
        EXPECT_EQ(AktualnyUzytkownik.Nazwisko + u' ' + AktualnyUzytkownik.Imie + u' ' + AktualnyUzytkownik.Telefon,
                  QStringLiteral("Kowal Jan 222"));
        throw std::runtime_error("przerwane");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(AktualnyUzytkownik.Nazwisko + u' ' + AktualnyUzytkownik.Imie + u' ' + AktualnyUzytkownik.Telefon,
              QStringLiteral("Zielińska Anna 111"));
    {
        TZmienUzytkownika brak(4);
        EXPECT_EQ(AktualnyUzytkownik.Nazwisko, QStringLiteral("Zielińska"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PeriodLibraries, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace period_libraries_db_test
} // namespace qx::test
