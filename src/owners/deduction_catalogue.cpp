// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/deduction_catalogue.h"
#include <array>

namespace qx::owners {

namespace {

// Holds fixed trees of tax deduction items as constant arrays and answers lookups by tree name,
// row position and record id. A tree is a flat list read from top to bottom, where the first
// number of a row is its depth and G marks a heading that has no record of its own. The Drzewa
// table ties the arrays to a name and a year, and the functions below go through it. Everything is
// constant, so the functions share no changing state and can be called in any order.
constexpr int G = GrupaEwidencji;

// A row's parent is the nearest row above it with a smaller depth, so the order carries the
// structure. Positions matter too: PobierzIdEwidencjiWezla finds a row by its index, and an
// inserted row shifts all those after it. In this tree the id is 2000010000 plus the number in the
// label, so "44 - Darowizny" has 2000010044. No other tree uses these ids.
constexpr TWezelEwidencji ProTree200001[] = {
    {0, "Składniki PIT-5", "", G},
    {1, "Odliczenia od dochodu", "", G},
    {2, "Art 26 Ust.1 Ustawy", "", G},
    {3, "35 - Straty poniesione w wyniku powodzi w lipcu 1997", "", 2000010035},
    {3, "36 - Renty i inne trwałe ciężary", "", 2000010036},
    {3, "37 - Zapłacone składki na ubezpieczenia", "", 2000010037},
    {3, "38 - Składki na rzecz organizacji", "", 2000010038},
    {3, "39 - Zwrot nienależnie pobranych emerytur i rent", "", 2000010039},
    {3, "40 - Zwrot nienależnie pobranych świadczeń", "", 2000010040},
    {3, "41 - Wydatki na cele rehabilitacyjne", "", 2000010041},
    {3, "42 - Kwota obniżki za wydobywanie kopalin", "", 2000010042},
    {3, "43 - Budowa budynku mieszkalnego wielorodzinnego wielorodzinnego po 1996", "", 2000010043},
    {3, "44 - Darowizny", "", 2000010044},
    {2, "Art 2 Ust. 1 i Art.3 Ustawy z 21.11.1996", "", G},
    {3, "45 - Budowa budynku mieszkalnego wielorodzinnego do 1996", "", 2000010045},
    {2, "Wydatki mieszkaniowe z lat ubiegłych", "", G},
    {3, "47 - Nie zrealizowane ulgi mieszkaniowe", "", 2000010047},
    {3, "48 - Wydatki na cele mieszkaniowe", "", 2000010048},
    {2, "Inne odliczenia", "", G},
    {3, "50 - Inne", "", 2000010050},
    {2, "Wydatki inwestycyjne", "", G},
    {3, "51 - Na podstawie Art 26a ustawy", "", 2000010051},
    {3, "52 - Zgodne z Art 26a Ust. 13 pkt 1 ustawy", "", 2000010052},
    {3, "53 - Premia inwestycyjna", "", 2000010053},
    {3, "54 - Rozporządzenie RM z 24.01.1995", "", 2000010054},
    {3, "55 - P. 10 w/w rozporządzenia", "", 2000010055},
    {3, "57 - Inne wydatki", "", 2000010057},
    {2, "Ulgi inwestycyjne", "", G},
    {3, "58 - Wydatki inwestycyjne na podstawie rozporządzenia RM z 24.01.1995", "", 2000010058},
    {3, "59 - Wydatki inwestycyjne na podstawie rozporządzenia RM z 24.01.1994", "", 2000010059},
    {3, "60 - Dodatkowa obniżka", "", 2000010060},
    {3, "62 - Inne ulgi inwestycyjne", "", 2000010062},
    {3, "64 - Dochód zwolniony od podatku", "", 2000010064},
    {2, "Ustalenie podstawy obliczenia podatku/straty", "", G},
    {3, "66 - Dochód po utracie zwolnienia z tytułu ulg inwestycyjnych", "", 2000010066},
    {3, "67 - Dochód po utracie zwolnienia z tytułu przepisów z 20.10.1994", "", 2000010067},
    {3, "68 - Kwota dokonanych odliczeń, do których podatnik utracił prawo z Art.26a Ust 25", "", 2000010068},
    {3, "70 - Kwota dokonanych odliczeń, do których podatnik utracił prawo", "", 2000010070},
    {2, "Należny podatek", "", G},
    {3, "77 - Ulgi inwestycyjne przed dniem 1.01.1992", "", 2000010077},
    {3, "78 - Ulgi za wyszkolenie uczniów", "", 2000010078},
    {3, "80 - Inne ulgi", "", 2000010080},
    {3, "91 - Składki na ubezpieczenie zdrowotne", "", 2000010091},
    {3, "95 - Zapłacone zaliczki na podatek dochodowy", "", 2000010095},
    {3, "96 - Należny zryczałtowany podatek dochodowy", "", 2000010096},
};

// Here too the id ends in the label's number, 2001010035 for item 35. Later trees take over many
// of these ids under other item numbers, so an id must keep its meaning once it is in use.
constexpr TWezelEwidencji ProTree200101[] = {
    {0, "Składniki PIT-5", "", G},
    {1, "Dochód po odliczeniu dochodu zwolnionego i strat", "", G},
    {2, "32 - Dochód zwolniony od podatku", "", 2001010032},
    {1, "Odliczenia do dochodu", "", G},
    {2, "Odliczenia od dochodu - Art 26 Ust.1 Ustawy", "", G},
    {3, "35 - Składki na ubezpieczenie społeczne", "", 2001010035},
    {3, "36 - Odliczenia od dochodu", "", 2001010036},
    {2, "Odliczenia od dochodu wydatków na budownictwo", "", G},
    {3, "37 - Wydatki poniesione w latach ubiegłych", "", 2001010037},
    {3, "38 - Wydatki na kontynuację inwestycji rozpoczętych przed 1.01.2001", "", 2001010038},
    {2, "Odliczenia od dochodu wydatków mieszkaniowych", "", G},
    {3, "39 - Wydatki poniesione w latach ubiegłych", "", 2001010039},
    {3, "40 - Wydatki na kontynuację inwestycji rozpoczętych przed 1.01.1997", "", 2001010040},
    {2, "Odliczenia wydatków mieszkaniowych z lat ubiegłych", "", G},
    {3, "41 - Przysługujące lecz niezrealizowane ulgi mieszkaniowe", "", 2001010041},
    {3, "42 - Wydatki na cele mieszkaniowe", "", 2001010042},
    {2, "Inne odliczenia", "", G},
    {3, "44 - Inne", "", 2001010044},
    {2, "Odliczenia z tytułu wydatków inwestycyjnych", "", G},
    {3, "45 - Wydatki inwestycyjne do odliczenia, bez pokrycia w dochodzie za lata ubiegłe", "", 2001010045},
    {3, "46 - Wydatki inwestycyjne i premia do odliczenia na podstawie art. 26a ustawy", "", 2001010046},
    {2, "Dochód zwolniony od podatku", "", G},
    {3, "47 - Dochód zwolniony od podatku", "", 2001010047},
    {2, "Ustalenie podstawy obliczenia podatku/straty", "", G},
    {3, "49 - Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę", "", 2001010049},
    {2, "Należny podatek", "", G},
    {3, "52 - Składki na ubezpieczenie zdrowotne", "", 2001010052},
    {3, "53 - Ulgi inwestycyjne przed dniem 1.01.1992", "", 2001010053},
    {3, "54 - Ulgi za wyszkolenie uczniów", "", 2001010054},
};

// From here on the number in a label and the id part ways: item 34, social insurance, keeps
// 2001010035 from the 2001 tree. The id is what joins the same deduction across years, so it must
// not be worked out from the label. The leading digits are no guide to the tree's year either, as
// 2004010032 for past losses shows.
constexpr TWezelEwidencji ProTree200301[] = {
    {0, "Składniki PIT-5", "", G},
    {1, "D. Dochód po odliczeniu dochodu zwolnionego i strat", "", G},
    {2, "31 - Dochód zwolniony od podatku", "", 2001010032},
    {2, "Straty z lat ubiegłych", "", 2004010032},
    {1, "E. Odliczenia od dochodu", "", G},
    {2, "E.1. Odliczenia od dochodu - Art 26 Ust.1 Ustawy", "", G},
    {3, "34 - Składki na ubezpieczenia społeczne", "", 2001010035},
    {3, "35 - Odliczenia od dochodu", "", 2001010036},
    {2, "E.2. Odliczenia od dochodu wydatków mieszkaniowych", "", G},
    {3, "36 - Wydatki poniesione w latach ubiegłych", "", 2001010039},
    {3, "38 - Wydatki poniesione w roku podatkowym", "", 2003010038},
    {2, "E.3 Inne odliczenia", "", G},
    {3, "40 - Inne odliczenia", "", 2001010044},
    {1, "F. Odliczenie z tytułu wydatków inwestycyjnych", "", G},
    {2, "41 - Dodatkowa obniżka", "", 2001010045},
    {2, "42 - Wydatki inwestycyjne i premia do odliczenia na podstawie art 26a ustawy", "", 2001010046},
    {1, "G. Dochód zwolniony od podatku", "", G},
    {2, "43 - Dochód zwolniony od podatku", "", 2001010047},
    {1, "I. Ustalenie podstawy obliczenia podatku", "", G},
    {2, "45 - Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę", "", 2001010049},
    {1, "J.2. Odliczenia od podatku", "", G},
    {2, "48 - Składki na ubezpieczenie zdrowotne", "", 2001010052},
    {2, "49 - Ulgi inwestycyjne przed dniem 1.01.1992", "", 2001010053},
    {2, "50 - Ulgi za wyszkolenie uczniów", "", 2001010054},
    {2, "52 - Inne odliczenia", "", 2003010052},
};

// Uses no id that the 2003 tree lacks, and leaves out 2001010039 and 2001010046. Housing expenses
// show how wording moves while the id stays: 2003010038 was item 38 there and is item 37 here.
constexpr TWezelEwidencji ProTree200501[] = {
    {0, "Składniki PIT-5", "", G},
    {1, "D.Dochód po odliczeniu dochodu zwolnionego i strat", "", G},
    {2, "31 - Dochód zwolniony od podatku", "", 2001010032},
    {2, "32 - Straty z lat ubiegłych", "", 2004010032},
    {1, "E.Odliczenia od dochodu", "", G},
    {2, "E.1. Odliczenia od dochodu - Art. 26 Ust. 1 ustawy", "", G},
    {3, "34 - Składki na ubezpieczenie społeczne", "", 2001010035},
    {3, "35 - Odliczenia od dochodu", "", 2001010036},
    {2, "E.2. Odliczenia od dochodu wydatków mieszkaniowych", "", G},
    {3, "37 - Wydatki mieszkaniowe", "", 2003010038},
    {2, "E.3. Inne odliczenia", "", G},
    {3, "39 - Inne odliczenia", "", 2001010044},
    {1, "F. Odliczenie z tytułu wydatków inwestycyjnych", "", G},
    {2, "40 - Dodatkowa obniżka", "", 2001010045},
    {1, "G. Dochód zwolniony od podatku", "", G},
    {2, "41 - Dochód zwolniony od podatku", "", 2001010047},
    {1, "I. Ustalenie podstawy obliczenia podatku", "", G},
    {2, "43 - Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę", "", 2001010049},
    {1, "J.2. Odliczenia od podatku", "", G},
    {2, "46 - Składki na ubezpieczenie zdrowotne", "", 2001010052},
    {2, "47 - Ulgi inwestycyjne przed dniem 1.01.1992", "", 2001010053},
    {2, "48 - Ulgi za wyszkolenie uczniów", "", 2001010054},
    {2, "50 - Inne odliczenia", "", 2003010052},
};

// A flat tree: one heading and four items directly below it. All four ids also occur in the 2003,
// 2005 and 2007 trees, under different labels.
constexpr TWezelEwidencji ProTreeL2004[] = {
    {0, "Składniki PIT-5L", "", G},
    {1, "Straty z lat ubiegłych", "", 2004010032},
    {1, "Składki na ubezpieczenie społeczne", "", 2001010035},
    {1, "Kwoty zwiększające podstawę opodatkowania/zmniejszające zysk", "", 2001010049},
    {1, "Składki na ubezpieczenie zdrowotne", "", 2001010052},
};

// Repeats the thirteen ids of the 2005 tree under new item numbers and adds 2013010056 and
// 2013010057. The third field now comes into use: it is the end of the label, kept apart from the
// main text and joined to it by PelnaEtykieta. A heading can have one too, as the E.F. row does.
constexpr TWezelEwidencji ProTree2007[] = {
    {0, "Składniki formularza zaliczki na podatek dochodowy", "", G},
    {1, "D.Dochód po odliczeniu dochodu zwolnionego i strat", "", G},
    {2, "28 - Dochód zwolniony od podatku", "", 2001010032},
    {2, "29 - Straty z lat ubiegłych", "", 2004010032},
    {1, "E.Odliczenia od dochodu", "", G},
    {2, "E.1. Odliczenia od dochodu - Art. 26 Ust. 1 ustawy", "", G},
    {3, "31 - Składki na ubezpieczenie społeczne odliczane", "w ciągu roku", 2001010035},
    {3, "32 - Odliczenia od dochodu [PIT/O cz.B]", "", 2001010036},
    {2, "E.2. Odliczenia od dochodu wydatków mieszkaniowych", "", G},
    {3, "34 - Wydatki mieszkaniowe [PIT/D cz.B1 i B3]", "", 2003010038},
    {2, "E.3. Inne odliczenia", "", G},
    {3, "36 - Inne odliczenia", "", 2001010044},
    {1, "F. Odliczenie z tytułu wydatków inwestycyjnych", "", G},
    {2, "37 - Dodatkowa obniżka", "", 2001010045},
    {1, "G. Dochód zwolniony od podatku", "", G},
    {2, "38 - Dochód zwolniony od podatku", "", 2001010047},
    {1, "I. Ustalenie podstawy obliczenia podatku", "", G},
    {2, "40 - Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę", "", 2001010049},
    {1, "J.2. Odliczenia od podatku", "", G},
    {2, "43 - Składki na ubezpieczenie zdrowotne", "odliczane w ciągu roku", 2001010052},
    {2, "44 - Ulgi inwestycyjne przed dniem 1.01.1992", "", 2001010053},
    {2, "45 - Ulgi za wyszkolenie uczniów", "", 2001010054},
    {2, "47 - Inne odliczenia [PIT/O cz.C, PIT/D cz.C]", "", 2003010052},
    {1, "E.F. Składki na ubezpieczenia odliczane", "tylko w zeznaniu rocznym", G},
    {2, "48. Ubezpieczenie społeczne", "", 2013010056},
    {2, "49. Ubezpieczenie zdrowotne", "", 2013010057},
};

// The main text alone does not identify a row here. Social insurance appears twice with the same
// wording, as 2001010035 ending "w ciągu roku" and as 2013010056 ending "tylko w zeznaniu
// rocznym"; health insurance is paired the same way. Code that shows or compares labels therefore
// needs the full label.
constexpr TWezelEwidencji ProTreeL2007[] = {
    {0, "Składniki formularza zaliczki na podatek dochodowy wg stawki 19%", "", G},
    {1, "Straty z lat ubiegłych", "", 2004010032},
    {1, "Składki na ubezpieczenie społeczne odliczane", "w ciągu roku", 2001010035},
    {1, "Kwoty zwiększające podstawę opodatkowania/zmniejszające zysk", "", 2001010049},
    {1, "Składki na ubezpieczenie zdrowotne odliczane", "w ciągu roku", 2001010052},
    {1, "Wpłaty na indywidualne konto zabezpieczenia emerytalnego IKZE", "", 2013010055},
    {1, "Składki na ubezpieczenie społeczne odliczane", "tylko w zeznaniu rocznym", 2013010056},
    {1, "Składki na ubezpieczenie zdrowotne odliczane", "tylko w zeznaniu rocznym", 2013010057},
};

// These ids form ranges of their own and appear in no other tree. "Inne odliczenia" stands under
// both headings, as 2001011002 and 2001011102, so a label can be told apart only by its heading or
// its id.
constexpr TWezelEwidencji ProTreeR200101[] = {
    {0, "Odliczenia (podatek zryczałtowany)", "", G},
    {1, "Odliczenia od przychodu", "", G},
    {2, "Ubezpieczenia społeczne", "", 2001011001},
    {2, "Inne odliczenia", "", 2001011002},
    {1, "Odliczenia od podatku", "", G},
    {2, "Ubezpieczenia zdrowotne", "", 2001011101},
    {2, "Inne odliczenia", "", 2001011102},
};

// The order of entries has an effect: OpisyEwidencji lets the earlier of two trees with the same
// year win, so ProTree2007 goes before ProTreeL2007. The entries are not sorted by year, as 2004
// follows 2005. The array size must be raised with a new tree, or the extra entry will not
// compile; a size too large would leave blank entries with no name.
constexpr std::array<TDrzewoEwidencji, 8> Drzewa{{
    {"ProTree200001", 2000, false, ProTree200001},
    {"ProTree200101", 2001, false, ProTree200101},
    {"ProTree200301", 2003, false, ProTree200301},
    {"ProTree200501", 2005, false, ProTree200501},
    {"ProTreeL2004", 2004, false, ProTreeL2004},
    {"ProTree2007", 2007, true, ProTree2007},
    {"ProTreeL2007", 2007, true, ProTreeL2007},
    {"ProTreeR200101", 2001, false, ProTreeR200101},
}};

} // namespace

// A view of the constant table, valid for the whole run of the program; the caller owns nothing.
std::span<const TDrzewoEwidencji> DrzewaEwidencji()
{
    return Drzewa;
}

// Searches the table from the start and compares the whole name, case included, so "protree2007"
// finds nothing. The pointer leads into the constant table and must not be deleted; an unknown
// name gives nullptr, which callers have to check.
const TDrzewoEwidencji* DrzewoEwidencji(const QString& nazwa)
{
    for (const TDrzewoEwidencji& d : Drzewa)
        if (nazwa == QLatin1String(d.Nazwa))
            return &d;
    return nullptr;
}

// Headings are included as GrupaEwidencji, so a position in the list equals the row's position in
// the tree. ProTreeL2004 gives five entries, the first of them GrupaEwidencji; leaving headings
// out would shift every id after them.
QList<int> TabelaIdEwidencji(const TDrzewoEwidencji& drzewo)
{
    QList<int> id;
    for (const TWezelEwidencji& w : drzewo.Wezly)
        id << w.IdEwidencji;
    return id;
}

// Turns a row position, counted from 0 with headings included, into a record id. For ProTreeL2004
// index 1 gives 2004010032, while index 0, its heading, gives GrupaEwidencji.
int PobierzIdEwidencjiWezla(const QString& drzewo, int indeks)
{
    const TDrzewoEwidencji* d = DrzewoEwidencji(drzewo);
    // An unknown tree and an index out of range give the same answer as a heading, so a caller has
    // one case to handle but cannot tell them apart. The null test must come first, since the size
    // is read through the pointer, and the negative test must precede the cast below, which would
    // turn -1 into a huge index.
    if (!d || indeks < 0 || indeks >= int(d->Wezly.size()))
        return GrupaEwidencji;
    return d->Wezly[std::size_t(indeks)].IdEwidencji;
}

QString PelnaEtykieta(const TWezelEwidencji& wezel)
{
    // The labels contain Polish letters as UTF-8, so they need fromUtf8; a Latin-1 conversion like
    // the one used for tree names would garble them.
    QString t = QString::fromUtf8(wezel.Etykieta);
    // Looks at the first character, so the field has to be an empty string, never a null pointer,
    // when there is no ending. The space is added only with an ending: "31 - Składki na
    // ubezpieczenie społeczne odliczane" plus "w ciągu roku" become one phrase, and other labels
    // get no trailing blank.
    if (*wezel.CzerwoneZakonczenie)
        t += u' ' + QString::fromUtf8(wezel.CzerwoneZakonczenie);
    return t;
}

// Collects one label per record id over all trees, preferring the tree with the latest year. For
// 2001010035 the 2001 label is replaced by those of 2003 and 2005, ProTreeL2004 is passed over as
// older, ProTree2007 puts in its item 31, and ProTreeL2007 is passed over because its year is
// equal. An id that later trees dropped keeps its last label: 2001010046 stays with item 42 of the
// 2003 tree.
QMap<int, QString> OpisyEwidencji()
{
    QMap<int, QString> opisy;
    // The year of the tree that supplied the label now held for an id. It is needed because the
    // table is not in year order; simply overwriting would let the 2004 label replace the one from
    // 2005.
    QMap<int, int> rokOpisu;
    // The trees of one year keep the first tree's label.
    for (const TDrzewoEwidencji& d : Drzewa)
        for (const TWezelEwidencji& w : d.Wezly) {
            // All headings share this one value, so without the test they would collapse into a
            // single meaningless entry.
            if (w.IdEwidencji == GrupaEwidencji)
                continue;
            // No entry means the id is new and its label is taken whatever the year. The
            // comparison includes equality, which is what makes the first tree of a year win.
            const auto r = rokOpisu.constFind(w.IdEwidencji);
            if (r != rokOpisu.constEnd() && *r >= d.Rok)
                continue;
            // Both maps are written together, so each id with a label also has the year it came
            // from.
            rokOpisu.insert(w.IdEwidencji, d.Rok);
            opisy.insert(w.IdEwidencji, PelnaEtykieta(w));
        }
    // A QMap iterates by key, so a caller walking the result gets the ids in ascending order, not
    // in the order of the trees.
    return opisy;
}

} // namespace qx::owners
