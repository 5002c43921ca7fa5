// SPDX-License-Identifier: GPL-3.0-or-later
// The proposal of the deduction coefficients from a firm's sales on each
// engine: taxed net over the whole net of the sales registers (variant 1)
// in the VAT-date range, rounded up to the whole percent; exempt sales only
// give 0; no sales name the year; a result outside 0-100 is refused. Other
// firms, other registers and dates outside the range never count.
#include "platform/db/connection.h"
#include "support/program_database.h"
#include "vat/settings/deduction_coefficients.h"

namespace deduction_coefficients_db_test {

using qx::db::Params;

// Amounts in złote, stored in 1/10000.
constexpr qint64 zl(double z)
{
    return qint64(z * 100 + (z < 0 ? -0.5 : 0.5)) * 100;
}

struct Pozycja {
    const char* kolumna;    // a per-rate net column
    double netto;
};

class DeductionCoefficients : public qx::test::ProgramDatabaseTest {
protected:
    void rejestr(int id, int firma, int wariant)
    {
        edit().exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) values (?, ?, ?, ?)"),
                    Params(QVariantList{id, firma, QStringLiteral("Rejestr %1").arg(id), wariant}));
    }
    // One entry of the register with its per-rate nets; WARTOSC_NETTO is
    // their sum.
    void zapis(int firma, int rejestr, const QDate& naliczenia, const QList<Pozycja>& pozycje)
    {
        const int id = ++ostatni_;
        qint64 suma = 0;
        for (const Pozycja& p : pozycje)
            suma += zl(p.netto);
        edit().exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, "
                                   "WARTOSC_NETTO) values (?, ?, ?, ?, ?)"),
                    Params(QVariantList{id, firma, rejestr, naliczenia, suma}));
        for (const Pozycja& p : pozycje)
            edit().exec(QStringLiteral("update RV_ZAPIS set ") + QString::fromLatin1(p.kolumna)
                            + QStringLiteral(" = ? where ID = ?"),
                        Params(QVariantList{zl(p.netto), id}));
    }
    qx::vat::ProponowanyWspolczynnik oblicz(int firma)
    {
        return qx::vat::ObliczWspolczynnikOdliczenia(edit(), firma, 2025, QDate(2025, 1, 1), QDate(2025, 12, 31));
    }

private:
    int ostatni_ = 0;
};

TEST_P(DeductionCoefficients, TaxedShareOfTheSalesRegistersRoundedUp)
{
    const QDate w2025(2025, 6, 30);
    const struct {
        const char* nazwa;
        QList<QList<Pozycja>> zapisy;
        std::optional<int> procent;
    } cases[] = {
        {"75 %", {{{"N23", 500000}, {"N8", 250000}}, {{"NZW", 250000}}}, 75},
        {"750 100,00", {{{"N23", 750100}}, {{"NZW", 249900}}}, 76},
        {"a grosz above 75 %", {{{"N5N", 750000.01}}, {{"NNP", 249999.99}}}, 76},
        {"every taxed rate counts",
         {{{"N23", 10}, {"N22", 10}, {"N12", 10}, {"N8", 10}, {"N7", 10}, {"N5N", 10}, {"N5", 10}, {"N4", 10},
           {"N3", 10}, {"N0", 10}, {"N0E", 10}},
          {{"NZW", 10}}},
         92},   // 110 of 120
        {"exempt only", {{{"NZW", 1000}}, {{"NNP", 200}, {"NDK", 30}}}, 0},
        {"taxed only", {{{"N23", 1000}}}, 100},
    };
    int firma = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazwa);
        ++firma;
        rejestr(firma * 10, firma, 1);
        for (const auto& z : c.zapisy)
            zapis(firma, firma * 10, w2025, z);
        // Never counted: a purchase register, the next year, another firm's sales.
        rejestr(firma * 10 + 1, firma, 2);
        zapis(firma, firma * 10 + 1, w2025, {{"NZW", 1'000'000}});
        zapis(firma, firma * 10, QDate(2026, 1, 1), {{"NZW", 1'000'000}});
        zapis(firma, firma * 10, QDate(2024, 12, 31), {{"N23", 1'000'000}});
        zapis(firma + 1000, firma * 10, w2025, {{"NZW", 1'000'000}});
        const auto w = oblicz(firma);
        EXPECT_EQ(w.Procent, c.procent);
        EXPECT_TRUE(w.Komunikat.isEmpty()) << w.Komunikat.toStdString();
    }
}

TEST_P(DeductionCoefficients, NoSalesNameTheYearAndResultsOutsideTheRangeAreRefused)
{
    rejestr(10, 1, 1);
    rejestr(11, 1, 2);
    zapis(1, 11, QDate(2025, 3, 1), {{"N23", 5000}});     // a purchase only
    zapis(1, 10, QDate(2026, 1, 2), {{"N23", 5000}});     // after the range
    auto w = oblicz(1);
    EXPECT_FALSE(w.Procent);
    EXPECT_EQ(w.Komunikat, qx::vat::KomunikatBrakuSprzedazyVAT(2025));

    // Sales that a correction brings back to zero net: nothing to divide by.
    zapis(1, 10, QDate(2025, 4, 1), {{"N23", 5000}});
    zapis(1, 10, QDate(2025, 5, 1), {{"N23", -5000}});
    w = oblicz(1);
    EXPECT_FALSE(w.Procent);
    EXPECT_EQ(w.Komunikat, qx::vat::KomunikatBrakuSprzedazyVAT(2025));

    // Corrections of exempt sales above the taxed ones: 5000 of a net of 1000.
    zapis(1, 10, QDate(2025, 6, 1), {{"N23", 5000}});
    zapis(1, 10, QDate(2025, 7, 1), {{"NZW", -4000}});
    w = oblicz(1);
    EXPECT_FALSE(w.Procent);
    EXPECT_TRUE(w.Komunikat.contains(QStringLiteral("500 %"))) << w.Komunikat.toStdString();

    // And below zero.
    rejestr(20, 2, 1);
    zapis(2, 20, QDate(2025, 6, 1), {{"N23", -1000}});
    zapis(2, 20, QDate(2025, 6, 2), {{"NZW", 3000}});
    w = oblicz(2);
    EXPECT_FALSE(w.Procent);
    EXPECT_TRUE(w.Komunikat.contains(QStringLiteral("-50 %"))) << w.Komunikat.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, DeductionCoefficients, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace deduction_coefficients_db_test
