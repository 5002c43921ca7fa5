// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/summing/summing_layout.h"
#include "core/common/formatter.h"
#include "vat/summing/register_report.h"
#include <numeric>

namespace qx::vat {
namespace {

// The same rate order as the pairs in SumowaneKolumny. Key digits 1 to 9 pick an entry at the
// digit less one.
const char* const KodyPionowe[] = {"23", "22", "12", "8", "7", "5", "5n", "4", "3"};
// Key digits 10 to 18, in the order of the slots from SlotN0 to SlotArt28: digit 13 is WDT, at
// slot 21.
const char* const Pojedyncze[] = {"N0", "TF", "N0E", "WDT", "WNT", "NZW", "NNP", "NPT", "NArt28Art100"};
// The same order as the results 0 to 3 of RodzajNaleznego.
const char* const Naleznego[] = {"WNT", "IU", "C210", "IT"};

struct PodpisPoziomy {
    const char* podpis;
    const char* kolumna;
};
// The order here is the column order of the horizontal layout. Find an entry by kolumna and not by
// its caption: "N 6%" stands over N5 and "N 5%" over N5n.
const PodpisPoziomy PodpisyPoziome[] = {
    {"N 23%", "N23"}, {"V 23%", "V23"}, {"N 22%", "N22"}, {"V 22%", "V22"}, {"N 12%", "N12"}, {"V 12%", "V12"},
    {"N 8%", "N8"},   {"V 8%", "V8"},   {"N 7%", "N7"},   {"V 7%", "V7"},   {"N 6%", "N5"},   {"V 6%", "V5"},
    {"N 5%", "N5n"},  {"V 5%", "V5n"},  {"N 4%", "N4"},   {"V 4%", "V4"},   {"N 3%", "N3"},   {"V 3%", "V3"},
    {"0%", "N0"},     {"0 Exp", "N0E"}, {"ZW", "NZW"},    {"NP", "NNP"},    {"TF", "NTF"},    {"SPZ", "NDK"},
};

// Captions such as "Imp. usług" hold letters outside ASCII, which a Latin-1 conversion would
// garble.
QString Utf(const char* s)
{
    return QString::fromUtf8(s);
}

// The category amounts of one vertical rate row (key digits 1-18 or 1-4).
QStringList KolumnyKotwicyPionowej(int tryb, int cyfry)
{
    // cyfry is used as an index unchecked: it must be 1 to 4 here and 1 to 18 in the other modes,
    // the range UkladSumowania loops over.
    if (tryb == TrybNalezny)
        return {QStringLiteral("Netto") + Utf(Naleznego[cyfry - 1]), QStringLiteral("VAT") + Utf(Naleznego[cyfry - 1])};
    if (tryb == TrybSprzedaz)
        return cyfry <= 9 ? QStringList{QStringLiteral("N") + Utf(KodyPionowe[cyfry - 1]),
                                        QStringLiteral("V") + Utf(KodyPionowe[cyfry - 1])}
                          : QStringList{Utf(Pojedyncze[cyfry - 10])};
    // Purchases need six names in the order of the Netto and VAT columns for C, P and B. A single
    // amount has no VAT, so KolumnaPusta holds that place: digit 10 gives N0C, blank, N0P, blank,
    // N0B, blank.
    QStringList k;
    for (const char* p : {"C", "P", "B"}) {
        if (cyfry <= 9)
            k << QStringLiteral("N") + Utf(KodyPionowe[cyfry - 1]) + Utf(p)
              << QStringLiteral("V") + Utf(KodyPionowe[cyfry - 1]) + Utf(p);
        else
            k << Utf(Pojedyncze[cyfry - 10]) + Utf(p) << KolumnaPusta;
    }
    return k;
}

// A count of zero or less gives an empty text; KomorkaOpisu relies on this when no room is left
// for dots.
QString Powtorz(QChar c, int n)
{
    return n > 0 ? QString(n, c) : QString();
}

// Text wider than w is returned whole, never cut, so an amount keeps all its digits and the line
// grows instead.
QString DoPrawej(const QString& t, int w)
{
    return t.size() >= w ? t : Powtorz(QLatin1Char(' '), w - int(t.size())) + t;
}

// A column after the first, to the right of its width and at least one
// blank after the column before it, even when its text fills the width.
QString KolumnaPoPierwszej(const QString& t, int w)
{
    // The blank is part of the width: "12,00" in width 8 gets three blanks in front. A text of 8
    // characters in width 8 comes out as 9.
    return QLatin1Char(' ') + DoPrawej(t, w - 1);
}

} // namespace

// Podpisy and KolumnyStawek are parallel lists, and the category names of an anchor follow the
// same column order. A column added to one has to be added to the others at the same place.
UkladDrzewaSumowania UkladSumowania(int tryb, bool poziomy)
{
    UkladDrzewaSumowania u;
    if (!poziomy) {
        u.Zbior = 4;
        if (tryb == TrybNaliczony) {
            u.Podpisy = {QStringLiteral("Netto [C]"), QStringLiteral("VAT [C]"), QStringLiteral("Netto [P]"),
                         QStringLiteral("VAT [P]"),   QStringLiteral("Netto [B]"), QStringLiteral("VAT [B]")};
            u.KolumnyStawek = {QStringLiteral("NettoC"), QStringLiteral("VATC"), QStringLiteral("NettoP"),
                               QStringLiteral("VATP"),   QStringLiteral("NettoB"), QStringLiteral("VATB")};
        } else {
            u.Podpisy = {QStringLiteral("Netto"), QStringLiteral("VAT")};
            u.KolumnyStawek = {QStringLiteral("Netto"), QStringLiteral("VAT")};
        }
        // VAT due has a row for each of its four kinds; the other modes have nine rates and nine
        // single amounts.
        const int ostatnia = tryb == TrybNalezny ? 4 : 18;
        // The key is built from the group and the row digits: group 2 with row 18 gives 2118. All
        // rows of group 1 come before those of group 2.
        for (int g = 1; g <= 2; ++g)
            for (int i = 1; i <= ostatnia; ++i)
                u.Kotwice.append({g * 1000 + 100 + i, g == 1 ? 6 : 7, KolumnyKotwicyPionowej(tryb, i)});
        return u;
    }
    u.Zbior = 5;
    if (tryb == TrybNalezny) {
        const char* const podpisy[] = {"WNT", "Imp. usług", "C2.12", "Imp. towarów"};
        QStringList kategorie;
        // The column is named with "N" and the category with "Netto", as in NWNT and NettoWNT,
        // while VATWNT serves for both.
        for (int i = 0; i < 4; ++i) {
            u.Podpisy << QStringLiteral("N ") + Utf(podpisy[i]) << QStringLiteral("V ") + Utf(podpisy[i]);
            u.KolumnyStawek << QStringLiteral("N") + Utf(Naleznego[i]) << QStringLiteral("VAT") + Utf(Naleznego[i]);
            kategorie << QStringLiteral("Netto") + Utf(Naleznego[i]) << QStringLiteral("VAT") + Utf(Naleznego[i]);
        }
        u.Kotwice = {{1000, 6, kategorie}, {2100, 7, kategorie}};
        return u;
    }
    const bool zakup = tryb == TrybNaliczony;
    for (const PodpisPoziomy& k : PodpisyPoziome) {
        // Purchases have no NDK column, so they show 23 columns where sales show 24.
        if (zakup && QLatin1String(k.kolumna) == QLatin1String("NDK"))
            continue;
        u.Podpisy << Utf(k.podpis);
        u.KolumnyStawek << Utf(k.kolumna);
    }
    // Reads u.KolumnyStawek when called, so it may run only after the loop above has filled the
    // list. For purchases N23 becomes N23C; for sales the names stay as they are, except that NTF
    // becomes TF.
    auto kategorie = [&](const QString& przyrostek) {
        QStringList k;
        for (const QString& n : u.KolumnyStawek)
            k << (!zakup && n == QLatin1String("NTF") ? QStringLiteral("TF") : n + przyrostek);
        return k;
    };
    if (!zakup) {
        u.Kotwice = {{1000, 6, kategorie({})}, {2000, 7, kategorie({})}};
    } else {
        // Each deduction has its own pair of anchors: code 4 with group 1 gives 41000, with the
        // categories ending in B.
        const int kody[] = {1, 2, 4};
        const char* const przyrostki[] = {"C", "P", "B"};
        for (int o = 0; o < 3; ++o)
            for (int g = 1; g <= 2; ++g)
                u.Kotwice.append({kody[o] * 10000 + g * 1000, g == 1 ? 6 : 7, kategorie(Utf(przyrostki[o]))});
    }
    return u;
}

// The first two lines and the posted or buffered line appear in every legend; the rest depend on
// layout and mode. The flag is true on the title lines.
QList<LiniaLegendy> LegendaSumowania(int tryb, bool poziomy, bool bufor)
{
    QList<LiniaLegendy> l{{QStringLiteral("Uwaga"), true},
                          {QStringLiteral("Pokazano tylko stawki, dla których wartość kwot netto lub VAT jest różna "
                                          "od zera."),
                           false}};
    if (!poziomy && tryb == TrybNaliczony)
        l << LiniaLegendy{QStringLiteral("Oznaczenia kolumn"), true}
          << LiniaLegendy{QStringLiteral("[C] - odliczenie całkowite"), false}
          << LiniaLegendy{QStringLiteral("[P] - odliczenie proporcjonalne"), false}
          << LiniaLegendy{QStringLiteral("[B] - bez odliczenia"), false};
    if (poziomy && tryb == TrybNalezny)
        l << LiniaLegendy{QStringLiteral("C2.12 - dostawa towarów, dla której podatnikiem jest nabywca."), false};
    l << LiniaLegendy{QStringLiteral("Uwzględniono tylko dokumenty ")
                          + (bufor ? QStringLiteral("niezaksięgowane (w buforze)") : QStringLiteral("zaksięgowane")),
                      false};
    if (!poziomy)
        l << LiniaLegendy{QStringLiteral("Uwzględniono tylko dokumenty ze wskazaną datą obowiązku podatkowego"),
                          false};
    return l;
}

// The same menu item means a level two deeper in the vertical layout, except tag 3, which is level
// 1 in both. An unknown tag gives -2, distinct from the -1 of tag 0.
int PoziomDlaPozycjiMenu(int tag, bool poziomy)
{
    switch (tag) {
    case 0: return -1;
    case 1: return poziomy ? 2 : 4;
    case 2: return poziomy ? 1 : 3;
    case 3: return 1;
    default: return -2;
    }
}

QString KomorkaOpisu(const QString& tekst, int poziom, int szerokosc, int wciecie)
{
    // The dots leave room for the indent, which the right alignment then turns into leading
    // blanks. "Suma" at level 2 with width 20 and indent 3 gets 10 dots and 6 blanks in front. A
    // long text gets no dots and eats into the indent, and beyond the width it pushes the line
    // out.
    const int kropki = szerokosc - int(tekst.size()) - poziom * wciecie;
    return DoPrawej(tekst + Powtorz(QLatin1Char('.'), kropki), szerokosc);
}

QList<LiniaWydruku> WydrukSumowania(const DaneWydrukuSumowania& d)
{
    // The rules are as long as all column widths together; a row whose text overflows its column
    // runs past them.
    const int razem = std::accumulate(d.Szerokosci.begin(), d.Szerokosci.end(), 0);
    const QString data = QStringLiteral("dd.MM.yyyy");
    QList<LiniaWydruku> l;
    l << LiniaWydruku{Powtorz(QLatin1Char('='), razem)}
      << LiniaWydruku{QStringLiteral("Firma   :\t") + d.Firma}
      << LiniaWydruku{QStringLiteral("Rejestr :\t") + d.Rejestr}
      << LiniaWydruku{QStringLiteral("Okres od ") + FormatujDate(d.Od, data) + QStringLiteral(" do ")
                      + FormatujDate(d.Do, data)}
      << LiniaWydruku{Powtorz(QLatin1Char('='), razem)} << LiniaWydruku{};
    QString naglowek;
    for (int i = 0; i < d.Podpisy.size(); ++i) {
        // value() gives 0 for a missing width, so a column without one is skipped just like a
        // column of width 0.
        const int w = d.Szerokosci.value(i);
        if (w == 0)
            continue;
        naglowek += i == 0 ? d.Podpisy[i].leftJustified(w) : KolumnaPoPierwszej(d.Podpisy[i], w);
    }
    l << LiniaWydruku{naglowek};
    // Amount i belongs to column i + 1, since column 0 holds the description. The width test is
    // the one used for the heading, which keeps amounts under their captions when a column is
    // hidden.
    for (const WierszWydruku& w : d.Wiersze) {
        QString t = KomorkaOpisu(w.Tekst, w.Poziom, d.Szerokosci.value(0), d.Wciecie);
        for (int i = 0; i < w.Kwoty.size(); ++i)
            if (const int s = d.Szerokosci.value(i + 1); s != 0)
                t += KolumnaPoPierwszej(w.Kwoty[i], s);
        // Rows of levels 0 and 1 are set apart from the deeper ones by the last two values.
        l << LiniaWydruku{t, w.Poziom <= 1, w.Poziom <= 1 ? 1 : 0};
    }
    l << LiniaWydruku{Powtorz(QLatin1Char('-'), razem)};
    for (const QString& s : d.Legenda)
        l << LiniaWydruku{s};
    return l;
}

} // namespace qx::vat
