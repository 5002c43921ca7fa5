// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks of a book entry that read the database: remarks and their
// acronyms, the 4 000 EUR limit of a lump-sum firm, the art. 24d deadline
// and consequence entries, the write-off columns of an internal document
// and the art. 89a source. Every value reaches SQL bound; a failed read
// behaves as no row.
#include "core/common/currency.h"
#include "vat/entries/defaults.h"
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::book {

// The remarks and their acronyms (type 115, RV_UWAGI) of the VAT registers:
// TekstUwagi, AkronimUwagi, RozwinAkronimUwagi ("Akronimy" on: a text
// longer than 2 characters between two stars is looked up; none gives
// "Brak w kartotece uwagi o akronimie '...'", caption "Informacja").
using qx::vat::AkronimUwagi;
using qx::vat::RozwinAkronimUwagi;
using qx::vat::TekstUwagi;
using qx::vat::WynikAkronimu;

// The yearly income of a lump-sum firm kept as rental against 4 000 EUR at
// the year's rate: true when the amount + the year's sum exceeds the limit
// and the income kind is not "Wolny". A firm without the lump sum kept as
// rental in the working year, or a year without a rate, never asks.
struct Limit4000EUR {
    bool Przekroczono = false;
    Currency Limit;
    Currency SumaRoku;
};
Limit4000EUR CzyPrzekroczono4000EUR(qx::db::Connection& c, int idFirmy, int rokRoboczy, const QDate& dataZapisu,
                                    Currency kwota, const QString& tekstKolumny);

// "Termin wyksięgowania": shown (the date) or hidden (nullopt).
struct WarunkiTerminuWyksiegowania {
    bool NieRozliczaj = false;
    int TerminDni = 0;
    bool DoBufora = false;
    int RodzajEwidencji = 1;
    QString TekstKolumny;
    QDate DataZapisu;
    QDate DataPlatnosci;
    Currency Pozostalo;
};
std::optional<QDate> PokazTerminWyksiegowania(const WarunkiTerminuWyksiegowania& w);

// An art. 24d consequence entry (status bit 4, edited) whose amount differs
// from its booked internal document, compared in exact grosze.
bool KwotaRoznaOdDowoduWewnetrznego(qx::db::Connection& c, int idDWRozliczajacego, int status, bool edycja,
                                    Currency kwota);

// The book columns 7, 8, 10, 11, 12, 13 and 14 of an internal document's
// write-off (RV_KolumnyWyksiegowujacego); zeros for no row.
std::array<Currency, 7> KolumnyWyksiegowania(qx::db::Connection& c, int idDowodu);

// The art. 89a source document.
struct ZrodloArt89a {
    int IdVAT150 = 0;
    QString NrZrodlowego;        // edNrZrodlowego
    bool NieDotyczy = false;     // cbNieDotyczyArt89

    // An id other than 0 shows its document number and clears the box; 0
    // empties both.
    void UstawIdVAT150(qx::db::Connection& c, int id);
    // The box ticked: refused with the message when other entries name this
    // one as their source (the box cleared again), else the source is
    // forgotten. The message, "" for none.
    QString KliknijNieDotyczy(qx::db::Connection& c, int idZapisu, bool zaznaczony);
};

// Picking the source: the refusal without a contractor, and the list's
// condition with its values.
QString KomunikatBrakuKontrahentaArt89a();
struct WarunekWyboruZrodla {
    int Kierunek = 0;
    int IdKontrahenta = 0;
    int IdZapisu = 0;            // 0 when adding
};
QString FiltrWyboruZrodlowego(const WarunekWyboruZrodla& w);

} // namespace qx::book
