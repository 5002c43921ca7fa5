// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/art24d/art24d_delete.h"
#include "book/art24d/art24d_state.h"
#include "framework/browser/record_services.h"
#include "parts.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"

namespace qx::book {

void registerArt24d()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // The operations are rewritten per firm and entry: rows get their ID
    // from the database, and the firm's rows of a month are found by date.
    steps.add({650, QStringLiteral("Operacje art. 24d: identyfikatory i indeksy"), {},
               QStringLiteral("CREATE INDEX IX_24D_FIRMA ON RV_24D (ID_FIRMY, TYP, DATA)"),
               QStringLiteral("CREATE SEQUENCE RV_24D_ID_SEQ;"
                              "SELECT setval('RV_24D_ID_SEQ', COALESCE((SELECT MAX(ID) FROM RV_24D), 0) + 1, false);"
                              "ALTER TABLE RV_24D ALTER COLUMN ID SET DEFAULT nextval('RV_24D_ID_SEQ');"
                              "CREATE INDEX IX_24D_FIRMA ON RV_24D (ID_FIRMY, TYP, DATA)"),
               {}});
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_CzySaZapisyDoWyksiegowania"), RV_CzySaZapisyDoWyksiegowania);
    r.add(QStringLiteral("RV_PIT5Oblicz"), RV_PIT5Oblicz);
    r.add(QStringLiteral("RV_RozlozNaWyksZaks"), RV_RozlozNaWyksZaks);
    r.add(QStringLiteral("RV_ListaObiektowDoSkorygowania24dPDOF"), RV_ListaObiektowDoSkorygowania24dPDOF);
    r.add(QStringLiteral("RV_24D_PREPARE_ForFirma"), RV_24D_PREPARE_ForFirma);
    // A deleted book entry takes its art. 24d consequences with it.
    DodajPrzedUsunieciem(8, KorygujDowodyPrzedUsunieciemZapisow);
}

} // namespace qx::book
