// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "vat/vat_types.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The book-entry form's lists and captions as data: the column list of the
// firm's kind of records and book layout, the VAT-type list of a direction,
// the deduction list, and the conversions between the stored codes and the
// list items. No widgets: the window fills its controls from these.
namespace qx::book {

// The firm's kind of records for the working year.
enum RodzajEwidencjiZapisu { EwidencjaBrak = 0, EwidencjaKPiR = 1, EwidencjaNajmu = 2, EwidencjaRyczaltu = 3 };

// What the layout depends on; read from the session by UstawieniaUkladuBiezace.
struct UstawieniaUkladu {
    int Rodzaj = EwidencjaBrak;
    bool NowyWzorKPiR = false;                 // the layout in force from 15 March 2007
    std::array<double, 6> StawkiRyczaltu{};    // Stawka1..Stawka6 in percent
    bool NumerujRecznie = false;
    bool KosztySamochodu = false;              // IdSamochodu non-zero
    QDate Dzisiaj;                             // the income date a lump-sum entry starts with
};

// The current firm's kind and layout of the working year, the session's
// lump-sum rates and the user's numbering option.
UstawieniaUkladu UstawieniaUkladuBiezace(bool kosztySamochodu);

// The lump-sum list's item of a rate column: the rate typed for the year,
// "Stawka 20.00 %" (the six columns hold any six rates of a year).
QString EtykietaStawkiRyczaltu(double stawka);

// What PrzygotujListyKolumn sets.
struct UkladKolumn {
    int PrzesuniecieKolumn = 0;   // -1 in the 2007 layout of a book firm
    bool EK12Dostepne = true;
    QStringList Kolumny;          // items of CKolumna
    QString ZakladkaKolumn;       // "&Kolumny" / "&Stawki"; empty: left as it was
    QString LKolumna;             // empty: left as it was
    QString LNumer;               // empty unless NumerujRecznie
    QString GKwota;               // caption of the book-amount group; empty: left as it was
    // Texts of LK7, LK8, LK10, LK11, LK12, LK14; empty: left as it was.
    std::array<QString, 6> EtykietyKolumn;
    bool ZdarzenieWidoczne = true;            // GZdarzenie
    bool DataUzyskaniaWidoczna = false;       // EDataUzyskaniaPrzychodu and its label
    QDate DataUzyskania;                      // null: left as it was
    bool ZakupPaliwaWidoczny = false;         // CZakupPaliwa
    int KolumnaSamochodu = 0;                 // the stored column the car-cost variant chooses, 0 none
};

UkladKolumn PrzygotujListyKolumn(const UstawieniaUkladu& u);

// The list index of the stored column number n (Kolumna), or of the
// lump-sum rate / rental kind n; -1 when no item has that number (the caller
// then keeps its selection). In the 2007 layout a stored 12 sets
// *staraKolumna12 (the user is told and reassigns it).
int UstawKolumne(const UstawieniaUkladu& u, const UkladKolumn& k, int n, bool* staraKolumna12 = nullptr);
// The stored column number of a list item: the older layout's number for a
// book firm (0 for the two multi-column items), else the index plus one;
// -1 for no selection.
int KolumnaZPozycji(const UstawieniaUkladu& u, const UkladKolumn& k, int indeks);
// The number standing in the first three characters of a column item, 0
// when they are no number.
int NumerKolumnyPozycji(const QString& pozycja);

// Multi-column items: "Sprzedaż - wiele kolumn", "Zakup - wiele kolumn",
// "Wiele stawek".
enum WieleKolumn { WieleNie = 0, WieleSprzedaz = 1, WieleZakup = 2, WieleStawek = 3 };
WieleKolumn RodzajWieluKolumn(const UstawieniaUkladu& u, const UkladKolumn& k, int indeks);

// The direction a chosen item gives: 1 sale, 2 purchase; 0 for another kind
// of records; -1 when the handler ends (nothing chosen).
int KierunekZKolumny(const UstawieniaUkladu& u, const UkladKolumn& k, int indeks);

// Which boxes of "&Kolumny" take amounts for a multi-column item, in the
// order EK7, EK8, EK10, EK11, EK12, EK13, EK14, EK16.
std::array<bool, 8> DostepneKolumnyKwot(const UstawieniaUkladu& u, const UkladKolumn& k, WieleKolumn w);

// VAT types and their 11 labels live with the VAT registers.
using qx::vat::TypVAT;
using enum qx::vat::TypVAT;
using qx::vat::NazwyTypowVAT;
using qx::vat::NazwaTypuVAT;

// WypelnijTypyVAT: the items of CTypVAT for the direction; the position, not
// the name, survives a refill (-1 when the new list is shorter).
struct ListaTypowVAT {
    QStringList Pozycje;
    int Indeks = -1;
};
ListaTypowVAT WypelnijTypyVAT(int kierunek, const ListaTypowVAT& dotad);

using qx::vat::KodTypuVAT;
// The list index UstawTypVAT selects: code 0 is the domestic type of the
// direction; -1 when the list has no such text.
int UstawTypVAT(const QStringList& pozycje, int kod, int kierunek);
// The VAT-7 variant of the register choice.
int WariantVAT7(int kod, int kierunek);

// The marks a VAT type c allows (CTypVATChange): "VAT marża" only for a
// domestic sale, "Trans. trójstronna" for 2, 5, 7 and 8, the art. 100 /
// art. 28b box for 8 and 6 from a tax-point date of 2010-01-01, "Usługi"
// with it for 8. A mark that is not allowed is cleared.
struct PolaTypuVAT {
    bool MarzaDostepna = false;
    bool Marza = false;                  // cbMarza after the change
    bool KwotyMarzyDostepne = false;     // EZakupBrutto, ESprzedazBrutto, cbMarzaNetto, cbMarzaZBrutto
    bool TrojstronnaDostepna = false;
    bool Trojstronna = false;
    bool Art28Art100Widoczny = false;
    QString Art28Art100;                 // its caption
    bool UslugiWidoczne = false;
    bool OpisUslugiDostepny = false;     // EOpisUslugi, btPrzepiszOpis, lbNazwaUslugi
    bool TypVATPozycji = false;          // "Poz&ycje VAT" shown
    bool KwotaRozrachunkuDostepna = true;   // rgKwotaRozrachunku; for c = 10 fixed to "Inna"
};
PolaTypuVAT UstawPolaTypuVAT(int kod, bool wybrany, const QDate& dataNaliczenia, bool marza, bool trojstronna,
                            bool uslugi);

// COdliczenieVATChange: "Calkowite" books the net, any "Bez odliczenia" the
// gross, "Proporcjonalne" leaves the choice (nullopt).
std::optional<bool> KsiegujBruttoPoOdliczeniu(int indeks);

// The deduction list and the stored ODLICZENIE_VAT / bez_odliczenia_typ.
extern const std::array<const char*, 5> PozycjeOdliczeniaVAT;
// The item of a code read back, the stored codes of an item: shared with
// the VAT register entry.
using qx::vat::UstawOdliczenieVAT;
using qx::vat::KodOdliczeniaVAT;
using qx::vat::BezOdliczeniaTyp;

} // namespace qx::book
