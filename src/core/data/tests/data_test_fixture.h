// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on a fresh test database of each engine, with a small table
// of rows the tests read.
#include "core/data/data_module.h"
#include "core/session/object_registry.h"
#include "support/test_database.h"
#include <memory>
#include <ostream>
#include <vector>

#include "support/qt_printers.h"

namespace qx::test {

class DataModuleTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        prepareDatabase();
        dm = std::make_unique<TDataM>();
        dm->CredentialUserA = dm->CredentialUserB = testDatabase().profile().user;
        // The test database outlives the data module; it is not the module's to free.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        exec("create table qxt_rows (id integer primary key, name varchar(40), amount bigint, "
             "flag integer, day date)");
        exec("insert into qxt_rows values (1, 'jeden', 100, 1, '2024-01-01')");
        exec("insert into qxt_rows values (2, '  dwa  ', null, 0, null)");
        exec("insert into qxt_rows values (3, 'trzy', 300, null, '2013-03-31')");
    }
    // Runs before the data module attaches to the test database.
    virtual void prepareDatabase() {}
    void TearDown() override
    {
        typy.clear();
        dm.reset();
        DatabaseTest::TearDown();
    }
    void exec(const char* sql) { edit().exec(QString::fromUtf8(sql)); }
    bool tableExists(const QString& name) { return dm->ObjectExists(dm->EditConnection, {}, name); }

    // Object types of the tests' own, on tables of their own: keyed by a
    // text symbol, by a number, and by a year that several rows share.
    static constexpr int TypKraju = 9001;
    static constexpr int TypPkd = 9002;
    static constexpr int TypStawekRoku = 9003;
    void dodajTyp(int typ)
    {
        struct Opis { int typ; const char* tabela; const char* klucz; const char* ddl; };
        static const Opis opisy[] = {
            {TypKraju, "qxt_kraje", "sym_kraju",
             "create table qxt_kraje (sym_kraju varchar(60) primary key, nazwa text)"},
            {TypPkd, "qxt_pkd", "id", "create table qxt_pkd (id integer primary key, kod varchar(10))"},
            {TypStawekRoku, "qxt_stawki", "rok",
             "create table qxt_stawki (id integer primary key, rok integer, stawka varchar(10))"},
        };
        for (const Opis& o : opisy) {
            if (o.typ != typ)
                continue;
            exec(o.ddl);
            typy.push_back(std::make_unique<DodatkowyTypObiektu>(
                bInfo{o.typ, QString::fromLatin1(o.tabela), QString::fromLatin1(o.klucz), -1}));
        }
    }

    std::unique_ptr<TDataM> dm;
    std::vector<std::unique_ptr<DodatkowyTypObiektu>> typy;
};

} // namespace qx::test
