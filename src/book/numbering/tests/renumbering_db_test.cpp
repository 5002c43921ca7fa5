// SPDX-License-Identifier: GPL-3.0-or-later
// Renumbering the book and the registers: the three same-day orders, locked
// months, the rows left out, the duplicate checks and a save drawing while a
// renumbering holds the period.
#include "book/numbering/numbering.h"
#include "book/numbering/renumbering.h"
#include "book_rows.h"
#include "support/program_database.h"
#include <QMap>
#include <atomic>
#include <chrono>
#include <thread>

namespace qx::book::renumbering_test {
namespace {

using namespace qx::book::numbering_test;
using qx::test::engineName;
using qx::test::engines;

// Inserts entries with chosen numbers, renumbers a period of the book or of a register, and
// compares the numbers then found in the table with hand-made expectations. The fixture's helpers
// all work on the edit connection: zapisKsiegi adds a book entry, zablokujMiesiac locks a month,
// and numery reads one number column back by entry id. Register 0 in a renumbering means the book,
// another value that register. Further tests cover the duplicate checks, the stored order settings
// and a draw from a second session that must wait for a renumbering to commit.
class Renumbering : public qx::test::ProgramDatabaseTest {
protected:
    // The column name is joined into the SQL text, since a bound parameter cannot stand for an
    // identifier; callers pass fixed names. Looking up an id missing from the map gives 0, so
    // comparing the whole map is the stricter check.
    QMap<int, int> numery(const QString& kolumna)
    {
        QMap<int, int> m;
        for (auto r = edit().exec(QStringLiteral("SELECT ID, ") + kolumna + QStringLiteral(" FROM RV_ZAPIS")); !r.eof();
             r.next())
            m.insert(r.value(0).toInt(), r.value(1).toInt());
        return m;
    }
    void zablokujMiesiac(int firma, const QDate& d)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (?, 1, ?)"),
                    qx::db::Params(QVariantList{firma, d}));
    }
    void zapisKsiegi(int id, int firma, const QDate& data, const char* nr, int kierunek, int numer, int kolumna = 7)
    {
        Zapis z;
        z.Id = id;
        z.IdFirmy = firma;
        z.DataZapisu = data;
        z.NrDokumentu = QString::fromLatin1(nr);
        z.Kierunek = kierunek;
        // Direction 1 keeps the column passed in. Any other direction is put in column 10,
        // whatever the caller gave.
        z.Kolumna = kierunek == 1 ? kolumna : 10;
        z.NrKsiegi = numer;
        dodajZapis(edit(), z);
    }
};

TEST_P(Renumbering, TheThreeSameDayOrdersOfTheBook)
{
    auto& c = edit();
    dodajFirme(c, 1);
    const QDate d5(2013, 3, 5);
    // The old numbers 11 to 15 lie outside the new range 1 to 5, so a row that was skipped shows
    // up at once. Rows 1, 2, 4 and 5 share a day and are told apart by the chosen order alone.
    zapisKsiegi(1, 1, d5, "FV/3", 1, 11);
    zapisKsiegi(2, 1, d5, "FV/1", 2, 12);
    // The earlier date puts this row first in each order, although its document number sorts last.
    zapisKsiegi(3, 1, QDate(2013, 3, 2), "ZZ/9", 2, 13);
    zapisKsiegi(4, 1, d5, "AB/7", 1, 14);
    zapisKsiegi(5, 1, d5, "AA/2", 2, 15);
    zapisKsiegi(6, -1, QDate(2013, 3, 3), "BUF", 1, 0);     // buffer: left out
    zapisKsiegi(7, 1, QDate(2013, 4, 1), "KW/1", 1, 99);    // April: another period
    zapisKsiegi(8, 1, QDate(2013, 3, 31), "", 1, 0);        // carry-over row
    // dodajZapis does not write these two columns, so they are set afterwards. The row lies within
    // March but must keep its 0.
    c.exec(QStringLiteral("UPDATE RV_ZAPIS SET RENUMERUJ = 0, STATUS = 32 WHERE ID = 8"));
    Zapis samochod;                                          // vehicle cost: no column
    samochod.Id = 9;
    samochod.DataZapisu = d5;
    samochod.Kolumna = 0;
    dodajZapis(c, samochod);

    // In the third order sales come before purchases: AB/7 gets 2 and FV/3 gets 3, by document
    // number. The purchases follow in order of entry, FV/1 with 4 and AA/2 with 5, although AA/2
    // sorts first.
    struct Przypadek {
        int kolejnosc;
        QMap<int, int> oczekiwane;
    } przypadki[] = {
        {WgNumeruDokumentu, {{1, 5}, {2, 4}, {3, 1}, {4, 3}, {5, 2}}},
        {WgKolejnosciWprowadzania, {{1, 2}, {2, 3}, {3, 1}, {4, 4}, {5, 5}}},
        {SprzedazPotemZakupy, {{1, 3}, {2, 4}, {3, 1}, {4, 2}, {5, 5}}},
    };
    // The cases run one after another on the same rows, so each starts from the numbers the
    // previous one left and must not depend on them.
    for (const auto& p : przypadki) {
        // The start day is any day of the month.
        c.exec(QStringLiteral("exec RV_RenumerujZapisy 1, 0, '20130317', ") + QString::number(p.kolejnosc));
        // Rows 6 to 9 are added to each expectation with the numbers they were inserted with, as
        // no order may touch them.
        QMap<int, int> oczekiwane = p.oczekiwane;
        oczekiwane.insert(6, 0);
        oczekiwane.insert(7, 99);
        oczekiwane.insert(8, 0);
        oczekiwane.insert(9, 0);
        EXPECT_EQ(numery(QStringLiteral("NR_ZAPISU_KSIEGI")), oczekiwane) << "order " << p.kolejnosc;
    }
}

TEST_P(Renumbering, AYearlyBookKeepsLockedMonthsAndReportsTheDuplicates)
{
    auto& c = edit();
    dodajFirme(c, 2, 2, 1);
    dodajFirme(c, 3, 2, 50);
    zapisKsiegi(11, 2, QDate(2013, 1, 10), "A", 1, 5);
    zapisKsiegi(12, 2, QDate(2013, 3, 3), "B", 1, 1);
    zapisKsiegi(13, 2, QDate(2013, 2, 1), "C", 1, 7);
    zapisKsiegi(14, 2, QDate(2012, 12, 31), "D", 1, 40);   // the year before
    zapisKsiegi(15, 3, QDate(2013, 6, 1), "E", 1, 3);
    zapisKsiegi(16, 3, QDate(2013, 5, 1), "F", 1, 9);
    // Firm 2 has 5, 1 and 7 in 2013, all different, so nothing is reported before the renumbering.
    EXPECT_FALSE(DublujeNumeryKsiegi(c, 2, 2013));

    RenumerujZapisy(c, 3, 0, QDate(2013, 1, 1), WgKolejnosciWprowadzania);
    // The entry date comes before the order of entry: row 16 of May gets the start number 50, and
    // row 15 of June gets 51.
    EXPECT_EQ(numery(QStringLiteral("NR_ZAPISU_KSIEGI")).value(16), 50);
    EXPECT_EQ(numery(QStringLiteral("NR_ZAPISU_KSIEGI")).value(15), 51);

    // Row 12 keeps its 1 in the locked March, while the open months are numbered from 1 as if it
    // were not there. Row 11 becomes 1 and row 13 becomes 2, so the number 1 now occurs twice.
    zablokujMiesiac(2, QDate(2013, 3, 1));
    RenumerujZapisy(c, 2, 0, QDate(2013, 1, 1), WgKolejnosciWprowadzania);
    const auto po = numery(QStringLiteral("NR_ZAPISU_KSIEGI"));
    EXPECT_EQ(po.value(11), 1);
    EXPECT_EQ(po.value(13), 2);
    EXPECT_EQ(po.value(12), 1) << "a locked month keeps its number";
    EXPECT_EQ(po.value(14), 40);
    EXPECT_TRUE(DublujeNumeryKsiegi(c, 2, 2013));
    // The check looks at one year only; 2012 has the single number 40.
    EXPECT_FALSE(DublujeNumeryKsiegi(c, 2, 2012));
    EXPECT_EQ(KomunikatDublaKsiegi(),
              QStringLiteral("Renumeracja spowodowała zdublowanie numerów zapisów w księdze.\nAby poprawnie dokonać "
                             "renumeracji usuń blokadę miesięcy i uruchom ponownie renumerację"));

    c.exec(QStringLiteral("DELETE FROM RV_BLOKOWANIE_OKRESOW"));
    // The start date stands for its whole period, so 31 December still renumbers from January.
    // With the lock gone row 12 follows rows 11 and 13 and gets 3.
    RenumerujZapisy(c, 2, 0, QDate(2013, 12, 31), WgKolejnosciWprowadzania);
    EXPECT_EQ(numery(QStringLiteral("NR_ZAPISU_KSIEGI")).value(12), 3);
    EXPECT_FALSE(DublujeNumeryKsiegi(c, 2, 2013));
}

TEST_P(Renumbering, RegistersByTheirVatDates)
{
    auto& c = edit();
    dodajFirme(c, 1);
    dodajRejestr(c, 10, 1, 1);            // sales by tax point, monthly
    dodajRejestr(c, 11, 1, 2, 1, 1);      // purchases by deduction month
    dodajRejestr(c, 12, 1, 4, 2, 20);     // kind 4: tax point, yearly from 20
    int id = 0;
    // Ids count up from 1 in the order of the calls, and the expected map below refers to them.
    auto z = [&](int rejestr, const char* nr, QDate zapis, QDate naliczenie, QDate odliczenie, int numer, int firma = 1) {
        Zapis w;
        w.Id = ++id;
        w.IdFirmy = firma;
        w.DataZapisu = zapis;
        w.NrDokumentu = QString::fromLatin1(nr);
        w.IdRejestru = rejestr;
        w.DataNaliczeniaVAT = naliczenie;
        w.MiesiacOdliczenia = odliczenie;
        w.NrRejestru = numer;
        dodajZapis(c, w);
    };
    const QDate marzec(2013, 3, 1);
    // Both rows share a date and the number 9. By document number S/1 comes first, so row 2 gets 1
    // and row 1 gets 2.
    z(10, "S/2", QDate(2013, 3, 9), QDate(2013, 3, 9), {}, 9);     // 1
    z(10, "S/1", QDate(2013, 3, 9), QDate(2013, 3, 9), {}, 9);     // 2
    // The entry date is in March but the tax point is not, so the March run leaves the 4 alone.
    z(10, "S/0", QDate(2013, 3, 1), QDate(2013, 2, 28), {}, 4);    // 3: February's tax point
    z(10, "S/9", QDate(2013, 3, 2), QDate(2013, 3, 2), {}, 0, -1); // 4: buffer
    z(11, "Z/2", QDate(2013, 3, 10), {}, marzec, 7);              // 5
    z(11, "Z/1", QDate(2013, 3, 10), {}, marzec, 7);              // 6
    // Without a deduction month the row belongs to no period of this register and stays at 0.
    z(11, "Z/0", QDate(2013, 3, 10), {}, {}, 0);                  // 7: no deduction month yet
    // The entry dates are equal and the tax points are not. Row 9 of January gets the start number
    // 20 and row 8 of November gets 21, against the order of entry.
    z(12, "K/1", QDate(2013, 1, 2), QDate(2013, 11, 2), {}, 1);   // 8
    z(12, "K/2", QDate(2013, 1, 2), QDate(2013, 1, 2), {}, 1);    // 9

    RenumerujZapisy(c, 1, 10, marzec, WgNumeruDokumentu);
    RenumerujZapisy(c, 1, 11, marzec, WgNumeruDokumentu);
    RenumerujZapisy(c, 1, 12, marzec, WgKolejnosciWprowadzania);
    const QMap<int, int> oczekiwane{{1, 2}, {2, 1}, {3, 4}, {4, 0}, {5, 2}, {6, 1}, {7, 0}, {8, 21}, {9, 20}};
    EXPECT_EQ(numery(QStringLiteral("NR_ZAPISU_REJESTRU")), oczekiwane);

    // The purchases' other order: the order of entry.
    RenumerujZapisy(c, 1, 11, marzec, WgKolejnosciWprowadzania);
    // In order of entry the two rows change places: Z/2 was added first and now gets 1.
    EXPECT_EQ(numery(QStringLiteral("NR_ZAPISU_REJESTRU")).value(5), 1);
    EXPECT_EQ(numery(QStringLiteral("NR_ZAPISU_REJESTRU")).value(6), 2);

    // Another firm's register is refused.
    dodajFirme(c, 2);
    EXPECT_THROW(RenumerujZapisy(c, 2, 10, marzec, 1), std::exception);
}

TEST_P(Renumbering, RegisterDuplicatesAreLookedForInTheCheckedPeriodOnly)
{
    auto& c = edit();
    dodajFirme(c, 1);                              // monthly VAT
    dodajFirme(c, 2);
    ustawKwartalnyVAT(c, 2, QDate(2013, 1, 1));    // quarterly VAT
    dodajRejestr(c, 10, 1, 2, 1);                  // monthly numbering: never checked
    dodajRejestr(c, 11, 1, 2, 2);                  // yearly: the year
    dodajRejestr(c, 20, 2, 4, 1);                  // quarterly firm, kind 4: the quarter by tax point
    int id = 0;
    auto z = [&](int firma, int rejestr, QDate naliczenie, QDate odliczenie, int numer) {
        Zapis w;
        w.Id = ++id;
        w.IdFirmy = firma;
        // All rows share one entry date, so a check that went by it could not tell the periods
        // apart.
        w.DataZapisu = QDate(2013, 3, 1);
        w.IdRejestru = rejestr;
        w.DataNaliczeniaVAT = naliczenie;
        w.MiesiacOdliczenia = odliczenie;
        w.NrRejestru = numer;
        dodajZapis(c, w);
    };
    // Both rows have number 1 in the same month, yet the check answers false, because this firm
    // and register are both monthly.
    z(1, 10, {}, QDate(2013, 3, 1), 1);
    z(1, 10, {}, QDate(2013, 3, 1), 1);
    // The number 4 repeats eleven months apart, which only a check over the whole year can find.
    z(1, 11, {}, QDate(2013, 1, 1), 4);
    z(1, 11, {}, QDate(2013, 12, 1), 4);
    // The tax points lie on the first and last day of the second quarter, and the deduction months
    // in the first. The repeated 2 must therefore be reported for May and not for February.
    z(2, 20, QDate(2013, 4, 1), QDate(2013, 3, 1), 2);
    z(2, 20, QDate(2013, 6, 30), QDate(2013, 3, 1), 2);
    // This 3 matches the next row's number in the same quarter, and the expected false shows that
    // the negative firm id keeps it out.
    z(-2, 20, QDate(2013, 1, 5), {}, 3);           // buffer rows are outside the check
    z(2, 20, QDate(2013, 1, 6), {}, 3);

    struct Przypadek {
        const char* opis;
        int firma, rejestr;
        QDate miesiac;
        bool dubel;
    } przypadki[] = {
        {"monthly firm, monthly register: no check", 1, 10, QDate(2013, 3, 1), false},
        {"yearly register: the whole year", 1, 11, QDate(2013, 7, 1), true},
        {"yearly register: another year", 1, 11, QDate(2014, 7, 1), false},
        {"quarterly firm: the second quarter", 2, 20, QDate(2013, 5, 1), true},
        {"quarterly firm: the first quarter, buffer left out", 2, 20, QDate(2013, 2, 1), false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DublujeNumeryRejestru(c, p.firma, p.rejestr, p.miesiac), p.dubel) << p.opis;
    // For the quarterly firm 20 May goes back to 1 April, the start of its quarter; for the
    // monthly firm it goes back to 1 May.
    EXPECT_EQ(PoczatekRenumeracjiRejestrow(c, 2, QDate(2013, 5, 20)), QDate(2013, 4, 1));
    EXPECT_EQ(PoczatekRenumeracjiRejestrow(c, 1, QDate(2013, 5, 20)), QDate(2013, 5, 1));
}

TEST_P(Renumbering, OrdersOfAFirmWithoutARowReadAsOne)
{
    auto& c = edit();
    dodajFirme(c, 1);
    dodajFirme(c, 2);
    c.exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, TYP_NUMERACJI_KSIEGA, TYP_NUMERACJI_ZAKUPY, "
                          "TYP_NUMERACJI_SPRZEDAZ) VALUES (2, 3, 0, 2)"));
    const KolejnosciFirmy brak = CzytajKolejnosci(c, 1);
    EXPECT_FALSE(brak.JestWiersz);
    EXPECT_EQ(brak.Ksiega + brak.Zakupy + brak.Sprzedaz, 3);
    const KolejnosciFirmy jest = CzytajKolejnosci(c, 2);
    EXPECT_TRUE(jest.JestWiersz);
    EXPECT_EQ(jest.Ksiega, 3);
    // A stored 0 is read as 1, while the stored 3 and 2 come back unchanged.
    EXPECT_EQ(jest.Zakupy, 1);
    EXPECT_EQ(jest.Sprzedaz, 2);
}

TEST_P(Renumbering, ASaveDrawingWhileTheMonthIsRenumberedGetsADistinctNumber)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    auto& c = edit();
    dodajFirme(c, 1);
    // The entries of 1 to 5 March start with 11 to 15. A draw that did not wait for the
    // renumbering would thus give 16.
    for (int i = 1; i <= 5; ++i)
        zapisKsiegi(i, 1, QDate(2013, 3, i), "X", 1, 10 + i);
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    auto& ca = a->connection(qx::db::LogicalConnection::Edit);
    // The renumbering holds March until this transaction ends, so it is left open while the other
    // thread starts its draw.
    qx::db::Transaction ta(ca);
    RenumerujZapisy(ca, 1, 0, QDate(2013, 3, 1), WgKolejnosciWprowadzania);
    // The flag is atomic because it is read while the thread may still be running. The plain numer
    // is read only after the join.
    std::atomic<bool> gotowe{false};
    int numer = 0;
    std::thread zapis([&] {
        auto& cb = b->connection(qx::db::LogicalConnection::Edit);
        qx::db::Transaction tb(cb);
        DaneNumeracji n;
        n.IdFirmy = 1;
        n.DataZapisu = QDate(2013, 3, 30);
        n.DataUzyskaniaPrzychodu = n.DataZapisu;
        // The draw waits here until the renumbering commits, then finds 1 to 5 and gives 6.
        numer = NrKsiegowaniaPobierz(cb, n).Ksiega;
        Zapis w;
        w.Id = 100;
        w.DataZapisu = n.DataZapisu;
        w.NrKsiegi = numer;
        dodajZapis(cb, w);
        tb.commit();
        gotowe = true;
    });
    // The pause gives the thread time to reach its draw. Had the draw not been held, it would
    // normally be finished by now and the flag set.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(gotowe.load()) << "the draw waits for the renumbering";
    ta.commit();
    // The join can only come after the commit; before it, this thread would wait for one that is
    // itself waiting for the renumbering.
    zapis.join();
    EXPECT_EQ(numer, 6);
    // A second renumbering changes nothing: the entry of 30 March is the last by date and keeps 6,
    // and row 5 keeps 5.
    RenumerujZapisy(c, 1, 0, QDate(2013, 3, 1), WgKolejnosciWprowadzania);
    const auto m = numery(QStringLiteral("NR_ZAPISU_KSIEGI"));
    EXPECT_EQ(m.value(100), 6);
    EXPECT_EQ(m.value(5), 5);
}

INSTANTIATE_TEST_SUITE_P(Db, Renumbering, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::renumbering_test
