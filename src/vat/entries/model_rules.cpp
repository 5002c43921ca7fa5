// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/model.h"
#include "model_constants.h"
#include "vat/vat_types.h"
#include <algorithm>
#include <initializer_list>

namespace qx::vat {

using entries_model::kZero;
using entries_model::kOd2014;

TRejestrBiezacy RejestrBiezacy;

namespace entries_model {

// Linear search over a short list of codes; an empty list yields false.
bool jedenZ(int kod, std::initializer_list<int> zbior)
{
    return std::find(zbior.begin(), zbior.end(), kod) != zbior.end();
}

// Keeps the order of the codes. The form stores the chosen type as an index into this list and
// maps the text back to a code, so reordering codes in a caller changes what a stored index means.
QStringList nazwy(std::initializer_list<int> kody)
{
    QStringList l;
    for (int k : kody)
        l << NazwaTypuVAT(k);
    return l;
}

} // namespace entries_model

using entries_model::jedenZ;
using entries_model::nazwy;

// The order is part of the contract: UstawPolaOdliczenia treats indices 0 and 1 as entries with
// deduction and the remaining three as entries without it.
const std::array<const char*, 5> PozycjeOdliczeniaRejestru = {
    "Całkowite", "Proporcjonalne", "Bez odliczenia", "Bez odliczenia - paliwo", "Bez odliczenia - pojazdy",
};

int KierunekRejestru(int wariantVat7)
{
    // Anything but 1 counts as direction 2, so a variant of 0 also lands there.
    return wariantVat7 == 1 ? 1 : 2;
}

// For a position only the direction decides and the variant is ignored; for a register entry it is
// the other way round.
TypyVATRejestru TypyVATDoWyboru(bool pozycjaVAT, int kierunek, int wariant)
{
    TypyVATRejestru t;
    const std::initializer_list<int> sprzedaz = {TypSprzedazKrajowa, TypSprzedazWDT, TypEksport, TypSprzedazPozaKrajem};
    if (pozycjaVAT) {
        t.Pozycje = kierunek == 1 ? nazwy(sprzedaz)
                                  : nazwy({TypZakupKrajowy, TypDostawaC212, TypZakupWNT, TypImportUslug, TypImportTowarow});
        return t;
    }
    switch (wariant) {
    case 1:
        t.Pozycje = nazwy(sprzedaz);
        break;
    case 2:
    case 3:
        t.Pozycje = nazwy({TypZakupKrajowy});
        // Koniec makes WypelnijTypyVAT select the first name and stop, leaving TypVATDostepny as
        // it was. In variant 4 that applies although two names are listed, so TypZakupWNT at index
        // 0 is taken.
        t.Koniec = true;
        break;
    case 4:
        t.Pozycje = nazwy({TypZakupWNT, TypDostawaC212});
        t.Koniec = true;
        break;
    default:
        t.Pozycje = nazwy({TypZakupWNT, TypImportUslug, TypDostawaC212, TypImportTowarow});
        break;
    }
    return t;
}

bool CzyTypEksportowy(int kod)
{
    return jedenZ(kod, {TypSprzedazWDT, TypEksport, TypSprzedazPozaKrajem});
}

bool CzyOdwrotneObciazenie(int kod)
{
    return jedenZ(kod, {TypZakupWNT, TypImportUslug, TypDostawaC212, TypImportTowarow});
}

// Works out visibility and defaults without touching the form. FakturaMP in the result is filled
// only in the last branch, so for purchase types the caller keeps the flag it already has; TypBrak
// yields no result at all.
std::optional<PolaDatRejestru> UstawPolaDat(int kod, bool malyPodatnik, bool fakturaMP, const QDate& dataWystawienia)
{
    if (kod == TypBrak)
        return std::nullopt;
    PolaDatRejestru p;
    if (kod == TypZakupKrajowy) {
        p.DataOtrzymaniaWidoczna = p.DataSprzedazyWidoczna = p.B90Widoczny = p.FakturaMPDostepna = true;
    } else if (CzyOdwrotneObciazenie(kod)) {
        p.DataOtrzymaniaWidoczna = p.DataSprzedazyWidoczna = p.DataNaliczeniaWidoczna = true;
        p.FakturaMPDostepna = p.LDataPowstaniaWidoczna = true;
    } else {
        // A small taxpayer loses the tax date field only for TypSprzedazKrajowa and
        // TypWielePozycji; with TypEksport, for example, it stays visible.
        p.DataNaliczeniaWidoczna = !(malyPodatnik && (kod == TypSprzedazKrajowa || kod == TypWielePozycji));
        p.FakturaMP = malyPodatnik;
        p.LDataPowstaniaWidoczna = true;
    }
    const bool mp = p.FakturaMP.value_or(fakturaMP);
    p.DataOtrzymaniaDostepna = p.DataOtrzymaniaWidoczna || malyPodatnik || !mp;
    // The check box is shown only from kOd2014 on. For earlier issue dates it is hidden and
    // reported as to be ticked, which UstawPolaDatFormularza turns into NaliczenieOkreslone. From
    // kOd2014 on with the tax date hidden, neither flag is set.
    p.CheckNaliczeniaWidoczny = p.DataNaliczeniaWidoczna && dataWystawienia >= kOd2014;
    p.CheckNaliczeniaZaznacz = !p.CheckNaliczeniaWidoczny && dataWystawienia < kOd2014;
    return p;
}

PolaOdliczeniaRejestru UstawPolaOdliczenia(int kod, bool malyPodatnik, bool fakturaMP, int indeks)
{
    PolaOdliczeniaRejestru p;
    const bool zOdliczeniem = indeks == 0 || indeks == 1;
    if (kod == TypZakupKrajowy) {
        p.OdliczenieWidoczne = true;
        // Month and note exclude each other for a domestic purchase: the month needs both flags
        // false, otherwise the note takes its place. Either one also needs index 0 or 1, so index
        // 2 shows the deduction list alone.
        if (!malyPodatnik && !fakturaMP)
            p.MiesiacWidoczny = zOdliczeniem;
        else
            p.NotaWidoczna = zOdliczeniem;
    } else if (CzyOdwrotneObciazenie(kod)) {
        p.OdliczenieWidoczne = true;
        p.MiesiacWidoczny = zOdliczeniem;
    }
    return p;
}

int DniB90(const QDate& dataSprzedazy)
{
    // The calendar year decides: 2012-12-31 gives 90 and 2013-01-01 gives 180. An invalid QDate
    // has year 0 and therefore gives 90.
    return dataSprzedazy.year() < 2013 ? 90 : 180;
}

QString OpisB90(const QDate& dataSprzedazy)
{
    return DniB90(dataSprzedazy) == 90 ? QStringLiteral("+ 90 dni") : QStringLiteral("+ 180 dni");
}

// An empty result is meaningful: CTypVATChange hides the Art28Art100 field on it. The texts begin
// with a space.
QString PodpisArt28Art100(int kod, const QDate& dataNaliczenia)
{
    if (dataNaliczenia < QDate(2010, 1, 1))
        return {};
    if (kod == TypSprzedazPozaKrajem)
        return QStringLiteral(" Art. 100 ust.1 pkt 4");
    if (kod == TypImportUslug)
        return QStringLiteral(" Art. 28b ustawy");
    return {};
}

bool StawkaSzescProcent(const QDate& dataWystawienia)
{
    // The boundary day counts: 2008-04-30 is false, 2008-05-01 is true.
    return dataWystawienia >= QDate(2008, 5, 1);
}

// ZapiszPozycjeVAT builds its INSERT by walking this list. A column added here also needs a value
// there, otherwise it is bound as NULL.
QStringList KolumnyZapisuRejestru(bool wstawianie)
{
    struct Kolumna {
        const char* nazwa;
        // Marks columns such as ID and KOLUMNA, which are left out of the list when wstawianie is
        // false.
        bool tylkoWstawianie;
    };
    static const Kolumna kolumny[] = {
        {"ID", true}, {"ID_KONTRAHENTA", false}, {"Typ_Kontrahenta", false}, {"ID_FIRMY", false},
        {"OPIS_ZDARZENIA", true}, {"ID_REJESTRU_VAT", false}, {"DATA_ZAPISU", false},
        {"DATA_ODBIORU_FAKTURY", false}, {"DATA_NALICZENIA_VAT", false}, {"DATA_WYSTAWIENIA_FAKTURY", false},
        {"NR_DOKUMENTU", false}, {"NR_DOKUMENTU_PIERWOTNEGO", false}, {"MIESIAC_ODLICZENIA_VAT", false},
        {"KOLUMNA", true}, {"NR_ZAPISU_KSIEGI", true}, {"NR_ZAPISU_REJESTRU", false}, {"KOD_STAWKI", false},
        {"WARTOSC_NETTO", false}, {"WARTOSC_VAT", false}, {"Przeliczaj", false}, {"KWOTA_ZAPISU", true},
        {"KOREKTA", false}, {"ODLICZENIE_VAT", false}, {"bez_odliczenia_typ", false}, {"NETTOBRUTTO", true},
        {"UWAGI", false}, {"Kontrahent_Nip", false}, {"Kontrahent_Nazwa", false}, {"Kontrahent_Adres", false},
        {"ID_Samochodu", false}, {"Bez_VAT", true}, {"Tax_Free", false}, {"Kierunek", false},
        {"Data_Platnosci", false}, {"MP", false}, {"Wartosc", false}, {"n23", false}, {"v23", false},
        {"n22", false}, {"v22", false}, {"n12", false}, {"v12", false}, {"n8", false}, {"v8", false},
        {"n7", false}, {"v7", false}, {"n5", false}, {"v5", false}, {"n5n", false}, {"v5n", false},
        {"n4", false}, {"v4", false}, {"n3", false}, {"v3", false}, {"n0", false}, {"n0e", false},
        {"nzw", false}, {"nnp", false}, {"ndk", false}, {"nie_rozliczaj", false}, {"typ_vat", false},
        {"trojstronna", false}, {"ID_PIERWOTNEGO", false}, {"FISKALNY", false}, {"Marza", false},
        {"MarzaSprzedaz", false}, {"MarzaZakup", false}, {"CzyNota", false}, {"Art28Art100", false},
        {"Uslugi", false}, {"OpisUslugi", false}, {"IDDokumentuNadrzednego", false},
        {"KwotaDoNadrzednego", false}, {"RodzajKwotyDoNadrzednego", false}, {"Zakup_paliwa", true},
        {"RodzajKwotyRozrach", false}, {"IDVAT150", false}, {"NieDotyczyVAT150", false},
    };
    QStringList l;
    for (const Kolumna& k : kolumny)
        if (wstawianie || !k.tylkoWstawianie)
            l << QString::fromLatin1(k.nazwa);
    return l;
}

QString PodpisFormularzaRejestru(bool dodawanie)
{
    return dodawanie ? QStringLiteral("Dodawanie nowego zapisu do Rejestru VAT")
                     : QStringLiteral("Edycja zapisu w Rejestrze VAT");
}

} // namespace qx::vat
