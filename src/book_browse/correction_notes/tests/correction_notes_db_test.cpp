// SPDX-License-Identifier: GPL-3.0-or-later
// The notes' table and view on both engines: a note inserted by the form's
// statement gets its identity and reads back through the view with its
// entry's columns; the update leaves the entry alone; the duplicate check of
// kind NK looks only at the firm's notes of the same year and never at the
// note itself; the print slots come from the entry (date and direction).
#include "book_browse/correction_notes/correction_notes.h"
#include "core/numbering/numbering.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <gtest/gtest.h>

namespace qx::book_browse::correction_notes_test {
namespace {

// Runs the note statements, the duplicate check and the print data against a database that holds
// three entries, two of firm 1 and one of firm 2. SetUp creates the entries through zapis, and the
// tests add notes to them through nota, which returns the identity that later reads, updates and
// checks rely on. The current firm is shared session state, set before a test and cleared after
// it.
class CorrectionNotes : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the user, the login and the inserted rows below
        // depend on what it prepares.
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        // Entries 10 and 11 belong to this firm. NumerIstnieje is not passed a firm, so the tests
        // have no argument through which to choose one.
        AktualnaFirma.Id = 1;
        zapis(10, 1, 2, QStringLiteral("FZ/1"), QDate(2024, 3, 5));
        zapis(11, 1, 1, QStringLiteral("FS/1"), QDate(2024, 3, 6));
        zapis(12, 2, 2, QStringLiteral("FZ/9"), QDate(2024, 3, 7));   // another firm
    }
    void TearDown() override
    {
        // Cleared so that the firm chosen in SetUp does not carry over into the next test.
        AktualnaFirma = {};
        RightsDbTest::TearDown();
    }
    void zapis(int id, int firma, int kierunek, const QString& numer, const QDate& data)
    {
        // The values are bound, not pasted into the text, so the apostrophe in the address needs
        // no escaping.
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                            "KONTRAHENT_NAZWA, KONTRAHENT_NIP, KONTRAHENT_ADRES) values (?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, firma, kierunek, numer, data, QStringLiteral("Żuraw sp. z o.o."), QStringLiteral("526-025-02-74"),
              QStringLiteral("ul. O'Hary 5")});
    }
    // Adds an unconfirmed note to the given entry and returns its identity. The entry must already
    // exist for the view to have something to join.
    int nota(int zapis, const QString& numer, const QDate& data)
    {
        qx::db::Connection& c = dm->EditConnection.Physical();
        // Replaces the placeholder :ID_Zapisu with :zapis, and the map below must use the new
        // name. The column ID_Zapisu in the insert's column list has no colon, so the replacement
        // leaves it alone.
        qx::db::Result r = c.exec(DodanieNoty().replace(QStringLiteral(":ID_Zapisu"), QStringLiteral(":zapis")),
                                  qx::db::Params(QVariantMap{{QStringLiteral("zapis"), zapis},
                                                             {QStringLiteral("Numer"), numer},
                                                             {QStringLiteral("DATA_WYSTAWIENIA"), data},
                                                             {QStringLiteral("Bylo"), QStringLiteral("Było 'x'")},
                                                             {QStringLiteral("Ma_Byc"), QStringLiteral("Ma być")},
                                                             {QStringLiteral("Uwagi"), QVariant()},
                                                             {QStringLiteral("Potwierdzona"), 0},
                                                             {QStringLiteral("DataPotwierdzenia"),
                                                              QVariant(QMetaType(QMetaType::QDate))}}));
        // The single column of the returned row is the ID named in the insert's returning clause.
        return r.value(0).toInt();
    }
};

// Follows one note from insert through the view to an update, checking at the end that it still
// points to entry 10.
TEST_P(CorrectionNotes, TheInsertReturnsItsIdentityAndTheViewJoinsTheEntry)
{
    const int a = nota(10, QStringLiteral("NK/1"), QDate(2024, 4, 1));
    // The second note only shows that two inserts get different identities; the reads below use
    // the first.
    const int b = nota(11, QStringLiteral("NK/2"), QDate(2024, 4, 2));
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    // The list select has no condition of its own, so a where clause can be added directly to its
    // end.
    qx::db::Result r = dm->BrowseConnection.Execute(ZrodloListyNot() + QStringLiteral(" where ID = ?"),
                                                    qx::db::Params(QVariantList{a}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(QStringLiteral("ID_ZAPISU")).toInt(), 10);
    EXPECT_EQ(r.value(QStringLiteral("NUMER")).toString(), QStringLiteral("NK/1"));
    EXPECT_EQ(r.value(QStringLiteral("NR_DOKUMENTU")).toString(), QStringLiteral("FZ/1"));
    EXPECT_EQ(r.value(QStringLiteral("DATA_ZAPISU")).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(r.value(QStringLiteral("KONTRAHENT_ADRES")).toString(), QStringLiteral("ul. O'Hary 5"));
    EXPECT_EQ(r.value(QStringLiteral("ID_FIRMY")).toInt(), 1);
    EXPECT_EQ(r.value(QStringLiteral("BYLO")).toString(), QStringLiteral("Było 'x'"));
    EXPECT_EQ(r.value(QStringLiteral("Potwierdzona")).toInt(), 0);
    EXPECT_TRUE(r.value(QStringLiteral("DataPotwierdzenia")).isNull());

    // The map must name the update's parameters, including parID, which picks the row. None of
    // them carries the entry, so ID_ZAPISU has to come back as 10 below.
    dm->EditConnection.Execute(ZmianaNoty(), qx::db::Params(QVariantMap{
                                                 {QStringLiteral("Numer"), QStringLiteral("NK/7")},
                                                 {QStringLiteral("DATA_WYSTAWIENIA"), QDate(2024, 5, 1)},
                                                 {QStringLiteral("Bylo"), QString()},
                                                 {QStringLiteral("Ma_Byc"), QString()},
                                                 {QStringLiteral("Uwagi"), QStringLiteral("u")},
                                                 {QStringLiteral("Potwierdzona"), 1},
                                                 {QStringLiteral("DataPotwierdzenia"), QDate(2024, 5, 3)},
                                                 {QStringLiteral("parID"), a}}));
    // Reads the table instead of the view, so the values checked are the ones stored in the note's
    // own row.
    qx::db::Result z = dm->BrowseConnection.Execute(
        QStringLiteral("select ID_ZAPISU, NUMER, POTWIERDZONA, DATAPOTWIERDZENIA from RV_NOTY_KORYGUJACE where ID = ?"),
        qx::db::Params(QVariantList{a}));
    EXPECT_EQ(z.value(0).toInt(), 10);
    EXPECT_EQ(z.value(1).toString(), QStringLiteral("NK/7"));
    EXPECT_EQ(z.value(2).toInt(), 1);
    EXPECT_EQ(z.value(3).toDate(), QDate(2024, 5, 3));
}

TEST_P(CorrectionNotes, ATakenNumberIsTheFirmsWithinTheYearAndNeverTheNoteItself)
{
    // This identity is passed in the third case, where the note must not count as a duplicate of
    // itself.
    const int a = nota(10, QStringLiteral("NK/1"), QDate(2024, 4, 1));
    nota(12, QStringLiteral("NK/5"), QDate(2024, 4, 1));   // the other firm's
    // Dated on the last day of 2023, so the NK/3 cases can test both sides of the year boundary: 1
    // January 2023 finds it taken, 1 January 2024 does not.
    nota(10, QStringLiteral("NK/3"), QDate(2023, 12, 31));
    // An id of 0 excludes no stored note, since the identities handed out are above 0. The year
    // decides, not the distance in days: NK/1 from April 2024 is taken on 31 December 2024 but
    // free one day later. The last case expects letter case to matter, so nk/1 is free.
    const struct {
        int id;
        const char* numer;
        QDate data;
        bool zajety;
    } przypadki[] = {
        {0, "NK/1", QDate(2024, 12, 31), true},
        {0, "NK/1", QDate(2025, 1, 1), false},    // another year
        {a, "NK/1", QDate(2024, 6, 1), false},    // its own number
        {0, "NK/5", QDate(2024, 4, 1), false},    // another firm's note
        {0, "NK/3", QDate(2023, 1, 1), true},
        {0, "NK/3", QDate(2024, 1, 1), false},
        {0, "nk/1", QDate(2024, 4, 1), false},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed number, date and id tell which
    // case failed.
    for (const auto& p : przypadki)
        EXPECT_EQ(NumerIstnieje(*dm, p.id, RodzajNumeracjiNot, QString::fromLatin1(p.numer), p.data), p.zajety)
            << p.numer << ' ' << p.data.toString(Qt::ISODate).toStdString() << " id " << p.id;
}

// Checks which print values are passed in by the caller and which are read from the entry.
TEST_P(CorrectionNotes, TheListWindowsPrintTakesTheEntrysDateAndDirection)
{
    const int a = nota(10, QStringLiteral("NK/1"), QDate(2024, 4, 1));
    // K, A, N and the invoice number are passed through unchanged. The date must be the entry's 5
    // March 2024, not the note's 1 April, and the direction 2 comes from the same row.
    const DaneWydrukuNoty d = DaneWydrukuZListy(dm->BrowseConnection.Physical(), a, 1, 10, QStringLiteral("K"),
                                                QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("FZ/1"));
    EXPECT_EQ(SlotyWydrukuNoty(d), (QVariantList{a, 1, QStringLiteral("K"), QStringLiteral("A"), QStringLiteral("N"),
                                                 QStringLiteral("FZ/1"), QDate(2024, 3, 5), 2}));
    // Entries 11 and 10 were created with directions 1 and 2, so a fixed answer would fail one of
    // these two checks.
    EXPECT_EQ(KierunekZapisu(dm->BrowseConnection.Physical(), 11), 1);
    EXPECT_EQ(KierunekZapisu(dm->BrowseConnection.Physical(), 10), 2);
    // The entry is gone: no date, no direction.
    const DaneWydrukuNoty brak = DaneWydrukuZListy(dm->BrowseConnection.Physical(), a, 1, 99, {}, {}, {}, {});
    EXPECT_FALSE(brak.DataFaktury.isValid());
    EXPECT_EQ(brak.Kierunek, 0);
    EXPECT_EQ(KierunekZapisu(dm->BrowseConnection.Physical(), 99), 0);
}

// Runs each of the tests above once for every engine that engines() lists.
INSTANTIATE_TEST_SUITE_P(Db, CorrectionNotes, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::correction_notes_test
