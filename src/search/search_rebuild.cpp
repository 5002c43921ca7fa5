// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/db/result.h"
#include "schema/schema.h"
#include "search/search_base.h"
#include <exception>

namespace qx::search {
namespace {

using qx::db::Engine;
using qx::db::Params;

// Keeps the document search table RV_HISTORIA_2 and its indexes on SQLite and PostgreSQL. One
// schema step creates the table with its date index and the engine's text index. A refresh drops
// the indexes, replaces the rows kind by kind, each kind in its own transaction, and builds the
// indexes again even when a kind has failed. For text search SQLite has an fts5 table beside the
// data, PostgreSQL a trigram index on Metryka_SZ. On PostgreSQL advisory locks with the first key
// 1600 keep sessions apart.
const char* const KolumnyBazy = " IDOryginalu INTEGER NOT NULL,"
                                " IDTypu INTEGER NOT NULL,"
                                " Dotyczy VARCHAR(60),"
                                " Uzytkownik VARCHAR(60),"
                                " IDUzytkownika INTEGER,"
                                " Numer VARCHAR(60),"
                                " DataOd DATE,"
                                " DataOd_Txt VARCHAR(8),"
                                " DataDo DATE,"
                                " NazwaWlasciciela VARCHAR(500),"
                                " IDWlasciciela INTEGER,"
                                " TypWlasciciela SMALLINT,"
                                " KwotaN BIGINT NOT NULL DEFAULT 0,"
                                " KwotaV BIGINT NOT NULL DEFAULT 0,"
                                " KwotaZ BIGINT NOT NULL DEFAULT 0,"
                                " KwotaN_Txt VARCHAR(30),"
                                " KwotaV_Txt VARCHAR(30),"
                                " KwotaZ_Txt VARCHAR(30),"
                                " Metryka TEXT,"
                                " DataModyfikacji TIMESTAMP,"
                                " Metryka_SZ TEXT,"
                                " Numer_SZ VARCHAR(60),"
                                " Uzytkownik_SZ VARCHAR(60));"
                                "CREATE INDEX IX_TypDataOdDataDoMetryka ON RV_HISTORIA_2 (IDTypu, DataOd, DataDo)";

// The digest's trigram index; a server without pg_trgm (or without the right
// to create it) keeps none and finds the same rows by a scan.
const char* const IndeksTrigramowPg =
    "DO $$ BEGIN"
    " IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN"
    " EXECUTE 'CREATE INDEX IF NOT EXISTS IX_Metryka ON RV_HISTORIA_2 USING gin (Metryka_SZ gin_trgm_ops)';"
    " END IF;"
    " EXCEPTION WHEN OTHERS THEN NULL;"
    " END $$";

const char* const RozszerzeniePg = "DO $$ BEGIN CREATE EXTENSION IF NOT EXISTS pg_trgm;"
                                   " EXCEPTION WHEN OTHERS THEN NULL; END $$";

// Adapts a plain argument list to RV_MetrykaObiektow. The order is kind, then date text, the same
// in which AktualizujBazeWyszukiwania writes :typ and :od. A missing argument reads as 0 or as an
// empty string, since QVariantList::value() gives an invalid QVariant past the end.
qx::db::Result procedura(qx::db::Connection& c, const QVariantList& args)
{
    RV_MetrykaObiektow(c, args.value(0).toInt(), args.value(1).toString());
    return qx::db::Result::fromRows({}, {});
}

} // namespace

// Two sessions switching the indexes at once would both create one of them:
// on PostgreSQL the steps run in a transaction under a lock of their own.
void WylaczIndeksyWyszukiwania(qx::db::Connection& c)
{
    if (c.engine() == Engine::SQLite) {
        c.exec(QStringLiteral("DROP INDEX IF EXISTS IX_TypDataOdDataDoMetryka"), {}, 600);
        // The fts5 table takes its text from RV_HISTORIA_2 but does not follow changes there by
        // itself, so its whole index goes here and OdbudujIndeksyWyszukiwania builds it anew.
        c.exec(QStringLiteral("INSERT INTO RV_HISTORIA_2_FTS (RV_HISTORIA_2_FTS) VALUES ('delete-all')"), {}, 600);
        return;
    }
    qx::db::Transaction t(c);
    // Key 0 is the lock of the index work; the kinds lock on their own numbers. The server
    // releases it at the end of the transaction, so there is no unlock.
    c.exec(QStringLiteral("SELECT pg_advisory_xact_lock(1600, 0)"));
    c.exec(QStringLiteral("DROP INDEX IF EXISTS IX_TypDataOdDataDoMetryka"), {}, 600);
    c.exec(QStringLiteral("DROP INDEX IF EXISTS IX_Metryka"), {}, 600);
    t.commit();
}

// The counterpart of WylaczIndeksyWyszukiwania, under the same lock on PostgreSQL. IF NOT EXISTS
// lets it pass when another session has already put the indexes back.
void OdbudujIndeksyWyszukiwania(qx::db::Connection& c)
{
    const QString indeks =
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_TypDataOdDataDoMetryka ON RV_HISTORIA_2 (IDTypu, DataOd, DataDo)");
    if (c.engine() == Engine::SQLite) {
        c.exec(indeks, {}, 600);
        // 'rebuild' reads Metryka_SZ of every row again, so it must come after the last change to
        // the table.
        c.exec(QStringLiteral("INSERT INTO RV_HISTORIA_2_FTS (RV_HISTORIA_2_FTS) VALUES ('rebuild')"), {}, 600);
        return;
    }
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("SELECT pg_advisory_xact_lock(1600, 0)"));
    c.exec(indeks, {}, 600);
    c.exec(QString::fromLatin1(IndeksTrigramowPg), {}, 600);
    t.commit();
}

void AktualizujBazeWyszukiwania(qx::db::Connection& c, const QList<TZadanieAktualizacji>& rodzaje,
                                const std::function<void(int, const QString&)>& postep, const QString& procedura)
{
    const auto status = [&](int typ, const char* tekst) {
        if (postep)
            postep(typ, QString::fromUtf8(tekst));
    };
    // Outside the try: when the indexes cannot be dropped, the error leaves before a row is
    // deleted.
    WylaczIndeksyWyszukiwania(c);
    std::exception_ptr blad;
    try {
        for (const TZadanieAktualizacji& r : rodzaje) {
            // 0 is no kind here: it is the index lock's second key and the number of the closing
            // progress call.
            if (r.IDTypu == 0)
                continue;
            status(r.IDTypu, "usuwanie poprzednich wpisów");
            // Delete and insert commit together, so other sessions see the kind's old rows until
            // the new ones are in. Kinds committed earlier stay when a later one fails.
            qx::db::Transaction t(c);
            // Two sessions rebuilding one kind would each insert its objects.
            if (c.engine() == Engine::PostgreSQL)
                c.exec(QStringLiteral("SELECT pg_advisory_xact_lock(1600, :typ)"),
                       Params(QVariantMap{{QStringLiteral("typ"), r.IDTypu}}));
            c.exec(QStringLiteral("DELETE FROM RV_HISTORIA_2 WHERE IDTypu = :typ"),
                   Params(QVariantMap{{QStringLiteral("typ"), r.IDTypu}}), 300);
            status(r.IDTypu, "tworzenie nowych wpisów");
            // Without a valid start day the range opens at 1900-01-01, passed on as 19000101.
            const QDate od = r.OdDnia.isValid() ? r.OdDnia : QDate(1900, 1, 1);
            c.exec(QStringLiteral("exec ") + procedura + QStringLiteral(" :typ, :od"),
                   Params(QVariantMap{{QStringLiteral("typ"), r.IDTypu},
                                      {QStringLiteral("od"), od.toString(QStringLiteral("yyyyMMdd"))}}),
                   300);
            t.commit();
            status(r.IDTypu, "wykonano");
        }
    } catch (...) {
        blad = std::current_exception();
    }
    // The indexes come back also after a failure; the kind's error wins.
    if (postep)
        postep(0, QString());
    try {
        OdbudujIndeksyWyszukiwania(c);
    } catch (...) {
        if (!blad)
            throw;
    }
    if (blad)
        std::rethrow_exception(blad);
}

void registerSearchBaseSchemaSteps()
{
    auto& steps = qx::schema::StepRegistry::instance();
    const QString kolumny = QString::fromLatin1(KolumnyBazy);
    // KolumnyBazy closes the bracket opened by CREATE TABLE and ends without a semicolon, so the
    // text after it must begin with one. On PostgreSQL RozszerzeniePg comes before
    // IndeksTrigramowPg, which looks for the extension and creates nothing without it.
    steps.add({1600, QStringLiteral("Baza wyszukiwania dokumentów"), {},
               QStringLiteral("CREATE TABLE RV_HISTORIA_2 (ID INTEGER PRIMARY KEY,") + kolumny
                   + QStringLiteral(";CREATE VIRTUAL TABLE RV_HISTORIA_2_FTS USING fts5(Metryka_SZ,"
                                    " content='RV_HISTORIA_2', content_rowid='ID', tokenize='trigram')"),
               QStringLiteral("CREATE TABLE RV_HISTORIA_2 (ID INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,")
                   + kolumny + QStringLiteral(";") + QString::fromLatin1(RozszerzeniePg) + QStringLiteral(";")
                   + QString::fromLatin1(IndeksTrigramowPg),
               {}});
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_MetrykaObiektow"), procedura);
    registerSearchBaseFunctions();
}

} // namespace qx::search
