// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/sql_literals.h"

#include "printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qx;

namespace {

TEST(SqlLiterals, DateIsYyyymmdd)
{
    EXPECT_EQ(DataRRRRMMDD(QDate(2005, 2, 3)), "20050203");
    EXPECT_THROW(DataRRRRMMDD(QDate()), std::invalid_argument);
}

} // namespace
