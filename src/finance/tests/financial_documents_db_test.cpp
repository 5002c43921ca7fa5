// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settlement/settlement.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "finance/document_rules.h"
#include "finance/document_settlement.h"
#include "finance/financial_documents.h"
#include "finance/payees.h"
#include "core/lookups/firm_shareholder.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include "schema/schema.h"
#include <QElapsedTimer>
#include <limits>

namespace qx::test {
namespace {

using namespace qx::finance;

// Runs the finance functions for payment documents against a program database and compares the
// rows and remainders they leave with tables of expected values. The fixture binds the global user
// and firm to fixed ids, and its helpers insert entries, create a saved document, settle it in a
// transaction and read the result back as short texts. Most amounts go through this helper, which
// turns zlotys into raw units of 0.0001 zl, so zl(5) is 50000. Table-driven tests that reuse entry
// ids clear the settlement and entry rows before each case. The suite is instantiated for the
// engines the test support lists, and two tests skip the engine they don't apply to.
qlonglong zl(qlonglong z)
{
    return z * 10000;
}

class FinancialDocumentsDbTest : public ProgramDatabaseTest {
protected:
    // Saves the global firm before changing it, because the globals outlive a single test. The ids
    // must match the literals used below: entries and documents are inserted for firm 3.
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        zapamietanaFirma_ = AktualnaFirma;
        dm_ = std::make_unique<qx::TDataM>();
        // The deleter does nothing: the fixture's base keeps ownership of the database, and the
        // data module only borrows it.
        dm_->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        AktualnyUzytkownik.Id = 7;
        AktualnaFirma.Id = 3;
    }
    // Puts the globals back, then drops the data module before the base tears down, since the
    // module holds a non-owning pointer to the base's database.
    void TearDown() override
    {
        AktualnaFirma = zapamietanaFirma_;
        AktualnyUzytkownik = {};
        dm_.reset();
        ProgramDatabaseTest::TearDown();
    }
    qx::db::Result exec(const QString& sql, const QVariantMap& p = {}) { return edit().exec(sql, qx::db::Params(p)); }
    // Returns the first column of the first row, or -1 when there is no row, so a missing row can
    // be told from a stored 0.
    qlonglong liczba(const QString& sql, const QVariantMap& p = {})
    {
        auto r = exec(sql, p);
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    // An entry of the firm 3 dated the day of January, with its value.
    void zapis(int id, int kierunek, qlonglong wartosc, int dzien = 1, int korekta = 0)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KIERUNEK, WARTOSC, ID_KONTRAHENTA, "
                            "TYP_KONTRAHENTA, DATA_ZAPISU, KOREKTA) values (:id, 3, :nr, :k, :w, 5, 'K', :d, :kor)"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("nr"), QStringLiteral("F/%1").arg(id)},
              {QStringLiteral("k"), kierunek},
              {QStringLiteral("w"), wartosc},
              {QStringLiteral("d"), QDate(2024, 1, dzien)},
              {QStringLiteral("kor"), korekta}});
        // The insert gives no remaining amount, so the entry's remainder is brought up to date
        // here, before a settlement can draw on it.
        qx::book::AktualizujPozostalo(edit(), id);
    }
    // Goes through the same steps as a user's document: reserve a row, load it, fill it in, save
    // it. The second load returns what the database stored, not what was assigned. The payee K 5
    // is the contractor that zapis gives to its entries.
    TDokumentFinansowy nowy(int typ, qlonglong kwota)
    {
        TDokumentFinansowy d = WczytajDokument(edit(), DodajDokument(edit(), 3));
        d.IdTypu = typ;
        d.Kwota = Currency::fromRaw(kwota);
        d.Numer = QStringLiteral("PW/1");
        d.Data = QDate(2024, 2, 1);
        d.TypPlatnika = QStringLiteral("K");
        d.IdPlatnika = 5;
        ZapiszDokument(edit(), d);
        return WczytajDokument(edit(), d.Id);
    }
    // The caller passes what the document has left: its whole amount at the first settlement, the
    // remainder at a later one. If RozliczZapisy throws, the commit is not reached.
    int rozlicz(const TDokumentFinansowy& d, const QList<int>& zapisy, Currency pozostalo)
    {
        // The entries' locks are the transaction's, as the form's are.
        qx::db::Transaction t(edit());
        const int n = RozliczZapisy(edit(), {d.Id, d.IdFirmy, d.IdTypu, d.Numer, d.Kwota, pozostalo}, zapisy, false, 5);
        t.commit();
        return n;
    }
    // The rows of the document: "entry amount flag", in the order written.
    QStringList wiersze(int dokument)
    {
        QStringList w;
        // Amounts are turned from raw units into two decimals, so a raw 3000000 on entry 1 with
        // the flag clear reads "1 300.00 0". Sorting by ID lets the expected lists check the order
        // of writing too.
        for (auto r = exec(QStringLiteral("select ID_ZAPISU, KWOTA, NIEDOPOZOSTALODOKFIN from RV_ROZRACHUNEK where "
                                          "ID_DOKUMENTU_FINANSOWEGO = :d order by ID"),
                           {{QStringLiteral("d"), dokument}});
             !r.eof(); r.next())
            w << QStringLiteral("%1 %2 %3")
                     .arg(r.value(0).toInt())
                     .arg(Currency::fromRaw(r.value(1).toLongLong()).toDouble(), 0, 'f', 2)
                     .arg(r.value(2).toInt());
        return w;
    }
    // Reads the stored column in raw units, as opposed to PozostaloDokumentu, which the tests call
    // separately to see that both agree.
    qlonglong pozostaloDokumentu(int id)
    {
        return liczba(QStringLiteral("select POZOSTALO from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                      {{QStringLiteral("d"), id}});
    }

private:
    TAktualnaFirma zapamietanaFirma_;
    std::unique_ptr<qx::TDataM> dm_;
};

// Settles one outgoing transfer against two entries and checks the rows, the stored remainder and
// the remainder the function returns.
TEST_P(FinancialDocumentsDbTest, PaymentCoversTheEntriesInDateOrder)
{
    struct Wpis {
        int id, dzien;
        qlonglong wartosc;
    };
    // The rows are in wiersze's format and in the order they should be written; kwota and
    // pozostalo are raw amounts.
    struct Case {
        const char* nazwa;
        qlonglong kwota;
        std::vector<Wpis> wpisy;
        QStringList wiersze;
        qlonglong pozostalo;
    };
    // In the first case the newer entry is listed first, yet 300 goes to the one of 5 January and
    // only 500 - 300 = 200 to the other. In the second, -100 raises what is left from 200 to 300,
    // which pays entry 2 in full. In the third, the rows add up to -80 and the document is
    // expected to keep 100 - 80 = 20, not 180.
    const Case cases[] = {
        {"older first, the rest to the newer", zl(500), {{2, 20, zl(400)}, {1, 5, zl(300)}},
         {QStringLiteral("1 300.00 0"), QStringLiteral("2 200.00 0")}, 0},
        {"a negative older entry raises the rest", zl(200), {{1, 5, zl(-100)}, {2, 20, zl(300)}},
         {QStringLiteral("1 -100.00 0"), QStringLiteral("2 300.00 0")}, 0},
        {"a negative sum: the rows carry the entries' amounts", zl(100), {{1, 5, zl(-50)}, {2, 20, zl(-30)}},
         {QStringLiteral("1 -50.00 0"), QStringLiteral("2 -30.00 0")}, zl(20)},
        {"an entry with nothing remaining gets a 0.00 row", zl(50), {{1, 5, 0}, {2, 20, zl(100)}},
         {QStringLiteral("1 0.00 0"), QStringLiteral("2 50.00 0")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        // Entry ids 1 and 2 come back in each case, so the old rows must go first. Documents stay,
        // which is why the checks filter by the new document's id.
        exec(QStringLiteral("delete from RV_ROZRACHUNEK"));
        exec(QStringLiteral("delete from RV_ZAPIS"));
        QList<int> id;
        for (const Wpis& w : c.wpisy) {
            zapis(w.id, 2, w.wartosc, w.dzien);
            id << w.id;
        }
        const TDokumentFinansowy d = nowy(PrzelewWychodzacy, c.kwota);
        rozlicz(d, id, d.Kwota);
        EXPECT_EQ(wiersze(d.Id), c.wiersze);
        EXPECT_EQ(pozostaloDokumentu(d.Id), c.pozostalo);
        // The function's answer and the stored column are held to the same number, so a change to
        // just one of them shows up here.
        EXPECT_EQ(PozostaloDokumentu(edit(), d.Id, d.IdTypu, d.Kwota), Currency::fromRaw(c.pozostalo));
    }
}

// Settles 300 in two steps: entry 1 takes 100, then entry 2, worth 400, may take only the 200 left
// and keeps 200 open itself.
TEST_P(FinancialDocumentsDbTest, ASecondChoiceTakesOnlyTheRestAndThePercentFollows)
{
    zapis(1, 2, zl(100), 5);
    zapis(2, 2, zl(400), 6);
    const TDokumentFinansowy d = nowy(PrzelewWychodzacy, zl(300));
    rozlicz(d, {1}, d.Kwota);
    // The second settlement is given this remainder. Passing d.Kwota again would offer 300 to
    // entry 2, although 100 is already used.
    const Currency reszta = PozostaloDokumentu(edit(), d.Id, d.IdTypu, d.Kwota);
    EXPECT_EQ(reszta, Currency::fromRaw(zl(200)));
    // 200 of 300: 66.67 %.
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALOPR from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                     {{QStringLiteral("d"), d.Id}}),
              666700);
    rozlicz(d, {2}, reszta);
    EXPECT_EQ(wiersze(d.Id), (QStringList{QStringLiteral("1 100.00 0"), QStringLiteral("2 200.00 0")}));
    EXPECT_EQ(pozostaloDokumentu(d.Id), 0);
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = 2")), zl(200));
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALOPR from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                     {{QStringLiteral("d"), d.Id}}),
              0);
}

// The percentage remaining, rounded half away from zero to 0.01, for
// amounts up to the largest a 64-bit column holds: the product of the
// remaining amount and 20000 once overflowed above about 46 billion zl.
TEST_P(FinancialDocumentsDbTest, TheRemainingPercentIsExactForEveryAmount)
{
    // The largest signed 64-bit value, so that an intermediate product larger than the amount
    // itself would overflow.
    const qlonglong najwieksza = std::numeric_limits<qlonglong>::max();
    // The amounts are raw units, and procent is in units of 0.0001 %, so 1000000 means 100 %.
    // Rounding to 0.01 % makes each expected value a multiple of 100.
    struct Case {
        const char* nazwa;
        qlonglong kwota, rozliczono, procent;
    };
    // A remainder of 1 out of 20000 is 0.005 %, a tie that becomes 0.01 % or 100; out of 20001 it
    // falls just short and gives 0. The large ties repeat this near the 64-bit limit: 10^14 of
    // 2*10^18 is again 0.005 %. An amount of 0 has no ratio and counts as 100 % remaining. With
    // -100 and 20 settled, -120 remains, which is 120 %.
    const Case cases[] = {
        {"two thirds", zl(300), zl(100), 666700},
        {"a third rounds down", zl(3), zl(2), 333300},
        {"a half of 0.01 rounds up", 20000, 19999, 100},
        {"just below the half rounds down", 20001, 20000, 0},
        {"nothing remaining", zl(70), zl(70), 0},
        {"settled beyond the amount", zl(100), zl(150), -500000},
        {"a negative amount, more negative remaining", -zl(100), zl(20), 1200000},
        {"no amount", 0, zl(5), 1000000},
        {"50 billion zl untouched", zl(50'000'000'000), 0, 1000000},
        {"50 billion zl, a third settled", zl(50'000'000'000), zl(50'000'000'000) / 3, 666700},
        {"the largest amount, all but 0.0001 remaining", najwieksza, 1, 1000000},
        {"the largest amount, two thirds remaining", najwieksza, najwieksza / 3, 666700},
        {"a large tie rounds up", 2'000'000'000'000'000'000, 2'000'000'000'000'000'000 - 100'000'000'000'000, 100},
        {"just below a large tie rounds down", 2'000'000'000'000'000'000,
         2'000'000'000'000'000'000 - 99'999'999'999'999, 0},
        {"a large tie of 99.995 % rounds up", 2'000'000'000'000'000'000, 100'000'000'000'000, 1000000},
        {"a large tie of 0.015 % rounds up", 2'000'000'000'000'000'000,
         2'000'000'000'000'000'000 - 300'000'000'000'000, 200},
    };
    // One document serves all the cases; its amount is overwritten each time, so the 1 zl given
    // here doesn't matter.
    const TDokumentFinansowy d = nowy(PrzelewWychodzacy, zl(1));
    const QVariantMap dokument{{QStringLiteral("d"), d.Id}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        // The settlement row is inserted with the fixed ID 1 and counts towards the remainder, so
        // the previous case's row has to go first.
        exec(QStringLiteral("delete from RV_ROZRACHUNEK"));
        // Only plain SQL changes the amount and the settlement, with no call to the finance
        // functions, so the remainder and percentage checked below must be kept by the database
        // itself.
        exec(QStringLiteral("update RV_DOKUMENT_FINANSOWY set KWOTA = :k where ID_DOKUMENTU_FINANSOWEGO = :d"),
             {{QStringLiteral("k"), c.kwota}, {QStringLiteral("d"), d.Id}});
        // With nothing settled no row is inserted, which leaves the change of amount as the only
        // thing that can refresh the percentage.
        if (c.rozliczono != 0)
            exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, KWOTA) "
                                "values (1, 3, :d, :k)"),
                 {{QStringLiteral("k"), c.rozliczono}, {QStringLiteral("d"), d.Id}});
        EXPECT_EQ(pozostaloDokumentu(d.Id), c.kwota - c.rozliczono);
        // Read as text rather than through liczba, whose conversion to an integer would hide a
        // fraction.
        auto r = exec(QStringLiteral("select POZOSTALOPR from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                      dokument);
        ASSERT_FALSE(r.eof());
        // A stored fraction would tell a floating-point result.
        EXPECT_EQ(r.value(0).toString(), QString::number(c.procent));
    }
}

// On SQLite the overflowing product turned into a floating-point value
// that was stored; the upgrade gives those documents their percentage again
// and leaves the others as they were.
TEST_P(FinancialDocumentsDbTest, TheUpgradeMendsThePercentTheProductOverflowed)
{
    if (GetParam() == qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "the old function refused such a write";
    // A separate database in the state before the upgrade; the fixture's own is not touched by
    // this test.
    auto stara = qx::test::createProgramDatabase(GetParam(), 1404);
    auto& c = stara->db().connection(qx::db::LogicalConnection::Edit);
    // Document 1 is 50 billion zl: about 5*10^14 remaining times 20000 is 10^19, above the 64-bit
    // limit of about 9.2*10^18. Document 2 is 300 zl with 100 settled, far from the limit, and
    // stands for the rows the upgrade must leave at 66.67 %.
    c.exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, KWOTA) values "
                          "(1, 3, 500000000000000), (2, 3, 3000000)"));
    c.exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, KWOTA) values "
                          "(1, 3, 1, 1), (2, 3, 2, 1000000)"));
    // Lists the percentages as text by document id, so a floating-point value can't pass for the
    // whole number expected.
    auto procenty = [&c] {
        QStringList w;
        for (auto r = c.exec(QStringLiteral("select POZOSTALOPR from RV_DOKUMENT_FINANSOWY order by ID_DOKUMENTU_FINANSOWEGO")); !r.eof();
             r.next())
            w << r.value(0).toString();
        return w;
    };
    // Proves that the bad value is there to begin with; if both were already right, the check
    // after the upgrade would show nothing.
    ASSERT_NE(procenty(), (QStringList{QStringLiteral("1000000"), QStringLiteral("666700")}));
    qx::schema::upgrade(stara->db());
    EXPECT_EQ(procenty(), (QStringList{QStringLiteral("1000000"), QStringLiteral("666700")}));
}

// Settles entries against each other under one compensation document. The order of the rows and
// their flag show which phase wrote them and whether they count towards the document.
TEST_P(FinancialDocumentsDbTest, CompensationInThreePhases)
{
    struct Wpis {
        int id, kierunek;
        qlonglong wartosc;
        int korekta;
    };
    // The third number of a row is the flag; 1 marks rows that leave the document's remainder
    // alone, as the last case shows.
    struct Case {
        const char* nazwa;
        int typ;
        qlonglong kwota;
        std::vector<Wpis> wpisy;
        QStringList wiersze;
        qlonglong pozostalo;
    };
    // In the first case 300 in direction 2 meets 200 in direction 1, so both rows carry 200 and
    // nothing remains. In the second, the correction of -80 is written first and then 80 of the
    // 500. In the third, only 60 of the -100 can be matched by the other correction; both rows are
    // flagged and the document keeps its full 60.
    const Case cases[] = {
        {"a purchase against a sale", Kompensata, zl(200), {{1, 2, zl(300), 0}, {2, 1, zl(200), 0}},
         {QStringLiteral("1 200.00 0"), QStringLiteral("2 200.00 0")}, 0},
        {"one direction: phase 2 counts, phase 3 writes nothing", KompensataPrzychodzaca, zl(80),
         {{1, 2, zl(500), 0}, {2, 2, zl(-80), 1}},
         {QStringLiteral("2 -80.00 0"), QStringLiteral("1 80.00 0")}, 0},
        {"corrections against corrections do not count", Kompensata, zl(60),
         {{1, 2, zl(-100), 1}, {2, 2, zl(60), 1}},
         {QStringLiteral("1 -60.00 1"), QStringLiteral("2 60.00 1")}, zl(60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        exec(QStringLiteral("delete from RV_ROZRACHUNEK"));
        exec(QStringLiteral("delete from RV_ZAPIS"));
        QList<int> id;
        for (const Wpis& w : c.wpisy) {
            // The entries of a case share one date, so dates can't decide the order of their rows.
            zapis(w.id, w.kierunek, w.wartosc, 1, w.korekta);
            id << w.id;
        }
        const TDokumentFinansowy d = nowy(c.typ, c.kwota);
        rozlicz(d, id, d.Kwota);
        EXPECT_EQ(wiersze(d.Id), c.wiersze);
        EXPECT_EQ(pozostaloDokumentu(d.Id), c.pozostalo);
    }
}

// Follows one document through two saves: the reserved row is hidden until the first, and the tax
// string is present after it and unset after the second.
TEST_P(FinancialDocumentsDbTest, TheReservedRowIsHiddenUntilSavedAndTheTaxStringStaysUnset)
{
    const int id = DodajDokument(edit(), 3);
    EXPECT_EQ(liczba(QStringLiteral("select UKRYTY from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :d"),
                     {{QStringLiteral("d"), id}}),
              1);
    TDokumentFinansowy d = WczytajDokument(edit(), id);
    d.TypPlatnika = QStringLiteral("U");
    // A string built from empty fields still has its full 49 characters, which the reload below
    // must return with the padding intact.
    d.CiagPodatkowy = TCiagPodatkowy().Zbuduj();
    d.Kwota = Currency::fromRaw(zl(-5));
    ZapiszDokument(edit(), d);
    d = WczytajDokument(edit(), id);
    EXPECT_FALSE(d.Ukryty);
    ASSERT_TRUE(d.CiagPodatkowy);
    EXPECT_EQ(d.CiagPodatkowy->size(), 49);
    d.TypPlatnika = QStringLiteral("K");
    // Unset is not the same as empty: after saving and loading, the optional must hold no value at
    // all.
    d.CiagPodatkowy.reset();
    ZapiszDokument(edit(), d);
    EXPECT_FALSE(WczytajDokument(edit(), id).CiagPodatkowy);
    // No payee id was assigned, and the condition expects a stored 0; a NULL would not match "=
    // 0". The same count confirms that the negative amount was kept.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY where TYP_PLATNIKA = 'K' and "
                                    "ID_PLATNIKA = 0 and KWOTA = :k"),
                     {{QStringLiteral("k"), zl(-5)}}),
              1);
}

// Starts from data that passes, breaks one thing at a time and reads which message comes out. The
// last part checks which fields each kind of operation needs.
TEST_P(FinancialDocumentsDbTest, TheSevenChecksInTheirOrder)
{
    TDaneDoSprawdzenia d;
    d.IdFirmy = 3;
    d.Data = d.StaraData = QDate(2024, 2, 1);
    d.Kwota = Currency::fromRaw(zl(-10));
    d.NazwaPlatnika = QStringLiteral("Odbiorca");
    d.Tytulem = QStringLiteral("Tytuł");
    d.IdTypu = PrzelewWychodzacy;
    d.IdRachunku = 1;
    d.RachunekPlatnika = QStringLiteral("11-22");
    EXPECT_EQ(SprawdzDokument(d).Wynik, WynikSprawdzenia::Dobrze);   // negative accepted
    struct Case {
        std::function<void(TDaneDoSprawdzenia&)> zmien;
        const char* komunikat;
    };
    // Listed from the last check to the first. Breakages pile up in x, so a new message can appear
    // only if its check runs before those already failing: with all six in place the missing
    // amount is reported.
    const Case cases[] = {
        {[](TDaneDoSprawdzenia& x) { x.RachunekPlatnika = QStringLiteral("[Wybierz]"); }, "Musisz wybrać rachunek odbiorcy !"},
        {[](TDaneDoSprawdzenia& x) { x.IdRachunku = 0; }, "Musisz wybrać rachunek firmy !"},
        {[](TDaneDoSprawdzenia& x) { x.IdTypu = 0; }, "Musisz wybrać typ operacji !"},
        {[](TDaneDoSprawdzenia& x) { x.Tytulem.clear(); }, "Musisz wpisać jakiś tekst w tytułem !"},
        {[](TDaneDoSprawdzenia& x) { x.NazwaPlatnika = QStringLiteral("[Wybierz]"); }, "Musisz wybrać Odbiorcę !"},
        {[](TDaneDoSprawdzenia& x) { x.Kwota = Currency(); }, "Musisz wpisać Kwotę !"},
    };
    // Each failure added on top of the others shows first: the order.
    TDaneDoSprawdzenia x = d;
    for (const Case& c : cases) {
        c.zmien(x);
        EXPECT_EQ(SprawdzDokument(x).Komunikat, QString::fromUtf8(c.komunikat));
    }
    // The tests run at program level, where a lock is looked up as an
    // owner's (CzyFirma 0).
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 0, :d)"),
         {{QStringLiteral("d"), QDate(2024, 1, 1)}});
    // Only the old date moves into the locked period; the new one stays at 1 February. The lock
    // dated 1 January has to cover the 15th but not February, because y and z below keep February
    // dates and must pass. It is reported ahead of the six other failures.
    x.StaraData = QDate(2024, 1, 15);
    EXPECT_EQ(SprawdzDokument(x).Komunikat, QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"));
    // Kinds: 4 and 104 without a payee; 2 needs the payee's account, 102
    // the firm's.
    TDaneDoSprawdzenia y = d;
    y.NazwaPlatnika.clear();
    for (int t : {PlatnoscWychodzaca, PlatnoscPrzychodzaca}) {
        y.IdTypu = t;
        EXPECT_EQ(SprawdzDokument(y).Wynik, WynikSprawdzenia::Dobrze);
    }
    // The same data is walked through both directions. Without the firm's account the outgoing
    // kind passes until the payee's account is emptied; the incoming kind then asks for the firm's
    // account and passes once it is set, although the payee's is still empty.
    TDaneDoSprawdzenia z = d;
    z.IdTypu = ZaplataWychodzaca;
    z.IdRachunku = 0;
    EXPECT_EQ(SprawdzDokument(z).Wynik, WynikSprawdzenia::Dobrze);
    z.RachunekPlatnika.clear();
    EXPECT_EQ(SprawdzDokument(z).Wynik, WynikSprawdzenia::RachunekOdbiorcy);
    z.IdTypu = ZaplataPrzychodzaca;
    EXPECT_EQ(SprawdzDokument(z).Wynik, WynikSprawdzenia::RachunekFirmy);
    z.IdRachunku = 1;
    EXPECT_EQ(SprawdzDokument(z).Wynik, WynikSprawdzenia::Dobrze);
}

// Checks how account numbers are put into text, then whose NIP goes with a form symbol.
TEST_P(FinancialDocumentsDbTest, AccountTextsAndTheFirmsShareholder)
{
    exec(QStringLiteral("insert into RACHUNEK_KONTRAHENTA (ID_RACHUNKU, ID_KONTRAHENTA, NUMER_RACHUNKU, LK) values "
                        "(1, 5, '12345678-1234567890', 'PL'), (2, 5, '11-22', NULL)"));
    // The country code goes in front with one space. A NULL code adds neither text nor space, and
    // an unknown account or payee type gives an empty text.
    EXPECT_EQ(PobierzNumerRachunku(edit(), 1, QStringLiteral("K")), QStringLiteral("PL 12345678-1234567890"));
    EXPECT_EQ(PobierzNumerRachunku(edit(), 2, QStringLiteral("K")), QStringLiteral("11-22"));
    EXPECT_EQ(PobierzNumerRachunku(edit(), 3, QStringLiteral("K")), QString());
    EXPECT_EQ(PobierzNumerRachunku(edit(), 1, QStringLiteral("X")), QString());
    // The latest inventory on or before the day decides.
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, NIP) values (7, 'Nowak', 'Jan', '123-456-78-90'), "
                        "(8, 'Kowal', 'Ewa', '999-999-99-99')"));
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NIP) values (3, 'F', '555-55-55-555')"));
    exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA) values (1, 3, '2023-01-01'), (2, 3, '2024-01-01'), "
                        "(3, 3, '2025-01-01')"));
    exec(QStringLiteral("insert into RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (1, 1, 8, 100), "
                        "(2, 2, 7, 100), (3, 3, 8, 100)"));
    // For June 2024 the inventory of 1 January 2024 applies and names shareholder 7; the one from
    // 2025 is still ahead. June 2022 is before all three, so the answer is 0.
    EXPECT_EQ(qx::PobierzUdzialowcaFirmy(edit(), 3, QDate(2024, 6, 1)), 7);
    EXPECT_EQ(qx::PobierzUdzialowcaFirmy(edit(), 3, QDate(2022, 6, 1)), 0);
    // PIT5L takes the shareholder's NIP and VAT7 the firm's, both with the dashes removed.
    EXPECT_EQ(NipDlaSymbolu(edit(), QStringLiteral("PIT5L"), 3, QDate(2024, 6, 1)), QStringLiteral("1234567890"));
    EXPECT_EQ(NipDlaSymbolu(edit(), QStringLiteral("VAT7"), 3, QDate(2024, 6, 1)), QStringLiteral("5555555555"));
}

// Checks which tax office is proposed by default, then the text of the firm's seat and the names
// of payees of several types.
TEST_P(FinancialDocumentsDbTest, TheDefaultTaxOfficeByTheModeWordAndTheFirmsSeatLine)
{
    exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA) values (1, 'US Firmy'), (2, 'US Stary'), (3, 'US Właściciela')"));
    // On 1 March 2024 the second line is in force: the first has been replaced and the third
    // starts in 2025. Both of those carry office 2, so choosing a wrong line would show in the
    // result.
    exec(QStringLiteral("insert into ADRESY_FIRMY (ID_ADRESY_FIRMY, ID_FIRMY, TYP_ADRESU, RV_DATA_OD, ULICA, NR_DOMU, NR_LOKALU, "
                        "KOD_POCZTOWY, POCZTA, ID_URZEDU_SKARBOWEGO) values "
                        "(1, 3, 'S', '2020-01-01', 'Stara', '1', '', '00-001', 'Warszawa', 2), "
                        "(2, 3, 'S', '2024-01-01', 'Nowa', '5', '7', '30-002', 'Kraków', 1), "
                        "(3, 3, 'S', '2025-01-01', 'Przyszła', '9', '', '30-003', 'Kraków', 2)"));
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, IMIE_2) values (7, 'Nowak', 'Jan', 'Maria')"));
    exec(QStringLiteral("insert into RV_ADRES_UDZIALOWCA (ID, ID_UDZIALOWCA, TYP_ADRESU, DATA_OD, ID_URZEDU_SKARBOWEGO) "
                        "values (1, 7, 'M', '2023-01-01', 3)"));
    exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA) values (1, 3, '2023-06-01')"));
    exec(QStringLiteral("insert into RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (1, 1, 7, 100)"));
    const QDate dzien(2024, 3, 1);
    struct Case {
        const char* tryb;
        bool osobaFizyczna;
        int udzialowiec;
        int urzad;
    };
    // PIT4 goes to the firm's office 1, but to the owner's office 3 when the firm is a natural
    // person; no shareholder is passed there, so the owner has to be found through the inventory.
    // Shareholder 8 has no address, which gives office 0.
    const Case cases[] = {{"", false, 0, 1}, {"PIT4", false, 0, 1}, {"PIT4", true, 0, 3}, {"PIT", false, 7, 3},
                          {"PIT28", false, 7, 3}, {"PIT", false, 8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DomyslnyUrzad(edit(), QString::fromLatin1(c.tryb), 3, c.osobaFizyczna, c.udzialowiec, dzien).Id, c.urzad)
            << c.tryb << ' ' << c.udzialowiec;
    EXPECT_EQ(DomyslnyUrzad(edit(), {}, 3, false, 0, dzien).Nazwa, QStringLiteral("US Firmy"));
    EXPECT_EQ(AdresSiedzibyFirmy(edit(), 3, dzien), QStringLiteral("Nowa 5 / 7, 30-002 Kraków"));
    const TPlatnikDokumentu w = WczytajPlatnika(edit(), QStringLiteral("W"), 7, dzien);
    EXPECT_TRUE(w.Znaleziony);
    EXPECT_EQ(w.Nazwa, QStringLiteral("Nowak Jan Maria"));
    EXPECT_FALSE(WczytajPlatnika(edit(), QStringLiteral("K"), 99, dzien).Znaleziony);
    // An employee by the surname and both first names, the second when given.
    exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1, IMIE_2) "
                        "values (9, 3, 'Kowal', 'Anna', 'Zofia'), (10, 3, 'Lis', 'Ewa', NULL)"));
    // When the second first name is NULL, the name must end without a trailing space.
    EXPECT_EQ(WczytajPlatnika(edit(), QStringLiteral("P"), 9, dzien).Nazwa, QStringLiteral("Kowal Anna Zofia"));
    EXPECT_EQ(WczytajPlatnika(edit(), QStringLiteral("P"), 10, dzien).Nazwa, QStringLiteral("Lis Ewa"));
}

// Two documents of 100 each compete for one entry of 100. Were both to read it as unpaid, 200
// would be settled.
TEST_P(FinancialDocumentsDbTest, TwoSessionsSettlingOneEntryNeverOverSettle)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one writer on SQLite";
    zapis(1, 2, zl(100));
    const TDokumentFinansowy a = nowy(PrzelewWychodzacy, zl(100));
    const TDokumentFinansowy b = nowy(PrzelewWychodzacy, zl(100));
    auto inna = testDatabase().openSession();
    auto& c2 = inna->connection(qx::db::LogicalConnection::Edit);
    c2.begin();
    // Run on the second session without a commit, so the lock on entry 1 stays held while the
    // other session tries.
    RozliczZapisy(c2, {a.Id, 3, a.IdTypu, a.Numer, a.Kwota, a.Kwota}, {1}, false, 5);
    QElapsedTimer t;
    t.start();
    // Both sessions run on this one thread, so the holder can't commit during the wait. Only a
    // lock timeout ends it, and an unlimited wait would hang the test.
    try {
        rozlicz(b, {1}, b.Kwota);
        ADD_FAILURE() << "no lock timeout";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
    }
    EXPECT_LT(t.elapsed(), 8000);
    // Ends the first settlement and releases the entry, so the retry sees its remainder as 0.
    c2.commit();
    // The entry is paid: the second document gets a 0.00 row only.
    rozlicz(b, {1}, b.Kwota);
    EXPECT_EQ(wiersze(b.Id), QStringList{QStringLiteral("1 0.00 0")});
    // Zero rather than -100: the second document took nothing from the entry.
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = 1")), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, FinancialDocumentsDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
