// SPDX-License-Identifier: GPL-3.0-or-later
// The book entry record's schema: the columns of RV_ZAPIS, the art. 24d
// operations, the business events and the lump-sum register's view. The
// steps keep the numbers and texts databases were made with.
#include "book/record/record_schema.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <QStringList>
#include <mutex>

namespace qx::book {
namespace {

// The book entry's columns (RV_ZAPIS), money in 1/10000, 0/1 flags as
// SMALLINT. ID, ID_FIRMY, DATA_ZAPISU and NR_DOKUMENTU come from step 120.
const char* const KolumnyZapisu[] = {
    "ID_KONTRAHENTA INTEGER",
    "TYP_KONTRAHENTA VARCHAR(1) DEFAULT 'K'",
    "OPIS_ZDARZENIA VARCHAR(60)",
    "ID_REJESTRU_VAT INTEGER DEFAULT 0",
    "DATA_ODBIORU_FAKTURY DATE",
    "DATA_NALICZENIA_VAT DATE",
    "DATA_WYSTAWIENIA_FAKTURY DATE",
    "NR_DOKUMENTU_PIERWOTNEGO VARCHAR(40)",
    "MIESIAC_ODLICZENIA_VAT DATE",
    "KOLUMNA INTEGER DEFAULT 0",
    "NR_ZAPISU_KSIEGI INTEGER DEFAULT 0",
    "NR_ZAPISU_REJESTRU INTEGER DEFAULT 0",
    "KOD_STAWKI VARCHAR(10)",
    "WARTOSC_NETTO BIGINT DEFAULT 0",
    "WARTOSC_VAT BIGINT DEFAULT 0",
    "PRZELICZAJ INTEGER DEFAULT 0",
    "KWOTA_ZAPISU BIGINT DEFAULT 0",
    "KOREKTA INTEGER DEFAULT 0",
    "ODLICZENIE_VAT INTEGER DEFAULT 0",
    "BEZ_ODLICZENIA_TYP INTEGER DEFAULT 0",
    "NETTOBRUTTO INTEGER DEFAULT 0",
    "UWAGI VARCHAR(100)",
    "KONTRAHENT_NIP VARCHAR(30)",
    "KONTRAHENT_NAZWA VARCHAR(200)",
    "KONTRAHENT_ADRES VARCHAR(120)",
    "ID_SAMOCHODU INTEGER DEFAULT 0",
    "BEZ_VAT SMALLINT DEFAULT 0",
    "DATA_UZYSKANIA_PRZYCHODU DATE",
    "ZAKUP_PALIWA INTEGER DEFAULT 0",
    "TAX_FREE INTEGER DEFAULT 0",
    "KIERUNEK INTEGER",
    "WARTOSC BIGINT DEFAULT 0",
    "POZOSTALO BIGINT DEFAULT 0",
    "MP SMALLINT DEFAULT 0",
    "N23 BIGINT", "V23 BIGINT", "N22 BIGINT", "V22 BIGINT", "N12 BIGINT", "V12 BIGINT",
    "N8 BIGINT", "V8 BIGINT", "N7 BIGINT", "V7 BIGINT", "N5 BIGINT", "V5 BIGINT",
    "N5N BIGINT", "V5N BIGINT", "N4 BIGINT", "V4 BIGINT", "N3 BIGINT", "V3 BIGINT",
    "N0 BIGINT", "N0E BIGINT", "NZW BIGINT", "NNP BIGINT", "NDK BIGINT",
    "DATA_PLATNOSCI DATE",
    "NIE_ROZLICZAJ SMALLINT DEFAULT 0",
    "WARTOSC_KOLUMNY1 BIGINT DEFAULT 0",
    "KOLUMNA2 INTEGER", "WARTOSC_KOLUMNY2 BIGINT",
    "KOLUMNA3 INTEGER", "WARTOSC_KOLUMNY3 BIGINT",
    "KOLUMNA4 INTEGER", "WARTOSC_KOLUMNY4 BIGINT",
    "KOLUMNA5 INTEGER", "WARTOSC_KOLUMNY5 BIGINT",
    "KOLUMNA6 INTEGER", "WARTOSC_KOLUMNY6 BIGINT",
    "TYP_VAT INTEGER",
    "TROJSTRONNA SMALLINT DEFAULT 0",
    "ID_PIERWOTNEGO INTEGER DEFAULT 0",
    "FISKALNY SMALLINT DEFAULT 0",
    "ZALICZKA BIGINT DEFAULT 0",
    "STATUS_ZALICZKI INTEGER DEFAULT 0",
    "IDFRYKONCOWEJ INTEGER DEFAULT 0",
    "MARZA SMALLINT DEFAULT 0",
    "MARZAZAKUP BIGINT DEFAULT 0",
    "MARZASPRZEDAZ BIGINT DEFAULT 0",
    "CZYNOTA INTEGER DEFAULT 0",
    "ART28ART100 SMALLINT DEFAULT 0",
    "USLUGI SMALLINT DEFAULT 0",
    "OPISUSLUGI VARCHAR(100)",
    "NIEDRUKUJUWAG SMALLINT DEFAULT 0",
    "SPOSOB_KSIEGOWANIA_MARZY INTEGER DEFAULT 0",
    "IDDWROZLICZAJACEGO INTEGER DEFAULT 0",
    "STATUS INTEGER DEFAULT 0",
    "NIEPODLEGA24D SMALLINT DEFAULT 0",
    "RODZAJKWOTYROZRACH INTEGER DEFAULT 0",
    "IDVAT150 INTEGER DEFAULT 0",
    "NIEDOTYCZYVAT150 SMALLINT DEFAULT 0",
    "IDDOKUMENTUNADRZEDNEGO INTEGER",
    "KWOTADONADRZEDNEGO BIGINT DEFAULT 0",
    "RODZAJKWOTYDONADRZEDNEGO INTEGER DEFAULT 0",
    "ZEST_SPRZED SMALLINT DEFAULT 0",
    "KWOTADOWYKSIEGOWAN BIGINT",
    "DATAWYKSIEGOWAN DATE",
    "POZOSTALODOWYKSIEGOWAN BIGINT",
    "KOLUMNY VARCHAR(100)",
    // The book-entry form loads only rows that may be renumbered; the
    // carry-over rows have 0.
    "RENUMERUJ SMALLINT DEFAULT 1",
};

QString SkryptKolumnZapisu()
{
    QStringList statements;
    for (const char* column : KolumnyZapisu)
        statements << QStringLiteral("ALTER TABLE RV_ZAPIS ADD COLUMN ") + QString::fromLatin1(column);
    return statements.join(QStringLiteral(";\n"));
}

// The lump-sum register: every entry with its revenue per rate in ST1 to
// ST6 (the amounts of its columns of that rate; NULL when none of its
// columns has the rate).
QString SkryptWidokuRyczaltu()
{
    QString sql = QStringLiteral("CREATE VIEW RV_V_ZAPIS_RYCZALT AS SELECT z.*");
    const QString kolumna[] = {QStringLiteral("z.KOLUMNA"),  QStringLiteral("z.KOLUMNA2"),
                               QStringLiteral("z.KOLUMNA3"), QStringLiteral("z.KOLUMNA4"),
                               QStringLiteral("z.KOLUMNA5"), QStringLiteral("z.KOLUMNA6")};
    for (int st = 1; st <= 6; ++st) {
        QStringList ma;
        QStringList suma;
        for (int k = 0; k < 6; ++k) {
            const QString rowne = kolumna[k] + QStringLiteral(" = ") + QString::number(st);
            ma << rowne;
            suma << QStringLiteral("CASE WHEN ") + rowne + QStringLiteral(" THEN COALESCE(z.WARTOSC_KOLUMNY")
                        + QString::number(k + 1) + QStringLiteral(", 0) ELSE 0 END");
        }
        sql += QStringLiteral(", CASE WHEN ") + ma.join(QStringLiteral(" OR ")) + QStringLiteral(" THEN ")
               + suma.join(QStringLiteral(" + ")) + QStringLiteral(" END AS ST") + QString::number(st);
    }
    return sql + QStringLiteral(" FROM RV_ZAPIS z");
}


// Book numbers by firm and period (booking date, or revenue date of the
// lump-sum register), register numbers by register and VAT date.
QString SkryptIndeksowNumeracji()
{
    return QStringLiteral(
        "CREATE INDEX IX_ZAPIS_NUMER_KSIEGI ON RV_ZAPIS (ID_FIRMY, DATA_ZAPISU, NR_ZAPISU_KSIEGI, KOLUMNA);"
        "CREATE INDEX IX_ZAPIS_NUMER_KSIEGI_PRZYCHOD ON RV_ZAPIS (ID_FIRMY, DATA_UZYSKANIA_PRZYCHODU, NR_ZAPISU_KSIEGI, KOLUMNA);"
        "CREATE INDEX IX_ZAPIS_REJESTR_NALICZENIE ON RV_ZAPIS (ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, NR_ZAPISU_REJESTRU, ID_FIRMY);"
        "CREATE INDEX IX_ZAPIS_REJESTR_ODLICZENIE ON RV_ZAPIS (ID_REJESTRU_VAT, MIESIAC_ODLICZENIA_VAT, NR_ZAPISU_REJESTRU, ID_FIRMY)");
}

} // namespace

void registerRecordSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        steps.add({600, QStringLiteral("Kolumny zapisu księgi i rejestru VAT"), SkryptKolumnZapisu(), {}, {}, {}});
        // The firm of booked and buffered rows alike, kept by the database.
        steps.add({601, QStringLiteral("Firma zapisu bez znaku bufora"), {},
                   QStringLiteral("ALTER TABLE RV_ZAPIS ADD COLUMN ID_FIRMY_ABS INTEGER "
                                  "GENERATED ALWAYS AS (abs(ID_FIRMY)) VIRTUAL;"
                                  "CREATE INDEX IX_ZAPIS_FIRMA_ABS ON RV_ZAPIS (ID_FIRMY_ABS, DATA_ZAPISU)"),
                   QStringLiteral("ALTER TABLE RV_ZAPIS ADD COLUMN ID_FIRMY_ABS INTEGER "
                                  "GENERATED ALWAYS AS (abs(ID_FIRMY)) STORED;"
                                  "CREATE INDEX IX_ZAPIS_FIRMA_ABS ON RV_ZAPIS (ID_FIRMY_ABS, DATA_ZAPISU)"),
                   {}});
        steps.add({602, QStringLiteral("Operacje art. 24d, zdarzenia gospodarcze, widok ewidencji ryczałtu"),
                   QStringLiteral("CREATE TABLE RV_24D ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_FIRMY INTEGER NOT NULL,"
                                  " ID_ZAPISU INTEGER,"
                                  " ID_ST INTEGER,"
                                  " TYP INTEGER NOT NULL,"
                                  " OPISTYPU VARCHAR(100),"
                                  " NR_DOKUMENTU VARCHAR(60),"
                                  " DATA DATE,"
                                  " KOREKTABIEZACA BIGINT NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_24D_ZAPIS ON RV_24D (ID_ZAPISU);"
                                  "CREATE TABLE RV_ZDARZENIE_GOSPODARCZE ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " OPIS VARCHAR(60),"
                                  " KOLUMNA INTEGER DEFAULT 0);")
                       + SkryptWidokuRyczaltu(),
                   {}, {}, {}});
        // The event's VAT type; NULL reads as its side's default.
        steps.add({604, QStringLiteral("Typ VAT zdarzenia gospodarczego"),
                   QStringLiteral("ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN TYP_VAT INTEGER"), {}, {}, {}});
        // The document number as long as the form takes it; PostgreSQL
        // does not change a column a view reads, so the view is made again
        // (SQLite keeps any length). The indexes serve the numbering, the
        // renumbering, the buffer count and the register's period reads.
        steps.add({605, QStringLiteral("Numer dokumentu zapisu 60 znaków, indeksy numeracji"),
                   SkryptIndeksowNumeracji(), {},
                   QStringLiteral("DROP VIEW RV_V_ZAPIS_RYCZALT;"
                                  "ALTER TABLE RV_ZAPIS ALTER COLUMN NR_DOKUMENTU TYPE VARCHAR(60);")
                       + SkryptWidokuRyczaltu() + QStringLiteral(";") + SkryptIndeksowNumeracji(),
                   {}});
        // The list orders a firm's entries by date and key: with the key in
        // the index a page is read in its order, without sorting the whole
        // day it ends in.
        steps.add({607, QStringLiteral("Indeks zapisów firmy według daty z identyfikatorem"),
                   QStringLiteral("DROP INDEX IX_ZAPIS_FIRMA_ABS;"
                                  "CREATE INDEX IX_ZAPIS_FIRMA_ABS ON RV_ZAPIS (ID_FIRMY_ABS, DATA_ZAPISU, ID)"),
                   {}, {}, {}});
    });
}

} // namespace qx::book
