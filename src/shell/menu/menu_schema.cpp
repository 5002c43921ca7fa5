// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu/menu_schema.h"
#include "schema/schema.h"
#include <mutex>

namespace qx {

void registerShellMenuSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        // The register's definition as its edit form keeps it; the VAT
        // subsystem adds what its entries need.
        steps.add({700, QStringLiteral("Rejestry VAT firm"),
                   QStringLiteral("CREATE TABLE RV_REJESTR_VAT ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_FIRMY INTEGER NOT NULL,"
                                  " NAZWA VARCHAR(30) NOT NULL,"
                                  " WARIANT_VAT7 INTEGER NOT NULL DEFAULT 0,"
                                  " WARIANT_VAT7_TEKST VARCHAR(60),"
                                  " RODZAJ_DOKUMENTU INTEGER NOT NULL DEFAULT 1,"
                                  " RODZAJ_DOKUMENTU_TEKST VARCHAR(60),"
                                  " PRZENIESIENIE_ZAPISU INTEGER NOT NULL DEFAULT 0,"
                                  " PRZENIESIENIE_ZAPISU_TEKST VARCHAR(60),"
                                  " TRYB_NUMERACJI INTEGER NOT NULL DEFAULT 1,"
                                  " NR_STARTOWY INTEGER NOT NULL DEFAULT 1,"
                                  " NR_KONCOWY INTEGER,"
                                  " TRYB_ODLICZENIA INTEGER NOT NULL DEFAULT 0,"
                                  " WYDRUK_KONTRAHENTA SMALLINT NOT NULL DEFAULT 1,"
                                  " WYDRUK_PUSTYCH_STAWEK_VAT SMALLINT NOT NULL DEFAULT 0,"
                                  " WYDRUK_NUMERU_ZAPISU SMALLINT NOT NULL DEFAULT 0,"
                                  " WYDRUK_SUMY_BRUTTO SMALLINT NOT NULL DEFAULT 0,"
                                  " WYDRUK_SUMY_NETTO SMALLINT NOT NULL DEFAULT 0,"
                                  " WYDRUK_SUMY_VAT SMALLINT NOT NULL DEFAULT 0,"
                                  " STRUKTURA SMALLINT NOT NULL DEFAULT 0,"
                                  " MARZA SMALLINT NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_REJESTR_VAT_FIRMA ON RV_REJESTR_VAT (ID_FIRMY)"),
                   {}, {}, {}});
        // An owner's share in percent, with four decimals, belongs to one
        // inventory of the firm.
        steps.add({900, QStringLiteral("Udziały udziałowców w remanentach"),
                   QStringLiteral("CREATE TABLE RV_UDZIALY ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_REMANENTU INTEGER NOT NULL,"
                                  " ID_UDZIALOWCA INTEGER NOT NULL,"
                                  " PROCENT NUMERIC(9,4) NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_UDZIALY_REMANENT ON RV_UDZIALY (ID_REMANENTU);"
                                  "CREATE INDEX IX_UDZIALY_UDZIALOWIEC ON RV_UDZIALY (ID_UDZIALOWCA)"),
                   {}, {}, {}});
    });
}

} // namespace qx
