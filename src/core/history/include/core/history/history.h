// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QVariantList>
#include "platform/db/connection.h"
#include "platform/db/result.h"

namespace qx::db {
class Connection;
}

// The audit history: one entry of RV_HISTORIA per save of a record of a
// monitored type, written by the procedure RV_UpdateHistory on the editing
// connection, so that it commits or rolls back with the caller's save.
namespace qx {

class TDataM;

// The edit form as it stood at the save: the window library gives its image.
class IFormatkaHistorii {
public:
    virtual ~IFormatkaHistorii() = default;
    virtual QByteArray ObrazFormatki() const = 0;
};

// Writes one entry (TDataM::AddHistory). Kind: 1 added, 2 changed (stored
// as 0), anything else as given. No form: the image is NULL. Errors of the
// database reach the caller.
void DodajHistorie(TDataM& dm, int typObiektu, int rodzaj, int idDokumentu, const QString& nrDokumentu,
                   int idWlasciciela, int zapisDoBufora, const QString& nazwaWlasciciela,
                   const IFormatkaHistorii* formatka);
// The same entry on the given connection, inside its open transaction (a
// form working on a wizard's connection, a service's delete).
void DodajHistorie(qx::db::Connection& c, int typObiektu, int rodzaj, int idDokumentu, const QString& nrDokumentu,
                   int idWlasciciela, int zapisDoBufora, const QString& nazwaWlasciciela,
                   const IFormatkaHistorii* formatka);

// The shared progress window (TFProgress) as the purge drives it.
class IPostepUsuwania {
public:
    virtual ~IPostepUsuwania() = default;
    virtual void Ukryj() = 0;
    virtual void UstawOpisDolny(const QString& tekst) = 0;
    virtual void PokazZOpisem(const QString& tytul, int maksimum, int krok) = 0;
    virtual void KrokZOpisem(const QString& tekst) = 0;
};

// Deletes the entries older than the configured number of days when the
// option "UsuwajHistorie" is on (TDataM::PurgeHistory): one count, then one
// delete by the date's index per batch of `naRaz` entries, each a step of
// the progress window. A failing delete stops the purge and reaches the
// caller; the batches deleted before it stay deleted. Returns the number
// deleted.
int UsunStaraHistorie(TDataM& dm, IPostepUsuwania* postep = nullptr, int naRaz = 5000);

// RV_UpdateHistory (type, kind, record id, number, owner id, buffer marker,
// owner name, form image): inserts the entry on the connection it is called
// on, for the logged-in user, with the owner being a firm in firm context.
qx::db::Result RV_UpdateHistory(qx::db::Connection& connection, const QVariantList& args);
// The insert RV_UpdateHistory runs with the same arguments, for a save that
// sends it together with its other statements (Connection::execBatch).
qx::db::Statement WpisHistorii(const QVariantList& args);

// Registers RV_UpdateHistory; safe to call again.
void registerHistoryProcedures();

} // namespace qx
