// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dispatch/object_types.h"

namespace qx {

bool TypWZbiorze(int typ, ZbiorTypow zbior)
{
    const WierszTypuObiektu* w = ZnajdzTypObiektu(typ);
    return w && (w->Zbiory & zbior) != 0;
}

QString KlasaFormatki(int typ)
{
    const WierszTypuObiektu* w = ZnajdzTypObiektu(typ);
    return w ? QString::fromLatin1(w->Formatka) : QString();
}

QString KlasaBrowsera(int typ)
{
    const WierszTypuObiektu* w = ZnajdzTypObiektu(typ);
    return w ? QString::fromLatin1(w->Browser) : QString();
}

} // namespace qx
