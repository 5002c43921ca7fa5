// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration configuration on each engine: which types get a frame,
// the assignments in one transaction each, and the start date proposed for
// a new registration or update form.
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "declarations/declaration_config.h"
#include "declarations/declaration_services.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "rights_fixture.h"
#include <QSqlError>
#include <QSqlQuery>

namespace qx::test {
namespace config_db_test {
namespace {

using namespace qx::declarations;

// Runs the declaration settings against a real database, once per engine: which declaration types
// are listed for a firm or an owner, who signs them, which tax office they go to, and the start
// date proposed for a form. Each test first puts its own rows into the tables, then calls the
// service functions and reads the tables back through the edit connection. The fixture's user
// holds the three rights granted in SetUp, and a test may take one away again. The message windows
// are replaced by a recording presenter, which supplies the answers in order and keeps what was
// shown.
class DeclarationConfig : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // The rows differ in the flags that decide the lists. Type 21 has OBSLUGIWANA 0 and is
        // expected in no list, while 22 has GLOWNA 0 and is expected among the authors but not
        // among the offices.
        exec(QStringLiteral("INSERT INTO RV_TYP_DEKLARACJI (TYP, NAZWA, OBSLUGIWANA, DOTYCZY, GLOWNA) VALUES "
                            "(1, 'PIT-5', 1, 1, 1), (3, 'VAT-7', 1, 2, 1), (8, 'PIT-11', 1, 2, 1), "
                            "(16, 'NIP-1', 1, 3, 0), (19, 'NIP-D', 1, 3, 0), (20, 'ZAP-3', 1, 3, 1), "
                            "(21, 'PIT-4R', 0, 2, 1), (22, 'CIT-8', 1, 2, 0)"));
        addUser(2000, {5});
        for (const char* kod : {"RV.Konf.KonfDekl.Przyp", "RV.Konf.KonfDekl.PrzypWszystkim", "RV.Konf.KonfDekl.PrzypUS"})
            grant(5, QLatin1String(kod), 1);
        login(2000);
    }
    static QStringList typy(const QList<TAutorDeklaracji>& l)
    {
        QStringList t;
        for (const auto& a : l)
            t << QString::number(a.Typ);
        return t;
    }
    static QStringList typy(const QList<TUrzadDeklaracji>& l)
    {
        QStringList t;
        for (const auto& a : l)
            t << QString::number(a.Typ);
        return t;
    }
    QStringList autorzy()
    {
        QStringList t;
        auto r = dm->EditConnection.Physical().exec(
            QStringLiteral("SELECT ID_NAGLOWKA, ID_TYPU_DEKLARACJI, NAZWISKO FROM RV_AUTOR_DEKLARACJI "
                           "ORDER BY ID_NAGLOWKA, ID_TYPU_DEKLARACJI"));
        for (; !r.eof(); r.next())
            t << r.value(0).toString() + u'/' + r.value(1).toString() + u'/' + r.value(2).toString();
        return t;
    }
};

// The expected order is that of the names, not of the type numbers: CIT-8, VAT-7, ZAP-3 gives 22,
// 3, 20. The later checks by index rely on it.
TEST_P(DeclarationConfig, FramesByContext)
{
    // Types 8 and 16-19 never get an author; "dotyczy" 3 only on the author tab.
    EXPECT_EQ(typy(AutorzyDeklaracji(true, 9)), (QStringList{QStringLiteral("22"), QStringLiteral("3"),
                                                              QStringLiteral("20")}));
    // With false the id 3 is an owner's, and only type 1 remains, the one row with DOTYCZY 1.
    EXPECT_EQ(typy(AutorzyDeklaracji(false, 3)), QStringList{QStringLiteral("1")});
    EXPECT_EQ(typy(UrzedyDeklaracji(true, 9)), (QStringList{QStringLiteral("8"), QStringLiteral("3")}));
    EXPECT_EQ(typy(UrzedyDeklaracji(false, 3)), QStringList{QStringLiteral("1")});

    exec(QStringLiteral("INSERT INTO URZEDY (ID_URZEDU, NAZWA) VALUES (40, 'US Kraków')"));
    exec(QStringLiteral("INSERT INTO RV_URZAD_DEKLARACJI VALUES (9, 3, 40)"));
    // The second row belongs to header 8, so type 20 must still read as having no author of its
    // own under header 9.
    exec(QStringLiteral("INSERT INTO RV_AUTOR_DEKLARACJI VALUES (9, 3, 'Nowak', 'Ewa', '12'), (8, 20, 'X', 'Y', '')"));
    const auto a = AutorzyDeklaracji(true, 9);
    // Zalogowany true means that no row is stored for the type, so the logged-in user signs. Here
    // a[0] is type 22, a[1] is type 3 with the stored Nowak, and a[2] is type 20.
    EXPECT_TRUE(a[0].Zalogowany);
    EXPECT_FALSE(a[1].Zalogowany);
    EXPECT_EQ(a[1].Nazwisko + a[1].Imie + a[1].Telefon, QStringLiteral("NowakEwa12"));
    EXPECT_TRUE(a[2].Zalogowany);
    const auto u = UrzedyDeklaracji(true, 9);
    // Type 8 has no stored office and comes back with id 0, not left out of the list.
    EXPECT_EQ(u[0].IdUrzedu, 0);
    EXPECT_EQ(u[1].IdUrzedu, 40);
    EXPECT_EQ(u[1].NazwaUrzedu, QStringLiteral("US Kraków"));
}

TEST_P(DeclarationConfig, AssignAuthorAndOffice)
{
    RecordingPresenter r;
    PrzypiszAutora(true, 9, {3, QString(), false, QStringLiteral("O'Brien"), QStringLiteral("Jan"), QString()});
    // The second assignment replaces the first, so one row per header and type remains. Both
    // surnames carry an apostrophe, which has to reach the table unchanged.
    PrzypiszAutora(true, 9, {3, QString(), false, QStringLiteral("O'Neil"), QStringLiteral("Jan"), QString()});
    EXPECT_EQ(autorzy(), QStringList{QStringLiteral("9/3/O'Neil")});
    // With the third member true the stored row is removed and the surname x is not written. The
    // row was made with true and is removed with false: both contexts use the same ID_NAGLOWKA and
    // type, so the flag alone does not keep 9 the firm apart from 9 the owner.
    PrzypiszAutora(false, 9, {3, QString(), true, QStringLiteral("x"), QString(), QString()});
    EXPECT_TRUE(autorzy().isEmpty());
    ASSERT_EQ(r.messages().size(), 3);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Przypisano firmie"));
    EXPECT_EQ(r.messages()[2].text, QStringLiteral("Przypisano udziałowcowi"));
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Informacja"));

    r.clear();
    // Office 0 with the box clear means nothing was chosen, which ends in a warning and not in a
    // row. The same 0 with the box ticked is valid further down, where it deletes the assignment.
    PrzypiszUrzad(true, 9, 3, false, 0);
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Proszę wybrać urząd skarbowy !"));
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Uwaga"));
    PrzypiszUrzad(true, 9, 3, false, 40);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_URZEDU FROM RV_URZAD_DEKLARACJI WHERE ID_NAGLOWKA = 9")).toInt(), 40);
    PrzypiszUrzad(true, 9, 3, true, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_URZAD_DEKLARACJI")).toInt(), 0);
}

TEST_P(DeclarationConfig, AssignToAll)
{
    // Firm 10 has PELTO 0 and must get no row, so the run over all firms reaches 9 and 11 only.
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (9, 'A', 1), (10, 'B', 0), (11, 'C', 1)"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (3, 'K', 'J'), (4, 'L', 'M')"));
    exec(QStringLiteral("INSERT INTO RV_AUTOR_DEKLARACJI VALUES (5, 3, 'Stary', '', ''), (5, 1, 'Inny', '', '')"));
    // The answers are used up one window at a time: 6 is Yes, 7 is No and 1 closes the closing
    // message. The four calls take 6 1, then 6 1, then 7 alone, then 6 1. A window added to or
    // dropped from the function shifts all later answers.
    RecordingPresenter r({6, 1, 6, 1, 7, 6, 1});
    const TAutorDeklaracji autor{3, QString(), false, QStringLiteral("Nowak"), QString(), QString()};
    PrzypiszAutoraWszystkim(true, autor);
    // Stary under 5/3 is gone although no firm 5 was inserted, because the old rows are removed by
    // type and not by firm. Inny under 5/1 has another type and stays.
    EXPECT_EQ(autorzy(), (QStringList{QStringLiteral("5/1/Inny"), QStringLiteral("9/3/Nowak"),
                                      QStringLiteral("11/3/Nowak")}));
    // The run for owners clears type 3 from the whole table as well, so the rows just written for
    // firms 9 and 11 disappear and owners 3 and 4 take their place.
    PrzypiszAutoraWszystkim(false, autor);
    EXPECT_EQ(autorzy(), (QStringList{QStringLiteral("3/3/Nowak"), QStringLiteral("4/3/Nowak"),
                                      QStringLiteral("5/1/Inny")}));
    // Answered No: nothing changes.
    PrzypiszAutoraWszystkim(true, {3, QString(), true, {}, {}, {}});
    EXPECT_EQ(autorzy().size(), 3);
    // The box ticked removes the type everywhere and inserts nothing.
    PrzypiszAutoraWszystkim(true, {3, QString(), true, {}, {}, {}});
    EXPECT_EQ(autorzy(), QStringList{QStringLiteral("5/1/Inny")});
    EXPECT_EQ(r.messages().last().text, QStringLiteral("Przypisano do wszystkich firm"));
}

// An insert failing half-way leaves every row as it was, and no message.
TEST_P(DeclarationConfig, FailureInTheMiddleKeepsTheRows)
{
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (3, 'K', 'J'), (4, 'L', 'M')"));
    exec(QStringLiteral("INSERT INTO RV_AUTOR_DEKLARACJI VALUES (3, 1, 'Stary', '', '')"));
    // The trigger is made on the edit connection itself, since a temporary trigger in SQLite is
    // seen only by the connection that created it.
    QSqlQuery q(dm->EditConnection.Physical().qt());
    const bool sqlite = GetParam() == qx::db::Engine::SQLite;
    // RAISE(ABORT) in SQLite undoes only the failing statement and leaves the transaction open.
    // The earlier writes therefore come back only if the function rolls its own transaction back.
    ASSERT_TRUE(q.exec(sqlite ? QStringLiteral("CREATE TEMP TRIGGER qx_test_autor BEFORE INSERT ON RV_AUTOR_DEKLARACJI "
                                               "WHEN NEW.ID_NAGLOWKA = 4 BEGIN SELECT RAISE(ABORT, 'awaria'); END")
                              : QStringLiteral("CREATE FUNCTION qx_test_autor() RETURNS trigger LANGUAGE plpgsql "
                                               "AS $$ BEGIN IF NEW.ID_NAGLOWKA = 4 THEN RAISE EXCEPTION 'awaria'; "
                                               "END IF; RETURN NEW; END $$")))
        << q.lastError().text().toStdString();
    // PostgreSQL keeps the body of a trigger in a function, so the function must exist before the
    // trigger that names it.
    if (!sqlite)
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER qx_test_autor BEFORE INSERT ON RV_AUTOR_DEKLARACJI "
                                          "FOR EACH ROW EXECUTE FUNCTION qx_test_autor()")))
            << q.lastError().text().toStdString();
    // One answer is enough: the exception leaves the function before the closing message.
    RecordingPresenter r({6});
    EXPECT_ANY_THROW(PrzypiszAutoraWszystkim(false, {1, QString(), false, QStringLiteral("Nowak"), {}, {}}));
    // Stary is back under 3/1 and no Nowak is left for owner 3, so the removal and the inserts
    // stand or fall together.
    EXPECT_EQ(autorzy(), QStringList{QStringLiteral("3/1/Stary")});
    ASSERT_EQ(r.messages().size(), 1);   // the question only
}

TEST_P(DeclarationConfig, RefusedRightWritesNothing)
{
    // The right is taken away after login, so the refusal has to follow the table's present state
    // and not a list read when the user logged in.
    exec(QStringLiteral("DELETE FROM RV_DOSTEP WHERE KOD = 'RV.Konf.KonfDekl.Przyp'"));
    EXPECT_THROW(PrzypiszAutora(true, 9, {3, QString(), false, QStringLiteral("A"), QString(), QString()}), EMessOut);
    EXPECT_TRUE(autorzy().isEmpty());
}

TEST_P(DeclarationConfig, StartDateOfANewForm)
{
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP) VALUES (1, 15), (2, 16)"));
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_DATA_ROZP_DZIAL) VALUES (9, 'A', '2009-03-15'), "
                        "(10, 'B', '2001-02-01'), (11, 'C', NULL)"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, DATA_REJESTRACJI) VALUES "
                        "(3, 'K', 'J', '2008-04-02')"));
    exec(QStringLiteral("INSERT INTO RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, ZATRUDNIENIE_DATA) VALUES (4, NULL), "
                        "(5, '2012-09-01')"));
    // Declaration 3 has WLASCIWA 0 and must be passed over, though it is the latest for firm 10.
    // Declaration 6 is the latest for firm 9 but has no DATA_DO.
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, ID_PRACOWNIKA, MIESIAC_ROK, DATA_DO, "
                        "WLASCIWA) VALUES (1, 1, 10, 0, '2010-05-01', '2010-05-31', 1), "
                        "(2, 1, 10, 0, '2009-01-01', '2009-12-31', 1), (3, 1, 10, 0, '2011-01-01', '2011-01-31', 0), "
                        "(4, 1, 11, 0, '2006-01-01', '2006-01-06', 1), (5, 2, 10, 0, '2010-07-01', '2010-07-31', 1), "
                        "(6, 1, 9, 0, '2012-01-01', NULL, 1), (7, 1, 9, 0, '2006-01-01', '2006-01-06', 1)"));
    const QDate dzien(2013, 1, 1);
    struct Przypadek {
        // The order here is not that of the call below, where the date stands before the employee
        // and the owner.
        int typ, firma, pracownik, udzialowiec;
        QDate data, wynik;
    };
    // The proposal is the day after the last proper declaration of the same type that starts
    // before the given date: for firm 10 an end of 2010-05-31 gives 2010-06-01, and asking from
    // 2010-05-01 steps back to 2009-12-31 and gives 2010-01-01. Without one the firm's, employee's
    // or owner's own date counts, but not before 2006-01-07, so 2001-02-01 is raised to that.
    // Employee 4 without a date gets 2006-01-07 and not the firm's 2009-03-15.
    for (const Przypadek& p :
         {Przypadek{16, 9, 0, 0, dzien, QDate(2009, 3, 15)}, Przypadek{15, 10, 0, 0, dzien, QDate(2010, 6, 1)},
          Przypadek{15, 10, 0, 0, QDate(2010, 5, 1), QDate(2010, 1, 1)},
          Przypadek{15, 11, 0, 0, dzien, QDate(2006, 1, 7)}, Przypadek{16, 10, 0, 0, dzien, QDate(2010, 8, 1)},
          Przypadek{17, 10, 0, 0, dzien, QDate(2006, 1, 7)}, Przypadek{15, 9, 0, 0, dzien, QDate(2006, 1, 7)},
          Przypadek{15, 9, 0, 0, QDate(2011, 1, 1), QDate(2009, 3, 15)},
          Przypadek{17, 9, 4, 0, dzien, QDate(2006, 1, 7)}, Przypadek{17, 9, 5, 0, dzien, QDate(2012, 9, 1)},
          Przypadek{17, 0, 0, 3, dzien, QDate(2008, 4, 2)}})
        EXPECT_EQ(DataPoczatkowa(p.typ, p.firma, p.data, p.pracownik, p.udzialowiec), p.wynik)
            << p.typ << " " << p.firma << " " << p.pracownik;
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclarationConfig, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace config_db_test
} // namespace qx::test
