// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/object_properties_frame.h"

namespace qx {

TUslugiRamek UslugiRamek;

TRamkaWlasciwosciObiektu* NowaRamkaWlasciwosciObiektu(QWidget* wlasciciel)
{
    if (TRamkaWlasciwosciObiektu* r = UslugiRamek.RamkaWlasciwosciObiektu.wywolajLub<TRamkaWlasciwosciObiektu*>(nullptr, wlasciciel))
        return r;
    return new TRamkaWlasciwosciObiektu(wlasciciel);
}

} // namespace qx
