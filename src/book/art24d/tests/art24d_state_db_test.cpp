// SPDX-License-Identifier: GPL-3.0-or-later
// The procedures over the firm's entries on both engines: the write-off
// rows by month, the counts, the missed month, the scope, the month's
// costs, the stored columns and the RV_24D rows.
#include "art24d_fixture.h"
#include "book/art24d/art24d_state.h"
#include "core/session/session_records.h"
#include "finance/document_settlement.h"
#include "finance/financial_documents.h"
#include "platform/db/connection.h"
#include <QSqlDriver>
#include <sqlite3.h>

namespace qx::test::art24d {
namespace {

using Wiersze = QList<QPair<int, Currency>>;

class Art24dStateTest : public Art24dDbTest {};

TEST_P(Art24dStateTest, GoldenEntryIsWrittenOffInFebruaryAndBackInApril)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    zaplata(1, {2013, 2, 10}, "615.00");
    EXPECT_EQ(doWyksiegowania({2013, 1, 31}), Wiersze{});
    EXPECT_EQ(doWyksiegowania({2013, 2, 28}), (Wiersze{{1, -zl("500.00")}}));
    // Not booked yet: still due at the end of March.
    EXPECT_EQ(doWyksiegowania({2013, 3, 31}), (Wiersze{{1, -zl("500.00")}}));
    korekta(10, {2013, 2, 28}, {{1, "-500.00"}});
    EXPECT_EQ(doWyksiegowania({2013, 2, 28}), Wiersze{});
    EXPECT_EQ(doWyksiegowania({2013, 3, 31}), Wiersze{});
    zaplata(1, {2013, 4, 5}, "615.00");
    EXPECT_EQ(doWyksiegowania({2013, 3, 31}), Wiersze{});
    EXPECT_EQ(doWyksiegowania({2013, 4, 30}), (Wiersze{{1, zl("500.00")}}));
    auto suma = edit().exec(QStringLiteral("exec RV_CzySaZapisyDoWyksiegowania 1, '20130430', 3"));
    EXPECT_EQ(suma.value(QStringLiteral("DO_WYKSIEGOWANIA")).toLongLong(), zl("500.00").raw());
    // The write-back booked on the revenue side's source counts turned.
    korekta(11, {2013, 4, 30}, {{1, "-500.00"}});
    EXPECT_EQ(doWyksiegowania({2013, 4, 30}), Wiersze{});
}

TEST_P(Art24dStateTest, ShareOfTheCostsRoundsOnceToTheGrosz)
{
    koszt({2, {2013, 3, 1}, {2013, 3, 1}, "100.00", "81.30"});
    zaplata(2, {2013, 3, 20}, "33.33");
    EXPECT_EQ(doWyksiegowania({2013, 4, 30}), (Wiersze{{2, -zl("54.20")}}));
}

TEST_P(Art24dStateTest, ScopeLeavesOutWhatTheRulesDoNotCover)
{
    struct {
        const char* nazwa;
        const char* zmiana;   // applied to entry 3
        bool wZakresie;
    } const przypadki[] = {
        {"plain", "", true},
        {"exempt", "NIEPODLEGA24D = 1", false},
        {"not settled", "NIE_ROZLICZAJ = 1", false},
        {"consequence entry", "STATUS = 17", false},
        {"other status bits", "STATUS = 65", true},
        {"buffer", "ID_FIRMY = -1", false},
        {"sale", "KIERUNEK = 1", false},
        {"before 2013", "DATA_ZAPISU = '2012-12-20', DATA_PLATNOSCI = '2012-12-20'", false},
        {"no value", "WARTOSC = 0", false},
        {"no cost column", "KOLUMNA = 7", false},
        {"second column", "KOLUMNA = 7, KOLUMNA2 = 14, WARTOSC_KOLUMNY2 = 1000000", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
        koszt({3, {2013, 1, 2}, {2013, 1, 2}, "123.00", "100.00"});
        if (*p.zmiana)
            exec(QStringLiteral("UPDATE RV_ZAPIS SET ") + QString::fromLatin1(p.zmiana) + QStringLiteral(" WHERE ID = 3"));
        EXPECT_EQ(doWyksiegowania({2013, 3, 31}).size(), p.wZakresie ? 1 : 0);
    }
}

TEST_P(Art24dStateTest, PaymentsCountByTheirDocumentsDateAndKind)
{
    koszt({4, {2013, 1, 2}, {2013, 1, 2}, "200.00", "200.00"});
    zaplata(4, {2013, 4, 2}, "100.00");          // after the month
    zaplata(4, {2013, 3, 2}, "50.00", 1);        // not a payment by a document
    zaplata(4, {2013, 3, 30}, "20.00");
    EXPECT_EQ(doWyksiegowania({2013, 3, 31}), (Wiersze{{4, -zl("180.00")}}));
    EXPECT_EQ(doWyksiegowania({2013, 4, 30}), (Wiersze{{4, -zl("80.00")}}));
}

TEST_P(Art24dStateTest, ControlStartAndKindOfRecordsLimitTheScope)
{
    koszt({5, {2013, 1, 2}, {2013, 1, 2}, "100.00", "100.00"});
    koszt({6, {2013, 3, 2}, {2013, 3, 2}, "100.00", "100.00"});
    EXPECT_EQ(doWyksiegowania({2013, 4, 30}).size(), 2);
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci, IDFirmyUdzialowca, "
                        "IDUzytkownika, UdzialowiecProgramFirma) VALUES ('Miesiac24dPDOF', '20130301', 1, 1, 0, 1)"));
    EXPECT_EQ(doWyksiegowania({2013, 4, 30}), (Wiersze{{6, -zl("100.00")}}));
    exec(QStringLiteral("UPDATE RV_USTAWIENIA_SYSTEMOWE SET Wartosc = '21000101' WHERE NazwaOpcji = 'Miesiac24dPDOF'"));
    EXPECT_EQ(doWyksiegowania({2013, 4, 30}), Wiersze{});
    exec(QStringLiteral("DELETE FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'Miesiac24dPDOF'"));
    // Lump sum from 2013: none of its entries is in the book.
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (9, 1, 2013, 3)"));
    EXPECT_EQ(doWyksiegowania({2013, 4, 30}), Wiersze{});
}

TEST_P(Art24dStateTest, CountsSplitCurrentFromOverdueAndTheMissedMonth)
{
    koszt({7, {2013, 1, 10}, {2013, 1, 24}, "100.00", "100.00"});   // due in February
    koszt({8, {2013, 2, 1}, {2013, 2, 1}, "100.00", "100.00"});     // due in March
    auto tryb = [this](const char* dzien, int n) {
        return edit().exec(QStringLiteral("exec RV_CzySaZapisyDoWyksiegowania 1, '%1', %2")
                               .arg(QString::fromLatin1(dzien))
                               .arg(n));
    };
    auto liczniki = tryb("20130331", 0);
    EXPECT_EQ(liczniki.value(QStringLiteral("Biezace")).toInt(), 1);
    EXPECT_EQ(liczniki.value(QStringLiteral("Przeterminowane")).toInt(), 1);
    EXPECT_EQ(tryb("20130331", 1).value(QStringLiteral("MIESIAC")).toDate(), QDate(2013, 2, 28));
    EXPECT_TRUE(tryb("20130228", 1).value(QStringLiteral("MIESIAC")).isNull());
    EXPECT_TRUE(tryb("20130131", 6).eof());
    EXPECT_FALSE(tryb("20130228", 6).eof());
    liczniki = tryb("20130131", 0);
    EXPECT_EQ(liczniki.value(QStringLiteral("Biezace")).toInt(), 0);
    EXPECT_EQ(liczniki.value(QStringLiteral("Przeterminowane")).toInt(), 0);
    // February's operation booked: nothing missed before April.
    korekta(10, {2013, 2, 28}, {{7, "-100.00"}});
    EXPECT_EQ(tryb("20130430", 1).value(QStringLiteral("MIESIAC")).toDate(), QDate(2013, 3, 31));
    korekta(10, {2013, 3, 31}, {{8, "-100.00"}});
    EXPECT_TRUE(tryb("20130430", 1).value(QStringLiteral("MIESIAC")).isNull());
    liczniki = tryb("20130331", 0);
    EXPECT_EQ(liczniki.value(QStringLiteral("Biezace")).toInt() + liczniki.value(QStringLiteral("Przeterminowane")).toInt(), 0);
    // An unknown mode is an error, not an empty answer.
    EXPECT_THROW(tryb("20130331", 4), qx::db::DbError);
}

TEST_P(Art24dStateTest, MonthsCostsAndRevenueByColumns)
{
    koszt({9, {2013, 3, 5}, {2013, 3, 5}, "123.00", "100.00"});
    koszt({10, {2013, 4, 1}, {2013, 4, 1}, "50.00", "50.00"});
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KIERUNEK, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, "
                        "WARTOSC_KOLUMNY2) VALUES (11, 1, '2013-03-20', 1, 7, 2000000, 8, 500000)"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KIERUNEK, KOLUMNA, WARTOSC_KOLUMNY1) "
                        "VALUES (12, 1, '2013-03-21', 2, 16, 100000)"));
    auto r = edit().exec(QStringLiteral("exec RV_PIT5Oblicz 1, '20130301', '20130331'"));
    EXPECT_EQ(r.value(0).toLongLong(), zl("250.00").raw());
    EXPECT_EQ(r.value(1).toLongLong(), zl("110.00").raw());
}

TEST_P(Art24dStateTest, StoredStateAndOperationsOfTheFirm)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    zaplata(1, {2013, 2, 10}, "615.00");
    const int dw = korekta(10, {2013, 2, 28}, {{1, "-500.00"}});
    zaplata(1, {2013, 4, 5}, "615.00");
    koszt({2, {2013, 5, 2}, {2013, 5, 2}, "10.00", "10.00"});
    exec(QStringLiteral("UPDATE RV_ZAPIS SET NIEPODLEGA24D = 1, DATAWYKSIEGOWAN = '2013-06-30' WHERE ID = 2"));
    // A fixed asset's row of the entry is not the art. 24d rows' to replace.
    exec(QStringLiteral("INSERT INTO RV_24D (ID, ID_FIRMY, ID_ZAPISU, ID_ST, TYP, NR_DOKUMENTU) "
                        "VALUES (900, 1, 1, 7, 1, 'ST/7')"));
    exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATAWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = 1")).toDate(), QDate(2013, 2, 28));
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTADOWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = 1")).toLongLong(),
              zl("500.00").raw());
    EXPECT_EQ(scalar(QStringLiteral("SELECT POZOSTALODOWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = 1")).toLongLong(), 0);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DATAWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = 2")).isNull());
    auto wiersze = [this] {
        QStringList w;
        auto r = edit().exec(QStringLiteral("SELECT TYP, DATA, KOREKTABIEZACA, NR_DOKUMENTU FROM RV_24D "
                                            "WHERE ID_FIRMY = 1 ORDER BY TYP, DATA"));
        for (; !r.eof(); r.next())
            w << QStringLiteral("%1 %2 %3 %4")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toDate().toString(Qt::ISODate))
                     .arg(Currency::fromRaw(r.value(2).toLongLong()).toDouble(), 0, 'f', 2)
                     .arg(r.value(3).toString());
        return w;
    };
    const QStringList oczekiwane{QStringLiteral("1  0.00 ST/7"), QStringLiteral("23 2013-02-28 -500.00 KK/%1").arg(dw),
                                 QStringLiteral("1001 2013-02-28 0.00 FV/1"),
                                 QStringLiteral("1001 2013-04-30 500.00 FV/1")};
    EXPECT_EQ(wiersze(), oczekiwane);
    // Again: the same rows, not twice.
    exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
    EXPECT_EQ(wiersze(), oczekiwane);

    // After a change of the entry only a firm with the automatic update
    // rewrites it.
    exec(QStringLiteral("UPDATE RV_ZAPIS SET DATA_PLATNOSCI = '2013-03-10' WHERE ID = 1"));
    qx::book::PoZmianieZapisu24d(edit(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATAWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = 1")).toDate(), QDate(2013, 2, 28));
    exec(QStringLiteral("UPDATE FIRMA SET RV_AUTO24D = 1 WHERE ID_FIRMY = 1"));
    qx::book::PoZmianieZapisu24d(edit(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATAWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = 1")).toDate(), QDate(2013, 4, 30));
    // The deadline moved to April: February's booked write-off is due back
    // in February, and April changes nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_24D WHERE TYP = 1001 AND ID_ZAPISU = 1")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KOREKTABIEZACA FROM RV_24D WHERE TYP = 1001 AND ID_ZAPISU = 1 "
                                    "AND DATA = '2013-02-28'")).toLongLong(),
              zl("500.00").raw());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_24D WHERE ID = 900")).toInt(), 1);
}

// The firm's rewrite scans its whole book for stale states; on SQLite that
// scan runs before the rewrite takes the database's write lock, so that a
// save of the window's thread meanwhile does not wait for it. Another
// connection tries the lock while the rewrite's statements run: at least
// half as often as a scan of the book takes, it finds the lock free. The
// stale states outside the rewritten range go, another firm's stay.
TEST_P(Art24dStateTest, TheFirmsRewriteScansItsBookBeforeTakingTheWriteLock)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    constexpr int Przychody = 20000;
    // Revenue of the year before the control starts, every thousandth with a stale
    // state; the last one another firm's.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, KOLUMNA, WARTOSC, "
                        "KWOTADOWYKSIEGOWAN, DATAWYKSIEGOWAN) "
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "SELECT 10000 + i, CASE WHEN i = %1 THEN 2 ELSE 1 END, '2012-06-01', 'P/' || i, 1, 7, "
                        "1000000, CASE WHEN i % 1000 = 0 THEN 50000 END, "
                        "CASE WHEN i % 1000 = 0 THEN %2 END FROM n")
             .arg(Przychody)
             .arg(GetParam() == qx::db::Engine::SQLite ? QStringLiteral("'2013-03-31'")
                                                      : QStringLiteral("DATE '2013-03-31'")));
    if (GetParam() != qx::db::Engine::SQLite) {
        exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
    } else {
        sqlite3* uchwyt = *static_cast<sqlite3* const*>(edit().qt().driver()->handle().constData());
        sqlite3* inne = nullptr;
        ASSERT_EQ(sqlite3_open_v2(sqlite3_db_filename(uchwyt, "main"), &inne, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        struct Proby {
            sqlite3* inne;
            int wolna = 0;
            int zajeta = 0;
        } proby{inne};
        const auto sledz = [&] {
            proby = Proby{inne};
            sqlite3_progress_handler(
                uchwyt, 200,
                [](void* p) {
                    auto& pr = *static_cast<Proby*>(p);
                    if (sqlite3_exec(pr.inne, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
                        ++pr.wolna;
                        sqlite3_exec(pr.inne, "ROLLBACK", nullptr, nullptr, nullptr);
                    } else {
                        ++pr.zajeta;
                    }
                    return 0;
                },
                &proby);
        };
        // What a scan of the firm's whole book costs, in the handler's turns.
        sledz();
        scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID_FIRMY = 1 AND KWOTADOWYKSIEGOWAN IS NULL"));
        const int skan = proby.wolna + proby.zajeta;
        ASSERT_GT(skan, 10);
        sledz();
        exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
        sqlite3_progress_handler(uchwyt, 0, nullptr, nullptr);
        sqlite3_close(inne);
        // Before, the whole rewrite ran under the lock: not one turn found it free.
        EXPECT_GE(proby.wolna, skan / 2) << proby.wolna << " free, " << proby.zajeta << " taken, scan " << skan;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID_FIRMY = 1 AND ID > 10000 AND "
                                    "(KWOTADOWYKSIEGOWAN IS NOT NULL OR DATAWYKSIEGOWAN IS NOT NULL)"))
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTADOWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = %1").arg(10000 + Przychody))
                  .toLongLong(),
              50000);
}

// A payment by a financial document brings the entry's write-off up to date
// at once in a firm with the automatic update, and only there.
TEST_P(Art24dStateTest, APaymentByADocumentRewritesTheEntryOfAnAutomaticFirmOnly)
{
    firma(2, 1);
    for (int f : {1, 2})
        koszt({f, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"}, f);
    exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
    exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 2"));
    auto stan = [this](int id) {
        QStringList w;
        auto r = edit().exec(QStringLiteral("SELECT DATA, KOREKTABIEZACA FROM RV_24D WHERE TYP = 1001 AND ID_ZAPISU = :id "
                                            "ORDER BY DATA"),
                             qx::db::Params(QVariantMap{{QStringLiteral("id"), id}}));
        for (; !r.eof(); r.next())
            w << r.value(0).toDate().toString(Qt::ISODate) + u' ' + QString::number(r.value(1).toLongLong());
        w << scalar(QStringLiteral("SELECT POZOSTALODOWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = %1").arg(id)).toString();
        return w;
    };
    const QStringList przed = stan(1);
    ASSERT_EQ(stan(2), przed);
    for (int f : {1, 2}) {
        auto r = edit().exec(QStringLiteral("exec RV_DokumentFinansowyDodaj %1").arg(f));
        qx::finance::TDokumentFinansowy d = qx::finance::WczytajDokument(edit(), r.value(0).toInt());
        r = {};
        d.IdTypu = 1;
        d.Kwota = zl("615.00");
        d.Numer = QStringLiteral("WB/%1").arg(f);
        d.Data = QDate(2013, 2, 10);
        qx::finance::ZapiszDokument(edit(), d);
        qx::db::Transaction t(edit());
        qx::finance::RozliczZapisy(edit(), {d.Id, d.IdFirmy, d.IdTypu, d.Numer, d.Kwota, d.Kwota}, {f}, false, 5);
        t.commit();
    }
    // Firm 1 is left as it was until its rows are prepared again; firm 2's
    // rows are already what a new preparation gives.
    EXPECT_EQ(stan(1), przed);
    const QStringList poZaplacie = stan(2);
    EXPECT_NE(poZaplacie, przed);
    exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 2"));
    EXPECT_EQ(stan(2), poZaplacie);
    exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
    EXPECT_EQ(stan(1), poZaplacie);
}

TEST_P(Art24dStateTest, ObjectsToCorrectAreTheItemsNamingTheEntry)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    korekta(10, {2013, 2, 28}, {{1, "-500.00"}, {5, "-10.00"}});
    korekta(10, {2013, 3, 31}, {{1, "-1.00"}}, false);
    auto r = edit().exec(QStringLiteral("exec RV_ListaObiektowDoSkorygowania24dPDOF 1"));
    ASSERT_EQ(r.columnCount(), 5);
    EXPECT_GE(r.indexOf(QStringLiteral("OPIS")), 0);
    int n = 0;
    for (; !r.eof(); r.next())
        ++n;
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(edit().exec(QStringLiteral("exec RV_ListaObiektowDoSkorygowania24dPDOF 2")).eof());
}

INSTANTIATE_TEST_SUITE_P(Db, Art24dStateTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test::art24d
