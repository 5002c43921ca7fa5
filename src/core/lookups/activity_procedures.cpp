// SPDX-License-Identifier: GPL-3.0-or-later
// The procedures over the yearly histories of firms and owners.
#include "core/lookups/activity_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <QDate>
#include <algorithm>
#include <utility>
#include <vector>

namespace qx {

namespace {

using qx::db::Params;

// (year, kind) of the firm's rows, by year; of two rows of one year the later one.
std::vector<std::pair<int, int>> historiaFirmy(qx::db::Connection& c, int firmId)
{
    std::vector<std::pair<int, int>> rows;
    auto r = c.exec(QStringLiteral("SELECT Rok, RV_ID_RODZAJU FROM RV_HISTORIA_DZIALALNOSCI "
                                   "WHERE IDFIRMY = ? ORDER BY Rok, ID"),
                    Params(QVariantList{firmId}));
    for (; !r.eof(); r.next()) {
        const int year = r.value(0).toInt();
        const int kind = r.value(1).toInt();
        if (!rows.empty() && rows.back().first == year)
            rows.back().second = kind;
        else
            rows.emplace_back(year, kind);
    }
    return rows;
}

int rodzajFirmy(qx::db::Connection& c, int firmId)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(RV_ID_RODZAJU, 0) FROM FIRMA WHERE ID_FIRMY = ?"),
                    Params(QVariantList{firmId}));
    return r.eof() ? 0 : r.value(0).toInt();
}

int rodzajWRoku(const std::vector<std::pair<int, int>>& rows, int year, int before)
{
    int kind = before;
    for (const auto& [rowYear, rowKind] : rows) {
        if (rowYear > year)
            break;
        kind = rowKind;
    }
    return kind;
}

int intArgument(const QVariantList& args, int index, bool& ok)
{
    bool one = false;
    const int value = index < args.size() ? args.at(index).toInt(&one) : 0;
    ok = ok && one;
    return value;
}

} // namespace

int RodzajEwidencjiWRoku(qx::db::Connection& connection, int firmId, int year)
{
    auto firma = connection.exec(QStringLiteral("SELECT 1 FROM FIRMA WHERE ID_FIRMY = ?"), Params(QVariantList{firmId}));
    if (firma.eof())
        return 0;
    return rodzajWRoku(historiaFirmy(connection, firmId), year, -1);
}

QList<int> LataDanejDzialalnosci(qx::db::Connection& connection, int firmId, int kind)
{
    QList<int> years;
    const auto rows = historiaFirmy(connection, firmId);
    if (rows.empty())
        return years;
    int last = rows.back().first;
    auto r = connection.exec(QStringLiteral("SELECT RV_MIESIAC_AKTUALNY FROM FIRMA WHERE ID_FIRMY = ?"),
                             Params(QVariantList{firmId}));
    if (!r.eof()) {
        const QDate month = r.value(0).toDate();
        if (month.isValid())
            last = std::max(last, month.year());
    }
    for (int year = rows.front().first; year <= last; ++year)
        if (rodzajWRoku(rows, year, 0) == kind)
            years << year;
    return years;
}

std::optional<int> KolumnaHistoriiUdzialowca(qx::db::Connection& connection, const char* column, int ownerId, int year)
{
    auto r = connection.exec(QStringLiteral("SELECT COALESCE(%1, 0) FROM RV_HISTORIA_UDZIALOWCA "
                                            "WHERE IDUdzialowca = ? AND Rok <= ? ORDER BY Rok DESC, ID DESC LIMIT 1")
                                 .arg(QLatin1String(column)),
                             Params(QVariantList{ownerId, year}));
    if (r.eof())
        return std::nullopt;
    return r.value(0).toInt();
}

int SposobRozliczaniaWRoku(qx::db::Connection& connection, int ownerId, int year)
{
    if (const auto s = KolumnaHistoriiUdzialowca(connection, "Sposob_rozliczania_podatku", ownerId, year))
        return *s;
    auto o = connection.exec(QStringLiteral("SELECT COALESCE(SPOSOB_ROZLICZANIA_PODATKU, 0) "
                                            "FROM RV_UDZIALOWIEC WHERE ID = ?"),
                             Params(QVariantList{ownerId}));
    return o.eof() ? 0 : o.value(0).toInt();
}

bool JestHistoriaUdzialowcaWRoku(qx::db::Connection& connection, int ownerId, int year)
{
    return !connection
                .exec(QStringLiteral("SELECT ID FROM RV_HISTORIA_UDZIALOWCA WHERE IDUdzialowca = ? AND Rok <= ? LIMIT 1"),
                      Params(QVariantList{ownerId, year}))
                .eof();
}

qx::db::Result RV_LataDanejDzialalnosci(qx::db::Connection& connection, const QVariantList& args)
{
    bool ok = args.size() == 2;
    const int firm = intArgument(args, 0, ok);
    const int kind = intArgument(args, 1, ok);
    if (!ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_LataDanejDzialalnosci oczekuje identyfikatora "
                                             "firmy i rodzaju ewidencji."));
    std::vector<QVariantList> rows;
    for (int year : LataDanejDzialalnosci(connection, firm, kind))
        rows.push_back({year});
    return qx::db::Result::fromRows({QStringLiteral("Rok")}, std::move(rows));
}

qx::db::Result RV_CzyZmianaDzialalnosci(qx::db::Connection& connection, const QVariantList& args)
{
    bool ok = args.size() == 3;
    const int firm = intArgument(args, 0, ok);
    const int first = intArgument(args, 1, ok);
    const int second = intArgument(args, 2, ok);
    if (!ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_CzyZmianaDzialalnosci oczekuje identyfikatora "
                                             "firmy i dwóch lat."));
    const auto rows = historiaFirmy(connection, firm);
    const int from = std::min(first, second);
    const int to = std::max(first, second);
    const int before = rodzajFirmy(connection, firm);
    const int kind = (!rows.empty() && rows.front().first <= from) ? rodzajWRoku(rows, from, 0) : before;
    bool changed = false;
    for (const auto& [year, rowKind] : rows)
        if (year > from && year <= to && rowKind != kind)
            changed = true;
    return qx::db::Result::fromRows({QStringLiteral("BylaZmiana")}, {{changed ? 1 : 0}});
}

void registerLookupProcedures()
{
    auto& registry = qx::db::ProcedureRegistry::instance();
    registry.add(QStringLiteral("RV_LataDanejDzialalnosci"), RV_LataDanejDzialalnosci);
    registry.add(QStringLiteral("RV_CzyZmianaDzialalnosci"), RV_CzyZmianaDzialalnosci);
}


} // namespace qx
