// SPDX-License-Identifier: GPL-3.0-or-later
// The firm's rate activity: loading it, presetting a new firm, and whether a
// business event may be used in a firm.
#include "platform/db/procedures.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/rates.h"

namespace qx::vat {
namespace {

using qx::db::Params;

class VatRateActivity : public qx::test::ProgramDatabaseTest {
protected:
    void aktywnosc(int firma, int stawka, int p, int k)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_STAWKI_VAT_AKTYWNOSC (IDFirmy, IDStawki, Pierwotne, Korygujace) "
                                   "VALUES (?, ?, ?, ?)"),
                    Params({firma, stawka, p, k}));
    }
    void zdarzenie(int id, const QVariant& typVat, const QString& stawka, int korekta)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, TYP_VAT, STAWKA_VAT, KOREKTA) "
                                   "VALUES (?, 'z', ?, ?, ?)"),
                    Params({id, typVat, stawka, korekta}));
    }
};

TEST_P(VatRateActivity, LoadsTheFirmsFlagsAndForgetsThePreviousFirms)
{
    aktywnosc(1, 4, 1, 0);   // 12 %: originals only
    aktywnosc(1, 5, 0, 0);
    aktywnosc(1, 11, 0, 0);  // 0E is never offered: a row makes it active
    aktywnosc(1, 77, 1, 1);  // names no rate
    TStawkiVAT lista;
    lista.WczytajAktywnosc(edit(), 1);
    EXPECT_TRUE(lista.ZnajdzPoId(4)->AktywnaPierwotne);
    EXPECT_FALSE(lista.ZnajdzPoId(4)->AktywnaKorygujace);
    EXPECT_FALSE(lista.ZnajdzPoId(5)->AktywnaPierwotne);
    EXPECT_TRUE(lista.ZnajdzPoId(11)->AktywnaKorygujace);
    EXPECT_TRUE(lista.ZnajdzPoId(2)->AktywnaPierwotne);   // no row: as at start
    // A firm without rows gets the start flags, not firm 1's.
    lista.WczytajAktywnosc(edit(), 2);
    EXPECT_FALSE(lista.ZnajdzPoId(4)->AktywnaPierwotne);
    EXPECT_TRUE(lista.ZnajdzPoId(5)->AktywnaPierwotne);
}

TEST_P(VatRateActivity, NewFirmGetsEveryConfigurableRateOnce)
{
    aktywnosc(3, 2, 0, 1);   // kept as it is
    const auto* proc = qx::db::ProcedureRegistry::instance().find(QStringLiteral("RV_UzupelnijStawkiVAT"));
    ASSERT_NE(proc, nullptr);
    auto r = (*proc)(edit(), {3});
    EXPECT_EQ(r.value(0).toInt(), 8);
    EXPECT_EQ((*proc)(edit(), {3}).value(0).toInt(), 0);
    auto w = edit().exec(QStringLiteral("SELECT IDStawki, Pierwotne, Korygujace FROM RV_STAWKI_VAT_AKTYWNOSC "
                                        "WHERE IDFirmy = ? ORDER BY IDStawki"),
                         Params({3}));
    QStringList wiersze;
    for (; !w.eof(); w.next())
        wiersze << QStringLiteral("%1:%2%3").arg(w.value(0).toInt()).arg(w.value(1).toInt()).arg(w.value(2).toInt());
    EXPECT_EQ(wiersze.join(u' '), QStringLiteral("2:01 3:11 4:00 5:11 6:11 7:11 8:11 9:11 14:11"));
}

TEST_P(VatRateActivity, EventMayBeUsedInTheFirm)
{
    aktywnosc(1, 4, 1, 0);   // 12 %
    aktywnosc(1, 5, 0, 1);   // 8 %
    struct {
        int id;
        QVariant typVat;
        QString stawka;
        int korekta;
        bool wynik;
    } przypadki[] = {
        {1, 0, QStringLiteral("12"), 1, true},       // no VAT
        {2, 1, QStringLiteral("ZW"), 0, true},       // not configurable
        {3, 1, QStringLiteral("19"), 0, true},       // names no rate
        {4, 1, QStringLiteral("12"), 0, true},
        {5, 1, QStringLiteral("12"), 1, false},
        {6, 1, QStringLiteral("8"), 1, true},
        {7, 1, QStringLiteral("8"), 0, false},
        {8, 1, QStringLiteral("23"), 0, false},      // no row of the firm
        {9, QVariant(), QStringLiteral("23"), 0, true},   // a NULL type reads as 0
    };
    TStawkiVAT lista;
    for (const auto& p : przypadki) {
        zdarzenie(p.id, p.typVat, p.stawka, p.korekta);
        EXPECT_EQ(lista.CzyStawkaZdarzeniaAktywna(edit(), p.id, 1), p.wynik) << p.id;
    }
    EXPECT_FALSE(lista.CzyStawkaZdarzeniaAktywna(edit(), 4, 2));   // another firm has no row
}

TEST_P(VatRateActivity, StatementInvoiceTotalsComeFromItsAmounts)
{
    edit().exec(QStringLiteral("INSERT INTO RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU, N23, V23, N5N, V5N, NZW) "
                               "VALUES (1, 1, 'F/1', 1000000, 230000, 100000, 5000, 20000)"));
    auto r = edit().exec(QStringLiteral("SELECT WARTOSC_NETTO, WARTOSC_VAT, WARTOSC_BRUTTO FROM RV_FAKTURY"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toLongLong(), 1120000);
    EXPECT_EQ(r.value(1).toLongLong(), 235000);
    EXPECT_EQ(r.value(2).toLongLong(), 1355000);
}

INSTANTIATE_TEST_SUITE_P(Db, VatRateActivity, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat
