// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>

namespace qx {

// Carries the visible page of each page control of an edit form to the next
// form of the same class during next/previous navigation.
struct TPamiecZakladek {
    static constexpr int Sloty = 20;
    std::array<int, Sloty> Strony{};
    QString NazwaFormatki;
};

extern TPamiecZakladek PamiecZakladek;

// The form name up to its first "_" (all of it when there is none).
QString NazwaKlasyFormatki(const QString& nazwa);

} // namespace qx
