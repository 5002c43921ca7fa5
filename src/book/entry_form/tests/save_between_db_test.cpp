// SPDX-License-Identifier: GPL-3.0-or-later
// What a save takes from the database is read afresh by the next one: the
// register's definition, the tables' highest keys above the counters, the
// settlement rows already naming a new entry's key, the firm's art. 24d
// switch. Each case saves, makes a
// change in a transaction of its own and saves again.
#include "book/entry_form/save/entry_save.h"
#include "../../numbering/tests/book_rows.h"
#include "save_rows.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "schema/schema.h"
#include "support/program_database.h"

namespace qx::book::entry_between_test {
namespace {

using qx::book::numbering_test::dodajFirme;
using qx::book::numbering_test::dodajRejestr;
using qx::test::engineName;
using qx::test::engines;

constexpr int Firma = 1;

WierszZapisu sprzedaz(int id, const QString& numer)
{
    return save_rows::sprzedaz(Firma, id, numer);
}

// A purchase of goods (column 10) of the same day, deducted at once.
WierszZapisu zakup(int id, const QString& numer)
{
    WierszZapisu w = sprzedaz(id, numer);
    w.DataNaliczeniaVAT = {};
    w.DataOdbioruFaktury = w.DataZapisu;
    w.MiesiacOdliczeniaVAT = QDate(2024, 3, 1);
    w.OdliczenieVAT = 1;
    return w;
}

OpcjeZapisu opcjeZakupu()
{
    OpcjeZapisu o = save_rows::opcjeSprzedazy();
    o.IndeksKolumny = 2;
    o.NumerKolumnyZTekstu = 10;
    o.DataNaliczeniaZaznaczona = false;
    o.MiesiacOdliczeniaOkreslony = true;
    o.WariantVAT7 = 2;
    return o;
}

class SaveBetween : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dodajFirme(edit(), Firma, 1, 1, 1, 2024);
        dodajRejestr(edit(), 10, Firma, 1);
        dodajRejestr(edit(), 20, Firma, 2);
        edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = 1, TRYB_ODLICZENIA = 1"));
    }
    void wTransakcji(const QString& sql, const QVariantList& p = {})
    {
        qx::db::Transaction t(edit());
        edit().exec(sql, qx::db::Params(p));
        t.commit();
    }
    WynikZapisu zapisz(const WierszZapisu& w, const OpcjeZapisu& o)
    {
        qx::db::Transaction t(edit());
        const WynikZapisu z = ZapiszZapis(edit(), w, o);
        t.commit();
        return z;
    }
    qlonglong liczba(const QString& sql, const QVariantList& p = {})
    {
        auto r = edit().exec(sql, qx::db::Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};

// The register's numbering and deduction modes as they stand at each save.
TEST_P(SaveBetween, TheRegisterAsItStandsAtEachSave)
{
    struct Przypadek {
        const char* opis;
        bool zakup;
        const char* zmiana;
        int rejestr;      // the second entry's register
        int numer;        // and its number there
        bool ostrzezenie;
    } przypadki[] = {
        {"no change: the next number", false, "UPDATE RV_REJESTR_VAT SET NAZWA = NAZWA WHERE ID = 10", 10, 2, false},
        {"start number raised", false, "UPDATE RV_REJESTR_VAT SET NR_STARTOWY = 50 WHERE ID = 10", 10, 50, false},
        {"numbered by year: January counts", false, "UPDATE RV_REJESTR_VAT SET TRYB_NUMERACJI = 2 WHERE ID = 10", 10, 8,
         false},
        {"purchase: the mode still takes it", true, "UPDATE RV_REJESTR_VAT SET TRYB_ODLICZENIA = 3 WHERE ID = 20", 20, 2,
         false},
        {"purchase: the mode no longer takes it", true, "UPDATE RV_REJESTR_VAT SET TRYB_ODLICZENIA = 2 WHERE ID = 20", 0,
         0, true},
    };
    int id = 100;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        edit().exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
        edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET NR_STARTOWY = 1, TRYB_NUMERACJI = 1, TRYB_ODLICZENIA = 1"));
        // A January entry numbered 7 in each register.
        const auto wiersz = [&p](int klucz, const QString& numer) {
            return p.zakup ? zakup(klucz, numer) : sprzedaz(klucz, numer);
        };
        const OpcjeZapisu o = p.zakup ? opcjeZakupu() : save_rows::opcjeSprzedazy();
        WierszZapisu styczen = wiersz(++id, QStringLiteral("S/1"));
        styczen.DataZapisu = QDate(2024, 1, 10);
        styczen.DataUzyskaniaPrzychodu = styczen.DataZapisu;
        if (p.zakup)
            styczen.MiesiacOdliczeniaVAT = QDate(2024, 1, 1);
        else
            styczen.DataNaliczeniaVAT = styczen.DataZapisu;
        zapisz(styczen, o);
        wTransakcji(QStringLiteral("UPDATE RV_ZAPIS SET NR_ZAPISU_REJESTRU = 7 WHERE ID = ?"), {id});
        const WynikZapisu pierwszy = zapisz(wiersz(++id, QStringLiteral("A")), o);
        EXPECT_EQ(pierwszy.IdRejestruVAT, p.zakup ? 20 : 10);
        EXPECT_EQ(pierwszy.NrRejestru, 1);
        wTransakcji(QString::fromLatin1(p.zmiana));
        bool ostrzezony = false;
        OpcjeZapisu drugie = o;
        drugie.Ostrzez = [&ostrzezony](const QString&, const QString&) { ostrzezony = true; };
        const WynikZapisu drugi = zapisz(wiersz(++id, QStringLiteral("B")), drugie);
        EXPECT_EQ(drugi.IdRejestruVAT, p.rejestr);
        EXPECT_EQ(drugi.NrRejestru, p.numer);
        EXPECT_EQ(liczba(QStringLiteral("SELECT NR_ZAPISU_REJESTRU FROM RV_ZAPIS WHERE ID = ?"), {id}), p.numer);
        EXPECT_EQ(ostrzezony, p.ostrzezenie);
    }
}

// Rows written without the counters (an import, a restored archive) between
// two saves, or earlier in the saving transaction itself: the new entry,
// its settling document and its settlement row get keys above them.
TEST_P(SaveBetween, KeysAboveRowsWrittenWithoutTheCounters)
{
    struct Przypadek {
        const char* opis;
        const char* wiersz;   // the row written without a counter, its key 900
        const char* klucz;    // the new row's key in its table
        bool wTejSamejTransakcji;
    } przypadki[] = {
        {"an entry", "INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU) VALUES (900, 1, 'IMPORT')",
         "SELECT ID FROM RV_ZAPIS WHERE NR_DOKUMENTU = 'B'", false},
        {"a financial document",
         "INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, KWOTA) VALUES (900, 1, 'KP', 0)",
         "SELECT r.ID_DOKUMENTU_FINANSOWEGO FROM RV_ROZRACHUNEK r JOIN RV_ZAPIS z ON z.ID = r.ID_ZAPISU "
         "WHERE z.NR_DOKUMENTU = 'B'",
         false},
        {"a settlement row",
         "INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA, MP90, AUTO) VALUES (900, 1, 0, 0, 0, 0)",
         "SELECT r.ID FROM RV_ROZRACHUNEK r JOIN RV_ZAPIS z ON z.ID = r.ID_ZAPISU WHERE z.NR_DOKUMENTU = 'B'", false},
        {"an entry earlier in the same transaction",
         "INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU) VALUES (900, 1, 'IMPORT')",
         "SELECT ID FROM RV_ZAPIS WHERE NR_DOKUMENTU = 'B'", true},
        {"a settlement row earlier in the same transaction",
         "INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA, MP90, AUTO) VALUES (900, 1, 0, 0, 0, 0)",
         "SELECT r.ID FROM RV_ROZRACHUNEK r JOIN RV_ZAPIS z ON z.ID = r.ID_ZAPISU WHERE z.NR_DOKUMENTU = 'B'", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        edit().begin();
        const WynikZapisu pierwszy = ZapiszZapis(edit(), sprzedaz(0, QStringLiteral("A")), save_rows::opcjeSprzedazy());
        EXPECT_GT(pierwszy.Id, 0);
        if (p.wTejSamejTransakcji) {
            edit().exec(QString::fromLatin1(p.wiersz));
        } else {
            edit().commit();
            wTransakcji(QString::fromLatin1(p.wiersz));
            edit().begin();
        }
        ZapiszZapis(edit(), sprzedaz(0, QStringLiteral("B")), save_rows::opcjeSprzedazy());
        EXPECT_EQ(liczba(QString::fromLatin1(p.klucz)), 901);
        edit().rollback();
        // What was committed goes, so that the next case starts below 900.
        for (const char* tabela : {"RV_ROZRACHUNEK", "RV_DOKUMENT_FINANSOWY", "RV_ZAPIS"})
            edit().exec(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        edit().exec(QStringLiteral("DELETE FROM QX_ID_COUNTER"));
    }
}

// Several counters at once: each above its table and its own last number,
// in the order asked.
TEST_P(SaveBetween, SeveralCountersAtOnce)
{
    edit().exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA, MP90, AUTO) "
                               "VALUES (40, 1, 0, 0, 0, 0)"));
    edit().exec(QStringLiteral("INSERT INTO QX_ID_COUNTER (TABLE_NO, LAST_ID) VALUES (36, 70), (630, 12)"));
    const std::vector<qx::schema::NumberAboveTable> liczniki{
        {630, QStringLiteral("RV_ROZRACHUNEK"), QStringLiteral("ID")},
        {36, QStringLiteral("RV_DOKUMENT_FINANSOWY"), QStringLiteral("ID_DOKUMENTU_FINANSOWEGO")},
        {8, QStringLiteral("RV_ZAPIS"), QStringLiteral("ID")}};
    // Rows above the counter, the counter above the (empty) table, no counter.
    EXPECT_EQ(qx::schema::nextNumbersAboveTables(edit(), liczniki), (std::vector<qlonglong>{41, 71, 1}));
    EXPECT_EQ(qx::schema::nextNumbersAboveTables(edit(), liczniki), (std::vector<qlonglong>{42, 72, 2}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT LAST_ID FROM QX_ID_COUNTER WHERE TABLE_NO = 630")), 42);
}

// A new entry's remainder is its value less the document-made settlement
// rows that already name its key; the settlement at once pays the rest.
TEST_P(SaveBetween, ANewEntrysRemainderCountsRowsAlreadyNamingIt)
{
    struct Przypadek {
        const char* opis;
        int termin;
        int mp90;
        qlonglong pozostalo;
        qlonglong zaplacono;   // the settling document's amount, 0 for none
    } przypadki[] = {
        {"a row by a document, on a term", 14, 0, 12300000 - 3000000, 0},
        {"a row by a document, paid at once", 0, 0, 0, 12300000 - 3000000},
        {"a row of the 90-day relief, on a term", 14, 1, 12300000, 0},
    };
    int id = 3000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ++id;
        wTransakcji(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA, MP90, AUTO) "
                                   "VALUES (?, 1, ?, 3000000, ?, 0)"),
                    {id * 10, id, p.mp90});
        OpcjeZapisu o = save_rows::opcjeSprzedazy();
        o.TerminDni = p.termin;
        zapisz(sprzedaz(id, QStringLiteral("FV/%1").arg(id)), o);
        EXPECT_EQ(liczba(QStringLiteral("SELECT POZOSTALO FROM RV_ZAPIS WHERE ID = ?"), {id}), p.pozostalo);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COALESCE(SUM(d.KWOTA), 0) FROM RV_ROZRACHUNEK r JOIN "
                                        "RV_DOKUMENT_FINANSOWY d ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO "
                                        "WHERE r.ID_ZAPISU = ? AND r.AUTO = 1"),
                         {id}),
                  p.zaplacono);
    }
}

// The firm's art. 24d switch as it stands at each save: a cost on a term of
// a firm keeping art. 24d has its write-off day at once, a buffer entry
// never.
TEST_P(SaveBetween, TheFirmsArt24dSwitchAtEachSave)
{
    struct Przypadek {
        const char* opis;
        int przed;
        int po;
        bool doBufora;
        bool wyksiegowanie;   // the second entry's write-off day
    } przypadki[] = {
        {"switched on between the saves", 0, 1, false, true},
        {"switched off between the saves", 1, 0, false, false},
        {"on, the second entry to the buffer", 1, 1, true, false},
    };
    int id = 4000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const auto ustaw = [this](int wlaczony) {
            wTransakcji(QStringLiteral("UPDATE FIRMA SET RV_AUTO24D = ? WHERE ID_FIRMY = ?"), {wlaczony, Firma});
        };
        OpcjeZapisu o = opcjeZakupu();
        o.TerminDni = 14;
        ustaw(p.przed);
        ++id;
        zapisz(zakup(id, QStringLiteral("K/%1").arg(id)), o);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(DATAWYKSIEGOWAN) FROM RV_ZAPIS WHERE ID = ?"), {id}), p.przed);
        ustaw(p.po);
        o.ZapisDoBufora = p.doBufora;
        ++id;
        zapisz(zakup(id, QStringLiteral("K/%1").arg(id)), o);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(DATAWYKSIEGOWAN) FROM RV_ZAPIS WHERE ID = ?"), {id}),
                  p.wyksiegowanie ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, SaveBetween, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::entry_between_test
