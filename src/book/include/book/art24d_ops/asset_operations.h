// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// What the art. 24d rules ask of a fixed asset: its purchase documents'
// links and their verification, and the asset's rows in RV_24D.
// Operation kinds of RV_ST_OPERACJA: 1 acceptance, 2 modernisation, 3 a
// depreciation instalment.
namespace qx::book {

inline constexpr int RodzajPrzyjeciaST = 1;
inline constexpr int RodzajModernizacjiST = 2;
inline constexpr int RodzajRatyST = 3;

// The asset's acceptance and modernisation operations and expenses that
// name no entry.
int NieprzypisaneDokumentyST(qx::db::Connection& c, int idSrodka);
// Those that name an entry while the asset's assignment is not verified
// (ID_ZAPISU_ZWERYFIKOWANE 0).
int NiezweryfikowaneDokumentyST(qx::db::Connection& c, int idSrodka);

// The firm's asset rows of RV_24D written anew: TYP 1 linking each entry
// of an asset's acceptance, modernisation and expense operations with the
// asset's number (its inventory number, else its name), and for an asset
// the rules keep out a row of TYP -495 (excluded), -498 (acceptance with
// no entry), -497 (documents not assigned) or -496 (not verified), the
// first that holds, whose OpisTypu is the asset status message's text.
void AktualizujWierszeSrodkow24d(qx::db::Connection& c, int idFirmy);

// The procedures (asset id): one row, ILE.
qx::db::Result RV_ST_NieprzypisaneDokumenty(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_ST_NiezweryfikowaneDokumenty(qx::db::Connection& c, const QVariantList& args);

} // namespace qx::book
