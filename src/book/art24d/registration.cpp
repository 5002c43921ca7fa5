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
    // SQLite: the firm's cost entries in the rules' scope, with every column
    // the rules read, in one index of their own in date order, so the
    // write-off rows of a month read no entry's row (the firm's entries lie
    // apart among the other firms', a page each). Its condition is the
    // scope's, term by term, as the reads write it.
    steps.add({651, QStringLiteral("Indeks zapisów kosztowych art. 24d"), {},
               QStringLiteral("CREATE INDEX IX_ZAPIS_KOSZTY_24D ON RV_ZAPIS (ID_FIRMY, DATA_ZAPISU, ID, WARTOSC, "
                              "DATA_PLATNOSCI, DATAWYKSIEGOWAN, NR_DOKUMENTU, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, "
                              "WARTOSC_KOLUMNY2, KOLUMNA3, WARTOSC_KOLUMNY3, KOLUMNA4, WARTOSC_KOLUMNY4, KOLUMNA5, "
                              "WARTOSC_KOLUMNY5, KOLUMNA6, WARTOSC_KOLUMNY6, KIERUNEK, NIEPODLEGA24D, NIE_ROZLICZAJ, "
                              "STATUS) WHERE KIERUNEK = 2 AND WARTOSC > 0 AND COALESCE(NIEPODLEGA24D, 0) = 0 "
                              "AND COALESCE(NIE_ROZLICZAJ, 0) = 0 AND (COALESCE(STATUS, 0) / 16) % 2 = 0"),
               {}, {}});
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
