// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "schema/schema.h"
#include "vat/statements/statement_items.h"
#include <mutex>

namespace qx::vat {

namespace {

// Every invoice with its statement entry; the statement's firm also without
// the buffer's sign, for the list's filter and its index.
QString SkryptWidokuPozycji()
{
    return QStringLiteral(
        "CREATE VIEW RV_V_POZYCJE_ZESTAWIENIA AS SELECT f.ID, z.DATA_ZAPISU, z.NR_DOKUMENTU, z.NR_ZAPISU_KSIEGI,"
        " f.ID_ZAPISU, f.NR_DOKUMENTU AS NR_POZYCJI_ZESTAWIENIA, f.KONTRAHENT_NIP,"
        " f.N22, f.V22, f.N12, f.V12, f.N7, f.V7, f.N5, f.V5, f.N3, f.V3, f.N0, f.N0E, f.NZW, f.NNP,"
        " f.WARTOSC_NETTO, f.WARTOSC_BRUTTO, f.WARTOSC_VAT, f.POCZATEK_KONIEC, z.ID_FIRMY, z.ID_FIRMY_ABS,"
        " f.FISKALNY, f.N23, f.V23, f.N8, f.V8, f.N5N, f.V5N"
        " FROM RV_FAKTURY f JOIN RV_ZAPIS z ON z.ID = f.ID_ZAPISU");
}

} // namespace

// Steps 780-789.
void registerStatements()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        // The items list, and the invoice number's look-ups of the
        // duplicate check and the numbering.
        steps.add({780, QStringLiteral("Pozycje zestawień sprzedaży"),
                   SkryptWidokuPozycji()
                       + QStringLiteral(";CREATE INDEX IX_FAKTURY_NUMER ON RV_FAKTURY (NR_DOKUMENTU)"),
                   {}, {}, {}});
        // statement form: the paid-on-receipt flag a statement writes as 0.
        steps.add({785, QStringLiteral("Zestawienia sprzedaży: zapłacono"),
                   QStringLiteral("ALTER TABLE RV_ZAPIS ADD COLUMN ZAPLACONO SMALLINT DEFAULT 0"), {}, {}, {}});
    });
}

} // namespace qx::vat
