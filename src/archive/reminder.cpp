// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/reminder.h"

#include "archive/names.h"
#include "core/data/data_module.h"
#include "core/settings/program_options.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <cstdlib>

namespace qx::archive {

namespace {

// The first value of the first row, or a null one when the query fails or
// finds nothing.
QVariant pierwsza(TDataM& dm, const QString& sql, const qx::db::Params& p = {})
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = dm.SessionDatabase()->route(qx::db::LogicalConnection::Browse).exec(sql, p);
        return r.eof() ? QVariant() : r.value(0);
    } catch (const std::exception&) {
        return QVariant();
    }
}

} // namespace

void ObliczPozostaloDoArchiwizacji(TDataM& dm, int& dni, int& operacje)
{
    const QVariant ostatnia =
        pierwsza(dm, QStringLiteral("SELECT MAX(DATA_ZAKONCZENIA) FROM RV_HISTORIA_ARCHIWOW WHERE BAZA = ?"),
                 qx::db::Params(QVariantList{NazwaBazyArchiwum(dm)}));
    const QDate data = QDateTime::fromString(ostatnia.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss")).date();
    if (data.isValid())
        OpcjeProgramu.DataOstatniejArchiwizacji = data;
    dni = std::abs(OpcjeProgramu.InterwalArchiwizacji)
        - int(OpcjeProgramu.DataOstatniejArchiwizacji.daysTo(QDate::currentDate()));
    const qint64 licznik = pierwsza(dm, QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = "
                                                       "'LicznikMax'"))
                               .toString()
                               .toLongLong();
    const qint64 teraz = pierwsza(dm, QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM RV_ZAPIS")).toLongLong();
    operacje = int(std::abs(OpcjeProgramu.InterwalArchiwizacjiN) - (teraz - licznik));
}

} // namespace qx::archive
