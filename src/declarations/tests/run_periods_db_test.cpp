// SPDX-License-Identifier: GPL-3.0-or-later
// The period, the taxpayer and the engine's context of a declaration run by
// type, on each engine, as golden tables; the questions that stop a run.
#include "core/session/session_records.h"
#include "declarations/declaration_periods.h"
#include "framework/dialogs/information.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"

namespace qx::test {
namespace run_periods_db_test {
namespace {

using namespace qx::declarations;

// Checks which period, taxpayer and additional id a declaration gets by its type, both for a new
// one and for a stored one, and what KontekstSilnikaDeklaracji makes of them. The two tekst
// overloads turn results into short strings, so each table pairs a type number with one line of
// text. The code under test depends on the session as well as on its arguments: enterOwner or
// enterFirm chooses the taxpayer, and miesiac sets the current month. Each test therefore enters a
// taxpayer before it asks for a period, and the fixture sets May 2015 first.
QString tekst(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("-");
}

QString tekst(const TOkresDeklaracji& o)
{
    return tekst(o.Od) + u' ' + tekst(o.Do) + u' ' + QString::number(o.IdPodatnika) + u' '
           + QString::number(o.IdDodatkowy);
}

class RunPeriods : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_DATA_KONCA_VAT) VALUES (3, 'Firma', '2015-06-30'), "
                            "(4, 'Druga', NULL)"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna')"));
        // The current month is part of the input: May 2015 gives the 2015-05-01, the second
        // quarter and the year 2015 in the tables below.
        miesiac(QDate(2015, 5, 1));
    }
    void TearDown() override
    {
        // The month lives in globals that outlast the fixture, so they are cleared before the base
        // class takes the rest down.
        miesiac({});
        RightsDbTest::TearDown();
    }
    void miesiac(const QDate& d)
    {
        // The four globals describe one month and have to change together. The end is found from
        // the start, 2015-05-01 plus a month less a day being 2015-05-31, so the date passed must
        // be the first of a month. An invalid date sets the numbers to 0.
        AktualnyMiesiac = d;
        AktualnyRok = d.isValid() ? d.year() : 0;
        AktualnyMiesiacNr = d.isValid() ? d.month() : 0;
        AktualnyKoniecMiesiaca = d.isValid() ? d.addMonths(1).addDays(-1) : QDate();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    QString nowa(int typ, bool kwartalnie = false, int idDodatkowy = 0)
    {
        // 99 is none of the codes expected here, so "stop 99" would mean that the run stopped
        // without setting a code.
        int wynik = 99;
        TPytaniaOkresu p;
        // Fixed answers stand in for the questions to the user. Their dates differ from each other
        // and from the current month, so a result shows its source: 2015-01-01 to 2015-04-30 is
        // the employee's range, 2015-05-15 to 2015-05-20 the dates of a notification.
        p.ZakresPracownika = [](int) { return std::make_pair(QDate(2015, 1, 1), QDate(2015, 4, 30)); };
        p.DatyZgloszenia = [](int, int, int, int) { return std::make_pair(QDate(2015, 5, 15), QDate(2015, 5, 20)); };
        const auto o = OkresNowejDeklaracji(c(), typ, kwartalnie, idDodatkowy, p, wynik);
        return o ? tekst(*o) : QStringLiteral("stop ") + QString::number(wynik);
    }
};

TEST_P(RunPeriods, ANewDeclarationsPeriodAndTaxpayerByType)
{
    enterOwner(5);
    // Each text reads start, end, taxpayer, additional id, with a dash for no date. Type 22 takes
    // the whole current year, 19 the dates of the notification, and 38 and 42 carry -1 as the
    // additional id.
    const std::pair<int, const char*> udzialowca[] = {
        {1, "2015-05-01 - 5 0"}, {9, "2015-05-01 - 5 0"},   {22, "2015-01-01 2015-12-31 5 0"},
        {38, "2015-05-01 - 5 -1"}, {42, "2015-05-01 - 5 -1"}, {19, "2015-05-15 2015-05-20 5 0"},
    };
    for (const auto& [typ, oczekiwane] : udzialowca)
        EXPECT_EQ(nowa(typ), QLatin1String(oczekiwane)) << typ;
    EXPECT_EQ(nowa(9, true), QStringLiteral("2015-04-01 2015-06-30 5 0"));
    // An owner's ZAP-3 carries no employee.
    EXPECT_EQ(nowa(41, false, 8), QStringLiteral("2015-05-15 2015-05-20 5 0"));

    enterFirm(3);
    // Type 36 starts on the firm's RV_DATA_KONCA_VAT instead of the current month, and type 7
    // takes the employee's range. Type 39 gets the additional id 1 without a question, since the
    // firm is not yet marked as a natural person.
    const std::pair<int, const char*> firmy[] = {
        {3, "2015-05-01 - 3 0"},   {4, "2015-05-01 - 3 0"},   {37, "2015-05-01 - 3 0"},
        {8, "2015-01-01 2015-12-31 3 0"}, {25, "2015-01-01 2015-12-31 3 0"}, {7, "2015-01-01 2015-04-30 3 0"},
        {36, "2015-06-30 - 3 0"},  {39, "2015-05-01 - 3 1"},  {16, "2015-05-15 2015-05-20 3 0"},
        {13, "2015-05-01 - 3 0"},
    };
    for (const auto& [typ, oczekiwane] : firmy)
        EXPECT_EQ(nowa(typ), QLatin1String(oczekiwane)) << typ;
    enterFirm(4);
    // This firm has a null RV_DATA_KONCA_VAT. It comes out as the valid date 1899-12-31 and not as
    // an invalid one, which tekst would show as a dash.
    EXPECT_EQ(nowa(36), QStringLiteral("1899-12-31 - 4 0"));
    // Before 2010 the EU summary is quarterly.
    miesiac(QDate(2009, 5, 1));
    // nowa passes kwartalnie as false here, so the quarter follows from the type and the month
    // alone.
    EXPECT_EQ(nowa(10), QStringLiteral("2009-04-01 2009-06-30 4 0"));
}

TEST_P(RunPeriods, TheGroupOfANaturalPersonsFirmAndTheQuestionsThatStop)
{
    enterFirm(3);
    // For a natural person's firm the group is asked for, and the answer becomes the additional
    // id: 6 in the first call below.
    AktualnaFirma.OsobaFizyczna = 1;
    struct Okno final : TOknoInformacji {
        int odpowiedz = 6;
        int Pokaz(const TPytanieInformacji&) override { return odpowiedz; }
    } okno;
    TOknoInformacji* poprzednie = UstawOknoInformacji(&okno);
    EXPECT_EQ(nowa(43), QStringLiteral("2015-05-01 - 3 6"));
    // Answer 2 cancels: there is no period, and the code is -1, unlike the 0 of the refusals
    // further down.
    okno.odpowiedz = 2;
    EXPECT_EQ(nowa(39), QStringLiteral("stop -1"));
    // okno is a local object, so the earlier window has to be back before the test returns and
    // leaves a dangling pointer behind.
    UstawOknoInformacji(poprzednie);
    int wynik = 99;
    // Neither callback is set. Type 7, which got a period from the employee's range in the test
    // above, now yields none and sets the code to 0.
    TPytaniaOkresu brak;
    EXPECT_FALSE(OkresNowejDeklaracji(c(), 7, false, 8, brak, wynik));
    EXPECT_EQ(wynik, 0);
    EXPECT_FALSE(OkresNowejDeklaracji(c(), 17, false, 0, brak, wynik));
    EXPECT_EQ(wynik, 0);
}

TEST_P(RunPeriods, AStoredDeclarationsPeriodByType)
{
    enterFirm(3);
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP) VALUES (60, 9)"));
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA_DO, ID_PRACOWNIKA) "
                        "VALUES (1, 5, 60, '2014-04-01', '2014-06-30', 0), (2, 3, 60, '2013-03-01', '2013-03-31', 7)"));
    int korygowana = 0;
    // Taxpayer and employee come from the stored row, the dates from a source that varies by type.
    // For row 2, type 7 keeps both stored dates, type 4 only the start, and type 21 widens to the
    // stored year 2013, but type 8 takes the current year 2015 and type 36 the firm's end of VAT.
    const std::tuple<int, int, const char*> przypadki[] = {
        // A PIT-5L saved as new keeps its own quarter's end.
        {9, 1, "2014-04-01 2014-06-30 5 0"},
        {4, 2, "2013-03-01 - 3 7"},
        {7, 2, "2013-03-01 2013-03-31 3 7"},
        {8, 2, "2015-01-01 2015-12-31 3 7"},
        {21, 2, "2013-01-01 2013-12-31 3 7"},
        {36, 2, "2015-06-30 - 3 7"},
    };
    for (const auto& [typ, id, oczekiwane] : przypadki)
        EXPECT_EQ(tekst(OkresOtwartejDeklaracji(c(), typ, id, false, korygowana)), QLatin1String(oczekiwane)) << typ;
}

TEST_P(RunPeriods, TheContextTheEngineGets)
{
    enterFirm(3);
    AktualnaFirma.DataZakonczeniaDzialalnosci = QDate(2016, 1, 31);
    // The additional id 8 and the last argument 77 differ on purpose, so the first number of each
    // result tells which of them was used.
    const TOkresDeklaracji o{QDate(2015, 4, 1), QDate(2015, 6, 30), 3, 8};
    auto kontekst = [&](int typ) {
        const auto k = KontekstSilnikaDeklaracji(c(), typ, o, 77);
        return k ? QString::number(k->Dodatkowy) + u' ' + tekst(k->Data1) + u' ' + tekst(k->Data2) + u' '
                       + tekst(k->Data3)
                 : QStringLiteral("none");
    };
    // Type 1 gets the start of the year before the start of the period, and types 16 and 20 get
    // the end before the start. Type 20 also takes the firm's closing date as its third date. Type
    // 13 passes 77, type 38 passes -1 in spite of the 8, and type 26 has no context at all.
    const std::pair<int, const char*> przypadki[] = {
        {1, "0 2015-01-01 2015-04-01 -"},  {3, "0 2015-04-01 2015-06-30 -"},  {7, "8 2015-04-01 2015-06-30 -"},
        {13, "77 2015-04-01 2015-06-30 -"}, {4, "0 2015-04-01 - -"},            {16, "0 2015-06-30 2015-04-01 -"},
        {20, "8 2015-06-30 2015-04-01 2016-01-31"}, {38, "-1 2015-04-01 - -"}, {43, "8 2015-04-01 - -"},
        {26, "none"},
    };
    for (const auto& [typ, oczekiwane] : przypadki)
        EXPECT_EQ(kontekst(typ), QLatin1String(oczekiwane)) << typ;
    // With 1900-01-01 as 2, a count of one a day has its zero at 1899-12-30, the day numbering of
    // OLE dates. An invalid date gives 0 as well.
    EXPECT_EQ(DzienSilnika(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(DzienSilnika({}), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RunPeriods, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace run_periods_db_test
} // namespace qx::test
