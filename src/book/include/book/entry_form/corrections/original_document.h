// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The correction state of a book entry (one flag, one corrected entry's id
// and number, shown by the two twin groups of the form), the lookup of the
// corrected entry by its typed number, the pick of it in the book list and
// the moves of its advances and settlements to the correction. Everything
// runs on the form's connection inside the opener's transaction, so a
// cancelled form leaves nothing of the moves.
#include "vat/entries/corrections.h"
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace qx::db {
class Connection;
}

namespace qx::book {

// IdPierwotnego beyond a real id, shared with the register entry form.
using qx::vat::PierwotnyBrak;
using qx::vat::PierwotnyNieZnaleziony;
using qx::vat::PierwotnyNiejednoznaczny;
// The edits' limit of the corrected entry's number.
inline constexpr int DlugoscNumeruPierwotnego = 40;

// The state both groups show. The setters answer whether anything changed,
// so the window refreshes only then.
class StanKorekty {
public:
    // UstawKorekte: nothing when equal; the pickers and clear buttons are
    // enabled exactly while the entry is a correction.
    bool UstawKorekte(bool korekta);
    bool CzyKorekta() const { return Korekta; }
    // Nothing when equal and neither 0 nor -1; the number edits are enabled
    // exactly for 0 and -1 (a chosen entry fixes its number).
    bool UstawIdPierwotnego(int id);
    int PobierzIdPierwotnego() const { return IdPierwotnego; }
    // Cut to the edits' limit; both edits show it.
    bool UstawNumerPierwotnego(const QString& numer);
    QString PobierzNumerPierwotnego() const { return NumerPierwotnego; }

    // BPierwotny / BKorygujacy (and their twins on "Poz&ycje VAT").
    bool WyborDostepny() const { return Korekta; }
    bool NumerEdytowalny() const { return numerEdytowalny_; }

    // The clear buttons: no corrected entry, no number.
    void Wyczysc();
    // Before loading a row: not a correction, id 0, empty number.
    void Resetuj();

private:
    bool Korekta = false;
    int IdPierwotnego = 0;
    QString NumerPierwotnego;
    bool numerEdytowalny_ = true;
};

// What the lookup and the pick read of the form.
struct KontekstKorekty {
    int IdZapisu = 0;          // the edited entry (a new one has its id already)
    bool Edycja = false;       // editing an existing entry: the pick leaves it out
    int IdFirmy = 0;           // the working firm (positive)
    int Kierunek = 1;          // 1 sale, 2 purchase
    QDate DataZapisu;          // the booking date: later entries are left out
    int IdKontrahenta = 0;     // FrKontrahent's contractor, 0 none
};

// What the lookup of the corrected entry by its typed number
// (vat::ZnajdzDokumentPierwotny) gets from the book form: entries booked on
// or before the booking date; purchases also of the contractor.
qx::vat::KryteriaPierwotnego KryteriaPierwotnegoKsiegi(const KontekstKorekty& k, const StanKorekty& s);

// The condition the book list (type 8) appends in select mode: the text
// names its values as bound parameters (":wybor_..."), never pasted; used
// for the corrected entry and, with tylkoOtwarteZaliczki, for advances.
struct WarunekWyboruZapisu {
    QString Sql;               // " and DATA_ZAPISU <= :wybor_data and ..."
    QVariantMap Parametry;
};
WarunekWyboruZapisu WarunekWyboruPierwotnego(const KontekstKorekty& k);

// The texts of the pick, shared with the register entry form.
using qx::vat::TekstBrakKontrahentaPierwotnego;
using qx::vat::TekstOdmowaOdnotowana;
using qx::vat::TekstPierwotnyMaRozrachunki;
using qx::vat::TekstPierwotnyMaZaliczki;

// What the window supplies to the pick: the book list in select mode (the
// condition, the current id; answers the chosen id or 0), the Yes/No
// question under "Uwaga!" and the information under "Informacja".
struct KrokiWyboruPierwotnego {
    std::function<int(const WarunekWyboruZapisu& warunek, int biezacyId)> Wybierz;
    std::function<bool(const QString& pytanie)> Pytaj;
    std::function<void(const QString& informacja)> Informuj;
};

enum class WynikWyboruPierwotnego {
    BrakKontrahenta,   // show the error, "&Podstawowe" and the contractor picker
    Anulowano,         // the list gave 0
    BrakZapisu,        // the chosen entry is not there any more: nothing changed
    Wybrano,           // id and number set; the moves asked and done
};

// The pick of the corrected entry: sets the id and number of the chosen
// entry, then offers to move its advances (kind 1) and its settlements
// (kind 2) to the edited entry, each on its own Yes. The moves run on `c`
// inside the caller's transaction.
WynikWyboruPierwotnego WybierzDokumentPierwotny(qx::db::Connection& c, const KontekstKorekty& k, StanKorekty& s,
                                                const KrokiWyboruPierwotnego& kroki);

// The kind of e-documents "linked documents" opens for the entry without
// Ctrl: 3 for a sale, 4 for a purchase.
int RodzajEDokumentowZapisu(int kierunek);

} // namespace qx::book
