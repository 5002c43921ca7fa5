// SPDX-License-Identifier: GPL-3.0-or-later
// Operation kind names by the acceptance date, the yearly limit, and the
// depreciation parameter checks.
#include "assets/asset_dictionaries.h"
#include "assets/records.h"
#include <gtest/gtest.h>

namespace qx::assets {
namespace {

// Walks the dates on both sides of the changes in the name: 2006-12-31 and 2007-01-01, then
// 2009-01-01, then 2010-12-31 and 2011-01-01, where the 50 000 € name returns. The overload with a
// date and the one without must agree.
TEST(AssetRecords, KindNamesByTheAcceptanceDate)
{
    const struct {
        QDate przyjecie;
        const char* nazwa;
    } odpisy[] = {
        {{2006, 12, 31}, "odpis preferencyjny"}, {{2007, 1, 1}, "odpis 50 000 €"}, {{2008, 6, 1}, "odpis 50 000 €"},
        {{2009, 1, 1}, "odpis 100 000 €"},       {{2010, 12, 31}, "odpis 100 000 €"}, {{2011, 1, 1}, "odpis 50 000 €"},
    };
    for (const auto& o : odpisy) {
        EXPECT_EQ(NazwaRodzajuOperacji(OperacjaOdpisPreferencyjny, o.przyjecie), QString::fromUtf8(o.nazwa))
            << o.przyjecie.toString().toStdString();
        // The overload without a date reads it from WartosciST(), which outlives the call, so it
        // is set before the call and cleared after the loop.
        WartosciST().DataPrzyjeciaST = o.przyjecie;
        EXPECT_EQ(NazwaRodzajuOperacji(OperacjaOdpisPreferencyjny), QString::fromUtf8(o.nazwa));
    }
    WartosciST().DataPrzyjeciaST = {};
    // Kinds without a name give an empty text instead of an error.
    for (int rodzaj : {0, 5, 7, 8, 14, 101})
        EXPECT_EQ(NazwaRodzajuOperacji(rodzaj, {2024, 1, 1}), QString()) << rodzaj;
    EXPECT_EQ(NazwaRodzajuOperacji(4, {2024, 1, 1}), NazwaRodzajuOperacji(6, {2024, 1, 1}));
    EXPECT_EQ(NazwaRodzajuOperacji(4, {2024, 1, 1}), QStringLiteral("planowana rata amortyzacji"));
    EXPECT_EQ(NazwaRodzajuOperacji(102, {2024, 1, 1}), QStringLiteral("wydatek na modernizację"));
}

TEST(AssetRecords, WriteOffDatesBefore1901CountAsNone)
{
    // The border lies between 1900-12-31 and 1901-01-01; an invalid QDate counts as unset too.
    EXPECT_FALSE(DataUstawiona(DataZerowa));
    EXPECT_FALSE(DataUstawiona(QDate(1900, 12, 31)));
    EXPECT_FALSE(DataUstawiona(QDate()));
    EXPECT_TRUE(DataUstawiona(QDate(1901, 1, 1)));
}

TEST(AssetRecords, ParameterTypesAreStoredByTheirNames)
{
    const struct {
        int pozycja;
        QStringList pozycje;
        const char* maksimum;
    } metody[] = {
        {0, {"liniowa"}, "6"},
        {1, {"degresywna", "liniowa"}, "4"},
        {2, {"preferencyjna", "liniowa"}, "6"},
        {3, {"preferencyjna", "degresywna", "liniowa"}, "4"},
        {4, {}, "0"},
    };
    for (const auto& m : metody) {
        const MetodyParametrow p = MetodyParametrowStrategii(m.pozycja);
        EXPECT_EQ(p.Pozycje, m.pozycje) << m.pozycja;
        // The parse result is dereferenced unchecked, so a maximum in the table must be a readable
        // amount.
        EXPECT_EQ(p.Maksimum, *Currency::parse(QString::fromLatin1(m.maksimum))) << m.pozycja;
    }
    // Names match by case: "Liniowa" with a capital gives 0, the result for an unknown type.
    EXPECT_EQ(TypAmortyzacji(QStringLiteral("degresywna")), 2);
    EXPECT_EQ(TypAmortyzacji(QStringLiteral("Liniowa")), 0);
    EXPECT_EQ(SprawdzParametrAmortyzacji(QStringLiteral("liniowa"), Currency::fromWhole(4), Currency(),
                                         QStringLiteral("Współczynnik  "), false, {}, {})
                  .Pole,
              PoleParametru::Wspolczynnik);
    // The last argument is put before the message with no space added, and the amount 4 exceeds
    // the limit of 2.0.
    EXPECT_EQ(SprawdzParametrAmortyzacji(QStringLiteral("preferencyjna"), Currency::fromWhole(4), Currency::fromWhole(1),
                                         QStringLiteral("Współczynnik "), true, Currency(), QStringLiteral("x :"))
                  .Komunikat,
              QStringLiteral("x :musi być większy od 0.0 i nie większy od 2.0 "));
}

} // namespace
} // namespace qx::assets
