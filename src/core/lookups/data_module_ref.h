// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/data_module.h"
#include <stdexcept>

namespace qx::lookups {

// The look-ups read through the program's data module; without one they are
// called too early.
inline TDataM& dataModule()
{
    if (!DataM)
        throw std::logic_error("the data module does not exist");
    return *DataM;
}

} // namespace qx::lookups
