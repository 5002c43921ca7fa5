// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT-register date and deduction fields by VAT type and cash method,
// the tax-point check box, the payment term, "+ 90 dni" and the settlement
// rule of "Nie podlega rozliczaniu".
#include "book/entry_form/register_fields.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace model_register_test {

// Each row runs UstawPolaDatVAT once and compares its flags with the row. Rows that share a type
// differ in the cash flags, so they show what those change: type 4 with m=false, mp=false locks
// the receipt date, while mp=true opens it and leaves the other seven flags as they were.
TEST(EntryRegisterFields, DateFieldsByTypeAndCashMethod)
{
    // The issue date has to lie in 2014 or later. For type 1 a 2013 date hides the tax-point check
    // box and ticks it, which would break the two check-box expectations at the end of the loop.
    const QDate d2024(2024, 2, 1);
    struct {
        int t;
        bool m, mp;
        // The rows fill these members by position and all eight are bool, so two swapped values
        // still compile. Keep this order, the header line above the rows and the comparisons in
        // the loop in step.
        bool otrzymania, naliczenia, b90, fakturaMP, nieRozliczajDostepne, wyczysc, otrzymaniaDostepna, powstania;
    } przypadki[] = {
        // t  m      mp     recv   tax    b90    MP     NR     clear  recvEn powst
        {1, false, false, false, true, false, false, true, false, true, true},
        {1, true, false, false, false, false, false, false, true, true, true},   // tax point hidden, full label
        {10, true, false, false, false, false, false, true, false, true, true},
        {2, true, false, false, true, false, false, true, false, true, true},
        {3, false, false, false, true, false, false, true, false, true, true},
        {8, false, true, false, true, false, false, true, false, false, true},
        {4, false, false, true, false, true, true, true, false, true, false},
        {4, false, true, true, false, true, true, true, false, true, true},
        {5, false, false, true, true, false, true, true, false, true, true},
        {9, true, true, true, true, false, true, true, false, true, true},
    };
    for (const auto& p : przypadki) {
        const auto f = UstawPolaDatVAT(p.t, p.m, p.mp, d2024);
        // The result can be empty, so the test must stop here before the lines below read through
        // it.
        ASSERT_TRUE(f) << p.t;
        EXPECT_EQ(f->DataOtrzymaniaWidoczna, p.otrzymania) << p.t << p.m << p.mp;
        EXPECT_EQ(f->DataNaliczeniaWidoczna, p.naliczenia) << p.t << p.m << p.mp;
        EXPECT_EQ(f->B90Widoczny, p.b90) << p.t << p.m << p.mp;
        EXPECT_EQ(f->FakturaMPDostepna, p.fakturaMP) << p.t << p.m << p.mp;
        EXPECT_EQ(f->NieRozliczajDostepne, p.nieRozliczajDostepne) << p.t << p.m << p.mp;
        EXPECT_EQ(f->NieRozliczajWyczysc, p.wyczysc) << p.t << p.m << p.mp;
        EXPECT_EQ(f->DataOtrzymaniaDostepna, p.otrzymaniaDostepna) << p.t << p.m << p.mp;
        EXPECT_EQ(f->LDataPowstaniaWidoczna, p.powstania) << p.t << p.m << p.mp;
        // The check box has no column of its own because it must share the visibility of the tax
        // date: both shown for type 5, both hidden for type 4.
        EXPECT_EQ(f->CheckNaliczeniaWidoczny, p.naliczenia) << p.t << p.m << p.mp;
        EXPECT_FALSE(f->CheckNaliczeniaZaznacz);
    }
    // Type 0 yields no result at all, even with both cash flags set, so a caller has to test the
    // result before reading a field from it.
    EXPECT_FALSE(UstawPolaDatVAT(0, true, true, d2024));
}

// The last day of 2013 and the first of 2014 are adjacent, so a comparison that is off by one day
// fails. Up to 2013-12-31 the box is hidden but ticked; from 2014-01-01 it is shown and starts
// unticked.
TEST(EntryRegisterFields, TaxPointCheckBoxBy2014)
{
    struct {
        QDate wystawienie;
        bool widoczny, zaznacz;
    } przypadki[] = {
        {QDate(2013, 12, 31), false, true},
        {QDate(2013, 5, 10), false, true},
        {QDate(2014, 1, 1), true, false},
    };
    for (const auto& p : przypadki) {
        // Type 1 without the cash method shows the tax date for a 2024 issue date, so here only
        // the issue date can change the check box.
        const auto f = UstawPolaDatVAT(1, false, false, p.wystawienie);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->CheckNaliczeniaWidoczny, p.widoczny) << p.wystawienie.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(f->CheckNaliczeniaZaznacz, p.zaznacz) << p.wystawienie.toString(Qt::ISODate).toStdString();
    }
    // Ticked on an empty picker takes the issue date; cleared shows "nie określono".
    const QDate w(2024, 1, 10);
    EXPECT_EQ(UstawDateNaliczenia(true, QDate(), w).Data, w);
    EXPECT_EQ(UstawDateNaliczenia(true, QDate(), w).Format, QString());
    // A date already in the picker wins over the issue date: 2 February stays although w is 10
    // January.
    EXPECT_EQ(UstawDateNaliczenia(true, QDate(2024, 2, 2), w).Data, QDate(2024, 2, 2));
    EXPECT_EQ(UstawDateNaliczenia(false, QDate(), w).Format, QString::fromUtf8("nie określono"));
    // Clearing the box must not put the issue date in as a fallback; the date stays invalid and
    // only the display text changes.
    EXPECT_FALSE(UstawDateNaliczenia(false, QDate(), w).Data.isValid());
}

TEST(EntryRegisterFields, DeductionFields)
{
    struct {
        int t;
        bool m, mp;
        int indeks;
        // The month and the panel exclude each other: no row expects both. With type 4, index 0
        // gives the month when neither cash flag is set and the panel when mp is set, while
        // indexes 3 and 4 give neither.
        bool odliczenie, miesiac, panel;
    } przypadki[] = {
        {0, false, false, 0, false, false, false},
        {1, false, false, 0, false, false, false},
        {10, false, false, 0, false, false, false},
        {5, false, false, 0, true, true, false},
        {9, true, true, 1, true, true, false},
        {6, false, false, 2, true, false, false},
        {4, false, false, 0, true, true, false},
        {4, false, true, 0, true, false, true},   // "Faktura MP": the panel replaces the month
        {4, true, false, 1, true, false, true},
        {4, true, false, 3, true, false, false},  // no deduction: neither
        {4, false, false, 4, true, false, false},
    };
    for (const auto& p : przypadki) {
        // The result comes by value here: type 0 gives three hidden fields, whereas
        // UstawPolaDatVAT gives no result for that type.
        const PolaOdliczenia o = UstawPolaOdliczenia(p.t, p.m, p.mp, p.indeks);
        EXPECT_EQ(o.OdliczenieWidoczne, p.odliczenie) << p.t << p.m << p.mp << p.indeks;
        EXPECT_EQ(o.MiesiacWidoczny, p.miesiac) << p.t << p.m << p.mp << p.indeks;
        EXPECT_EQ(o.PanelWgRozrachunkuWidoczny, p.panel) << p.t << p.m << p.mp << p.indeks;
    }
}

// The two term functions must be inverses of each other, so each row is checked in both
// directions. The term is a plain count of days that may be zero or negative: 20 February 2024
// plus 10 passes 29 February and ends on 1 March.
TEST(EntryDates, TermPaymentDateAndPlus90)
{
    struct {
        QDate wystawienie;
        int termin;
        QDate platnosc;
    } przypadki[] = {
        {QDate(2024, 1, 10), 14, QDate(2024, 1, 24)},
        {QDate(2024, 1, 10), 0, QDate(2024, 1, 10)},
        {QDate(2024, 2, 20), 10, QDate(2024, 3, 1)},   // leap year
        {QDate(2024, 1, 10), -5, QDate(2024, 1, 5)},   // a payment date before the issue date
        {QDate(2023, 12, 1), 1000, QDate(2026, 8, 27)},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(DataPlatnosci(p.wystawienie, p.termin), p.platnosc) << p.termin;
        EXPECT_EQ(TerminPlatnosci(p.wystawienie, p.platnosc), p.termin) << p.termin;
    }
    EXPECT_EQ(DataOtrzymaniaPlus90(QDate(2024, 1, 31)), QDate(2024, 4, 30));
    // This date tells 90 days from three months: 1 December plus 90 days is 29 February 2024,
    // while three months would give 1 March. The 31 January case above gives 30 April either way.
    EXPECT_EQ(DataOtrzymaniaPlus90(QDate(2023, 12, 1)), QDate(2024, 2, 29));
    EXPECT_FALSE(StawkaRolnaPoZmianie(QDate(2008, 4, 30)));
    // The change date itself already counts as after the change.
    EXPECT_TRUE(StawkaRolnaPoZmianie(QDate(2008, 5, 1)));
}

// A clear bit in Rozliczanie means "do not settle", so the box gets ticked. Later rules override
// earlier ones: first the bit for the VAT type, then the bit for a missing contractor, an employee
// or the owner, then the STATUS bits, and last the cash method with VAT, which unticks the box
// whatever came before. With only bit 32 set, type Brak alone would tick the box, but the employee
// rule finds its bit set and unticks it.
TEST(EntrySettlementRule, BitsInOrder)
{
    // All six bits set make 63. A row clears one with & ~, for example 63 & ~4 = 59, so that this
    // bit alone can cause a tick.
    const int wszystkie = 1 | 2 | 4 | 8 | 16 | 32;
    StanRozliczenia nowy;
    nowy.NowyZapis = true;
    nowy.IdKontrahenta = 5;
    struct {
        const char* opis;
        int rozliczanie;
        bool typBrak, fakturaMP, metodaKasowa;
        int idKontrahenta;
        QChar rodzaj;
        int status;
        // Three outcomes are possible: tick, untick, or empty for "leave the box alone". Comparing
        // whole optionals makes an empty result fail a row that expects false.
        std::optional<bool> wynik;
    } przypadki[] = {
        {"Brak, bit 4 clear", wszystkie & ~4, true, false, false, 5, u'K', 0, true},
        {"Brak, bit 4 set", wszystkie, true, false, false, 5, u'K', 0, false},
        {"VAT with MP, bit 1 clear", wszystkie & ~1, false, true, false, 5, u'K', 0, true},
        {"VAT with MP, bit 2 clear only", wszystkie & ~2, false, true, false, 5, u'K', 0, false},
        {"VAT without MP, bit 2 clear", wszystkie & ~2, false, false, false, 5, u'K', 0, true},
        {"no contractor, bit 8 clear", wszystkie & ~8, false, false, false, 0, u'K', 0, true},
        {"no contractor overrides VAT", wszystkie & ~2, false, false, false, 0, u'K', 0, false},
        {"employee overrides a settled Brak", wszystkie & ~32, true, false, false, 5, u'P', 0, true},
        {"employee settled overrides Brak", 32, true, false, false, 5, u'P', 0, false},
        {"owner follows bit 16", wszystkie & ~16, false, false, false, 5, u'W', 0, true},
        {"cash method with VAT: always unchecked", 0, false, false, true, 5, u'P', 1 << 6, false},
        {"cash method without VAT follows the bits", 0, true, false, true, 5, u'K', 0, true},
        {"STATUS bit 6", wszystkie, false, false, false, 5, u'K', 1 << 6, true},
        {"STATUS bit 7", wszystkie, false, false, false, 5, u'K', 1 << 7, true},
        {"STATUS bit 5 is no reason", wszystkie, false, false, false, 5, u'K', 1 << 5, false},
    };
    for (const auto& p : przypadki) {
        // Each row starts from a fresh copy, so no value leaks from the row before and the flags
        // not set below keep their starting state.
        StanRozliczenia s = nowy;
        s.Rozliczanie = p.rozliczanie;
        s.TypBrak = p.typBrak;
        s.FakturaMP = p.fakturaMP;
        s.MetodaKasowa = p.metodaKasowa;
        s.IdKontrahenta = p.idKontrahenta;
        s.RodzajKontrahenta = p.rodzaj;
        s.Status = p.status;
        EXPECT_EQ(UstawNieRozliczaj(s), p.wynik) << p.opis;
    }
    // The rule touches only a new entry without defaults, never a box set by hand.
    StanRozliczenia s = nowy;
    s.TypBrak = true;
    // This baseline has to give a value first; otherwise the empty results expected in the loop
    // would prove nothing.
    ASSERT_EQ(UstawNieRozliczaj(s), true);
    // The list holds pointers to bool members, and each pass flips just one of them on a copy. Any
    // single flip must already be enough to leave the box untouched.
    for (auto zmiana : {&StanRozliczenia::NowyZapis, &StanRozliczenia::DomyslneZastosowane,
                        &StanRozliczenia::NieRozliczajRecznie}) {
        StanRozliczenia t = s;
        t.*zmiana = !(t.*zmiana);
        EXPECT_FALSE(UstawNieRozliczaj(t).has_value());
    }
}

} // namespace model_register_test
} // namespace qx::book
