// SPDX-License-Identifier: GPL-3.0-or-later
#include "schema/schema.h"
#include "platform/db/procedures.h"
#include "platform/db/sqltext.h"
#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace qx::schema {

using qx::db::Connection;
using qx::db::DbError;
using qx::db::Engine;
using qx::db::ErrorKind;

StepRegistry::StepRegistry()
{
    steps_.push_back({1, QStringLiteral("Tabela wersji schematu"),
                      QStringLiteral(":/qx/schema/sql/0001_schema_version.sql"), {}, {}, {}});
    steps_.push_back({2, QStringLiteral("Liczniki identyfikatorów (rv_max)"),
                      QStringLiteral(":/qx/schema/sql/0002_id_counter.sql"), {}, {}, {}});
    steps_.push_back({3, QStringLiteral("Funkcje RV_BeginOfMonth, RV_EndOfMonth, RV_GetBit"), {}, {}, {},
                      [](Connection& c) {
                          createPostgresFunctions(c, {QStringLiteral("RV_BeginOfMonth"),
                                                      QStringLiteral("RV_EndOfMonth"),
                                                      QStringLiteral("RV_GetBit")});
                      }});

    // The session services' tables and their fixed data.
    const auto session = [this](int number, const char* description, const char* file) {
        steps_.push_back({number, QString::fromUtf8(description),
                          QStringLiteral(":/qx/schema/session/") + QString::fromLatin1(file), {}, {}, {}});
    };
    session(100, "Tabele sesji: ustawienia, historia, blokady okresów, użytkownicy, firmy",
            "0100_session_tables.sql");
    steps_.push_back({101, QStringLiteral("Kolumny zależne od silnika bazy"), {},
                      QStringLiteral(":/qx/schema/session/0101_session_engine.sqlite.sql"),
                      QStringLiteral(":/qx/schema/session/0101_session_engine.pg.sql"), {}});
    session(102, "Typy obiektów i ich kody uprawnień", "0102_forms_brows_seed.sql");
    session(103, "Katalog uprawnień", "0103_rights_catalogue_seed.sql");
    session(104, "Grupa administratorów", "0104_admin_group_seed.sql");
    session(105, "Jedna wartość opcji na zakres", "0105_settings_unique.sql");
}

StepRegistry& StepRegistry::instance()
{
    static StepRegistry registry;
    return registry;
}

void StepRegistry::add(Step step)
{
    for (const Step& s : steps_)
        if (s.number == step.number)
            throw std::logic_error("schema step number already taken: " + std::to_string(step.number));
    steps_.push_back(std::move(step));
    std::sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.number < b.number; });
}

std::vector<Step> StepRegistry::steps() const
{
    return steps_;
}

int StepRegistry::latest() const
{
    return steps_.empty() ? 0 : steps_.back().number;
}

namespace {

QString loadScript(const QString& script)
{
    if (!script.startsWith(QLatin1String(":/")))
        return script;
    QFile f(script);
    if (!f.open(QIODevice::ReadOnly))
        throw std::logic_error("schema script missing from the resources: " + script.toStdString());
    return QString::fromUtf8(f.readAll());
}

bool versionTableExists(Connection& c)
{
    qx::db::Result r = c.engine() == Engine::SQLite
        ? c.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                "AND name = 'QX_SCHEMA_VERSION' COLLATE NOCASE"))
        : c.exec(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_tables WHERE "
                                "schemaname = current_schema() AND tablename = 'qx_schema_version'"));
    return r.value(0).toInt() > 0;
}

std::set<int> appliedSteps(Connection& c)
{
    std::set<int> out;
    if (!versionTableExists(c))
        return out;
    for (qx::db::Result r = c.exec(QStringLiteral("SELECT STEP FROM QX_SCHEMA_VERSION")); !r.eof(); r.next())
        out.insert(r.value(0).toInt());
    return out;
}

void apply(Connection& c, const Step& step)
{
    QString script = step.script;
    if (c.engine() == Engine::SQLite && !step.sqliteScript.isEmpty())
        script = step.sqliteScript;
    if (c.engine() == Engine::PostgreSQL && !step.postgresScript.isEmpty())
        script = step.postgresScript;
    for (const QString& statement : qx::db::sql::splitStatements(loadScript(script)))
        c.exec(statement, {}, 0);
    if (step.run)
        step.run(c);
    c.exec(QStringLiteral("INSERT INTO QX_SCHEMA_VERSION (STEP, DESCRIPTION, APPLIED_AT) VALUES (?, ?, ?)"),
           qx::db::Params(QVariantList{step.number, step.description.left(200),
                                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}),
           0);
}

} // namespace

int upgrade(qx::db::Database& database, int untilStep)
{
    registerBuiltins();
    const std::vector<Step> steps = StepRegistry::instance().steps();
    const int latest = StepRegistry::instance().latest();
    const int target = untilStep < 0 ? latest : untilStep;
    Connection& c = database.connection(qx::db::LogicalConnection::Edit);
    for (;;) {
        qx::db::Transaction tx(c);
        if (c.engine() == Engine::PostgreSQL)
            c.exec(QStringLiteral("SELECT pg_advisory_xact_lock(7151, 1)"), {}, 0);
        const std::set<int> applied = appliedSteps(c);
        if (!applied.empty() && *applied.rbegin() > latest)
            throw DbError(ErrorKind::SchemaTooNew,
                          QStringLiteral("Baza danych %1 pochodzi z nowszej wersji programu (wersja schematu %2, "
                                         "ten program zna wersje do %3). Zainstaluj nowszą wersję QX-Pelto.")
                              .arg(database.profile().databaseName())
                              .arg(*applied.rbegin())
                              .arg(latest));
        const Step* next = nullptr;
        for (const Step& s : steps) {
            if (s.number > target)
                break;
            if (!applied.count(s.number)) {
                next = &s;
                break;
            }
        }
        if (!next) {
            tx.commit();
            return applied.empty() ? 0 : *applied.rbegin();
        }
        apply(c, *next);
        tx.commit();
    }
}

std::unique_ptr<qx::db::Database> openDatabase(const qx::db::ConnectionProfile& profile,
                                               const qx::db::OpenOptions& options)
{
    registerBuiltins();
    auto db = qx::db::Database::open(profile, options);
    upgrade(*db);
    return db;
}

void createPostgresFunctions(Connection& connection, const QStringList& names)
{
    if (connection.engine() != Engine::PostgreSQL)
        return;
    for (const QString& name : names) {
        const qx::db::ScalarFunction* f = qx::db::FunctionRegistry::instance().find(name);
        if (!f || f->postgresDdl.isEmpty())
            throw std::logic_error("no PostgreSQL definition of function " + name.toStdString());
        connection.exec(f->postgresDdl, {}, 0);
    }
}

} // namespace qx::schema
