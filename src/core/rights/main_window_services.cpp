// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/main_window_services.h"

namespace qx {

TUslugiOknaGlownego UslugiOknaGlownego;
QString WarunekDostepuDoFirm;
QString WarunekDostepuDoUdzialowcow;

int RodzajKontekstu()
{
    // No main window yet is program level, not a part missing: not recorded.
    const auto& rodzaj = UslugiOknaGlownego.RodzajKontekstu;
    return rodzaj ? rodzaj.wywolaj() : KontekstProgramu;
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
