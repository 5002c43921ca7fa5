// SPDX-License-Identifier: GPL-3.0-or-later
// The values booking derives from one warehouse document: kinds, VAT types
// and variants, the rate code, the amounts with their columns, the lump-sum
// split and the margins.
#include "exchange/trade_booking.h"

#include <gtest/gtest.h>

namespace qx::exchange {
namespace {

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

TWierszDokumentu dokument(std::initializer_list<std::pair<const char*, QVariant>> pola)
{
    TWierszDokumentu d{{QStringLiteral("typ_dokumentu"), QStringLiteral("s")},
                       {QStringLiteral("sygnatura"), QStringLiteral("FV")},
                       {QStringLiteral("wartosc_netto"), QStringLiteral("100.00")},
                       {QStringLiteral("wartosc_brutto"), QStringLiteral("123.00")},
                       {QStringLiteral("wartosc_vat"), QStringLiteral("23.00")},
                       {QStringLiteral("data_sprzedazy"), QDate(2024, 3, 15)}};
    for (const auto& [k, v] : pola)
        d.insert(QString::fromLatin1(k), v);
    return d;
}

TEST(TradeBooking, KindsVatTypesAndVariants)
{
    struct {
        TWierszDokumentu d;
        int typVat, wariant, slot;
        const char* n0;
        const char* n0e;
    } przypadki[] = {
        // FZUE: n0E goes to n0.
        {dokument({{"typ_dokumentu", "z"}, {"sygnatura", "FZUE"}, {"n0", "5.00"}, {"n0e", "7.00"}}), 5, 5, 24, "12", "0"},
        // FV with n0E: typ_vat 3, variant 1.
        {dokument({{"n0e", "7.00"}}), 3, 1, 2, "0", "7"},
        // A correction of an FV: FV's typ_vat, FVk's slot.
        {dokument({{"sygnatura", "FVk"}, {"korekta", 1}, {"oryg_sygnatura", "FV"}}), 1, 1, 4, "0", "0"},
        {dokument({{"typ_dokumentu", "z"}, {"sygnatura", "FZ"}}), 4, 2, 20, "0", "0"},
        {dokument({{"typ_dokumentu", "z"}, {"sygnatura", "FZ"}, {"wewnetrzny", 1}}), 7, 5, 20, "0", "0"},
        {dokument({{"sygnatura", "FUE"}, {"potwierdzony_ue", 1}}), 2, 1, 9, "0", "0"},
        {dokument({{"sygnatura", "XYZ"}}), 0, 1, 8, "0", "0"},
        {dokument({{"typ_dokumentu", "z"}, {"sygnatura", "XYZ"}}), 0, 2, 23, "0", "0"},
    };
    for (const auto& p : przypadki) {
        const TPochodneDokumentu w = PoliczPochodne(p.d);
        const std::string opis = p.d.value(QStringLiteral("sygnatura")).toString().toStdString();
        EXPECT_EQ(w.TypVat, p.typVat) << opis;
        EXPECT_EQ(w.WariantVat7, p.wariant) << opis;
        EXPECT_EQ(w.Slot, p.slot) << opis;
        EXPECT_EQ(w.N0, zl(p.n0)) << opis;
        EXPECT_EQ(w.N0E, zl(p.n0e)) << opis;
    }
    bool nieznany = PoliczPochodne(dokument({{"typ_dokumentu", "x"}})).NieznanyTyp;
    EXPECT_TRUE(nieznany);
}

TEST(TradeBooking, ReceiptDateTriplePartyAndMargin)
{
    const TPochodneDokumentu a = PoliczPochodne(dokument({{"data_wplywu", QDate(1899, 12, 30)}, {"trojstronny_ue", 1}}));
    EXPECT_EQ(a.DataOdbioru, QDate(2024, 3, 15));
    EXPECT_EQ(a.Trojstronny, 1);
    const TPochodneDokumentu b = PoliczPochodne(
        dokument({{"data_wplywu", QDate(2024, 3, 20)}, {"trojstronny_ue", 1}, {"wewnetrzny", 1},
                  {"marzowy", 1}, {"bruttozakupu", "40.00"}}));
    EXPECT_EQ(b.DataOdbioru, QDate(2024, 3, 20));
    EXPECT_EQ(b.Trojstronny, 0);
    EXPECT_EQ(b.Netto, zl("60.00"));
    EXPECT_EQ(b.Brutto, zl("83.00"));
}

TEST(TradeBooking, RateCodes)
{
    struct {
        TWierszDokumentu d;
        const char* kod;
    } przypadki[] = {
        {dokument({{"n23", "100.00"}, {"v23", "23.00"}}), "23"},
        {dokument({{"ndk", "10.00"}}), "SPZ"},
        {dokument({{"n5n", "10.00"}}), "5"},
        {dokument({{"n0e", "10.00"}}), "0E"},
        {dokument({{"n23", "100.00"}, {"nzw", "1.00"}}), "*"},
        {dokument({}), ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KodStawki(p.d, PoliczPochodne(p.d)), QString::fromLatin1(p.kod)) << p.kod;
}

TEST(TradeBooking, LumpSumSplitAndAmounts)
{
    TKonfiguracjaImportu k;
    struct {
        TWierszDokumentu d;
        const char* kwota;
        int nettoBrutto, kolumn;
        std::array<int, 3> kolumna;
        std::array<const char*, 3> wartosc;
    } przypadki[] = {
        // Scaled by 100/120 to 25.00 and 75.00.
        {dokument({{"uslugi_netto", "30.00"}, {"produkcja_netto", "0"}, {"handel_netto", "90.00"}}), "100", 2, 2,
         {1, 3, 0}, {"25", "75", "0"}},
        // Categories short of the amount: the entry takes their total.
        {dokument({{"uslugi_netto", "60.00"}}), "60", 0, 1, {1, 0, 0}, {"60", "0", "0"}},
        {dokument({{"sygnatura", "RZ"}, {"produkcja_brutto", "60.00"}}), "60", 1, 1, {2, 0, 0}, {"60", "0", "0"}},
        // Rounding: the grosz left over goes to the first category.
        {dokument({{"uslugi_netto", "100.00"}, {"produkcja_netto", "100.00"}, {"handel_netto", "100.00"}}), "100", 2, 3,
         {1, 2, 3}, {"33.34", "33.33", "33.33"}},
    };
    for (const auto& p : przypadki) {
        const TKwotyZapisu w = PoliczKwoty(p.d, PoliczPochodne(p.d), k, true, 0);
        EXPECT_EQ(w.Kwota, zl(p.kwota)) << p.kwota;
        EXPECT_EQ(w.NettoBrutto, p.nettoBrutto) << p.kwota;
        ASSERT_EQ(w.Kolumn, p.kolumn) << p.kwota;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.Kolumna[size_t(i)], p.kolumna[size_t(i)]) << p.kwota;
            EXPECT_EQ(w.Wartosc[size_t(i)], zl(p.wartosc[size_t(i)])) << p.kwota;
        }
    }
    // A lump-sum purchase gets no columns; a book firm the slot's column.
    const TWierszDokumentu zakup = dokument({{"typ_dokumentu", "z"}, {"sygnatura", "FZ"}});
    EXPECT_EQ(PoliczKwoty(zakup, PoliczPochodne(zakup), k, true, 0).Kolumn, 0);
    k.Kolumna[20] = 10;
    const TKwotyZapisu ksiega = PoliczKwoty(zakup, PoliczPochodne(zakup), k, false, 0);
    EXPECT_EQ(ksiega.Kolumna[0], 10);
    EXPECT_EQ(ksiega.Wartosc[0], zl("100"));
    EXPECT_FALSE(ksiega.BezVat);
}

TEST(TradeBooking, MarginMethodTwoBooksSalesLessVat)
{
    TKonfiguracjaImportu k;
    k.Kolumna[2] = 7;
    const TWierszDokumentu d = dokument({{"marzowy", 1}, {"bruttozakupu", "40.00"}, {"bruttosprzedazy", "150.00"}});
    const TKwotyZapisu zwykla = PoliczKwoty(d, PoliczPochodne(d), k, false, 1);
    EXPECT_EQ(zwykla.Kwota, zl("60.00"));
    const TKwotyZapisu druga = PoliczKwoty(d, PoliczPochodne(d), k, false, 2);
    EXPECT_EQ(druga.Kwota, zl("127.00"));
    EXPECT_EQ(druga.Wartosc[0], zl("127.00"));
}

TEST(TradeBooking, DataThatCannotBeBookedIsNamed)
{
    const auto zDatami = [](std::initializer_list<std::pair<const char*, QVariant>> pola) {
        TWierszDokumentu d = dokument({{"numer", "FV/7"}, {"data_wystawienia", QDate(2024, 3, 15)}});
        for (const auto& [k, v] : pola)
            d.insert(QString::fromLatin1(k), v);
        return d;
    };
    const QString przed = QStringLiteral("Dokument nr 'FV/7' nie został zaimportowany: ");
    struct {
        TWierszDokumentu d;
        QString blad;
    } przypadki[] = {
        {zDatami({}), QString()},
        // Empty amounts count 0; a receipt date before 1900 gives way to
        // the sale date.
        {zDatami({{"n23", ""}, {"v23", QVariant()}, {"data_wplywu", QDate(1899, 12, 31)}}), QString()},
        {zDatami({{"n23", "12,5x"}}), przed + QStringLiteral("kwota '12,5x' w polu n23 nie jest liczbą.")},
        {zDatami({{"wartosc_brutto", "1e5"}}), przed + QStringLiteral("kwota '1e5' w polu wartosc_brutto nie jest liczbą.")},
        // Beyond every amount the program holds.
        {zDatami({{"wartosc_netto", "99999999999999999999999"}}),
         przed + QStringLiteral("kwota '99999999999999999999999' w polu wartosc_netto nie jest liczbą.")},
        {zDatami({{"data_wystawienia", QVariant()}}), przed + QStringLiteral("brak daty w polu data_wystawienia.")},
        {zDatami({{"data_sprzedazy", QStringLiteral("2024-02-30")}}),
         przed + QStringLiteral("data '2024-02-30' w polu data_sprzedazy nie jest poprawna.")},
        {zDatami({{"data_platnosci", QDate(1527, 3, 15)}}),
         przed + QStringLiteral("data 1527-03-15 w polu data_platnosci jest wcześniejsza niż 1900-01-01.")},
        {zDatami({{"data_platnosci", QVariant()}}), QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(BladDanychDokumentu(p.d), p.blad) << p.blad.toStdString();
}

} // namespace
} // namespace qx::exchange
