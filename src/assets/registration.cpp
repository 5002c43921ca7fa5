// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/registration.h"
#include "assets/asset_register.h"
#include "assets/asset_services.h"
#include "assets/depreciation_run.h"
#include "assets/improvement_expenses.h"
#include "book/services/asset_services.h"
#include "assets/register_prints.h"
#include "asset_parts.h"
#include "core/status/status.h"
#include "framework/browser/record_services.h"
#include "framework/browser/record_steps.h"
#include "framework/filters/tree_filter.h"
#include "schema/schema.h"
#include "platform/db/connection.h"
#include <mutex>

namespace qx::assets {

int PobierzIdOperacjiPrzyjecia(qx::db::Connection& c, int idSrodka)
{
    auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ST_OPERACJA WHERE RODZAJ = 1 AND ID_SRODKA = ? ORDER BY ID LIMIT 1"),
                    qx::db::Params(QVariantList{idSrodka}));
    return r.eof() ? 0 : r.value(0).toInt();
}

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        book::UslugiSrodkowTrwalych.IdOperacjiPrzyjecia.wypelnij(QStringLiteral("assets"), PobierzIdOperacjiPrzyjecia);
        // The art. 24d panel's codes -498..-495 are the dictionary's fixed-asset
        // messages 2-5 less 500.
        DodajNumeracjeKomunikatow(TypSrodkaTrwalego, [](qlonglong k) { return k >= -498 && k <= -495 ? k + 500 : k; });
        // The equipment list (59): owned at some time in the working year.
        UstawRokListyTypu(59, {TRokListyTypu::Roboczy, QStringLiteral("data_nabycia"), QStringLiteral("data_likwidacji")});
        auto& steps = qx::schema::StepRegistry::instance();
        // Fixed assets, their operations and their improvement expenses as far
        // as the book's dependency checks read them. ID_ZAPISU_ZWERYFIKOWANE 0:
        // the purchase document is not verified yet. An operation's RODZAJ 3 is
        // a depreciation instalment; ID_ZAPISU_NODL its second entry.
        steps.add({1100, QStringLiteral("Środki trwałe, operacje i wydatki"),
                   QStringLiteral("CREATE TABLE RV_SRODEK_TRWALY ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_FIRMY INTEGER NOT NULL,"
                                  " NAZWA VARCHAR(100),"
                                  " ID_ZAPISU_ZWERYFIKOWANE INTEGER NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_SRODEK_TRWALY_FIRMA ON RV_SRODEK_TRWALY (ID_FIRMY);"
                                  "CREATE TABLE RV_ST_OPERACJA ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_SRODKA INTEGER NOT NULL,"
                                  " RODZAJ INTEGER NOT NULL DEFAULT 0,"
                                  " ID_ZAPISU INTEGER NOT NULL DEFAULT 0,"
                                  " ID_ZAPISU_NODL INTEGER NOT NULL DEFAULT 0,"
                                  " ID_GRUPY_OPERACJI INTEGER NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_ST_OPERACJA_SRODEK ON RV_ST_OPERACJA (ID_SRODKA, RODZAJ);"
                                  "CREATE INDEX IX_ST_OPERACJA_ZAPIS ON RV_ST_OPERACJA (ID_ZAPISU);"
                                  "CREATE INDEX IX_ST_OPERACJA_ZAPIS_NODL ON RV_ST_OPERACJA (ID_ZAPISU_NODL);"
                                  "CREATE TABLE RV_ST_WYDATEK ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_SRODKA INTEGER NOT NULL,"
                                  " ID_ZAPISU INTEGER NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_ST_WYDATEK_SRODEK ON RV_ST_WYDATEK (ID_SRODKA);"
                                  "CREATE INDEX IX_ST_WYDATEK_ZAPIS ON RV_ST_WYDATEK (ID_ZAPISU)"),
                   {}, {}, {}});
        // What the art. 24d rules read of an asset: its number for the
        // write-off documents, its purchase date, its exclusion, and the
        // dates and amounts of its operations (a depreciation instalment's
        // amount) and expenses. RODZAJ 1 acceptance, 2 modernisation.
        steps.add({1101, QStringLiteral("Środki trwałe: numer, zakup, wyłączenie z art. 24d, kwoty operacji"),
                   QStringLiteral("ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN NR_INWENTARZOWY VARCHAR(30);"
                                  "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN DATA_ZAKUPU DATE;"
                                  "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN WARTOSC_POCZATKOWA BIGINT NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN NIEPODLEGA24D SMALLINT NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_ST_OPERACJA ADD COLUMN DATA DATE;"
                                  "ALTER TABLE RV_ST_OPERACJA ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_ST_WYDATEK ADD COLUMN DATA DATE;"
                                  "ALTER TABLE RV_ST_WYDATEK ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0"),
                   {}, {}, {}});
        // What a VAT register entry linked to an asset writes back when its
        // net changes: an acceptance's initial value, an operation's value,
        // and the operation group an expense belongs to.
        steps.add({1103, QStringLiteral("Środki trwałe: wartości operacji, grupa wydatku"),
                   QStringLiteral("ALTER TABLE RV_ST_OPERACJA ADD COLUMN WARTOSC_POCZATKOWA BIGINT NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_ST_OPERACJA ADD COLUMN WARTOSC_OPERACJI BIGINT NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_ST_WYDATEK ADD COLUMN ID_GRUPY_OPERACJI INTEGER NOT NULL DEFAULT 0"),
                   {}, {}, {}});
        // The newest goes first: the operations and expenses before their assets.
        DodajTabeleDanychFirmy(QStringLiteral("RV_SRODEK_TRWALY"), QStringLiteral("ID_FIRMY"));
        const QString zeSrodkaFirmy =
            QStringLiteral("ID_SRODKA IN (SELECT ID FROM RV_SRODEK_TRWALY WHERE ID_FIRMY = :firma)");
        DodajWarunekDanychFirmy(QStringLiteral("RV_ST_OPERACJA"), zeSrodkaFirmy);
        DodajWarunekDanychFirmy(QStringLiteral("RV_ST_WYDATEK"), zeSrodkaFirmy);
        registerAssetSchemaSteps();
        registerOfficialTableSteps();
        registerAssetProcedures();
        registerRegisterProcedures();
        registerRegisterReports();
        DodajPrzedUsunieciem(31, UsunPowiazaniaSrodkow);
        DodajTabeleDanychFirmy(QStringLiteral("RV_ST_MIEJSCE"), QStringLiteral("ID_FIRMY"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_WYPOSAZENIE"), QStringLiteral("ID_FIRMY"));
        DodajWarunekDanychFirmy(QStringLiteral("RV_STAWKA_AMORTYZACYJNA"), zeSrodkaFirmy);
        DodajWarunekDanychFirmy(QStringLiteral("RV_ST_PARAMETRY_AMORTYZACJI"), zeSrodkaFirmy);
        DodajWarunekDanychFirmy(QStringLiteral("RV_ST_DOTACJE"), zeSrodkaFirmy);
        registerDepreciationRunProcedures();
        registerImprovementProcedures();
        DodajWarunekDanychFirmy(QStringLiteral("RV_KOMUNIKATY_OBIEKTOW"),
                                QStringLiteral("ID_TYPU_OBIEKTU = 31 AND ID_OBIEKTU IN (SELECT ID FROM RV_SRODEK_TRWALY"
                                               " WHERE ID_FIRMY = :firma)"));
    });
}

} // namespace qx::assets
