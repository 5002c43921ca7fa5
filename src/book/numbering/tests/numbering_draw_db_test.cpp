// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of the next book and register numbers: the periods of each mode,
// the rows that count, and two PostgreSQL sessions drawing at once.
#include "book/numbering/numbering.h"
#include "book_rows.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <thread>

namespace qx::book::numbering_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

// Draws the next book and register numbers from rows that each test inserts and compares them with
// numbers worked out by hand, once for each engine listed at the end. Most tests fill a
// DaneNumeracji, call NrKsiegowaniaPobierz and look at Ksiega and Rejestr. A draw stores no entry,
// so it gives the same number again until an entry carrying it has been inserted. One test reads
// the query plans of the statements that find the highest number, and the last two open separate
// sessions to check that a draw holds its period until its transaction ends.
class NumberingDraw : public qx::test::ProgramDatabaseTest {};

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// The entry of register 10 a draw was made for, with the numbers drawn.
void dodajWylosowany(qx::db::Connection& c, int id, const DaneNumeracji& a, const NumeryKsiegowania& n)
{
    Zapis z;
    z.Id = id;
    z.DataZapisu = a.DataZapisu;
    z.NrKsiegi = n.Ksiega;
    z.IdRejestru = 10;
    // Register 10 counts by the tax point, so the stored row must carry the date the draw used.
    // With another month here the next draw would not see this number.
    z.DataNaliczeniaVAT = a.DataZapisu;
    z.NrRejestru = n.Rejestr;
    dodajZapis(c, z);
}

TEST_P(NumberingDraw, BookNumberFollowsTheHighestOfItsPeriod)
{
    auto& c = edit();
    dodajFirme(c, 1);                          // monthly
    dodajFirme(c, 2, 2, 500);                  // yearly from 500
    dodajFirme(c, 3, 1, 1, 3);                 // lump sum: by the revenue date
    dodajFirme(c, 4, 2, 1);                    // yearly from 1
    int id = 0;
    // Ids run on from 1 by reference to the outer counter, so each call adds a distinct row.
    auto z = [&](int firma, QDate data, int nr, int kolumna = 7, QDate przychod = {}) {
        Zapis w;
        w.Id = ++id;
        w.IdFirmy = firma;
        w.DataZapisu = data;
        w.NrKsiegi = nr;
        w.Kolumna = kolumna;
        w.DataPrzychodu = przychod;
        dodajZapis(c, w);
    };
    // March of firm 1 holds 4 and 7, so the next draw in March gives 8. The three rows after these
    // two have higher numbers, and each would change the result if it were counted.
    z(1, d(2013, 3, 1), 4);
    z(1, d(2013, 3, 31), 7);
    z(1, d(2013, 2, 28), 40);                  // another month
    // The negated firm id keeps this row out of firm 1's count; counted, it would make March give
    // 91.
    z(-1, d(2013, 3, 10), 90);                 // in the buffer
    z(1, d(2013, 3, 11), 95, 0);               // no book column (vehicle cost)
    z(2, d(2013, 1, 5), 510);
    z(2, d(2013, 11, 5), 511);
    // Were the yearly period to reach back one day, firm 2 would draw 801 and not 512.
    z(2, d(2012, 12, 31), 800);                // the year before
    // These two rows have entry and revenue dates in opposite months. A draw with revenue in April
    // follows 3 and gives 4, and one in May follows 9 and gives 10; counting by entry date would
    // swap the two.
    z(3, d(2013, 5, 2), 3, 1, d(2013, 4, 30)); // revenue in April
    z(3, d(2013, 4, 2), 9, 1, d(2013, 5, 2));  // revenue in May
    // The firm's only row has number 0 and no book column, so the draw falls back to the start
    // number 1.
    z(4, d(2013, 6, 1), 0, 0);

    struct Przypadek {
        const char* opis;
        int firma;
        QDate data, przychod;
        int oczekiwany;
    } przypadki[] = {
        {"month: highest of March", 1, d(2013, 3, 15), {}, 8},
        {"month: February on its own", 1, d(2013, 2, 1), {}, 41},
        {"month: empty month starts at 1", 1, d(2013, 4, 1), {}, 1},
        {"year: over the whole year", 2, d(2013, 7, 1), {}, 512},
        {"year: empty year starts at the start number", 2, d(2014, 1, 2), {}, 500},
        {"lump sum: the revenue date's month", 3, d(2013, 5, 20), d(2013, 4, 15), 4},
        {"lump sum: May by revenue", 3, d(2013, 4, 20), d(2013, 5, 3), 10},
        {"year from 1, nothing numbered", 4, d(2013, 6, 2), {}, 1},
    };
    for (const auto& p : przypadki) {
        DaneNumeracji a;
        a.IdFirmy = p.firma;
        a.DataZapisu = p.data;
        // Only the lump sum cases bring a revenue date of their own; the others use the entry
        // date, as dodajZapis does for stored rows.
        a.DataUzyskaniaPrzychodu = p.przychod.isValid() ? p.przychod : p.data;
        const NumeryKsiegowania n = NrKsiegowaniaPobierz(c, a);
        EXPECT_EQ(n.Ksiega, p.oczekiwany) << p.opis;
        // No register is set on the draw, and a draw without a register gives 0 for it while the
        // book number is still drawn.
        EXPECT_EQ(n.Rejestr, 0) << p.opis;
    }
}

TEST_P(NumberingDraw, RegisterNumberByItsVatDateAndMode)
{
    auto& c = edit();
    dodajFirme(c, 1);
    dodajFirme(c, 2);
    // This makes registers 20 and 21 count by quarter although their own mode is the same as that
    // of register 10.
    ustawKwartalnyVAT(c, 2, d(2013, 1, 1));
    dodajRejestr(c, 10, 1, 1);           // sales, monthly, by tax point
    dodajRejestr(c, 11, 1, 2);           // purchases, monthly, by deduction month
    dodajRejestr(c, 12, 1, 2, 2, 100);   // purchases, yearly from 100
    dodajRejestr(c, 20, 2, 1);           // sales of a quarterly firm
    dodajRejestr(c, 21, 2, 4, 1, 1);     // kind 4 counts by the tax point too
    int id = 0;
    auto z = [&](int firma, int rejestr, QDate naliczenie, QDate odliczenie, int nr) {
        Zapis w;
        w.Id = ++id;
        w.IdFirmy = firma;
        // A row without a tax point takes its deduction month as the entry date, so that the entry
        // date is filled in either way.
        w.DataZapisu = naliczenie.isValid() ? naliczenie : odliczenie;
        w.IdRejestru = rejestr;
        w.DataNaliczeniaVAT = naliczenie;
        w.MiesiacOdliczenia = odliczenie;
        w.NrRejestru = nr;
        dodajZapis(c, w);
    };
    // March has 3 and 5 and gives 6. The buffer's 50 and April's 70 would give 51 or 71 if they
    // leaked into the period.
    z(1, 10, d(2013, 3, 2), {}, 3);
    z(1, 10, d(2013, 3, 30), {}, 5);
    z(-1, 10, d(2013, 3, 3), {}, 50);        // buffer
    z(1, 10, d(2013, 4, 1), {}, 70);         // next month
    z(1, 11, {}, d(2013, 3, 1), 12);
    // The tax point lies in March but the register looks at the deduction month. A draw for
    // February therefore gives 31, and one for March follows 12 and gives 13.
    z(1, 11, d(2013, 3, 5), d(2013, 2, 1), 30);   // counted by its deduction month: February
    z(1, 12, {}, d(2013, 1, 1), 105);
    z(1, 12, {}, d(2013, 9, 1), 106);
    // January's 8 and March's 9 fall in one quarter, so a draw for February gives 10 although
    // February has no rows. The row of 1 April starts the next quarter, where a draw for 30 June
    // gives 2.
    z(2, 20, d(2013, 1, 15), {}, 8);
    z(2, 20, d(2013, 3, 31), {}, 9);
    z(2, 20, d(2013, 4, 1), {}, 1);
    // The two dates lie in different quarters. A draw with tax point 2 April gives 3 because the
    // tax point of 5 May puts this row in the second quarter.
    z(2, 21, d(2013, 5, 5), d(2013, 1, 1), 2);

    struct Przypadek {
        const char* opis;
        int firma, rejestr;
        QDate naliczenie, odliczenie;
        int oczekiwany;
    } przypadki[] = {
        {"tax point month", 1, 10, d(2013, 3, 20), d(2013, 1, 1), 6},
        {"no tax point: no number", 1, 10, {}, d(2013, 3, 1), 0},
        {"deduction month", 1, 11, d(2013, 2, 20), d(2013, 3, 1), 13},
        {"deduction month February", 1, 11, d(2013, 3, 20), d(2013, 2, 1), 31},
        {"no deduction month: no number", 1, 11, d(2013, 3, 20), {}, 0},
        {"yearly register", 1, 12, {}, d(2013, 12, 1), 107},
        {"yearly register, empty year from its start", 1, 12, {}, d(2014, 1, 1), 100},
        {"quarterly firm: first quarter", 2, 20, d(2013, 2, 10), {}, 10},
        {"quarterly firm: second quarter", 2, 20, d(2013, 6, 30), {}, 2},
        {"kind 4 by tax point, quarterly", 2, 21, d(2013, 4, 2), d(2013, 9, 1), 3},
        {"no register", 1, 0, d(2013, 3, 20), d(2013, 3, 1), 0},
    };
    for (const auto& p : przypadki) {
        DaneNumeracji a;
        a.IdFirmy = p.firma;
        a.IdRejestru = p.rejestr;
        // The entry date is the same in each case, so differences in the result come from the
        // register and its VAT dates alone.
        a.DataZapisu = d(2013, 3, 20);
        a.DataUzyskaniaPrzychodu = a.DataZapisu;
        a.DataNaliczeniaVAT = p.naliczenie;
        a.MiesiacOdliczeniaVAT = p.odliczenie;
        EXPECT_EQ(NrKsiegowaniaPobierz(c, a).Rejestr, p.oczekiwany) << p.opis;
    }
}

TEST_P(NumberingDraw, TheProcedureTakesTheSaveTextsArguments)
{
    auto& c = edit();
    dodajFirme(c, 1);
    dodajRejestr(c, 10, 1, 1);
    Zapis w;
    w.Id = 1;
    w.DataZapisu = d(2013, 3, 2);
    w.NrKsiegi = 6;
    w.IdRejestru = 10;
    w.DataNaliczeniaVAT = d(2013, 3, 2);
    w.NrRejestru = 2;
    dodajZapis(c, w);
    // The procedure is called as SQL text with its arguments in fixed order. The stored 6 and 2
    // lead to 7 and 3, read here by column name.
    auto r = c.exec(QStringLiteral("RV_NrKsiegowaniaPobierz 1,10,0,'20130315','20130314','20130315','18991230'"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(QStringLiteral("NR_KSIEGI")).toInt(), 7);
    EXPECT_EQ(r.value(QStringLiteral("NR_REJESTRU")).toInt(), 3);
    // The form with exec is accepted as well. With 18991230 as the second date the register number
    // is 0, just as for a draw without a tax point, while the book still gives 7. Columns are read
    // by position here: book first, then register.
    auto e = c.exec(QStringLiteral("exec RV_NrKsiegowaniaPobierz 1,10,0,'20130315','18991230','20130315',NULL"));
    EXPECT_EQ(e.value(0).toInt(), 7);
    EXPECT_EQ(e.value(1).toInt(), 0);
    // Register 99 was never added, and a draw for an unknown register throws instead of returning
    // 0.
    EXPECT_THROW(c.exec(QStringLiteral("RV_NrKsiegowaniaPobierz 1,99,0,'20130315','20130314','20130315',NULL")),
                 std::exception);
}

TEST_P(NumberingDraw, PeriodsEndOnTheirFirstAndLastDays)
{
    auto& c = edit();
    dodajFirme(c, 1);                    // monthly
    dodajFirme(c, 2, 2, 1);              // yearly
    dodajFirme(c, 3);                    // monthly book
    // The quarterly setting starts on 1 January 2004, so it covers the 2004 and 2005 tax points
    // below.
    ustawKwartalnyVAT(c, 3, d(2004, 1, 1));
    dodajRejestr(c, 30, 3, 1);           // sales of a quarterly firm, by tax point
    dodajRejestr(c, 31, 3, 2, 2);        // purchases, yearly, by deduction month
    int id = 0;
    auto z = [&](int firma, QDate data, int nr, int rejestr = 0, QDate vat = {}, int nrRejestru = 0) {
        Zapis w;
        w.Id = ++id;
        w.IdFirmy = firma;
        w.DataZapisu = data;
        w.NrKsiegi = nr;
        w.IdRejestru = rejestr;
        // The one date passed in goes to the column its register counts by: the tax point for 30,
        // the deduction month for 31. The other column stays NULL.
        w.DataNaliczeniaVAT = rejestr == 30 ? vat : QDate();
        w.MiesiacOdliczenia = rejestr == 31 ? vat : QDate();
        w.NrRejestru = nrRejestru;
        dodajZapis(c, w);
    };
    // January 2013 holds 2 on its first day and 5 on its last, so a draw gives 6; losing the last
    // day would give 3. The first day is proved by February, whose only row is on the 1st and
    // leads to 2.
    z(1, d(2012, 12, 31), 9);
    z(1, d(2013, 1, 1), 2);
    z(1, d(2013, 1, 31), 5);
    z(1, d(2013, 2, 1), 1);
    // The same check for a year: 7 on 31 December leads to 8, and 3 on 1 January 2014 leads to 4
    // for the following year.
    z(2, d(2013, 1, 1), 1);
    z(2, d(2013, 12, 31), 7);
    z(2, d(2014, 1, 1), 3);
    // The register number 4 of 30 April belongs with January to April, so a draw for 2 January
    // gives 5. The row of 1 May opens the next period, where 6 leads to 7.
    z(3, d(2004, 4, 30), 1, 30, d(2004, 4, 30), 4);   // April 2004 closes the first quarter
    z(3, d(2004, 5, 1), 2, 30, d(2004, 5, 1), 6);
    z(3, d(2004, 12, 1), 3, 30, d(2004, 12, 31), 8);
    z(3, d(2005, 1, 1), 4, 30, d(2005, 1, 1), 2);
    // Both rows of register 31 also count in firm 3's monthly book: January 2004 goes from 5 to 6,
    // and December from the higher of 3 and 6 to 7.
    z(3, d(2004, 1, 1), 5, 31, d(2004, 1, 1), 11);
    z(3, d(2004, 12, 1), 6, 31, d(2004, 12, 1), 12);

    struct Przypadek {
        const char* opis;
        int firma, rejestr;
        QDate data, vat;
        int ksiega, rejestru;
    } przypadki[] = {
        {"month: the first and the last day of January", 1, 0, d(2013, 1, 15), {}, 6, 0},
        {"month: February's first day alone", 1, 0, d(2013, 2, 28), {}, 2, 0},
        {"month: December of the year before", 1, 0, d(2012, 12, 1), {}, 10, 0},
        {"year: 1 January to 31 December", 2, 0, d(2013, 6, 30), {}, 8, 0},
        {"year: the next one", 2, 0, d(2014, 12, 31), {}, 4, 0},
        {"quarter of 2004: January to April", 3, 30, d(2004, 4, 1), d(2004, 1, 2), 2, 5},
        {"quarter of 2004: May and June", 3, 30, d(2004, 5, 31), d(2004, 6, 30), 3, 7},
        {"fourth quarter up to 31 December", 3, 30, d(2004, 12, 31), d(2004, 10, 1), 7, 9},
        {"first quarter of the next year", 3, 30, d(2005, 1, 20), d(2005, 3, 31), 5, 3},
        {"yearly register by deduction month", 3, 31, d(2004, 1, 31), d(2004, 7, 1), 6, 13},
    };
    for (const auto& p : przypadki) {
        DaneNumeracji a;
        a.IdFirmy = p.firma;
        a.IdRejestru = p.rejestr;
        a.DataZapisu = p.data;
        a.DataUzyskaniaPrzychodu = p.data;
        // Both VAT dates get the same value because the register's kind decides which one is read.
        a.DataNaliczeniaVAT = p.vat;
        a.MiesiacOdliczeniaVAT = p.vat;
        const NumeryKsiegowania n = NrKsiegowaniaPobierz(c, a);
        EXPECT_EQ(n.Ksiega, p.ksiega) << p.opis;
        EXPECT_EQ(n.Rejestr, p.rejestru) << p.opis;
    }
}

TEST_P(NumberingDraw, TheLastNumberDeletedIsDrawnAgain)
{
    auto& c = edit();
    dodajFirme(c, 1);
    dodajRejestr(c, 10, 1, 1);
    DaneNumeracji a;
    a.IdFirmy = 1;
    a.IdRejestru = 10;
    a.DataZapisu = d(2013, 3, 10);
    a.DataUzyskaniaPrzychodu = a.DataZapisu;
    a.DataNaliczeniaVAT = a.DataZapisu;
    // Each draw must be stored before the next one; without the insert the second round would draw
    // 1 again.
    for (int id = 1; id <= 3; ++id) {
        const NumeryKsiegowania n = NrKsiegowaniaPobierz(c, a);
        EXPECT_EQ(n.Ksiega, id);
        EXPECT_EQ(n.Rejestr, id);
        dodajWylosowany(c, id, a, n);
    }
    // With 3 gone the highest left is 2, so 3 is drawn again.
    c.exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID = 3"));
    EXPECT_EQ(NrKsiegowaniaPobierz(c, a).Ksiega, 3);
    EXPECT_EQ(NrKsiegowaniaPobierz(c, a).Rejestr, 3);
    // Only number 2 is left now. The draw still gives 3, as it goes by the highest number;
    // counting rows would give 2.
    c.exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID = 1"));   // a gap below the highest stays
    EXPECT_EQ(NrKsiegowaniaPobierz(c, a).Ksiega, 3);
    // An empty period goes back to the start number, 1.
    c.exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
    EXPECT_EQ(NrKsiegowaniaPobierz(c, a).Ksiega, 1);
    EXPECT_EQ(NrKsiegowaniaPobierz(c, a).Rejestr, 1);
}

// Each month of a year read by a seek of its month's index, never through
// the period's whole range.
TEST_P(NumberingDraw, TheHighestOfAYearIsReadByTheMonthIndexes)
{
    auto& c = edit();
    const bool sqlite = GetParam() == qx::db::Engine::SQLite;
    // The period spans twelve months, which is where the twelve index reads expected of each
    // statement come from.
    const OkresNumeracji rok{d(2013, 1, 1), d(2013, 12, 31)};
    NumeracjaKsiegiFirmy roczna;
    roczna.Roczna = true;
    NumeracjaKsiegiFirmy przychod = roczna;
    przychod.WedlugDatyPrzychodu = true;
    DefinicjaRejestru sprzedaz;
    sprzedaz.Id = 10;
    sprzedaz.WariantVAT7 = 1;
    DefinicjaRejestru zakupy;
    zakupy.Id = 11;
    zakupy.WariantVAT7 = 2;
    // Each statement is paired with the index of the date it counts by: entry date, revenue date,
    // tax point and deduction month.
    const struct {
        const char* indeks;
        qx::db::Statement najwyzszy;
    } przypadki[] = {
        {"IX_ZAPIS_OKRES_KSIEGI", NajwyzszyNumerKsiegi(GetParam(), roczna, 1, rok)},
        {"IX_ZAPIS_OKRES_KSIEGI_PRZYCHOD", NajwyzszyNumerKsiegi(GetParam(), przychod, 1, rok)},
        {"IX_ZAPIS_OKRES_REJESTRU_NALICZENIE", NajwyzszyNumerRejestru(GetParam(), sprzedaz, 1, rok)},
        {"IX_ZAPIS_OKRES_REJESTRU_ODLICZENIE", NajwyzszyNumerRejestru(GetParam(), zakupy, 1, rok)},
    };
    // SET LOCAL lasts until the transaction ends, so the planner setting needs an open transaction
    // and is gone after the rollback.
    qx::db::Transaction t(c);
    if (!sqlite)
        c.exec(QStringLiteral("SET LOCAL enable_seqscan = off"));   // an empty table reads cheaper whole
    for (const auto& p : przypadki) {
        QStringList plan;
        // EXPLAIN only plans the statement, yet the same parameters are bound to it. SQLite puts
        // the plan text in the fourth column of its result, PostgreSQL in the first.
        for (auto r = c.exec((sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN "))
                                 + p.najwyzszy.sql,
                             p.najwyzszy.params);
             !r.eof(); r.next())
            plan << r.value(sqlite ? 3 : 0).toString();
        const QString tekst = plan.join(u'\n');
        // PostgreSQL folds unquoted names to lower case, and its plans show them that way.
        const QString indeks = sqlite ? QString::fromLatin1(p.indeks) : QString::fromLatin1(p.indeks).toLower();
        // The word boundary matters because IX_ZAPIS_OKRES_KSIEGI is also the start of
        // IX_ZAPIS_OKRES_KSIEGI_PRZYCHOD. An underscore counts as a word character, so the short
        // name does not match inside the long one.
        const QRegularExpression seek(QRegularExpression::escape(indeks) + QStringLiteral("\\b"));
        EXPECT_EQ(tekst.count(seek), 12) << p.indeks << "\n" << qPrintable(tekst);
        // The first text is PostgreSQL's name for reading the whole table. The second is SQLite's
        // and also covers a walk through a whole index, which SQLite reports as SCAN and not
        // SEARCH.
        EXPECT_FALSE(tekst.contains(QStringLiteral("Seq Scan")) || tekst.contains(QStringLiteral("SCAN RV_ZAPIS")))
            << qPrintable(tekst);
    }
    t.rollback();
}

// Each session: begin, draw, insert the entry with the number, commit.
void losujIZapisz(qx::db::Database& db, int pierwszyId, int ile, std::atomic<int>& bledy)
{
    auto& c = db.connection(qx::db::LogicalConnection::Edit);
    for (int i = 0; i < ile; ++i) {
        try {
            // The draw and the insert share one transaction, so the other session cannot draw in
            // this month between them. After the commit it finds the new row and goes on from
            // there.
            qx::db::Transaction t(c);
            DaneNumeracji a;
            a.IdFirmy = 1;
            a.IdRejestru = 10;
            // Days run from 1 to 28 and start over, so i = 27 gives 28 March and i = 28 gives 1
            // March. All draws stay in one month and compete for the same period.
            a.DataZapisu = QDate(2013, 3, 1 + i % 28);
            a.DataUzyskaniaPrzychodu = a.DataZapisu;
            a.DataNaliczeniaVAT = a.DataZapisu;
            const NumeryKsiegowania n = NrKsiegowaniaPobierz(c, a);
            dodajWylosowany(c, pierwszyId + i, a, n);
            t.commit();
        } catch (const std::exception&) {
            // An exception leaving a thread's function would end the whole program, so failures
            // are counted here and checked after the join. The counter is atomic because both
            // threads add to it.
            ++bledy;
        }
    }
}

TEST_P(NumberingDraw, TwoSessionsDrawingAtOnceGetDistinctNumbers)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    auto& c = edit();
    dodajFirme(c, 1);
    dodajRejestr(c, 10, 1, 1);
    // Each thread needs a session of its own, as two transactions at once cannot share one
    // connection.
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    std::atomic<int> bledy{0};
    // The id ranges 1000 to 1099 and 2000 to 2099 do not overlap, so a failed insert cannot come
    // from clashing ids.
    std::thread ta([&] { losujIZapisz(*a, 1000, 100, bledy); });
    std::thread tb([&] { losujIZapisz(*b, 2000, 100, bledy); });
    ta.join();
    tb.join();
    EXPECT_EQ(bledy.load(), 0);
    // A set drops repeated values, so one number drawn twice would leave fewer than 200 members.
    // Comparing with 1 to 200 thus shows both that the numbers are distinct and that none was
    // skipped.
    QSet<int> ksiega;
    QSet<int> rejestr;
    for (auto r = c.exec(QStringLiteral("SELECT NR_ZAPISU_KSIEGI, NR_ZAPISU_REJESTRU FROM RV_ZAPIS")); !r.eof(); r.next()) {
        ksiega.insert(r.value(0).toInt());
        rejestr.insert(r.value(1).toInt());
    }
    QSet<int> oczekiwane;
    for (int i = 1; i <= 200; ++i)
        oczekiwane.insert(i);
    EXPECT_EQ(ksiega, oczekiwane);
    EXPECT_EQ(rejestr, oczekiwane);
}

TEST_P(NumberingDraw, ADrawHeldElsewhereEndsWithTheLockKindInTime)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    dodajFirme(edit(), 1);
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    auto& ca = a->connection(qx::db::LogicalConnection::Edit);
    auto& cb = b->connection(qx::db::LogicalConnection::Edit);
    DaneNumeracji marzec;
    marzec.IdFirmy = 1;
    marzec.DataZapisu = d(2013, 3, 5);
    marzec.DataUzyskaniaPrzychodu = marzec.DataZapisu;
    // This transaction stays open while the second session tries the same month. The hold comes
    // from the draw alone, as no entry is inserted.
    qx::db::Transaction ta(ca);
    EXPECT_EQ(NrKsiegowaniaPobierz(ca, marzec).Ksiega, 1);
    // Both sessions run on this one thread, so without a limit the second draw of March would wait
    // for a rollback that comes only after it.
    cb.setCommandTimeout(1);
    {
        // The inner block ends this transaction before another one begins on the same connection.
        qx::db::Transaction tb(cb);
        // Another month is not held.
        DaneNumeracji kwiecien = marzec;
        kwiecien.DataZapisu = d(2013, 4, 5);
        // The hold covers one firm's period and not the whole table, so April is drawn while March
        // is still held.
        EXPECT_EQ(NrKsiegowaniaPobierz(cb, kwiecien).Ksiega, 1);
        try {
            NrKsiegowaniaPobierz(cb, marzec);
            ADD_FAILURE() << "the held month was drawn";
        } catch (const qx::db::DbError& e) {
            EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
        }
        // After an error PostgreSQL refuses further statements in the transaction, so it has to be
        // rolled back before the connection is used again.
        tb.rollback();
    }
    ta.rollback();
    // Once the holder has ended, the month is free.
    qx::db::Transaction tc(cb);
    // The number is still 1, because the first session drew it without storing an entry.
    EXPECT_EQ(NrKsiegowaniaPobierz(cb, marzec).Ksiega, 1);
}

INSTANTIATE_TEST_SUITE_P(Db, NumberingDraw, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::numbering_test
