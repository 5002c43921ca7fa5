// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/database.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The database schema as numbered upgrade steps.
//
// A new database is made by running every step in number order; an older one
// gets the steps it lacks. The version table QX_SCHEMA_VERSION holds one row
// per applied step (STEP, DESCRIPTION, APPLIED_AT); the schema version is the
// highest applied step. A database holding a step this program does not know
// is refused (DbError(SchemaTooNew)) before anything is changed.
//
// Adding steps (a subsystem library does this in its registerSchemaSteps(),
// which main() and the subsystem's tests call before opening a database):
//
//   qx::schema::StepRegistry::instance().add({
//       .number = 1010,
//       .description = QStringLiteral("Urzędy skarbowe"),
//       .script = QStringLiteral(":/qx/vat/sql/1010_urzedy.sql"),   // portable SQL
//   });
//
// - number: unique across the program; each subsystem takes its own block
//   (1-99 the platform, then 100 per subsystem: 100-199 subsystem 1, ...),
//   new steps of a block take the next free number. Never renumber or edit a
//   step that has shipped: add a new one.
// - script: portable SQL (statements separated by ";"; PostgreSQL function
//   bodies in $$...$$), inline or a Qt resource path beginning with ":/".
//   sqliteScript / postgresScript replace it on one engine when given (an
//   empty engine script with script empty means "nothing to do there").
// - run: C++ that follows the scripts (fixed data built in code, functions
//   from the FunctionRegistry, ...); it gets the connection of the upgrade.
// Each step runs in its own transaction together with its version row; on
// PostgreSQL the step holds an advisory lock, so two programs upgrading one
// database at the same time apply each step once.
//
// Schema rules: names as given (upper case: RV_ZAPIS, AK_URZAD_NAZWA_URZEDY);
// unique keys as named unique indexes (CREATE UNIQUE INDEX AK_... ON ...), so
// that both engines report the name; money BIGINT in 1/10000; dates DATE
// (PostgreSQL) / TEXT 'YYYY-MM-DD' (SQLite) - write DATE in portable scripts
// (in SQLite a DATE column keeps ISO texts as they are), and never
// CAST(... AS DATE), which SQLite turns into a number.
namespace qx::schema {

struct Step {
    int number = 0;
    QString description;
    QString script;
    QString sqliteScript;
    QString postgresScript;
    std::function<void(qx::db::Connection&)> run;
};

class StepRegistry {
public:
    static StepRegistry& instance();   // holds the platform's own steps from the start
    void add(Step step);               // throws std::logic_error for a number already taken
    std::vector<Step> steps() const;   // in number order
    int latest() const;
private:
    StepRegistry();
    std::vector<Step> steps_;
};

// Registers the platform's procedures (rv_max) and scalar functions
// (RV_BeginOfMonth, RV_EndOfMonth, RV_GetBit); called by upgrade() and
// openDatabase(), safe to call again.
void registerBuiltins();

// The first of `count` consecutive identifiers of the table number's
// counter, drawn as rv_max draws one (on the identifier connection, which on
// PostgreSQL commits at once) and none of them drawn by anyone else: a
// caller writing many rows draws them in one go. Those it leaves unused
// are a gap, as a rolled-back save leaves one.
qlonglong reserveIdentifiers(qx::db::Connection& connection, qlonglong tableNo, int count);

// The next number of the table number's counter (rv_max), above every number
// already in the key column of the table: rows written without the counter
// (highest plus one) are skipped by raising it, and it only ever grows.
qlonglong nextNumberAboveTable(qx::db::Connection& connection, int tableNo, const QString& table,
                               const QString& keyColumn);

// A counter and the table whose keys it draws.
struct NumberAboveTable {
    int tableNo = 0;
    QString table;
    QString keyColumn;
};
// nextNumberAboveTable for several counters at once (each named once), in
// the order given: on PostgreSQL the tables' highest keys in one round trip
// and the counters in one commit.
std::vector<qlonglong> nextNumbersAboveTables(qx::db::Connection& connection,
                                              const std::vector<NumberAboveTable>& tables);

// Applies the missing steps up to untilStep (all when < 0) and returns the
// schema version reached. Throws DbError(SchemaTooNew) with a Polish message
// for a database made by a newer program.
int upgrade(qx::db::Database& database, int untilStep = -1);

// Database::open followed by upgrade(): what the program opens a database with.
std::unique_ptr<qx::db::Database> openDatabase(const qx::db::ConnectionProfile& profile,
                                               const qx::db::OpenOptions& options = {});

// Creates (CREATE OR REPLACE) the PostgreSQL side of the named functions of
// the FunctionRegistry; for the step of a subsystem that adds functions.
// Does nothing on SQLite, where the functions live on the connection.
void createPostgresFunctions(qx::db::Connection& connection, const QStringList& names);

} // namespace qx::schema
