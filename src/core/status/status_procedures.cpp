// SPDX-License-Identifier: GPL-3.0-or-later
// RV_UstawStatusObiektu and RV_UsunStatusObiektu.
#include "core/status/status.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <QHash>

namespace qx {

namespace {

QHash<qlonglong, std::function<qlonglong(qlonglong)>>& numeracje()
{
    static QHash<qlonglong, std::function<qlonglong(qlonglong)>> n;
    return n;
}

struct Argumenty {
    qlonglong typ = 0;
    qlonglong obiekt = 0;
    qlonglong komunikat = 0;
};

Argumenty argumenty(const char* procedura, const QVariantList& args)
{
    bool ok = args.size() == 3;
    Argumenty a;
    qlonglong* cel[3] = {&a.typ, &a.obiekt, &a.komunikat};
    for (int i = 0; ok && i < 3; ++i)
        *cel[i] = args.at(i).isNull() ? (ok = false, 0) : args.at(i).toLongLong(&ok);
    if (!ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1 oczekuje trzech liczb: typu obiektu, identyfikatora "
                                             "obiektu i numeru komunikatu.")
                                  .arg(QLatin1String(procedura)));
    // One message is stored under one number.
    if (const auto n = numeracje().constFind(a.typ); n != numeracje().cend())
        a.komunikat = (*n)(a.komunikat);
    return a;
}

} // namespace

void DodajNumeracjeKomunikatow(int typObiektu, std::function<qlonglong(qlonglong)> numer)
{
    numeracje().insert(typObiektu, std::move(numer));
}

qx::db::Result RV_UstawStatusObiektu(qx::db::Connection& connection, const QVariantList& args)
{
    const Argumenty a = argumenty("RV_UstawStatusObiektu", args);
    connection.exec(QStringLiteral("INSERT INTO RV_KOMUNIKATY_OBIEKTOW (ID_TYPU_OBIEKTU, ID_OBIEKTU, ID_KOMUNIKATU) "
                                   "VALUES (?, ?, ?) ON CONFLICT DO NOTHING"),
                    qx::db::Params(QVariantList{a.typ, a.obiekt, a.komunikat}));
    return {};
}

qx::db::Result RV_UsunStatusObiektu(qx::db::Connection& connection, const QVariantList& args)
{
    const Argumenty a = argumenty("RV_UsunStatusObiektu", args);
    connection.exec(QStringLiteral("DELETE FROM RV_KOMUNIKATY_OBIEKTOW WHERE ID_TYPU_OBIEKTU = ? AND ID_OBIEKTU = ? "
                                   "AND ID_KOMUNIKATU = ?"),
                    qx::db::Params(QVariantList{a.typ, a.obiekt, a.komunikat}));
    return {};
}

void registerStatusProcedures()
{
    auto& registry = qx::db::ProcedureRegistry::instance();
    registry.add(QStringLiteral("RV_UstawStatusObiektu"), RV_UstawStatusObiektu);
    registry.add(QStringLiteral("RV_UsunStatusObiektu"), RV_UsunStatusObiektu);
}


} // namespace qx
