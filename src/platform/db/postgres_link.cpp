// SPDX-License-Identifier: GPL-3.0-or-later
#include "postgres_link.h"

namespace qx::db::detail::pg {
namespace {

std::vector<PgResult> pipeline(PGconn* c, const std::vector<std::vector<Sent>>& groups)
{
    std::vector<PgResult> out;
    auto fail = [&] {
        out.clear();
        out.emplace_back(PQmakeEmptyPGresult(c, PGRES_FATAL_ERROR));
        if (PQpipelineStatus(c) != PQ_PIPELINE_OFF) {
            while (PGresult* r = PQgetResult(c))
                PQclear(r);
            PQexitPipelineMode(c);
        }
    };
    if (!PQenterPipelineMode(c)) {
        fail();
        return out;
    }
    for (const auto& group : groups) {
        for (const Sent& s : group) {
            const BoundValues* v = s.values;
            const int sent =
                s.parse    ? PQsendPrepare(c, s.prepared->constData(), s.text.constData(), v ? v->count() : 0,
                                           v ? v->types() : nullptr)
                : s.prepared ? PQsendQueryPrepared(c, s.prepared->constData(), v ? v->count() : 0,
                                                 v ? v->values() : nullptr, v ? v->lengths() : nullptr,
                                                 v ? v->formats() : nullptr, 0)
                           : PQsendQueryParams(c, s.text.constData(), v ? v->count() : 0, v ? v->types() : nullptr,
                                               v ? v->values() : nullptr, v ? v->lengths() : nullptr,
                                               v ? v->formats() : nullptr, 0);
            if (!sent) {
                fail();
                return out;
            }
        }
        if (!PQpipelineSync(c)) {
            fail();
            return out;
        }
    }
    for (const auto& group : groups) {
        for (size_t i = 0; i < group.size(); ++i) {
            PGresult* r = PQgetResult(c);
            if (!r) {
                fail();
                return out;
            }
            out.emplace_back(r);
            while (PGresult* more = PQgetResult(c))   // the end of this statement's results
                PQclear(more);
        }
        PgResult sync(PQgetResult(c));
        // Outside a transaction block the group's own transaction ends at
        // the sync, and its commit may fail after every statement answered
        // (a held cursor's rows are made then): the group's last answer is
        // that failure.
        while (sync && PQresultStatus(sync.get()) == PGRES_FATAL_ERROR && !group.empty()) {
            out.back() = std::move(sync);
            while (PGresult* more = PQgetResult(c))
                PQclear(more);
            sync.reset(PQgetResult(c));
        }
        if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) {
            fail();
            return out;
        }
    }
    PQexitPipelineMode(c);
    return out;
}

} // namespace

std::vector<PgResult> PgLink::pipelined(std::vector<std::vector<Sent>> groups)
{
    if (!owesBegin())
        return pipeline(conn, groups);
    groups.front().insert(groups.front().begin(), Sent{"BEGIN"});
    std::vector<PgResult> results = pipeline(conn, groups);
    beginOwed = PQtransactionStatus(conn) == PQTRANS_IDLE;
    if (results.size() > 1 && !failedResult(results.front().get())) {
        results.erase(results.begin());
        return results;
    }
    results.resize(1);
    return results;
}

bool failedResult(const PGresult* r)
{
    if (!r)
        return true;
    const ExecStatusType s = PQresultStatus(r);
    return s != PGRES_TUPLES_OK && s != PGRES_SINGLE_TUPLE && s != PGRES_COMMAND_OK;
}

} // namespace qx::db::detail::pg
