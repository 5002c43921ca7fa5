// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/notices/notice_services.h"

namespace qx {

TUslugiPowiadomien UslugiPowiadomien;

bool TrybWstazki()
{
    return UslugiPowiadomien.TrybWstazki.wywolajLubPomin();
}

void PokazPasekKomunikatu(const PasekKomunikatu& pasek)
{
    UslugiPowiadomien.PokazPasekKomunikatu.wywolajLubPomin(pasek);
}

} // namespace qx
