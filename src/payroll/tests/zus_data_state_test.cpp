// SPDX-License-Identifier: GPL-3.0-or-later
// The ZUS data form's rules on its edge cases, one table.
#include "payroll/zus_data_state.h"
#include <functional>
#include <gtest/gtest.h>

namespace qx::payroll {
namespace {

using S = TStanDanychZUS;

struct Przypadek {
    const char* opis;
    std::function<void(S&)> kroki;
    std::function<void(const S&)> sprawdz;
};

TEST(TStanDanychZUS, EdgeCases)
{
    const Przypadek przypadki[] = {
        {"a new record",
         [](S&) {},
         [](const S& s) {
             EXPECT_EQ(s.NiezdolnoscKod, QStringLiteral("01"));
             EXPECT_TRUE(s.Zaznaczony(S::CZUAData));
             EXPECT_FALSE(s.Dostepny(S::CZUAData));
             EXPECT_FALSE(s.Daty[S::CZUAData].Dostepne);
             for (int p : {S::COSpoleczne, S::COEmerytalne, S::COChorobowe, S::COWypadkowe, S::CORentowe, S::COZdrowotne})
                 EXPECT_TRUE(s.Zaznaczony(p)) << p;
             EXPECT_FALSE(s.Zaznaczony(S::CZatrudnienie));
             EXPECT_FALSE(s.Daty[S::ENiezdolnoscOd].Dostepne);
             EXPECT_EQ(s.DoZapisu(S::CZUAData), QDate(2024, 1, 1));
             EXPECT_FALSE(s.DoZapisu(S::CZatrudnienie).isValid());
         }},
        {"hire ticked, then its date",
         [](S& s) {
             s.Ustaw(S::COSpoleczne, false);
             s.Ustaw(S::CZatrudnienie, true);
             s.UstawDateZatrudnienia(QDate(2024, 3, 4));
         },
         [](const S& s) {
             EXPECT_TRUE(s.Dostepny(S::CZUAData) && s.Dostepny(S::CZZAData));
             EXPECT_TRUE(s.Daty[S::CZUAData].Dostepne);
             EXPECT_TRUE(s.Zaznaczony(S::COSpoleczne) && s.Zaznaczony(S::COZdrowotne));
             for (int p : {S::COSpoleczne, S::COZdrowotne, S::CZUAData, S::CZZAData})
                 EXPECT_EQ(s.Daty[std::size_t(p)].Wartosc, QDate(2024, 3, 4)) << p;
         }},
        {"ZZA chosen",
         [](S& s) {
             s.Ustaw(S::CZatrudnienie, true);
             s.Ustaw(S::CZZAData, true);
         },
         [](const S& s) {
             EXPECT_FALSE(s.Zaznaczony(S::CZUAData));
             EXPECT_FALSE(s.Zaznaczony(S::COSpoleczne));
             for (int p : {S::COEmerytalne, S::COChorobowe, S::COWypadkowe, S::CORentowe})
                 EXPECT_FALSE(s.Zaznaczony(p) || s.Dostepny(p)) << p;
             EXPECT_TRUE(s.Zaznaczony(S::COZdrowotne));
         }},
        {"leave unticked again",
         [](S& s) {
             s.Ustaw(S::CZwolniony, true);
             s.Ustaw(S::EWyr_us_uz, true);
             s.Kody[S::KWKontynuacja].Wartosc = QStringLiteral("011000");
             s.Ustaw(S::CZwolniony, false);
         },
         [](const S& s) {
             EXPECT_EQ(s.TypWyrejestrowania(), 0);
             for (int p : {S::CZWUA, S::CWEmerytalne, S::CWRentowe, S::CWChorobowe, S::CWWypadkowe, S::CWZdrowotne,
                           S::CWKontynuacja}) {
                 EXPECT_FALSE(s.Zaznaczony(p)) << p;
                 EXPECT_FALSE(s.DoZapisu(p).isValid()) << p;
             }
             for (const auto& k : s.Kody)
                 EXPECT_TRUE(k.Wartosc.isEmpty());
         }},
        {"incapacity codes",
         [](S& s) {
             s.UstawKodNiezdolnosci(QStringLiteral("02"));
             s.Ustaw(S::CNiezdolnoscDo, true);
             s.UstawKodNiezdolnosci(QStringLiteral("01"));
         },
         [](const S& s) {
             EXPECT_FALSE(s.Daty[S::ENiezdolnoscOd].Dostepne);
             EXPECT_FALSE(s.Zaznaczony(S::CNiezdolnoscDo) || s.Dostepny(S::CNiezdolnoscDo));
         }},
        {"a stored kind 3",
         [](S& s) {
             s.Wczytywanie = true;
             s.UstawTypWyrejestrowania(3);
             s.Wczytywanie = false;
         },
         [](const S& s) {
             for (int p : {S::EWyr_us_uz, S::EWyr_us, S::EWyr_uz, S::EKor_Wyr})
                 EXPECT_FALSE(s.Zaznaczony(p)) << p;
             EXPECT_EQ(s.TypWyrejestrowania(), 0);
         }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        S s;
        s.Dzisiaj = QDate(2024, 5, 7);
        s.Nowy(2024);
        p.kroki(s);
        p.sprawdz(s);
    }
}

TEST(TStanDanychZUS, DeregistrationPresetsAndTheLeaveDate)
{
    S s;
    s.Dzisiaj = QDate(2024, 5, 7);
    s.Nowy(2024);
    s.Ustaw(S::CZwolniony, true);
    EXPECT_EQ(s.Daty[S::CZWUA].Wartosc, QDate(2024, 5, 7));
    s.Ustaw(S::EWyr_us, true);
    EXPECT_TRUE(s.Zaznaczony(S::CZWUA));
    EXPECT_FALSE(s.Zaznaczony(S::CWZdrowotne));
    EXPECT_EQ(s.Kody[S::KWEmerytalne].Wartosc, QStringLiteral("100"));
    EXPECT_TRUE(s.Kody[S::KWZdrowotne].Wartosc.isEmpty());
    EXPECT_EQ(s.TypWyrejestrowania(), 2);
    s.UstawDateZwolnienia(QDate(2024, 6, 30));
    EXPECT_EQ(s.DoZapisu(S::CWEmerytalne), QDate(2024, 6, 30));
    EXPECT_EQ(s.Daty[S::CZWUA].Wartosc, QDate(2024, 5, 7));
}

} // namespace
} // namespace qx::payroll
