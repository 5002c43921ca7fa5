// SPDX-License-Identifier: GPL-3.0-or-later
// What the checks read before a save (another entry with the number, the
// corrected document, the kind of records of the booking year, a register
// for goods and costs, the locked months) with numbers typed with apostrophes; " A&ktualizuj "
// updating the settlement; an edited row held by another user; a session
// killed inside the save.
#include "book/entry_form/save/entry_check_reads.h"
#include "../../numbering/tests/book_rows.h"
#include "save_rows.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "support/child_kill.h"
#include "support/program_database.h"
#include <QElapsedTimer>

namespace qx::book::entry_reads_test {
namespace {

using qx::book::numbering_test::dodajFirme;
using qx::book::numbering_test::dodajRejestr;
using qx::book::numbering_test::dodajZapis;
using qx::book::numbering_test::Zapis;
using qx::test::engineName;
using qx::test::engines;

constexpr int Firma = 1;

// The state of a sale of the row's month that passes every check but those
// of what is read.
StanSprawdzen stanPoprawny(const WierszZapisu& w)
{
    StanSprawdzen s;
    s.Kierunek = 1;
    s.IdKontrahenta = 5;
    s.IdKontrahentaWczytane = 5;
    s.DataZapisu = w.DataZapisu;
    s.DataZapisuWczytana = w.DataZapisu;
    s.RokRoboczy = w.DataZapisu.year();
    s.MiesiacRoboczy = w.DataZapisu.month();
    s.NrDokumentu = w.NrDokumentu;
    s.WartoscDoRozliczenia = w.Wartosc;
    s.WartoscWczytana = w.Wartosc;
    s.WartoscDokumentuWczytana = w.Wartosc;
    s.KwotaDoKsiegi = w.KwotaZapisu;
    s.SumaKolumn = w.KwotaZapisu;
    s.DataPlatnosci = w.DataPlatnosci;
    s.DataPlatnosciWczytana = w.DataPlatnosci;
    return s;
}

class EntryCheckReads : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dodajFirme(edit(), Firma, 1, 1, 1, 2024);
    }
    void zapis(int id, const QString& numer, const QDate& data, int kierunek = 1, int kontrahent = 0,
               int firma = Firma, int rodzic = 0)
    {
        Zapis z;
        z.Id = id;
        z.IdFirmy = firma;
        z.DataZapisu = data;
        z.NrDokumentu = numer;
        z.Kierunek = kierunek;
        dodajZapis(edit(), z);
        edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET ID_KONTRAHENTA = ?, IDDOKUMENTUNADRZEDNEGO = ? WHERE ID = ?"),
                    qx::db::Params(QVariantList{kontrahent != 0 ? QVariant(kontrahent) : QVariant(),
                                                rodzic != 0 ? QVariant(rodzic) : QVariant(), id}));
    }
    qlonglong liczba(const QString& sql, const QVariantList& p = {})
    {
        auto r = edit().exec(sql, qx::db::Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};

TEST_P(EntryCheckReads, DuplicateNumberFoundAsTyped)
{
    zapis(2001, QStringLiteral("FV/1'A"), QDate(2024, 3, 1));
    zapis(2002, QStringLiteral("FV/BUF"), QDate(2024, 3, 2), 1, 0, -Firma);
    zapis(2003, QStringLiteral("FV/STARA"), QDate(2023, 12, 31));
    zapis(2004, QStringLiteral("ZK/1'B"), QDate(2024, 2, 1), 2, 5);
    zapis(2005, QStringLiteral("FV/POZ"), QDate(2024, 3, 3));
    zapis(2006, QStringLiteral("FV/POZ"), QDate(2024, 3, 3), 1, 0, Firma, 2005);   // its VAT position
    zapis(2010, QStringLiteral("ZEST/2"), QDate(2024, 2, 20));                    // a sales statement
    edit().exec(QStringLiteral("INSERT INTO RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU) VALUES (2010, ?, ?)"),
                qx::db::Params(QVariantList{Firma, QStringLiteral("FS/7'")}));
    struct Przypadek {
        const char* opis;
        int id, kierunek, kontrahent;
        QString numer;
        int znaleziony;   // 0: none
        QDate data;
    } przypadki[] = {
        {"a sale with an apostrophe", 9000, 1, 0, QStringLiteral("FV/1'A"), 2001, QDate(2024, 3, 1)},
        {"the entry itself", 2001, 1, 0, QStringLiteral("FV/1'A"), 0, {}},
        {"an entry without its id yet", 0, 1, 0, QStringLiteral("FV/1'A"), 2001, QDate(2024, 3, 1)},
        {"a purchase without its id yet", 0, 2, 5, QStringLiteral("ZK/1'B"), 2004, QDate(2024, 2, 1)},
        {"the quote doubled is another number", 9000, 1, 0, QStringLiteral("FV/1''A"), 0, {}},
        {"a number that is SQL", 9000, 1, 0, QStringLiteral("x' OR '1'='1"), 0, {}},
        {"a row in the buffer is not seen", 9000, 1, 0, QStringLiteral("FV/BUF"), 0, {}},
        {"another year", 9000, 1, 0, QStringLiteral("FV/STARA"), 0, {}},
        {"the entry's own VAT position", 2005, 1, 0, QStringLiteral("FV/POZ"), 0, {}},
        {"only on a sales statement: its id negated and date", 9000, 1, 0, QStringLiteral("FS/7'"), -2010,
         QDate(2024, 2, 20)},
        {"a purchase of the contractor", 9000, 2, 5, QStringLiteral("ZK/1'B"), 2004, QDate(2024, 2, 1)},
        {"a purchase of another contractor", 9000, 2, 6, QStringLiteral("ZK/1'B"), 0, {}},
        {"a purchase without a card contractor finds none", 9000, 2, 0, QStringLiteral("ZK/1'B"), 0, {}},
        {"a sale does not see purchases", 9000, 1, 5, QStringLiteral("ZK/1'B"), 0, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const auto d = ZnajdzDubelNumeru(edit(), p.id, Firma, p.kierunek, p.numer, p.kontrahent, QDate(2024, 3, 15));
        EXPECT_EQ(d.has_value(), p.znaleziony != 0);
        if (d && p.znaleziony != 0) {
            EXPECT_EQ(d->first, p.znaleziony);
            EXPECT_EQ(d->second, p.data);
        }
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS")), 7);

    // Read into the checks: the statement's question with its date.
    WierszZapisu w = save_rows::sprzedaz(Firma, 9000, QStringLiteral("FS/7'"));
    StanSprawdzen s = stanPoprawny(w);
    WczytajDaneSprawdzen(edit(), w, save_rows::opcjeSprzedazy(), s);
    ASSERT_TRUE(s.Dubel.has_value());
    EXPECT_EQ(s.Dubel->first, -2010);
    // With "NieSprawdzajDubli" nothing is looked for.
    s.NieSprawdzajDubli = true;
    WczytajDaneSprawdzen(edit(), w, save_rows::opcjeSprzedazy(), s);
    EXPECT_FALSE(s.Dubel.has_value());
}

TEST_P(EntryCheckReads, CorrectedDocumentByItsNumber)
{
    zapis(2101, QStringLiteral("FV/9'X"), QDate(2024, 2, 1));
    zapis(2102, QStringLiteral("FV/DWA"), QDate(2024, 2, 2));
    zapis(2103, QStringLiteral("FV/DWA"), QDate(2024, 2, 3));
    struct Przypadek {
        const char* opis;
        bool korekta;
        QString numer;
        int id;
        QStringList pytania;
    } przypadki[] = {
        {"no correction", false, QStringLiteral("FV/NIC"), 0, {}},
        {"found with its apostrophe", true, QStringLiteral("FV/9'X"), 2101, {}},
        {"two found: not asked", true, QStringLiteral("FV/DWA"), -2, {}},
        {"none found: asked", true, QStringLiteral("FV/NIC"), -1,
         {QStringLiteral("Nie znaleziono dokumentu pierwotnego o takim numerze!\nCzy na pewno chcesz zapisać ?")}},
        {"a number that is SQL", true, QStringLiteral("x' OR '1'='1"), -1,
         {QStringLiteral("Nie znaleziono dokumentu pierwotnego o takim numerze!\nCzy na pewno chcesz zapisać ?")}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WierszZapisu w = save_rows::sprzedaz(Firma, 9000, QStringLiteral("KOR/1"));
        w.Korekta = p.korekta ? 1 : 0;
        w.NrDokumentuPierwotnego = p.numer;
        StanSprawdzen s = stanPoprawny(w);
        WczytajDaneSprawdzen(edit(), w, save_rows::opcjeSprzedazy(), s);
        EXPECT_EQ(s.IdPierwotnego, p.id);
        QStringList zadane;
        const WynikSprawdzen wynik = SprawdzPrzedZapisem(s, save_rows::odpowiadaj(zadane, true));
        EXPECT_FALSE(wynik.Odmowa.has_value());
        EXPECT_EQ(zadane, p.pytania);
        // What the form stores after the lookup.
        EXPECT_EQ(wynik.IdPierwotnego, p.id);
    }
}

// The art. 24d consequence entry and the 4 000 EUR limit reach their checks.
TEST_P(EntryCheckReads, ConsequenceEntryAndTheLumpSumLimitReachTheirChecks)
{
    edit().exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, KWOTA, ZAKSIEGOWANY) "
                               "VALUES (7, ?, 'DW/7', ?, 10, ?, 1)"),
                qx::db::Params(QVariantList{Firma, QDate(2024, 3, 31), qlonglong(10000000)}));
    const QString pytanie24d = QStringLiteral("Kwoty dokumentu wyksięgowującego zaległe należności, który zaksięgowany "
                                              "został w związku z obowiązywaniem art 24d. ustawy PDOF nie powinno się "
                                              "zmieniać !<LineBreak/>Czy na pewno chcesz zapisać ?");
    for (const qint64 grosze : {100000, 99999}) {
        SCOPED_TRACE(grosze);
        WierszZapisu w = save_rows::sprzedaz(Firma, 2200, QStringLiteral("DW/7"));
        w.IdDWRozliczajacego = 7;
        w.Status = 16;
        StanSprawdzen s = stanPoprawny(w);
        s.Nowy = false;
        s.KwotaDoKsiegi = Currency::fromGrosze(grosze);
        WczytajDaneSprawdzen(edit(), w, save_rows::opcjeSprzedazy(), s);
        EXPECT_EQ(s.KwotaRoznaOdDowoduWewnetrznego, grosze != 100000);
        QStringList zadane;
        const WynikSprawdzen wynik = SprawdzPrzedZapisem(s, save_rows::odpowiadaj(zadane, false));
        EXPECT_EQ(wynik.Odmowa.has_value(), grosze != 100000);
        EXPECT_EQ(zadane.contains(pytanie24d), grosze != 100000);
    }

    // A lump sum kept as rental in 2009, 4 000 EUR at 4.0000: 16 000.00, of
    // which 15 400.00 booked; 1 000.00 more splits 600.00 and 400.00.
    constexpr int Najem = 2;
    edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (?, 'Najem', 3)"),
                qx::db::Params(QVariantList{Najem}));
    edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU, "
                               "RV_RYCZALT_JAKO_NAJEM) VALUES (20, ?, 2008, 3, 1)"),
                qx::db::Params(QVariantList{Najem}));
    // The test's own yearly values in place of the new database's.
    edit().exec(QStringLiteral("DELETE FROM RV_ST_WARTOSC"));
    edit().exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ID, ROK, KURS_EUR) VALUES (1, 2009, 40000)"));
    zapis(2300, QStringLiteral("R/1"), QDate(2009, 2, 1), 1, 0, Najem);
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET KWOTA_ZAPISU = 154000000 WHERE ID = 2300"));
    WierszZapisu w = save_rows::sprzedaz(Najem, 2301, QStringLiteral("R/2"));
    w.DataZapisu = QDate(2009, 3, 15);
    StanSprawdzen s = stanPoprawny(w);
    s.RodzajEwidencji = 3;
    s.KwotaDoKsiegi = Currency::fromGrosze(100000);
    OpcjeZapisu o = save_rows::opcjeSprzedazy();
    o.RodzajEwidencji = 3;
    WczytajDaneSprawdzen(edit(), w, o, s);
    ASSERT_TRUE(s.Przekroczono4000EUR.Przekroczono);
    PytaniaSprawdzen tak;
    tak.Pytaj = [](const QString&) { return true; };
    const WynikSprawdzen wynik = SprawdzPrzedZapisem(s, tak);
    ASSERT_TRUE(wynik.Podzial.has_value());
    EXPECT_EQ(wynik.Podzial->EK7, Currency::fromGrosze(60000));
    EXPECT_EQ(wynik.Podzial->EK12, Currency::fromGrosze(40000));
    // The free profession's item is not asked about.
    o.IndeksKolumny = 4;
    WczytajDaneSprawdzen(edit(), w, o, s);
    EXPECT_FALSE(s.Przekroczono4000EUR.Przekroczono);
}

TEST_P(EntryCheckReads, KindOfRecordsOfTheBookingYear)
{
    // A book firm from 2024, a lump sum from 2025.
    edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (2, ?, 2025, 3)"),
                qx::db::Params(QVariantList{Firma}));
    struct Przypadek {
        QDate data;
        int rodzaj;
        bool odmowa;
    } przypadki[] = {{QDate(2024, 12, 31), 1, false}, {QDate(2025, 1, 1), 3, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.data.toString(Qt::ISODate).toStdString());
        WierszZapisu w = save_rows::sprzedaz(Firma, 9000, QStringLiteral("FV/R"));
        w.DataZapisu = p.data;
        StanSprawdzen s = stanPoprawny(w);
        WczytajDaneSprawdzen(edit(), w, save_rows::opcjeSprzedazy(), s);
        EXPECT_EQ(s.RodzajEwidencjiRokuZapisu, p.rodzaj);
        const WynikSprawdzen wynik = SprawdzPrzedZapisem(s, {});
        ASSERT_EQ(wynik.Odmowa.has_value(), p.odmowa);
        if (p.odmowa) {
            EXPECT_TRUE(wynik.Odmowa->Tekst.endsWith(QStringLiteral("zmianie roku aktualnego na 2025.")));
        }
    }
}

// The firm's locked months reach the check: a sale of March is refused
// while March is locked, one of April passes; another firm's lock and an
// owner's lock of the same id count for nothing.
TEST_P(EntryCheckReads, TheFirmsLockedMonthsAreRead)
{
    const QString zablokowany = QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego");
    const auto blokada = [this](int id, int czyFirma, const QDate& d) {
        edit().exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (?, ?, ?)"),
                    qx::db::Params(QVariantList{id, czyFirma, d}));
    };
    blokada(Firma, 1, QDate(2024, 3, 1));
    blokada(Firma + 1, 1, QDate(2024, 4, 1));
    blokada(Firma, 0, QDate(2024, 5, 1));
    const struct {
        QDate data;
        bool odmowa;
    } przypadki[] = {{QDate(2024, 3, 15), true}, {QDate(2024, 4, 15), false}, {QDate(2024, 5, 15), false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.data.toString(Qt::ISODate).toStdString());
        WierszZapisu w = save_rows::sprzedaz(Firma, 9000, QStringLiteral("FV/B"));
        w.DataZapisu = w.DataNaliczeniaVAT = p.data;
        StanSprawdzen s = stanPoprawny(w);
        s.DataNaliczeniaVAT = p.data;
        WczytajDaneSprawdzen(edit(), w, save_rows::opcjeSprzedazy(), s);
        const WynikSprawdzen wynik = SprawdzPrzedZapisem(s, {});
        EXPECT_EQ(wynik.Odmowa ? wynik.Odmowa->Tekst : QString(), p.odmowa ? zablokowany : QString());
    }
}

TEST_P(EntryCheckReads, GoodsAndCostsNeedARegisterForBoth)
{
    // Goods and costs kept apart.
    dodajRejestr(edit(), 10, Firma, 1);
    dodajRejestr(edit(), 11, Firma, 1);
    edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = CASE WHEN ID = 10 THEN 2 ELSE 4 END"));
    WierszZapisu w = save_rows::sprzedaz(Firma, 9000, QStringLiteral("ZK/T"));
    OpcjeZapisu o = save_rows::opcjeSprzedazy();
    o.IndeksKolumny = 9;   // "Zakup - wiele kolumn"
    o.WariantVAT7 = 1;
    const auto czytaj = [&] {
        StanSprawdzen s;
        WczytajDaneSprawdzen(edit(), w, o, s);
        return s.JestRejestrTowarowIKosztow;
    };
    EXPECT_FALSE(czytaj());
    // A register of another VAT-7 variant, or for corrections only, is none.
    dodajRejestr(edit(), 12, Firma, 2);
    dodajRejestr(edit(), 13, Firma, 1);
    edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = 6, RODZAJ_DOKUMENTU = CASE WHEN ID = 13 "
                               "THEN 2 ELSE 1 END WHERE ID IN (12, 13)"));
    EXPECT_FALSE(czytaj());
    w.Korekta = 1;
    EXPECT_TRUE(czytaj());
    w.Korekta = 0;
    edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET RODZAJ_DOKUMENTU = 3 WHERE ID = 13"));
    EXPECT_TRUE(czytaj());
    // Another item of the list reads nothing and passes.
    edit().exec(QStringLiteral("DELETE FROM RV_REJESTR_VAT WHERE ID IN (12, 13)"));
    o.IndeksKolumny = 2;
    EXPECT_TRUE(czytaj());
}

// "Aktualizacja rozliczenia" answered " A&ktualizuj ": the settlement made at
// once follows the new amount.
TEST_P(EntryCheckReads, UpdateAnswerUpdatesTheSettlement)
{
    edit().begin();
    WierszZapisu w = save_rows::sprzedaz(Firma, 3000, QStringLiteral("FV/AKT"));
    OpcjeZapisu o = save_rows::opcjeSprzedazy();
    ZapiszZapis(edit(), w, o);
    const qlonglong rozrachunek = liczba(QStringLiteral("SELECT ID FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3000"));
    const qlonglong dokument =
        liczba(QStringLiteral("SELECT ID_DOKUMENTU_FINANSOWEGO FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3000"));
    ASSERT_GT(rozrachunek, 0);

    // The amount changes on edit.
    StanSprawdzen s = stanPoprawny(w);
    s.Nowy = false;
    s.Rozrachunkow = 1;
    w.Wartosc = Currency::fromGrosze(200000);
    s.WartoscDoRozliczenia = w.Wartosc;
    PytaniaSprawdzen p;
    p.Decyzja = [](const QString& tytul, const QString&, bool zAktualizacja) {
        return tytul == QStringLiteral("Aktualizacja rozliczenia") && zAktualizacja ? 6 : 2;
    };
    const WynikSprawdzen wynik = SprawdzPrzedZapisem(s, p);
    ASSERT_FALSE(wynik.Odmowa.has_value());
    ASSERT_EQ(wynik.DecyzjaRozliczenia, 6);

    o.Nowy = false;
    o.MaRozliczenia = true;
    o.DecyzjaRozliczenia = wynik.DecyzjaRozliczenia;
    o.IdDokumentuRozliczenia = int(dokument);
    o.IdRozrachunku = int(rozrachunek);
    ZapiszZapis(edit(), w, o);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3000")), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3000")), 20000000);
    EXPECT_EQ(liczba(QStringLiteral("SELECT POZOSTALO FROM RV_ZAPIS WHERE ID = 3000")), 0);
    edit().rollback();
}

// The settlements of an edited entry come from the database: the checks ask
// about the entry settled at once, and the save updates that settlement
// without the form having listed it.
TEST_P(EntryCheckReads, TheSettlementsOfAnEditedEntryAreReadForTheChecksAndTheSave)
{
    edit().begin();
    WierszZapisu w = save_rows::sprzedaz(Firma, 3010, QStringLiteral("FV/ROZ"));
    OpcjeZapisu o = save_rows::opcjeSprzedazy();
    ZapiszZapis(edit(), w, o);
    ASSERT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3010")), 1);

    o.Nowy = false;
    StanSprawdzen s = stanPoprawny(w);
    s.Nowy = false;
    WczytajDaneSprawdzen(edit(), w, o, s);
    EXPECT_EQ(s.Rozrachunkow, 1);
    EXPECT_FALSE(s.Powiazanie24d);

    w.Wartosc = Currency::fromGrosze(200000);
    s.WartoscDoRozliczenia = w.Wartosc;
    QStringList tytuly;
    PytaniaSprawdzen p;
    p.Decyzja = [&tytuly](const QString& tytul, const QString&, bool zAktualizacja) {
        tytuly << tytul;
        return zAktualizacja ? 6 : 2;
    };
    const WynikSprawdzen wynik = SprawdzPrzedZapisem(s, p);
    ASSERT_FALSE(wynik.Odmowa.has_value());
    EXPECT_EQ(tytuly, QStringList{QStringLiteral("Aktualizacja rozliczenia")});

    o.DecyzjaRozliczenia = wynik.DecyzjaRozliczenia;
    ZapiszZapis(edit(), w, o);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3010")), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3010")), 20000000);
    EXPECT_EQ(liczba(QStringLiteral("SELECT POZOSTALO FROM RV_ZAPIS WHERE ID = 3010")), 0);

    // Unchanged on a second edit: no question, still one settlement.
    o.DecyzjaRozliczenia = 0;
    ZapiszZapis(edit(), w, o);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3010")), 1);
    edit().rollback();
}

TEST_P(EntryCheckReads, EditedRowHeldByAnotherUserGivesTheLockMessage)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    WierszZapisu w = save_rows::sprzedaz(Firma, 3100, QStringLiteral("FV/BLOK"));
    OpcjeZapisu o = save_rows::opcjeSprzedazy();
    ZapiszZapis(edit(), w, o);
    auto druga = testDatabase().openSession();
    auto& b = druga->connection(qx::db::LogicalConnection::Edit);
    b.begin();
    ASSERT_FALSE(b.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 3100, 5).eof());

    o.Nowy = false;
    o.MaRozliczenia = true;
    o.LimitBlokadySekund = 1;
    w.OpisZdarzenia = QStringLiteral("zmieniony");
    QElapsedTimer zegar;
    zegar.start();
    try {
        ZapiszZapis(edit(), w, o);
        ADD_FAILURE() << "saved over another user's lock";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("rekord jest zajęty przez innego użytkownika")))
            << e.what();
    }
    EXPECT_LT(zegar.elapsed(), 10000);
    EXPECT_EQ(edit().transactionDepth(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID = 3100 AND OPIS_ZDARZENIA = 'zmieniony'")), 0);
    b.rollback();
    // Let go, the same save passes.
    ZapiszZapis(edit(), w, o);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ZAPIS WHERE ID = 3100 AND OPIS_ZDARZENIA = 'zmieniony'")), 1);
}

// The child saves and is killed before its commit.
std::string zabijZapisWTrakcie(qx::test::TestDatabase& baza, int id)
{
    return qx::test::zabijDzieckoWTrakcie(baza, QStringLiteral(QX_BOOK_ENTRY_SAVE_CHILD), QString::number(id));
}

TEST_P(EntryCheckReads, AKilledSaveLeavesNothing)
{
    dodajRejestr(edit(), 10, Firma, 1);
    edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = 1 WHERE ID = 10"));
    ASSERT_EQ(zabijZapisWTrakcie(testDatabase(), 3200), "");
    for (const char* sql : {"SELECT count(*) FROM RV_ZAPIS", "SELECT count(*) FROM RV_ROZRACHUNEK",
                            "SELECT count(*) FROM RV_DOKUMENT_FINANSOWY", "SELECT count(*) FROM RV_HISTORIA"})
        EXPECT_EQ(liczba(QString::fromLatin1(sql)), 0) << sql;
    // Nothing of the dead session holds the month: the same save draws 1.
    const WynikZapisu w =
        ZapiszZapis(edit(), save_rows::sprzedaz(Firma, 3200, QStringLiteral("FV/ZABITY")), save_rows::opcjeSprzedazy());
    EXPECT_EQ(w.NrKsiegi, 1);
    EXPECT_EQ(w.IdRejestruVAT, 10);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 3200")), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT count(*) FROM RV_HISTORIA WHERE IDOryginalu = 3200")), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, EntryCheckReads, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::entry_reads_test
