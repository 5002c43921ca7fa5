// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "vat/entry_settlements.h"
#include <QDate>
#include <QString>
#include <optional>

// The book-entry form's VAT-register date and deduction fields, and the
// rules of its dates and payment term, as functions of their inputs. The
// window sets its controls from the answers.
namespace qx::book {

// UstawPolaDatVAT: what the VAT type t and the cash method m on the issue
// date make of the date fields of "&Rejestr VAT".
struct PolaDatVAT {
    bool DataOtrzymaniaWidoczna = false;   // EDataOtrzymania, LDataOtrzymania
    bool DataOtrzymaniaDostepna = false;
    bool DataNaliczeniaWidoczna = false;   // EDataNaliczeniaVAT
    bool B90Widoczny = false;              // B90, L90
    bool FakturaMPDostepna = false;        // CMP
    bool NieRozliczajDostepne = true;      // CNie_Rozliczaj
    bool NieRozliczajWyczysc = false;      // the box is cleared
    bool CheckNaliczeniaWidoczny = false;  // cbDataNaliczeniaVAT
    bool CheckNaliczeniaZaznacz = false;   // an issue date before 2014 ticks it
    bool LDataPowstaniaWidoczna = false;
};
// nullopt for t = 0: nothing changes.
std::optional<PolaDatVAT> UstawPolaDatVAT(int typVat, bool metodaKasowa, bool fakturaMP, const QDate& dataWystawienia);

// UstawPolaOdliczenia: the deduction fields.
struct PolaOdliczenia {
    bool OdliczenieWidoczne = false;       // COdliczenieVAT
    bool MiesiacWidoczny = false;          // CMiesiacOdliczeniaFr, LMiesiacOdliczenia
    bool PanelWgRozrachunkuWidoczny = false;  // pnOdliczenieWgRozrach
};
PolaOdliczenia UstawPolaOdliczenia(int typVat, bool metodaKasowa, bool fakturaMP, int indeksOdliczenia);

// cbDataNaliczeniaVATClick: the display format of the tax-point picker and
// the date it holds afterwards.
struct DataNaliczenia {
    QString Format;   // "" shows the date, "nie określono" the empty one
    QDate Data;
};
DataNaliczenia UstawDateNaliczenia(bool zaznaczony, const QDate& data, const QDate& dataWystawienia);

// The flag of UstawEtykieteStawki5: documents from 2008-05-01 on.
bool StawkaRolnaPoZmianie(const QDate& dataWystawienia);

// The payment term: payment date = issue date + term; the term of a typed
// payment date, negative before the issue date.
QDate DataPlatnosci(const QDate& dataWystawienia, int termin);
int TerminPlatnosci(const QDate& dataWystawienia, const QDate& dataPlatnosci);
// "+ 90 dni": the receipt date from the booking date.
QDate DataOtrzymaniaPlus90(const QDate& dataKsiegowania);

// The firm's settlement rule's bits: shared with the VAT register entry.
using qx::vat::BitRozliczania;
using enum qx::vat::BitRozliczania;

struct StanRozliczenia {
    bool NowyZapis = false;
    bool DomyslneZastosowane = false;
    bool NieRozliczajRecznie = false;
    bool MetodaKasowa = false;
    bool TypBrak = false;          // VAT type "Brak"
    bool FakturaMP = false;
    int IdKontrahenta = 0;
    QChar RodzajKontrahenta = u'K';   // 'K' contractor, 'P' employee "Pracownik", 'W' owner "Właściciel"
    int Status = 0;                // STATUS bits of the entry
    int Rozliczanie = 0;           // the firm's rule
};
// UstawNieRozliczaj: the value "Nie podlega rozliczaniu" takes, or nullopt
// when the rule leaves the box alone.
std::optional<bool> UstawNieRozliczaj(const StanRozliczenia& s);

} // namespace qx::book
