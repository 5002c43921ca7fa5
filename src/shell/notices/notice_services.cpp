// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/notices/notice_services.h"

namespace qx {

TUslugiPowiadomien UslugiPowiadomien;

bool TrybWstazki()
{
    return UslugiPowiadomien.TrybWstazki && UslugiPowiadomien.TrybWstazki();
}

void PokazPasekKomunikatu(const PasekKomunikatu& pasek)
{
    if (UslugiPowiadomien.PokazPasekKomunikatu)
        UslugiPowiadomien.PokazPasekKomunikatu(pasek);
}

} // namespace qx
