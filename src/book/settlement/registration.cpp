// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settlement/settlement.h"
#include "parts.h"
#include "schema/schema.h"

namespace qx::book {

namespace {

// The remaining amount of the entries a settlement row names, after every
// change of the rows: the value less the rows made by documents (MP90 0).
const char* const ZapisPozostaloSqlite =
    "CREATE TRIGGER TR_ROZRACHUNEK_ZAPIS_INS AFTER INSERT ON RV_ROZRACHUNEK BEGIN"
    " UPDATE RV_ZAPIS SET POZOSTALO = COALESCE(WARTOSC, 0) - (SELECT COALESCE(SUM(r.KWOTA), 0) FROM RV_ROZRACHUNEK r"
    " WHERE r.ID_ZAPISU = RV_ZAPIS.ID AND r.MP90 = 0) WHERE ID = NEW.ID_ZAPISU AND NEW.ID_ZAPISU <> 0; END;"
    "CREATE TRIGGER TR_ROZRACHUNEK_ZAPIS_DEL AFTER DELETE ON RV_ROZRACHUNEK BEGIN"
    " UPDATE RV_ZAPIS SET POZOSTALO = COALESCE(WARTOSC, 0) - (SELECT COALESCE(SUM(r.KWOTA), 0) FROM RV_ROZRACHUNEK r"
    " WHERE r.ID_ZAPISU = RV_ZAPIS.ID AND r.MP90 = 0) WHERE ID = OLD.ID_ZAPISU AND OLD.ID_ZAPISU <> 0; END;"
    "CREATE TRIGGER TR_ROZRACHUNEK_ZAPIS_UPD AFTER UPDATE ON RV_ROZRACHUNEK BEGIN"
    " UPDATE RV_ZAPIS SET POZOSTALO = COALESCE(WARTOSC, 0) - (SELECT COALESCE(SUM(r.KWOTA), 0) FROM RV_ROZRACHUNEK r"
    " WHERE r.ID_ZAPISU = RV_ZAPIS.ID AND r.MP90 = 0) WHERE ID IN (OLD.ID_ZAPISU, NEW.ID_ZAPISU) AND ID <> 0; END";

// One function serves all three operations, so TG_OP decides which of OLD and NEW may be used: an
// insert has no old row and a delete no new one. An update that moves a row from entry 7 to entry
// 9 recalculates both; if the entry stays the same, it is recalculated twice with the same result.
// Entry 0 means the row belongs to none and is skipped. The returned NULL is ignored, as the
// trigger runs after the change.
const char* const ZapisPozostaloPostgres =
    "CREATE OR REPLACE FUNCTION RV_TR_ROZRACHUNEK_ZAPIS() RETURNS trigger LANGUAGE plpgsql AS $$\n"
    "BEGIN\n"
    "  IF TG_OP <> 'INSERT' AND OLD.ID_ZAPISU <> 0 THEN\n"
    "    UPDATE RV_ZAPIS z SET POZOSTALO = COALESCE(z.WARTOSC, 0) - (SELECT COALESCE(SUM(r.KWOTA), 0)\n"
    "      FROM RV_ROZRACHUNEK r WHERE r.ID_ZAPISU = z.ID AND r.MP90 = 0) WHERE z.ID = OLD.ID_ZAPISU;\n"
    "  END IF;\n"
    "  IF TG_OP <> 'DELETE' AND NEW.ID_ZAPISU <> 0 THEN\n"
    "    UPDATE RV_ZAPIS z SET POZOSTALO = COALESCE(z.WARTOSC, 0) - (SELECT COALESCE(SUM(r.KWOTA), 0)\n"
    "      FROM RV_ROZRACHUNEK r WHERE r.ID_ZAPISU = z.ID AND r.MP90 = 0) WHERE z.ID = NEW.ID_ZAPISU;\n"
    "  END IF;\n"
    "  RETURN NULL;\n"
    "END $$;\n"
    "CREATE TRIGGER TR_ROZRACHUNEK_ZAPIS AFTER INSERT OR UPDATE OR DELETE ON RV_ROZRACHUNEK\n"
    "  FOR EACH ROW EXECUTE FUNCTION RV_TR_ROZRACHUNEK_ZAPIS()";

// The settlements list's rows: top-level entries with a value; column 16 is
// the payment term in days. The parent test is written so that PostgreSQL
// can estimate it from the column's statistics and page the firm's entries
// by its index.
QString WidokRozrachunkow(const QString& termin)
{
    // The term is SQL text put in as it stands, because each engine subtracts dates in its own
    // way. It is column 16 counting from 0, so a column added before it would shift readers that
    // go by position. A null register becomes 0, which lets such entries pass the "not in" test of
    // FiltrGlownyListyRozliczen. Entries with a null value are left out together with the zero
    // ones, as the comparison is then unknown.
    return QStringLiteral(
               "CREATE VIEW RV_V_ROZRACHUNKI AS SELECT z.ID AS id, z.NR_DOKUMENTU AS nr_dokumentu,"
               " z.DATA_WYSTAWIENIA_FAKTURY AS data_wystawienia_faktury, z.KWOTA_ZAPISU AS kwota_zapisu,"
               " z.WARTOSC_NETTO AS wartosc_netto, z.WARTOSC_VAT AS wartosc_vat, z.WARTOSC AS wartosc,"
               " z.POZOSTALO AS pozostalo, z.KONTRAHENT_NAZWA AS kontrahent_nazwa, z.KONTRAHENT_NIP AS kontrahent_nip,"
               " z.KIERUNEK AS kierunek, z.ID_SAMOCHODU AS id_samochodu, z.BEZ_VAT AS bez_vat, z.MP AS MP,"
               " z.DATA_PLATNOSCI AS data_platnosci, z.NIE_ROZLICZAJ AS nie_rozliczaj, ")
           + termin
           + QStringLiteral(" AS termin_platnosci, z.ID_FIRMY AS id_firmy, COALESCE(z.ID_REJESTRU_VAT, 0) AS id_rejestru_vat,"
                            " z.DATA_ZAPISU AS data_zapisu, z.TROJSTRONNA AS Trojstronna,"
                            " z.TYP_KONTRAHENTA AS typ_kontrahenta, z.ID_KONTRAHENTA AS ID_KONTRAHENTA,"
                            " z.KOLUMNA AS kolumna, z.STATUS AS status, z.TYP_VAT AS typ_vat, z.ART28ART100 AS Art28Art100"
                            " FROM RV_ZAPIS z WHERE (z.IDDOKUMENTUNADRZEDNEGO IS NULL OR z.IDDOKUMENTUNADRZEDNEGO = 0) AND z.WARTOSC <> 0");
}

} // namespace

// Sets up the schema steps and the server-side procedures in a single call. The steps build on
// each other: 630 adds the columns that the triggers of 631 read, and those triggers keep the
// remainder that the view of 632 shows.
void registerSettlement()
{
    // A step takes one text for both engines, then one for SQLite and one for PostgreSQL. In step
    // 630 the defaults are needed because SQLite refuses to add a NOT NULL column without one;
    // rows already in the table get entry 0, which the triggers pass over.
    auto& steps = qx::schema::StepRegistry::instance();
    // One financial document applied to one entry: the amount (1/10000);
    // only rows with MP90 0 are settlements by a document.
    steps.add({630, QStringLiteral("Rozrachunki zapisów"),
               QStringLiteral("ALTER TABLE RV_ROZRACHUNEK ADD COLUMN ID_ZAPISU INTEGER NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN MP90 SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN AUTO SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN USED SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN NIEDOPOZOSTALODOKFIN SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN NUMER VARCHAR(60);"
                              "CREATE INDEX IX_ROZRACHUNEK_ZAPIS ON RV_ROZRACHUNEK (ID_ZAPISU)"),
               {}, {}, {}});
    // With these triggers, code that writes settlement rows needn't recalculate the remainder
    // itself. They don't fire when the entry's own value changes, so that case still needs
    // RV_AktualizujPozostalo or another settlement write.
    steps.add({631, QStringLiteral("Pozostało do rozliczenia zapisu po każdej zmianie rozrachunków"), {},
               QString::fromUtf8(ZapisPozostaloSqlite), QString::fromUtf8(ZapisPozostaloPostgres), {}});
    // SQLite has no date type, so the days come from the difference of two julianday values cast
    // to a whole number; PostgreSQL gives whole days by subtracting dates. Both give 14 for a
    // payment two weeks after issue, and null if either date is missing.
    steps.add({632, QStringLiteral("Widok rozrachunków zapisów"), {},
               WidokRozrachunkow(QStringLiteral("CAST(julianday(z.DATA_PLATNOSCI) - "
                                                "julianday(z.DATA_WYSTAWIENIA_FAKTURY) AS INTEGER)")),
               WidokRozrachunkow(QStringLiteral("(z.DATA_PLATNOSCI - z.DATA_WYSTAWIENIA_FAKTURY)")), {}});
    // The settlements list of a firm in the order of its issue dates.
    steps.add({633, QStringLiteral("Indeks zapisów firmy według daty wystawienia"),
               QStringLiteral("CREATE INDEX IX_ZAPIS_FIRMA_WYSTAWIENIE ON RV_ZAPIS (ID_FIRMY, DATA_WYSTAWIENIA_FAKTURY, ID)"),
               {}, {}, {}});
    // Only adds the procedures to the registry; their statements run when called, by which time
    // the columns of step 630 must exist.
    registerSettlementProcedures();
}

} // namespace qx::book
