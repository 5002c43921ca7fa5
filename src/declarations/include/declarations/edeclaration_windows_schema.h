// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::schema {
class StepRegistry;
}

// The tables and views behind the e-declaration windows: the e-documents
// store RV_EDOKUMENT (1070), the declaration details RV_D_SZCZEGOLY with
// the view RV_D_PRZEGLADARKA (1071) and the e-declarations list's view
// RV_V_ZESTAWIENIE_EDEKLARACJI (1072); 1074 lets an index serve the list's
// order (the template's name and mark kept on the declaration by triggers)
// and, on SQLite, puts the declaration's large columns last; 1075 indexes
// the messages by declaration and kind for the list's counts; 1076 keeps
// those counts on the declaration (triggers) for the view to read.
namespace qx::declarations {

void registerEDeclarationWindowSteps(qx::schema::StepRegistry& steps);

} // namespace qx::declarations
