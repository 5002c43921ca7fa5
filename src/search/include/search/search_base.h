// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace qx::db {
class Connection;
}

// The search base RV_HISTORIA_2: one row per searchable object, made by
// RV_MetrykaObiektow one object kind at a time. The texts the query
// language compares have folded copies (*_SZ, Unicode lower case), so that
// a substring pattern finds "Łódź" for "łódź" on both engines; the digest's
// copy has a trigram index (FTS5 on SQLite, pg_trgm on PostgreSQL).
namespace qx::search {

// The kinds the rebuild offers, in its rows' order.
struct TRodzajObiektuWyszukiwania {
    int IDTypu;
    QString Opis;        // the rebuild row's caption
    QString Dotyczy;     // "Rodzaj obiektu" of the base's rows
};
const QList<TRodzajObiektuWyszukiwania>& RodzajeObiektowWyszukiwania();

QString ZlozTekst(const QString& tekst);          // the folded copy of a text

// The procedure's body: the kind's objects dated on or after the date
// ('yyyymmdd') go into RV_HISTORIA_2. A kind without its tables yet inserts
// nothing.
void RV_MetrykaObiektow(qx::db::Connection& c, int idTypu, const QString& odDnia);

// The rebuild: the indexes off, then for each kind its old rows out and the
// new in, one transaction a kind under a lock of the kind, then the indexes
// back also after a failure. Reports each kind's status text; a failing kind
// stops the run and its error is thrown after the indexes are back (kind 0
// reported before that, with an empty status). The
// procedure is called by name, as the program's other callers do.
struct TZadanieAktualizacji {
    int IDTypu = 0;
    QDate OdDnia;   // invalid: every object ("wszystkie")
};
void AktualizujBazeWyszukiwania(qx::db::Connection& c, const QList<TZadanieAktualizacji>& rodzaje,
                                const std::function<void(int idTypu, const QString& status)>& postep = {},
                                const QString& procedura = QStringLiteral("RV_MetrykaObiektow"));
void WylaczIndeksyWyszukiwania(qx::db::Connection& c);
void OdbudujIndeksyWyszukiwania(qx::db::Connection& c);

void registerSearchBaseSchemaSteps();
void registerSearchBaseFunctions();   // the rebuild's SQLite functions

} // namespace qx::search
