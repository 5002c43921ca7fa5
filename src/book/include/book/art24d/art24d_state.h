// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "book/art24d/art24d_rules.h"
#include "platform/db/connection.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The art. 24d state of a firm's cost entries, worked out from the entries,
// their settlements and the booked corrections, so that a change of any of
// them shows at once; and the procedures the program calls by name. Money
// is BIGINT in 1/10000, as in every money column of the book.
namespace qx::book {

// The first day the firm's entries are controlled from: the later of
// 2013-01-01 and the stored start month; 2100-01-01 when not controlled.
QDate PoczatekKontroli24d(qx::db::Connection& c, int idFirmy);

// The entries of the scope dated up to the day, with their payments and
// corrections (all of them; the rules look at the dates). idZapisu > 0:
// that entry only (nothing when it is out of the scope).
QList<Zapis24d> WczytajZapisy24d(qx::db::Connection& c, int idFirmy, const QDate& doDnia, int idZapisu = 0);

// The entry's own row (number, dates, amount, costs), whether in the scope
// or not, without payments and corrections; Id 0 when there is no entry.
// idFirmy, when given, receives the row's firm.
Zapis24d WczytajZapis24d(qx::db::Connection& c, int idZapisu, int* idFirmy = nullptr);

// Mode 2: the entries whose correction at the day is not 0, in the order
// of their dates, as one set-based read.
QList<Pozycja24d> PozycjeDoWyksiegowania24d(qx::db::Connection& c, int idFirmy, const QDate& dzien);

// Mode 0: the entries due at the day, split by whether they were already
// due at the end of the month before (Przeterminowane) or not (Biezace).
struct Liczniki24d {
    int Biezace = 0;
    int Przeterminowane = 0;
};
Liczniki24d LicznikiDoWyksiegowania24d(qx::db::Connection& c, int idFirmy, const QDate& dzien);

// Mode 1: the last day of the earliest month before the day's month (and
// not before the control start) at whose end some entry had a correction
// due; null when none.
QDate MiesiacZaleglych24d(qx::db::Connection& c, int idFirmy, const QDate& dzien);

// RV_PIT5Oblicz over the firm's booked entries dated in [od, do]: revenue
// of columns 7-8 and costs of columns 10-16.
struct Pit5Okresu {
    Currency Przychody;
    Currency Koszty;
};
Pit5Okresu ObliczPIT5Okresu(qx::db::Connection& c, int idFirmy, const QDate& od, const QDate& doDnia);

// Recomputes and stores the entry's KwotaDoWyksiegowan (the unpaid share of
// its costs at its deadline), DataWyksiegowan (the deadline) and
// PozostaloDoWyksiegowan (the unpaid share after every payment), NULL out
// of the scope, and rewrites its RV_24D rows: TYP 1001 for each month in
// which its write-off or its booked corrections change (KorektaBiezaca:
// what is still due at that month's end), TYP 23 for each booked
// correction document naming it, every row with the moment of the rewrite
// (DATAWYKONANIA). Other RV_24D rows stay.
void AktualizujOperacje24dZapisu(qx::db::Connection& c, int idZapisu);

// The same for every entry of the firm (RV_24D_PREPARE_ForFirma), in one
// transaction, with the rows of the firm's fixed assets
// (AktualizujWierszeSrodkow24d, art24d_ops/asset_operations.h).
void AktualizujOperacje24dFirmy(qx::db::Connection& c, int idFirmy);

// What the entry save and the settlement services call after they change
// an entry or its settlements: AktualizujOperacje24dZapisu while the
// entry's firm has RV_Auto24D on, else nothing.
void PoZmianieZapisu24d(qx::db::Connection& c, int idZapisu);
// The same in two halves, for a save that sends the read it starts with
// together with its other statements (Connection::execBatch).
qx::db::Statement OdczytAutomatu24d(int idZapisu);
void PoOdczycieAutomatu24d(qx::db::Connection& c, int idZapisu, const qx::db::Result& odczyt);

// The procedures, as registered.
qx::db::Result RV_CzySaZapisyDoWyksiegowania(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_PIT5Oblicz(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_RozlozNaWyksZaks(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_ListaObiektowDoSkorygowania24dPDOF(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_24D_PREPARE_ForFirma(qx::db::Connection& c, const QVariantList& args);

} // namespace qx::book
