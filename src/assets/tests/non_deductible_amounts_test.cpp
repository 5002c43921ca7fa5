// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of an amount not charged to costs.
#include "assets/improvement_expenses.h"
#include <gtest/gtest.h>

namespace qx::assets {
namespace {

TEST(NonDeductibleAmount, TheChecksInTheirOrder)
{
    const QDate przyjecie(2024, 3, 10), skreslenie(2025, 6, 15);
    struct Przypadek {
        const char* opis;
        Currency kwota;
        QDate data;
        QDate skreslenie;
        PoleKwoty pole;
        const char* komunikat;
    } przypadki[] = {
        {"zero", Currency(), przyjecie, {}, PoleKwoty::Kwota, "Wpisz kwotę wydatku większą od zera"},
        {"negative before the dates", Currency::fromWhole(-1), {2020, 1, 1}, {}, PoleKwoty::Kwota,
         "Wpisz kwotę wydatku większą od zera"},
        {"on the acceptance date", Currency::fromWhole(100), przyjecie, {}, PoleKwoty::Brak, ""},
        {"a day before", Currency::fromWhole(100), {2024, 3, 9}, {}, PoleKwoty::Data,
         "Data kwoty nie może być wcześniejsza niż data przyjęcia do użytkowania ( 10 marzec 2024 )"},
        {"after the write-off", Currency::fromWhole(100), {2025, 6, 16}, skreslenie, PoleKwoty::Data,
         "Data kwoty nie może być późniejsza niż data likwidacji ( 15 czerwiec 2025 )"},
        {"on the write-off date", Currency::fromWhole(100), skreslenie, skreslenie, PoleKwoty::Brak, ""},
        {"no write-off date", Currency::fromWhole(100), {2030, 1, 1}, {}, PoleKwoty::Brak, ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const BladKwoty b = SprawdzKwoteNiepodlegajaca(p.kwota, p.data, przyjecie, p.skreslenie);
        EXPECT_EQ(b.Pole, p.pole);
        EXPECT_EQ(b.Komunikat, QString::fromUtf8(p.komunikat));
    }
}

} // namespace
} // namespace qx::assets
