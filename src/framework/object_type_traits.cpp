// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/object_type_traits.h"
#include "framework/dispatch/object_types.h"

namespace qx {

// Answers each question from the object-type table, by set membership or by whether the row names
// a window.
bool CzyTypBezBlokady(int type)
{
    return TypWZbiorze(type, ZbiorL);
}

bool CzyTypDodajeNaWzor(int type)
{
    return TypWZbiorze(type, ZbiorW);
}

bool CzyTypZSemaforem(int type)
{
    return TypWZbiorze(type, ZbiorS);
}

bool TypMaFormatke(int type)
{
    const WierszTypuObiektu* w = ZnajdzTypObiektu(type);
    // The null test must come first: an unknown type has no row to read.
    return w && *w->Formatka != '\0';
}

bool TypMaBrowser(int type)
{
    const WierszTypuObiektu* w = ZnajdzTypObiektu(type);
    return w && *w->Browser != '\0';
}

} // namespace qx
