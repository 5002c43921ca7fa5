// SPDX-License-Identifier: GPL-3.0-or-later
// The five consistency checks called as the window calls them, on both
// engines: which rows each rule lists and with which columns; the
// confirmations of check 4 (the "(0)" batch, a deleted entry, confirmed
// entries left out of the next run); the procedure calls and the print-out
// lines as golden texts.
#include "book_browse/diagnostics/diagnostics.h"
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <QDateTime>
#include <gtest/gtest.h>

namespace qx::book_browse::diagnostics_test {
namespace {

// Seeds rows straight into the tables, runs the statement text that WywolanieSprawdzenia returns
// on the browse connection, and compares ids, cells or column names with literals. zapis writes
// the entries of checks 3, 4 and 5; wiersze reads a result as text and identyfikatory reduces that
// to ids, while potwierdzone reads back what ZapiszPotwierdzenia stored. Confirmations go in
// through EditConnection and are read through BrowseConnection, so a write must be visible to the
// other at once. The DiagnosticsCalls tests compare built texts and need no database.
class Diagnostics : public qx::test::RightsDbTest {
protected:
    // User 1 is logged in; user 2 is there so that check 1 can tell the deletions of two users
    // apart. Register 4 is the default register of zapis, and its name comes back in the NAZWA
    // column of check 5.
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        addUser(2, {1});
        login(1);
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) values (4, 1, 'Sprzedaż C2.12')"));
    }
    // The contractor name is derived from the document number: FS/1 gives "Kontrahent FS/1". The
    // net amount is the stored integer with no scaling, so 123450000 passed here is expected as
    // the text 123450000. Register 4 is used for other firms' entries too unless a caller passes
    // another.
    void zapis(int id, int firma, int kierunek, int typVat, const QString& numer, const QDate& data, qint64 netto = 0,
               int rejestr = 4)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, NR_DOKUMENTU, DATA_ZAPISU, "
                            "KONTRAHENT_NAZWA, ID_REJESTRU_VAT, WARTOSC_NETTO) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, firma, kierunek, typVat, numer, data, QStringLiteral("Kontrahent ") + numer, rejestr, netto});
    }
    QList<QStringList> wiersze(const QString& wywolanie)
    {
        QList<QStringList> w;
        qx::db::Result r = dm->BrowseConnection.Execute(wywolanie);
        for (; !r.eof(); r.next()) {
            QStringList t;
            // left(-1) returns the whole string, so the id is never cut. Other cells stop at 19
            // characters, the length of "2024-03-01 10:00:00", which drops any fraction of a
            // second or zone that one engine might add. Long texts are cut as well, so keep
            // expected cells within 19 characters.
            for (int i = 0; i < r.columnCount(); ++i)
                t << r.value(i).toString().left(i == 0 ? -1 : 19);
            w << t;
        }
        return w;
    }
    // Names are upper-cased because PostgreSQL folds unquoted names to lower case while SQLite
    // keeps them as written; one literal list then fits both engines.
    QStringList kolumny(const QString& wywolanie)
    {
        qx::db::Result r = dm->BrowseConnection.Execute(wywolanie);
        QStringList k;
        for (int i = 0; i < r.columnCount(); ++i)
            k << r.columnName(i).toUpper();
        return k;
    }
    // Keeps the order of the rows, so comparing with a list checks the sorting as well as the
    // selection.
    QList<int> identyfikatory(const QString& wywolanie)
    {
        QList<int> id;
        for (const QStringList& w : wiersze(wywolanie))
            id << w.value(0).toInt();
        return id;
    }
    // Expects object type 8, error type 4 and flag 1 on each row of the table, not just on those
    // of check 4. Use it only while no other confirmations are stored: once
    // CheckFourLeavesOutConfirmedEntries adds a row of error type 3, it counts with its own
    // queries instead.
    QList<int> potwierdzone()
    {
        QList<int> id;
        qx::db::Result r = dm->BrowseConnection.Execute(
            QStringLiteral("select IDObiektu, IDTypuObiektu, IDTypuBledu, Flaga from RV_POTWIERDZ_POPRAWN order by 1"));
        for (; !r.eof(); r.next()) {
            EXPECT_EQ(r.value(1).toInt(), 8);
            EXPECT_EQ(r.value(2).toInt(), 4);
            EXPECT_EQ(r.value(3).toInt(), 1);
            id << r.value(0).toInt();
        }
        return id;
    }
};

// The texts are compared exactly, leading and trailing blanks included. Firm 7 is handed to checks
// 1 and 2 as well, but does not appear in their calls: check 2 ends in a fixed 0. Check 5 passes
// even a negative firm through unchanged, and numbers outside 1 to 5 give an empty text.
TEST(DiagnosticsCalls, TheCallsOfTheChecks)
{
    EXPECT_EQ(WywolanieSprawdzenia(1, 7), QStringLiteral(" exec RV_ListaSeryjnychUsuniecZapisow "));
    EXPECT_EQ(WywolanieSprawdzenia(2, 7), QStringLiteral("exec RV_PrzywracaniaPozycjiDWAAmortyzacji 0"));
    EXPECT_EQ(WywolanieSprawdzenia(3, 7), QStringLiteral(" exec RV_ListaBlednychRozrachunkowWNT 7"));
    EXPECT_EQ(WywolanieSprawdzenia(4, 12), QStringLiteral(" exec RV_ListaZmodyfikowanychImportem 12"));
    EXPECT_EQ(WywolanieSprawdzenia(5, -3), QStringLiteral(" exec RV_ListaSTC212WRejestrzeSprzedazy -3"));
    EXPECT_TRUE(WywolanieSprawdzenia(0, 7).isEmpty());
    EXPECT_TRUE(WywolanieSprawdzenia(6, 7).isEmpty());
    // The 0 in front keeps the brackets filled when nothing is ticked; PostgreSQL rejects an empty
    // "in ()". Real ids follow it in the order given.
    EXPECT_EQ(ListaPotwierdzen({}), QStringLiteral("(0)"));
    EXPECT_EQ(ListaPotwierdzen({5, 12}), QStringLiteral("(0,5,12)"));
}

TEST(DiagnosticsCalls, ThePrintOutLines)
{
    // After the caption and width, the first flag right-aligns the heading and the second the
    // cells. "Data zapisu" with false, true therefore starts at the left of its 12 characters,
    // while 2024-03-05 below it is padded by two blanks in front.
    const QList<KolumnaWydrukuKontroli> k{{QStringLiteral("Nr dokumentu"), 14, false, false},
                                          {QStringLiteral("Data zapisu"), 12, false, true},
                                          {QStringLiteral("Wartość netto"), 15, true, true}};
    // 41 is the sum of the widths 14, 12 and 15 and sets the length of the rules.
    const QStringList linie = LinieWydrukuKontroli(
        TytulWydrukuKontroli(5), QStringLiteral("Firma Testowa"), QDate(2024, 3, 7), k, 41,
        {{QStringLiteral("FS/1"), QStringLiteral("2024-03-05"), QStringLiteral("1 234,50")},
         {QStringLiteral("FS/2017/03/000123"), QStringLiteral("2024-03-06"), QStringLiteral("7,00")}});
    // A value wider than its column is not cut but pushes the rest to the right: FS/2017/03/000123
    // has 17 characters in a column of 14, so that line is 44 long instead of 41. The day has two
    // digits and the month is spelled in its base form.
    EXPECT_EQ(linie, (QStringList{
                         QStringLiteral("========================================="),
                         QStringLiteral("Zestawienie dokumentów koniecznych do zweryfikowania"),
                         QStringLiteral("Firma :Firma Testowa"),
                         QStringLiteral("Na dzień    :\t07 marzec 2024"),
                         QStringLiteral("========================================="),
                         QString(),
                         QStringLiteral("Nr dokumentu  Data zapisu   Wartość netto"),
                         QStringLiteral("-----------------------------------------"),
                         QStringLiteral("FS/1            2024-03-05       1 234,50"),
                         QStringLiteral("FS/2017/03/000123  2024-03-06           7,00"),
                     }));
    // Checks 1 and 2 name no firm.
    const QStringList bez = LinieWydrukuKontroli(TytulWydrukuKontroli(1), QString(), QDate(2024, 3, 7), k, 3, {});
    // An empty firm name drops the whole "Firma :" line, so the date moves up to third place. The
    // rules follow the width argument and not the columns: 3 gives "===" although the same columns
    // add up to 41. The blank at the end of the title belongs to the text.
    EXPECT_EQ(bez.mid(0, 4), (QStringList{QStringLiteral("==="),
                                          QStringLiteral("Zestawienie prawdopodobnie nieprawidłowych operacji "
                                                         "usunięcia dokumentów "),
                                          QStringLiteral("Na dzień    :\t07 marzec 2024"), QStringLiteral("===")}));
    EXPECT_EQ(TytulWydrukuKontroli(2), QStringLiteral("Zestawienie dowodów wewnętrznych nie posiadających pozycji "));
    EXPECT_EQ(TytulWydrukuKontroli(3), QStringLiteral("Zestawienie rozliczeń dokumentów w kwotach brutto zamiast netto"));
    // Check 4 has the same title as check 5, whose title heads the print-out above.
    EXPECT_EQ(TytulWydrukuKontroli(4), QStringLiteral("Zestawienie dokumentów koniecznych do zweryfikowania"));
    EXPECT_TRUE(TytulWydrukuKontroli(6).isEmpty());
}

// Entries 3 to 6 each miss one condition (firm, direction or type), so a condition lost from the
// procedure shows up as an extra row. Entry 2 is expected before entry 1: the list does not go by
// id but by date or number, which agree here.
TEST_P(Diagnostics, CheckFiveListsTheFirmsSalesEntriesOfTypeSeven)
{
    zapis(1, 1, 1, 7, QStringLiteral("FS/2"), QDate(2024, 3, 6), 123450000);
    zapis(2, 1, 1, 7, QStringLiteral("FS/1"), QDate(2024, 3, 5), 10000);
    zapis(3, 2, 1, 7, QStringLiteral("FS/X"), QDate(2024, 3, 5));    // another firm
    zapis(4, 1, 2, 7, QStringLiteral("FZ/1"), QDate(2024, 3, 5));    // a purchase
    zapis(5, 1, 1, 1, QStringLiteral("FS/3"), QDate(2024, 3, 5));    // a domestic sale
    zapis(6, -1, 1, 7, QStringLiteral("FS/B"), QDate(2024, 3, 5));   // the buffer
    EXPECT_EQ(kolumny(WywolanieSprawdzenia(5, 1)),
              (QStringList{QStringLiteral("ID"), QStringLiteral("NR_DOKUMENTU"), QStringLiteral("KONTRAHENT_NAZWA"),
                           QStringLiteral("DATA_ZAPISU"), QStringLiteral("NAZWA"), QStringLiteral("WARTOSC_NETTO")}));
    EXPECT_EQ(wiersze(WywolanieSprawdzenia(5, 1)),
              (QList<QStringList>{{QStringLiteral("2"), QStringLiteral("FS/1"), QStringLiteral("Kontrahent FS/1"),
                                   QStringLiteral("2024-03-05"), QStringLiteral("Sprzedaż C2.12"), QStringLiteral("10000")},
                                  {QStringLiteral("1"), QStringLiteral("FS/2"), QStringLiteral("Kontrahent FS/2"),
                                   QStringLiteral("2024-03-06"), QStringLiteral("Sprzedaż C2.12"),
                                   QStringLiteral("123450000")}}));
    // A firm without entries gives an empty result, not an error.
    EXPECT_TRUE(wiersze(WywolanieSprawdzenia(5, 3)).isEmpty());
}

TEST_P(Diagnostics, CheckThreeListsWntSettledInGross)
{
    // zapis has no parameters for the settlement columns, so they are set by an update afterwards.
    // The id is also the day in February and part of the number, which limits it to 1 to 29.
    const auto wnt = [this](int id, int typ, int rodzaj, qint64 wartosc, qint64 pozostalo) {
        zapis(id, 1, 2, typ, QStringLiteral("WNT/%1").arg(id), QDate(2024, 2, id));
        exec(QStringLiteral("update RV_ZAPIS set RODZAJKWOTYROZRACH = ?, WARTOSC = ?, POZOSTALO = ? where ID = ?"),
             {rodzaj, wartosc, pozostalo, id});
    };
    // The last expected column is the value less what remains: 1230000 - 230000 = 1000000. Entry 4
    // has 50000 - 50000 = 0 and is listed all the same, so a settled amount is no condition; type
    // 5 and RODZAJKWOTYROZRACH 1 decide.
    wnt(1, 5, 1, 1230000, 230000);
    wnt(2, 5, 0, 1230000, 0);     // net
    wnt(3, 4, 1, 1230000, 0);     // domestic purchase
    wnt(4, 5, 1, 50000, 50000);
    EXPECT_EQ(wiersze(WywolanieSprawdzenia(3, 1)),
              (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("2024-02-01"), QStringLiteral("Zakup WNT"),
                                   QStringLiteral("WNT/1"), QStringLiteral("1230000"), QStringLiteral("0"),
                                   QStringLiteral("230000"), QStringLiteral("1000000")},
                                  {QStringLiteral("4"), QStringLiteral("2024-02-04"), QStringLiteral("Zakup WNT"),
                                   QStringLiteral("WNT/4"), QStringLiteral("50000"), QStringLiteral("0"),
                                   QStringLiteral("50000"), QStringLiteral("0")}}));
    // Pins the names of the second and third columns alone; the other columns are checked by their
    // values above.
    EXPECT_EQ(kolumny(WywolanieSprawdzenia(3, 1)).mid(1, 2),
              (QStringList{QStringLiteral("DATA_ZAPISU"), QStringLiteral("TYP_VAT_TXT")}));
}

TEST_P(Diagnostics, CheckOneListsRunsOfFiveDeletionsWithinAMinute)
{
    int id = 0;
    // Ids are handed out in the order of the calls, starting at 1, and the ranges named below and
    // the expected list rely on that. Each row is a deletion (-1) of an object of type 8 with
    // owner kind 1; the user, the firm and the time vary.
    const auto usuniecie = [&](int uzytkownik, int firma, const QDateTime& kiedy) {
        ++id;
        exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, NrDokumentu, IDUzytkownika, "
                            "TypWlasciciela, IDWlasciciela, NazwaWlasciciela, DataModyfikacji) "
                            "values (?, 8, -1, ?, ?, ?, 1, ?, ?, ?)"),
             {id, 100 + id, QStringLiteral("D/%1").arg(id), uzytkownik, firma, QStringLiteral("Firma %1").arg(firma),
              kiedy});
    };
    // All series start from this moment or 600 seconds after it, so the first three overlap in
    // time and must be kept apart by user and firm.
    const QDateTime t0(QDate(2024, 3, 1), QTime(10, 0, 0));
    // A run: five within 60 seconds (1-5), then a sixth joining it (6).
    for (int s : {0, 10, 20, 30, 60, 65})
        usuniecie(1, 1, t0.addSecs(s));
    // Four only (7-10); five spread over 61 seconds (11-15).
    for (int s : {0, 1, 2, 3})
        usuniecie(2, 1, t0.addSecs(s));
    // Same user as the run above, but another firm, and one second past the limit: 0 to 61 is too
    // long, whereas 0 to 60 still counted. The sixth deletion above, at 65, belongs because 10,
    // 20, 30, 60 and 65 make five within 55 seconds.
    for (int s : {0, 15, 30, 45, 61})
        usuniecie(1, 2, t0.addSecs(s));
    // Five of one user in two firms (16-20) and an added record (21).
    for (int s : {0, 1, 2})
        usuniecie(1, 3, t0.addSecs(600 + s));
    // With the three before it this makes five deletions by user 1 in five seconds, but split 3
    // and 2 between firms 3 and 4. Runs are counted per user and owner, so neither part reaches
    // five.
    for (int s : {3, 4})
        usuniecie(1, 4, t0.addSecs(600 + s));
    // An addition by user 1 in firm 1 at second 5, in the middle of the listed run. It must stay
    // out although user, firm and time fit.
    exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, IDUzytkownika, TypWlasciciela, "
                        "IDWlasciciela, DataModyfikacji) values (99, 8, 1, 1, 1, 1, 1, ?)"),
         {t0.addSecs(5)});
    EXPECT_EQ(identyfikatory(WywolanieSprawdzenia(1, 0)), (QList<int>{1, 2, 3, 4, 5, 6}));
    const QList<QStringList> w = wiersze(WywolanieSprawdzenia(1, 0));
    // ASSERT stops the test here on an empty list; the w[0] below would otherwise read past its
    // end.
    ASSERT_FALSE(w.isEmpty());
    EXPECT_EQ(w[0].value(1), QStringLiteral("Firma 1"));
    EXPECT_EQ(w[0].value(3), QStringLiteral("D/1"));
    EXPECT_EQ(w[0].value(4), QStringLiteral("2024-03-01 10:00:00"));
    // The time comes back under the procedure's own name DATACZASMODYFIKACJI, not the table's
    // DataModyfikacji.
    EXPECT_EQ(kolumny(WywolanieSprawdzenia(1, 0)),
              (QStringList{QStringLiteral("ID"), QStringLiteral("NAZWAWLASCICIELA"), QStringLiteral("DOTYCZY"),
                           QStringLiteral("NRDOKUMENTU"), QStringLiteral("DATACZASMODYFIKACJI")}));
}

TEST_P(Diagnostics, CheckTwoListsInternalDocumentsWithoutItems)
{
    // The short and the full name differ on purpose: the check has to show NAZWA_PELNA, "Firma
    // Pierwsza", and not "F".
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA) values (71, 'F', 'Firma Pierwsza')"));
    exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA) values (1, 71, 'DW/1', ?), "
                        "(2, 71, 'DW/2', ?)"),
         {QDate(2024, 1, 2), QDate(2024, 1, 3)});
    // The one item belongs to document 2 and takes it off the list; document 1 has none and
    // remains.
    exec(QStringLiteral("insert into RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST) values (1, 2, 'pozycja')"));
    const QList<QStringList> w = wiersze(WywolanieSprawdzenia(2, 0));
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].value(0), QStringLiteral("1"));
    EXPECT_EQ(w[0].value(1), QStringLiteral("Firma Pierwsza"));
    EXPECT_EQ(w[0].value(2), QStringLiteral("DW/1"));
    EXPECT_EQ(w[0].value(3), QStringLiteral("2024-01-02"));
    EXPECT_EQ(kolumny(WywolanieSprawdzenia(2, 0)),
              (QStringList{QStringLiteral("ID"), QStringLiteral("NAZWA_PELNA"), QStringLiteral("NUMER"),
                           QStringLiteral("DATA")}));
}

TEST_P(Diagnostics, CheckFourLeavesOutConfirmedEntries)
{
    // Ids 1 to 3 serve as the day, the number and the amount too. Entry 3 is never marked as
    // changed by an import, and entry 4 is marked but belongs to firm 2, so firm 1 gets 1 and 2.
    for (int id : {1, 2, 3})
        zapis(id, 1, 2, 4, QStringLiteral("FZ/%1").arg(id), QDate(2024, 1, id), 10000 * id);
    zapis(4, 2, 2, 4, QStringLiteral("FZ/4"), QDate(2024, 1, 4));
    exec(QStringLiteral("insert into RV_ZAPIS_ZMIENIONY_IMPORTEM (ID_ZAPISU) values (1), (2), (4)"));
    EXPECT_EQ(identyfikatory(WywolanieSprawdzenia(4, 1)), (QList<int>{1, 2}));
    EXPECT_EQ(kolumny(WywolanieSprawdzenia(4, 1)),
              (QStringList{QStringLiteral("ID"), QStringLiteral("DATA_ZAPISU"), QStringLiteral("NR_DOKUMENTU"),
                           QStringLiteral("WARTOSC_NETTO")}));

    // Nothing ticked: "(0)" deletes and inserts nothing.
    ZapiszPotwierdzenia(dm->EditConnection.Physical(), {});
    EXPECT_TRUE(potwierdzone().isEmpty());
    // Confirming entry 2 stores one row, and the next run for firm 1 lists entry 1 alone.
    ZapiszPotwierdzenia(dm->EditConnection.Physical(), {2});
    EXPECT_EQ(potwierdzone(), QList<int>{2});
    EXPECT_EQ(identyfikatory(WywolanieSprawdzenia(4, 1)), QList<int>{1});
    // Confirmed again: still one row. Another error type stays.
    exec(QStringLiteral("insert into RV_POTWIERDZ_POPRAWN (IDTypuObiektu, IDTypuBledu, IDObiektu, Flaga) "
                        "values (8, 3, 1, 1)"));
    // The old confirmation is replaced, not added to, so the count for error type 4 stays 1. The
    // row of error type 3 just inserted is for entry 1 and must outlast both this call and the
    // next.
    ZapiszPotwierdzenia(dm->EditConnection.Physical(), {2});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_POTWIERDZ_POPRAWN where IDTypuBledu = 4")).toInt(), 1);
    // An entry deleted meanwhile: its confirmation goes, none comes.
    exec(QStringLiteral("delete from RV_ZAPIS where ID = 2"));
    // The id is still passed although its entry is gone: the old row is removed and none is
    // written for an id missing from RV_ZAPIS, so the count falls from 1 to 0.
    ZapiszPotwierdzenia(dm->EditConnection.Physical(), {2});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_POTWIERDZ_POPRAWN where IDTypuBledu = 4")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_POTWIERDZ_POPRAWN where IDTypuBledu = 3")).toInt(), 1);
    // Inside an open transaction the batch is a savepoint of it.
    qx::db::Connection& c = dm->EditConnection.Physical();
    c.begin();
    // Entry 1 still exists, so this call does have a confirmation to write. A count of 0 after the
    // rollback shows that the call did not commit on its own and left the caller's transaction in
    // charge.
    ZapiszPotwierdzenia(c, {1});
    c.rollback();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_POTWIERDZ_POPRAWN where IDTypuBledu = 4")).toInt(), 0);
}

// Runs the TEST_P cases once per engine; the DiagnosticsCalls tests are plain TESTs and run once.
INSTANTIATE_TEST_SUITE_P(Db, Diagnostics, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::diagnostics_test
