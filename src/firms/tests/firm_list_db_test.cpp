// SPDX-License-Identifier: GPL-3.0-or-later
// The firms list: its modes, the product-flag views, the opener's firms,
// the kind of records of each firm's own working year in the column and in
// filter 603, the other conditions, the rules of "Przydziel" and "&Wybierz",
// the VAT registers of a new firm; the assignment in one transaction; the
// delete of a firm's data.
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "firms/firm_assign.h"
#include "firms/firm_list.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_schema.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "rights_fixture.h"
#include "support/test_database.h"
#include <QDate>

namespace qx::test {
namespace {

using namespace qx::firms;

// Seeds six firms whose stored kind and year history disagree on purpose, so a test can tell which
// of the two a query used. Firm 11, for instance, has 1 stored but 3 in force in 2016. The rows
// also cover PELTO 0, 1, 2 and NULL, and changing one can alter expected lists in several tests.
class FirmList : public RightsDbTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the inserts below already run through the fixture's
        // database.
        RightsDbTest::SetUp();
        // id, name, Pelto, VAT payer, stored kind, working month, active, history checked
        exec(QStringLiteral(
            "INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO, PLATNIK_VAT, RV_ID_RODZAJU, RV_MIESIAC_AKTUALNY, RV_AKTYWNA,"
            " RV_HISTORIA) VALUES "
            "(0, 'Zero', 1, 0, 1, NULL, 1, 0),"
            "(11, 'Alfa', 1, 1, 1, '2016-03-01', 1, 1),"   // 2010 book, 2015 lump sum: lump sum in 2016
            "(12, 'Beta', 0, 0, 3, '2012-06-01', 0, 0),"   // 2010 lump sum, 2015 book: lump sum in 2012
            "(13, 'Gamma', 2, 1, 2, '2019-01-01', 1, 0),"  // 2020 lump sum only: none in 2019
            "(14, 'Delta', NULL, 0, 2, '2014-02-01', 1, 0)," // 2014 book
            "(15, 'Epsilon', 1, 0, 2, '2021-01-01', 1, 0)")); // 2018 rental
        // An entry holds from its year until the next one for the same firm. Firm 12 works in
        // 2012, so its 2010 entry (3) counts and the 2015 entry (1) does not yet. Firm 0 gets no
        // entry, and its working month is NULL.
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES "
                            "(1, 11, 2010, 1), (2, 11, 2015, 3), (3, 12, 2010, 3), (4, 12, 2015, 1),"
                            "(5, 13, 2020, 3), (6, 14, 2014, 1), (7, 15, 2018, 2)"));
    }

    // The list's rows (id, kind name) for a product-flag item.
    QStringList rows(int obsluga, const TTrybListyFirm& tryb, const std::optional<QList<int>>& firmy = {})
    {
        // Builds the query from the same parts as the list: source first, then the main filter,
        // whose values go into the data set's own parameters and are bound when it runs. Column 5
        // is the kind name, and a firm without a kind comes out as "13:".
        TQXADODataSet ds;
        UstawZrodloListyFirm(ds, tryb);
        ds.SqlMainFilter = FiltrGlownyFirm(obsluga, tryb, firmy, ds.Parameters);
        QStringList out;
        for (auto r = edit().exec(ds.GetSQL(true), ds.Params()); !r.eof(); r.next())
            out << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(5).toString());
        return out;
    }
    // Takes a bare condition and gives FIRMA the alias f, so the fragment may refer to f. No
    // parameters are bound, so the text must be complete in itself. The fixed order lets results
    // be compared with plain lists.
    QList<int> ids(const QString& where)
    {
        QList<int> out;
        for (auto r = edit().exec(QStringLiteral("SELECT f.ID_FIRMY FROM FIRMA f WHERE ") + where
                                  + QStringLiteral(" ORDER BY f.ID_FIRMY"));
             !r.eof(); r.next())
            out << r.value(0).toInt();
        return out;
    }
};

// One row per opener. Both ends of the item list are compared because contexts change different
// ends: "Udzialowiec" has another first item, while "Verta" has another last one. Availability of
// the flag choice and read-only mode are separate results: "TylkoNajem" takes the choice away but
// leaves the list editable.
TEST_P(FirmList, ModesFollowTheOpenersContextAndKind)
{
    struct Case {
        const char* kontekst;
        const char* typ;
        int obsluga;
        bool dostepna;
        bool tylkoDoOdczytu;
        const char* pierwsza;
        const char* ostatnia;
    } cases[] = {
        {"", "", 0, true, false, "Obsługiwane przez QX-PeLtO", "Wszystkie"},
        {"Kontekst", "", 0, true, false, "Obsługiwane przez QX-PeLtO", "Wszystkie"},
        {"AdresBiura", "", 0, true, false, "Obsługiwane przez QX-PeLtO", "Wszystkie"},
        {"TylkoPelto", "", 0, false, true, "Obsługiwane przez QX-PeLtO", "Wszystkie"},
        {"Verta", "", 3, false, true, "Obsługiwane przez QX-PeLtO", "Obsługiwane przez QX-Verta"},
        {"Udzialowiec", "", 0, false, false, "Firmy udziałowca", "Wszystkie"},
        {"NoButtons", "", 3, false, true, "Obsługiwane przez QX-PeLtO", "Wszystkie"},
        {"", "TylkoNajem", 0, false, false, "Obsługiwane przez QX-PeLtO", "Wszystkie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kontekst + std::string("/") + c.typ);
        const auto t = TrybListyFirm(QString::fromUtf8(c.kontekst), QString::fromUtf8(c.typ));
        EXPECT_EQ(t.Obsluga, c.obsluga);
        EXPECT_EQ(t.ObslugaDostepna, c.dostepna);
        EXPECT_EQ(t.TylkoDoOdczytu, c.tylkoDoOdczytu);
        // front() and back() need a list with at least one item, so each mode has to supply some.
        EXPECT_EQ(t.PozycjeObslugi.front(), QString::fromUtf8(c.pierwsza));
        EXPECT_EQ(t.PozycjeObslugi.back(), QString::fromUtf8(c.ostatnia));
    }
    // The kind asked for by the opener becomes the number kept in RV_ID_RODZAJU: 3 for lump sum, 1
    // for the book.
    EXPECT_EQ(TrybListyFirm({}, QStringLiteral("TylkoRyczalt")).RodzajZapisany, 3);
    EXPECT_EQ(TrybListyFirm({}, QStringLiteral("TylkoKsiega")).RodzajZapisany, 1);
}

// Only PELTO 1 counts as assigned; 0, 2 and NULL all leave the firm open to assignment. When a
// firm is chosen for work ("Kontekst"), choosing is allowed exactly where assigning is not. The
// plain list lets any of these rows be chosen.
TEST_P(FirmList, AssignAndChooseFollowTheRowsFlag)
{
    const auto wybor = TrybListyFirm(QStringLiteral("Kontekst"), {});
    const auto zwykla = TrybListyFirm({}, {});
    struct Case {
        QVariant pelto;
        bool przydziel;
        bool wybierzDoPracy;
    } cases[] = {{1, false, true}, {0, true, false}, {2, true, false}, {QVariant(), true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pelto.toString().toStdString());
        EXPECT_EQ(PrzydzielDostepny(c.pelto), c.przydziel);
        EXPECT_EQ(WybierzDostepny(wybor, c.pelto), c.wybierzDoPracy);
        EXPECT_TRUE(WybierzDostepny(zwykla, c.pelto));
    }
}

// Rows are expected in the order of the firms' names, not their ids: Gamma (13) follows Epsilon
// (15). Renaming a seeded firm can therefore change these lists.
TEST_P(FirmList, ProductFlagViewsWithTheKindInForceInEachFirmsYear)
{
    const auto t = TrybListyFirm({}, {});
    // Firm 0 also has PELTO 1 but is left out. Firm 11 shows the lump sum of its 2016 working
    // year, although its stored kind is 1.
    EXPECT_EQ(rows(ObslugiwanePelto, t), (QStringList{"11:Ryczałt", "15:Najem"}));
    EXPECT_EQ(rows(NieObslugiwanePelto, t), (QStringList{"12:Ryczałt"}));
    // Gamma's only history entry starts in 2020 and its working year is 2019, so the kind stays
    // empty; the row itself must not drop out of the list.
    EXPECT_EQ(rows(Odlaczone, t), (QStringList{"13:"}));
    // Pelto NULL only under "Wszystkie"; the firm 0 never.
    EXPECT_EQ(rows(Wszystkie, t),
              (QStringList{"11:Ryczałt", "12:Ryczałt", "14:Księga przychodów i rozchodów", "15:Najem", "13:"}));
    // The stored kind for "TypDzialalnosci", whatever the year's kind.
    EXPECT_EQ(rows(ObslugiwanePelto, TrybListyFirm({}, QStringLiteral("TylkoNajem"))), (QStringList{"15:Najem"}));
    // Firm 11 passes on its stored kind 1, yet the column still names the kind of its year. Firm
    // 14 keeps books in 2014 but is absent: its stored kind is 2 and its PELTO is NULL.
    EXPECT_EQ(rows(ObslugiwanePelto, TrybListyFirm({}, QStringLiteral("TylkoKsiega"))), (QStringList{"11:Ryczałt"}));
    // The opener's firms, bound.
    EXPECT_EQ(rows(Wszystkie, t, QList<int>{13, 11}), (QStringList{"11:Ryczałt", "13:"}));
    // An empty list differs from no list at all: it means the opener has no firms and gives no
    // rows, while the omitted argument sets no restriction.
    EXPECT_EQ(rows(Wszystkie, t, QList<int>{}), QStringList{});
}

// The year function the kind column reads each row's year with: a date,
// and on SQLite every text form a date may be stored in, read as the
// general date reading reads it (a date that does not exist has no year).
TEST_P(FirmList, YearOfADateInEachFormItIsStoredIn)
{
    // Sends the value through the database as a bound parameter, so the function registered with
    // the connection is tested rather than a C++ helper.
    auto yearOf = [&](const QVariant& v) {
        return edit().exec(QStringLiteral("SELECT RV_YearOf(:d)"), QVariantMap{{QStringLiteral("d"), v}}).value(0);
    };
    EXPECT_EQ(yearOf(QDate(2016, 3, 1)).toInt(), 2016);
    EXPECT_EQ(yearOf(QDate(2100, 12, 31)).toInt(), 2100);
    // A NULL date gives a NULL year, not zero or an error.
    EXPECT_TRUE(yearOf(QVariant()).isNull());
    // The text forms below concern SQLite alone; on other engines the test ends after the real
    // dates.
    if (GetParam() != qx::db::Engine::SQLite)
        return;
    struct Case {
        const char* tekst;
        int rok;   // 0: none
    } cases[] = {
        {"2016-03-01", 2016},          {" 2019-12-31 ", 2019},        {"2020-02-29", 2020},
        {"2021-02-29", 0},             {"2021-13-01", 0},             {"2021-00-10", 0},
        {"2021-04-31", 0},             {"2018-06-01 10:20:30", 2018}, {"2018-06-01T10:20:30.000", 2018},
        {"0999-01-01", 999},           {"20180601", 0},               {"2018-6-1", -1},
        {"2018/06/01", 0},             {"abcd-ef-gh", 0},             {"", 0},
        {"+018-06-01", -1},            {"2018-06-0x", -1},            {"2018-06-01x", 2018},
    };
    for (const Case& c : cases) {
        const QString tekst = QString::fromUtf8(c.tekst);
        SCOPED_TRACE(c.tekst);
        // Two checks run on each text. The SQL function must agree with DataArgumentuFunkcji on
        // whether there is a date and on its year; then the table's own expectation applies. For
        // "2021-02-29" both must find no date, as 2021 is not a leap year.
        const QVariant rok = yearOf(tekst);
        // The general reading decides where the case leaves it open (-1).
        const QDate ogolnie = DataArgumentuFunkcji(tekst);
        EXPECT_EQ(rok.isNull(), !ogolnie.isValid());
        if (ogolnie.isValid()) {
            EXPECT_EQ(rok.toInt(), ogolnie.year());
        }
        // A value of -1 enters neither branch, so for "2018-6-1" only the agreement with the
        // general reading is tested. "0999-01-01" expects 999, which shows that the year is
        // compared as a number.
        if (c.rok > 0) {
            EXPECT_EQ(rok.toInt(), c.rok);
        } else if (c.rok == 0) {
            EXPECT_TRUE(rok.isNull());
        }
    }
}

// Each component turns a code into a condition, which is then run against the seeded firms. Firm 0
// appears in several results, so these conditions do not exclude it themselves; the main filter
// does that. Kind 7 has no firm and must give an empty result, not an error.
TEST_P(FirmList, ConditionsOfTheFilterTree)
{
    TFilterHost filtry;
    DodajWarunkiListyFirm(filtry);
    // Stops the test when the number of components is wrong, before the loop dereferences what
    // ZnajdzKomponent returns.
    ASSERT_EQ(filtry.Komponenty.size(), 4u);
    struct Case {
        int komponent;
        int kod;
        QList<int> firmy;
    } cases[] = {
        {601, 1, {11, 13}},     {601, 0, {0, 12, 14, 15}},
        {602, 1, {0, 11, 13, 14, 15}}, {602, 0, {12}},
        // Each firm's own working year: 11 (2016) and 12 (2012) keep the lump
        // sum then; 13 has no kind in 2019 though it has one from 2020.
        {603, 3, {11, 12}},     {603, 1, {14}},           {603, 2, {15}},
        {603, 7, {}},
        {702, 1, {11}},         {702, 0, {0, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.komponent) + "/" + std::to_string(c.kod));
        SQLInfo w;
        filtry.ZnajdzKomponent(c.komponent)->WarunekSQL(nullptr, c.kod, w);
        EXPECT_EQ(ids(w.Where), c.firmy);
    }
}

// Records the calls of RV_DodajRejestry and RV_UzupelnijStawkiVAT; the
// registers' double writes a register row, so a rollback shows.
class RegisterCalls {
public:
    // Redirects both program procedures to test names and then registers the doubles under those
    // names. The doubles capture this, so they may be called only while the object lives; create
    // it before the code under test and keep it in scope.
    RegisterCalls()
        : rejestry_(QStringLiteral("RV_DodajRejestry"), QStringLiteral("QX_TEST_DodajRejestry")),
          stawki_(QStringLiteral("RV_UzupelnijStawkiVAT"), QStringLiteral("QX_TEST_UzupelnijStawkiVAT"))
    {
        auto& r = qx::db::ProcedureRegistry::instance();
        r.add(QStringLiteral("QX_TEST_DodajRejestry"), [this](qx::db::Connection& c, const QVariantList& a) {
            QStringList s;
            for (const auto& v : a)
                s << v.toString();
            // All arguments are joined, so the record also shows how many were passed: "rejestry
            // 11" is a call with the firm alone, "rejestry 11,0" one with a second argument.
            calls << QStringLiteral("rejestry ") + s.join(u',');
            // The row is written on the connection handed in by the caller, so it belongs to the
            // caller's transaction. Its id is fixed at 900, so a test that runs the procedure
            // repeatedly clears the table in between.
            c.exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) VALUES (900, ?, 'Zakup')"),
                   qx::db::Params(QVariantList{a.value(0)}));
            return qx::db::Result();
        });
        r.add(QStringLiteral("QX_TEST_UzupelnijStawkiVAT"), [this](qx::db::Connection&, const QVariantList& a) {
            // The call is recorded before the possible throw, so a failed call is still visible in
            // the list.
            calls << QStringLiteral("stawki ") + a.value(0).toString();
            if (failRates)
                throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("awaria stawek"));
            return qx::db::Result();
        });
    }
    QStringList calls;
    // Read at the moment of the call, so a test may set it after construction.
    bool failRates = false;

private:
    // Held as members so that the redirection lasts as long as the recorder.
    qx::PodstawionaProcedura rejestry_;
    qx::PodstawionaProcedura stawki_;
};

// The second argument 0 goes with a firm that is no VAT payer or with the answer No. A Yes sends
// the firm alone. Firm 15 is given no answers, since nothing may be asked for it.
TEST_P(FirmList, NewFirmsRegistersAskVatPayersOnly)
{
    struct Case {
        int firma;
        QList<int> odpowiedzi;
        int pytan;
        const char* wywolanie;
    } cases[] = {
        {15, {}, 0, "rejestry 15,0"},         // no VAT payer: nothing asked
        {11, {IDYES}, 1, "rejestry 11"},      // separate registers
        {11, {IDNO}, 1, "rejestry 11,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wywolanie);
        // Removes the row with id 900 left by the previous case before the double inserts it
        // again.
        exec(QStringLiteral("DELETE FROM RV_REJESTR_VAT"));
        RegisterCalls spy;
        RecordingPresenter presenter(c.odpowiedzi);
        DodajRejestryNowejFirmy(edit(), c.firma);
        EXPECT_EQ(spy.calls, QStringList{QString::fromLatin1(c.wywolanie)});
        // Must stop the test on a wrong count, because the first message is indexed just below.
        ASSERT_EQ(presenter.messages().size(), c.pytan);
        if (c.pytan) {
            EXPECT_EQ(presenter.messages()[0].text, PytanieORejestryVat);
            EXPECT_EQ(presenter.messages()[0].caption, QStringLiteral("Pytanie"));
            // The second button is the default, so pressing Enter answers No.
            EXPECT_EQ(presenter.messages()[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        }
    }
}

// The firms library runs without the VAT registers' library too.
TEST_P(FirmList, WithoutTheRegistersProcedureNothingIsAskedOrRun)
{
    // Points the procedure to a name that nobody registers, which makes ProceduraProgramu return
    // an empty name. The assertion below confirms this state before the code under test runs.
    const qx::PodstawionaProcedura brak(QStringLiteral("RV_DodajRejestry"), QStringLiteral("QX_TEST_BrakRejestrow"));
    ASSERT_TRUE(ProceduraProgramu(QStringLiteral("RV_DodajRejestry")).isEmpty());
    RecordingPresenter presenter;
    DodajRejestryNowejFirmy(edit(), 11);
    // Assignment must still set the flag: firm 12 goes from PELTO 0 to 1 without any registers.
    PrzydzielFirme(edit(), 12);
    EXPECT_TRUE(presenter.messages().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT PELTO FROM FIRMA WHERE ID_FIRMY = 12")).toInt(), 1);
}

// The order of the recorded calls matters: registers first, then rates. Firm 13 starts with PELTO
// 2, so a detached firm can be taken back, and the register row written by the double must remain
// after the commit.
TEST_P(FirmList, AssignmentSetsTheFlagThenRegistersThenRates)
{
    RegisterCalls spy;
    RecordingPresenter presenter({IDNO});
    PrzydzielFirme(edit(), 13);   // from "Skasowane"
    EXPECT_EQ(spy.calls, (QStringList{"rejestry 13,0", "stawki 13"}));
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages()[0].text, PytanieORejestryVat);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PELTO FROM FIRMA WHERE ID_FIRMY = 13")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_REJESTR_VAT WHERE ID_FIRMY = 13")).toInt(), 1);
}

// The failure comes in the last step, when the flag and the register row have already been
// written. Both must be undone: PELTO is NULL again, as seeded, and the register table is empty.
TEST_P(FirmList, AssignmentThatFailsInsideLeavesTheFirmUnassigned)
{
    RegisterCalls spy;
    spy.failRates = true;
    RecordingPresenter presenter({IDYES});
    EXPECT_THROW(PrzydzielFirme(edit(), 14), qx::db::DbError);
    // Both calls were reached, so the empty table below comes from a rollback and not from a step
    // that never ran. Firm 14 has PLATNIK_VAT 0, yet the registers call has the form of a Yes
    // answer, unlike that of the new firm 15.
    EXPECT_EQ(spy.calls, (QStringList{"rejestry 14", "stawki 14"}));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PELTO FROM FIRMA WHERE ID_FIRMY = 14")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_REJESTR_VAT")).toInt(), 0);
}

// Unlike the list's own flag views, the unassigned view joins PELTO 0 and NULL, hence firms 12 and
// 14. Firm 0 has PELTO 1 and still must not appear among the assigned ones. Passing false as the
// second argument turns assignment off in each view.
TEST_P(FirmList, AssignmentViewsNeverShowTheFirmZero)
{
    struct Case {
        int widok;
        QList<int> firmy;
        bool przydziel;
    } cases[] = {{Przydzielone, {11, 15}, false}, {NiePrzydzielone, {12, 14}, true}, {Skasowane, {13}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widok);
        QList<int> out;
        for (auto r = edit().exec(QStringLiteral("SELECT ID_FIRMY FROM FIRMA WHERE ") + FiltrPrzydzielania(c.widok)
                                  + QStringLiteral(" ORDER BY ID_FIRMY"));
             !r.eof(); r.next())
            out << r.value(0).toInt();
        EXPECT_EQ(out, c.firmy);
        EXPECT_EQ(PrzydzielanieDostepne(c.widok, true), c.przydziel);
        EXPECT_FALSE(PrzydzielanieDostepne(c.widok, false));
    }
}

// The firm's rows in every table the delete clears.
class FirmDelete : public RightsDbTest {
protected:
    // Gives one firm rows in its own tables and in those reached only through a parent row. Ids
    // are derived from the firm's number, so firms do not collide: firm 2 uses 20 and 21, firm 3
    // would use 30 and 31. left() finds rows by the same formula, so the two must change together.
    void fill(int firma)
    {
        const QVariantList f{firma};
        // Each of these statements has exactly one placeholder, the firm, as the loop binds the
        // same single value to all.
        for (const char* sql : {
                 "INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDFirmyUdzialowca, UdzialowiecProgramFirma)"
                 " VALUES ('Opcja', '1', ?, 1)",
                 "INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (?, 1, '2024-01-01')",
                 "INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID_FIRMY) VALUES ('RV.Fm', 5, ?)",
                 "INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, 2024, 1)",
                 "INSERT INTO RV_DANE_FIRMY (ID) VALUES (?)",
                 "INSERT INTO RV_FIRMY_JEDNOOSOBOWE (ID_FIRMY, ID_FIRMA_MASTER) VALUES (?, 1)",
                 "INSERT INTO ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD) VALUES (?, 'S', '2024-01-01')",
                 "INSERT INTO RACHUNEK_FIRMY (ID_FIRMY, NUMER_RACHUNKU) VALUES (?, '11')",
             })
            exec(QString::fromLatin1(sql), f);
        const int id = firma * 10;
        exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) VALUES (?, ?, 'Sprzedaż')"), {id, firma});
        exec(QStringLiteral("INSERT INTO RV_ODPOWIEDZIALNOSC (ID, IDFIRMY, ZAKRES) VALUES (?, ?, 1)"), {id, firma});
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (?, ?, '2024-01-01')"), {id, firma});
        // A share is tied to the firm only through its stock-taking row, which has the same id
        // here.
        exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA) VALUES (?, ?, 1)"), {id, id});
        // The address was inserted without naming its id, so the id is read back. This insert
        // therefore has to come after the one into ADRESY_FIRMY.
        exec(QStringLiteral("INSERT INTO RV_PKD (ID, IDADRESU, KOD) VALUES (?, "
                            "(SELECT MAX(ID_ADRESY_FIRMY) FROM ADRESY_FIRMY WHERE ID_FIRMY = ?), '01.11')"),
             {id, firma});
        // The dictionaries' rows: a category with one classification, an
        // entry's and an event's link to it and the category's marker; a
        // contractor with a contact and an account.
        exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES (?, 'K', ?, 1)"),
             {id, firma});
        exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) VALUES (?, ?, 'A')"),
             {id + 1, id});
        // Two rows for one entry: the link to the classification and the marker, which is the
        // category's id negated. For firm 2 these are (20, 21) and (20, -20). A delete that
        // matched only the classification ids would leave the second.
        exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, ?), (?, ?)"),
             {id, id + 1, id, -id});
        exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZDARZENIA (ID, ID_KLASYFIKACJI) VALUES (?, ?)"), {id, id + 1});
        exec(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA) VALUES (?, ?, 'Odbiorca')"),
             {id, firma});
        // Contacts and contractor accounts carry no firm id in these inserts, only the
        // contractor's.
        exec(QStringLiteral("INSERT INTO KONTAKT (ID_KONTAKTU, ID_KONTRAHENTA, NAZWISKO) VALUES (?, ?, 'Nowak')"),
             {id, id});
        exec(QStringLiteral("INSERT INTO RACHUNEK_KONTRAHENTA (ID_RACHUNKU, ID_KONTRAHENTA, NUMER_RACHUNKU) "
                            "VALUES (?, ?, '22')"),
             {id, id});
    }
    // How many rows of the firm each table holds, as "table:n" for n > 0.
    QStringList left(int firma)
    {
        const QVariantList f{firma};
        QStringList out;
        // Rows of child tables are sought by their derived id rather than through the parent,
        // because orphans whose parent is already deleted would otherwise go unnoticed. RV_UDZIALY
        // is checked both ways. The order here is the order of the result, which expected lists
        // must follow.
        const std::pair<const char*, const char*> tabele[] = {
            {"FIRMA", "ID_FIRMY = ?"},
            {"RV_USTAWIENIA_SYSTEMOWE", "IDFirmyUdzialowca = ? AND UdzialowiecProgramFirma = 1"},
            {"RV_BLOKOWANIE_OKRESOW", "IDFirmy = ?"},
            {"RV_DOSTEP", "ID_FIRMY = ?"},
            {"RV_HISTORIA_DZIALALNOSCI", "IDFIRMY = ?"},
            {"RV_DANE_FIRMY", "ID = ?"},
            {"RV_ODPOWIEDZIALNOSC", "IDFIRMY = ?"},
            {"RV_FIRMY_JEDNOOSOBOWE", "ID_FIRMY = ?"},
            {"RV_REJESTR_VAT", "ID_FIRMY = ?"},
            {"RV_REMANENT", "ID_FIRMY = ?"},
            {"RV_UDZIALY", "ID_REMANENTU IN (SELECT ID FROM RV_REMANENT WHERE ID_FIRMY = ?) OR ID = 10 * ?"},
            {"ADRESY_FIRMY", "ID_FIRMY = ?"},
            {"RACHUNEK_FIRMY", "ID_FIRMY = ?"},
            {"RV_PKD", "ID = 10 * ?"},
            {"RV_GRUPA_KLASYFIKACJI", "ID_FIRMY = ?"},
            {"RV_KLASYFIKACJA", "ID = 10 * ? + 1"},
            {"RV_KLASYFIKACJA_ZAPISU", "ID = 10 * ?"},
            {"RV_KLASYFIKACJA_ZDARZENIA", "ID = 10 * ?"},
            {"KONTRAHENT", "ID_FIRMY = ?"},
            {"KONTAKT", "ID_KONTAKTU = 10 * ?"},
            {"RACHUNEK_KONTRAHENTA", "ID_RACHUNKU = 10 * ?"},
        };
        for (const auto& [tabela, warunek] : tabele) {
            QVariantList p = f;
            // The condition for RV_UDZIALY has two placeholders and needs the firm bound twice.
            if (QString::fromLatin1(warunek).count(u'?') == 2)
                p << firma;
            const int n = scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)
                                     + QStringLiteral(" WHERE ") + QString::fromLatin1(warunek),
                                 p)
                              .toInt();
            if (n > 0)
                out << QStringLiteral("%1:%2").arg(QString::fromLatin1(tabela)).arg(n);
        }
        return out;
    }
};

// Ids are given out again, so a leftover row keyed by 2 would silently belong to the next firm
// with that number. The test deletes firm 2, inserts a new firm 2 and expects nothing but its own
// FIRMA row. Firm 1 must still have rows in all 21 tables.
TEST_P(FirmDelete, TheNewestFirmLeavesNothingForTheNextToInherit)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (1, 'Stara', 1), (2, 'Nowa', 2)"));
    fill(1);
    fill(2);
    edit().exec(QStringLiteral("exec RV_UsunFirme 2"));
    EXPECT_EQ(left(2), QStringList{});
    // The next firm takes the highest id plus one: the deleted one's.
    const int nowa = scalar(QStringLiteral("SELECT MAX(ID_FIRMY) + 1 FROM FIRMA")).toInt();
    // Holds only when no firm above 2 exists in the fixture; otherwise the new firm would not
    // reuse the deleted id and the test would prove nothing.
    ASSERT_EQ(nowa, 2);
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (2, 'Następna', 1)"));
    EXPECT_EQ(left(2), QStringList{"FIRMA:1"});
    // The other firm keeps everything.
    EXPECT_EQ(left(1).size(), 21);
}

// VERTA 1 or ZEMBO 1 is enough to keep the firm's row, addresses, accounts, PKD codes and
// contractors with their contacts and accounts. The other 14 tables are emptied even then. With
// VERTA 2 and ZEMBO 0 nothing holds the firm and everything goes.
TEST_P(FirmDelete, ASiblingsFirmKeepsItsRowAndSharedData)
{
    struct Case {
        const char* verta;
        const char* zembo;
        QStringList zostaje;
    } cases[] = {
        {"1", "NULL", {"FIRMA:1", "ADRESY_FIRMY:1", "RACHUNEK_FIRMY:1", "RV_PKD:1", "KONTRAHENT:1", "KONTAKT:1",
                       "RACHUNEK_KONTRAHENTA:1"}},
        {"2", "1", {"FIRMA:1", "ADRESY_FIRMY:1", "RACHUNEK_FIRMY:1", "RV_PKD:1", "KONTRAHENT:1", "KONTAKT:1",
                    "RACHUNEK_KONTRAHENTA:1"}},
        {"2", "0", {}},
    };
    int firma = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verta) + "/" + c.zembo);
        // Each case gets a new number (31, 32, 33), since the first two leave rows behind that
        // would clash with a reused one.
        ++firma;
        // The two flags are put into the SQL text, not bound, so that "NULL" reaches the database
        // as the keyword; the firm's id and name are bound.
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO, VERTA, ZEMBO) VALUES (?, ?, 2, %1, %2)")
                 .arg(QString::fromLatin1(c.verta), QString::fromLatin1(c.zembo)),
             {firma, QStringLiteral("F%1").arg(firma)});
        fill(firma);
        // Here the firm is passed as a bound parameter, while the other delete test writes it into
        // the command, so both forms of the call are exercised.
        edit().exec(QStringLiteral("exec RV_UsunFirme :f"), QVariantMap{{QStringLiteral("f"), firma}});
        EXPECT_EQ(left(firma), c.zostaje);
    }
}

// Parameterised tests run only once instantiated; this runs every case of the suite on each engine
// that engines() returns, with the engine in the test's name.
INSTANTIATE_TEST_SUITE_P(Db, FirmList, ::testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Db, FirmDelete, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
