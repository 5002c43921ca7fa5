// SPDX-License-Identifier: GPL-3.0-or-later
#include "asset_parts.h"
#include "schema/schema.h"

namespace qx::assets {

namespace {

// The asset card's columns, the operations' and expenses' running values
// and document columns, and the dictionaries around them. Money, rates and
// coefficients in 1/10000. The columns of step 1101 that duplicate the card's
// go: their values move first (an instalment's KWOTA is its negative value).
QString kolumnyIKartoteki(const QString& id)
{
    return QStringLiteral(
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN ID_KRST INTEGER NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN ID_MIEJSCA INTEGER NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN RODZAJ INTEGER NOT NULL DEFAULT 1;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN NR_FAKTURY_ZAKUPU VARCHAR(40);"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN DATA_WPROWADZENIA DATE;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN STATUS INTEGER NOT NULL DEFAULT 1;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN DATA_ZBYCIA DATE;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN PRZYCZYNA_LIKWIDACJI VARCHAR(100);"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN SEZONY INTEGER NOT NULL DEFAULT 4095;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN ODPIS_SEZONOWY INTEGER NOT NULL DEFAULT 1;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN SPOSOB_AMORTYZACJI INTEGER NOT NULL DEFAULT 1;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN NR_DOWODU_ZBYCIA VARCHAR(40);"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN DATA_AKTUALIZACJI DATE;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN NR_DOKUMENTU_OT VARCHAR(40);"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN UWAGI VARCHAR(200);"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN ODPIS_SEZONOWY_SPOSOB SMALLINT NOT NULL DEFAULT 1;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN KOD_KST VARCHAR(4);"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN LICZBA_PORZADKOWA INTEGER NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN WARTOSC_NABYCIA BIGINT NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN STOPIEN_ODLICZ_VAT BIGINT NOT NULL DEFAULT 1000000;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN NIE_PODLEGA_AMORT BIGINT NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN TRYB_ODLICZENIA INTEGER NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_SRODEK_TRWALY ADD COLUMN WARTOSC_PRZYJECIA BIGINT NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_SRODEK_TRWALY DROP COLUMN WARTOSC_POCZATKOWA;"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN DATA_OPERACJI DATE;"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN NR_DOWODU VARCHAR(40);"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN WARTOSC_UMORZENIA BIGINT NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN SALDO BIGINT NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN OPIS VARCHAR(60);"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN AKTUALNY_WSPOLCZYNNIK BIGINT NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN KWOTA_DW BIGINT NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN ID_METODY_AMORTYZACJI INTEGER NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_ST_OPERACJA ADD COLUMN ID_ZAPISU_ZWERYFIKOWANE INTEGER NOT NULL DEFAULT 0;"
               "UPDATE RV_ST_OPERACJA SET DATA_OPERACJI = DATA, WARTOSC_OPERACJI = CASE"
               " WHEN WARTOSC_OPERACJI <> 0 THEN WARTOSC_OPERACJI"
               " WHEN RODZAJ IN (3, 4, 6, 9, 12, 13) THEN -ABS(KWOTA) ELSE KWOTA END;"
               "ALTER TABLE RV_ST_OPERACJA DROP COLUMN DATA;"
               "ALTER TABLE RV_ST_OPERACJA DROP COLUMN KWOTA;"
               "CREATE INDEX IX_ST_OPERACJA_DATA ON RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI);"
               "ALTER TABLE RV_ST_WYDATEK ADD COLUMN DATA_WYDATKU DATE;"
               "ALTER TABLE RV_ST_WYDATEK ADD COLUMN NR_DOKUMENTU VARCHAR(40);"
               "ALTER TABLE RV_ST_WYDATEK ADD COLUMN OPIS VARCHAR(60);"
               "ALTER TABLE RV_ST_WYDATEK ADD COLUMN ID_ZAPISU_ZWERYFIKOWANE INTEGER NOT NULL DEFAULT 0;"
               "UPDATE RV_ST_WYDATEK SET DATA_WYDATKU = DATA;"
               "ALTER TABLE RV_ST_WYDATEK DROP COLUMN DATA;"
               "ALTER TABLE RV_ST_WARTOSC ADD COLUMN WARTOSC BIGINT NOT NULL DEFAULT 0;"
               "ALTER TABLE RV_ST_WARTOSC ADD COLUMN AMORTYZACJA50KE BIGINT NOT NULL DEFAULT 0;"
               "CREATE TABLE RV_KRST (ID ")
           + id
           + QStringLiteral(", KOD VARCHAR(4), NAZWA_KRST VARCHAR(60), STAWKA BIGINT NOT NULL DEFAULT 0);"
                            "CREATE INDEX IX_KRST_KOD ON RV_KRST (KOD);"
                            "CREATE TABLE RV_ST_MIEJSCE (ID ")
           + id
           + QStringLiteral(", ID_FIRMY INTEGER NOT NULL, NAZWA_MIEJSCA VARCHAR(60));"
                            "CREATE INDEX IX_ST_MIEJSCE_FIRMA ON RV_ST_MIEJSCE (ID_FIRMY);"
                            "CREATE TABLE RV_STAWKA_AMORTYZACYJNA (ID ")
           + id
           + QStringLiteral(", ID_SRODKA INTEGER NOT NULL, OD_DNIA DATE, STAWKA BIGINT NOT NULL DEFAULT 0,"
                            " MNOZNIK BIGINT NOT NULL DEFAULT 10000);"
                            "CREATE INDEX IX_STAWKA_AMORTYZACYJNA_SRODEK ON RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA);"
                            "CREATE TABLE RV_ST_PARAMETRY_AMORTYZACJI (ID ")
           + id
           + QStringLiteral(", ID_SRODKA INTEGER NOT NULL, DATA_OD DATE, ID_TYPU_AMORTYZACJI INTEGER NOT NULL,"
                            " WSPOLCZYNNIK BIGINT NOT NULL DEFAULT 0, WSPOLCZYNNIK_POROWNAWCZY BIGINT NOT NULL DEFAULT 0);"
                            "CREATE UNIQUE INDEX IX_RV_ST_PARAMETRY_AMORTYZACJI ON RV_ST_PARAMETRY_AMORTYZACJI"
                            " (ID_SRODKA, ID_TYPU_AMORTYZACJI, DATA_OD);"
                            "CREATE TABLE RV_WYPOSAZENIE (ID ")
           + id
           + QStringLiteral(", ID_FIRMY INTEGER NOT NULL, DATA_NABYCIA DATE, NAZWA VARCHAR(60), CENA BIGINT NOT NULL DEFAULT 0,"
                            " DATA_LIKWIDACJI DATE, PRZYCZYNA_LIKWIDACJI VARCHAR(60), POZYCJA_W_KSIEDZE INTEGER,"
                            " NUMER_RACHUNKU VARCHAR(40), UZYTKOWNIK VARCHAR(60));"
                            "CREATE INDEX IX_WYPOSAZENIE_FIRMA ON RV_WYPOSAZENIE (ID_FIRMY, DATA_NABYCIA);"
                            "CREATE VIEW RV_V_ST_OPERACJA_IDSRODKA AS SELECT o.ID, o.DATA_OPERACJI, s.ID_FIRMY"
                            " FROM RV_ST_OPERACJA o JOIN RV_SRODEK_TRWALY s ON s.ID = o.ID_SRODKA");
}

// PostgreSQL gives the operations and the yearly values their ids as
// SQLite's INTEGER PRIMARY KEY does, past the rows already written.
QString identyfikatoryPostgres(const char* tabela)
{
    const QString t = QString::fromLatin1(tabela);
    return QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER COLUMN ID ADD GENERATED BY DEFAULT AS IDENTITY;")
           + QStringLiteral("SELECT setval(pg_get_serial_sequence('") + t.toLower()
           + QStringLiteral("', 'id'), COALESCE(MAX(ID), 0) + 1, false) FROM ") + t + u';';
}

} // namespace

void registerAssetSchemaSteps()
{
    auto& steps = qx::schema::StepRegistry::instance();
    steps.add({1104, QStringLiteral("Środki trwałe: karta, operacje, KŚT, miejsca, stawki, parametry, wyposażenie"), {},
               kolumnyIKartoteki(QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")),
               identyfikatoryPostgres("RV_ST_OPERACJA") + identyfikatoryPostgres("RV_ST_WYDATEK")
                   + identyfikatoryPostgres("RV_ST_WARTOSC")
                   + kolumnyIKartoteki(QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")),
               [](qx::db::Connection& c) {
                   // Unbooked planned instalments of the assets in use, or
                   // written off in the instalment's month or later.
                   qx::schema::createPostgresFunctions(c, {QStringLiteral("RV_BeginOfMonth")});
                   c.exec(QStringLiteral(
                              "CREATE VIEW RV_V_ST_ZALEGLE_RATY_AMORTYZACYJNE AS"
                              " SELECT o.ID_SRODKA, s.ID_FIRMY, s.NAZWA, o.DATA_OPERACJI, o.WARTOSC_OPERACJI"
                              " FROM RV_ST_OPERACJA o JOIN RV_SRODEK_TRWALY s ON s.ID = o.ID_SRODKA"
                              " WHERE o.RODZAJ IN (4, 6) AND (s.STATUS = 1"
                              " OR (s.STATUS = 3 AND s.DATA_ZBYCIA >= RV_BeginOfMonth(o.DATA_OPERACJI)))"),
                          {}, 0);
               }});
    // The rows the monthly depreciation booked from the plan (its reversal
    // takes back only those) and the amounts of an asset not charged to
    // costs, such as subsidies.
    const auto dotacje = [](const char* id) {
        return QStringLiteral("ALTER TABLE RV_ST_OPERACJA ADD COLUMN Z_PLANU SMALLINT NOT NULL DEFAULT 0;"
                              "CREATE TABLE RV_ST_DOTACJE (ID ")
               + QString::fromLatin1(id)
               + QStringLiteral(", ID_SRODKA INTEGER NOT NULL, DataDotacji DATE, KWOTA BIGINT NOT NULL DEFAULT 0,"
                                " OPIS VARCHAR(100));"
                                "CREATE INDEX IX_ST_DOTACJE_SRODEK ON RV_ST_DOTACJE (ID_SRODKA, DataDotacji)");
    };
    steps.add({1105, QStringLiteral("Środki trwałe: raty zaksięgowane z planu, kwoty niepodlegające zaliczeniu w koszty"),
               {}, dotacje("INTEGER PRIMARY KEY AUTOINCREMENT"),
               dotacje("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"), {}});
    // The register's page read in its order by the index alone.
    steps.add({1106, QStringLiteral("Środki trwałe: indeks ewidencji wg nazwy"),
               QStringLiteral("CREATE INDEX IX_SRODEK_TRWALY_NAZWA ON RV_SRODEK_TRWALY (ID_FIRMY, NAZWA, ID)"), {}, {}, {}});
    // The expenses carry no firm: the locked-month check of marked rows reads
    // their asset's.
    steps.add({1107, QStringLiteral("Środki trwałe: widok wydatków z firmą środka"),
               QStringLiteral("CREATE VIEW RV_V_ST_WYDATEK_IDSRODKA AS SELECT w.ID, w.DATA_WYDATKU, s.ID_FIRMY"
                              " FROM RV_ST_WYDATEK w JOIN RV_SRODEK_TRWALY s ON s.ID = w.ID_SRODKA"),
               {}, {}, {}});
    // The kind of an amount not charged to costs, which the card's list
    // reads with the rest; 0 for the amounts kept so far.
    steps.add({1113, QStringLiteral("Środki trwałe: rodzaj kwoty niepodlegającej zaliczeniu w koszty"),
               QStringLiteral("ALTER TABLE RV_ST_DOTACJE ADD COLUMN Typ INTEGER NOT NULL DEFAULT 0"), {}, {}, {}});
    registerWriteOffTotalsStep();
}

} // namespace qx::assets
