// SPDX-License-Identifier: GPL-3.0-or-later
// The write-offs' running total kept on each write-off row (kinds 3, 12, 13
// with a date): the sum of the asset's write-offs up to it in the order of
// date and id. The register reads an asset's write-offs at a day as the
// total of its latest write-off up to that day, one index seek. The
// database keeps the totals itself, so no writer of the operations can
// leave them behind; other kinds carry none, so booking or rewriting the
// planned instalments after the last write-off touches no other row.
#include "asset_parts.h"
#include "schema/schema.h"

namespace qx::assets {

namespace {

// Both seeks of the register read their values from the index alone (the
// kind too: SQLite checks a partial index's condition from the row unless
// the index holds the column).
const char* const kKolumnaIIndeks =
    "ALTER TABLE RV_ST_OPERACJA ADD COLUMN UMORZENIE_NARASTAJACO BIGINT;"
    "DROP INDEX IX_ST_OPERACJA_DATA;"
    "CREATE INDEX IX_ST_OPERACJA_DATA ON RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, ID, WARTOSC_POCZATKOWA);"
    "CREATE INDEX IX_ST_OPERACJA_UMORZENIE ON RV_ST_OPERACJA"
    " (ID_SRODKA, DATA_OPERACJI, ID, UMORZENIE_NARASTAJACO, RODZAJ) WHERE RODZAJ IN (3, 12, 13);";

// SQLite runs row triggers as each row changes, so every change moves its
// own amount in or out of the later write-offs of its asset. The row's own
// total is set last, from the write-off before it.
const char* const kSqlite =
    "UPDATE RV_ST_OPERACJA SET UMORZENIE_NARASTAJACO = (SELECT SUM(p.WARTOSC_OPERACJI) FROM RV_ST_OPERACJA p"
    " WHERE p.ID_SRODKA = RV_ST_OPERACJA.ID_SRODKA AND p.RODZAJ IN (3, 12, 13)"
    " AND (p.DATA_OPERACJI, p.ID) <= (RV_ST_OPERACJA.DATA_OPERACJI, RV_ST_OPERACJA.ID))"
    " WHERE RODZAJ IN (3, 12, 13) AND DATA_OPERACJI IS NOT NULL;"
    "CREATE TRIGGER TR_ST_OPERACJA_UMORZENIE_INS AFTER INSERT ON RV_ST_OPERACJA"
    " WHEN NEW.RODZAJ IN (3, 12, 13) AND NEW.DATA_OPERACJI IS NOT NULL BEGIN"
    " UPDATE RV_ST_OPERACJA SET UMORZENIE_NARASTAJACO = UMORZENIE_NARASTAJACO + NEW.WARTOSC_OPERACJI"
    " WHERE ID_SRODKA = NEW.ID_SRODKA AND RODZAJ IN (3, 12, 13)"
    " AND (DATA_OPERACJI, ID) > (NEW.DATA_OPERACJI, NEW.ID);"
    " UPDATE RV_ST_OPERACJA SET UMORZENIE_NARASTAJACO = NEW.WARTOSC_OPERACJI + COALESCE((SELECT p.UMORZENIE_NARASTAJACO"
    " FROM RV_ST_OPERACJA p WHERE p.ID_SRODKA = NEW.ID_SRODKA AND p.RODZAJ IN (3, 12, 13)"
    " AND (p.DATA_OPERACJI, p.ID) < (NEW.DATA_OPERACJI, NEW.ID) ORDER BY p.DATA_OPERACJI DESC, p.ID DESC LIMIT 1), 0)"
    " WHERE ID = NEW.ID; END;"
    "CREATE TRIGGER TR_ST_OPERACJA_UMORZENIE_UPD AFTER UPDATE OF ID, ID_SRODKA, RODZAJ, DATA_OPERACJI,"
    " WARTOSC_OPERACJI ON RV_ST_OPERACJA WHEN OLD.ID IS NOT NEW.ID OR OLD.ID_SRODKA IS NOT NEW.ID_SRODKA"
    " OR OLD.RODZAJ IS NOT NEW.RODZAJ OR OLD.DATA_OPERACJI IS NOT NEW.DATA_OPERACJI"
    " OR OLD.WARTOSC_OPERACJI IS NOT NEW.WARTOSC_OPERACJI BEGIN"
    " UPDATE RV_ST_OPERACJA SET UMORZENIE_NARASTAJACO = UMORZENIE_NARASTAJACO - OLD.WARTOSC_OPERACJI"
    " WHERE OLD.RODZAJ IN (3, 12, 13) AND ID_SRODKA = OLD.ID_SRODKA AND RODZAJ IN (3, 12, 13)"
    " AND (DATA_OPERACJI, ID) > (OLD.DATA_OPERACJI, OLD.ID) AND ID <> NEW.ID;"
    " UPDATE RV_ST_OPERACJA SET UMORZENIE_NARASTAJACO = UMORZENIE_NARASTAJACO + NEW.WARTOSC_OPERACJI"
    " WHERE NEW.RODZAJ IN (3, 12, 13) AND ID_SRODKA = NEW.ID_SRODKA AND RODZAJ IN (3, 12, 13)"
    " AND (DATA_OPERACJI, ID) > (NEW.DATA_OPERACJI, NEW.ID);"
    " UPDATE RV_ST_OPERACJA SET UMORZENIE_NARASTAJACO = CASE WHEN NEW.RODZAJ IN (3, 12, 13)"
    " AND NEW.DATA_OPERACJI IS NOT NULL THEN NEW.WARTOSC_OPERACJI + COALESCE((SELECT p.UMORZENIE_NARASTAJACO"
    " FROM RV_ST_OPERACJA p WHERE p.ID_SRODKA = NEW.ID_SRODKA AND p.RODZAJ IN (3, 12, 13)"
    " AND (p.DATA_OPERACJI, p.ID) < (NEW.DATA_OPERACJI, NEW.ID) ORDER BY p.DATA_OPERACJI DESC, p.ID DESC LIMIT 1), 0)"
    " END WHERE ID = NEW.ID; END;"
    "CREATE TRIGGER TR_ST_OPERACJA_UMORZENIE_DEL AFTER DELETE ON RV_ST_OPERACJA"
    " WHEN OLD.RODZAJ IN (3, 12, 13) AND OLD.DATA_OPERACJI IS NOT NULL BEGIN"
    " UPDATE RV_ST_OPERACJA SET UMORZENIE_NARASTAJACO = UMORZENIE_NARASTAJACO - OLD.WARTOSC_OPERACJI"
    " WHERE ID_SRODKA = OLD.ID_SRODKA AND RODZAJ IN (3, 12, 13)"
    " AND (DATA_OPERACJI, ID) > (OLD.DATA_OPERACJI, OLD.ID); END";

// PostgreSQL runs row triggers only after the whole statement, so a
// statement's changes are taken together: each asset they touch has its
// write-offs summed again from the earliest day changed, on the total of
// the write-off before that day (read asset by asset, OFFSET 0 keeping the
// planner from joining the other way round: it cannot know how many the
// array holds). The totals' own update changes none of
// the columns compared and stops there.
const char* const kPostgres =
    "CREATE OR REPLACE FUNCTION RV_ST_PRZELICZ_UMORZENIE(srodki INTEGER[], od DATE[]) RETURNS void"
    " LANGUAGE sql AS $$\n"
    "  UPDATE RV_ST_OPERACJA t SET UMORZENIE_NARASTAJACO = n.UM FROM (\n"
    "    SELECT o.ID, CAST(z.BAZA + SUM(o.WARTOSC_OPERACJI) OVER (PARTITION BY o.ID_SRODKA\n"
    "      ORDER BY o.DATA_OPERACJI, o.ID) AS BIGINT) AS UM\n"
    "    FROM (SELECT z.S, z.OD, COALESCE((SELECT p.UMORZENIE_NARASTAJACO FROM RV_ST_OPERACJA p\n"
    "        WHERE p.ID_SRODKA = z.S AND p.RODZAJ IN (3, 12, 13) AND p.DATA_OPERACJI < z.OD\n"
    "        ORDER BY p.DATA_OPERACJI DESC, p.ID DESC LIMIT 1), 0) AS BAZA\n"
    "      FROM unnest(srodki, od) AS z(S, OD)) z\n"
    "    CROSS JOIN LATERAL (SELECT o.ID, o.ID_SRODKA, o.DATA_OPERACJI, o.WARTOSC_OPERACJI FROM RV_ST_OPERACJA o\n"
    "      WHERE o.ID_SRODKA = z.S AND o.RODZAJ IN (3, 12, 13) AND o.DATA_OPERACJI >= z.OD OFFSET 0) o) n\n"
    "  WHERE t.ID = n.ID AND t.UMORZENIE_NARASTAJACO IS DISTINCT FROM n.UM\n"
    "$$;\n"
    "SELECT RV_ST_PRZELICZ_UMORZENIE(array_agg(z.ID_SRODKA), array_agg(z.OD)) FROM (SELECT ID_SRODKA,"
    " MIN(DATA_OPERACJI) AS OD FROM RV_ST_OPERACJA WHERE RODZAJ IN (3, 12, 13) AND DATA_OPERACJI IS NOT NULL"
    " GROUP BY ID_SRODKA) z;\n"
    "CREATE OR REPLACE FUNCTION RV_TR_ST_OPERACJA_UMORZENIE() RETURNS trigger LANGUAGE plpgsql AS $$\n"
    "DECLARE s INTEGER[]; d DATE[];\n"
    "BEGIN\n"
    "  IF TG_OP = 'INSERT' THEN\n"
    "    SELECT array_agg(z.ID_SRODKA), array_agg(z.OD) INTO s, d FROM (SELECT ID_SRODKA, MIN(DATA_OPERACJI) AS OD\n"
    "      FROM nowe WHERE RODZAJ IN (3, 12, 13) AND DATA_OPERACJI IS NOT NULL GROUP BY ID_SRODKA) z;\n"
    "  ELSIF TG_OP = 'DELETE' THEN\n"
    "    SELECT array_agg(z.ID_SRODKA), array_agg(z.OD) INTO s, d FROM (SELECT ID_SRODKA, MIN(DATA_OPERACJI) AS OD\n"
    "      FROM stare WHERE RODZAJ IN (3, 12, 13) AND DATA_OPERACJI IS NOT NULL GROUP BY ID_SRODKA) z;\n"
    "  ELSE\n"
    "    SELECT array_agg(z.ID_SRODKA), array_agg(z.OD) INTO s, d FROM (SELECT x.ID_SRODKA, MIN(x.DATA_OPERACJI) AS OD\n"
    "      FROM ((SELECT ID, ID_SRODKA, RODZAJ, DATA_OPERACJI, WARTOSC_OPERACJI FROM nowe\n"
    "             EXCEPT SELECT ID, ID_SRODKA, RODZAJ, DATA_OPERACJI, WARTOSC_OPERACJI FROM stare)\n"
    "            UNION ALL (SELECT ID, ID_SRODKA, RODZAJ, DATA_OPERACJI, WARTOSC_OPERACJI FROM stare\n"
    "             EXCEPT SELECT ID, ID_SRODKA, RODZAJ, DATA_OPERACJI, WARTOSC_OPERACJI FROM nowe)) x\n"
    "      WHERE x.RODZAJ IN (3, 12, 13) AND x.DATA_OPERACJI IS NOT NULL GROUP BY x.ID_SRODKA) z;\n"
    "  END IF;\n"
    "  IF s IS NOT NULL THEN\n"
    "    PERFORM RV_ST_PRZELICZ_UMORZENIE(s, d);\n"
    "  END IF;\n"
    "  RETURN NULL;\n"
    "END $$;\n"
    "CREATE TRIGGER TR_ST_OPERACJA_UMORZENIE_INS AFTER INSERT ON RV_ST_OPERACJA REFERENCING NEW TABLE AS nowe\n"
    "  FOR EACH STATEMENT EXECUTE FUNCTION RV_TR_ST_OPERACJA_UMORZENIE();\n"
    "CREATE TRIGGER TR_ST_OPERACJA_UMORZENIE_UPD AFTER UPDATE ON RV_ST_OPERACJA\n"
    "  REFERENCING OLD TABLE AS stare NEW TABLE AS nowe FOR EACH STATEMENT EXECUTE FUNCTION RV_TR_ST_OPERACJA_UMORZENIE();\n"
    "CREATE TRIGGER TR_ST_OPERACJA_UMORZENIE_DEL AFTER DELETE ON RV_ST_OPERACJA REFERENCING OLD TABLE AS stare\n"
    "  FOR EACH STATEMENT EXECUTE FUNCTION RV_TR_ST_OPERACJA_UMORZENIE()";

// The register's page reads an asset's latest operation up to a day with
// its kind and total from one index, so the write-off's own seek is only
// needed where the latest operation is of another kind.
const char* const kIndeksStanu =
    "DROP INDEX IX_ST_OPERACJA_DATA;"
    "CREATE INDEX IX_ST_OPERACJA_DATA ON RV_ST_OPERACJA"
    " (ID_SRODKA, DATA_OPERACJI, ID, WARTOSC_POCZATKOWA, RODZAJ, UMORZENIE_NARASTAJACO)";

} // namespace

void registerWriteOffTotalsStep()
{
    qx::schema::StepRegistry::instance().add(
        {1111, QStringLiteral("Środki trwałe: narastające umorzenie na operacjach"), {},
         QString::fromLatin1(kKolumnaIIndeks) + QString::fromLatin1(kSqlite),
         QString::fromLatin1(kKolumnaIIndeks) + QString::fromLatin1(kPostgres), {}});
    qx::schema::StepRegistry::instance().add({1112, QStringLiteral("Środki trwałe: indeks stanu operacji na dzień"), {},
                                              QString::fromLatin1(kIndeksStanu), QString::fromLatin1(kIndeksStanu), {}});
}

} // namespace qx::assets
