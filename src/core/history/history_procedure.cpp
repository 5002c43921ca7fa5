// SPDX-License-Identifier: GPL-3.0-or-later
// RV_UpdateHistory.
#include "core/history/history.h"
#include "core/common/text_helpers.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <QDateTime>

namespace qx {

namespace {

QVariant intOrNull(const QVariant& v)
{
    return v.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v.toInt());
}

QVariant textOrNull(const QVariant& v, int length)
{
    return v.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(UtnijTekst(v.toString(), length));
}

// Edit forms pass their mode (2 for a change); the history keeps a change
// as 0, which its list and view read as "Modyfikacja".
QVariant rodzajOperacji(const QVariant& v)
{
    const QVariant k = intOrNull(v);
    return !k.isNull() && k.toInt() == 2 ? QVariant(0) : k;
}

} // namespace

qx::db::Statement WpisHistorii(const QVariantList& args)
{
    if (args.size() != 8)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_UpdateHistory oczekuje ośmiu argumentów."));
    const QVariant image = args.at(7).isNull() ? QVariant(QMetaType(QMetaType::QByteArray))
                                               : QVariant(args.at(7).toByteArray());
    return {QStringLiteral("INSERT INTO RV_HISTORIA (IDTypu, TypOperacji, IDOryginalu, NrDokumentu, "
                           "IDWlasciciela, TypWlasciciela, NazwaWlasciciela, ZapisDoBufora, "
                           "IDUzytkownika, DataModyfikacji, Formatka) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            qx::db::Params(QVariantList{
                intOrNull(args.at(0)),
                rodzajOperacji(args.at(1)),
                intOrNull(args.at(2)),
                textOrNull(args.at(3), 50),
                intOrNull(args.at(4)),
                KontekstJestFirma() ? 1 : 0,
                textOrNull(args.at(6), 500),
                args.at(5).isNull() ? 0 : args.at(5).toInt(),
                AktualnyUzytkownik.Id,
                QDateTime::currentDateTime(),
                image,
            })};
}

qx::db::Result RV_UpdateHistory(qx::db::Connection& connection, const QVariantList& args)
{
    const qx::db::Statement s = WpisHistorii(args);
    connection.exec(s.sql, s.params);
    return {};
}

void registerHistoryProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_UpdateHistory"), RV_UpdateHistory);
}


} // namespace qx
