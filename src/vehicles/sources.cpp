// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/sources.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/messages.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"
#include "schema/schema.h"

namespace qx::vehicles {

namespace {

struct ZrodloWbudowane {
    int typ;
    const char* nazwa;
    const char* szablon;
};

const ZrodloWbudowane kWbudowane[] = {
    {1, "Dowód wewnętrzny", "DW #/$$$$"},
    {2, "Rachunki do umów cywilnoprawnych", "ZR #/$$$$"},
    {3, "Amortyzacja środków trwałych", "ST #/$$$$"},
    {4, "Rozliczenie ZUS", "ZUS/P/#/$$$$"},
    {5, "Sprzedaż detaliczna", "SP #/$$$$"},
    {6, "Likwidacja środka trwałego", "WK #/$$$$"},
};

QString wierszeWbudowane()
{
    QStringList s;
    for (const ZrodloWbudowane& z : kWbudowane)
        s << QStringLiteral("INSERT INTO RV_ZRODLO_DW (ID, Typ, ID_FIRMY, NAZWA, EKSTRAOPIS, SZABLON) "
                            "SELECT %1, %1, 0, '%2', 'Dowód wewnętrzny', '%3' "
                            "WHERE NOT EXISTS (SELECT 1 FROM RV_ZRODLO_DW WHERE ID = %1 OR Typ = %1)")
                 .arg(z.typ)
                 .arg(QString::fromUtf8(z.nazwa), QString::fromUtf8(z.szablon));
    return s.join(u';');
}

} // namespace

void registerSourceSteps()
{
    const QString wiersze = wierszeWbudowane();
    qx::schema::StepRegistry::instance().add(
        {1304, QStringLiteral("Wbudowane źródła dowodów wewnętrznych"), wiersze, {},
         wiersze + QStringLiteral(";CREATE SEQUENCE RV_ZRODLO_DW_ID_SEQ;"
                                  "SELECT setval('RV_ZRODLO_DW_ID_SEQ', COALESCE((SELECT MAX(ID) FROM RV_ZRODLO_DW), 0) "
                                  "+ 1, false);"
                                  "ALTER TABLE RV_ZRODLO_DW ALTER COLUMN ID SET DEFAULT nextval('RV_ZRODLO_DW_ID_SEQ')"),
         {}});

    // Marked rows may hold a built-in source the list's own check never saw.
    KrokiTypu(55).MoznaUsunac = [](TCommand& polecenie, const QList<qint64>& id) {
        if (!JestZrodloWbudowane(polecenie.Connection->Physical(), id))
            return true;
        OdmowUsunieciaZrodlaWbudowanego();
        return false;
    };
}

bool JestZrodloWbudowane(qx::db::Connection& c, const QList<qint64>& id)
{
    if (id.isEmpty())
        return false;
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ZRODLO_DW WHERE ID_FIRMY = 0 AND ID IN ") + ListaIdSQL(id));
    return !r.eof() && r.value(0).toLongLong() > 0;
}

void OdmowUsunieciaZrodlaWbudowanego()
{
    PokazKomunikat(QStringLiteral("Nie można usunąć źródła wbudowanego !"), QStringLiteral("Uwaga"),
                   MB_ICONWARNING | MB_OK);
}

} // namespace qx::vehicles
