// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/object_type_traits.h"
#include <algorithm>
#include <initializer_list>

namespace qx {

namespace {
bool jestWsrod(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}
} // namespace

bool CzyTypBezBlokady(int type)
{
    return jestWsrod(type, {39, 40, 41, 42, 43, 44, 46, 121});
}

bool CzyTypDodajeNaWzor(int type)
{
    return jestWsrod(type, {8, 12, 21, 24, 28, 36, 47, 49, 53, 102, 103});
}

bool CzyTypZSemaforem(int type)
{
    return jestWsrod(type, {2, 3, 4, 5, 45, 137});
}

} // namespace qx
