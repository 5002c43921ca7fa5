// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>

// Standard remarks (RV_UWAGI): an acronym, unique by the named key
// "AK_RV_UWAGI_AKRONIM", and the remark's text.
namespace qx::dictionaries {

// Step 581.
void registerRemarksSchemaSteps();

// The remark card's checks in their order; a refusal throws EMessOut. The
// acronym is looked up only when it differs from the loaded one (always
// when adding: wczytany empty).
void SprawdzUwage(qx::db::Connection& c, const QString& akronim, const QString& tekst, const QString& wczytany,
                  bool dodawanie);

} // namespace qx::dictionaries
