// SPDX-License-Identifier: GPL-3.0-or-later
#include "../parts.h"
#include "schema/schema.h"

namespace qx::book {

void registerEntryFormSave()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // The checks before every save look for the document number (another
    // entry with it, the corrected document): by the number, not through a
    // firm's whole year.
    steps.add({670, QStringLiteral("Indeks numeru dokumentu zapisu"),
               QStringLiteral("CREATE INDEX IX_ZAPIS_NUMER_DOKUMENTU ON RV_ZAPIS (ID_FIRMY, NR_DOKUMENTU)"), {}, {},
               {}});
}

} // namespace qx::book
