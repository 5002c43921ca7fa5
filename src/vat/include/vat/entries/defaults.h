// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The smaller behaviours of the register entry form, without widgets: the
// margin scheme ("VAT marża"), remarks with acronyms over RV_UWAGI, the
// record of default values a new entry takes from another part of the
// program ("Defaults"), the history tab, the keys and the VAT lines'
// hooks. The margin's arithmetic and the remarks' look-ups serve the
// book-entry form too. Amounts are exact; every value reaches SQL bound.
#include "core/common/currency.h"
#include "vat/entries/model.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::vat {

// --- margin ---

// margin = gross sale - gross purchase; a negative one becomes 0 (the
// book's form: only with both prices above 0). The main line takes gross
// = margin, VAT = R(margin x r / (100 + r)) to 0.01, net = gross - VAT,
// r the number in the first two characters of the rate label; a label that
// is no number ("ZW", "NP") takes VAT 0.
struct WynikMarzy {
    Currency KwotaMarzy;
    Currency Brutto;
    Currency Netto;
    Currency Vat;
};
enum class UjemnaMarza { Zero, ZeroGdyObieCeny };
WynikMarzy ObliczMarze(Currency sprzedazBrutto, Currency zakupBrutto, const QString& etykietaStawki,
                       UjemnaMarza ujemna = UjemnaMarza::Zero);
// stMarza: "# ### ##0.00".
QString TekstMarzy(Currency kwotaMarzy);

// ObliczMarze of the register form (OnChange of both prices): the margin
// onto the main line as its amounts typed, then the rate's line and the
// settlement amount follow; stMarza's amount in KwotaMarzy.
void ObliczMarzeFormularza(FormularzZapisuRejestru& f);
void WpiszCenyMarzy(FormularzZapisuRejestru& f, Currency sprzedazBrutto, Currency zakupBrutto);

// --- remarks ---

// The remark of the dictionary (type 115) row; nullopt for no row or a
// failed read.
std::optional<QString> TekstUwagi(qx::db::Connection& c, int idUwagi);
// A text longer than 2 characters between two stars is an acronym.
std::optional<QString> AkronimUwagi(const QString& tekst);
// EUwagiChange: with "Akronimy" on, a known acronym's Tekst replaces the
// text; an unknown one gives "Brak w kartotece uwagi o akronimie '...'"
// (caption "Informacja") and keeps the text.
struct WynikAkronimu {
    QString Tekst;
    QString Komunikat;           // "" when nothing to show
};
WynikAkronimu RozwinAkronimUwagi(qx::db::Connection& c, const QString& tekst, bool akronimy);

// --- "Defaults" ---

// The record of default values the booking of the warehouse program's
// trade documents hands a new register entry as the object parameter
// "Defaults" (TListaParametrow::DodajObiekt, owned by the caller). Fields in
// the record's order; an amount without a value is skipped.
struct WartosciDomyslneZapisu {
    bool MP = false;
    QString Uwagi;
    int IdKontrahenta = 0;
    QString RodzajKontrahenta;   // first character: "K" or none contractor, "P" employee, else owner
    QString KontrahentNip, KontrahentNazwa, KontrahentAdres;
    bool TaxFree = false;
    QString Kierunek;            // "s" sale, anything else purchase
    QDate DataSprzedazy, DataWystawienia;
    QDate DataPlatnosci, DataOtrzymania;
    QString NrDokumentu;
    int TypVAT = 0;
    bool Korekta = false;
    int Odliczenie = 0;          // deduction sum code 1, 2, 4, 5, 6; a purchase only
    bool Rozliczaj = true;       // "Nie podlega rozliczaniu" exactly when false
    int IdZdarzenia = 0;         // business event whose classifications the entry takes
    int IdKlasyfikacji = 0;      // one more classification (0 none)
    std::optional<Currency> N22, V22, N12, V12, N7, V7, N5, V5, N3, V3;
    std::optional<Currency> N0, N0E, NZW, NNP;
    std::optional<Currency> N23, V23, N8, V8, N5n, V5n, N4, V4;
    int Trojstronna = 0;         // 1 "Trans. trójstronnna"
    int Marza = 0;               // non-zero: the margin prices apply
    std::optional<Currency> ZakupBrutto, SprzedazBrutto;
    std::optional<Currency> NDK;  // "SPZ"
};

// WczytajWartosciDomyslne on a new entry: WartosciDomyslneWczytane, the
// direction, a purchase's deduction, "Faktura MP", remarks, the
// counterparty id and kind, "Tax free", the dates, "Nie podlega
// rozliczaniu", the VAT type, triangular, "Korekta do"; the rate amounts
// zeroed and the rate list rebuilt, each present amount set, the margin
// prices with the margin flag, the main line. The classifications wait in
// the form for the save (ZapiszKlasyfikacjeDomyslne). The window puts the
// record's document number and counterparty texts into its controls.
void WczytajWartosciDomyslne(FormularzZapisuRejestru& f, const WartosciDomyslneZapisu& d, int rodzajEwidencji);

// The save's part, inside its transaction: the classifications the
// record gave (every one of its business event, unless the firm keeps a
// lump-sum record, and the one more) inserted for the entry; nothing
// without a record. Database errors reach the caller.
void ZapiszKlasyfikacjeDomyslne(qx::db::Connection& c, int idZapisu, const FormularzZapisuRejestru& f);

// --- history, keys, the VAT lines' hooks ---

// TabHistoriaShow: the history frame's load (object type 102, the entry
// id, no extra condition); nullopt while the entry has no id.
struct TZadanieHistorii {
    int IdObiektu = 0;
    int Typ = 102;
};
std::optional<TZadanieHistorii> HistoriaZapisu(int idZapisu);

// FrKlasyfikacjeDBGridKeyPress: character 10 (Ctrl+Enter) moves to "Zapisz".
bool CzyKlawiszDoZapisz(int znak);

// FrLiniaVATENettoKeyDown: among the net edits in rate order (the visible
// lines' and the enabled single amounts'), the first after `biezacy` that
// can take the focus; -1 for none (or an unknown sender, -1).
struct TPoleNetto {
    bool Widoczne = true;
    bool Dostepne = true;
};
int NastepnePoleNetto(const QList<TPoleNetto>& pola, int biezacy);

// FrLiniaVATEChange: which edit of a rate line changed; the line's own
// handler, then the totals and the main line. Ignored while the amount
// events are blocked.
enum class PoleLiniiVAT { Netto, Vat, Brutto };
void ZmianaPolaLiniiVAT(FormularzZapisuRejestru& f, int idStawki, PoleLiniiVAT pole, Currency wartosc);

// FrMainLiniaVATCPrzeliczajClick: "Licz VAT" of the main line; with a rate
// chosen and "&Podstawowe" active the rate's line follows; the amounts
// count as changed.
void KliknijPrzeliczajGlownej(FormularzZapisuRejestru& f, bool zaznaczone);

} // namespace qx::vat
