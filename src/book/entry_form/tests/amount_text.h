// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "support/amount_text.h"

namespace qx::book::entry_form_test {

using qx::test::grosze;
using qx::test::raw;
using qx::test::zl;

} // namespace qx::book::entry_form_test
