// SPDX-License-Identifier: GPL-3.0-or-later
// The SQL function of the book and register conditions (step 201); the tables
// and columns they read come with the steps of the subsystems that own them.
#include "framework/filters/filter_schema.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <QStringList>
#include <mutex>

namespace qx {
namespace {

// The month (1-12) of a date as SQLite hands it over: an ISO text, possibly
// with a time; NULL for anything else.
QVariant MiesiacDatyRV(const QVariantList& a)
{
    const QDate d = DataArgumentuFunkcji(a.value(0));
    return d.isValid() ? QVariant(qlonglong(d.month())) : QVariant();
}

} // namespace

QDate DataArgumentuFunkcji(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.isNull())
        return {};
    return QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

void registerBookConditionSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::db::FunctionRegistry::instance().add(
            {QStringLiteral("RV_MonthOf"), 1, MiesiacDatyRV,
             QStringLiteral("CREATE OR REPLACE FUNCTION RV_MonthOf(d DATE) RETURNS INTEGER "
                            "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                            "$$ SELECT CAST(EXTRACT(MONTH FROM d) AS INTEGER) $$")});
        auto& steps = qx::schema::StepRegistry::instance();
        steps.add({201, QStringLiteral("Funkcja RV_MonthOf"), {}, {}, {}, [](qx::db::Connection& c) {
                       qx::schema::createPostgresFunctions(c, {QStringLiteral("RV_MonthOf")});
                   }});
    });
}

} // namespace qx
