// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/book_list/filter_tree.h"
#include "framework/filters/advance_condition.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/typed_conditions.h"

namespace qx::book_browse {

namespace {

// Kinds of records of the firm.
constexpr int kDrzewoKsiega = 1;
constexpr int kDrzewoNajem = 2;
constexpr int kDrzewoRyczalt = 3;

} // namespace

// Three conditions depend on the kind: the VAT deduction one is left out for kind 3, the column
// one for kind 2, and TFCArt24D is added for kind 1 alone. The others are added for every kind.
void DodajWarunkiKsiegi(TFilterHost& okno, int rodzajEwidencji)
{
    // Shorthand for the yes/no conditions. kolumna may be an SQL expression as well as a column
    // name, as the buffer test shows: for ID_FIRMY -7 it gives (-1-1)/(-2) = 1, for 7 it gives
    // (1-1)/(-2) = 0.
    auto tak = [&okno](const QString& kolumna, const QString& nazwa, int id) {
        okno.DodajKomponent<TFCBool>(kolumna, nazwa, id, 1);
    };
    // Saved trees keep the component numbers: the order is the menu's, the
    // numbers never change.
    if (rodzajEwidencji != kDrzewoRyczalt)
        okno.DodajKomponent<TFCZapisOdliczenieVAT>();
    if (rodzajEwidencji != kDrzewoNajem)
        okno.DodajKomponent<TFCZapisKolumna>();
    okno.DodajKomponent<TFCZapisKontrahent>();
    okno.DodajKomponent<TFCZapisKlasyfikacja>();
    // The periods and the plain date condition below both work on data_zapisu; their numbers, 105
    // and 108, tell them apart. This holds for kind 3 too, although its list is ordered by
    // data_uzyskania_przychodu.
    okno.DodajKomponent<TFCOkresy>(QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), 105);
    okno.DodajKomponent<TFCZapisKwota>();
    okno.DodajKomponent<TFCText>(QStringLiteral("nr_dokumentu"), QStringLiteral("Numer dokumentu"), 107);
    // The numbers do not rise with the menu order: 119 stands between 107 and 108. A new condition
    // can go anywhere in the menu but needs a number not yet taken.
    okno.DodajKomponent<TFCText>(QStringLiteral("NR_DOKUMENTU_PIERWOTNEGO"), QStringLiteral("Numer dok. pierwotnego"),
                                  119);
    okno.DodajKomponent<TFCData>(QStringLiteral("data_zapisu"), QStringLiteral("Data zapisu"), 108);
    okno.DodajKomponent<TFCZapisOpis>();
    okno.DodajKomponent<TFCRozliczenie>();
    okno.DodajKomponent<TFCNieLiczVAT>();
    okno.DodajKomponent<TFCPR>();
    okno.DodajKomponent<TFCZapisTypVAT>(true);
    tak(QStringLiteral("Trojstronna"), QStringLiteral("Trans. trójstronna"), 114);
    tak(QStringLiteral("Uslugi"), QStringLiteral("Usługi świadczone PT"), 124);
    tak(QStringLiteral("ZEST_SPRZED"), QStringLiteral("Zestawienie faktur"), 115);
    okno.DodajKomponent<TFCText>(QStringLiteral("Uwagi"), QStringLiteral("Uwagi do dokumentów"), 116);
    tak(QStringLiteral("Korekta"), QStringLiteral("Korekta"), 117);
    tak(QStringLiteral("Fiskalny"), QStringLiteral("Dokument fiskalny"), 118);
    okno.DodajKomponent<TFCZPrzeniesienia>(QStringLiteral("Renumeruj"), QStringLiteral("Z przeniesienia"), 121, 1);
    tak(QStringLiteral("CzyNota"), QStringLiteral("Z notą korygującą"), 123);
    // The buffer test of a row: 1 in the buffer (negative ID_FIRMY), 0 booked.
    tak(QStringLiteral("((sign(ID_FIRMY)-1)/(-2))"), QStringLiteral("W buforze"), 704);
    okno.DodajKomponent<TFCZaliczka>();
    if (rodzajEwidencji == kDrzewoKsiega)
        okno.DodajKomponent<TFCArt24D>();
}

} // namespace qx::book_browse
