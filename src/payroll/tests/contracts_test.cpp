// SPDX-License-Identifier: GPL-3.0-or-later
// Contract bills: the computation a bill and an instalment share, the
// schedule's amounts, dates and numbers, the gross amount from a net one and
// the booking's texts.
#include "payroll/contract_booking.h"
#include "payroll/contracts.h"
#include "support/qt_printers.h"
#include <gtest/gtest.h>

namespace qx::payroll {
namespace {

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// The rates of 2024.
TStawkiZUS stawki2024()
{
    TStawkiZUS s;
    s.Emerytalne = zl("19.52");
    s.Rentowe_Platnik = zl("6.5");
    s.Rentowe_Ubezp = zl("1.5");
    s.Chorobowe = zl("2.45");
    s.Wypadkowe = zl("1.67");
    s.Zdrowotne_P = zl("9");
    return s;
}

TDaneRachunku zlecenie(const char* kwota)
{
    TDaneRachunku d;
    d.Ubezpieczenia = {true, true, true, true, true};
    d.KosztyProcentowe = true;
    d.ProcentKosztow = zl("20");
    d.Kwota = zl(kwota);
    d.StawkaPodatku = zl("12");
    d.Data = {2024, 3, 15};
    return d;
}

TEST(ContractBill, MandateOfAThousand)
{
    const TSkladnikiZUS s = ObliczRachunekUmowy(zlecenie("1000"), stawki2024());
    EXPECT_EQ(s.ZUSU(), zl("137.10"));
    EXPECT_EQ(s.SCU, zl("24.50"));
    EXPECT_EQ(s.Koszt_Uzyskania, zl("172.58"));
    EXPECT_EQ(s.Naleznosc, zl("702.24"));
}

// A flat-rate bill is taxed on its gross amount: whatever costs the
// contract names, the bill has none; the contributions, tax and amount due
// are those of the flat tax (12 % of 1000.00 is 120).
TEST(ContractBill, FlatRateBillHasNoCosts)
{
    struct Przypadek {
        const char* nazwa;
        bool procentowe;
        const char* koszty;
    };
    for (const Przypadek& p : {Przypadek{"percent", true, "0"}, Przypadek{"an amount", false, "123.45"}}) {
        SCOPED_TRACE(p.nazwa);
        TDaneRachunku d = zlecenie("1000");
        d.PodatekZryczaltowany = true;
        d.KosztyProcentowe = p.procentowe;
        d.Koszty = zl(p.koszty);
        const TSkladnikiZUS s = ObliczRachunekUmowy(d, stawki2024());
        EXPECT_EQ(s.Koszt_Uzyskania, Currency());
        EXPECT_EQ(s.ZUSU(), zl("137.10"));
        EXPECT_EQ(s.POOP, zl("1000"));
        EXPECT_EQ(s.Zaliczka_Na_Podatek, zl("120"));
        EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Pobrane, zl("77.66"));
        EXPECT_EQ(s.Naleznosc, zl("665.24"));
    }
}

TEST(ContractBill, EquivalentAndDeductionsMoveOnlyTheAmountDue)
{
    const TSkladnikiZUS bez = ObliczRachunekUmowy(zlecenie("1000"), stawki2024());
    TDaneRachunku d = zlecenie("1000");
    d.Ekwiwalent = zl("50");
    d.Potracenia = zl("20");
    const TSkladnikiZUS z = ObliczRachunekUmowy(d, stawki2024());
    EXPECT_EQ(z.Naleznosc, bez.Naleznosc + zl("30"));
    EXPECT_EQ(z.ZUSU(), bez.ZUSU());
    EXPECT_EQ(z.Zaliczka_Na_Podatek, bez.Zaliczka_Na_Podatek);
    EXPECT_EQ(z.Ubezpieczenie_Zdrowotne_Pobrane, bez.Ubezpieczenie_Zdrowotne_Pobrane);
}

TEST(ContractBill, CostsAsAnAmountAreKeptAndWithoutSicknessNoSCU)
{
    TDaneRachunku d = zlecenie("1000");
    d.KosztyProcentowe = false;
    d.Koszty = zl("123.45");
    d.Ubezpieczenia.Chorobowe = false;
    const TSkladnikiZUS s = ObliczRachunekUmowy(d, stawki2024());
    EXPECT_EQ(s.Koszt_Uzyskania, zl("123.45"));
    EXPECT_EQ(s.SCU, Currency());
    EXPECT_EQ(s.ZUSU(), zl("112.60"));
}

TEST(ContractBill, StoredRatesCompareExactly)
{
    TRachunekUmowy r;
    r.Stawki = stawki2024();
    EXPECT_FALSE(InneStawki(r, stawki2024()));
    TStawkiZUS inne = stawki2024();
    inne.Rentowe_Platnik = Currency::fromRaw(inne.Rentowe_Platnik.raw() + 1);
    EXPECT_TRUE(InneStawki(r, inne));
    inne = stawki2024();
    inne.FP = zl("2.45"); // not one of the six the bill keeps
    EXPECT_FALSE(InneStawki(r, inne));
}

TEST(ContractSchedule, WholeContractSplitsWithTheRemainderLast)
{
    const QList<TRata> r = PlanRat(zl("1000"), zl("100"), 3, true, {2024, 1, 15}, QStringLiteral("7/2024"));
    ASSERT_EQ(r.size(), 3);
    const char* kwoty[] = {"333.33", "333.33", "333.34"};
    const char* koszty[] = {"33.33", "33.33", "33.34"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].Kwota, zl(kwoty[i])) << i;
        EXPECT_EQ(r[i].Koszty, zl(koszty[i])) << i;
    }
}

TEST(ContractSchedule, OneInstalmentAmountRepeats)
{
    const QList<TRata> r = PlanRat(zl("500"), zl("100"), 4, false, {2024, 1, 15}, QStringLiteral("7/2024"));
    ASSERT_EQ(r.size(), 4);
    for (const TRata& t : r) {
        EXPECT_EQ(t.Kwota, zl("500"));
        EXPECT_EQ(t.Koszty, zl("100"));
    }
}

TEST(ContractSchedule, DatesKeepTheStartDayOrTheMonthsLast)
{
    const QList<TRata> r = PlanRat(zl("400"), {}, 5, true, {2024, 1, 31}, QStringLiteral("1"));
    const QDate daty[] = {{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}, {2024, 4, 30}, {2024, 5, 31}};
    ASSERT_EQ(r.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r[i].Data, daty[i]) << i;
    EXPECT_EQ(DataKolejnejRaty({2023, 12, 31}, 31), QDate(2024, 1, 31));
    EXPECT_EQ(DataKolejnejRaty({2023, 1, 30}, 30), QDate(2023, 2, 28));
}

TEST(ContractSchedule, NumbersHaveTwoDigits)
{
    const QList<TRata> r = PlanRat(zl("1200"), {}, 12, true, {2024, 1, 1}, QStringLiteral("7/2024"));
    ASSERT_EQ(r.size(), 12);
    EXPECT_EQ(r[0].Numer, QStringLiteral("7/2024/01"));
    EXPECT_EQ(r[8].Numer, QStringLiteral("7/2024/09"));
    EXPECT_EQ(r[9].Numer, QStringLiteral("7/2024/10"));
    EXPECT_EQ(r[11].Numer, QStringLiteral("7/2024/12"));
    EXPECT_EQ(NumerRachunkuRaty(QStringLiteral("<Auto>"), 3), QStringLiteral("<Auto>/03"));
}

TEST(ContractSchedule, CostsAboveTheAmountAreRefused)
{
    TUmowaHarmonogramu u;
    u.KosztyProcentowe = false;
    u.Kwota = zl("200");
    u.KosztyKwota = zl("300");
    EXPECT_TRUE(KosztyWiekszeOdKwoty(u));
    u.KosztyKwota = zl("200");
    EXPECT_FALSE(KosztyWiekszeOdKwoty(u));
    u.KosztyKwota = zl("300");
    u.KosztyProcentowe = true;
    EXPECT_FALSE(KosztyWiekszeOdKwoty(u));
}

TEST(ContractSchedule, InstalmentPaidToTheAccount)
{
    TUmowaHarmonogramu u;
    u.Ubezpieczenia = {true, true, true, true, true};
    u.ProcentKosztow = zl("20");
    u.StawkaPodatku = zl("12");
    u.NaKonto = true;
    u.BrakFGSP = true;
    const TRachunekUmowy r = RachunekRaty(u, {zl("1000"), {}, {2024, 3, 15}, QStringLiteral("1/01")}, stawki2024());
    EXPECT_EQ(r.Naleznosc, zl("702.24"));
    EXPECT_EQ(r.NaKontoOsobiste, r.Naleznosc);
    EXPECT_TRUE(r.BrakFGSP);
    EXPECT_EQ(r.ZUSP(), zl("97.60") + zl("65.00") + zl("16.70"));
}

struct NettoBrutto {
    const char* netto;
    const char* brutto;
};

TEST(GrossFromNet, FindsTheGrossOfTheMandate)
{
    TUmowaHarmonogramu u;
    u.Ubezpieczenia = {true, true, true, true, true};
    u.ProcentKosztow = zl("20");
    u.StawkaPodatku = zl("12");
    const auto netto = [&u](Currency b) { return NettoUmowy(u, b, {2024, 3, 1}, stawki2024()); };
    for (const NettoBrutto& p : {NettoBrutto{"702.24", "1000"}, NettoBrutto{"1000", "1423.77"}, NettoBrutto{"0", "0"}}) {
        const auto w = BruttoZNetto(zl(p.netto), netto);
        ASSERT_TRUE(w) << p.netto;
        EXPECT_EQ(w->Brutto, zl(p.brutto)) << p.netto;
        EXPECT_EQ(w->Netto, netto(w->Brutto)) << p.netto;
    }
}

TEST(GrossFromNet, NothingWhenNoCandidateComesNear)
{
    const auto w = BruttoZNetto(zl("1000"), [](Currency) { return zl("50000"); });
    EXPECT_FALSE(w);
}

TEST(ContractBooking, AmountByTheFirmsBookingType)
{
    EXPECT_EQ(KwotaKsiegowaniaRachunku(zl("1000"), {}, zl("137.10"), 2), zl("862.90"));
    EXPECT_EQ(KwotaKsiegowaniaRachunku(zl("1000"), {}, zl("137.10"), 1), zl("1000"));
    EXPECT_EQ(KwotaKsiegowaniaRachunku(zl("1000"), zl("5"), zl("137.10"), 0), zl("1005"));
}

TEST(ContractBooking, MismatchListBreaksAfterTenNumbers)
{
    QStringList n;
    for (int i = 1; i <= 11; ++i)
        n << QString::number(i);
    EXPECT_EQ(KomunikatRachunkowZInnymiStawkami(n),
              QStringLiteral("Rachunki o numerach :\r\n1, 2, 3, 4, 5, 6, 7, 8, 9, 10, \r\n11\r\nzostały utworzone dla "
                             "innych stawek niż obowiązujące obecnie.\r\nNależy je poprawić przed zaksięgowaniem."));
}

TEST(ContractBooking, SummaryGroupsThousands)
{
    EXPECT_EQ(PodsumowanieRachunkow(zl("1000"), zl("234.5")),
              QStringLiteral("Wartość rachunków zaksięgowanych + niezaksięgowanych : 1 000,00 + 234,50 = 1 234,50 zł"));
}

} // namespace
} // namespace qx::payroll
