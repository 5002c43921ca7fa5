// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/schedule_procedures.h"
#include "support/program_database.h"
#include "platform/db/procedures.h"

namespace qx::test {
namespace {

using qx::db::Params;

// Generates schedule rows in a database on each engine and compares them with dates worked out by
// hand. A test stores a schedule with harmonogram(), which also links it to firm 11, then runs the
// generator with a fixed current date and reads RV_HARMONOGRAM back through wiersze() or its own
// query. The expected dates rest on the three days off and the firm that SetUp() stores, so a
// change there shifts results in several tests.
class ScheduleGenerationDbTest : public ProgramDatabaseTest {
protected:
    // The base class goes first because the inserts here already go through edit().
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // The two days of 1980 count in every year, the one of 2024 in its own year. That is why a
        // task due on 25 December 2024 lands on the 27th.
        for (const QDate& d : {QDate(1980, 12, 25), QDate(1980, 12, 26), QDate(2024, 1, 25)})
            edit().exec(QStringLiteral("INSERT INTO RV_DNI_WOLNE (DATAWOLNA) VALUES (?)"), Params(QVariantList{d}));
        firma(11, "Alfa", QDate(2024, 1, 1));
    }
    // The year of miesiac matters: a schedule without an end runs to the end of that year if it is
    // later than the current one.
    void firma(int id, const char* nazwa, const QDate& miesiac)
    {
        edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO, RV_MIESIAC_AKTUALNY) VALUES (?, ?, 1, ?)"),
                    Params(QVariantList{id, QString::fromUtf8(nazwa), miesiac}));
    }
    // Stores one schedule starting on 1 January 2024 and returns its id. Of the modes, 1 is daily,
    // 3 monthly and 4 quarterly, and dzien is read according to the mode. With omijaj 7 a date
    // moves off weekends and days off, with 3 off weekends. The fixed 5 in the insert is the
    // number of days between the reminder and the planned date.
    qlonglong harmonogram(int tryb, int dzien, const QVariant& koniec, int omijaj = 7, const QString& nazwa = QStringLiteral("VAT"))
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZDARZENIE_ZAPLANOWANE (NAZWAAKCJI, DATAPOCZATKOWA, DATAKONCOWA, "
                                   "TRYBURUCHAMIANIA, DZIENOKRESU, OMIJAJSBNDWOLNE, WYPRZEDZENIE, MIESIACEWSTECZ, CZYFIRMA, "
                                   "DLAWSZYSTKICH, IDZDARZENIAWEWNETRZNEGO) VALUES (?, ?, ?, ?, ?, ?, 5, 1, 1, 0, 1)"),
                    Params(QVariantList{nazwa, QDate(2024, 1, 1), koniec, tryb, dzien, omijaj}));
        // The highest id belongs to the row just inserted, provided nothing else inserts schedules
        // in between.
        const qlonglong id = edit().exec(QStringLiteral("SELECT MAX(ID) FROM RV_ZDARZENIE_ZAPLANOWANE")).value(0).toLongLong();
        // Rows are made per link, so a schedule without one generates nothing.
        edit().exec(QStringLiteral("INSERT INTO RV_FIRMY_HARMONOGRAMU (IDHARMONOGRAMU, IDFIRMYUDZIALOWCA) VALUES (?, 11)"),
                    Params(QVariantList{id}));
        return id;
    }
    // Gives pairs of planned date and reminder date. Ordering by planned date lets the tests
    // address rows by index; rows of all linked firms come together.
    QList<QPair<QDate, QDate>> wiersze(qlonglong id)
    {
        QList<QPair<QDate, QDate>> l;
        for (auto r = edit().exec(QStringLiteral("SELECT DATAPLANOWANA, DATAPRZYPOMNIENIA FROM RV_HARMONOGRAM "
                                                 "WHERE IDWIERSZAHARMONOGRAMU = ? ORDER BY DATAPLANOWANA"),
                                  Params(QVariantList{id}));
             !r.eof(); r.next())
            l.append({r.value(0).toDate(), r.value(1).toDate()});
        return l;
    }
};

// The 25th is a day off in January, a Sunday in February and August, a Saturday in May and the
// first of two days off in December. In each case the row takes the next working day.
TEST_P(ScheduleGenerationDbTest, MonthlyOn25thGoldenTableOf2024)
{
    const qlonglong id = harmonogram(3, 25, QDate(2024, 12, 31));
    // The generator returns the number of rows it added, here one for each month.
    EXPECT_EQ(qx::schedules::GenerujHarmonogram(edit(), id, QDate(2024, 1, 1)), 12);
    const auto l = wiersze(id);
    ASSERT_EQ(l.size(), 12);
    // Keys are positions in the sorted list, so 0 is January and 11 is December.
    const QMap<int, QDate> zloty{{0, QDate(2024, 1, 26)}, {1, QDate(2024, 2, 26)}, {4, QDate(2024, 5, 27)},
                                 {7, QDate(2024, 8, 26)}, {11, QDate(2024, 12, 27)}};
    for (auto it = zloty.cbegin(); it != zloty.cend(); ++it) {
        EXPECT_EQ(l[it.key()].first, it.value()) << it.key();
        // The reminder is counted from the moved date and is not itself moved: 26 January gives 21
        // January, a Sunday.
        EXPECT_EQ(l[it.key()].second, it.value().addDays(-5)) << it.key();
    }
    // One row is enough here, as the first three values come from the schedule and the last from
    // its single link.
    auto r = edit().exec(QStringLiteral("SELECT NAZWAAKCJI, CZYFIRMA, IDZDARZENIAWEWNETRZNEGO, IDFIRMYUDZIALOWCA "
                                        "FROM RV_HARMONOGRAM WHERE IDWIERSZAHARMONOGRAMU = ?"),
                         Params(QVariantList{id}));
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("VAT"));
    EXPECT_EQ(r.value(1).toInt(), 1);
    EXPECT_EQ(r.value(2).toInt(), 1);
    EXPECT_EQ(r.value(3).toInt(), 11);
}

// Day -301 means the third month of the quarter, first day from its end. In 2024, 31 March and 30
// June are Sundays, so those rows move to 1 April and 1 July, into the next quarter, while 30
// September and 31 December stay.
TEST_P(ScheduleGenerationDbTest, QuarterlyLastDayThroughTheProcedure)
{
    const qlonglong id = harmonogram(4, -301, QDate(2024, 12, 31));
    qx::schedules::GenerujHarmonogram(edit(), id, QDate(2024, 1, 1));
    QList<QDate> daty;
    for (const auto& w : wiersze(id))
        daty.append(w.first);
    EXPECT_EQ(daty, (QList<QDate>{QDate(2024, 4, 1), QDate(2024, 7, 1), QDate(2024, 9, 30), QDate(2024, 12, 31)}));
}

// Rows that are performed or changed by hand must survive a regeneration. The schedule has an end
// of its own, so the procedure, which gets no current date, gives the same rows whenever the test
// runs.
TEST_P(ScheduleGenerationDbTest, RegenerationKeepsPerformedAndHandRowsAndNeverDoublesThem)
{
    const qlonglong id = harmonogram(3, 25, QDate(2024, 12, 31));
    qx::schedules::GenerujHarmonogram(edit(), id, QDate(2024, 1, 1));
    // From here on 26 February counts as performed, so the delete below leaves it and the rule
    // must not add it again.
    edit().exec(QStringLiteral("UPDATE RV_HARMONOGRAM SET IDWYKONANIA = 5 WHERE DATAPLANOWANA = ?"),
                Params(QVariantList{QDate(2024, 2, 26)}));
    // Moves the 25 March row to 20 March and marks it as changed by hand, which leaves the rule's
    // own date free.
    edit().exec(QStringLiteral("UPDATE RV_HARMONOGRAM SET RECZNIEMODYFIKOWANY = 1, DATAPLANOWANA = ? WHERE DATAPLANOWANA = ?"),
                Params(QVariantList{QDate(2024, 3, 20), QDate(2024, 3, 25)}));
    // What the form runs: the untouched rows go, the rule makes them again.
    edit().exec(QStringLiteral("DELETE FROM RV_HARMONOGRAM WHERE IDWIERSZAHARMONOGRAMU = ? AND IDWYKONANIA = 0 "
                               "AND RECZNIEMODYFIKOWANY = 0"),
                Params(QVariantList{id}));
    edit().exec(QStringLiteral("exec RV_HarmonogramWgWiersza ?"), Params(QVariantList{id}));
    // The second run finds every due date taken and must add nothing.
    edit().exec(QStringLiteral("exec RV_HarmonogramWgWiersza ?"), Params(QVariantList{id}));
    const auto l = wiersze(id);
    // 12 by the rule, the performed one kept once, the hand row beside the rule's 25 March.
    EXPECT_EQ(l.size(), 13);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_HARMONOGRAM WHERE DATAPLANOWANA = ?"),
                          Params(QVariantList{QDate(2024, 2, 26)})).value(0).toInt(), 1);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_HARMONOGRAM WHERE RECZNIEMODYFIKOWANY = 1")).value(0).toInt(), 1);
}

// The firm works in 2025 while the current date is in 2024, so the later year decides where the
// schedule stops.
TEST_P(ScheduleGenerationDbTest, WithoutEndRunsToTheLaterYearAndDailySkipsOnce)
{
    edit().exec(QStringLiteral("UPDATE FIRMA SET RV_MIESIAC_AKTUALNY = ? WHERE ID_FIRMY = 11"),
                Params(QVariantList{QDate(2025, 3, 1)}));
    // A null that still carries the date type, stored as a schedule without an end.
    const qlonglong id = harmonogram(3, 1, QVariant(QMetaType::fromType<QDate>()), 0);
    qx::schedules::GenerujHarmonogram(edit(), id, QDate(2024, 6, 1));
    const auto l = wiersze(id);
    ASSERT_FALSE(l.isEmpty());
    // The first of each month from January 2024 to December 2025. The current date of 1 June does
    // not cut off the earlier months.
    EXPECT_EQ(l.size(), 24);
    EXPECT_EQ(l.last().first, QDate(2025, 12, 1));
    // A weekend moves Saturday and Sunday onto Monday: one row there.
    const qlonglong dzienny = harmonogram(1, 0, QDate(2024, 1, 8), 3);
    qx::schedules::GenerujHarmonogram(edit(), dzienny, QDate(2024, 1, 1));
    // Of the eight days from 1 to 8 January, the five weekdays stay, and the 6th and 7th move to
    // Monday the 8th, which is due anyway. Three dates thus share one row: 5 + 1 = 6.
    EXPECT_EQ(wiersze(dzienny).size(), 6);
}

// The name is copied from the schedule into each row. An apostrophe pasted unescaped into SQL text
// would end the literal early, so it must come back exactly as given.
TEST_P(ScheduleGenerationDbTest, NameWithApostropheIsStoredUnchanged)
{
    const QString nazwa = QStringLiteral("Zadanie O'Briena");
    const qlonglong id = harmonogram(0, 0, QDate(2024, 12, 31), 0, nazwa);
    qx::schedules::GenerujHarmonogram(edit(), id, QDate(2024, 1, 1));
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT NAZWAAKCJI FROM RV_HARMONOGRAM WHERE IDWIERSZAHARMONOGRAMU = ?"),
                          Params(QVariantList{id})).value(0).toString(), nazwa);
}

// The end of 1 January 1980 counts as no end. Firm 12 is added after the schedule and never linked
// by the test, so its rows can come only from the extension.
TEST_P(ScheduleGenerationDbTest, DailyExtensionLinksNewFirmsOnceADay)
{
    const qlonglong id = harmonogram(3, 25, QDate(1980, 1, 1));
    edit().exec(QStringLiteral("UPDATE RV_ZDARZENIE_ZAPLANOWANE SET DLAWSZYSTKICH = 1 WHERE ID = ?"), Params(QVariantList{id}));
    firma(12, "Beta", QDate(2024, 1, 1));
    EXPECT_TRUE(qx::schedules::RozszerzHarmonogramy(edit(), QDate(2024, 6, 1)));
    // The same day again: the call reports that it did nothing.
    EXPECT_FALSE(qx::schedules::RozszerzHarmonogramy(edit(), QDate(2024, 6, 1)));
    // From today on: June to December for both firms.
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_HARMONOGRAM WHERE IDFIRMYUDZIALOWCA = 12")).value(0).toInt(), 7);
    // The link to firm 11 made by harmonogram() and the new one to firm 12.
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_FIRMY_HARMONOGRAMU WHERE IDHARMONOGRAMU = ?"),
                          Params(QVariantList{id})).value(0).toInt(), 2);
}

// Schedules of every side and kind that share rules with different ends,
// one keeping rows already: generated together they give each schedule the
// rows it gets alone.
TEST_P(ScheduleGenerationDbTest, ManySchedulesAtOnceGiveTheRowsOfEachAlone)
{
    // Firms 11, 12 and 13 work in 2024, 2025 and 2026, so one endless rule stops in a different
    // year for each.
    firma(12, "Beta", QDate(2025, 4, 1));
    firma(13, "Gamma", QDate(2026, 1, 1));
    // Number 12 is now both a firm and an owner, with different working years, so taking one side
    // for the other would show in the dates. Owner 14 has no working month at all.
    edit().exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, MIESIAC_AKTUALNY) VALUES "
                               "(12, 'Kowal', 'Jan', ?), (14, 'Nowak', 'Anna', NULL)"),
                Params(QVariantList{QDate(2027, 1, 1)}));
    const QVariant bezKonca(QMetaType::fromType<QDate>());
    // The positions matter, as the code below picks schedules by index: 0 keeps rows, 1 is linked
    // twice, 6 gets another start, 7 turns to owners and 8 loses its link.
    const QList<qlonglong> id{
        harmonogram(3, 25, QDate(2024, 12, 31)),
        harmonogram(3, 25, bezKonca),                        // the same rule without end
        harmonogram(3, 25, QDate(1980, 1, 1), 7, QStringLiteral("PIT")),
        harmonogram(4, -301, QDate(2025, 6, 30)),
        harmonogram(1, 0, QDate(2024, 3, 31), 3),
        harmonogram(2, 5, bezKonca, 4),
        harmonogram(5, 0, bezKonca, 0),
        harmonogram(3, 31, bezKonca, 0, QStringLiteral("Udziałowiec")),
        harmonogram(3, 10, QDate(2024, 12, 31)),             // linked to nobody
    };
    edit().exec(QStringLiteral("UPDATE RV_ZDARZENIE_ZAPLANOWANE SET DATAPOCZATKOWA = ? WHERE ID = ?"),
                Params(QVariantList{QDate(2024, 2, 14), id[6]}));
    // With CZYFIRMA at 0 the linked numbers are read as owners, not firms.
    edit().exec(QStringLiteral("UPDATE RV_ZDARZENIE_ZAPLANOWANE SET CZYFIRMA = 0, IDZDARZENIAWEWNETRZNEGO = 3 WHERE ID = ?"),
                Params(QVariantList{id[7]}));
    // Removes the link to firm 11 that harmonogram() always makes.
    edit().exec(QStringLiteral("DELETE FROM RV_FIRMY_HARMONOGRAMU WHERE IDHARMONOGRAMU = ?"), Params(QVariantList{id[8]}));
    // Adds three links to each of the first eight schedules, except number 14 for the first. The
    // test makes no firm 14, so on the firm side that link names nobody it has set up.
    for (int i = 0; i < 8; ++i)
        for (int f : {12, 13, 14})
            if (i != 0 || f != 14)
                edit().exec(QStringLiteral("INSERT INTO RV_FIRMY_HARMONOGRAMU (IDHARMONOGRAMU, IDFIRMYUDZIALOWCA) VALUES (?, ?)"),
                            Params(QVariantList{id[i], f}));
    // A link twice gives its rows once.
    edit().exec(QStringLiteral("INSERT INTO RV_FIRMY_HARMONOGRAMU (IDHARMONOGRAMU, IDFIRMYUDZIALOWCA) VALUES (?, 12)"),
                Params(QVariantList{id[1]}));
    // The first keeps a performed row and one moved by hand.
    qx::schedules::GenerujHarmonogram(edit(), id[0], QDate(2024, 6, 1));
    // No firm is named, so 25 July becomes performed for each firm of this schedule; the change by
    // hand that follows touches firm 12 alone.
    edit().exec(QStringLiteral("UPDATE RV_HARMONOGRAM SET IDWYKONANIA = 5 WHERE IDWIERSZAHARMONOGRAMU = ? AND DATAPLANOWANA = ?"),
                Params(QVariantList{id[0], QDate(2024, 7, 25)}));
    edit().exec(QStringLiteral("UPDATE RV_HARMONOGRAM SET RECZNIEMODYFIKOWANY = 1, DATAPLANOWANA = ? "
                               "WHERE IDWIERSZAHARMONOGRAMU = ? AND DATAPLANOWANA = ? AND IDFIRMYUDZIALOWCA = 12"),
                Params(QVariantList{QDate(2024, 9, 20), id[0], QDate(2024, 9, 25)}));
    // Clears the untouched rows of all schedules, so both ways of generating start from the same
    // kept rows.
    const auto odnow = [&] {
        edit().exec(QStringLiteral("DELETE FROM RV_HARMONOGRAM WHERE IDWYKONANIA = 0 AND RECZNIEMODYFIKOWANY = 0"));
    };
    // Hides the fixture's method of the same name. Each row becomes one line of text and the lines
    // are sorted, so the order of insertion does not matter but a doubled row still shows.
    const auto wiersze = [&] {
        QStringList l;
        for (auto r = edit().exec(QStringLiteral("SELECT IDWIERSZAHARMONOGRAMU, IDFIRMYUDZIALOWCA, CZYFIRMA, "
                                                 "IDZDARZENIAWEWNETRZNEGO, NAZWAAKCJI, DATAPLANOWANA, DATAPRZYPOMNIENIA, "
                                                 "IDWYKONANIA, RECZNIEMODYFIKOWANY FROM RV_HARMONOGRAM"));
             !r.eof(); r.next()) {
            QStringList w;
            // Columns 5 and 6 are the planned and reminder dates, written in ISO form so that the
            // text does not depend on a driver's date format.
            for (int i = 0; i < 9; ++i)
                w << (i == 5 || i == 6 ? r.value(i).toDate().toString(Qt::ISODate) : r.value(i).toString());
            l << w.join(u'|');
        }
        l.sort();
        return l;
    };
    // First without a lower bound, then from 1 March. The rows of the second pass stay in the
    // table, and the counts after the loop rely on that.
    for (const QDate& od : {QDate(), QDate(2024, 3, 1)}) {
        odnow();
        int dodaneOsobno = 0;
        for (qlonglong h : id)
            dodaneOsobno += qx::schedules::GenerujHarmonogram(edit(), h, QDate(2024, 6, 1), od);
        const QStringList osobno = wiersze();
        odnow();
        const int dodaneRazem = qx::schedules::GenerujHarmonogramy(edit(), id, QDate(2024, 6, 1), od);
        EXPECT_EQ(wiersze(), osobno) << od.toString(Qt::ISODate).toStdString();
        // The joint call must also report as many added rows as the single calls together.
        EXPECT_EQ(dodaneRazem, dodaneOsobno);
    }
    // Sides and ends as the rules give them: owner 12 to its working year
    // 2027, owner 14 without one to this year; firm 13 to 2026.
    const auto ostatni = [&](qlonglong h, int f) {
        // Yields the last planned date and the number of rows for one schedule and one linked
        // number.
        return edit().exec(QStringLiteral("SELECT MAX(DATAPLANOWANA), COUNT(*) FROM RV_HARMONOGRAM "
                                          "WHERE IDWIERSZAHARMONOGRAMU = ? AND IDFIRMYUDZIALOWCA = ?"),
                           Params(QVariantList{h, f}));
    };
    EXPECT_EQ(ostatni(id[7], 12).value(0).toDate(), QDate(2027, 12, 31));
    // Without a working month the year of the current date, 2024, is used.
    EXPECT_EQ(ostatni(id[7], 14).value(0).toDate(), QDate(2024, 12, 31));
    // 25 December 2026 is a Friday and a day off, the 26th is a day off too and the 27th a Sunday,
    // so the row lands on Monday the 28th.
    EXPECT_EQ(ostatni(id[1], 13).value(0).toDate(), QDate(2026, 12, 28));
    // Here the 25th and 26th are Thursday and Friday, and the weekend follows, which gives the
    // 29th.
    EXPECT_EQ(ostatni(id[1], 12).value(0).toDate(), QDate(2025, 12, 29));
    // March 2024 to December 2025 once, though linked twice.
    EXPECT_EQ(ostatni(id[1], 12).value(1).toInt(), 22);
    // The kept rows stay once beside the rule's ten from March: the
    // performed 25 July not doubled, the hand row beside 25 September.
    EXPECT_EQ(ostatni(id[0], 12).value(1).toInt(), 11);
    // March to December, with the performed 25 July among the ten. Firm 13 has no row moved by
    // hand, hence one fewer than firm 12.
    EXPECT_EQ(ostatni(id[0], 13).value(1).toInt(), 10);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_HARMONOGRAM WHERE IDWIERSZAHARMONOGRAMU = ?"),
                          Params(QVariantList{id[8]})).value(0).toInt(), 0);
}

// Repeats each test for every engine that engines() lists.
INSTANTIATE_TEST_SUITE_P(Db, ScheduleGenerationDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
