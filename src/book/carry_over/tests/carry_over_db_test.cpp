// SPDX-License-Identifier: GPL-3.0-or-later
// Carry-over totals: the calls of a month's save, the rows the procedures
// keep, the reads back, and the rollback of the save they belong to.
#include "book/carry_over/carry_over.h"
#include "support/program_database.h"

namespace qx::book::carry_over_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

// Runs the carry-over code against each engine that engines() supplies. A month's amounts go
// through WywolaniaPrzeniesienia, which turns them into a list of procedure calls;
// ZapiszPrzeniesienie executes that list, and WczytajPrzeniesienie reads the rows back for
// comparison. The tests that write use different firm numbers, because rows are counted per firm.
// The zl helper dereferences the parse result directly, so it may only be given text that Currency
// can parse.
Currency zl(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

class CarryOver : public qx::test::ProgramDatabaseTest {
protected:
    // Counts a firm's rows over all months and both sides, so a test that relies on the number
    // needs a firm no other test writes to.
    int wiersze(int firma)
    {
        auto r = edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID_FIRMY_ABS = ?"),
                             qx::db::Params(QVariantList{firma}));
        return r.value(0).toInt();
    }
};

// Compares call lists only and stores nothing. Each expected call holds the procedure, the side (0
// for the single lump-sum call), the amounts and a closing flag that marks the side as empty. The
// flag is true when the amounts are all zero or the month is not editable; in the latter case the
// amounts are still passed on.
TEST_P(CarryOver, TheCallsOfAMonthsSave)
{
    const Currency z;
    KwotyMiesiaca ksiega;
    ksiega.Kol7 = *Currency::parse(u"12,50");
    KwotyMiesiaca najem;
    najem.Kol8 = zl("3.10");
    KwotyMiesiaca ryczalt;
    ryczalt.Stawki[5] = zl("0.01");
    using W = WywolaniePrzeniesienia;
    struct Przypadek {
        const char* opis;
        int rodzaj;
        KwotyMiesiaca kwoty;
        bool dostepny;
        std::vector<W> wywolania;
    } przypadki[] = {
        {"book: 12,50 in column 7", 1, ksiega, true,
         {W{QStringLiteral("RV_X_PRZENIESIENIE"), 1, {zl("12.50"), z, z, z}, false},
          W{QStringLiteral("RV_X_PRZENIESIENIE"), 2, {z, z, z, z}, true}}},
        {"book: a month not editable is empty on both sides", 1, ksiega, false,
         {W{QStringLiteral("RV_X_PRZENIESIENIE"), 1, {zl("12.50"), z, z, z}, true},
          W{QStringLiteral("RV_X_PRZENIESIENIE"), 2, {z, z, z, z}, true}}},
        {"rental: the expense only", 2, najem, true,
         {W{QStringLiteral("RV_N_PRZENIESIENIE"), 1, {z}, true}, W{QStringLiteral("RV_N_PRZENIESIENIE"), 2, {zl("3.10")}, false}}},
        {"lump sum: one call of six rates", 3, ryczalt, true,
         {W{QStringLiteral("RV_R_PRZENIESIENIE"), 0, {z, z, z, z, z, zl("0.01")}, false}}},
        {"no kind of records: nothing", 0, ksiega, true, {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WywolaniaPrzeniesienia(p.rodzaj, p.kwoty, p.dostepny), p.wywolania) << p.opis;
}

TEST_P(CarryOver, EachKindReadsBackWhatItsProcedureStored)
{
    auto& c = edit();
    KwotyMiesiaca ksiega;
    ksiega.Kol7 = zl("12.50");
    ksiega.Kol8 = zl("1000000.01");
    ksiega.Kol10 = zl("0.01");
    ksiega.Kol13 = zl("-7.25");
    KwotyMiesiaca najem;
    najem.Kol7 = zl("100");
    najem.Kol8 = zl("40.40");
    KwotyMiesiaca ryczalt;
    // Gives six different rates, 0.01, 1.02, 2.03 and so on up to 5.06, so two rates stored in
    // each other's place would fail the comparison.
    for (size_t i = 0; i < 6; ++i)
        ryczalt.Stawki[i] = Currency::fromGrosze(qint64(i) * 101 + 1);
    struct Przypadek {
        int rodzaj, firma;
        KwotyMiesiaca kwoty;
        int wierszy;
    } przypadki[] = {{1, 1, ksiega, 2}, {2, 2, najem, 2}, {3, 3, ryczalt, 1}};
    for (const auto& p : przypadki) {
        ZapiszPrzeniesienie(c, 2013, 3, p.firma, WywolaniaPrzeniesienia(p.rodzaj, p.kwoty, true));
        // A second save replaces the rows.
        ZapiszPrzeniesienie(c, 2013, 3, p.firma, WywolaniaPrzeniesienia(p.rodzaj, p.kwoty, true));
        EXPECT_EQ(WczytajPrzeniesienie(c, 2013, 3, p.rodzaj, p.firma), p.kwoty) << "kind " << p.rodzaj;
        // April is never saved here, so a read that ignored the month would return March's amounts
        // instead of zeros.
        EXPECT_EQ(WczytajPrzeniesienie(c, 2013, 4, p.rodzaj, p.firma), KwotyMiesiaca{}) << "kind " << p.rodzaj;
        EXPECT_EQ(wiersze(p.firma), p.wierszy) << "kind " << p.rodzaj;
    }
    // Five rows are two for the book, two for the rental and one for the lump sum, even after the
    // double save. They are dated on the last day of the month, 31 March.
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE NR_ZAPISU_KSIEGI = 0 AND NR_ZAPISU_REJESTRU = 0 "
                                   "AND RENUMERUJ = 0 AND STATUS = 32 AND DATA_ZAPISU = ?"),
                    qx::db::Params(QVariantList{QDate(2013, 3, 31)}));
    EXPECT_EQ(r.value(0).toInt(), 5);
    // Side 2 of the book keeps its column numbers next to the amounts, and the row's total is
    // their sum: 0.01 + (-7.25) = -7.24.
    auto k = c.exec(QStringLiteral("SELECT KOLUMNA, KOLUMNA2, KOLUMNA4, KWOTA_ZAPISU FROM RV_ZAPIS "
                                   "WHERE ID_FIRMY = 1 AND KIERUNEK = 2"));
    EXPECT_EQ(k.value(0).toInt(), 10);
    EXPECT_EQ(k.value(1).toInt(), 11);
    EXPECT_EQ(k.value(2).toInt(), 13);
    EXPECT_EQ(k.value(3).toLongLong(), (zl("0.01") + zl("-7.25")).raw());

    // Emptied: the rows go.
    ZapiszPrzeniesienie(c, 2013, 3, 1, WywolaniaPrzeniesienia(1, KwotyMiesiaca{}, true));
    EXPECT_EQ(wiersze(1), 0);
    EXPECT_EQ(WczytajPrzeniesienie(c, 2013, 3, 1, 1), KwotyMiesiaca{});
}

TEST_P(CarryOver, TheProceduresByNameTakeDecimalTexts)
{
    auto& c = edit();
    // The arguments are firm, year, month, side, four amounts and the empty flag. The next call
    // flags side 2 as empty, which is why firm 4 ends up with one row.
    c.exec(QStringLiteral("exec RV_X_PRZENIESIENIE 4, 2013, 2, 1, '12.50', 0, 0, 0, 0"));
    c.exec(QStringLiteral("exec RV_X_PRZENIESIENIE 4, 2013, 2, 2, 0, 0, 0, 0, 1"));
    c.exec(QStringLiteral("exec RV_R_PRZENIESIENIE 5, 2013, 2, '0.015', 0, 0, 0, 0, 1.5, 0"));
    EXPECT_EQ(WczytajPrzeniesienie(c, 2013, 2, 1, 4).Kol7, zl("12.50"));
    EXPECT_EQ(wiersze(4), 1);
    const auto r = WczytajPrzeniesienie(c, 2013, 2, 3, 5);
    EXPECT_EQ(r.Stawki[0], zl("0.02")) << "rounded half away from zero to the grosz";
    EXPECT_EQ(r.Stawki[5], zl("1.50"));
    EXPECT_THROW(c.exec(QStringLiteral("exec RV_X_PRZENIESIENIE 4, 2013, 2, 1, 'abc', 0, 0, 0, 0")), std::exception);
    EXPECT_THROW(c.exec(QStringLiteral("exec RV_X_PRZENIESIENIE 4, 2013, 13, 1, 1, 0, 0, 0, 0")), std::exception);
    // This call stops after the amount and leaves out the closing flag, so it must be refused for
    // its argument count.
    EXPECT_THROW(c.exec(QStringLiteral("exec RV_N_PRZENIESIENIE 4, 2013, 2, 1, 1")), std::exception);
    EXPECT_EQ(WczytajPrzeniesienie(c, 2013, 2, 1, 4).Kol7, zl("12.50")) << "a refused call changes nothing";
}

TEST_P(CarryOver, NothingStaysAfterARolledBackSave)
{
    auto& c = edit();
    KwotyMiesiaca k;
    k.Kol7 = zl("5");
    // Saved before the transaction starts, so this is the state the rollback has to bring back.
    ZapiszPrzeniesienie(c, 2013, 1, 6, WywolaniaPrzeniesienia(1, k, true));
    {
        qx::db::Transaction t(c);
        KwotyMiesiaca inne;
        inne.Kol10 = zl("9");
        ZapiszPrzeniesienie(c, 2013, 1, 6, WywolaniaPrzeniesienia(1, inne, true));
        ZapiszPrzeniesienie(c, 2013, 2, 6, WywolaniaPrzeniesienia(1, inne, true));
        // Read inside the transaction, this shows the replacement really took place before it was
        // undone.
        EXPECT_EQ(WczytajPrzeniesienie(c, 2013, 1, 1, 6).Kol10, zl("9"));
        t.rollback();
    }
    EXPECT_EQ(WczytajPrzeniesienie(c, 2013, 1, 1, 6), k);
    EXPECT_EQ(WczytajPrzeniesienie(c, 2013, 2, 1, 6), KwotyMiesiaca{});
}

INSTANTIATE_TEST_SUITE_P(Db, CarryOver, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::carry_over_test
