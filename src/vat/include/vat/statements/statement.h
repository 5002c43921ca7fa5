// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "vat/entries/save.h"
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace qx::db {
class Connection;
}

// The sales-invoice statement (edit form type 76) without widgets: the sums
// over its invoices (RV_FAKTURY rows with ID_ZAPISU = the statement), the
// marks of the first and last invoice, the generated description, the
// checks of its number and settlement at confirmation, the register it
// goes to, and the write of its RV_ZAPIS row. Every read and write takes
// the statement's own connection, so its invoices not yet committed count.
namespace qx::vat {

inline constexpr int TypZestawieniaSprzedazy = 76;
inline constexpr int RodzajNumeracjiZestawien = -7;

// The per-rate pairs of a statement in the order the rate code walks them.
inline constexpr int LiczbaStawekZestawienia = 8;
const std::array<const char*, LiczbaStawekZestawienia>& KodyStawekZestawienia();   // "23" ... "3"

struct SumyZestawienia {
    std::array<Currency, LiczbaStawekZestawienia> Netto{};
    std::array<Currency, LiczbaStawekZestawienia> Vat{};
    Currency N0, NZW, NNP;
    // The invoices' own totals, not a recomputation of the rates.
    Currency NettoRazem, VatRazem, BruttoRazem;
    Currency NettoStawki(const QString& kod) const;
    Currency VatStawki(const QString& kod) const;
};

SumyZestawienia ZsumujFaktury(qx::db::Connection& c, int idZapisu);

// The code of the only net sum above 0 (order 23, 22, 12, 8, 7, 5, 5n, 3,
// 0, ZW, NP); "*" for none or more than one.
QString UstalKodStawki(const SumyZestawienia& s);

bool CzySaFaktury(qx::db::Connection& c, int idZapisu);

// The six lump-sum income kinds summed over the invoices.
std::array<Currency, 6> ZsumujRodzajePrzychodu(qx::db::Connection& c, int idZapisu);

// "Zest. f-r VAT od <first> nr <last>": the marked invoices, a missing mark
// taken from the lowest or highest id; "" when both numbers are the same
// or one is missing.
QString GenerujOpis(qx::db::Connection& c, int idZapisu);

// Moves the mark (-1 first, 1 last) of the statement to the invoice.
void OznaczFakture(qx::db::Connection& c, int idZapisu, int znak, int idFaktury);
void UsunOznaczenie(qx::db::Connection& c, int idFaktury);

// True when no other posted statement of the firm booked in the year of
// dataKsiegowania carries the number.
bool CzyNumerZestawieniaWolny(qx::db::Connection& c, int idZapisu, const QString& numer,
                              const QDate& dataKsiegowania, int idFirmy);

// The settlement part of the confirmation of an edited statement.
struct StanRozliczeniaZestawienia {
    int LiczbaRozrachunkow = 0;
    bool NieRozliczaj = false;
    int TerminPierwotny = 0;
    int Termin = 0;
    Currency BruttoPierwotne;
    Currency Brutto;
    QDate PlatnoscPierwotna;
    QDate Platnosc;
};
enum class KrokRozliczeniaZestawienia {
    Zatwierdz,              // nothing to ask
    PytajNieRozliczaj,      // "Użycie opcji 'Nie podlega rozliczaniu'"
    PytajAktualizacja,      // "Aktualizacja rozliczenia"
    BladTerminu,            // a settled document cannot get a 0-day term
    BladWartosci,           // a settled document cannot change its value
};
KrokRozliczeniaZestawienia OcenRozliczenieZestawienia(const StanRozliczeniaZestawienia& s);

// The settling documents' rows of the entry (its settlements against
// financial documents not moved by art. 90).
int LiczbaRozrachunkowZestawienia(qx::db::Connection& c, int idZapisu);

inline constexpr const char* KomunikatTerminuZestawienia =
    "Ten dokument został rozliczony i nie można ustawić terminu płatności na 0 dni";
inline constexpr const char* KomunikatWartosciZestawienia =
    "Ten dokument został rozliczony i nie można zmienić jego wartości";

// The registers a statement may go to, in the order the picker lists them:
// the firm's sales registers for the document kind (original or correcting)
// and the VAT type (index 0 domestic sale, 1 supply C2.12), without margin.
struct RejestrZestawienia {
    int Id = 0;
    QString Nazwa;
};
QList<RejestrZestawienia> RejestryZestawienia(qx::db::Connection& c, int idFirmy, bool korekta, int indeksTypuVAT);

// The warning shown when no register fits, with the change-of-activity
// sentence when the firm's kind of records changed since its latest earlier
// year with entries.
QString KomunikatBrakuRejestru(qx::db::Connection& c, int idFirmy, const QDate& dataNaliczenia);

// What the form hands to the save.
struct ZestawienieDoZapisu {
    int Tryb = 1;                   // 1 add, 2 edit
    int Id = 0;
    int IdFirmy = 0;                // the current firm, positive
    bool DoBufora = false;          // "Zapisz do bufora"
    bool BezOperacjiBezposrednich = false;   // the user lacks the direct-operations right
    bool WBuforze() const { return DoBufora || BezOperacjiBezposrednich; }
    bool Ksiega = true;             // the firm keeps the book (else lump-sum kinds)
    QDate DataKsiegowania;
    QDate DataOtrzymania;
    QDate DataNaliczenia;
    QDate DataWystawienia;
    QDate DataPlatnosci;
    QDate MiesiacOdliczenia;        // invalid: none
    QString Numer;
    QString Opis;
    QString Uwagi;
    int IndeksKolumny = 0;          // 0 column 7, 1 column 10
    int IdRejestru = 0;             // as WybierzRejestr chose it
    int IdRejestruWczytany = 0;     // of the edited statement as loaded
    int NrWKsiedze = 0;
    int NrWRejestrze = 0;
    int NrRecznie = -1;             // "Nr w KPiR" when shown, else -1
    bool Korekta = false;
    bool Brutto = false;
    bool Pobieraj = true;
    bool MP = false;
    bool NieRozliczaj = true;
    Currency Kwota;
    int Termin = 0;
    int DecyzjaRozliczenia = 0;
    bool Historia = false;          // history monitoring of object type 8 on
    QString NazwaFirmy;
    // For tests only: runs once every write is done, before the commit.
    std::function<void()> QX_TEST_PrzedZatwierdzeniem;
};

struct WynikZapisuZestawienia {
    int IdFirmy = 0;                // as written: negative in the buffer
    int NrWKsiedze = 0;
    int NrWRejestrze = 0;
};

// The row's columns as written, in the insert's order (the update leaves
// out ID).
KolumnyWiersza WartosciZestawienia(const ZestawienieDoZapisu& z, const SumyZestawienia& s,
                                   const std::array<Currency, 6>& rodzaje, bool wstawianie);

// Numbers, the row, its settlement, remaining amount and history in one
// transaction (a savepoint inside the edit's own). Database errors reach
// the caller with nothing written.
WynikZapisuZestawienia ZapiszZestawienie(qx::db::Connection& c, const ZestawienieDoZapisu& z);

} // namespace qx::vat
