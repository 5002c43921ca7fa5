// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on a fresh test database with the counters' table and the
// few columns of the document tables and template rows that the numbering
// reads (the tables themselves belong to their own parts of the program).
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/numbering/numbering.h"
#include "core/session/session_records.h"
#include "support/program_database.h"
#include <QVariantList>
#include <memory>
#include <ostream>

#include "support/qt_printers.h"

namespace qx::test {

class NumberingDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        AktualnaFirma.Id = 5;
    }
    void TearDown() override
    {
        UstawPokazInformacjeNumeracji({});
        AktualnaFirma = {};
        dm.reset();
        ProgramDatabaseTest::TearDown();
    }

    void exec(const char* sql, const QVariantList& params = {})
    {
        edit().exec(QString::fromUtf8(sql), qx::db::Params(params));
    }
    QVariant scalar(const char* sql, const QVariantList& params = {})
    {
        auto r = edit().exec(QString::fromUtf8(sql), qx::db::Params(params));
        return r.eof() ? QVariant() : r.value(0);
    }
    // The counter's next value, or -1 without a row.
    int nextValue(int typ, int rok, int miesiac, int firma = 5)
    {
        const QVariant v = scalar("SELECT NUMER FROM RV_NUMERACJA WHERE ID_FIRMY = ? AND TYP = ? AND ROK = ? "
                                  "AND MIESIAC = ?",
                                  {firma, typ, rok, miesiac});
        return v.isNull() ? -1 : v.toInt();
    }
    void setCounter(int typ, int rok, int miesiac, int numer, int firma = 5)
    {
        exec("INSERT INTO RV_NUMERACJA (ROK, MIESIAC, NUMER, TYP, ID_FIRMY) VALUES (?, ?, ?, ?, ?)",
             {rok, miesiac, numer, typ, firma});
    }

    std::unique_ptr<TDataM> dm;
};

} // namespace qx::test
