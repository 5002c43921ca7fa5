// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/registration.h"

#include "archive/reminder.h"
#include "archive/settings.h"
#include "core/data/data_module.h"
#include "core/settings/program_options.h"
#include "schema/schema.h"
#include "shell/closing/closing.h"

#include <mutex>

namespace qx::archive {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        // The archives this program made, in place of the server's backup
        // history: written after the archive passed its check. Times are
        // the database's clock as "yyyy-MM-dd hh:mm:ss".
        steps.add({1900, QStringLiteral("Historia archiwów bazy"),
                   QStringLiteral("CREATE TABLE RV_HISTORIA_ARCHIWOW ("
                                  " UUID VARCHAR(36) NOT NULL PRIMARY KEY,"
                                  " BAZA VARCHAR(255) NOT NULL,"
                                  " SCIEZKA VARCHAR(1000) NOT NULL,"
                                  " DATA_ZAKONCZENIA VARCHAR(19) NOT NULL,"
                                  " UZYTKOWNIK VARCHAR(128),"
                                  " HOST VARCHAR(255));"
                                  "CREATE INDEX IX_HISTORIA_ARCHIWOW_BAZA ON RV_HISTORIA_ARCHIWOW (BAZA, "
                                  "DATA_ZAKONCZENIA)"),
                   {}, {}, {}});
    });
    UslugiArchiwizacji.ObliczPozostaloDoArchiwizacji.wypelnij(QStringLiteral("archive"), [](int& dni, int& operacje) {
        if (DataM)
            ObliczPozostaloDoArchiwizacji(*DataM, dni, operacje);
    });
    UslugiArchiwizacji.SprawdzParametryArchiwizacji.wypelnij(QStringLiteral("archive"), []() -> QStringList {
        if (!DataM)
            return {};
        const QString bledy = SprawdzParametryArchiwizacji(*DataM, UstawieniaZOpcji(OpcjeProgramu), false);
        return bledy.isEmpty() ? QStringList() : QStringList{bledy};
    });
}

} // namespace qx::archive
