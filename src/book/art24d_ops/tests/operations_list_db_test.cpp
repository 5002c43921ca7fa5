// SPDX-License-Identifier: GPL-3.0-or-later
// The operations lists of an entry and a fixed asset on both engines: the
// rows in date order with their running amounts, the deadlines only in the
// rules' scope, list 6 rewriting the rows first, and the asset's counts
// and RV_24D rows.
#include "art24d_fixture.h"
#include "book/art24d_ops/asset_operations.h"
#include "book/art24d_ops/operations_list.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::test::art24d {
namespace operations_list_test {
namespace {

using qx::book::Operacja24d;

// A row as "date kind description number | amount paid rest doBook c10 c8
// c10after c8after booked left due".
QString opis(const Operacja24d& o)
{
    // Amounts are printed with two decimals, so the comparisons below check grosze and not the
    // finer raw units. An empty document number leaves two spaces before the bar, as in "Termin
    // płatności  |".
    auto k = [](Currency c) { return QString::number(c.toDouble(), 'f', 2); };
    return QStringLiteral("%1 %2 %3 %4 | %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15 %16")
        .arg(o.Data.toString(Qt::ISODate))
        .arg(o.Typ)
        .arg(o.OpisTypu, o.NrDokumentu)
        .arg(k(o.Kwota), k(o.Zaplacono), k(o.ZaplaconoNarast), k(o.PozostaloDoZapl), k(o.DoZaksWKoszty),
             k(o.Kolumna10), k(o.Kolumna8), k(o.Kolumna10PoZaks), k(o.Kolumna8PoZaks))
        .arg(k(o.NarastajacoZaks), k(o.PozostaloPoZaks), k(o.KorektaBiezaca));
}

// Each test builds its own firm data through the fixture's helpers (koszt, zaplata, korekta) and
// the two asset helpers below, then compares whole lists as text. Comparing whole lists catches a
// missing, an extra or a misplaced row as well as a wrong amount.
class OperationsList : public Art24dDbTest {
protected:
    // By default the end date lies far in the future, so nothing is cut off, and the list is
    // number 4, which reads the stored moment and does not stamp a new one.
    QStringList lista(int id, const QDate& doDnia = {2100, 1, 1}, int nr = 4)
    {
        QStringList w;
        for (const Operacja24d& o : qx::book::ListaRozliczenZapisu(edit(), id, doDnia, nr))
            w << opis(o);
        return w;
    }
    // Adds an asset of firm 1 named "Środek" plus its id. The defaults describe an asset that
    // passes the checks: zweryfikowany 1 and wylaczony 0. An empty numer is allowed, and the asset
    // is then shown by its name. The number is read as Latin-1, so keep it to plain letters.
    void srodek(int id, const char* numer, int zweryfikowany = 1, int wylaczony = 0)
    {
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, NR_INWENTARZOWY, ID_ZAPISU_ZWERYFIKOWANE, "
                            "NIEPODLEGA24D) VALUES (?, 1, ?, ?, ?, ?)"),
             {id, QStringLiteral("Środek %1").arg(id), QString::fromLatin1(numer), zweryfikowany, wylaczony});
    }
    // Ties an asset to an entry through one operation; zapis 0 means that no document is assigned.
    // Without a date the column is stored as NULL. The amount is passed as a positive text and
    // stored negated in 1/10000, so "100.00" becomes -1000000.
    void operacja(int id, int srodek, int rodzaj, int zapis, const QDate& data = {}, const char* kwota = "0")
    {
        // An instalment's cost is minus its value while no DW amount is set.
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU, DATA_OPERACJI, WARTOSC_OPERACJI) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {id, srodek, rodzaj, zapis, data.isValid() ? QVariant(data) : QVariant(), qlonglong(-zl(kwota).raw())});
    }
};

// The whole cycle of one cost: booked, half paid, half written off, paid up and written back. Each
// payment of 615.00 out of 1230.00 covers 615 x 1000 / 1230 = 500.00 of the cost.
TEST_P(OperationsList, EntryWrittenOffAndBackInDateOrderWithRunningAmounts)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    zaplata(1, {2013, 2, 10}, "615.00");
    // The order of the calls matters: the expected rows name the payment's document as dw1 - 2,
    // counted back from the correction's own id. The same holds for the second payment and dw2.
    const int dw1 = korekta(10, {2013, 2, 28}, {{1, "-500.00"}});
    zaplata(1, {2013, 4, 5}, "615.00");
    const int dw2 = korekta(10, {2013, 4, 30}, {{1, "500.00"}});
    const QStringList w = lista(1);
    // At the February deadline 615.00 is still unpaid, so -500.00 is to be booked and stays in the
    // column of what is left. The correction of the same day follows it, brings the booked cost
    // from 1000.00 to 500.00 and the remainder to 0.00. April mirrors this with +500.00, after
    // which the cost is whole again.
    const QStringList oczekiwane{
        "2013-01-10 8 Księgowanie kosztu FV/1 | 1000.00 0.00 0.00 1230.00 1000.00 1000.00 0.00 1000.00 0.00 1000.00 0.00 0.00",
        "2013-01-24 1000 Termin płatności  | 0.00 0.00 0.00 1230.00 0.00 0.00 0.00 1000.00 0.00 1000.00 0.00 0.00",
        QStringLiteral("2013-02-10 36 Rozliczenie płatności WB/%1 | 500.00 615.00 615.00 615.00 0.00 0.00 0.00 1000.00 "
                       "0.00 1000.00 0.00 0.00").arg(dw1 - 2),
        "2013-02-28 1001 Termin art. 24d  | 0.00 0.00 615.00 615.00 -500.00 0.00 0.00 1000.00 0.00 1000.00 -500.00 0.00",
        QStringLiteral("2013-02-28 23 DW -zm. kosztów KK/%1 | -500.00 0.00 615.00 615.00 0.00 -500.00 0.00 500.00 0.00 "
                       "500.00 0.00 0.00").arg(dw1),
        QStringLiteral("2013-04-05 36 Rozliczenie płatności WB/%1 | 500.00 615.00 1230.00 0.00 0.00 0.00 0.00 500.00 "
                       "0.00 500.00 0.00 0.00").arg(dw2 - 2),
        "2013-04-30 1001 Termin art. 24d  | 0.00 0.00 1230.00 0.00 500.00 0.00 0.00 500.00 0.00 500.00 500.00 0.00",
        QStringLiteral("2013-04-30 23 DW -zm. kosztów KK/%1 | 500.00 0.00 1230.00 0.00 0.00 500.00 0.00 1000.00 0.00 "
                       "1000.00 0.00 0.00").arg(dw2),
    };
    EXPECT_EQ(w, oczekiwane);
    // Read again as structures, because the text made by opis leaves out the remark, the operation
    // id and the moment.
    const auto o = qx::book::ListaRozliczenZapisu(edit(), 1, {2100, 1, 1}, 4);
    // Stops the test here if rows are missing, since the checks below index up to o[4].
    ASSERT_EQ(o.size(), 8);
    EXPECT_EQ(o[2].Uwagi, QStringLiteral("K = WR x (WK : WZ) = 615,00 x (1 000,00 : 1 230,00) = 500,00"));
    // The operation id depends on the kind of row: the booking carries the entry's id, the
    // correction carries its document's id.
    EXPECT_EQ(o[0].IdOperacji, 1);
    EXPECT_EQ(o[4].IdOperacji, dw1);
    // The end date cuts the list; nothing was written yet, so no moment.
    EXPECT_EQ(lista(1, {2013, 3, 31}), oczekiwane.mid(0, 5));
    EXPECT_FALSE(o[0].DataWykonania.isValid());
}

// RV_24D starts empty, so the deadline row found afterwards can only come from the call for list
// 6. Then the stored moment is replaced by a fixed one, to show that list 4 returns it unchanged.
TEST_P(OperationsList, ListSixRewritesTheRowsFirstAndStampsTheMoment)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_24D")).toInt(), 0);
    // The window is two seconds wider than the call on both sides, so a moment stored without its
    // fraction of a second still falls inside.
    const QDateTime przed = QDateTime::currentDateTime().addSecs(-2);
    const auto o = qx::book::ListaRozliczenZapisu(edit(), 1, {2100, 1, 1}, 6);
    // Nothing has been paid, yet only one row of type 1001 is expected for the entry: the deadline
    // is not repeated for later months.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_24D WHERE TYP = 1001 AND ID_ZAPISU = 1")).toInt(), 1);
    // Guards the calls of last() below, which need a list that is not empty.
    ASSERT_FALSE(o.isEmpty());
    EXPECT_GE(o.last().DataWykonania, przed);
    EXPECT_LE(o.last().DataWykonania, QDateTime::currentDateTime().addSecs(2));
    // List 4 reads the moment as stored.
    exec(QStringLiteral("UPDATE RV_24D SET DATAWYKONANIA = ?"), {QDateTime(QDate(2013, 5, 6), QTime(7, 8, 9))});
    // The update has no condition, so every stored row holds the fixed moment and it does not
    // matter which of them the first operation takes it from.
    EXPECT_EQ(qx::book::ListaRozliczenZapisu(edit(), 1, {2100, 1, 1}, 4).first().DataWykonania,
              QDateTime(QDate(2013, 5, 6), QTime(7, 8, 9)));
    // Through the procedure: the same rows, money in 1/10000.
    auto r = edit().exec(QStringLiteral("exec RV_ListaRozliczenZapisu 1, '21000101', 4"));
    ASSERT_FALSE(r.eof());
    // The procedure returns raw units: 1000.00 arrives as 10000000.
    EXPECT_EQ(r.value(QStringLiteral("Kwota")).toLongLong(), zl("1000.00").raw());
    EXPECT_EQ(r.value(QStringLiteral("Typ")).toInt(), 8);
    // A list number of 5 is refused with an error, whereas an entry that does not exist (99) is no
    // error and gives an empty result.
    EXPECT_THROW(edit().exec(QStringLiteral("exec RV_ListaRozliczenZapisu 1, '21000101', 5")), qx::db::DbError);
    EXPECT_TRUE(edit().exec(QStringLiteral("exec RV_ListaRozliczenZapisu 99, '21000101', 4")).eof());
}

// One unpaid cost of 100.00 is listed under three settings: excluded by its own flag, back in
// scope with a correction on the revenue side, and booked before the start of control. The steps
// build on each other, so their order must stay.
TEST_P(OperationsList, DeadlinesOnlyInTheScopeRevenueSideAndTheControlStart)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "100.00", "100.00"});
    exec(QStringLiteral("UPDATE RV_ZAPIS SET NIEPODLEGA24D = 1 WHERE ID = 1"));
    QStringList w = lista(1);
    // With the flag set, the booking and the payment term are still listed; only the type 1001
    // deadline is gone.
    ASSERT_EQ(w.size(), 2);
    EXPECT_TRUE(w[0].startsWith(QStringLiteral("2013-01-10 8 ")));
    EXPECT_TRUE(w[1].startsWith(QStringLiteral("2013-01-24 1000 ")));
    exec(QStringLiteral("UPDATE RV_ZAPIS SET NIEPODLEGA24D = 0 WHERE ID = 1"));
    // Column 11 with a positive amount puts the correction on the revenue side, unlike the -500.00
    // in column 10 used for a cost write-off. The last expected row shows it: column 8 rises to
    // 100.00, column 10 keeps its 100.00, and the running cost falls to 100 - 100 = 0.00.
    const int dw = korekta(11, {2013, 2, 28}, {{1, "100.00"}});
    w = lista(1);
    QStringList oczekiwane{
        "2013-01-10 8 Księgowanie kosztu FV/1 | 100.00 0.00 0.00 100.00 100.00 100.00 0.00 100.00 0.00 100.00 0.00 0.00",
        "2013-01-24 1000 Termin płatności  | 0.00 0.00 0.00 100.00 0.00 0.00 0.00 100.00 0.00 100.00 0.00 0.00",
        // Written off on the revenue side: the rules count it as a
        // write-off of the costs, so nothing is still due.
        "2013-02-28 1001 Termin art. 24d  | 0.00 0.00 0.00 100.00 -100.00 0.00 0.00 100.00 0.00 100.00 -100.00 0.00",
        QStringLiteral("2013-02-28 23 DW -zm. przychodów KK/%1 | 100.00 0.00 0.00 100.00 0.00 0.00 100.00 100.00 "
                       "100.00 0.00 0.00 0.00").arg(dw),
    };
    EXPECT_EQ(w, oczekiwane);
    // A control start after the booking: the entry is out of the rules,
    // the start is shown.
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci, IDFirmyUdzialowca, "
                        "IDUzytkownika, UdzialowiecProgramFirma) VALUES ('Miesiac24dPDOF', '20130201', 1, 1, 0, 1)"));
    w = lista(1);
    // Again four rows, but not the same four: the -100 row of the control start has come in and
    // the 1001 deadline has dropped out. The correction already booked stays listed even though
    // the entry is out of scope.
    ASSERT_EQ(w.size(), 4);
    EXPECT_EQ(w[2], QStringLiteral("2013-02-01 -100 Początek kontroli art 24d PDOF  | 0.00 0.00 0.00 100.00 0.00 0.00 "
                                   "0.00 100.00 0.00 100.00 0.00 0.00"));
    EXPECT_TRUE(w[3].startsWith(QStringLiteral("2013-02-28 23 ")));
}

// The purchase document (entry 1) has no cost of its own, since the cost arrives through two
// instalments of 100.00 booked as entries 2 and 3. What is unpaid on the purchase decides how much
// of the instalments is written off.
TEST_P(OperationsList, AssetInstalmentsAreWrittenOffByTheDocumentsUnpaidShare)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "0.00"});
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, KOLUMNA, "
                        "WARTOSC_KOLUMNY1, STATUS) VALUES (2, 1, '2013-02-28', 'AM/2', 2, 13, 1000000, 64), "
                        "(3, 1, '2013-03-31', 'AM/3', 2, 13, 1000000, 64)"));
    srodek(7, "ST/7");
    // This operation links the asset to the purchase document. The next two are the instalments,
    // each pointing at its own entry and bearing its date and amount.
    operacja(70, 7, 1, 1);
    operacja(71, 7, 3, 2, {2013, 2, 28}, "100.00");
    operacja(72, 7, 3, 3, {2013, 3, 31}, "100.00");
    zaplata(1, {2013, 4, 5}, "615.00");
    QStringList w;
    // Keeps only the text before the bar and adds two amounts, the one to be booked and the
    // running correction, so the expectation stays short.
    for (const Operacja24d& o : qx::book::ListaRozliczenST(edit(), 7, {2100, 1, 1}, 4))
        w << opis(o).section(QStringLiteral(" | "), 0, 0) + u' ' + QString::number(o.DoZaksWKoszty.toDouble(), 'f', 2)
                 + u' ' + QString::number(o.KorektaBiezaca.toDouble(), 'f', 2);
    // Nothing is paid in February and March, so each instalment is written off in full and the
    // running correction reaches -200.00. The payment of 615.00 covers half of 1230.00, so April
    // gives back half of 200.00 and leaves -100.00.
    EXPECT_EQ(w, (QStringList{"2013-01-24 1000 Termin płatności FV/1 0.00 0.00",
                              "2013-02-28 8 Księgowanie kosztu AM/2 100.00 0.00",
                              "2013-02-28 1001 Termin art. 24d FV/1 -100.00 -100.00",
                              "2013-03-31 8 Księgowanie kosztu AM/3 100.00 0.00",
                              "2013-03-31 1001 Termin art. 24d FV/1 -100.00 -200.00",
                              QStringLiteral("2013-04-05 36 Rozliczenie płatności WB/%1 0.00 0.00")
                                  .arg(scalar(QStringLiteral("SELECT MAX(ID_DOKUMENTU_FINANSOWEGO) FROM "
                                                             "RV_DOKUMENT_FINANSOWY")).toInt()),
                              "2013-04-30 1001 Termin art. 24d FV/1 100.00 -100.00"}));
    // An unknown asset yields an empty list and no error.
    EXPECT_TRUE(qx::book::ListaRozliczenST(edit(), 99, {2100, 1, 1}, 4).isEmpty());
}

// Assets 2 to 5 each break a different check, and asset 1 breaks none. The row type tells which
// check applied: -495 excluded, -498 acceptance without a document, -497 another operation or
// expense without one, -496 not verified.
TEST_P(OperationsList, AssetCountsAndRowsFollowTheChecksInOrder)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "100.00", "0.00"});
    koszt({2, {2013, 1, 11}, {2013, 1, 24}, "50.00", "0.00"});
    srodek(1, "DOBRY");
    operacja(10, 1, 1, 1);
    // A document can also reach an asset as an expense, not just as an operation, so asset 1 is
    // expected with rows for both entry 1 and entry 2.
    exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU) VALUES (10, 1, 2)"));
    srodek(2, "WYLACZONY", 1, 1);
    operacja(20, 2, 1, 1);
    srodek(3, "BEZ");
    operacja(30, 3, 1, 0);
    srodek(4, "NIEPRZYPISANY");
    operacja(40, 4, 1, 1);
    operacja(41, 4, 2, 0);
    exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU) VALUES (40, 4, 0)"));
    // Unverified and without an inventory number, so its rows show "Środek 5" where the others
    // show their number.
    srodek(5, "", 0);
    operacja(50, 5, 1, 2);
    // Two gaps are counted for asset 4: operation 41 and expense 40, both with entry 0. Operation
    // 40 has its document and is not counted.
    EXPECT_EQ(qx::book::NieprzypisaneDokumentyST(edit(), 4), 2);
    EXPECT_EQ(qx::book::NieprzypisaneDokumentyST(edit(), 1), 0);
    EXPECT_EQ(qx::book::NiezweryfikowaneDokumentyST(edit(), 5), 1);
    EXPECT_EQ(qx::book::NiezweryfikowaneDokumentyST(edit(), 1), 0);
    EXPECT_EQ(edit().exec(QStringLiteral("exec RV_ST_NieprzypisaneDokumenty 4")).value(QStringLiteral("ILE")).toInt(), 2);
    EXPECT_EQ(edit().exec(QStringLiteral("exec RV_ST_NiezweryfikowaneDokumenty 5")).value(QStringLiteral("ILE")).toInt(), 1);
    // Another firm's row of an asset that is not the firm's stays.
    exec(QStringLiteral("INSERT INTO RV_24D (ID, ID_FIRMY, ID_ZAPISU, ID_ST, TYP) VALUES (900, 1, 1, 77, 1)"));
    // The second run must give the same rows as the first, which shows that preparing replaces the
    // firm's asset rows and does not add to them.
    for (int i = 0; i < 2; ++i) {
        exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
        QStringList w;
        auto r = edit().exec(QStringLiteral("SELECT ID_ST, TYP, ID_ZAPISU, NR_DOKUMENTU, OPISTYPU FROM RV_24D "
                                            "WHERE ID_ST IS NOT NULL ORDER BY ID_ST, TYP, ID_ZAPISU"));
        for (; !r.eof(); r.next())
            w << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toInt())
                     .arg(r.value(2).toInt())
                     .arg(r.value(3).toString(), r.value(4).toString());
        // The check types are negative, so they sort ahead of the document row of type 1. An
        // excluded or unverified asset still gets its document rows, while an entry of 0 gives
        // none. The row of asset 77 has neither number nor description, hence the two trailing
        // spaces.
        EXPECT_EQ(w, (QStringList{
                         "1 1 1 DOBRY Dokument środka trwałego",
                         "1 1 2 DOBRY Dokument środka trwałego",
                         "2 -495 0 WYLACZONY Środek trwały wyłączony przez użytkownika z operacji 24d PDOF",
                         "2 1 1 WYLACZONY Dokument środka trwałego",
                         "3 -498 0 BEZ Brak powiązania operacji przyjęcia środka trwałego z dokumentem z rejestru "
                         "lub spoza rejestru VAT",
                         "4 -497 0 NIEPRZYPISANY Brak powiązania operacji środka trwałego z dokumentem z rejestru lub "
                         "spoza rejestru VAT",
                         "4 1 1 NIEPRZYPISANY Dokument środka trwałego",
                         "5 -496 0 Środek 5 Nie zweryfikowano przypisania dokumentu do operacji środka trwałego",
                         "5 1 2 Środek 5 Dokument środka trwałego",
                         "77 1 1  ",
                     }))
            << "run " << i;
    }
}

// Runs each test above once per engine, so an expectation has to hold on all that engines()
// returns.
INSTANTIATE_TEST_SUITE_P(Db, OperationsList, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace operations_list_test
} // namespace qx::test::art24d
