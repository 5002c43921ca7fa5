// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/data_module.h"
#include "support/program_database.h"
#include <memory>

namespace qx::test {

// A fresh migrated database with a data module on its session; the
// logged-in user is 2000.
class SettingsTest : public ProgramDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;
    qx::TDataM& dm() { return *dm_; }
    // The rows of the key, as "scope/owner/user=value(type)", in ID order.
    QStringList rows(const QString& key);
    std::unique_ptr<qx::TDataM> dm_;
};

} // namespace qx::test
