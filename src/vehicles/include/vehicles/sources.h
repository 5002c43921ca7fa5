// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// Sources of internal documents (RV_ZRODLO_DW, object type 55). The built-in
// rows (ID_FIRMY 0) are shared by every firm; their identifiers 1 to 6 equal
// their kinds, which the documents rely on (a manual document starts on 1,
// program-made ones of 2 to 4 are dated at the month's end).
namespace qx::vehicles {

// The step that adds the built-in sources of kinds 1 to 6 and gives own
// sources their identifiers on PostgreSQL.
void registerSourceSteps();

// The template a new own source gets.
inline constexpr const char* SzablonNowegoZrodla = "#/$$$$";

// True when one of the sources is built in (the message is the caller's).
bool JestZrodloWbudowane(qx::db::Connection& c, const QList<qint64>& id);

// The refusal of deleting a built-in source, caption "Uwaga", warning icon.
void OdmowUsunieciaZrodlaWbudowanego();

} // namespace qx::vehicles
