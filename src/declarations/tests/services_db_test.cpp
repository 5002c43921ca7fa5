// SPDX-License-Identifier: GPL-3.0-or-later
// The services the declaration engine calls back on each engine: the paper
// statuses, the rewriting of form messages, the text cut of a connection
// string, the tax of the PIT scale, the history text and the description of
// a declaration.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/declaration_services.h"
#include "declarations/register_sums.h"
#include "framework/dialogs/information.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <QSqlDatabase>

namespace qx::test {
namespace services_db_test {
namespace {

using namespace qx::declarations;

// Checks the helper functions around declarations, from pure text and tax calculations to lookups
// in the database. The plain TEST cases need no engine; those on DeclarationServices run for each
// engine and share two templates inserted by the fixture. Several functions take input from global
// state, such as the program options, the current month and the installed information window, so
// the tests set it first. Most cases are tables of input and expected output, with the input
// printed when a row fails.
TEST(PaperStatuses, ByOptionAndByCode)
{
    struct Przypadek {
        int opcja, kod;
        const char* nazwa;
    };
    // The option is global and a plain TEST has no fixture to restore it, so it is kept here and
    // put back after the loop.
    const int zapamietana = OpcjeProgramu.StatusPapierowych;
    // Options 0 to 4 each have a status. The values 7 and -1 lie outside that range and fall back
    // to code 0, "Nie dotyczy".
    for (const Przypadek& p : {Przypadek{0, 0, "Nie dotyczy"}, Przypadek{1, 800, "Robocza"},
                               Przypadek{2, 801, "Gotowa do zatwierdzenia"}, Przypadek{3, 803, "Zatwierdzona"},
                               Przypadek{4, 899, "Wysłana"}, Przypadek{7, 0, "Nie dotyczy"},
                               Przypadek{-1, 0, "Nie dotyczy"}}) {
        OpcjeProgramu.StatusPapierowych = p.opcja;
        // A value that no row expects, so a function that leaves the code alone fails the check.
        int kod = -5;
        QString nazwa;
        StatusNowejDeklaracjiPapierowej(kod, nazwa);
        EXPECT_EQ(kod, p.kod) << p.opcja;
        EXPECT_EQ(nazwa, QString::fromUtf8(p.nazwa)) << p.opcja;
        // The name found from the code has to agree with the one set together with it, or a
        // declaration would change its name when read back.
        EXPECT_EQ(NazwaStatusuDeklaracjiPapierowej(p.kod), QString::fromUtf8(p.nazwa));
    }
    OpcjeProgramu.StatusPapierowych = zapamietana;
    // 802 lies between codes in use but has no name of its own, so it gets the same text as 0.
    EXPECT_EQ(NazwaStatusuDeklaracjiPapierowej(802), QStringLiteral("Nie dotyczy"));
}

TEST(FormMessages, RewrittenLines)
{
    struct Przypadek {
        const char *linia, *wynik;
    };
    // Text up to the first \: is dropped and "Pole " put in front, so a second \: stays, as in the
    // last row. Where the quote and "jest nieprawidłowy. Wartość" follow, they become ": wartość "
    // and the old space remains, which makes two. The closing phrase on the data type shrinks to a
    // full stop with a space before it. A line without the known phrase is unchanged.
    for (const Przypadek& p :
         {Przypadek{"Błąd walidacji \\:K_10' jest nieprawidłowy. Wartość '12a' nie jest liczbą przy uwzględnieniu "
                    "jego typu danych",
                    "Pole K_10: wartość  '12a' nie jest liczbą ."},
          Przypadek{"Formularz zapisany poprawnie", "Formularz zapisany poprawnie"},
          Przypadek{"Element 'P_5' jest nieprawidłowy. Wartość 'x'", "Pole Element 'P_5: wartość  'x'"},
          Przypadek{"a\\:b\\:P_1 jest nieprawidłowy", "Pole b\\:P_1 jest nieprawidłowy"}})
        EXPECT_EQ(OpracujTekstBledu(QString::fromUtf8(p.linia)), QString::fromUtf8(p.wynik)) << p.linia;
}

TEST(FormMessages, OneBoxForAllLines)
{
    // Takes the place of the real message box and records what would have been shown.
    RecordingPresenter r;
    // Mixes a CR LF with a lone CR: both have to end one line, without an empty line between. The
    // middle line also goes through the rewriting tested above.
    PokazBledyFormularza(QStringLiteral("pierwsza\r\nP_1' jest nieprawidłowy. Wartość 'x'\rtrzecia"));
    PokazBledyFormularza(QString());
    ASSERT_EQ(r.messages().size(), 2);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("pierwsza\nPole P_1: wartość  'x'\ntrzecia\n"));
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(r.messages()[0].flags, qx::MB_OK | qx::MB_ICONINFORMATION);
    // An empty text still shows a box, with a single line end in it, so a caller with nothing to
    // report has to check for that itself.
    EXPECT_EQ(r.messages()[1].text, QStringLiteral("\n"));
}

TEST(TextBetween, ConnectionStringEntries)
{
    struct Przypadek {
        const char *tekst, *od, *doZnaku, *wynik;
    };
    // The closing mark is looked for after the opening one: for ;UID= the text starts behind the
    // equals sign and stops at the semicolon before PWD, giving "jan".
    for (const Przypadek& p : {Przypadek{"DSN=a;UID=jan;PWD=tajne;", ";PWD=", ";", "tajne"},
                               Przypadek{"DSN=a;UID=jan;PWD=tajne", ";PWD=", ";", ""},
                               Przypadek{"DSN=a;UID=jan;PWD=tajne", ";UID=", ";", "jan"},
                               Przypadek{"DSN=a;PWD=;UID=x", ";PWD=", ";", ""},
                               Przypadek{"DSN=a", ";PWD=", ";", ""}})
        EXPECT_EQ(WytnijTekstMiedzy(QLatin1String(p.tekst), QLatin1String(p.od), QLatin1String(p.doZnaku)),
                  QLatin1String(p.wynik))
            << p.tekst;
}

TEST(TaxScale, GoldenAmounts)
{
    struct Przypadek {
        qint64 podstawa;
        int rok;
        qint64 grosze;
    };
    // The base is in whole zlotys and the result in grosze. For 2011, 18 percent of 50000 is
    // 9000.00, less 556.02 is 8443.98, so 844398. The same 556.02 is exactly 18 percent of 3089,
    // where the tax reaches zero; smaller and negative bases give zero too, never a negative tax.
    for (const Przypadek& p :
         {Przypadek{50000, 2011, 844398}, Przypadek{100000, 2011, 1947006}, Przypadek{3089, 2011, 0},
          Przypadek{1000, 2011, 0}, Przypadek{60000, 2007, 1265291}, Przypadek{10000, 2020, 67395},
          Przypadek{100000, 2021, 1882892}, Przypadek{50000, 2023, 240000}, Przypadek{150000, 2023, 2040000},
          Przypadek{30000, 2023, 0}, Przypadek{-500, 2011, 0}, Przypadek{50000, 2008, 841315},
          Przypadek{130000, 2018, 2962608}})
        EXPECT_EQ(PodatekWgSkali(p.podstawa, p.rok), p.grosze) << p.podstawa << " " << p.rok;
}

TEST(GroupQuestion, PitOrVat)
{
    struct Okno final : TOknoInformacji {
        TPytanieInformacji pytanie;
        int odpowiedz = 6;
        // Keeps the question for the checks below and answers without showing anything.
        int Pokaz(const TPytanieInformacji& p) override
        {
            pytanie = p;
            return odpowiedz;
        }
    } okno;
    // From here on questions go to okno. The earlier window is put back before okno, a local
    // object, goes out of scope.
    TOknoInformacji* poprzednie = UstawOknoInformacji(&okno);
    // The answer of the window is returned as it is: 6 here, then 2 after the change.
    EXPECT_EQ(ZapytajOGrupeDeklaracji(), 6);
    okno.odpowiedz = 2;
    EXPECT_EQ(ZapytajOGrupeDeklaracji(), 2);
    UstawOknoInformacji(poprzednie);
    // okno still holds the question of the second call, so its texts can be read after the window
    // has been replaced.
    EXPECT_EQ(okno.pytanie.Caption, QStringLiteral("Decyzja"));
    EXPECT_EQ(okno.pytanie.Title, QString());
    EXPECT_EQ(okno.pytanie.B1, QStringLiteral("Anuluj"));
    EXPECT_EQ(okno.pytanie.B2, QStringLiteral("&PIT (4AR, 8AR)"));
    EXPECT_EQ(okno.pytanie.B3, QStringLiteral("&VAT"));
    EXPECT_EQ(okno.pytanie.B4, QString());
    EXPECT_EQ(okno.pytanie.Focus, 1);
    EXPECT_TRUE(okno.pytanie.Text2.startsWith(QStringLiteral("Zróżnicowanie może być istotne")));
}

class DeclarationServices : public RightsDbTest {
protected:
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // The two templates differ in two ways the tests use. UDZIALOWIECPROGRAMFIRMA is -1 for
        // one and 1 for the other, and NAZWA has a hyphen that NAZWA_TYPU lacks, so a result shows
        // which of the two names it was built from.
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, NAZWA, NAZWA_TYPU, UDZIALOWIECPROGRAMFIRMA) "
                            "VALUES (1, 'PIT-36', 'PIT36', -1), (2, 'VAT-7', 'VAT7', 1)"));
    }
};

TEST_P(DeclarationServices, TaxThroughTheFunction)
{
    struct Przypadek {
        const char *podstawa, *rok;
        double podatek;
    };
    // Both arguments are text and the result is in zlotys, so 50000 gives 8443.98 where
    // PodatekWgSkali gives 844398. A base that is no number counts as zero tax and raises no
    // error.
    for (const Przypadek& p :
         {Przypadek{"50000", "2011", 8443.98}, Przypadek{"100000", "2011", 19470.06}, Przypadek{"3089", "2011", 0.0},
          Przypadek{"60000", "2007", 12652.91}, Przypadek{"10000", "2020", 673.95},
          Przypadek{"100000", "2021", 18828.92}, Przypadek{"150000", "2023", 20400.0},
          Przypadek{"12000", "2019", 1407.36}, Przypadek{"abc", "2011", 0.0}, Przypadek{"50000", "", 8443.98}})
        EXPECT_NEAR(ObliczPodatekDeklaracji(QLatin1String(p.podstawa), QLatin1String(p.rok)), p.podatek, 0.001)
            << p.podstawa << " " << p.rok;
}

TEST_P(DeclarationServices, HistoryText)
{
    // Switches this history on; with 0 further down, the call for declaration 6 writes nothing.
    OpcjeProgramu.Monit[5] = 1;
    login(1);
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, NAZWA, PODATNIK, ID_UDZIALOWCA, MIESIAC_ROK, "
                        "DATA_DO) VALUES (5, 1, '', 'Kowalski Jan', 3, '2011-01-01', NULL), "
                        "(6, 1, 'korekta', 'Kowalski Jan', 3, '2011-03-01', '2011-03-31')"));
    // Reads the texts from the stored row, while the next call gets most of them as arguments;
    // both have to end in the same format.
    ZapiszHistorieDeklaracjiWgId(5);
    ZapiszHistorieDeklaracji(QStringLiteral("PIT-36"), QStringLiteral("korekta"), 1, QStringLiteral("Kowalski Jan"),
                             3, 6);
    OpcjeProgramu.Monit[5] = 0;
    ZapiszHistorieDeklaracjiWgId(6);
    // Three calls, two rows: the one made with the option at 0 is missing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA")).toInt(), 2);
    // DATA_DO is null here, so only the start appears. Declaration 6 has an end and shows both
    // dates, and its name follows the template after a colon.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NrDokumentu FROM RV_HISTORIA WHERE IDOryginalu = 5")).toString(),
              QStringLiteral("PIT-36 01.01.2011"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NrDokumentu FROM RV_HISTORIA WHERE IDOryginalu = 6")).toString(),
              QStringLiteral("PIT-36: korekta 01.03.2011-31.03.2011"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TypOperacji FROM RV_HISTORIA WHERE IDOryginalu = 6")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT IDTypu FROM RV_HISTORIA WHERE IDOryginalu = 5")).toInt(), 30);
}

TEST_P(DeclarationServices, Descriptions)
{
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (3, 'Kowalski', 'Jan')"));
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (9, 'Pelto')"));
    exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, NAZWISKO, IMIE_1) VALUES (4, 'Nowak', 'Anna')"));
    // UDZIALOWIECFIRMA decides where the taxpayer's name is looked up: -1 in RV_UDZIALOWIEC, 0 in
    // FIRMA.
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, ID_PRACOWNIKA, UDZIALOWIECFIRMA, "
                        "MIESIAC_ROK, DATA_DO) VALUES (5, 1, 3, 0, -1, '2011-03-01', NULL), "
                        "(6, 2, 9, 0, 0, '2011-01-01', '2011-03-31'), (7, 2, 9, 4, 0, '2011-02-01', NULL)"));
    // A null DATA_DO is shown as the end of the starting month, 20110331 here and 20110228 for
    // declaration 7.
    EXPECT_EQ(OpisDeklaracji(5), QStringLiteral("Kowalski Jan.PIT36.20110301-20110331"));
    EXPECT_EQ(OpisDeklaracji(6), QStringLiteral("Pelto.VAT7.20110101-20110331"));
    // The employee stands between the firm and the form, and the part is left out when
    // ID_PRACOWNIKA is 0, as for declarations 5 and 6.
    EXPECT_EQ(OpisDeklaracji(7), QStringLiteral("Pelto.Nowak Anna.VAT7.20110201-20110228"));
    // An id with no row gives an empty description and no error.
    EXPECT_EQ(OpisDeklaracji(99), QString());
}

TEST_P(DeclarationServices, SignatoryAndOwnersNips)
{
    exec(QStringLiteral("INSERT INTO RV_ODPOWIEDZIALNOSC (IDFIRMY, IDPRACOWNIKA, ZAKRES) VALUES (-3, 12, 5), "
                        "(9, 14, 5), (9, 15, 4)"));
    // Template 1 belongs to an owner, whose id is stored negated in IDFIRMY: owner 3 is found at
    // -3. Template 2 belongs to a firm, so 9 is looked up as it is.
    EXPECT_EQ(PobierzPodpisujacegoDeklaracji(3, 1), 12);
    // Employee 15 of the same firm has ZAKRES 4, and only the 5 counts for signing.
    EXPECT_EQ(PobierzPodpisujacegoDeklaracji(9, 2), 14);
    // With the owner's template the search is for -9, which has no row. An unknown template, as in
    // the next check, gives 0 as well.
    EXPECT_EQ(PobierzPodpisujacegoDeklaracji(9, 1), 0);
    EXPECT_EQ(PobierzPodpisujacegoDeklaracji(9, 77), 0);

    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NIP) VALUES (9, 'Pelto', '123-456 78-90')"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, NIP, ID_FIRMY_POWIAZANEJ) VALUES "
                        "(3, 'A', 'a', '111-22-33-444', 9), (4, 'B', 'b', '555 666 77 88', 9), "
                        "(5, 'C', 'c', '999', 8), (6, 'D', 'd', '12''3', 9)"));
    // The result can be put into an SQL IN list. Dashes and spaces are dropped on both sides of
    // the comparison, so the two spellings of the firm's number meet. The firm's own number comes
    // first, then those of the owners linked to firm 9; the one linked to 8 is missing. The quote
    // in the last number is doubled so that it cannot end the literal.
    EXPECT_EQ(PobierzListeNIPUdzialowcowFirmy(QStringLiteral("123-456-78-90")),
              QStringLiteral("('1234567890','1112233444','5556667788','12''3')"));
    // No firm has this number, and the list then holds just the number given, with its quote
    // doubled as well.
    EXPECT_EQ(PobierzListeNIPUdzialowcowFirmy(QStringLiteral("1'0")), QStringLiteral("('1''0')"));
}

// The register's table belongs to the owners' registers: a read that fails
// or finds nothing is "0".
TEST_P(DeclarationServices, RegisterSumWithoutItems)
{
    // The sums take their year from the current month, so it has to be set before the call.
    AktualnyMiesiac = QDate(2011, 5, 1);
    EXPECT_EQ(PobierzKwoteEwidencji(3, QStringLiteral("2001011001"), QString()), QStringLiteral("0"));
    EXPECT_EQ(PobierzKwoteEwidencji(3, QStringLiteral("2001011001"), QStringLiteral("1")), QStringLiteral("0"));
    EXPECT_EQ(PobierzKwoteEwidencjiPIT_O(3, QStringLiteral("2001011001"), QStringLiteral("4")), QStringLiteral("0"));
}

// Over the owners' register items once their table is in the schema.
TEST_P(DeclarationServices, RegisterSums)
{
    const QStringList tabele = c().qt().tables();
    // The comparison ignores case because engines report table names in different case.
    if (!tabele.contains(QStringLiteral("RV_POZYCJA_EWIDENCJI"), Qt::CaseInsensitive))
        GTEST_SKIP() << "RV_POZYCJA_EWIDENCJI comes with the owners' registers";
    // Row 1 carries no markers, and rows 2 and 7 differ in both. Each of the rows 3 to 6 misses by
    // one condition: the year 2010, the year 2012, another register, another owner.
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, "
                        "OPIS, KWOTA, POZYCJA_W_PITO, INNEWYROZNIKI) VALUES "
                        "(1, 2001011001, 3, '2011-01-05', '2011-01-01', 'a', 10005000, 0, 0), "
                        "(2, 2001011001, 3, '2011-06-05', '2011-12-31', 'b', 2340600, 4, 1), "
                        "(3, 2001011001, 3, '2010-12-05', '2010-12-01', 'c', 999900, 4, 1), "
                        "(4, 2001011001, 3, '2012-01-05', '2012-01-01', 'd', 70000, 4, 2), "
                        "(5, 2001011002, 3, '2011-03-05', '2011-03-01', 'e', 555500, 4, 1), "
                        "(6, 2001011001, 4, '2011-03-05', '2011-03-01', 'f', 666600, 4, 1), "
                        "(7, 2001011001, 3, '2011-04-05', '2011-04-01', 'g', 100100, 5, 2)"));
    AktualnyMiesiac = QDate(2011, 5, 1);
    const QString kod = QStringLiteral("2001011001");
    // Rows 1, 2 and 7 add up to 10005000 + 2340600 + 100100 = 12445700, and a hundredth of that is
    // 124457. Row 2 is dated after May 2011 and still counts, so the sum covers the whole year of
    // the current month.
    EXPECT_EQ(PobierzKwoteEwidencji(3, kod, QString()), QStringLiteral("124457"));
    // The third argument selects by INNEWYROZNIKI: 1 leaves row 2 and 2 leaves row 7.
    EXPECT_EQ(PobierzKwoteEwidencji(3, kod, QStringLiteral("1")), QStringLiteral("23406"));
    EXPECT_EQ(PobierzKwoteEwidencji(3, kod, QStringLiteral("2")), QStringLiteral("1001"));
    // Here the third argument is compared with POZYCJA_W_PITO instead: row 2 has 4 and stays, row
    // 7 has 5 and drops out.
    EXPECT_EQ(PobierzKwoteEwidencjiPIT_O(3, kod, QStringLiteral("4")), QStringLiteral("23406"));
    EXPECT_EQ(PobierzKwoteEwidencji(3, QStringLiteral("2001011002"), QString()), QStringLiteral("5555"));
    exec(QStringLiteral("DELETE FROM RV_POZYCJA_EWIDENCJI"));
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, "
                        "OPIS, KWOTA, POZYCJA_W_PITO, INNEWYROZNIKI) VALUES "
                        "(1, 2001011001, 3, '2011-01-05', '2011-01-01', 'a', 12345600, 0, 0)"));
    // A single item of 12345600 comes back as all six digits of 123456, with no exponent or
    // decimal part in the text.
    EXPECT_EQ(PobierzKwoteEwidencji(3, kod, QString()), QStringLiteral("123456"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclarationServices, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace services_db_test
} // namespace qx::test
