// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DbError a call throws; a test failure when it throws none.
#include "platform/db/error.h"
#include <gtest/gtest.h>
#include <functional>

namespace qx::db::test {

inline DbError errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no DbError";
    return DbError(ErrorKind::Other, {});
}

} // namespace qx::db::test
