// SPDX-License-Identifier: GPL-3.0-or-later
// The comma-separated answer the session start reads.
#include "core/login/login_service.h"
#include <gtest/gtest.h>

namespace {

TEST(LoginAnswer, CommasInNamesCannotShiftTheFields)
{
    const auto profile = qx::db::ConnectionProfile::parse(QStringLiteral("sqlite:/dane/Kowalski, Nowak/firma,2.qxdb"));
    const QStringList fields = qx::LoginAnswer(QStringLiteral("jan"), profile).split(u',');
    ASSERT_EQ(fields.size(), 9);
    EXPECT_EQ(fields[0], QStringLiteral("jan"));
    EXPECT_EQ(fields[7], QStringLiteral("/dane/Kowalski\u201A Nowak"));
    EXPECT_EQ(fields[8], QStringLiteral("firma\u201A2.qxdb"));
}

} // namespace
