// SPDX-License-Identifier: GPL-3.0-or-later
// The buffer counter: which rows count, the caption, the filter toggle.
#include "book/buffer/buffer_counter.h"
#include "support/program_database.h"

namespace qx::book::buffer_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

// Rows are written straight into RV_ZAPIS, with the sign of the firm id deciding whether a row is
// buffered (negative) or booked (positive).
class BufferCounter : public qx::test::ProgramDatabaseTest {
protected:
    // Without naliczenie the VAT date is stored as NULL, which lets the tests reach the fallback
    // to the entry date.
    void zapis(int id, int firma, const QDate& data, int kolumna, int rejestr = 0, const QDate& naliczenie = {})
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, ID_REJESTRU_VAT, "
                                   "DATA_NALICZENIA_VAT) VALUES (?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, firma, data, kolumna, rejestr,
                                                naliczenie.isValid() ? QVariant(naliczenie) : QVariant()}));
    }
};

// One set of rows serves all cases, and most rows are there to be left out for a single reason.
// The book of March for firm 1 counts rows 1, 2, 3 and 9, which makes 4.
TEST_P(BufferCounter, CountsTheFirmsBufferedRowsOfThePeriod)
{
    const QDate od(2013, 3, 1);
    const QDate doDnia(2013, 3, 31);
    zapis(1, -1, QDate(2013, 3, 1), 7);
    zapis(2, -1, QDate(2013, 3, 31), 10);        // the last day counts
    zapis(3, -1, QDate(2013, 3, 15), 8);
    zapis(4, -1, QDate(2013, 3, 16), 0);         // no book column: not the book's
    zapis(5, 1, QDate(2013, 3, 16), 7);          // booked
    zapis(6, -1, QDate(2013, 4, 1), 7);          // April
    zapis(7, -2, QDate(2013, 3, 16), 7);         // another firm
    // Row 8 has no book column and so counts only in the register. Row 9 counts in the book of
    // March by its entry date but in the register of April by its VAT date. Row 10 is booked and
    // counts nowhere.
    zapis(8, -1, QDate(2013, 3, 20), 0, 10, QDate(2013, 3, 20));
    zapis(9, -1, QDate(2013, 3, 20), 7, 10, QDate(2013, 4, 2));
    zapis(10, 1, QDate(2013, 3, 20), 7, 10, QDate(2013, 3, 2));
    // An expression instead of a plain column name: the VAT date, or the entry date where there is
    // none.
    const QString naliczenie = QStringLiteral("COALESCE(DATA_NALICZENIA_VAT, DATA_ZAPISU)");
    struct Przypadek {
        const char* opis;
        int firma;
        QString kolumna;
        int rejestr;
        QDate od, doDnia;
        int ile;
    } przypadki[] = {
        {"book of March", 1, QStringLiteral("DATA_ZAPISU"), 0, od, doDnia, 4},
        {"book of April", 1, QStringLiteral("DATA_ZAPISU"), 0, QDate(2013, 4, 1), QDate(2013, 4, 30), 1},
        {"nothing in February", 1, QStringLiteral("DATA_ZAPISU"), 0, QDate(2013, 2, 1), QDate(2013, 2, 28), 0},
        {"the register by its VAT date", 1, naliczenie, 10, od, doDnia, 1},
        {"the register in April", 1, naliczenie, 10, QDate(2013, 4, 1), QDate(2013, 4, 30), 1},
        {"another firm", 2, QStringLiteral("DATA_ZAPISU"), 0, od, doDnia, 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(IleWBuforze(edit(), p.firma, p.kolumna, p.rejestr, p.od, p.doDnia), p.ile) << p.opis;
}

// Uses firm 5, stored as -5, with rows on the 10th, 20th and 30th. The caption repeats the dates
// of the period asked for, not those of the rows found.
TEST_P(BufferCounter, ThreeInMarchCaption)
{
    for (int i = 1; i <= 3; ++i)
        zapis(i, -5, QDate(2013, 3, i * 10), 7);
    const QDate od(2013, 3, 1);
    const QDate doDnia(2013, 3, 31);
    EXPECT_EQ(PodpisBufora(IleWBuforze(edit(), 5, QStringLiteral("DATA_ZAPISU"), 0, od, doDnia), od, doDnia),
              QStringLiteral("3 od 01.03.2013 do 31.03.2013"));
}

TEST_P(BufferCounter, TogglingTheFilterReturnsTheFormerOne)
{
    // The second case starts from an empty filter, where the condition must stand alone without
    // "and" and removing it must give an empty filter again.
    struct Przypadek {
        QString przed;
        QString z;
    } przypadki[] = {
        {QStringLiteral("ID_FIRMY_ABS = :firma"), QStringLiteral("ID_FIRMY_ABS = :firma and ID_FIRMY < 0")},
        {QString(), QStringLiteral("ID_FIRMY < 0")},
    };
    for (const auto& p : przypadki) {
        const QString z = FiltrZBuforem(p.przed);
        EXPECT_EQ(z, p.z);
        EXPECT_EQ(FiltrBezBufora(z), p.przed);
    }
    // However many times the fragment was added, one release takes it all.
    const QString dwa = FiltrZBuforem(FiltrZBuforem(QStringLiteral("KOLUMNA > 0")));
    EXPECT_EQ(FiltrBezBufora(dwa), QStringLiteral("KOLUMNA > 0"));
}

INSTANTIATE_TEST_SUITE_P(Db, BufferCounter, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::buffer_test
