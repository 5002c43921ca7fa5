// SPDX-License-Identifier: GPL-3.0-or-later
// The month's depreciation, its reversal, the document amounts with
// subsidies, the overdue report and the write-off, on both engines.
#include "assets/asset_procedures.h"
#include "book/services/asset_services.h"
#include "assets/depreciation_run.h"
#include "assets/records.h"
#include "core/messages/emess_out.h"
#include "core/settings/program_options.h"
#include "platform/db/connection.h"
#include "support/child_kill.h"
#include "support/program_database.h"

namespace qx::assets {
namespace depreciation_run_db_test {

using qx::db::Params;

qlonglong kwota(const char* t)
{
    return Currency::parse(QString::fromLatin1(t))->raw();
}

class DepreciationRun : public qx::test::ProgramDatabaseTest {
protected:
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }
    QVariant wartosc(const QString& sql, const QVariantList& p = {}) { return edit().exec(sql, Params(p)).value(0); }
    qlonglong liczba(const QString& sql, const QVariantList& p = {}) { return wartosc(sql, p).toLongLong(); }

    // An asset of the value at the rate, accepted on the date, with its plan.
    int srodek(const char* nazwa, const char* wartosc, const QDate& przyjecie, const char* stawka = "20", int lp = 0,
               int firma = 1)
    {
        const int id = ++ostatni_;
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, LICZBA_PORZADKOWA)"
                            " VALUES (?, ?, ?, ?, ?)"),
             {id, firma, QString::fromUtf8(nazwa), przyjecie, lp ? lp : id});
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, ID_ZAPISU)"
                            " VALUES (?, ?, 1, ?, ?)"),
             {id, przyjecie, kwota(wartosc), 100 + id});
        exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK)"
                            " VALUES (?, ?, ?, 10000)"),
             {id, przyjecie, kwota(stawka)});
        edit().exec(QStringLiteral("exec RV_STGenerujPlanAmortyzacyjny %1, '18991230'").arg(id));
        return id;
    }
    void dotacja(int id, const QDate& d, const char* k)
    {
        exec(QStringLiteral("INSERT INTO RV_ST_DOTACJE (ID_SRODKA, DataDotacji, KWOTA) VALUES (?, ?, ?)"), {id, d, kwota(k)});
    }
    // The instalment of the month as the wizard reads it: a and b.
    std::pair<Currency, Currency> rata(int id, const QDate& m)
    {
        auto r = edit().exec(QStringLiteral("SELECT -WARTOSC_OPERACJI, WARTOSC_POCZATKOWA FROM RV_ST_OPERACJA"
                                            " WHERE ID_SRODKA = ? AND RODZAJ IN (4, 6) AND DATA_OPERACJI >= ?"
                                            " AND DATA_OPERACJI <= ?"),
                             Params(QVariantList{id, PoczatekMiesiaca(m), KoniecMiesiaca(m)}));
        return {Currency::fromStored(r.value(0)), Currency::fromStored(r.value(1))};
    }
    Currency doDowodu(int id, const QDate& m)
    {
        const auto [a, b] = rata(id, m);
        return KwotaDoDowodu(edit(), id, a, b, PoczatekMiesiaca(m));
    }
    QString rodzajeMiesiaca(int id, const QDate& m)
    {
        QStringList w;
        edit().forEachRow(QStringLiteral("SELECT RODZAJ, Z_PLANU, KWOTA_DW FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?"
                                         " AND DATA_OPERACJI >= ? AND DATA_OPERACJI <= ? AND RODZAJ <> 1 ORDER BY ID"),
                          Params(QVariantList{id, PoczatekMiesiaca(m), KoniecMiesiaca(m)}),
                          [&w](const qx::db::RowView& r) {
                              w << QStringLiteral("%1/%2/%3").arg(r.integer(0)).arg(r.integer(1)).arg(r.integer(2) / 100);
                          });
        return w.join(u' ');
    }
    // An internal document of source type 3 in the month with one item per
    // asset and a book entry posted from it.
    int dowod(const QDate& d, const QList<std::pair<int, const char*>>& pozycje, int idZapisu)
    {
        const int id = ++ostatniDowod_;
        qlonglong suma = 0;
        for (const auto& [s, k] : pozycje)
            suma += kwota(k);
        exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, KWOTA) VALUES (?, 1, 3, ?, ?)"),
             {id, d, suma});
        for (const auto& [s, k] : pozycje)
            exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA,"
                                " ID_SRODKA) VALUES (?, 'x', ?, ?)"),
                 {id, kwota(k), s});
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, IDDWROZLICZAJACEGO, STATUS) VALUES (?, 1, ?, ?, 64)"),
             {idZapisu, d, id});
        return id;
    }
    int ostatni_ = 0;
    int ostatniDowod_ = 0;
};

const QDate styczen(2024, 1, 31), luty(2024, 2, 29), marzec(2024, 3, 31);

TEST_P(DepreciationRun, TheDocumentAmountWithSubsidies)
{
    const int zDotacja = srodek("Maszyna", "12000", {2023, 12, 5});
    dotacja(zDotacja, {2023, 12, 20}, "3000");
    const int bezDotacji = srodek("Wiertarka", "12000", {2023, 12, 5});
    const int pozniejszaDotacja = srodek("Tokarka", "12000", {2023, 12, 5});
    dotacja(pozniejszaDotacja, {2024, 2, 1}, "3000");
    EXPECT_EQ(rata(zDotacja, styczen).first, Currency::fromWhole(200));
    struct Przypadek {
        const char* opis;
        int srodek;
        Currency oczekiwana;
    } przypadki[] = {
        {"a subsidy: the instalment's share", zDotacja, Currency::fromWhole(150)},
        {"no subsidy: the instalment", bezDotacji, Currency::fromWhole(200)},
        {"a subsidy of a later month does not count yet", pozniejszaDotacja, Currency::fromWhole(200)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(doDowodu(p.srodek, styczen), p.oczekiwana);
    }
    // January's run carries 150,00 into the document; February's share is
    // the same.
    const PozycjeAmortyzacji pozycje = PrzygotujPozycjeAmortyzacji(edit(), 1, styczen);
    ASSERT_EQ(pozycje.Pozycje.size(), 3);
    EXPECT_EQ(pozycje.Pozycje[0].Kwota, Currency::fromWhole(150));
    EXPECT_EQ(AmortyzacjaMiesiacaST(edit(), 1, styczen), 3);
    EXPECT_EQ(doDowodu(zDotacja, luty), Currency::fromWhole(150));
    // 200,00 x (12 000,00 - 3 000,00 - 200,00) / 11 800,00 = 149,152...
    EXPECT_EQ(doDowodu(pozniejszaDotacja, luty), Currency::fromGrosze(14915));
}

TEST_P(DepreciationRun, TheDocumentAmountAtTheEdges)
{
    // A last non-planned SALDO of 0: nothing for the document, no item.
    const int zero = srodek("Zerowy", "12000", {2023, 12, 5});
    dotacja(zero, {2023, 12, 20}, "100");
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES (?, ?, 9, ?)"),
         {zero, QDate(2024, 1, 2), kwota("-12000")});
    ObliczWartosciST(edit(), zero);
    // No instalment after the month: the value less subsidies and what
    // earlier documents carried, however large the instalment.
    const int ostatnia = srodek("Ostatni", "12000", {2023, 12, 5});
    dotacja(ostatnia, {2023, 12, 20}, "100");
    exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 4 AND DATA_OPERACJI > ?"),
         {ostatnia, styczen});
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET KWOTA_DW = ? WHERE ID_SRODKA = ? AND RODZAJ = 1"), {kwota("50"), ostatnia});
    EXPECT_EQ(rata(ostatnia, styczen).first, Currency::fromWhole(200));
    EXPECT_EQ(doDowodu(zero, styczen), Currency());
    EXPECT_EQ(doDowodu(ostatnia, styczen), Currency::fromWhole(11850));
    const PozycjeAmortyzacji p = PrzygotujPozycjeAmortyzacji(edit(), 1, styczen);
    ASSERT_EQ(p.Pozycje.size(), 1);
    EXPECT_EQ(p.Pozycje[0].IdSrodka, ostatnia);
    EXPECT_TRUE(p.SaRaty);
    // An exact share: 100,00 x 9 000,00 / 11 800,00 = 76,27118... is 76,27.
    const int dokladny = srodek("Dokładny", "12000", {2023, 12, 5});
    dotacja(dokladny, {2023, 12, 20}, "3000");
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET SALDO = ? WHERE ID_SRODKA = ? AND RODZAJ = 1"), {kwota("11800"), dokladny});
    EXPECT_EQ(KwotaDoDowodu(edit(), dokladny, Currency::fromWhole(100), Currency::fromWhole(12000), {2024, 1, 1}),
              Currency::fromGrosze(7627));
}

TEST_P(DepreciationRun, TheWizardsPassWritesTheItemsByOrdinalNumber)
{
    const int b = srodek("Biurko", "12000", {2024, 2, 5}, "20", 2);
    const int a = srodek("Auto", "60000", {2024, 2, 20}, "20", 1);
    const int po = srodek("Prasa", "6000", {2024, 2, 5}, "20", 3);
    exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET STATUS = 2 WHERE ID = ?"), {po});
    const PozycjeAmortyzacji p = PrzygotujPozycjeAmortyzacji(edit(), 1, marzec);
    ASSERT_EQ(p.Pozycje.size(), 2);
    EXPECT_EQ(p.Pozycje[0].Nazwa, QStringLiteral("Auto"));
    EXPECT_EQ(p.Pozycje[0].Kwota, Currency::fromWhole(1000));
    EXPECT_EQ(p.Pozycje[0].IdZapisu, 100 + a);
    EXPECT_EQ(p.Pozycje[1].Nazwa, QStringLiteral("Biurko"));
    EXPECT_TRUE(p.DoDowodu);
    EXPECT_EQ(rodzajeMiesiaca(b, marzec), QStringLiteral("4/0/20000"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 4"
                                    " AND DATA_OPERACJI = ?"),
                     {a, marzec}),
              100 + a);
    EXPECT_EQ(OpisDowoduAmortyzacji(marzec), QStringLiteral("Amortyzacja środków trwałych za okres marzec 2024"));
}

// Each asset's first planned row of the month by id gives its item and
// takes the amount; the firm's own assets only; no acceptance row, no entry.
TEST_P(DepreciationRun, ThePassTakesEachAssetsFirstInstalmentOfTheMonth)
{
    const int dwie = srodek("Dwie raty", "12000", {2024, 2, 5}, "20", 1);
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES (?, ?, 6, ?)"),
         {dwie, QDate(2024, 3, 15), kwota("-50")});
    const int bezZapisu = srodek("Bez zapisu", "12000", {2024, 2, 5}, "20", 2);
    exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 1"), {bezZapisu});
    const int zerowa = srodek("Zerowa rata", "12000", {2024, 2, 5}, "20", 3);
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET WARTOSC_OPERACJI = 0 WHERE ID_SRODKA = ? AND RODZAJ = 4"
                        " AND DATA_OPERACJI = ?"),
         {zerowa, marzec});
    const int obcy = srodek("Innej firmy", "12000", {2024, 2, 5}, "20", 4, 2);
    const PozycjeAmortyzacji p = PrzygotujPozycjeAmortyzacji(edit(), 1, marzec);
    ASSERT_EQ(p.Pozycje.size(), 2);
    EXPECT_EQ(p.Pozycje[0].IdSrodka, dwie);
    EXPECT_EQ(p.Pozycje[0].Kwota, Currency::fromWhole(200));
    EXPECT_EQ(p.Pozycje[0].IdZapisu, 100 + dwie);
    EXPECT_EQ(p.Pozycje[1].IdSrodka, bezZapisu);
    EXPECT_EQ(p.Pozycje[1].IdZapisu, 0);
    EXPECT_TRUE(p.SaRaty);
    EXPECT_TRUE(p.DoDowodu);
    EXPECT_EQ(rodzajeMiesiaca(dwie, marzec), QStringLiteral("4/0/20000 6/0/0"));
    EXPECT_EQ(rodzajeMiesiaca(bezZapisu, marzec), QStringLiteral("4/0/20000"));
    EXPECT_EQ(rodzajeMiesiaca(zerowa, marzec), QStringLiteral("4/0/0"));
    EXPECT_EQ(rodzajeMiesiaca(obcy, marzec), QStringLiteral("4/0/0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COALESCE(ID_ZAPISU, -1) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 4"
                                    " AND DATA_OPERACJI = ?"),
                     {bezZapisu, marzec}),
              0);
    // A second pass writes the same.
    const PozycjeAmortyzacji q = PrzygotujPozycjeAmortyzacji(edit(), 1, marzec);
    ASSERT_EQ(q.Pozycje.size(), 2);
    EXPECT_EQ(q.Pozycje[1].Kwota, p.Pozycje[1].Kwota);
    EXPECT_EQ(rodzajeMiesiaca(dwie, marzec), QStringLiteral("4/0/20000 6/0/0"));
}

TEST_P(DepreciationRun, TheMonthIsBookedOnceAndTheTestsFollow)
{
    const int w = srodek("W użyciu", "12000", {2024, 1, 5});
    const int wMiesiacu = srodek("Wykreślony w marcu", "12000", {2024, 1, 5});
    const int wczesniej = srodek("Wykreślony w lutym", "12000", {2024, 1, 5});
    exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET STATUS = 3, DATA_ZBYCIA = ? WHERE ID = ?"), {QDate(2024, 3, 15), wMiesiacu});
    exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET STATUS = 3, DATA_ZBYCIA = ? WHERE ID = ?"), {QDate(2024, 2, 15), wczesniej});
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_METODY_AMORTYZACJI = 3 WHERE ID_SRODKA = ? AND RODZAJ = 4"), {w});
    EXPECT_TRUE(book::CzyAmortyzacjaDoWykonania(edit(), 1, {2024, 3, 1}));
    EXPECT_FALSE(CzyMoznaCofnacAmortyzacjeST(edit(), 1, {2024, 3, 1}));
    EXPECT_FALSE(book::CzyAmortyzacjaDoWykonania(edit(), 2, {2024, 3, 1}));
    EXPECT_EQ(AmortyzacjaMiesiacaST(edit(), 1, marzec), 2);
    EXPECT_EQ(rodzajeMiesiaca(w, marzec), QStringLiteral("13/1/0"));
    EXPECT_EQ(rodzajeMiesiaca(wMiesiacu, marzec), QStringLiteral("3/1/0"));
    EXPECT_EQ(rodzajeMiesiaca(wczesniej, marzec), QStringLiteral("4/0/0"));
    EXPECT_EQ(AmortyzacjaMiesiacaST(edit(), 1, marzec), 0);
    EXPECT_FALSE(book::CzyAmortyzacjaDoWykonania(edit(), 1, {2024, 3, 10}));
    EXPECT_TRUE(CzyMoznaCofnacAmortyzacjeST(edit(), 1, {2024, 3, 10}));
    // The running values count the booked rows as they counted the plan.
    EXPECT_EQ(liczba(QStringLiteral("SELECT SALDO FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI = ?"),
                     {w, marzec}),
              kwota("11600"));
}

TEST_P(DepreciationRun, ABookedRowOfTheSameDateGetsItsValuesAgain)
{
    // An earlier booked write-off on the instalment's date sorts before it
    // while it is planned and after it once booked (by id).
    const int s = srodek("Koparka", "12000", {2024, 1, 5});
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES (?, ?, 3, ?)"),
         {s, marzec, kwota("-100")});
    ObliczWartosciST(edit(), s);
    const QString saldo = QStringLiteral("SELECT SALDO FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI = ?"
                                         " AND WARTOSC_OPERACJI = ?");
    EXPECT_EQ(liczba(saldo, {s, marzec, kwota("-200")}), kwota("11500"));
    EXPECT_EQ(AmortyzacjaMiesiacaST(edit(), 1, marzec), 1);
    EXPECT_EQ(liczba(saldo, {s, marzec, kwota("-200")}), kwota("11600"));
    EXPECT_EQ(liczba(saldo, {s, marzec, kwota("-100")}), kwota("11500"));
}

TEST_P(DepreciationRun, TheReversalTakesBackTheMonthAndItsItems)
{
    const int a = srodek("A", "12000", {2024, 1, 5});
    const int b = srodek("B", "12000", {2024, 1, 5});
    const int c = srodek("C", "12000", {2024, 1, 5});
    exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET STATUS = 2 WHERE ID = ?"), {c});
    // C's March row came from the earlier depreciation: booked, not from the plan.
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 3 WHERE ID_SRODKA = ? AND DATA_OPERACJI = ?"), {c, marzec});
    PrzygotujPozycjeAmortyzacji(edit(), 1, marzec);
    AmortyzacjaMiesiacaST(edit(), 1, marzec);
    const int wszystkie = dowod(marzec, {{a, "200"}, {b, "200"}}, 501);
    const int mieszany = dowod(marzec, {{a, "200"}, {0, "35.50"}}, 502);
    const int luty = dowod({2024, 2, 29}, {{a, "200"}}, 503);
    book::CofnijAmortyzacjeMiesiaca(edit(), 1, true, {2024, 3, 1});
    EXPECT_EQ(rodzajeMiesiaca(a, marzec), QStringLiteral("4/0/0"));
    EXPECT_EQ(rodzajeMiesiaca(c, marzec), QStringLiteral("3/0/0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI = ?"),
                     {a, marzec}),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {wszystkie}), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 501")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {mieszany}), kwota("35.50"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
                     {mieszany}),
              1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID IN (502, 503)")), 2);
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {luty}), kwota("200"));
    EXPECT_TRUE(book::CzyAmortyzacjaDoWykonania(edit(), 1, {2024, 3, 1}));
}

// A document left at 0 takes its book entries through the book's own
// delete: a history row per entry when the book is monitored, the entries'
// linked documents, and the before-delete step's work on other documents
// (an item settling the entry goes from its document).
TEST_P(DepreciationRun, TheReversalDeletesTheEntriesThroughTheBooksDelete)
{
    const auto historiaKsiegi = [](int wartosc) {
        for (std::size_t i = 0; i < TypyMonitorowane.size(); ++i)
            if (TypyMonitorowane[i] == 8)
                OpcjeProgramu.Monit[i] = wartosc;
    };
    const int a = srodek("A", "12000", {2024, 1, 5});
    PrzygotujPozycjeAmortyzacji(edit(), 1, marzec);
    AmortyzacjaMiesiacaST(edit(), 1, marzec);
    const int d = dowod(marzec, {{a, "200"}}, 601);
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, IDDWROZLICZAJACEGO, STATUS, NR_DOKUMENTU)"
                        " VALUES (602, 1, ?, ?, 64, 'DW 2/2024')"),
         {marzec, d});
    exec(QStringLiteral("UPDATE RV_ZAPIS SET NR_DOKUMENTU = 'DW 1/2024' WHERE ID = 601"));
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) VALUES (1, 8, 601), (2, 8, 700)"));
    // Another document with an item that settled the entry.
    exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, KWOTA) VALUES (90, 1, 1, ?, ?)"),
         {marzec, kwota("50")});
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU)"
                        " VALUES (90, 'x', ?, 601), (90, 'y', ?, 0)"),
         {kwota("30"), kwota("20")});
    historiaKsiegi(1);
    book::CofnijAmortyzacjeMiesiaca(edit(), 1, true, {2024, 3, 1});
    historiaKsiegi(0);
    EXPECT_EQ(rodzajeMiesiaca(a, marzec), QStringLiteral("4/0/0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID IN (601, 602)")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {d}), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOKUMENT_POWIAZANY")), 1);
    QStringList historia;
    edit().forEachRow(QStringLiteral("SELECT IDTypu, TypOperacji, IDOryginalu, NrDokumentu FROM RV_HISTORIA ORDER BY ID"),
                      {}, [&historia](const qx::db::RowView& r) {
                          historia << QStringLiteral("%1 %2 %3 %4").arg(r.integer(0)).arg(r.integer(1)).arg(r.integer(2))
                                          .arg(r.text(3).trimmed());
                      });
    EXPECT_EQ(historia, QStringList({"8 -1 601 DW 1/2024", "8 -1 602 DW 2/2024"}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = 90")),
              1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = 90")), kwota("20"));
}

TEST_P(DepreciationRun, TheOverdueReportAsGoldenText)
{
    srodek("Koparka", "12000", {2023, 12, 5});
    srodek("Zielony", "12000", {2024, 2, 5});
    QStringList linie;
    for (const LiniaZaleglosci& l : RaportZaleglychRat(edit(), 1, QStringLiteral("Firma Alfa"), {2024, 3, 1}))
        linie << (l.Pogrubiona ? QStringLiteral("*") : QStringLiteral(" ")) + l.Tekst;
    const QString kreska = QStringLiteral("*") + QString(77, u'_');
    EXPECT_EQ(linie, (QStringList{
                         QStringLiteral("* Firma Alfa"),
                         QStringLiteral("* ŚRODKI TRWAŁE Z ZALEGŁYMI PLANOWANYMI RATAMI AMORTYZACYJNYMI.\n Stan na marzec 2024"),
                         QStringLiteral(" "),
                         QStringLiteral("* Nazwa środka trwałego                             Miesiąc raty        Rata"),
                         kreska,
                         QStringLiteral("  Koparka                                           styczeń 2024     -200,00"),
                         QStringLiteral("                                                       luty 2024     -200,00"),
                         kreska,
                     }));
    EXPECT_TRUE(RaportZaleglychRat(edit(), 1, QStringLiteral("Firma Alfa"), {2024, 1, 1}).isEmpty());
}

TEST_P(DepreciationRun, TheWriteOffChargesTheRestOnce)
{
    const int auto_ = srodek("Samochód", "60000", {2024, 2, 20});
    EXPECT_EQ(PozostaleRatyPo(edit(), auto_, {2025, 6, 15}), Currency::fromWhole(44000));
    EXPECT_EQ(LikwidacjaST(edit(), auto_, {2025, 6, 15}, true, Currency::fromWhole(44000)), Currency::fromWhole(44000));
    EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS FROM RV_SRODEK_TRWALY WHERE ID = ?"), {auto_}), 3);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT DATA_ZBYCIA FROM RV_SRODEK_TRWALY WHERE ID = ?"), {auto_}).toDate(),
              QDate(2025, 6, 15));
    EXPECT_EQ(rodzajeMiesiaca(auto_, {2025, 6, 30}), QStringLiteral("4/0/0 3/0/4400000"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI > ?"),
                     {auto_, QDate(2025, 6, 30)}),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT MIN(SALDO) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?"), {auto_}), 0);
    // Without charging: the rest goes and nothing is booked.
    const int drugie = srodek("Samochód 2", "60000", {2024, 2, 20});
    LikwidacjaST(edit(), drugie, {2025, 6, 15}, false, {});
    EXPECT_EQ(rodzajeMiesiaca(drugie, {2025, 6, 30}), QStringLiteral("4/0/0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 3"), {drugie}), 0);
}

TEST_P(DepreciationRun, ASecondSessionIsToldTheFirmsDepreciationIsRunning)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one session writes at a time";
    srodek("A", "12000", {2024, 1, 5});
    ZapewnijDaneFirmy(edit(), 1);
    ZapewnijDaneFirmy(edit(), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DANE_FIRMY WHERE ID = 1")), 1);
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);
    edit().begin();
    ZablokujAmortyzacjeFirmy(edit(), 1);
    AmortyzacjaMiesiacaST(edit(), 1, marzec);
    c2.begin();
    try {
        ZablokujAmortyzacjeFirmy(c2, 1);
        ADD_FAILURE() << "the second session got the lock";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Amortyzacja tej firmy jest właśnie wykonywana przez innego użytkownika."));
    }
    c2.rollback();
    edit().commit();
    c2.begin();
    ZablokujAmortyzacjeFirmy(c2, 1);
    EXPECT_EQ(AmortyzacjaMiesiacaST(c2, 1, marzec), 0);
    c2.commit();
}

// A run killed before its commit leaves nothing booked and the firm free.
TEST_P(DepreciationRun, AKilledRunLeavesNothing)
{
    srodek("A", "12000", {2024, 1, 5});
    ZapewnijDaneFirmy(edit(), 1);
    ASSERT_EQ(qx::test::zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_ASSETS_KILL_CHILD), QStringLiteral("amortyzuj")),
              "");
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 3 OR Z_PLANU = 1")), 0);
    edit().begin();
    ZablokujAmortyzacjeFirmy(edit(), 1);
    EXPECT_EQ(AmortyzacjaMiesiacaST(edit(), 1, marzec), 1);
    edit().commit();
}

INSTANTIATE_TEST_SUITE_P(Db, DepreciationRun, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace depreciation_run_db_test
} // namespace qx::assets
