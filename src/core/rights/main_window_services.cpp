// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/main_window_services.h"

namespace qx {

TUslugiOknaGlownego UslugiOknaGlownego;
QString WarunekDostepuDoFirm;
QString WarunekDostepuDoUdzialowcow;

int RodzajKontekstu()
{
    return UslugiOknaGlownego.RodzajKontekstu.wywolajLub(KontekstProgramu);
}

bool KontekstJestFirma()
{
    return RodzajKontekstu() == KontekstFirmy;
}

bool KontekstJestUdzialowiec()
{
    return RodzajKontekstu() == KontekstUdzialowca;
}

} // namespace qx
