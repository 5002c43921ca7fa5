// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-asset register's rows, its delete, its settlement checks and
// the depreciation totals, through the services the window calls.
#include "assets/asset_register.h"
#include "assets/records.h"
#include "book/services/dependencies.h"
#include "core/data/connection.h"
#include "core/settings/program_options.h"
#include "framework/browser/record_steps.h"
#include "support/child_kill.h"
#include "support/program_database.h"
#include "schema/schema.h"
#include <QElapsedTimer>

namespace qx::assets {
namespace asset_register_db_test {

using qx::db::Params;

// Sets up register rows with plain SQL on the edit connection and reads them back through the
// services under test, once per database engine. The helpers insert assets, operations and entries
// of firm 1, while wiersze reads the register in two ways and compares them. It also runs
// sprawdzNarastajace, so a test that reads the register checks the kept write-off totals as well.
// Those totals are not written by the helpers, so the database has to keep them up to date itself.
class AssetRegister : public qx::test::ProgramDatabaseTest {
protected:
    // The text is read as UTF-8, so Polish letters in a literal survive, and the values are bound
    // by position to the question marks.
    void exec(const char* sql, const QVariantList& p = {}) { edit().exec(QString::fromUtf8(sql), Params(p)); }
    // A disposal date left out is bound as NULL, not as an invalid date. The amount not
    // depreciated starts at 0; a test that needs another sets it with an UPDATE.
    void srodek(int id, const char* nazwa, const QDate& przyjecie, int status = 1, const QDate& zbycie = {})
    {
        exec("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, STATUS, DATA_ZBYCIA, NIE_PODLEGA_AMORT)"
             " VALUES (?, 1, ?, ?, ?, ?, 0)",
             {id, QString::fromUtf8(nazwa), przyjecie, status, zbycie.isValid() ? QVariant(zbycie) : QVariant()});
    }
    // Write-offs are passed as negative amounts, while the register shows their sum as positive.
    // The ID is left to the database, so operations of one day rank in the order it numbers them.
    // A zapis of 0 stands for an operation without an entry.
    void operacja(int srodek, const QDate& d, int rodzaj, qint64 wartosc, qint64 poczatkowa, int zapis = 0)
    {
        exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, WARTOSC_POCZATKOWA, ID_ZAPISU)"
             " VALUES (?, ?, ?, ?, ?, ?)",
             {srodek, d, rodzaj, wartosc, poczatkowa, zapis});
    }
    // The day is id % 28 + 1, which stays within 1 to 28 and so is valid in January: id 10 gives
    // the 11th, id 28 the 1st. The document number comes from the id, so a test can recognise the
    // entry as FV/10.
    void zapis(int id, int rejestr, int kontrahent, int status = 0, int nieRozliczaj = 0)
    {
        exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, ID_KONTRAHENTA, STATUS, NIE_ROZLICZAJ, NR_DOKUMENTU,"
             " DATA_ZAPISU, WARTOSC) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 10000)",
             {id, rejestr, kontrahent, status, nieRozliczaj, QStringLiteral("FV/%1").arg(id), QDate(2024, 1, id % 28 + 1)});
    }
    // The register's rows for the working month, F9 up or down: name and the
    // three values in 1/10000, from the full pass; the rows of the page's
    // select with their values filled must be the same.
    QList<QVariantList> wiersze(const QDate& miesiac, bool rok = false)
    {
        // The statement brings its own parameters, and the year's bounds are added to a copy of
        // them. Both sources run with the same condition and parameters, so a difference between
        // them can come only from how the values are worked out.
        const ZapytanieRejestru z = ZapytanieRejestruST(1, miesiac);
        QVariantMap p = z.Parametry;
        QString warunki = QStringLiteral(" where s.id_firmy = :firmaST");
        if (rok) {
            // The range is half open: for 2024 it takes dates from 2024-01-01 up to but not
            // including 2025-01-01. KolumnaRoku is supplied by the query and is not simply the
            // acceptance date, since an asset accepted in 2020 and still in use passes for 2024.
            warunki += QStringLiteral(" and ") + z.KolumnaRoku + QStringLiteral(" >= :odRoku and ") + z.KolumnaRoku
                       + QStringLiteral(" < :doRoku");
            p.insert(QStringLiteral("odRoku"), QDate(miesiac.year(), 1, 1));
            p.insert(QStringLiteral("doRoku"), QDate(miesiac.year() + 1, 1, 1));
        }
        // Reads one source into memory, fills the values if asked, and reduces the rows to the
        // name and three numbers. Rows are ordered by name alone, so assets in one test need
        // different names for the two lists to compare row by row.
        const auto czytaj = [&](const QString& zrodlo, bool uzupelnij) {
            auto r = edit().exec(zrodlo + warunki + QStringLiteral(" order by nazwa"), Params(p));
            QStringList kolumny;
            for (int i = 0; i < r.columnCount(); ++i)
                kolumny << r.columnName(i);
            std::vector<QVariantList> surowe;
            for (; !r.eof(); r.next()) {
                QVariantList v;
                for (int i = 0; i < r.columnCount(); ++i)
                    v << r.value(i);
                surowe.push_back(v);
            }
            // The fill changes the rows in place after the cursor has been read to its end. Column
            // names go along because the values stand at 4 to 6 in this select but at 3 to 5 in
            // the page built by hand in another test.
            if (uzupelnij)
                UzupelnijWartosciST(edit(), miesiac, kolumny, surowe);
            QList<QVariantList> w;
            for (const QVariantList& v : surowe)
                w << QVariantList{v.value(1).toString(), v.value(4).toLongLong(), v.value(5).toLongLong(),
                                  v.value(6).toLongLong()};
            return w;
        };
        const QList<QVariantList> pelne = czytaj(z.ZrodloPelne, false);
        EXPECT_EQ(czytaj(z.Zrodlo, true), pelne) << "the page's rows filled";
        sprawdzNarastajace(edit());
        return pelne;
    }
    // Every write-off's kept total is the sum of its asset's write-offs up to
    // it by date and id, summed here from the rows; returns the rows checked.
    static int sprawdzNarastajace(qx::db::Connection& c)
    {
        struct Wiersz {
            qint64 Id, Srodek, Wartosc;
            QDate Data;
            bool Odpis;
            QVariant Zachowane;
        };
        // The table is read whole first, since the sum for one row needs rows that may come before
        // or after it in the unordered result.
        std::vector<Wiersz> w;
        c.forEachRow(QStringLiteral("SELECT ID, ID_SRODKA, RODZAJ, DATA_OPERACJI, WARTOSC_OPERACJI, UMORZENIE_NARASTAJACO"
                                    " FROM RV_ST_OPERACJA"),
                     {}, [&w](const qx::db::RowView& r) {
                         // Three kinds count as write-offs; a planned instalment, an acceptance or
                         // a modernisation is neither checked nor added. A NULL total is kept as
                         // an empty QVariant, so a total that was not filled fails even where the
                         // expected sum is 0.
                         const int rodzaj = int(r.integer(2));
                         w.push_back({r.integer(0), r.integer(1), r.integer(4), r.isNull(3) ? QDate() : r.date(3),
                                      rodzaj == OperacjaRata || rodzaj == OperacjaUmorzenieZPrzeniesienia
                                          || rodzaj == OperacjaOdpisPreferencyjny,
                                      r.isNull(5) ? QVariant() : QVariant(r.integer(5))});
                     });
        int sprawdzone = 0;
        for (const Wiersz& a : w) {
            // A write-off without a date has no place in the order, so it is left out here and in
            // the inner sum.
            if (!a.Odpis || !a.Data.isValid())
                continue;
            qint64 suma = 0;
            // The pair orders by date and then by id, which settles write-offs of one day. With
            // -2000000 at the end of January and of February, and -2000000 (id 40) and -1000000
            // (id 50) both on 31 March, id 40 must hold -6000000 and id 50 -7000000.
            for (const Wiersz& b : w)
                if (b.Odpis && b.Data.isValid() && b.Srodek == a.Srodek
                    && std::pair(b.Data, b.Id) <= std::pair(a.Data, a.Id))
                    suma += b.Wartosc;
            EXPECT_EQ(a.Zachowane, QVariant(suma)) << "operation " << a.Id;
            ++sprawdzone;
        }
        return sprawdzone;
    }
    qint64 liczba(const char* sql)
    {
        // No row gives -1, so a missing row cannot be taken for a count of 0.
        auto r = edit().exec(QString::fromUtf8(sql));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};

// One asset is followed over four months. The initial value comes from the latest operation up to
// the month's end, and the net value is that minus the write-offs and the amount not depreciated.
TEST_P(AssetRegister, TheValuesAtTheWorkingMonthsEnd)
{
    srodek(1, "Koparka", {2024, 3, 10});
    operacja(1, {2024, 3, 10}, OperacjaPrzyjecie, 120000000, 120000000);
    operacja(1, {2024, 4, 30}, OperacjaRata, -2000000, 120000000);
    operacja(1, {2024, 5, 31}, OperacjaRata, -2000000, 120000000);
    operacja(1, {2024, 6, 15}, OperacjaModernizacja, 10000000, 130000000);
    operacja(1, {2024, 6, 30}, OperacjaRataPlanowana, -2200000, 130000000);
    // From here 5000000 is subtracted in the net value. March gives 120000000 - 0 - 5000000 =
    // 115000000, May 120000000 - 4000000 - 5000000 = 111000000, and June, after the modernisation,
    // 130000000 - 4000000 - 5000000 = 121000000.
    exec("UPDATE RV_SRODEK_TRWALY SET NIE_PODLEGA_AMORT = 5000000 WHERE ID = 1");
    EXPECT_EQ(wiersze({2024, 3, 1}), (QList<QVariantList>{{QStringLiteral("Koparka"), 120000000, 0, 115000000}}));
    EXPECT_EQ(wiersze({2024, 5, 1}), (QList<QVariantList>{{QStringLiteral("Koparka"), 120000000, 4000000, 111000000}}));
    EXPECT_EQ(wiersze({2024, 6, 1}), (QList<QVariantList>{{QStringLiteral("Koparka"), 130000000, 4000000, 121000000}}))
        << "a planned instalment is not a write-off";
    // The net value is 0 here and not -5000000: the amount not depreciated is not subtracted while
    // the asset has no operation yet.
    EXPECT_EQ(wiersze({2024, 2, 1}), (QList<QVariantList>{{QStringLiteral("Koparka"), 0, 0, 0}}))
        << "before the first operation";
}

// A page's fill against values worked out here: 120 assets, every third
// without operations, every other third accepted after the working month,
// the rest accepted in February with a write-off at the end of February and
// of March. Ids far from any number in the statement's text.
TEST_P(AssetRegister, ThePagesValuesForPagesOfOneAndOfAHundredRows)
{
    constexpr int kPierwszy = 900001;
    for (int i = 0; i < 120; ++i) {
        // The id is 64-bit because the amounts are multiples of it: 10000 * 900002 is 9000020000,
        // beyond a 32-bit int.
        const qint64 id = kPierwszy + i;
        srodek(int(id), QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(), {2024, 2, 10});
        if (i % 3 == 0)
            continue;
        const QDate przyjecie = i % 3 == 1 ? QDate(2024, 2, 10) : QDate(2024, 4, 10);
        // For the assets accepted on 2024-02-10, 19 days later is 29 February in that leap year,
        // and a month and 20 days later is 30 March. The others get 29 April and 30 May, outside
        // the months asked for below.
        operacja(int(id), przyjecie, OperacjaPrzyjecie, 10000 * id, 10000 * id);
        operacja(int(id), przyjecie.addDays(19), OperacjaRata, -10 * id, 10000 * id);
        operacja(int(id), przyjecie.addMonths(1).addDays(20), OperacjaRata, -20 * id, 10000 * id);
    }
    // The amount not depreciated the page's row of asset i carries: NULL
    // (none) for every other one.
    const auto niePodlega = [](int i) { return i % 2 == 0 ? QVariant(qint64(7 * (kPierwszy + i))) : QVariant(); };
    // The three values of asset i at the end of the month of `miesiac`.
    const auto oczekiwane = [&niePodlega](int i, const QDate& miesiac) -> QVariantList {
        const qint64 id = kPierwszy + i;
        if (i % 3 != 1 || miesiac < QDate(2024, 2, 1))
            return {qint64(0), qint64(0), qint64(0)};
        const qint64 um = miesiac < QDate(2024, 3, 1) ? 10 * id : 30 * id;
        return {10000 * id, um, 10000 * id - um - niePodlega(i).toLongLong()};
    };
    const QStringList kolumny = QStringList{QStringLiteral("id"), QStringLiteral("NAZWA"),
                                            QStringLiteral("NIE_PODLEGA_AMORT")} + KolumnyWartosciST;
    struct Przypadek {
        const char* Opis;
        QList<int> Strona;   // asset numbers, in the page's order
        QDate Miesiac;
    };
    // The second page runs from asset 119 down to 20, against the order of the ids, so values
    // given out by position instead of by id would land in the wrong rows.
    QList<int> setka, odKonca;
    for (int i = 0; i < 100; ++i) {
        setka << i;
        odKonca << 119 - i;
    }
    // The last case repeats asset 4 on one page, and both of its rows must be filled. A case added
    // here also raises the plan count expected on PostgreSQL, which is taken from the size of this
    // array.
    const Przypadek przypadki[] = {
        {"one row", {1}, {2024, 3, 1}},
        {"one asset without operations", {3}, {2024, 3, 1}},
        {"one asset accepted after the month", {2}, {2024, 3, 1}},
        {"a hundred rows", setka, {2024, 3, 1}},
        {"a hundred rows, the month of the first write-off", odKonca, {2024, 2, 1}},
        {"a hundred rows, the month before the first operation", setka, {2024, 1, 1}},
        {"the same asset twice", {4, 5, 4}, {2024, 3, 1}},
    };
    for (const Przypadek& p : przypadki) {
        std::vector<QVariantList> strona;
        QList<QVariantList> spodziewane;
        for (int i : p.Strona) {
            // The value cells start at -1, which is not an expected result, so a row the fill
            // passes over is noticed. Assets without operations must be set to 0, not just left
            // alone.
            strona.push_back({kPierwszy + i, QStringLiteral("S"), niePodlega(i), -1, -1, -1});
            spodziewane << QVariantList{qint64(kPierwszy + i)} + oczekiwane(i, p.Miesiac);
        }
        UzupelnijWartosciST(edit(), p.Miesiac, kolumny, strona);
        QList<QVariantList> wypelnione;
        for (const QVariantList& w : strona)
            wypelnione << QVariantList{w[0].toLongLong(), w[3].toLongLong(), w[4].toLongLong(), w[5].toLongLong()};
        EXPECT_EQ(wypelnione, spodziewane) << p.Opis;
    }
    // pg_prepared_statements shows the statements of the current session, so this must be asked on
    // the same connection that filled the pages. One statement with seven generic plans and no
    // custom ones matches the seven cases above.
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        // Every page, whatever its size, ran the one text prepared once, on
        // its one plan, and no id went into the text.
        auto r = edit().exec(QStringLiteral(
            "SELECT COUNT(*), SUM(generic_plans), SUM(custom_plans), SUM(CASE WHEN statement LIKE '%9000%' THEN 1"
            " ELSE 0 END) FROM pg_prepared_statements WHERE statement LIKE '%UMORZENIE_NARASTAJACO%'"));
        EXPECT_EQ((QVariantList{r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toLongLong(),
                                r.value(3).toLongLong()}),
                  (QVariantList{1, qlonglong(std::size(przypadki)), 0, 0}));
    }
}

// The list's page runs under its connection's timeout, and its values
// under the same one: a lock held by another session stops both there.
TEST_P(AssetRegister, ThePagesValuesWaitNoLongerThanTheListsTimeout)
{
    if (GetParam() == qx::db::Engine::SQLite)
        GTEST_SKIP() << "SQLite: a reader never waits for a writer";
    srodek(1, "Koparka", {2024, 3, 10});
    operacja(1, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100);
    // The lock must belong to another session, because a transaction does not wait for its own
    // locks. ACCESS EXCLUSIVE is the PostgreSQL mode that also holds up a plain SELECT, so the
    // fill has to wait.
    auto druga = testDatabase().openSession();
    qx::db::Connection& blokada = druga->connection(qx::db::LogicalConnection::Edit);
    blokada.begin();
    blokada.exec(QStringLiteral("LOCK TABLE RV_ST_OPERACJA IN ACCESS EXCLUSIVE MODE"));
    constexpr int kSekundy = 1;
    qx::TConnection lista(qx::db::LogicalConnection::Browse, kSekundy);
    // The shared pointer has a deleter that does nothing: the database belongs to the fixture and
    // must not be destroyed when the list's connection lets go of it.
    lista.Attach(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    const QDate miesiac(2024, 3, 1);
    const qx::TPageColumns strony = KolumnyStronyRejestruST(ZapytanieRejestruST(1, miesiac), miesiac);
    std::vector<QVariantList> strona{{1, QStringLiteral("Koparka"), QVariant(), 0, 0, 0}};
    const QStringList kolumny = QStringList{QStringLiteral("id"), QStringLiteral("NAZWA"),
                                            QStringLiteral("NIE_PODLEGA_AMORT")} + KolumnyWartosciST;
    QElapsedTimer czas;
    czas.start();
    // Starting from Other means a fill that ends without an exception fails the check below too,
    // as would an error of another kind.
    qx::db::ErrorKind rodzaj = qx::db::ErrorKind::Other;
    try {
        strony.Fill(lista, kolumny, strona);
    } catch (const qx::db::DbError& e) {
        rodzaj = e.kind();
    }
    EXPECT_EQ(rodzaj, qx::db::ErrorKind::StatementTimeout);
    // The limit of 10 s lies well between the list's 1 s and the session's 30 s, which leaves a
    // slow machine room without letting the wrong timeout pass.
    EXPECT_LT(czas.elapsed(), 10'000) << "not the session's own 30 s";
    // The lock lasts until this rollback. The checks above are EXPECT and not ASSERT, so a failed
    // one still lets the test get here and release the table.
    blokada.rollback();
}

// For 2024 the filter drops an asset struck off on 2023-12-31 and one accepted on 2025-01-01, and
// keeps one accepted on 2024-12-31. An asset struck off during the year stays in the list. Without
// the filter the five assets appear whatever their dates.
TEST_P(AssetRegister, TheYearFilterKeepsTheAssetsInUse)
{
    srodek(1, "W użyciu", {2020, 1, 10});
    srodek(2, "Wykreślony wcześniej", {2020, 1, 10}, StatusWykreslony, {2023, 12, 31});
    srodek(3, "Wykreślony w roku", {2020, 1, 10}, StatusWykreslony, {2024, 2, 1});
    srodek(4, "Od przyszłego roku", {2025, 1, 1});
    srodek(5, "Od grudnia", {2024, 12, 31});
    QStringList z, bez;
    for (const QVariantList& w : wiersze({2024, 3, 1}, true))
        z << w[0].toString();
    for (const QVariantList& w : wiersze({2024, 3, 1}, false))
        bez << w[0].toString();
    EXPECT_EQ(z, (QStringList{QStringLiteral("Od grudnia"), QStringLiteral("W użyciu"), QStringLiteral("Wykreślony w roku")}));
    EXPECT_EQ(bez.size(), 5);
}

// Entries 10 to 13 differ in what ties them to an asset and in whether they are the register's
// own. Only 11, with status 128 and no VAT register, goes with its asset; 10 and 13 belong to the
// deleted asset and stay, and 12 belongs to the other one.
TEST_P(AssetRegister, TheDeleteTakesTheAssetsRowsAndItsOwnEntriesOnly)
{
    srodek(1, "Koparka", {2024, 3, 10});
    srodek(2, "Inny", {2024, 3, 10});
    zapis(10, 5, 3);          // a VAT-register entry
    zapis(11, 0, 3, 128);     // the frame's own entry
    zapis(12, 0, 3, 0);       // a book entry outside the registers
    zapis(13, 0, 3, 0);       // the same, of an expense of the deleted asset
    operacja(1, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100, 10);
    operacja(1, {2024, 4, 10}, OperacjaModernizacja, 100, 200, 11);
    operacja(2, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100, 12);
    exec("INSERT INTO RV_ST_WYDATEK (ID_SRODKA, ID_ZAPISU) VALUES (1, 0), (1, 13)");
    exec("INSERT INTO RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) VALUES (1, 8, 11), (2, 8, 13)");
    // E-documents of the asset, of its own entry and of an entry that stays.
    for (const auto& [tabela, obiekt] : {std::pair{"RV_srodek_trwaly", 1}, {"rv_zapis", 11}, {"rv_zapis", 13}})
        exec("INSERT INTO RV_EDOKUMENT (RODZAJ_OBIEKTU, TABELA, ID_OBIEKTU, ID_FIRMY, NAZWA_PLIKU, DATA_DODANIA, TRESC)"
             " VALUES (17, ?, ?, 1, 'skan.pdf', '2024-03-10 10:00:00', ?)",
             {QString::fromLatin1(tabela), obiekt, QByteArray("%PDF")});
    // Monit is indexed by the position of a type in TypyMonitorowane, not by the type's number, so
    // the place of type 8 is looked up. With it switched on, deleting an entry leaves the history
    // row counted below.
    for (std::size_t i = 0; i < TypyMonitorowane.size(); ++i)
        if (TypyMonitorowane[i] == 8)
            OpcjeProgramu.Monit[i] = 1;
    exec("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA) VALUES (1, ?, 100000)", {QDate(2024, 3, 10)});
    exec("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA) VALUES (1, 1, 11, 100)");
    exec("INSERT INTO RV_24D (ID, ID_FIRMY, ID_ST, TYP) VALUES (1, 1, 1, 1)");
    exec("INSERT INTO RV_KOMUNIKATY_OBIEKTOW (ID_TYPU_OBIEKTU, ID_OBIEKTU, ID_KOMUNIKATU) VALUES (31, 1, 2)");

    // The list has to be read before the delete, which removes the rows it is built from. Document
    // 13 is reached through the expense and not through an operation; the expense with entry 0
    // adds no row.
    std::vector<QStringList> pokazane;
    for (qx::db::Result r = DokumentyPowiazaneZeSrodkami(edit(), {1}); !r.eof(); r.next())
        pokazane.push_back({r.value(0).toString(), r.value(3).toString()});
    EXPECT_EQ(pokazane, (std::vector<QStringList>{{QStringLiteral("FV/10"), QStringLiteral("pozostanie")},
                                                  {QStringLiteral("FV/13"), QStringLiteral("pozostanie")},
                                                  {QStringLiteral("FV/11"), QStringLiteral("zostanie usunięty")}}));

    // The type 31 is the one used for the asset's row in RV_KOMUNIKATY_OBIEKTOW, and the list
    // holds asset ids.
    WykonajPrzedUsunieciem(31, edit(), {1});
    // The options are global, so they go back to their defaults before the checks and do not reach
    // the tests that follow.
    OpcjeProgramu = TOpcjeProgramu{};
    // The own entry went through the book's delete: its history row, its
    // linked document and its e-documents went with it.
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_HISTORIA WHERE IDTypu = 8 AND TypOperacji = -1 AND IDOryginalu = 11"), 1);
    // Together with the count before it, this shows that entry 11 is the one deletion recorded:
    // the kept entries left no history.
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_HISTORIA"), 1);
    // There is no condition on purpose: reading 13 shows which linked document is still there
    // after the one of entry 11 has gone.
    EXPECT_EQ(liczba("SELECT IDZAPISU FROM RV_DOKUMENT_POWIAZANY"), 13);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_EDOKUMENT"), 1);
    EXPECT_EQ(liczba("SELECT ID_OBIEKTU FROM RV_EDOKUMENT WHERE TABELA = 'rv_zapis'"), 13);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 1"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ST_WYDATEK"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_STAWKA_AMORTYZACYJNA"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_24D"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_KOMUNIKATY_OBIEKTOW"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ROZRACHUNEK"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 11"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID IN (10, 12, 13)"), 3) << "the others stay";
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 2"), 1);
}

// One settled document is enough to refuse the whole marked list. The ids passed are those of
// assets, not entries: settling entry 11 blocks {1, 2} because asset 2 uses it, while asset 1 on
// its own can still be deleted.
TEST_P(AssetRegister, ASettledDocumentAmongTheMarkedRefusesTheDelete)
{
    srodek(1, "A", {2024, 3, 10});
    srodek(2, "B", {2024, 3, 10});
    zapis(10, 5, 3);
    zapis(11, 5, 3);
    operacja(1, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100, 10);
    operacja(2, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100, 11);
    EXPECT_EQ(book::SprawdzZaleznosciZapisow(edit(), 8, {1, 2}), 0);
    exec("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA) VALUES (1, 1, 11, 100)");
    EXPECT_NE(book::SprawdzZaleznosciZapisow(edit(), 8, {1, 2}), 0);
    EXPECT_EQ(book::SprawdzZaleznosciZapisow(edit(), 8, {1}), 0);
}

// Assets 1 and 2 lead to contractors 3 and 4, so the count is 2; contractor 7 drops out with its
// entry's flag. Adding asset 3, whose entry has contractor 0, turns the result into -1 instead of
// a smaller count, so callers must treat a negative number as its own case.
TEST_P(AssetRegister, ContractorsOfTheSettleableDocuments)
{
    srodek(1, "A", {2024, 3, 10});
    srodek(2, "B", {2024, 3, 10});
    srodek(3, "C", {2024, 3, 10});
    zapis(10, 5, 3);
    zapis(11, 5, 4);
    zapis(12, 5, 7, 0, 1);    // "nie rozliczaj": not counted
    zapis(13, 0, 0);          // no contractor
    operacja(1, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100, 10);
    operacja(2, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100, 11);
    operacja(2, {2024, 4, 10}, OperacjaModernizacja, 100, 200, 12);
    operacja(3, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100, 13);
    EXPECT_EQ(LiczbaKontrahentowDokumentow(edit(), {1}), 1);
    EXPECT_EQ(LiczbaKontrahentowDokumentow(edit(), {1, 2}), 2);
    // The leading 0 is part of the list's form and not a contractor, so this text has one item
    // more than the count.
    EXPECT_EQ(KontrahenciDokumentowST(edit(), {1, 2}), QStringLiteral("(0,3,4)"));
    EXPECT_EQ(LiczbaKontrahentowDokumentow(edit(), {1, 3}), -1);
    // Entry 12 is listed although it is left out of the contractors, so this list is not limited
    // to settleable documents. The zeros at both ends are part of the text that RejestryZapisow
    // takes, and it returns register 5 once for the two entries.
    EXPECT_EQ(ZapisySrodkow(edit(), {2}), QStringLiteral("0,11,12,0"));
    EXPECT_EQ(RejestryZapisow(edit(), QStringLiteral("0,11,12,0")), QList<int>{5});
}

// Takes one asset through three answers: nothing to settle, an assignment not yet verified, and an
// empty text when settling is allowed. The texts are compared whole, with their CRLF line ends, so
// a change of wording has to be made here too.
TEST_P(AssetRegister, WhyAnAssetCannotBeSettled)
{
    srodek(1, "Prasa", {2024, 3, 10});
    exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, ID_ZAPISU, ID_ZAPISU_ZWERYFIKOWANE)"
         " VALUES (1, ?, 1, 0, 1)",
         {QDate(2024, 3, 10)});
    EXPECT_EQ(SprawdzRozliczenieSrodka(edit(), 1),
              QStringLiteral("Dotyczy środka trwałego Prasa\r\nŻadna z operacji przypisanych do tego środka trwałego nie"
                             " podlega rozliczaniu.\r\n"));
    // The unverified operation takes over the message: the earlier text about no operation to
    // settle is gone, and the kind and date of this one are named.
    exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, ID_ZAPISU, ID_ZAPISU_ZWERYFIKOWANE)"
         " VALUES (1, ?, 2, -5, 0)",
         {QDate(2024, 5, 2)});
    EXPECT_EQ(SprawdzRozliczenieSrodka(edit(), 1),
              QStringLiteral("Dotyczy środka trwałego Prasa\r\nŚrodka trwałego Prasa nie można rozliczać ponieważ"
                             " przypisanie operacji \"rozbudowa/modernizacja\" z dnia 2024-05-02 do dokumentu zakupu nie zostało"
                             " zweryfikowane. Otwórz formatkę środka trwałego a następnie jego operacji, dokonaj"
                             " sprawdzenia poprawności przypisania, zapisz i spróbuj ponownie rozliczyć środek"
                             " trwały.\r\n\r\n"));
    // Entry 40 is not inserted by this test, so the check goes by the operation's own columns and
    // does not need the entry's row.
    exec("UPDATE RV_ST_OPERACJA SET ID_ZAPISU = 40, ID_ZAPISU_ZWERYFIKOWANE = 1 WHERE RODZAJ = 2");
    EXPECT_EQ(SprawdzRozliczenieSrodka(edit(), 1), QString());
}

// The same operations are read as a range of dates, as sums by month and as a yearly table. Firm
// 2's write-off, dated within the range, would show up in the November sum if the firm were
// ignored.
TEST_P(AssetRegister, TheFirmsWriteOffsByMonth)
{
    // Without write-offs both ends are 1900-01-01, a date DataUstawiona counts as not set.
    EXPECT_EQ(ZakresRatFirmy(edit(), 1), std::make_pair(QDate(1900, 1, 1), QDate(1900, 1, 1)));
    srodek(1, "A", {2023, 10, 1});
    srodek(2, "B", {2023, 10, 1});
    operacja(1, {2023, 11, 30}, OperacjaRata, -6000000, 0);
    operacja(2, {2023, 11, 15}, OperacjaUmorzenieZPrzeniesienia, -4000000, 0);
    operacja(1, {2023, 12, 31}, OperacjaOdpisPreferencyjny, -10000000, 0);
    operacja(1, {2024, 1, 31}, OperacjaRata, -12000000, 0);
    operacja(1, {2024, 2, 29}, OperacjaRataPlanowana, -12000000, 0);
    exec("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (9, 2, 'Obcy')");
    operacja(9, {2023, 11, 30}, OperacjaRata, -99990000, 0);
    // The range ends at 31 January and not at 29 February, because the planned instalment does not
    // extend it.
    EXPECT_EQ(ZakresRatFirmy(edit(), 1), std::make_pair(QDate(2023, 11, 15), QDate(2024, 1, 31)));
    auto r = edit().exec(QStringLiteral("exec RV_STSumaUmorzenFirmy '20231101', '20240131', 1"));
    QList<QPair<QDate, qint64>> m;
    for (; !r.eof(); r.next())
        m.append({r.value(0).toDate(), r.value(1).toLongLong()});
    // Sums are positive and keyed by the first day of the month. November joins two assets and two
    // kinds: 6000000 + 4000000 = 10000000.
    EXPECT_EQ(m, (QList<QPair<QDate, qint64>>{{QDate(2023, 11, 1), 10000000},
                                              {QDate(2023, 12, 1), 10000000},
                                              {QDate(2024, 1, 1), 12000000}}));
    // February holds just a planned instalment, so the result is empty instead of a month with 0.
    EXPECT_TRUE(SumaUmorzenFirmy(edit(), {2024, 2, 1}, {2024, 12, 31}, 1).isEmpty());

    // With mask 3 the booked and the planned amounts come in separate columns: January has
    // 12000000 in the first, February in the second. With mask 0 there are no rows.
    auto w = edit().exec(QStringLiteral("exec RV_STW_Amortyzacja 1, 2024, 3"));
    QList<QVariantList> miesiace;
    for (; !w.eof(); w.next())
        miesiace << QVariantList{w.value(0).toInt(), w.value(1).toLongLong(), w.value(2).toLongLong()};
    EXPECT_EQ(miesiace, (QList<QVariantList>{{1, 12000000, 0}, {2, 0, 12000000}}));
    EXPECT_TRUE(AmortyzacjaWMiesiacach(edit(), 1, 2024, 0).eof()) << "mask 0";
}

// Each change of the operations keeps the totals and the page's values
// right: the register is compared with the full pass at every month end.
TEST_P(AssetRegister, TheKeptWriteOffTotalsFollowEveryChange)
{
    using Polecenia = std::vector<std::pair<const char*, QVariantList>>;
    const char* const dodaj = "INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI,"
                              " WARTOSC_POCZATKOWA) VALUES (?, ?, ?, ?, ?, ?)";
    // The number in a case is how many dated write-offs must exist after its commands. The
    // starting rows have seven: ids 20, 30, 40, 50, 70, 100 and 110; id 80 is planned and does not
    // count. Booking 80 while taking back 30 therefore keeps 7, and deleting asset 1's operations
    // leaves 2.
    const struct {
        const char* opis;
        Polecenia polecenia;
        int odpisy;
    } przypadki[] = {
        {"as written", {}, 7},
        {"a write-off dated before the others", {{dodaj, {15, 1, QDate(2024, 1, 20), 3, -500000, 120000000}}}, 8},
        {"a write-off on the day of two others, between them by id",
         {{dodaj, {45, 1, QDate(2024, 3, 31), 12, -700000, 120000000}}}, 8},
        {"an acceptance among the write-offs", {{dodaj, {25, 1, QDate(2024, 2, 15), 1, 1000, 121000000}}}, 7},
        {"a write-off's value", {{"UPDATE RV_ST_OPERACJA SET WARTOSC_OPERACJI = -2500000 WHERE ID = 30", {}}}, 7},
        {"a write-off moved past others",
         {{"UPDATE RV_ST_OPERACJA SET DATA_OPERACJI = ? WHERE ID = 20", {QDate(2024, 4, 20)}}}, 7},
        {"a planned instalment booked, a write-off taken back",
         {{"UPDATE RV_ST_OPERACJA SET RODZAJ = 3 WHERE ID = 80", {}},
          {"UPDATE RV_ST_OPERACJA SET RODZAJ = 4 WHERE ID = 30", {}}},
         7},
        {"a write-off moved to another asset", {{"UPDATE RV_ST_OPERACJA SET ID_SRODKA = 2 WHERE ID = 40", {}}}, 7},
        {"an asset's write-offs changed in one statement",
         {{"UPDATE RV_ST_OPERACJA SET WARTOSC_OPERACJI = WARTOSC_OPERACJI * 2, DATA_OPERACJI = ?"
           " WHERE ID_SRODKA = 1 AND RODZAJ IN (3, 13) AND ID > 20",
           {QDate(2024, 3, 31)}}},
         7},
        {"a write-off deleted", {{"DELETE FROM RV_ST_OPERACJA WHERE ID = 30", {}}}, 6},
        {"an asset's operations deleted", {{"DELETE FROM RV_ST_OPERACJA WHERE ID_SRODKA = 1", {}}}, 2},
        {"a write-off without a date, then dated",
         {{"INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, WARTOSC_OPERACJI) VALUES (36, 1, 3, -400000)", {}},
          {"UPDATE RV_ST_OPERACJA SET DATA_OPERACJI = ? WHERE ID = 36", {QDate(2024, 1, 15)}}},
         8},
        {"several write-offs in one insert, the latest first",
         {{"INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, WARTOSC_POCZATKOWA)"
           " VALUES (111, 2, ?, 3, -100000, 5000000), (112, 2, ?, 3, -200000, 5000000),"
           " (113, 1, ?, 13, -300000, 120000000)",
           {QDate(2024, 5, 31), QDate(2024, 2, 15), QDate(2024, 1, 31)}}},
         10},
    };
    // The assets are inserted once and kept across the cases; their operations are written anew
    // for each.
    srodek(1, "Koparka", {2024, 1, 10});
    srodek(2, "Prasa", {2024, 2, 1});
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The case before has changed the operations, so they are cleared and the fixed ids can be
        // used again.
        exec("DELETE FROM RV_ST_OPERACJA");
        const QVariantList zapisane[] = {
            {10, 1, QDate(2024, 1, 10), 1, 120000000, 120000000}, {20, 1, QDate(2024, 1, 31), 3, -2000000, 120000000},
            {30, 1, QDate(2024, 2, 29), 3, -2000000, 120000000},  {40, 1, QDate(2024, 3, 31), 3, -2000000, 120000000},
            {50, 1, QDate(2024, 3, 31), 13, -1000000, 120000000}, {60, 1, QDate(2024, 4, 15), 2, 10000000, 130000000},
            {70, 1, QDate(2024, 4, 30), 3, -2200000, 130000000},  {80, 1, QDate(2024, 5, 31), 4, -2200000, 130000000},
            {90, 2, QDate(2024, 2, 1), 1, 5000000, 5000000},      {100, 2, QDate(2024, 2, 29), 12, -300000, 5000000},
            {110, 2, QDate(2024, 3, 31), 3, -100000, 5000000}};
        for (const QVariantList& o : zapisane)
            exec(dodaj, o);
        // The commands run after the rows are in place, so they test the upkeep of existing
        // totals. In the case that changes ids 30, 40, 50 and 70 in one statement, they are
        // doubled and moved to one day, so the order is by id alone: after -2000000 for id 20 come
        // -6000000, -10000000, -12000000 and -16400000.
        for (const auto& [sql, wartosci] : p.polecenia)
            exec(sql, wartosci);
        // Comparing the count guards against a check that passes because it found too few rows to
        // look at.
        EXPECT_EQ(sprawdzNarastajace(edit()), p.odpisy);
        // The result is not used: wiersze itself compares the page's values with the full pass and
        // repeats the check of the totals. June comes after the last starting operation, so it
        // covers a month with nothing new in it.
        for (int m = 1; m <= 6; ++m)
            wiersze({2024, m, 1});
    }
}

// A database with operations before the totals gets them with the step.
TEST_P(AssetRegister, TheTotalsAreFilledForTheOperationsAlreadyWritten)
{
    // The database is created at schema step 1110, before the totals, and is separate from the
    // fixture's own. The operations must go in before the upgrade, or the step would have nothing
    // to fill.
    auto stara = qx::test::createProgramDatabase(GetParam(), 1110);
    auto& c = stara->db().connection(qx::db::LogicalConnection::Edit);
    c.exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (1, 1, 'A'), (2, 1, 'B')"));
    // Id 1 is dated after ids 2 and 3, so filling in the order of ids would give wrong sums. Asset
    // 1 must end with -200 for id 2, -600 for id 3 and -700 for id 1; asset 2 has -800. Id 5 is
    // planned, which leaves the four rows counted below.
    c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI)"
                          " VALUES (1, 1, ?, 3, -100), (2, 1, ?, 3, -200), (3, 1, ?, 13, -400), (4, 2, ?, 12, -800),"
                          " (5, 1, ?, 4, -1600)"),
           Params(QVariantList{QDate(2024, 2, 29), QDate(2024, 1, 31), QDate(2024, 1, 31), QDate(2024, 1, 31),
                               QDate(2024, 3, 31)}));
    qx::schema::upgrade(stara->db());
    EXPECT_EQ(sprawdzNarastajace(c), 4);
}

TEST_P(AssetRegister, TheSettlementRightsAreInTheCatalogue)
{
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_UPRAWNIENIE WHERE KOD IN ('Rv.Fm.Op.RejVAT.Rozlicz',"
                     " 'Rv.Fm.Op.RejVAT.DokRozl')"),
              2);
}

// A child process starts the delete or the acceptance and is killed partway, so its transaction
// must leave no trace. The second round relies on the rows the first one left, which the counts
// after it confirm.
TEST_P(AssetRegister, ASessionKilledMidDeleteOrMidAcceptanceLeavesNothingChanged)
{
    srodek(1, "Koparka", {2024, 3, 10});
    zapis(11, 0, 3, 128);
    operacja(1, {2024, 3, 10}, OperacjaPrzyjecie, 100, 100, 11);
    exec("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA) VALUES (1, ?, 100000)", {QDate(2024, 3, 10)});
    for (const char* praca : {"usun", "przyjmij"}) {
        SCOPED_TRACE(praca);
        // The helper answers with an empty text when the kill went as planned. This is an ASSERT
        // because the counts below say nothing about a rollback if the child was not stopped in
        // the middle.
        ASSERT_EQ(qx::test::zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_ASSETS_KILL_CHILD),
                                                  QString::fromLatin1(praca)),
                  "");
        EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_SRODEK_TRWALY"), 1);
        EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ST_OPERACJA"), 1);
        EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_STAWKA_AMORTYZACYJNA"), 1);
        EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ZAPIS"), 1);
    }
}

// Runs the tests above once for each engine the test support offers, with the engine's name in the
// test's name. GetParam() gives that engine, which the branches for SQLite and PostgreSQL rely on.
INSTANTIATE_TEST_SUITE_P(Db, AssetRegister, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace asset_register_db_test
} // namespace qx::assets
