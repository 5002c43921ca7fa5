// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VAT positions of one document on the register entry form, without
// widgets: the parent link (a position hangs under a book entry and passes
// one of its amounts to it), the register of a position opened from the
// book, and "Zaawansowane", the car-purchase split whose positions the
// save writes in its own transaction. Amounts are exact; every value
// reaches SQL bound.
#include "core/common/currency.h"
#include "vat/entries/model.h"
#include "vat/vat_position.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace qx::db {
class Connection;
}

namespace qx::vat {

// The direction (1 sale, 2 purchase) the register form takes for a
// position opened from the book level; the book-entry form sets it before
// it opens the form. Until set: 2.
int KierunekPozycjiVAT();
void UstawKierunekPozycjiVAT(int kierunekZapisu);

// A position opened from the book level comes from no register list: its
// register context is cleared (id 0, no deduction modes, both document
// kinds) with the direction of KierunekPozycjiVAT (variant 1 for a sale, 0
// otherwise) and the parent's margin flag, until WybierzRejestrPozycji
// picks the register at validation.
TRejestrBiezacy RejestrPozycjiZKsiegi(bool marza);

// "Kwota do podatku dochodowego" (rgKwotaDoNadrzednego): "Netto",
// "Brutto", "Inna" and, for a purchase, "Nabycie ŚT".
enum RodzajKwotyNadrzednego { NadrzednyNetto = 0, NadrzednyBrutto = 1, NadrzednyInna = 2, NadrzednyNabycieST = 3,
                              NadrzednyBrak = -1 };
QStringList PozycjeKwotyDoNadrzednego(int kierunek);

// The form parameters a parent hands its position.
struct TDaneNadrzednego {
    int IdKontrahentaZKsiegi = 0;      // "IDKontrahentaZKsiegi"
    QString NumerDowoduKsiegowego;     // "NumerDowoduKsiegowego"
};
// What the window does with its own controls after UstawDokumentNadrzedny:
// the counterparty id to show in the frame (UstawIdKontrahenta) and the
// document number to put into an empty "Nr dowodu".
struct TPoUstawieniuNadrzednego {
    bool Zmieniono = false;
    std::optional<int> IdKontrahenta;
    std::optional<QString> NrDokumentu;
};
// UstawDokumentNadrzedny: nothing for the current parent; a new non-zero
// parent checks "Nie podlega rozliczaniu", hides "Pł&atności", disables
// the counterparty frame and the parent's document fields (the flags of
// the positions block). nrDokumentu: what "Nr dowodu" holds now.
TPoUstawieniuNadrzednego UstawDokumentNadrzedny(FormularzZapisuRejestru& f, int idNadrzednego,
                                                const TDaneNadrzednego& d, const QString& nrDokumentu);

// Loading: a position gets the items of its direction with "Netto"
// selected and the panel shown; an entry of its own none, nothing
// selected, the panel hidden.
void WypelnijKwotyDoNadrzednego(FormularzZapisuRejestru& f);
// PrzeliczKwoteDoNadrzednego (a position only): base = the 0 % export
// amount when its panel shows, else the main line's net; "Netto" base,
// "Brutto" base + VAT (VAT 0 with the export panel), "Nabycie ŚT" 0 for a
// purchase (base for a sale), "Inna" kept, none 0. The amount is typed
// only with "Inna".
void PrzeliczKwoteDoNadrzednego(FormularzZapisuRejestru& f);
void WybierzKwoteDoNadrzednego(FormularzZapisuRejestru& f, int rodzaj);   // rgKwotaDoNadrzednegoClick
void WpiszKwoteDoNadrzednego(FormularzZapisuRejestru& f, Currency kwota);  // typed with "Inna"
// RodzajKwotyDoNadrzednego as the save writes it: -1 for an entry of its own.
int RodzajKwotyDoNadrzednegoDoZapisu(const FormularzZapisuRejestru& f);

// WariantVAT7Pozycji: "0" for "Brak" and "Wiele pozycji VAT", "1" a sale,
// a purchase "3" / "4" with "Nabycie ŚT" ("Zakup krajowy" / other types),
// else "2" / "5".
QString WariantVAT7Pozycji(const FormularzZapisuRejestru& f);

// The candidates a chooser picks from; it answers the id (0 cancelled).
struct TRejestrDoWyboru {
    int Id = 0;
    QString Nazwa;
};
using WyborRejestruPozycji = std::function<int(const QList<TRejestrDoWyboru>&)>;

// What the book lends the positions: the book links the VAT registers, not
// the other way round, so its registration installs it. Unset, the call
// that needs it says "Ta funkcja nie jest jeszcze dostępna.".
struct TUslugiKsiegiPozycji {
    // WybierzRejestrVAT of the book: firm, kind of records, VAT-7 variants
    // (comma list), document kind (1 original, 2 correcting), book column,
    // margin, ask; the chooser is asked when several registers fit.
    std::function<int(qx::db::Connection&, int idFirmy, int rodzajEwidencji, const QString& warianty,
                      int rodzajDokumentu, int kolumna, int marza, bool pytaj, const WyborRejestruPozycji&)>
        WybierzRejestrVAT;
};
TUslugiKsiegiPozycji& UslugiKsiegiPozycji();

// WybierzRejestrPozycji (validation of a position opened from the book
// level): the register for the firm, its kind of records, the "VAT marża"
// state, the parent's column ("KolumnaDokumentuNadrzednego"), document
// kind 2 with "Korekta do" else 1 and WariantVAT7Pozycji; 0 none. The
// chosen register becomes the form's register context id.
int WybierzRejestrPozycji(qx::db::Connection& c, FormularzZapisuRejestru& f, int idFirmy, int rodzajEwidencji,
                          int kolumnaNadrzednego, const WyborRejestruPozycji& wybierz);

// --- "Zaawansowane" ---

// What the "Operacje zaawansowane" dialog (car costs) opens with and gives.
struct TZakupSamochodu {
    int IdFirmy = 0;
    int IdRejestru = 0;           // the current register
    QDate MiesiacOdliczenia;      // the entry's month of deduction
    bool Marza = false;
    int RodzajDokumentu = 1;      // 2 with "Korekta do"
};
struct TOdpowiedzZakupuSamochodu {
    int IdSamochodu = 0;
    Currency Procent;             // "% VAT do odliczenia"
};
// The dialog lives with the vehicles; the program's window registration
// installs it. Unset: "Ta funkcja nie jest jeszcze dostępna.". nullopt:
// the dialog was cancelled.
using OknoZakupuSamochodu =
    std::function<std::optional<TOdpowiedzZakupuSamochodu>(qx::db::Connection&, const TZakupSamochodu&)>;
OknoZakupuSamochodu& OknoOperacjiZaawansowanych();

// The document fields of the form that the model does not hold.
struct TDokumentZaawansowanych {
    int IdFirmy = 0;
    int IdKontrahenta = 0;
    QString KontrahentNip, KontrahentNazwa, KontrahentAdres;
    QString NrDokumentu;
    QDate MiesiacOdliczenia;      // invalid: undetermined
};

// BZaawansowaneClick after OK: the new position of the non-deductible
// share: each rate line (23, 22, 12, 8, 7, 5, 5n, 4, 3) split by the
// percent with PodzielKwotyProcentowo, the position taking the first part
// and the line keeping the second; 0 %, NP and ZW split the same way (net
// only); export and scrap not split. The position: dates and counterparty
// of the form, "K", the current register, the car, direction, month of
// deduction, MP, deduction 4 / kind 2, tax free and triangular of the form,
// the VAT type, value 0, not settled, settlement kind 2, totals summed. The
// form: its car, "Zaawansowane" disabled, "Kwota do rozrachunków " "Inna"
// with the main line's gross plus the position's net and VAT, the position
// kept for the save (PozycjeZaawansowane, PozycjeZapisane). The id and the
// register number are the save's.
TStrukturaZapisuVAT RozdzielZakupSamochodu(FormularzZapisuRejestru& f, const TDokumentZaawansowanych& d,
                                           const TOdpowiedzZakupuSamochodu& o);

// BZaawansowaneClick: the dialog prepared for a car purchase with the
// register (IdRejestruDoZapisu), the month of deduction, the margin and the
// document kind; cancelled: nullopt and the entry unchanged; OK: the split
// above. The window closes the form after a split.
std::optional<TStrukturaZapisuVAT> KliknijZaawansowane(qx::db::Connection& c, FormularzZapisuRejestru& f,
                                                       const TDokumentZaawansowanych& d);

// The program-wide id of the last position written for "Zaawansowane";
// the fixed-asset acceptance reads it after the form closes and clears it.
extern int IdOstatniejPozycjiVAT;
// Set by every save of the entry form: the extra entry its "Zaawansowane"
// wrote for the non-deductible part of a car purchase, else 0.
extern int IdOstatniegoZapisuNODL;

// ZapiszPozycjeVAT: the record as an RV_ZAPIS row through the form's insert
// columns: KOLUMNA, KWOTA_ZAPISU, NETTOBRUTTO and Bez_VAT 0, every date
// invalid written NULL, a zero amount NULL, the columns a position does
// not carry (OPIS_ZDARZENIA, NR_DOKUMENTU_PIERWOTNEGO, KOD_STAWKI, UWAGI,
// MARZA ... NIEDOTYCZYVAT150) NULL. An Id of 0 takes a new one (rv_max of
// table 8 plus one) into the record. Database errors reach the caller.
void ZapiszPozycjeVAT(qx::db::Connection& c, TStrukturaZapisuVAT& s);

// The save's part for the positions of "Zaawansowane", inside its
// transaction: each position numbered (nrRejestru gives its register
// number: the numbering's RV_NrKsiegowaniaPobierz with the firm, its
// register, 0, the issue date, the tax-point date, the issue date and the
// month of deduction), written, and IdOstatniejPozycjiVAT set to the last.
using NumerPozycjiVAT = std::function<int(qx::db::Connection&, const TStrukturaZapisuVAT&)>;
void ZapiszPozycjeZaawansowane(qx::db::Connection& c, std::vector<TStrukturaZapisuVAT>& pozycje,
                               const NumerPozycjiVAT& nrRejestru);

} // namespace qx::vat
