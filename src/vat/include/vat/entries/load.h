// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading the VAT register entry form (PrepareForm) without widgets: a new
// entry with its defaults, a copy of a template row (amounts, settlement
// amount, register number and art. 89a source start afresh; its
// classifications are copied by the save, inside its transaction), an
// edited row read back, and a VAT position of a book document. Fills the
// model (FormularzZapisuRejestru) and the form's values the model does not
// hold (PolaZapisuRejestru). The row of an edit comes from the opener, who
// read it under the row lock inside its transaction; loading takes no lock
// and opens no transaction, and it writes nothing.
#include "core/common/currency.h"
#include "vat/entries/defaults.h"
#include "vat/entries/model.h"
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
class Result;
} // namespace qx::db

namespace qx::vat {

enum class TrybWczytaniaRejestru { Nowy, Kopia, Edycja };

// What loading reads of the session and of the user's and program's
// options; KontekstWczytaniaRejestruBiezacy fills it, tests set it by hand.
// The user's direct right and the firm's settlement bits the model reads
// itself (AktualnyUzytkownik, AktualnaFirma).
struct KontekstWczytaniaRejestru {
    int IdFirmy = 0;                    // the current firm, positive
    QDate DataRobocza;                  // the working date
    bool NumerujRecznie = false;        // "Nr w Rej." shown
    bool KorelacjaDatWZapisie = false;
    bool DodanieKopiujeDaty = false;
    bool NieUzywajMarzy = false;        // "VAT marża" hidden
    int RodzajEwidencji = 1;            // the firm's kind of records in the working year
};
KontekstWczytaniaRejestru KontekstWczytaniaRejestruBiezacy();

// The values of the form that the model does not keep: texts, the record
// id, the deduction-month picker, what the save needs of the loaded row.
struct PolaZapisuRejestru {
    int IdZapisu = 0;                   // the record id (a new entry: NewId of table 8 plus one)
    int IdWzoru = 0;                    // a copy: the template row, whose classifications the save copies
    QString NrDowodu;                   // "Nr dowodu", at most 60 characters
    int NrWRejestrze = 0;               // "Nr w Rej."
    bool NrWRejestrzeWidoczny = false;  // LNumer, ENumer ("NumerujRecznie")
    bool NumerPierwotnegoWidoczny = true;   // "Korekta do"'s label, the number and its button
    QString Uwagi;                      // at most 100 characters
    QString OpisUslugi;                 // at most 100 characters
    QString KontrahentNip, KontrahentNazwa, KontrahentAdres;
    bool KontrahentUE = false;          // the frame's EU flag
    // CMiesiacOdliczeniaFr: its month (first day), cbOkreslony, list mode.
    QDate MiesiacOdliczenia;
    bool MiesiacOkreslony = true;
    bool MiesiacWTrybieListy = false;
    bool MarzaWidoczna = true;          // "VAT marża" ("NieUzywajMarzy" hides it)
    bool NieDotyczyVAT150 = false;      // "Zapis nie podlega regulacjom art. 89a ustawy o VAT"
    int Kolumna = 0;                    // KOLUMNA of the row; non-zero disables the booking date
    int IdRejestruWczytany = 0;         // ID_REJESTRU_VAT of the row (0 new)
};

// The form parameters read when the form is prepared; absent ones stay 0,
// false or empty.
struct ParametryFormularzaRejestru {
    QString NazwaRejestru;              // "Rejestr_Nazwa"
    int RodzajOperacjiSTPowiazanego = 0; // "RodzajOperacjiSTPowiazanego": 1, 2 or 102
    int IDOperacjiSTPowiazanego = 0;
    int IDSTPowiazanego = 0;
    bool OperacjaZPoziomuKsiegi = false;
    int IdDokumentuNadrzednego = 0;     // "IDDokumentuNadrzednego" of a new position
    bool PokazZaawansowane = false;
    bool NieSprawdzajDubli = false;     // "NieSprawdzajDubli": no duplicate-number check
    // Handed down by the parent book document when opened from the book level.
    int IdDokumentuPierwotnego = 0;     // "IDDokumentuPierwotnego"
    bool FiskalnyDoPodrzednych = false;
    bool KorygujacyDoPodrzednych = false;
    QString NumerPierwotnegoDoPodrzednych;
    QDate DataWystawieniaDoPodrzednych, DataOtrzymaniaDoPodrzednych, DataSprzedazyDoPodrzednych;
    bool FakturaMPDoPodrzednych = false;
    bool MarzaDoPodrzednych = false;
    int IDKontrahentaZKsiegi = 0;
    QString NumerDowoduKsiegowego;      // "NumerDowoduKsiegowego"
    // The object parameter "Defaults" of a new entry (not a copy); null: none.
    const WartosciDomyslneZapisu* Defaults = nullptr;
};

// Loads the form. wiersz: the locked row of an edit or the template row of
// a copy (ignored for a new entry). idZapisu: the id a new entry or a copy
// takes. Reads on c, ids bound: the settlements of the entry (the payment
// tab's list) and the contractor's EU flag. Throws std::invalid_argument
// for an edit or a copy without its row.
void WczytajZapisRejestru(qx::db::Connection& c, TrybWczytaniaRejestru tryb, const qx::db::Result* wiersz,
                          int idZapisu, const TRejestrBiezacy& rejestr, const ParametryFormularzaRejestru& p,
                          const KontekstWczytaniaRejestru& k, FormularzZapisuRejestru& m, PolaZapisuRejestru& pola);

} // namespace qx::vat
