// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/numbering/numbering.h"
#include "book/numbering/renumbering.h"
#include "parts.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::book {
namespace {

// A period's highest book or register number by one seek per month: the
// index is keyed by the month as the draw computes it, the firm (or the
// register and its firm) ahead of it and the number after.
QString SkryptIndeksowOkresu(qx::db::Engine engine)
{
    auto klucz = [engine](const char* kolumna) { return KluczMiesiacaNumeracji(engine, QLatin1String(kolumna)); };
    return QStringLiteral("CREATE INDEX IX_ZAPIS_OKRES_KSIEGI ON RV_ZAPIS (ID_FIRMY, %1, NR_ZAPISU_KSIEGI, KOLUMNA);"
                          "CREATE INDEX IX_ZAPIS_OKRES_KSIEGI_PRZYCHOD ON RV_ZAPIS (ID_FIRMY, %2, NR_ZAPISU_KSIEGI, KOLUMNA);"
                          "CREATE INDEX IX_ZAPIS_OKRES_REJESTRU_NALICZENIE ON RV_ZAPIS "
                          "(ID_REJESTRU_VAT, ID_FIRMY, %3, NR_ZAPISU_REJESTRU);"
                          "CREATE INDEX IX_ZAPIS_OKRES_REJESTRU_ODLICZENIE ON RV_ZAPIS "
                          "(ID_REJESTRU_VAT, ID_FIRMY, %4, NR_ZAPISU_REJESTRU)")
        .arg(klucz("DATA_ZAPISU"), klucz("DATA_UZYSKANIA_PRZYCHODU"), klucz("DATA_NALICZENIA_VAT"),
             klucz("MIESIAC_ODLICZENIA_VAT"));
}

} // namespace

void registerNumbering()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& procedures = qx::db::ProcedureRegistry::instance();
        procedures.add(QStringLiteral("RV_NrKsiegowaniaPobierz"), RV_NrKsiegowaniaPobierz);
        procedures.add(QStringLiteral("RV_RenumerujZapisy"), RV_RenumerujZapisy);
        // The firm's same-day orders of the renumbering; 0 reads as 1.
        qx::schema::StepRegistry::instance().add(
            {606, QStringLiteral("Kolejność renumeracji zapisów firmy"),
             QStringLiteral("ALTER TABLE RV_DANE_FIRMY ADD COLUMN TYP_NUMERACJI_KSIEGA INTEGER NOT NULL DEFAULT 0;"
                            "ALTER TABLE RV_DANE_FIRMY ADD COLUMN TYP_NUMERACJI_ZAKUPY INTEGER NOT NULL DEFAULT 0;"
                            "ALTER TABLE RV_DANE_FIRMY ADD COLUMN TYP_NUMERACJI_SPRZEDAZ INTEGER NOT NULL DEFAULT 0"),
             {}, {}, {}});
        qx::schema::StepRegistry::instance().add({675, QStringLiteral("Indeksy numeracji według miesiąca okresu"), {},
                                                  SkryptIndeksowOkresu(qx::db::Engine::SQLite),
                                                  SkryptIndeksowOkresu(qx::db::Engine::PostgreSQL), {}});
    });
}

} // namespace qx::book
