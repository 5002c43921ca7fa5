// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on a fresh database of each engine with the filter tables and
// a small table of rows that the conditions select from, and the conditions
// of a test list window over it.
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/typed_conditions.h"
#include "support/program_database.h"
#include <memory>
#include <ostream>

#include "support/qt_printers.h"

namespace qx::test {

// A list of values ("Typ"): 1 Dostawca, 2 Odbiorca, -1 all; 3 stands for
// a value whose condition holds an OR.
class TFCTestTyp : public TFilterComponent {
public:
    explicit TFCTestTyp(TFilterHost* owner) : TFilterComponent(owner)
    {
        Nazwa = QStringLiteral("Typ");
        IdKomponentu = 402;
        Rodzaj = WarunekLista;
    }
    TFilterNode* WarunekSQL(TFilterNode* node, int code, SQLInfo& out) override
    {
        if (code == 1)
            out.Where = QStringLiteral("t.kind=1");
        else if (code == 2)
            out.Where = QStringLiteral("t.kind=2");
        else if (code == 3)
            out.Where = QStringLiteral("t.kind=1 or t.kind=2");
        return node && node->Parent() ? node->Parent()->Parent() : nullptr;
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int) override
    {
        DodajWezel(group, QStringLiteral("Wszystkie"), -1, 0);
        DodajWezel(group, QStringLiteral("Dostawca"), 1, 0);
        DodajWezel(group, QStringLiteral("Odbiorca"), 2, 0);
    }
    void WypelnijWartosciFiltru(int line, TFilterValueSink& dialog) override
    {
        dialog.DodajWartosc(line, QStringLiteral("Dostawca"), 1);
        dialog.DodajWartosc(line, QStringLiteral("Odbiorca"), 2);
    }
};

// Values read from the database ("Kategoria"), as a join: each category
// present in the rows is a value; the list follows the data.
class TFCTestKategoria : public TFilterComponent {
public:
    TFCTestKategoria(TFilterHost* owner, TDataM* dm) : TFilterComponent(owner), dm_(dm)
    {
        Nazwa = QStringLiteral("Kategoria");
        IdKomponentu = 104;
        Rodzaj = WarunekWybor;
        TypObiektu = 11;
    }
    TFilterNode* WarunekSQL(TFilterNode* node, int code, SQLInfo& out) override
    {
        if (code > 0) {
            out.Where = QStringLiteral("k.id=") + out.Wartosc(code);
            out.Join = QStringLiteral("left join qxt_kat k on k.id = t.cat");
        }
        return node && node->Parent() ? node->Parent()->Parent() : nullptr;
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int) override
    {
        auto r = dm_->EditConnection.Physical().exec(QStringLiteral("select id, name from qxt_kat order by id"));
        for (; !r.eof(); r.next())
            DodajWezel(group, r.value(1).toString(), r.value(0).toInt(), 0);
    }
private:
    TDataM* dm_;
};

class FiltersTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->CredentialUserA = dm->CredentialUserB = testDatabase().profile().user;
        attach(*dm, &db());
        AktualnyUzytkownik.Id = 7;   // after the data module, which starts logged out
        AktualnaFirma.Id = 11;
        exec("create table qxt_kat (id integer primary key, name varchar(40))");
        exec("insert into qxt_kat values (1, 'Biuro')");
        exec("insert into qxt_kat values (2, 'Paliwo')");
        exec("create table qxt_f (id integer primary key, name varchar(40), amount bigint, "
             "day date, kind integer, cat integer, zatrudnienie_data date, zwolnienie_data date)");
        exec("insert into qxt_f values (1, 'Kowalski', 15000, '2024-01-31', 1, 1, '2020-05-01', null)");
        exec("insert into qxt_f values (2, 'O''Brien', 20000, '2024-02-01', 2, 2, '2020-01-01', '2023-06-30')");
        exec("insert into qxt_f values (3, '50%', 500000, '2023-12-31', 1, 2, '2024-03-01', null)");
        exec("insert into qxt_f values (4, '500', -10000, '2025-01-01', 2, 1, '2019-01-01', '2024-01-15')");
        exec("insert into qxt_f values (5, 'a_b', 0, null, 1, null, null, null)");
        exec("insert into qxt_f values (6, 'axb', 15000, '2024-12-31', 3, 1, '2025-01-01', null)");
        exec("insert into qxt_f values (7, 'back\\slash', 1, '2024-06-15', 2, 2, null, '2022-12-31')");
        exec("insert into qxt_f values (8, '--drop', 2, '2022-06-15', 3, null, null, null)");
        exec("insert into qxt_f values (9, null, null, '2024-03-03', null, null, null, null)");
        exec("insert into qxt_f values (10, 'kowalski', 3, '2021-01-01', 1, 1, null, null)");
    }
    void TearDown() override
    {
        dm.reset();
        DatabaseTest::TearDown();
    }
    static void attach(TDataM& module, qx::db::Database* database)
    {
        // The test database outlives the data module; it is not the module's to free.
        module.AttachSessionDatabase(std::shared_ptr<qx::db::Database>(database, [](qx::db::Database*) {}));
    }
    void exec(const char* sql) { edit().exec(QString::fromUtf8(sql)); }

    // The ids the condition selects from the fixture table.
    QList<int> ids(const SQLInfo& info) { return ids(info.Where, info.Join, info.Parametry); }
    QList<int> ids(const QString& where, const QString& join = {}, const QVariantMap& values = {})
    {
        QString sql = QStringLiteral("select t.id from qxt_f t ") + join;
        if (!where.isEmpty())
            sql += QStringLiteral(" where ") + where;
        sql += QStringLiteral(" order by t.id");
        QList<int> out;
        for (auto r = edit().exec(sql, values); !r.eof(); r.next())
            out << r.value(0).toInt();
        return out;
    }

    std::unique_ptr<TDataM> dm;
};

} // namespace qx::test
