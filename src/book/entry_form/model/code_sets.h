// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <initializer_list>

namespace qx::book::entry_model {

// The VAT-type codes and rate ids of the rules come in small fixed sets.
inline bool JedenZ(int kod, std::initializer_list<int> zbior)
{
    return std::find(zbior.begin(), zbior.end(), kod) != zbior.end();
}

} // namespace qx::book::entry_model
