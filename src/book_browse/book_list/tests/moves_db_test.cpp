// SPDX-License-Identifier: GPL-3.0-or-later
// Moves of book entries between the buffer and the book: the number check
// of revenue entries, the history rows that commit with the moves, and two
// sessions moving entries of one number at once.
#include "book_browse/book_list/moves.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace moves_db_test {

using L = QList<int>;
namespace bb = qx::book_browse;

// A move is only a change of sign: ID_FIRMY 11 puts an entry in firm 11's book and -11 in its
// buffer. SetUp books entries 1 and 6, puts 2 to 5 and 7 into the buffer of firm 11, and gives 8
// to the buffer of firm 12. The tests name these ids directly, so changing a seeded row changes
// what several of them expect.
class BufferMoves : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // The current firm is a global of the whole process, so its value is kept here for
        // TearDown to put back.
        savedFirm = qx::AktualnaFirma;
        dm = std::make_unique<qx::TDataM>();
        // The deleter does nothing: dm only borrows the base fixture's database, and an ordinary
        // shared_ptr would delete an object it does not own.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        qx::AktualnyUzytkownik.Id = 7;
        qx::AktualnaFirma.Id = 11;
        qx::AktualnaFirma.IdRodzaju = 1;
        historiaKsiegi(1);
        exec("insert into FIRMA (ID_FIRMY, NAZWA) values (11, 'Alfa')");
        exec("insert into FIRMA (ID_FIRMY, NAZWA) values (12, 'Beta')");
        // Booked: a sale FV/7 and a purchase FZ/1 from contractor 501.
        zapis(1, 11, 1, "FV/7/2024", "2024-03-01");
        zapis(6, 11, 2, "FZ/1", "2024-03-02", 501);
        // In the buffer: three sales (FV/7 taken), a purchase of the taken
        // purchase number, a sale of the taken number in another year, and
        // another firm's entry.
        zapis(2, -11, 1, "FV/8/2024", "2024-03-05");
        zapis(3, -11, 1, "FV/7/2024", "2024-03-06");
        zapis(4, -11, 1, "FV/9/2024", "2024-03-07");
        zapis(5, -11, 2, "FZ/1", "2024-03-08", 501);
        zapis(7, -11, 1, "FV/7/2024", "2023-12-30");
        zapis(8, -12, 1, "FV/10/2024", "2024-03-09");
    }
    void TearDown() override
    {
        // Fresh options also drop the history switches that historiaKsiegi() set, so they do not
        // reach the next test.
        qx::OpcjeProgramu = qx::TOpcjeProgramu{};
        qx::AktualnaFirma = savedFirm;
        qx::AktualnyUzytkownik = {};
        // dm goes before the base TearDown because it still points at the database of the base
        // fixture.
        dm.reset();
        ProgramDatabaseTest::TearDown();
    }
    void exec(const char* sql) { edit().exec(QString::fromUtf8(sql)); }
    // The sign of firma picks the book or the buffer. The date is ISO text, and the number goes
    // through UTF-8.
    void zapis(int id, int firma, int kierunek, const char* numer, const char* data, int kontrahent = 0)
    {
        edit().exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                                   "ID_KONTRAHENTA) values (?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, firma, kierunek, QString::fromUtf8(numer),
                                                QDate::fromString(QString::fromLatin1(data), Qt::ISODate),
                                                kontrahent}));
    }
    static void historiaKsiegi(int wartosc)
    {
        // Monit runs parallel to TypyMonitorowane, so the slot is found by the position of type 8
        // and not by using 8 as an index. It is the same type that historia() selects with IDTypu
        // = 8.
        for (std::size_t i = 0; i < qx::TypyMonitorowane.size(); ++i)
            if (qx::TypyMonitorowane[i] == 8)
                qx::OpcjeProgramu.Monit[i] = wartosc;
    }
    int firmaZapisu(int id)
    {
        return edit()
            .exec(QStringLiteral("select ID_FIRMY from RV_ZAPIS where ID = ?"), qx::db::Params(QVariantList{id}))
            .value(0)
            .toInt();
    }
    // "id number buffer-marker" of the history rows of book entries.
    QStringList historia()
    {
        QStringList out;
        // Each row becomes five fields: "2 FV/8/2024 1 0 11" is entry 2, its number, marker 1 for
        // a move into the book, operation 0 and owner 11. The order by ID lets a test compare the
        // whole list at once.
        for (auto r = edit().exec(QStringLiteral("select IDOryginalu, NrDokumentu, ZapisDoBufora, TypOperacji, "
                                                 "IDWlasciciela from RV_HISTORIA where IDTypu = 8 order by ID"));
             !r.eof(); r.next())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toString())
                       .arg(r.value(2).toInt())
                       .arg(r.value(3).toInt())
                       .arg(r.value(4).toInt());
        return out;
    }

    std::unique_ptr<qx::TDataM> dm;
    qx::TAktualnaFirma savedFirm;
};

TEST_P(BufferMoves, OfThreeSalesWithOneTakenNumberTwoMoveAndTheThirdIsNamed)
{
    // Entry 3 carries FV/7/2024, which entry 1 already holds in the book for 2024. Its refusal
    // does not stop the call: 2 before it and 4 after it still move.
    const bb::TWynikPrzeniesienia w = bb::PrzeniesDoKsiegi(*dm, 11, 1, {2, 3, 4});
    EXPECT_EQ(w.Przeniesione, L({2, 4}));
    EXPECT_EQ(w.OdrzuconeNumery, QStringList({"FV/7/2024"}));
    EXPECT_EQ(firmaZapisu(2), 11);
    EXPECT_EQ(firmaZapisu(3), -11);
    EXPECT_EQ(firmaZapisu(4), 11);
    EXPECT_EQ(bb::KomunikatOdrzuconychNumerow(w.OdrzuconeNumery),
              QStringLiteral("Dokumenty o numerach : \r\nFV/7/2024\r\nznajdują się już w ewidencji.\r\n"
                             "Operacja przeniesienia nie została dla nich wykonana."));
    EXPECT_EQ(bb::KomunikatOdrzuconychNumerow({QStringLiteral("A"), QStringLiteral("B")}),
              QStringLiteral("Dokumenty o numerach : \r\nA\r\nB\r\nznajdują się już w ewidencji.\r\n"
                             "Operacja przeniesienia nie została dla nich wykonana."));
    // With nothing refused the text is empty, not a heading without numbers, so emptiness can
    // decide whether there is anything to show.
    EXPECT_TRUE(bb::KomunikatOdrzuconychNumerow({}).isEmpty());
    // One modification row per moved entry, marked "into the book".
    EXPECT_EQ(historia(), QStringList({"2 FV/8/2024 1 0 11", "4 FV/9/2024 1 0 11"}));
}

// An entry's move and its history row commit together: when the history
// row of the second entry cannot be written, the first stays in the buffer
// too.
TEST_P(BufferMoves, AFailingHistoryRowLeavesTheWholeMoveUndone)
{
    QSqlQuery q(edit().qt());
    const bool sqlite = GetParam() == qx::db::Engine::SQLite;
    // SQLite shows a TEMP trigger only to the connection that created it, so it is made through
    // the handle of edit() and not through a separate connection.
    ASSERT_TRUE(q.exec(sqlite ? QStringLiteral("CREATE TEMP TRIGGER qx_test_historia BEFORE INSERT ON RV_HISTORIA "
                                               "WHEN NEW.IDOryginalu = 4 BEGIN SELECT RAISE(ABORT, 'awaria'); END")
                              : QStringLiteral("CREATE FUNCTION qx_test_historia() RETURNS trigger LANGUAGE plpgsql "
                                               "AS $$ BEGIN IF NEW.IDOryginalu = 4 THEN RAISE EXCEPTION 'awaria'; "
                                               "END IF; RETURN NEW; END $$")))
        << q.lastError().text().toStdString();
    // PostgreSQL keeps the trigger's body in a function, which has to exist before the trigger can
    // name it; hence the second statement.
    if (!sqlite) {
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER qx_test_historia BEFORE INSERT ON RV_HISTORIA FOR EACH ROW "
                                          "EXECUTE FUNCTION qx_test_historia()")))
            << q.lastError().text().toStdString();
    }
    // Entry 2 comes first and its history row passes the trigger; only the row of 4 raises.
    // Without a common transaction, 2 would be left at 11.
    EXPECT_ANY_THROW(bb::PrzeniesDoKsiegi(*dm, 11, 1, {2, 4}));
    // Entry 4 is in the buffer already, yet the expected error shows that a history row is
    // attempted for it too. Entry 1, ahead of it in the list, has to be back at 11 afterwards.
    EXPECT_ANY_THROW(bb::PrzeniesDoBufora(*dm, 11, {1, 4}));
    // A depth of 0 shows that the failed calls left no transaction open. On PostgreSQL the reads
    // below would fail inside an aborted one.
    EXPECT_EQ(edit().transactionDepth(), 0);
    EXPECT_EQ(firmaZapisu(2), -11);
    EXPECT_EQ(firmaZapisu(4), -11);
    EXPECT_EQ(firmaZapisu(1), 11);
    EXPECT_TRUE(historia().isEmpty());
}

TEST_P(BufferMoves, APurchaseNeverWarnsAndAnotherYearsNumberIsFree)
{
    // Entry 5 repeats number FZ/1 and contractor 501 of booked entry 6, but its direction is 2, a
    // purchase. Entry 7 repeats the number of entry 1, but is dated 2023-12-30 against 2024-03-01,
    // so the years differ.
    const bb::TWynikPrzeniesienia w = bb::PrzeniesDoKsiegi(*dm, 11, 1, {5, 7});
    EXPECT_EQ(w.Przeniesione, L({5, 7}));
    EXPECT_TRUE(w.OdrzuconeNumery.isEmpty());
    EXPECT_EQ(firmaZapisu(5), 11);
    EXPECT_EQ(firmaZapisu(7), 11);
}

TEST_P(BufferMoves, TwoSalesOfOneNewNumberInOneSelectionMoveOnce)
{
    zapis(9, -11, 1, "FV/20/2024", "2024-03-10");
    zapis(10, -11, 1, "FV/20/2024", "2024-03-11");
    // FV/20/2024 is not in the book when the call starts, so the check for 10 has to see the move
    // of 9 made by the same call. Checking the whole selection beforehand would let both through.
    const bb::TWynikPrzeniesienia w = bb::PrzeniesDoKsiegi(*dm, 11, 1, {9, 10});
    EXPECT_EQ(w.Przeniesione, L({9}));
    EXPECT_EQ(w.OdrzuconeNumery, QStringList({"FV/20/2024"}));
    EXPECT_EQ(firmaZapisu(10), -11);
}

TEST_P(BufferMoves, IntoTheBufferMovesTheFirmsEntriesWithoutACheck)
{
    historiaKsiegi(0);
    // 3 is in the buffer already; 8 is another firm's; 99 does not exist.
    const L moved = bb::PrzeniesDoBufora(*dm, 11, {1, 6, 3, 8, 99});
    // The result follows the order of the selection. Entry 3 is reported though its sign does not
    // change, while 8 and 99 drop out without an error.
    EXPECT_EQ(moved, L({1, 6, 3}));
    EXPECT_EQ(firmaZapisu(1), -11);
    EXPECT_EQ(firmaZapisu(6), -11);
    EXPECT_EQ(firmaZapisu(3), -11);
    EXPECT_EQ(firmaZapisu(8), -12);
    EXPECT_TRUE(historia().isEmpty());   // the history of book entries is off

    historiaKsiegi(1);
    // Back and forth: the entry keeps everything but the sign.
    EXPECT_EQ(bb::PrzeniesDoKsiegi(*dm, 11, 1, {1}).Przeniesione, L({1}));
    EXPECT_EQ(bb::PrzeniesDoBufora(*dm, 11, {1}), L({1}));
    // Each direction leaves its own row: marker 1 for the way into the book, -1 for the way back
    // to the buffer.
    EXPECT_EQ(historia(), QStringList({"1 FV/7/2024 1 0 11", "1 FV/7/2024 -1 0 11"}));
    // An entry of another firm never moves into this firm's book either.
    EXPECT_TRUE(bb::PrzeniesDoKsiegi(*dm, 11, 1, {8}).Przeniesione.isEmpty());
    EXPECT_EQ(firmaZapisu(8), -12);
}

TEST_P(BufferMoves, ALongSelectionIntoTheBufferMovesWhole)
{
    historiaKsiegi(0);
    L ids;
    // The ids run from 100 to 1299, which makes 1200 entries. They all share the number K, which
    // does not matter in this direction because no number is checked.
    for (int id = 100; id < 1300; ++id) {
        zapis(id, 11, 2, "K", "2024-04-01");
        ids << id;
    }
    // The comparison includes the order, so if the selection is handled in portions, their results
    // have to be joined in the order given.
    EXPECT_EQ(bb::PrzeniesDoBufora(*dm, 11, ids), ids);
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_ZAPIS where ID >= 100 and ID_FIRMY = -11"))
                  .value(0)
                  .toInt(),
              1200);
}

TEST_P(BufferMoves, TheSelectionsIdentifiers)
{
    // A piece that is not a whole number is dropped by itself: "(12,x,13)" still gives 12 and 13.
    // "0) OR (1=1" gives nothing, although it starts and ends with digits.
    const struct {
        const char* tekst;
        L ids;
    } cases[] = {
        {"(1,2,3)", {1, 2, 3}},
        {"7", {7}},
        {" ( 4 , 5 ) ", {4, 5}},
        {"0) OR (1=1", {}},
        {"", {}},
        {"(12,x,13)", {12, 13}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bb::IdentyfikatoryZaznaczenia(QString::fromLatin1(c.tekst)), c.ids) << c.tekst;
}

TEST_P(BufferMoves, TheCaptionsOfTheMoveItemsByKindOfRecords)
{
    const struct {
        int rodzaj;
        const char* doKsiegi;
        const char* doBufora;
    } cases[] = {
        {1, "Przenieś zaznaczone zapisy z bufora do księgi", "Przenieś zaznaczone zapisy z księgi do bufora"},
        {2, "Przenieś zaznaczone zapisy z bufora do ewidencji przychodów i rozchodów",
         "Przenieś zaznaczone zapisy z ewidencji przychodów i rozchodów do bufora"},
        {3, "Przenieś zaznaczone zapisy z bufora do ewidencji ryczałtowej",
         "Przenieś zaznaczone zapisy z ewidencji ryczałtowej do bufora"},
    };
    for (const auto& c : cases) {
        // The expected captions hold Polish letters in UTF-8, so they are read with fromUtf8;
        // fromLatin1 would turn each such letter into two characters.
        EXPECT_EQ(bb::TytulPrzeniesieniaDoKsiegi(c.rodzaj), QString::fromUtf8(c.doKsiegi));
        EXPECT_EQ(bb::TytulPrzeniesieniaDoBufora(c.rodzaj), QString::fromUtf8(c.doBufora));
    }
}

// Two sessions move buffer sales of one number at once: the second waits
// for the first's lock on the firm's book, then finds the number taken.
TEST_P(BufferMoves, TwoSessionsMovingOneNumberGiveOneMoveAndOneRefusal)
{
    zapis(20, -11, 1, "FV/50/2024", "2024-03-12");
    zapis(21, -11, 1, "FV/50/2024", "2024-03-13");
    // The sessions are declared before a and b, which borrow them, so they are destroyed after
    // them.
    auto sa = testDatabase().openSession();
    auto sb = testDatabase().openSession();
    qx::TDataM a;
    a.AttachSessionDatabase(std::shared_ptr<qx::db::Database>(sa.get(), [](qx::db::Database*) {}));
    qx::TDataM b;
    b.AttachSessionDatabase(std::shared_ptr<qx::db::Database>(sb.get(), [](qx::db::Database*) {}));
    bb::TWynikPrzeniesienia pierwszy;
    std::optional<bb::TWynikPrzeniesienia> drugi;
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        auto& ca = a.EditConnection.Physical();
        // This outer transaction keeps the first move uncommitted after PrzeniesDoKsiegi returns,
        // and with it the lock that the second session has to wait for.
        qx::db::Transaction ta(ca);
        pierwszy = bb::PrzeniesDoKsiegi(a, 11, 1, {20});
        // Both threads touch gotowe while they run, so it is atomic. The plain drugi is read only
        // after join(), which orders the accesses.
        std::atomic<bool> gotowe{false};
        std::thread t([&] {
            drugi = bb::PrzeniesDoKsiegi(b, 11, 1, {21});
            gotowe = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(gotowe.load()) << "the second move waits for the first";
        // The commit has to come before join(): the thread is waiting for this transaction's lock,
        // and joining first would wait forever.
        ta.commit();
        t.join();
    } else {
        // One writer: the sessions follow each other.
        pierwszy = bb::PrzeniesDoKsiegi(a, 11, 1, {20});
        drugi = bb::PrzeniesDoKsiegi(b, 11, 1, {21});
    }
    EXPECT_EQ(pierwszy.Przeniesione, L({20}));
    // The ASSERT ends the test here if no second result was stored, since the lines below
    // dereference drugi.
    ASSERT_TRUE(drugi.has_value());
    EXPECT_TRUE(drugi->Przeniesione.isEmpty());
    EXPECT_EQ(drugi->OdrzuconeNumery, QStringList({"FV/50/2024"}));
    EXPECT_EQ(firmaZapisu(20), 11);
    EXPECT_EQ(firmaZapisu(21), -11);
    // Only the move that took place has a history row; the refused entry 21 leaves none.
    EXPECT_EQ(historia(), QStringList({"20 FV/50/2024 1 0 11"}));
}

// Every test above runs once for each engine that engines() returns, so expectations have to hold
// on all of them unless a test branches on GetParam().
INSTANTIATE_TEST_SUITE_P(Db, BufferMoves, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace moves_db_test
