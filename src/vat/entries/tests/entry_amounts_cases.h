// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/emess_out.h"
#include "support/amount_text.h"
#include "vat/entries/entry_amounts.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// One table of amount cases run through both entry forms' models: the same
// edits on a new sale entry, each form's outcome side by side. Where the
// columns differ, the form's own rule decides (RegulyKwotStawek).
namespace qx::vat::entry_amounts_cases {

struct Krok {
    // 'S' the combo's item; 'N', 'V', 'B' the main line's net, VAT, gross;
    // 'n', 'v', 'b' a per-rate line's; 'k' a single amount; 'W' the
    // recompute asked for (WymusPrzeliczenie).
    char co;
    int id;
    const char* tekst;   // the item or the amount
};

struct Wynik {
    const char* stawka;   // the combo's text
    bool widoczna;        // the combo shows (one rate in use at most)
    const char* netto;    // the main line
    const char* vat;
    const char* brutto;
    const char* vatRazem;
    const char* bruttoRazem;
    // "Licz VAT" of the main line and of the chosen rate's line: 1 ticked,
    // 0 clear, -1 not looked at.
    int liczVat = -1;
    int liczVatStawki = -1;
};

struct Przypadek {
    const char* opis;
    bool odBrutto;   // the main line counts from gross (the margin register)
    std::initializer_list<Krok> kroki;
    Wynik ksiega;
    Wynik rejestr;
};

// The book's column first, the register's second.
inline const Przypadek kPrzypadki[] = {
    {"net first at 23 %", false, {{'S', 0, "23 %"}, {'N', 0, "1000.00"}},
     {"23 %", true, "1000.00", "230.00", "1230.00", "230.00", "1230.00"},
     {"23 %", true, "1000.00", "230.00", "1230.00", "230.00", "1230.00"}},
    {"gross first at 8 %", false, {{'S', 0, "8  %"}, {'B', 0, "108.00"}},
     {"8  %", true, "100.00", "8.00", "108.00", "8.00", "108.00"},
     {"8  %", true, "100.00", "8.00", "108.00", "8.00", "108.00"}},
    {"gross first at 23 % rounds the net once", false, {{'S', 0, "23 %"}, {'B', 0, "100.00"}},
     {"23 %", true, "81.30", "18.70", "100.00", "18.70", "100.00"},
     {"23 %", true, "81.30", "18.70", "100.00", "18.70", "100.00"}},
    {"a typed VAT stops the rate", false, {{'S', 0, "23 %"}, {'N', 0, "100.00"}, {'V', 0, "22.99"}},
     {"23 %", true, "100.00", "22.99", "122.99", "22.99", "122.99"},
     {"23 %", true, "100.00", "22.99", "122.99", "22.99", "122.99"}},
    {"0 % takes the net only", false, {{'S', 0, "0  %"}, {'N', 0, "50.00"}},
     {"0  %", true, "50.00", "0.00", "50.00", "0.00", "50.00"},
     {"0  %", true, "50.00", "0.00", "50.00", "0.00", "50.00"}},
    {"NP from the main line", false, {{'S', 0, "NP "}, {'N', 0, "70.00"}},
     {"NP ", true, "70.00", "0.00", "70.00", "0.00", "70.00"},
     {"NP ", true, "70.00", "0.00", "70.00", "0.00", "70.00"}},
    {"a ZW amount alone chooses ZW", false, {{'k', 12, "40.00"}},
     {"ZW ", true, "40.00", "0.00", "40.00", "0.00", "40.00"},
     {"ZW ", true, "40.00", "0.00", "40.00", "0.00", "40.00"}},
    {"a line typed from gross", false, {{'b', 2, "123.00"}},
     {"23 %", true, "100.00", "23.00", "123.00", "23.00", "123.00"},
     {"23 %", true, "100.00", "23.00", "123.00", "23.00", "123.00"}},
    {"two rates: the main line holds the totals", false, {{'n', 2, "1000.00"}, {'n', 5, "100.00"}},
     {"23 %", false, "1100.00", "238.00", "1338.00", "238.00", "1338.00"},
     {"23 %", false, "1100.00", "238.00", "1338.00", "238.00", "1338.00"}},
    {"one of two emptied: the other rate again", false, {{'n', 2, "1000.00"}, {'k', 12, "50.00"}, {'n', 2, "0.00"}},
     {"ZW ", true, "50.00", "0.00", "50.00", "0.00", "50.00"},
     {"ZW ", true, "50.00", "0.00", "50.00", "0.00", "50.00"}},
    // The book recomputes the main line from its net on every rate change;
    // the register moves the amounts as they stand unless asked.
    {"a change of rate", false, {{'S', 0, "23 %"}, {'N', 0, "1000.00"}, {'S', 0, "8  %"}},
     {"8  %", true, "1000.00", "80.00", "1080.00", "80.00", "1080.00"},
     {"8  %", true, "1000.00", "230.00", "1230.00", "230.00", "1230.00"}},
    {"a change of rate with the recompute asked for", false,
     {{'S', 0, "23 %"}, {'N', 0, "1000.00"}, {'W', 0, ""}, {'S', 0, "8  %"}},
     {"8  %", true, "1000.00", "80.00", "1080.00", "80.00", "1080.00"},
     {"8  %", true, "1000.00", "80.00", "1080.00", "80.00", "1080.00"}},
    // Counting from gross, the register keeps the gross; the book, whose
    // forms never count from gross, keeps the net.
    {"the gross recompute", true, {{'S', 0, "23 %"}, {'B', 0, "1230.00"}, {'W', 0, ""}, {'S', 0, "8  %"}},
     {"8  %", true, "1000.00", "80.00", "1080.00", "80.00", "1080.00"},
     {"8  %", true, "1138.89", "91.11", "1230.00", "91.11", "1230.00"}},
    {"the gross recompute to 0 %", true, {{'S', 0, "23 %"}, {'B', 0, "123.00"}, {'W', 0, ""}, {'S', 0, "0  %"}},
     {"0  %", true, "100.00", "0.00", "100.00", "0.00", "100.00"},
     {"0  %", true, "123.00", "0.00", "123.00", "0.00", "123.00"}},
    // The register's main line takes the export amount too, which no combo
    // item names; the book's only the rates its combo offers.
    {"an export amount before a ZW amount", false, {{'k', 11, "500.00"}, {'k', 12, "40.00"}},
     {"ZW ", true, "40.00", "0.00", "40.00", "0.00", "540.00"},
     {"", true, "500.00", "0.00", "500.00", "0.00", "540.00"}},
    // The book finds a label to the letter, the register without blanks.
    {"a label without its second blank", false, {{'S', 0, "23 %"}, {'N', 0, "100.00"}, {'S', 0, "8 %"}},
     {"", true, "100.00", "23.00", "123.00", "23.00", "123.00"},
     {"8  %", true, "100.00", "23.00", "123.00", "23.00", "123.00"}},
    // From gross the VAT is rounded (VAT 0.005 gives 0.01), and the line
    // counted from gross agrees with its rate, its copies too.
    {"gross on a half grosz of VAT", false, {{'S', 0, "4  %"}, {'B', 0, "0.13"}},
     {"4  %", true, "0.12", "0.01", "0.13", "0.01", "0.13", 1, 1},
     {"4  %", true, "0.12", "0.01", "0.13", "0.01", "0.13", 1, 1}},
    {"a negative gross on a half grosz", false, {{'S', 0, "4  %"}, {'B', 0, "-0.39"}},
     {"4  %", true, "-0.37", "-0.02", "-0.39", "-0.02", "-0.39", 1, 1},
     {"4  %", true, "-0.37", "-0.02", "-0.39", "-0.02", "-0.39", 1, 1}},
    // The main line takes a typed rate line's amounts before its label:
    // its "Licz VAT" is not looked at here.
    {"a rate line typed from gross", false, {{'b', 14, "0.13"}},
     {"4  %", true, "0.12", "0.01", "0.13", "0.01", "0.13", -1, 1},
     {"4  %", true, "0.12", "0.01", "0.13", "0.01", "0.13", -1, 1}},
    {"gross at 23 % the net does not give back", false, {{'S', 0, "23 %"}, {'B', 0, "0.13"}},
     {"23 %", true, "0.11", "0.02", "0.13", "0.02", "0.13", 1, 1},
     {"23 %", true, "0.11", "0.02", "0.13", "0.02", "0.13", 1, 1}},
    {"net typed again after gross", false, {{'S', 0, "23 %"}, {'B', 0, "0.13"}, {'N', 0, "0.11"}},
     {"23 %", true, "0.11", "0.03", "0.14", "0.03", "0.14", 1, 1},
     {"23 %", true, "0.11", "0.03", "0.14", "0.03", "0.14", 1, 1}},
};

inline void wykonaj(KwotyStawekZapisu& m, const Krok& k)
{
    const Currency x = k.co == 'S' || k.co == 'W' ? Currency() : qx::test::zl(k.tekst);
    switch (k.co) {
    case 'S': m.WybierzStawke(QString::fromLatin1(k.tekst)); break;
    case 'N': m.WpiszNettoGlowne(x); break;
    case 'V': m.WpiszVatGlowny(x); break;
    case 'B': m.WpiszBruttoGlowne(x); break;
    case 'n': m.WpiszNettoStawki(k.id, x); break;
    case 'v': m.WpiszVatStawki(k.id, x); break;
    case 'b': m.WpiszBruttoStawki(k.id, x); break;
    case 'k': m.WpiszKwoteStawki(k.id, x); break;
    case 'W': m.WymusPrzeliczenie = true; break;
    default: FAIL() << "no step " << k.co;
    }
}

// The case's edits on a model prepared as a new sale entry, then its
// outcome against the form's column.
inline void sprawdz(KwotyStawekZapisu& m, const Przypadek& p, const Wynik& w)
{
    SCOPED_TRACE(p.opis);
    for (const Krok& k : p.kroki)
        wykonaj(m, k);
    EXPECT_EQ(m.TekstStawki(), QString::fromLatin1(w.stawka));
    EXPECT_EQ(m.StawkaWidoczna, w.widoczna);
    EXPECT_EQ(qx::test::grosze(m.Glowna.Netto()), w.netto);
    EXPECT_EQ(qx::test::grosze(m.Glowna.Vat()), w.vat);
    EXPECT_EQ(qx::test::grosze(m.Glowna.Brutto()), w.brutto);
    EXPECT_EQ(qx::test::grosze(m.VatRazem), w.vatRazem);
    EXPECT_EQ(qx::test::grosze(m.BruttoRazem), w.bruttoRazem);
    if (w.liczVat >= 0)
        EXPECT_EQ(m.Glowna.Przeliczaj, w.liczVat == 1);
    if (w.liczVatStawki >= 0) {
        const LiniaVatZapisu* l = m.Linia(StawkiVAT.IdStawki(m.TekstStawki()));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Przeliczaj, w.liczVatStawki == 1);
    }
    EXPECT_FALSE(m.BlokadaZmianVAT);
}

// The rules besides the amounts, each form's outcome.
struct Zasady {
    bool blokadaPoZerowaniu;      // the guard set before zeroing the lines
    bool liczVatPoRozwinieciu;    // "Licz VAT" open after the drop-down on closed boxes
    const char* etykietaBezStawki;   // the main line's label after a change with no rate
};
inline const Zasady kZasadyKsiegi{false, true, "x"};
inline const Zasady kZasadyRejestru{true, false, "-1"};

inline void sprawdzZasady(KwotyStawekZapisu& m, const Zasady& z)
{
    m.BlokadaZmianVAT = true;
    m.WyzerujLinieStawek();
    EXPECT_EQ(m.BlokadaZmianVAT, z.blokadaPoZerowaniu);
    m.BlokadaZmianVAT = false;

    m.Glowna.UstawDostepnosc(false, true);
    m.CStawkaVATDropDown();
    EXPECT_TRUE(m.Glowna.NettoDostepne);
    EXPECT_TRUE(m.Glowna.BruttoDostepne);
    EXPECT_EQ(m.Glowna.PrzeliczajDostepne, z.liczVatPoRozwinieciu);

    m.IndeksStawki = -1;
    m.Glowna.Etykieta = QStringLiteral("x");
    m.CStawkaVATChange(false);
    EXPECT_EQ(m.Glowna.Etykieta, QString::fromLatin1(z.etykietaBezStawki));
}

// An amount typed into a form's main line and what the saved row holds:
// the box takes two decimals only, and a line typed from gross keeps its
// VAT and "Licz VAT" by the rule of gross (the VAT rounded, 0.005 up).
struct KwotaWpisana {
    const char* stawka;
    bool zBrutto;
    const char* tekst;
    const char* widac;   // the box after typing
    qlonglong netto, vat;
    const char *n, *v;
    int linia;   // the rate's line on "Kwoty w VAT"
};
inline const KwotaWpisana kKwotyWpisane[] = {
    {"23 %", false, "10,005", "10,00", 100000, 23000, "N23", "V23", 0},
    {"23 %", true, "12,345", "12,34", 100300, 23100, "N23", "V23", 0},
    {"4  %", true, "0,13", "0,13", 1200, 100, "N4", "V4", 7},
    {"23 %", true, "0,13", "0,13", 1100, 200, "N23", "V23", 0},
};

// A save that must refuse an amount below a grosz, the amount as the
// message writes it.
template <class Zapis>
void oczekujOdmowyGroszy(Zapis zapisz, const char* kwota)
{
    try {
        zapisz();
        ADD_FAILURE() << "saved";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Błąd programu: kwota %1 nie jest kwotą w pełnych groszach. "
                                              "Nic nie zapisano.")
                                   .arg(QString::fromLatin1(kwota)));
    }
}

} // namespace qx::vat::entry_amounts_cases
