// SPDX-License-Identifier: GPL-3.0-or-later
// Linking advances to a final invoice and removing them from its list: only
// open advances are taken, the sum and the final invoice's own amount, the
// cancel that leaves nothing, a failing removal that changes nothing, and
// two final invoices reaching for one advance from two PostgreSQL sessions.
#include "book/entry_form/advances/advances.h"
#include "corrections_rows.h"
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/program_database.h"
#include <chrono>
#include <future>
#include <thread>

namespace qx::book::advances_links_test {
namespace {

using qx::book::corrections_test::dodajWpis;
using qx::book::corrections_test::migawka;
using qx::book::corrections_test::stanZaliczki;
using qx::book::corrections_test::Wpis;
using qx::test::engineName;
using qx::test::engines;

// The ids double as the expected text in the tests: stanZaliczki gives status, slash, id of the
// linked final invoice, so "3/100" is an advance settled by Koncowa and "3/101" one settled by
// Druga.
constexpr int Koncowa = 100;
constexpr int Druga = 101;   // another final invoice

// Takes grosze and returns the unit the amount columns store, a hundred times finer: zl(10000) is
// 1000000 in the row and reads back as Currency::fromGrosze(10000), that is 100,00.
qint64 zl(qint64 grosze)
{
    return grosze * 100;
}

// Every test starts from the six rows written in SetUp and relies on their ids, numbers and
// amounts, so a change to one of them shifts the expected lists, sums and messages below.
class AdvanceLinks : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        Wpis k;
        k.Id = Koncowa;
        k.Numer = QStringLiteral("FK/1");
        k.Status = ZaliczkaFakturaKoncowa;
        k.Kwota = zl(100000);
        dodajWpis(edit(), k);
        // k is reused, so this invoice keeps the final invoice status and the 1 000.00 of the
        // first one.
        k.Id = Druga;
        k.Numer = QStringLiteral("FK/2");
        dodajWpis(edit(), k);
        // Two open advances, one settled by the other final invoice, one
        // entry that is no advance.
        zaliczka(1, QStringLiteral("ZAL/2"), zl(20000));
        // Ids and numbers run in opposite order on purpose of the assertions: id 1 is ZAL/2 and id
        // 2 is ZAL/1, so a result sorted by id can be told from one sorted by number.
        zaliczka(2, QStringLiteral("ZAL/1"), zl(10000));
        zaliczka(3, QStringLiteral("ZAL/3"), zl(5000), ZaliczkaRozliczona, Druga);
        zaliczka(4, QStringLiteral("FV/4"), 0, ZaliczkaBrak);
    }
    // With the defaults the row is an open advance linked to nothing, which stanZaliczki shows as
    // "2/0".
    void zaliczka(int id, const QString& numer, qint64 kwota, int status = ZaliczkaOtwarta, int koncowa = 0)
    {
        Wpis w;
        w.Id = id;
        w.Numer = numer;
        w.Data = QDate(2024, 3, 1);
        w.Zaliczka = kwota;
        w.Status = status;
        w.IdKoncowej = koncowa;
        dodajWpis(edit(), w);
    }
};

TEST_P(AdvanceLinks, OnlyOpenAdvancesAreTakenAndTheRestNamed)
{
    // The picked ids are unsorted, hold 1 twice, and include the final invoice itself and 0. The
    // result lists come back ascending with 1 once; the invoice's own id and 0 are dropped without
    // being reported as taken.
    const WynikDolaczeniaZaliczek w = DolaczZaliczki(edit(), Koncowa, {4, 1, 3, 2, 1, Koncowa, 0});
    EXPECT_EQ(w.Dolaczone, (QList<int>{1, 2}));
    EXPECT_EQ(w.Zajete, (QList<int>{3, 4}));
    // Entry 4 was never an advance, yet it is named in the same sentence as the settled one:
    // whatever is not open at linking time falls under this message.
    EXPECT_EQ(w.Komunikat, QStringLiteral("Te zaliczki zostały w międzyczasie rozliczone innym dokumentem końcowym "
                                          "i nie zostały dołączone: ZAL/3, FV/4."));
    EXPECT_EQ(stanZaliczki(edit(), 1), QStringLiteral("3/100"));
    EXPECT_EQ(stanZaliczki(edit(), 2), QStringLiteral("3/100"));
    EXPECT_EQ(stanZaliczki(edit(), 3), QStringLiteral("3/101"));
    EXPECT_EQ(stanZaliczki(edit(), 4), QStringLiteral("0/0"));
    // Linking writes to the advances; the status and link of the final invoice's own row stay as
    // they were.
    EXPECT_EQ(stanZaliczki(edit(), Koncowa), QStringLiteral("1/0"));

    // The list, its remark and the amounts: 1 000.00 booked with 300.00 of
    // advances shows 700.00 of its own.
    const QList<ZaliczkaFaktury> lista = ListaZaliczek(edit(), Koncowa);
    // An assertion that ends the test, because the at() calls below need both elements.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista.at(0).Numer, QStringLiteral("ZAL/1"));
    EXPECT_EQ(lista.at(0).Kwota, Currency::fromGrosze(10000));
    EXPECT_EQ(lista.at(0).Data, QDate(2024, 3, 1));
    // Second place goes to id 1 because its number is ZAL/2; the dates are equal, so the number
    // decides.
    EXPECT_EQ(lista.at(1).Id, 1);
    EXPECT_EQ(OpisFakturyKoncowej(edit(), Koncowa), QStringLiteral("Faktura końcowa dla ZAL/1, ZAL/2"));
    const Currency suma = SumaZaliczek(edit(), Koncowa);
    EXPECT_EQ(suma, Currency::fromGrosze(30000));
    auto wiersz = edit().exec(QStringLiteral("SELECT KWOTA_ZAPISU FROM RV_ZAPIS WHERE ID = ?"),
                              qx::db::Params(QVariantList{Koncowa}));
    ASSERT_FALSE(wiersz.eof());
    // 1 000.00 stored less the sum of 300.00 leaves 700.00.
    EXPECT_EQ(FormatujKwote(KwotaWlasnaFakturyKoncowej(Currency::fromStored(wiersz.value(0)), suma)),
              QStringLiteral("700,00"));
    // Druga holds just advance 3 from SetUp, so its 50.00 shows that sums do not mix between final
    // invoices.
    EXPECT_EQ(SumaZaliczek(edit(), Druga), Currency::fromGrosze(5000));
    EXPECT_EQ(NumerFakturyKoncowej(edit(), Druga), QStringLiteral("FK/2"));
}

TEST_P(AdvanceLinks, NothingPickedOrAnEntryWithoutIdChangesNoRow)
{
    const QStringList przed = migawka(edit());
    EXPECT_TRUE(DolaczZaliczki(edit(), Koncowa, {}).Dolaczone.isEmpty());
    EXPECT_TRUE(DolaczZaliczki(edit(), Koncowa, {0}).Komunikat.isEmpty());
    EXPECT_TRUE(DolaczZaliczki(edit(), 0, {1, 2}).Dolaczone.isEmpty());
    EXPECT_EQ(migawka(edit()), przed);
    // No id would read every advance not yet linked.
    EXPECT_EQ(SumaZaliczek(edit(), 0), Currency());
    EXPECT_TRUE(OpisFakturyKoncowej(edit(), 0).isEmpty());
    EXPECT_TRUE(ListaZaliczek(edit(), 0).isEmpty());
}

TEST_P(AdvanceLinks, TheBrowsersConditionOffersOpenAdvancesOfTheContractorBookedBefore)
{
    // One Wpis is reused for four rows, so each step also restores the field the previous one
    // spoiled. Rows 5, 6 and 7 each miss the context below in one point: date, contractor,
    // direction. Row 8 meets all of them.
    Wpis w;
    w.Data = QDate(2024, 3, 1);
    w.Status = ZaliczkaOtwarta;
    w.Id = 5, w.Numer = QStringLiteral("later"), w.Data = QDate(2024, 3, 16);
    dodajWpis(edit(), w);
    w.Id = 6, w.Numer = QStringLiteral("other contractor"), w.Data = QDate(2024, 3, 1), w.IdKontrahenta = 8;
    dodajWpis(edit(), w);
    w.Id = 7, w.Numer = QStringLiteral("purchase"), w.IdKontrahenta = 7, w.Kierunek = 2;
    dodajWpis(edit(), w);
    w.Id = 8, w.Numer = QStringLiteral("on the day"), w.Kierunek = 1, w.Data = QDate(2024, 3, 15);
    dodajWpis(edit(), w);
    KontekstKorekty k;
    // The edited entry is row 8 itself, which otherwise qualifies, so its absence from the first
    // result comes from the edit flag alone.
    k.IdZapisu = 8;
    k.Edycja = true;
    k.IdFirmy = 1;
    k.Kierunek = 1;
    k.DataZapisu = QDate(2024, 3, 15);
    k.IdKontrahenta = 7;
    const auto ids = [&](const WarunekWyboruZapisu& w) { return corrections_test::idsWarunku(edit(), w); };
    EXPECT_EQ(ids(WarunekWyboruZaliczek(k)), (QList<int>{1, 2}));
    k.Edycja = false;   // a new entry is not yet among the rows it could pick
    // Row 8 also fixes the date limit as inclusive: booked on the 15th it is offered, while row 5
    // from the 16th is not.
    EXPECT_EQ(ids(WarunekWyboruZaliczek(k)), (QList<int>{1, 2, 8}));
}

TEST_P(AdvanceLinks, CancelAfterLinkingLeavesTheDatabaseAsItWas)
{
    // Linked before begin(), so this link belongs to the snapshot and has to survive the rollback.
    DolaczZaliczki(edit(), Koncowa, {2});
    const QStringList przed = migawka(edit());
    // Linking, removing and releasing all run inside the caller's transaction. If one of them
    // committed on its own, the rollback below could not bring the snapshot back.
    edit().begin();
    const WynikDolaczeniaZaliczek w = DolaczZaliczki(edit(), Koncowa, {1});
    OdlaczZaliczke(edit(), Koncowa, 2);
    ZwolnijZaliczki(edit(), Druga);
    EXPECT_EQ(w.Dolaczone, QList<int>{1});
    EXPECT_EQ(stanZaliczki(edit(), 1), QStringLiteral("3/100"));
    EXPECT_EQ(stanZaliczki(edit(), 2), QStringLiteral("2/0"));
    EXPECT_EQ(stanZaliczki(edit(), 3), QStringLiteral("2/0"));
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        // Another user sees none of it before the form's commit.
        auto inna = testDatabase().openSession();
        EXPECT_EQ(migawka(inna->connection(qx::db::LogicalConnection::Edit)), przed);
    }
    edit().rollback();
    EXPECT_EQ(migawka(edit()), przed);
}

TEST_P(AdvanceLinks, RemovingAnAdvanceFromTheList)
{
    DolaczZaliczki(edit(), Koncowa, {1, 2});
    OdlaczZaliczke(edit(), Koncowa, 1);
    EXPECT_EQ(stanZaliczki(edit(), 1), QStringLiteral("2/0"));
    EXPECT_EQ(OpisFakturyKoncowej(edit(), Koncowa), QStringLiteral("Faktura końcowa dla ZAL/1"));
    // ZAL/2 took its 200.00 with it; the 100.00 of ZAL/1 remains.
    EXPECT_EQ(SumaZaliczek(edit(), Koncowa), Currency::fromGrosze(10000));

    // Removals that cannot be done say so and change nothing.
    struct Przypadek {
        const char* opis;
        int idZaliczki;
        QString tekst;
    } przypadki[] = {
        {"removed already", 1,
         QStringLiteral("Nie udało się usunąć zaliczki ZAL/2 z listy. Zaliczka nie jest już powiązana z tym "
                        "dokumentem końcowym.")},
        {"settled by another final invoice", 3,
         QStringLiteral("Nie udało się usunąć zaliczki ZAL/3 z listy. Zaliczka nie jest już powiązana z tym "
                        "dokumentem końcowym.")},
        {"deleted meanwhile", 99,
         QStringLiteral("Nie udało się usunąć zaliczki z listy. Zaliczka nie jest już powiązana z tym "
                        "dokumentem końcowym.")},
    };
    // The first case depends on the removal above having unlinked advance 1. Id 99 has no row, so
    // there is no number to quote and its message goes without one.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QStringList przed = migawka(edit());
        try {
            OdlaczZaliczke(edit(), Koncowa, p.idZaliczki);
            // Reached when nothing was thrown; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "no refusal";
        } catch (const EMessOut& e) {
            EXPECT_EQ(e.message(), p.tekst);
        }
        EXPECT_EQ(migawka(edit()), przed);
    }
}

TEST_P(AdvanceLinks, AnAdvanceHeldByAnotherUserIsNeitherRemovedNorTakenNorWaitedFor)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    DolaczZaliczki(edit(), Koncowa, {2});
    auto inna = testDatabase().openSession();
    qx::db::Connection& b = inna->connection(qx::db::LogicalConnection::Edit);
    b.begin();
    // Session b holds one linked and one open advance, so both the removal and the linking below
    // meet a lock. The locks last until its rollback at the end.
    b.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 2, 1);
    b.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 1, 1);
    // Plain reads are not blocked by row locks in PostgreSQL, so the snapshots can be taken while
    // b holds the rows.
    const QStringList przed = migawka(edit());
    const auto poczatek = std::chrono::steady_clock::now();
    try {
        OdlaczZaliczke(edit(), Koncowa, 2);
        ADD_FAILURE() << "no refusal";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nie udało się usunąć zaliczki ZAL/1 z listy. Zaliczka jest w tej chwili "
                                              "używana przez innego użytkownika."));
    }
    // Removal refuses with an exception, linking returns normally and reports the held advance in
    // Zajete, with a different sentence than for one already settled.
    const WynikDolaczeniaZaliczek w = DolaczZaliczki(edit(), Koncowa, {1});
    EXPECT_TRUE(w.Dolaczone.isEmpty());
    EXPECT_EQ(w.Zajete, QList<int>{1});
    EXPECT_EQ(w.Komunikat, QStringLiteral("Te zaliczki są w tej chwili używane przez innego użytkownika i nie zostały "
                                          "dołączone: ZAL/2."));
    // The limit covers both attempts together; without it a call waiting for b would hang the
    // test, as b lets go only afterwards.
    EXPECT_LT(std::chrono::steady_clock::now() - poczatek, std::chrono::seconds(20));
    EXPECT_EQ(migawka(edit()), przed);
    b.rollback();
}

TEST_P(AdvanceLinks, TwoFinalInvoicesOnOneAdvanceOneGetsItTheOtherIsTold)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    auto sa = testDatabase().openSession();
    auto sb = testDatabase().openSession();
    qx::db::Connection& a = sa->connection(qx::db::LogicalConnection::Edit);
    qx::db::Connection& b = sb->connection(qx::db::LogicalConnection::Edit);
    // Each session needs its own open transaction: a keeps its row locks after DolaczZaliczki
    // returns, until its commit.
    a.begin();
    b.begin();
    EXPECT_EQ(DolaczZaliczki(a, Koncowa, {1, 2}).Dolaczone, (QList<int>{1, 2}));
    // The second final invoice waits on the first one's lock of advance 1;
    // the first one's form is saved meanwhile, and the condition read
    // under the lock no longer finds an open advance.
    auto druga = std::async(std::launch::async, [&] { return DolaczZaliczki(b, Druga, {1}); });
    // Gives the other thread time to reach the lock. Should it start later than that, it finds the
    // advance already settled and the expectations still hold.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Has to come before get(): the call in the other thread waits for this lock, and get() waits
    // for that call. Until get() returns, b belongs to the other thread.
    a.commit();
    const WynikDolaczeniaZaliczek w = druga.get();
    b.commit();
    EXPECT_TRUE(w.Dolaczone.isEmpty());
    EXPECT_EQ(w.Zajete, QList<int>{1});
    // The lock was obtained in the end, so the message speaks of an advance settled elsewhere, not
    // of one in use.
    EXPECT_EQ(w.Komunikat, QStringLiteral("Te zaliczki zostały w międzyczasie rozliczone innym dokumentem końcowym "
                                          "i nie zostały dołączone: ZAL/2."));
    EXPECT_EQ(stanZaliczki(edit(), 1), QStringLiteral("3/100"));
    EXPECT_EQ(SumaZaliczek(edit(), Koncowa), Currency::fromGrosze(30000));
    EXPECT_EQ(SumaZaliczek(edit(), Druga), Currency::fromGrosze(5000));
}

TEST_P(AdvanceLinks, AnEntryNoLongerAFinalInvoiceReleasesItsAdvances)
{
    DolaczZaliczki(edit(), Koncowa, {1, 2});
    ZwolnijZaliczki(edit(), Koncowa);
    EXPECT_EQ(stanZaliczki(edit(), 1), QStringLiteral("2/0"));
    EXPECT_EQ(stanZaliczki(edit(), 2), QStringLiteral("2/0"));
    // The release goes by the final invoice's id, so the advance settled by Druga keeps its link.
    EXPECT_EQ(stanZaliczki(edit(), 3), QStringLiteral("3/101"));
    EXPECT_EQ(SumaZaliczek(edit(), Koncowa), Currency());
}

// Runs each test once per engine from engines(); the two lock tests skip themselves on anything
// but PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Db, AdvanceLinks, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::advances_links_test
