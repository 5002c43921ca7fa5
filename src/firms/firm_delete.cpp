// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/firm_delete.h"
#include "framework/browser/record_services.h"
#include <mutex>

namespace qx::firms {

void registerFirmDeleteTables()
{
    static std::once_flag once;
    std::call_once(once, [] {
        DodajWarunekDanychFirmy(QStringLiteral("RV_USTAWIENIA_SYSTEMOWE"),
                                QStringLiteral("UdzialowiecProgramFirma = 1 and IDFirmyUdzialowca = :firma"));
        DodajWarunekDanychFirmy(QStringLiteral("RV_BLOKOWANIE_OKRESOW"),
                                QStringLiteral("CzyFirma = 1 and IDFirmy = :firma"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_DOSTEP"), QStringLiteral("ID_FIRMY"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_HISTORIA_DZIALALNOSCI"), QStringLiteral("IDFIRMY"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_DANE_FIRMY"), QStringLiteral("ID"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_ODPOWIEDZIALNOSC"), QStringLiteral("IDFIRMY"));
        DodajWarunekDanychFirmy(QStringLiteral("RV_FIRMY_JEDNOOSOBOWE"),
                                QStringLiteral("(ID_FIRMY = :firma or ID_FIRMA_MASTER = :firma)"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID_FIRMY_ABS"));
        // Shares belong to the firm's inventories, which go after them.
        DodajWarunekDanychFirmy(QStringLiteral("RV_UDZIALY"),
                                QStringLiteral("ID_REMANENTU in (select ID from RV_REMANENT where ID_FIRMY = :firma)"));

        DodajTabeleWspolnaFirmy(QStringLiteral("RACHUNEK_FIRMY"), QStringLiteral("ID_FIRMY = :firma"));
        DodajTabeleWspolnaFirmy(QStringLiteral("ADRESY_FIRMY"), QStringLiteral("ID_FIRMY = :firma"));
        // The codes of the firm's addresses go before the addresses.
        DodajTabeleWspolnaFirmy(
            QStringLiteral("RV_PKD"),
            QStringLiteral("IDADRESU in (select ID_ADRESY_FIRMY from ADRESY_FIRMY where ID_FIRMY = :firma)"));
    });
}

} // namespace qx::firms
