// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QString>

namespace qx {

// The Polish noun of an object type in the case 'M' (nominative), 'D'
// (genitive) or 'B' (accusative), singular or plural, for messages such as
// the delete question. The gender letter becomes 'M', 'N' or 'Ż'; a type
// without a noun of its own gives the forms of "rekord" and leaves the
// gender as it was. Another case letter gives an empty text. Type 1 reads
// "współpracownik" while KontekstOkna is -10.
QString NazwaObiektu(int typ, QChar przypadek, bool mnoga, QChar& rodzaj);

} // namespace qx
