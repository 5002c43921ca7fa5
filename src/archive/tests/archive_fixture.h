// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on the test's database, the folder archives go into and the
// program's options back at their defaults afterwards.
#include "archive/maker.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/program_options.h"
#include "support/program_database.h"

#include <QTemporaryDir>
#include <memory>

namespace qx::test {

class ArchiveTest : public ProgramDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The default parameters: the folder, the name without time, level 6.
    archive::TParametryArchiwum parametry(int kompresja = 6) const;
    qlonglong liczba(const QString& sql);
    // Book entries with ids 1..n.
    void zapisy(int n, int od = 1);
    // A history row of this database.
    void historia(const QString& uuid, const QString& sciezkaApe, const QDateTime& koniec);
    QString baza() const;

    std::unique_ptr<TDataM> dm;
    QTemporaryDir folder;
    QString katalog;
    TOpcjeProgramu opcje;
};

} // namespace qx::test
