// SPDX-License-Identifier: GPL-3.0-or-later
// One-person firms on one VAT declaration: the candidates' statuses, the
// stop statuses' message, the current firm staying ticked, the refusal of
// a red firm and the save replacing the group.
#include "firms/one_person_firms.h"
#include "rights_fixture.h"
#include "support/test_database.h"
#include <QDate>

namespace qx::test {
namespace {

using namespace qx::firms;

// Eleven firms, nearly each with a different reason to be offered, marked or left out. The tests
// read them as of 2024-06-01, and the names matter because they set the order of the list.
class OnePersonFirms : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (601, 'Nowak', 'Jan'), "
                            "(602, 'Lis', 'Ola')"));
        // id, name, natural person, Pelto
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_OSOBA_FIZYCZNA, PELTO) VALUES "
                            "(1, 'Główna', 1, 1), (2, 'Druga', 1, 1), (3, 'Trzecia', 1, 1), (4, 'Czwarta', 1, 1),"
                            " (5, 'Spółka', 1, 1), (6, 'Prawna', 0, 1), (7, 'Obca', 1, 0), (8, 'Mistrz', 1, 1),"
                            " (9, 'Dwóch', 1, 1), (10, 'Pusta', 1, 1), (11, 'Stara', 1, 1)"));
        int id = 0;
        // Adds one inventory of a firm with a share for each owner given. The owners of a firm are
        // known only through its inventories, so firm 10, which gets none, has no owner.
        const auto remanent = [&](int firma, const char* data, QList<int> wlasciciele) {
            ++id;
            exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (?, ?, ?)"),
                 {id, firma, QString::fromLatin1(data)});
            // The share's id joins the inventory's id and the owner's last digit: inventory 8 with
            // owners 601 and 602 gives 81 and 82. Owners whose ids end in the same digit would
            // collide within one inventory.
            for (int u : wlasciciele)
                exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA) VALUES (?, ?, ?)"),
                     {id * 10 + u % 10, id, u});
        };
        for (int f : {1, 2, 3, 4, 6, 7, 8})
            remanent(f, "2024-01-01", {601});
        remanent(5, "2024-01-01", {601, 602});
        remanent(9, "2023-01-01", {601});
        remanent(9, "2024-01-01", {601, 602});   // the latest one counts
        remanent(11, "2024-01-01", {601});
        remanent(11, "2024-09-01", {602});       // after the date: not yet
        // Three groups exist at the start: 3 under master 1, 4 under master 99 and 12 under master
        // 8. The last row is what makes firm 8 a master.
        exec(QStringLiteral("INSERT INTO RV_FIRMY_JEDNOOSOBOWE (ID_UDZIALOWCA, ID_FIRMY, ID_FIRMA_MASTER) VALUES "
                            "(601, 3, 1), (601, 4, 99), (601, 12, 8)"));
    }
    // Gives firm, status and owner for each candidate. The fixed date lies between the two
    // inventories of firm 11, so its January owner counts and its September owner does not.
    QStringList statuses(int firma)
    {
        QStringList out;
        for (const auto& f : FirmyJednoosobowe(edit(), QDate(2024, 6, 1), firma))
            out << QStringLiteral("%1:%2:%3").arg(f.IdFirmy).arg(f.Status).arg(f.IdUdzialowca);
        return out;
    }
    // Sorted by master and then by firm, so the rows of one group stand together.
    QStringList group()
    {
        QStringList out;
        for (auto r = edit().exec(QStringLiteral("SELECT ID_UDZIALOWCA, ID_FIRMY, ID_FIRMA_MASTER FROM "
                                                 "RV_FIRMY_JEDNOOSOBOWE ORDER BY ID_FIRMA_MASTER, ID_FIRMY"));
             !r.eof(); r.next())
            out << QStringLiteral("%1/%2/%3").arg(r.value(0).toInt()).arg(r.value(1).toInt()).arg(r.value(2).toInt());
        return out;
    }
};

TEST_P(OnePersonFirms, StatusesOfTheCandidates)
{
    // 2 alone, 3 here, 4 elsewhere, 8 a master, 11 one owner up to the date;
    // 5 and 9 two owners, 6 no natural person, 7 not served, 10 no inventory.
    EXPECT_EQ(statuses(1), (QStringList{"1:-1:601", "4:0:601", "2:2:601", "8:0:601", "11:2:601", "3:1:601"}));
    // A stop status returns the current firm alone, with owner 0 and no candidates.
    EXPECT_EQ(statuses(6), QStringList{"6:-2:0"});
    EXPECT_EQ(statuses(5), QStringList{"5:-3:0"});
    EXPECT_EQ(statuses(9), QStringList{"9:-3:0"});
    EXPECT_EQ(statuses(10), QStringList{"10:-3:0"});
}

TEST_P(OnePersonFirms, StopStatusesGiveTheirMessage)
{
    // Both cases stop the dialog, but -2 keeps the firm's row in the list while -3 leaves the list
    // empty.
    struct Case {
        int firma;
        int pozycji;
        const char* komunikat;
    } cases[] = {
        {6, 1, "Firma nie jest osobą fizyczną!\nProszę sprawdzić ustawienia firmy."},
        {5, 0,
         "Firma posiada obecnie więcej niż jednego udziałowca lub brak jest aktualnego remanentu!\n"
         "Proszę sprawdzić ustawienia firmy."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firma);
        TOpcjeFirmJednoosobowych s;
        s.Wczytaj(edit(), QDate(2024, 6, 1), c.firma);
        EXPECT_TRUE(s.Zatrzymany);
        EXPECT_EQ(s.Pozycje.size(), c.pozycji);
        EXPECT_EQ(s.Komunikat, QString::fromUtf8(c.komunikat));
    }
}

TEST_P(OnePersonFirms, TheCurrentFirmStaysTickedAndARedFirmIsRefused)
{
    TOpcjeFirmJednoosobowych s;
    s.Wczytaj(edit(), QDate(2024, 6, 1), 1);
    ASSERT_FALSE(s.Zatrzymany);
    // The positions below are used as indexes, so a list of another length ends the test here.
    ASSERT_EQ(s.Pozycje.size(), 6);
    EXPECT_TRUE(s.Pozycje[0].Zaznaczona);
    // Unticking the current firm has no effect: position 0 stays ticked.
    s.Zaznacz(0, false);
    EXPECT_TRUE(s.Pozycje[0].Zaznaczona);
    EXPECT_TRUE(s.Pozycje[5].Zaznaczona);   // 3, grouped here
    // The tick on a red firm is accepted here; the refusal comes from Zapisz, which checks before
    // it writes.
    s.Zaznacz(1, true);                     // 4, red
    EXPECT_FALSE(s.Zapisz(edit()));
    EXPECT_EQ(s.Komunikat, KomunikatFirmyWykluczone);
    // The refused save left all three rows as they were.
    EXPECT_EQ(group(), (QStringList{"601/3/1", "601/12/8", "601/4/99"}));
    s.Zaznacz(1, false);
    s.Zaznacz(2, true);   // 2
    EXPECT_TRUE(s.Zapisz(edit()));
    // Firm 2 joins firm 3 under master 1, and the groups of 8 and 99 are untouched. The master
    // gets no row of its own.
    EXPECT_EQ(group(), (QStringList{"601/2/1", "601/3/1", "601/12/8", "601/4/99"}));
}

TEST_P(OnePersonFirms, SavingOnlyTheCurrentFirmDeletesItsGroup)
{
    TOpcjeFirmJednoosobowych s;
    // Through the procedure, as the dialog reads it.
    s.Wczytaj(edit(), QDate(2024, 6, 1), 1);
    // Starts at 1, since position 0 is the current firm and cannot be unticked.
    for (int i = 1; i < s.Pozycje.size(); ++i)
        s.Zaznacz(i, false);
    EXPECT_TRUE(s.Zapisz(edit()));
    // A group of only its master has nothing to store, so the row of firm 3 goes while those of
    // the other masters stay.
    EXPECT_EQ(group(), (QStringList{"601/12/8", "601/4/99"}));
}

INSTANTIATE_TEST_SUITE_P(Db, OnePersonFirms, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
