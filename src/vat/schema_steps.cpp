// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/schema_steps.h"
#include "schema/schema.h"
#include <QStringList>
#include <iterator>
#include <mutex>

namespace qx::vat {
namespace {

// The per-rate amounts of a statement invoice, money in 1/10000.
const char* const KwotyNetto[] = {"N23", "N22", "N12", "N8", "N7", "N5", "N5N", "N4", "N3", "N0", "N0E", "NZW", "NNP"};
// Nine VAT columns face thirteen net ones: N0, N0E, NZW and NNP have no VAT partner here. The two
// lists therefore can't be walked in step by index. Each list feeds both the column definitions
// and the totals of RV_FAKTURY, so a name added here gets its column and enters the sum at the
// same time.
const char* const KwotyVat[] = {"V23", "V22", "V12", "V8", "V7", "V5", "V5N", "V4", "V3"};

// Turns a list of column names into an SQL sum, for example "V23 + V22 + V12" for the first three
// VAT columns. The count is passed separately because the array decays to a pointer here; callers
// take it from std::size, so it follows the array when a name is added.
QString suma(const char* const* kolumny, int n)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QString::fromLatin1(kolumny[i]);
    // The join puts the plus sign only between names, so a single column gives just its name. An
    // empty list would give an empty string, which is no valid generated expression; both arrays
    // in use are filled.
    return s.join(QStringLiteral(" + "));
}

// The invoice's totals are the table's own: generated from its amounts.
QString SkryptFaktur(const QString& klucz, const QString& przechowanie)
{
    // The text is built piece by piece, and every piece up to the totals ends with a comma so that
    // the next column can follow. The key clause goes in as SQL text, because it differs by engine
    // and can't be a bound value in a table definition.
    QString sql = QStringLiteral("CREATE TABLE RV_FAKTURY (ID ") + klucz + QStringLiteral(","
                                 " ID_ZAPISU INTEGER NOT NULL,"
                                 " ID_FIRMY INTEGER NOT NULL,"
                                 " NR_DOKUMENTU VARCHAR(20),"
                                 " KONTRAHENT_NIP VARCHAR(20),");
    // Each name becomes one column, such as " N23 BIGINT NOT NULL DEFAULT 0,". NOT NULL matters
    // for the totals: in SQL one null operand makes a whole sum null, so a single unset amount
    // would otherwise wipe out the net, VAT and gross values of its row.
    for (const char* k : KwotyNetto)
        sql += QStringLiteral(" %1 BIGINT NOT NULL DEFAULT 0,").arg(QString::fromLatin1(k));
    for (const char* k : KwotyVat)
        sql += QStringLiteral(" %1 BIGINT NOT NULL DEFAULT 0,").arg(QString::fromLatin1(k));
    // These sums are made from the same arrays as the columns above, so the generated totals can't
    // name a column that the table lacks.
    const QString netto = suma(KwotyNetto, int(std::size(KwotyNetto)));
    const QString vat = suma(KwotyVat, int(std::size(KwotyVat)));
    // The gross value repeats both sums instead of adding WARTOSC_NETTO and WARTOSC_VAT, because
    // PostgreSQL doesn't let a generated column refer to another one. With N23 at 1000000 and V23
    // at 230000, that is 100.00 and 23.00, the gross comes out as 1230000, or 123.00. Code that
    // saves an invoice writes only the single amounts; both engines refuse an explicit value for a
    // generated column. The %3 marker takes the storage word, VIRTUAL or STORED.
    sql += QStringLiteral(" WARTOSC_NETTO BIGINT GENERATED ALWAYS AS (%1) %3,"
                          " WARTOSC_VAT BIGINT GENERATED ALWAYS AS (%2) %3,"
                          " WARTOSC_BRUTTO BIGINT GENERATED ALWAYS AS (%1 + %2) %3,"
                          " POCZATEK_KONIEC SMALLINT NOT NULL DEFAULT 0,"
                          " FISKALNY SMALLINT NOT NULL DEFAULT 0,"
                          " USLUGI BIGINT NOT NULL DEFAULT 0,"
                          " PRODUKCJA BIGINT NOT NULL DEFAULT 0,"
                          " HANDEL BIGINT NOT NULL DEFAULT 0,"
                          " ZALACZNIK_2 BIGINT NOT NULL DEFAULT 0,"
                          " WOLNYZAWOD BIGINT NOT NULL DEFAULT 0,"
                          " DZIESIECPROCENT BIGINT NOT NULL DEFAULT 0,"
                          " STATUS INTEGER NOT NULL DEFAULT 0);"
                          "CREATE INDEX IX_FAKTURY_ZAPIS ON RV_FAKTURY (ID_ZAPISU)")
               .arg(netto, vat, przechowanie);
    return sql;
}

// The dated settings of a firm, with the engine's key from the database.
QString SkryptOkresowVAT(const QString& klucz)
{
    // The %1 marker occurs twice, and arg replaces both, so the two tables get the same key
    // clause. Each index starts with the firm and goes on with the date, which suits finding a
    // firm's setting in force on a given day. Neither index is unique, so the database itself
    // accepts two rows of one firm with the same date.
    return QStringLiteral("CREATE TABLE HistoriaMP ("
                          " id_historiamp %1,"
                          " id_firmy INTEGER NOT NULL,"
                          " rv_data_od DATE NOT NULL,"
                          " mp SMALLINT NOT NULL DEFAULT 0,"
                          " kwartalny_vat SMALLINT NOT NULL DEFAULT 0);"
                          "CREATE INDEX IX_HISTORIAMP_FIRMA ON HistoriaMP (id_firmy, rv_data_od);"
                          "CREATE TABLE RV_D_VATUE ("
                          " ID %1,"
                          " IDFirmy INTEGER NOT NULL,"
                          " DataOd DATE NOT NULL,"
                          " KwartalMiesiac SMALLINT NOT NULL DEFAULT 0);"
                          "CREATE INDEX IX_D_VATUE_FIRMA ON RV_D_VATUE (IDFirmy, DataOd)")
        .arg(klucz);
}

} // namespace

// Registers steps 700 to 708. Several build on others: 704 alters the table of 700, and the view
// of 707 joins RV_ZAPIS to that same table. Steps 706 to 708 also need RV_ZAPIS or
// RV_ZDARZENIE_GOSPODARCZE, which no step here creates. In the view, WARTOSC follows
// RODZAJKWOTYROZRACH: with net 100 and VAT 23, a 0 or null gives 100 and a 1 gives 123, while
// another code gives the position's own WARTOSC, or 0 when that is null.
void registerVatSchemaSteps()
{
    // The flag lets repeated or concurrent calls register the steps just once; a concurrent caller
    // waits until the first has finished. If the registration throws, the flag stays unset and the
    // next call starts again from step 700.
    static std::once_flag once;
    std::call_once(once, [] {
        // Each step holds its number, its title, a script for both engines, then one for SQLite
        // alone and one for PostgreSQL alone; the last field stays empty throughout. Step 704
        // shows why the separate ones are needed: only PostgreSQL has to be given an identity
        // there. Its setval passes false, so the value set is itself the next id: with a highest
        // ID of 7 the next register gets 8, and with an empty table COALESCE makes it 1.
        auto& steps = qx::schema::StepRegistry::instance();
        // The register's definition as its edit form keeps it; the entries'
        // columns live in RV_ZAPIS.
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
        // What the numbering reads of the correction notes; their own
        // columns and view come with the book list's correction notes (steps
        // 840-844), which own the table from there on.
        steps.add({701, QStringLiteral("Noty korygujące"),
                   QStringLiteral("CREATE TABLE RV_NOTY_KORYGUJACE ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_ZAPISU INTEGER NOT NULL,"
                                  " NUMER VARCHAR(30),"
                                  " DATA_WYSTAWIENIA DATE);"
                                  "CREATE INDEX IX_NOTY_KORYGUJACE_ZAPIS ON RV_NOTY_KORYGUJACE (ID_ZAPISU)"),
                   {}, {}, {}});
        // One row per firm and configurable rate.
        steps.add({702, QStringLiteral("Aktywność stawek VAT firm"),
                   QStringLiteral("CREATE TABLE RV_STAWKI_VAT_AKTYWNOSC ("
                                  " IDFirmy INTEGER NOT NULL,"
                                  " IDStawki INTEGER NOT NULL,"
                                  " Pierwotne SMALLINT NOT NULL DEFAULT 0,"
                                  " Korygujace SMALLINT NOT NULL DEFAULT 0);"
                                  "CREATE UNIQUE INDEX AK_STAWKI_VAT_AKTYWNOSC ON RV_STAWKI_VAT_AKTYWNOSC "
                                  "(IDFirmy, IDStawki)"),
                   {}, {}, {}});
        // The method from a quarter on, the rhythm from a month on; ids from
        // the database, never given twice.
        steps.add({703, QStringLiteral("Historia sposobu rozliczania VAT i rytm VAT-UE"), {},
                   SkryptOkresowVAT(kKluczVatSqlite), SkryptOkresowVAT(kKluczVatPg), {}});
        // A register's id from the database on insert (SQLite's integer key
        // already is one).
        steps.add({704, QStringLiteral("Identyfikator rejestru VAT z bazy"), {}, {},
                   QStringLiteral("ALTER TABLE RV_REJESTR_VAT ALTER COLUMN ID ADD GENERATED BY DEFAULT AS IDENTITY;"
                                  "SELECT setval(pg_get_serial_sequence('rv_rejestr_vat', 'id'),"
                                  " COALESCE((SELECT MAX(ID) FROM RV_REJESTR_VAT), 0) + 1, false)"),
                   {}});
        // There is no common script here, because both the key clause and the storage of the
        // generated totals depend on the engine. STORED is the form that PostgreSQL takes across
        // the versions with generated columns, while VIRTUAL came late to it. SQLite knows VIRTUAL
        // and computes the totals on reading, without keeping them in the row. The values read are
        // the same either way.
        steps.add({705, QStringLiteral("Faktury zestawień sprzedaży"), {},
                   SkryptFaktur(kKluczVatSqlite, QStringLiteral("VIRTUAL")),
                   SkryptFaktur(kKluczVatPg, QStringLiteral("STORED")), {}});
        // The event's rate label (without "%") and its document kind; its
        // VAT type came with step 604.
        steps.add({706, QStringLiteral("Stawka VAT i korekta zdarzenia gospodarczego"),
                   QStringLiteral("ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN STAWKA_VAT VARCHAR(10);"
                                  "ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN KOREKTA SMALLINT DEFAULT 0"),
                   {}, {}, {}});
        // The VAT positions of book entries as their grid shows them, by
        // column position: 2 number, 17 VAT date, 7 type, 4 net, 5 VAT,
        // 9 deduction, 14 register, 12 amount to the book, 15 amount to
        // settle (WARTOSC: net, gross or the position's own value).
        steps.add({707, QStringLiteral("Widok pozycji VAT zapisów księgi"),
                   QStringLiteral(
                       "CREATE VIEW RV_V_DOKUMENTY_PODRZEDNE AS SELECT"
                       " z.ID AS ID, z.IDDOKUMENTUNADRZEDNEGO AS IDDOKUMENTUNADRZEDNEGO,"
                       " z.NR_ZAPISU_REJESTRU AS NR_ZAPISU_REJESTRU, z.ID_FIRMY AS ID_FIRMY,"
                       " COALESCE(z.WARTOSC_NETTO, 0) AS WARTOSC_NETTO, COALESCE(z.WARTOSC_VAT, 0) AS WARTOSC_VAT,"
                       " z.ID_REJESTRU_VAT AS ID_REJESTRU_VAT,"
                       " CASE z.TYP_VAT WHEN 0 THEN 'Brak' WHEN 1 THEN 'Sprzedaż krajowa' WHEN 2 THEN 'Sprzedaż WDT'"
                       " WHEN 3 THEN 'Eksport poza UE' WHEN 4 THEN 'Zakup krajowy' WHEN 5 THEN 'Zakup WNT'"
                       " WHEN 6 THEN 'Import Usług' WHEN 7 THEN 'Dostawa towarów (C2.12)'"
                       " WHEN 8 THEN 'Sprzedaż Poza Terytorium Kraju' WHEN 9 THEN 'Import towarów (art.33a)'"
                       " WHEN 10 THEN 'Wiele pozycji VAT' ELSE '' END AS TYP_VAT_OPIS,"
                       " z.TYP_VAT AS TYP_VAT,"
                       " CASE z.ODLICZENIE_VAT WHEN 1 THEN 'Calkowite' WHEN 2 THEN 'Proporcjonalne'"
                       " WHEN 4 THEN CASE z.BEZ_ODLICZENIA_TYP WHEN 1 THEN 'Bez odliczenia - paliwo'"
                       " WHEN 2 THEN 'Bez odliczenia - pojazdy' ELSE 'Bez odliczenia' END ELSE '' END AS ODLICZENIE_OPIS,"
                       " z.ODLICZENIE_VAT AS ODLICZENIE_VAT, z.KOREKTA AS KOREKTA,"
                       " COALESCE(z.KWOTADONADRZEDNEGO, 0) AS KWOTADONADRZEDNEGO,"
                       " z.RODZAJKWOTYDONADRZEDNEGO AS RODZAJKWOTYDONADRZEDNEGO,"
                       " COALESCE(r.NAZWA, '') AS REJESTR_VAT,"
                       " CASE COALESCE(z.RODZAJKWOTYROZRACH, 0) WHEN 0 THEN COALESCE(z.WARTOSC_NETTO, 0)"
                       " WHEN 1 THEN COALESCE(z.WARTOSC_NETTO, 0) + COALESCE(z.WARTOSC_VAT, 0)"
                       " ELSE COALESCE(z.WARTOSC, 0) END AS WARTOSC,"
                       " z.RODZAJKWOTYROZRACH AS RODZAJKWOTYROZRACH, z.DATA_NALICZENIA_VAT AS DATA_VAT,"
                       " z.ID_SAMOCHODU AS ID_SAMOCHODU, z.KIERUNEK AS KIERUNEK, z.NR_DOKUMENTU AS NR_DOKUMENTU"
                       " FROM RV_ZAPIS z LEFT JOIN RV_REJESTR_VAT r ON r.ID = z.ID_REJESTRU_VAT"
                       " WHERE z.IDDOKUMENTUNADRZEDNEGO IS NOT NULL AND z.IDDOKUMENTUNADRZEDNEGO <> 0"),
                   {}, {}, {}});
        // The rate summary finds an entry's positions by their parent; only
        // rows with one are indexed, so a book without positions keeps the
        // look-up instead of a scan.
        steps.add({708, QStringLiteral("Indeks pozycji VAT zapisów"),
                   QStringLiteral("CREATE INDEX IX_ZAPIS_POZYCJE_VAT ON RV_ZAPIS (IDDOKUMENTUNADRZEDNEGO)"
                                  " WHERE IDDOKUMENTUNADRZEDNEGO <> 0"),
                   {}, {}, {}});
    });
}

} // namespace qx::vat
