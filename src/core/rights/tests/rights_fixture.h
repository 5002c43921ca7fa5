// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on a fresh migrated test database of each engine, with the
// session tables, the rights procedure and helpers for users, groups, rights
// and the working context.
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "support/program_database.h"
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <ostream>

#include "support/qt_printers.h"

namespace qx::test {

class RightsDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void exec(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // A user (ID, login) in the given groups; groups other than 1 are made
    // active unless they exist.
    void addUser(int id, const QList<int>& groups);
    void addGroup(int id, bool active = true);
    // One RV_DOSTEP row.
    void grant(int group, const QString& code, int kind, int id2 = 0);
    // The logged-in user and the working context (kind 2, 4 or 8 with the
    // firm's or owner's Id).
    void login(int userId);
    void enterFirm(int firmId);
    void enterOwner(int ownerId);
    void programLevel();

    std::unique_ptr<qx::TDataM> dm;
    int contextKind = 2;
};

// The codes and contexts the rights procedure was asked while it lives.
// The rights procedure run through a double of its own name that records
// the calls and answers as the real one does.
class ProcedureSpy {
public:
    ProcedureSpy();
    QStringList codes;
    QList<int> contexts;
    bool fail = false;   // the procedure throws instead of answering
private:
    qx::PodstawionaProcedura substitute_;
};

} // namespace qx::test
