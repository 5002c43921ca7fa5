// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the VAT register entry form (ApplyChanges and PoZapisie) without
// widgets: the RV_ZAPIS row from the model and the form's fields, its
// register number (RV_NrKsiegowaniaPobierz with typed dates), its
// correction-notes flag, settlement and remaining amount, the fixed-asset
// update accepted at validation, the classifications copied from a
// template or given by the defaults (the model's), the VAT positions of
// "Zaawansowane" (the model's PozycjeZaawansowane) and the history record.
// All of it runs on the caller's connection in one transaction (a savepoint
// inside the edit's own), so a failure, a cancel or a killed program
// leaves none of it.
#include "core/common/currency.h"
#include "vat/entries/checks.h"
#include "vat/entries/load.h"
#include "vat/entries/model.h"
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

namespace qx::db {
class Connection;
}
namespace qx {
class IFormatkaHistorii;
}

namespace qx::vat {

// The list windows the save marks for refresh on activation: financial
// documents, book entries, entries with settlements, the cash-method
// register, linked documents and entry history.
inline constexpr int TypyListOdswiezanychPoZapisie[] = {36, 8, 112, 113, 83, 93};

struct OpcjeZapisuRejestru {
    int IdFirmy = 0;                    // the current firm, positive
    bool Historia = false;              // audit history of object type 102 on
    // The form as the user saved it, kept with the history entry; none: NULL.
    const IFormatkaHistorii* Formatka = nullptr;
    // The change of the linked fixed asset the user accepted at validation
    // (check 6's Tak), written with the row.
    std::optional<ZmianaSrodkaTrwalego> Srodek;
    // An edited row another user holds: the lock message after this long.
    int LimitBlokadySekund = 5;
    // For tests only: runs once every write is done, before the commit.
    std::function<void()> QX_TEST_PrzedZatwierdzeniem;
};

// The session's firm and the history switch of object type 102; the rest
// stays as the window fills it.
OpcjeZapisuRejestru OpcjeZapisuRejestruBiezace();

struct WynikZapisuRejestru {
    int Id = 0;
    int IdFirmy = 0;                    // as written: negative in the buffer
    int IdRejestru = 0;
    int NrRejestru = 0;
    bool Numerowany = false;            // RV_NrKsiegowaniaPobierz ran
};

// The register number the save asks for: whether the entry is numbered at
// all (adding outside the buffer, a position that changed its register, an
// edit outside the buffer still without a number).
bool CzyNumerowac(const FormularzZapisuRejestru& m, const PolaZapisuRejestru& p);

// The insert's (or, leaving out the insert-only ones, the update's) column
// values in the order of KolumnyZapisuRejestru, the numbers given: nrKsiegi
// without value when the entry is not numbered.
using KolumnyWiersza = QList<std::pair<QString, QVariant>>;
KolumnyWiersza WartosciZapisuRejestru(const FormularzZapisuRejestru& m, const PolaZapisuRejestru& p,
                                      const OpcjeZapisuRejestru& o, bool wstawianie, int nrRejestru,
                                      const QVariant& nrKsiegi, int czyNota);

// The row writers of every RV_ZAPIS save (this form's and the statement
// form's): the insert, and the update of the columns given, which fails
// with a message when the row is gone.
void WstawWierszZapisu(qx::db::Connection& c, const KolumnyWiersza& k);
void ZmienWierszZapisu(qx::db::Connection& c, const KolumnyWiersza& k, int id);

// The settlement after the write, then the remaining amount: automatic for a
// new entry (or one without settlements) paid on receipt and settled;
// otherwise by the confirmation's decision (6 update with the first
// settling document, other non-zero remove), or the first settlement
// touched so that the server recomputes what depends on it.
struct RozliczenieZapisu {
    bool Nowy = false;
    int Termin = 0;
    bool NieRozliczaj = false;
    bool ZPoziomuKsiegi = false;
    int Decyzja = 0;
};
void RozliczZapis(qx::db::Connection& c, int id, const RozliczenieZapisu& r);

// Saves the form; the model and the fields are left as they are. Database
// errors and EMessOut reach the caller with the savepoint rolled back.
WynikZapisuRejestru ZapiszZapisRejestru(qx::db::Connection& c, const FormularzZapisuRejestru& m,
                                        const PolaZapisuRejestru& p, const OpcjeZapisuRejestru& o);

} // namespace qx::vat
