// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT line's exact arithmetic: one rounding to the grosz, half away from
// zero, negatives too, and the agreement test without tolerance.
#include "vat/vat_line.h"
#include "support/qt_printers.h"
#include <gtest/gtest.h>

namespace qx::vat {
namespace {

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

TEST(VatLineArithmetic, GrossAndNetRoundOnceHalfAwayFromZero)
{
    struct {
        const char* label;
        const char* kwota;
        bool zNetto;
        const char* wynik;   // gross from net, or net from gross
    } przypadki[] = {
        {"23 %", "100", true, "123.00"},
        {"23 %", "100", false, "81.30"},
        {"23 %", "0.50", true, "0.62"},      // 0.615 up
        {"23 %", "-0.50", true, "-0.62"},    // and down, away from zero
        {"8  %", "10.01", true, "10.81"},    // 10.8108
        {"8 %", "10.01", true, "10.81"},
        {"5  %", "0.10", true, "0.11"},      // 0.105: a single float would give 0.10
        {"23 %", "0.01", false, "0.01"},
        {"23 %", "12345678901.23", true, "15185185048.51"},   // 128-bit, no overflow of a double's digits
        {"0  %", "7.77", true, "7.77"},
        // From gross the VAT is rounded, not the net: on a half grosz the
        // grosz goes to the VAT.
        {"4  %", "0.13", false, "0.12"},     // VAT 0.005 up to 0.01
        {"4  %", "-0.13", false, "-0.12"},
        {"12 %", "0.42", false, "0.37"},     // VAT 0.045 up to 0.05
        {"4  %", "1000.05", false, "961.59"},   // VAT 38.4635
    };
    for (const auto& p : przypadki) {
        const auto procent = ProcentZOpisu(QString::fromLatin1(p.label));
        ASSERT_TRUE(procent) << p.label;
        const Currency w = p.zNetto ? BruttoZNetto(zl(p.kwota), *procent) : NettoZBrutto(zl(p.kwota), *procent);
        EXPECT_EQ(w, zl(p.wynik)) << p.label << " " << p.kwota;
        if (!p.zNetto)
            EXPECT_EQ(VatZBrutto(zl(p.kwota), *procent), zl(p.kwota) - w) << p.label << " " << p.kwota;
    }
    EXPECT_FALSE(ProcentZOpisu(QStringLiteral("ZW ")));
    EXPECT_EQ(ProcentZOpisu(QStringLiteral(" 8  %")), 8);
}

TEST(VatLineArithmetic, AgreementHasNoToleranceBeyondRounding)
{
    struct {
        const char *n, *v, *g;
        bool odBrutto, zgodne;
    } przypadki[] = {
        {"100", "23", "123", false, true},
        {"100", "23.01", "123.01", false, false},
        {"100", "22", "122", false, false},
        {"81.30", "18.70", "100", true, true},
        {"81.31", "18.69", "100", true, false},   // from gross the net is 81.30
        {"81.31", "18.70", "100.01", false, true},   // 100.0113 rounds to 100.01
        {"0", "0", "0", false, true},
        {"-100", "-23", "-123", false, true},
        {"100.004", "23", "123", false, true},    // amounts compare after rounding
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CzyKwotyZgodne(zl(p.n), zl(p.v), zl(p.g), 23, p.odBrutto), p.zgodne) << p.n << "/" << p.v << "/" << p.g;
    EXPECT_TRUE(CzyKwotyZgodne(zl("0.12"), zl("0.01"), zl("0.13"), 4, true));
    EXPECT_FALSE(CzyKwotyZgodne(zl("0.13"), zl("0"), zl("0.13"), 4, true));
}

// "Licz VAT" follows the rule the line's amounts were counted with.
TEST(VatLineArithmetic, AgreementByTheRuleOfTheLastRecompute)
{
    const struct {
        const char* opis;
        void (*zrob)(LiniaVatZapisu& l);
        bool zgodna;   // the line itself and a copy of it
    } przypadki[] = {
        {"typed gross", [](LiniaVatZapisu& l) { l.WpiszBrutto(zl("0.13")); }, true},
        {"typed net", [](LiniaVatZapisu& l) { l.WpiszNetto(zl("0.12")); }, true},
        {"the net of a gross line typed again", [](LiniaVatZapisu& l) {
             l.WpiszBrutto(zl("0.13"));
             l.WpiszNetto(zl("0.12"));
         }, true},
        {"the form's amounts counted from gross",
         [](LiniaVatZapisu& l) { l.UstawKwotyZBrutto(zl("0.13"), zl("0.01"), zl("0.12")); }, true},
        {"the same amounts from elsewhere", [](LiniaVatZapisu& l) { l.UstawKwoty(zl("0.13"), zl("0.01"), zl("0.12")); },
         false},
        {"zeroed after gross", [](LiniaVatZapisu& l) {
             l.WpiszBrutto(zl("0.13"));
             l.Wyzeruj();
             l.UstawKwoty(zl("0.13"), zl("0.01"), zl("0.12"));
         }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        LiniaVatZapisu l(QStringLiteral("4  %"));
        p.zrob(l);
        EXPECT_EQ(l.CzyKwotyZgodneZeStawka(), p.zgodna);
        LiniaVatZapisu kopia(QStringLiteral("4  %"));
        kopia.KopiujZ(l);
        EXPECT_EQ(kopia.Przeliczaj, p.zgodna);
    }
}

} // namespace
} // namespace qx::vat
