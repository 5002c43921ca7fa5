// SPDX-License-Identifier: GPL-3.0-or-later
// The acceptance's values from the purchase entries, its finish, and the
// purchase-document link the frame saves.
#include "assets/acceptance.h"
#include "assets/records.h"
#include "core/messages/emess_out.h"
#include "support/program_database.h"

namespace qx::assets {
namespace acceptance_db_test {

using qx::db::Params;

class Acceptance : public qx::test::ProgramDatabaseTest {
protected:
    void exec(const char* sql, const QVariantList& p = {}) { edit().exec(QString::fromUtf8(sql), Params(p)); }
    void zapis(int id, qint64 netto, qint64 vat, int rejestr = 5)
    {
        exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, WARTOSC_NETTO, WARTOSC_VAT, DATA_ZAPISU)"
             " VALUES (?, 1, ?, ?, ?, ?)",
             {id, rejestr, netto, vat, QDate(2024, 3, 1)});
    }
    void srodek(int id)
    {
        exec("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI, WARTOSC_PRZYJECIA)"
             " VALUES (?, 1, 'Tokarka', ?, 1, 0)",
             {id, QDate(2024, 3, 15)});
        exec("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) VALUES (?, ?, 200000, 10000)",
             {id, QDate(2024, 3, 15)});
    }
    qint64 liczba(const char* sql, const QVariantList& p = {})
    {
        auto r = edit().exec(QString::fromUtf8(sql), Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};

TEST_P(Acceptance, ValuesFromThePurchaseEntries)
{
    zapis(10, 100000000, 23000000);
    zapis(11, 50000000, 11500000);
    zapis(12, 2500000100, 0);
    struct Przypadek {
        const char* Nazwa;
        int E1, E2;
        qint64 Poczatkowa, Nabycia, Stopien;
    };
    const Przypadek przypadki[] = {
        {"with the non-deductible entry", 10, 11, 161500000, 184500000, 666700},
        {"alone", 10, 0, 100000000, 123000000, 1000000},
        {"no VAT, exact", 12, 0, 2500000100, 2500000100, 1000000},
        {"no entry", -1, 0, 0, 0, 1000000},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        const WartosciZakupu w = WartosciZZapisow(edit(), p.E1, p.E2);
        EXPECT_EQ(w.Poczatkowa.raw(), p.Poczatkowa);
        EXPECT_EQ(w.Nabycia.raw(), p.Nabycia);
        EXPECT_EQ(w.StopienOdliczenia.raw(), p.Stopien);
    }
}

TEST_P(Acceptance, TheFinishWritesTheAcceptanceTheEarlierRowsAndThePlan)
{
    srodek(1);
    DanePrzyjecia d;
    d.IdSrodka = 1;
    d.Data = {2024, 3, 15};
    d.NrDowodu = QStringLiteral("OT/1");
    d.Wartosc = Currency::fromWhole(12000);
    d.IdZapisu = -1;
    d.Okresy = UstalDotychczasoweOdpisy({2024, 3, 15}, {2024, 5, 31}, MetodaLiniowa);
    d.Kwoty[0] = *Currency::parse(u"1234.5");
    d.KwotyDW[0] = *Currency::parse(u"1234.5");
    ZapiszPrzyjecie(edit(), d);
    auto r = edit().exec(QStringLiteral("SELECT RODZAJ, WARTOSC_OPERACJI, KWOTA_DW, ID_ZAPISU_ZWERYFIKOWANE, ID_ZAPISU,"
                                        " DATA_OPERACJI, NR_DOWODU FROM RV_ST_OPERACJA WHERE ID_SRODKA = 1 AND RODZAJ IN (1, 3)"
                                        " ORDER BY RODZAJ"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(1).toLongLong(), 120000000);
    EXPECT_EQ(r.value(3).toInt(), 1);
    EXPECT_EQ(r.value(4).toInt(), -1);
    EXPECT_EQ(r.value(5).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(r.value(6).toString(), QStringLiteral("OT/1"));
    r.next();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(1).toLongLong(), -12345000);
    EXPECT_EQ(r.value(2).toLongLong(), 12345000);
    EXPECT_EQ(r.value(5).toDate(), QDate(2024, 5, 31));
    r.next();
    EXPECT_TRUE(r.eof()) << "one earlier row";
    EXPECT_GT(liczba("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 1 AND RODZAJ = 4"), 0) << "the plan";
    EXPECT_EQ(liczba("SELECT WARTOSC_PRZYJECIA FROM RV_SRODEK_TRWALY WHERE ID = 1"), 120000000) << "the values";
}

TEST_P(Acceptance, ANegativeAmountIsWrittenNegativeWithAPositiveDocumentSum)
{
    srodek(1);
    DanePrzyjecia d;
    d.IdSrodka = 1;
    d.Data = {2024, 3, 15};
    d.Okresy = UstalDotychczasoweOdpisy({2024, 3, 15}, {2024, 5, 31}, MetodaLiniowa);
    d.Kwoty[0] = Currency::fromWhole(-100);
    d.KwotyDW[0] = Currency::fromWhole(-100);
    d.Plan = false;
    ZapiszPrzyjecie(edit(), d);
    EXPECT_EQ(liczba("SELECT WARTOSC_OPERACJI FROM RV_ST_OPERACJA WHERE RODZAJ = 3"), -1000000);
    EXPECT_EQ(liczba("SELECT KWOTA_DW FROM RV_ST_OPERACJA WHERE RODZAJ = 3"), 1000000);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 4"), 0) << "no plan asked";
}

// An amount below a grosz, the value or an earlier write-off, is refused
// with the program's fault message before anything is written.
TEST_P(Acceptance, AmountsBelowAGroszAreRefusedBeforeAnythingIsWritten)
{
    srodek(1);
    struct Przypadek {
        const char* Nazwa;
        const char16_t* Wartosc;
        const char16_t* Odpis;
        const char16_t* OdpisDW;
    };
    const Przypadek przypadki[] = {
        {"the value", u"12000.005", u"100", u"100"},
        {"an earlier write-off", u"12000", u"100.0001", u"100"},
        {"its document sum", u"12000", u"100", u"-99.9999"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        DanePrzyjecia d;
        d.IdSrodka = 1;
        d.Data = {2024, 3, 15};
        d.Wartosc = *Currency::parse(p.Wartosc);
        d.Okresy = UstalDotychczasoweOdpisy({2024, 3, 15}, {2024, 5, 31}, MetodaLiniowa);
        d.Kwoty[0] = *Currency::parse(p.Odpis);
        d.KwotyDW[0] = *Currency::parse(p.OdpisDW);
        QString blad;
        try {
            ZapiszPrzyjecie(edit(), d);
        } catch (const EMessOut& e) {
            blad = e.message();
        }
        EXPECT_TRUE(blad.contains(QStringLiteral("nie jest kwotą w pełnych groszach"))) << blad.toStdString();
        EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 1"), 0);
        EXPECT_EQ(liczba("SELECT WARTOSC_PRZYJECIA FROM RV_SRODEK_TRWALY WHERE ID = 1"), 0);
    }
}

TEST_P(Acceptance, TheBoxTickedAfterAnEntryRemovesTheWizardsEntries)
{
    for (const bool usun : {true, false}) {
        SCOPED_TRACE(usun ? "removed" : "kept");
        exec("DELETE FROM RV_ZAPIS");
        exec("DELETE FROM RV_ROZRACHUNEK");
        exec("DELETE FROM RV_DOKUMENT_FINANSOWY");
        exec("DELETE FROM RV_ST_OPERACJA");
        exec("DELETE FROM RV_STAWKA_AMORTYZACYJNA");
        exec("DELETE FROM RV_SRODEK_TRWALY");
        srodek(1);
        zapis(20, 100000000, 23000000);
        zapis(21, 50000000, 11500000);
        exec("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA, KWOTA) VALUES (7, 1, ?, 10000)",
             {QDate(2024, 3, 20)});
        exec("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90)"
             " VALUES (1, 1, 7, 20, 10000, 0)");
        DanePrzyjecia d;
        d.IdSrodka = 1;
        d.Data = {2024, 3, 15};
        d.IdZapisu = 20;
        d.IdZapisuNODL = 21;
        d.Plan = false;
        d.UsunZapisy = usun;
        ZapiszPrzyjecie(edit(), d);
        EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ZAPIS"), usun ? 0 : 2);
        EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_DOKUMENT_FINANSOWY"), usun ? 0 : 1);
    }
}

TEST_P(Acceptance, TheFramesOwnEntryAndItsReplacement)
{
    srodek(1);
    exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES (1, ?, 1, 10000)",
         {QDate(2024, 3, 15)});
    int nastepny = 500;
    PowiazanieZakupu p;
    p.IdSrodka = 1;
    p.Sposob = 1;
    p.IdFirmy = 1;
    p.IdKontrahenta = 3;
    p.NrDokumentu = QStringLiteral("UM/1");
    p.DataZakupu = {2024, 3, 10};
    p.TerminDni = 14;
    p.Wartosc = Currency::fromWhole(5000);
    const int wlasny = ZapiszPowiazanieZakupu(edit(), p, [&nastepny] { return nastepny++; });
    EXPECT_EQ(wlasny, 500);
    EXPECT_EQ(liczba("SELECT STATUS FROM RV_ZAPIS WHERE ID = 500"), 128);
    EXPECT_EQ(liczba("SELECT KIERUNEK FROM RV_ZAPIS WHERE ID = 500"), 2);
    EXPECT_EQ(liczba("SELECT POZOSTALO FROM RV_ZAPIS WHERE ID = 500"), 50000000);
    EXPECT_EQ(liczba("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE RODZAJ = 1"), 500);
    auto platnosc = edit().exec(QStringLiteral("SELECT DATA_PLATNOSCI FROM RV_ZAPIS WHERE ID = 500"));
    EXPECT_EQ(platnosc.value(0).toDate(), QDate(2024, 3, 24));

    // Replaced by a VAT-register entry: the own entry goes with its settlements.
    exec("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA) VALUES (9, 1, 500, 100)");
    zapis(30, 100000, 23000);
    PowiazanieZakupu v = p;
    v.Sposob = 0;
    v.IdZapisu = 30;
    v.IdZapisuPierwotnego = 500;
    v.IdZapisuNODL = 31;
    ZapiszPowiazanieZakupu(edit(), v, [&nastepny] { return nastepny++; });
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 500"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 500"), 0);
    EXPECT_EQ(liczba("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE RODZAJ = 1"), 30);
    EXPECT_EQ(liczba("SELECT ID_ZAPISU_NODL FROM RV_ST_OPERACJA WHERE RODZAJ = 1"), 31);

    // Unlinked: the VAT-register entry stays.
    PowiazanieZakupu n = v;
    n.Sposob = 2;
    n.IdZapisuPierwotnego = 30;
    n.IdZapisu = 0;
    EXPECT_EQ(ZapiszPowiazanieZakupu(edit(), n, [&nastepny] { return nastepny++; }), 0);
    EXPECT_EQ(liczba("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE RODZAJ = 1"), 0);
    EXPECT_EQ(liczba("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 30"), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, Acceptance, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace acceptance_db_test
} // namespace qx::assets
