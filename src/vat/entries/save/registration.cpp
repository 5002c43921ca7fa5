// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts.h"
#include "framework/browser/record_steps.h"
#include "vat/entries/save.h"
#include "vat/list/register_entries.h"
#include <iterator>

namespace qx::vat {

// Steps 750-754.
void registerEntriesSave()
{
    // The register list that opened the form refreshes through its own
    // add or edit; the other lists showing the entry when next activated.
    KrokiTypu(TypListyRejestru).OdswiezanePoZapisie =
        QList<int>(std::begin(TypyListOdswiezanychPoZapisie), std::end(TypyListOdswiezanychPoZapisie));
}

} // namespace qx::vat
