// SPDX-License-Identifier: GPL-3.0-or-later
// The view of a register's entries. The list binds its grid by position, so
// the first 44 columns stand where the list expects them; the columns the
// filters name follow under their own names.
#include "vat/list/list_schema.h"
#include "schema/schema.h"
#include <QStringList>
#include <iterator>
#include <mutex>

namespace qx::vat {
namespace {

// Position, then the expression over RV_ZAPIS z and its name.
const char* const KolumnyWidoku[][2] = {
    {"z.ID", "ID"},                                             // 0
    {"z.NR_DOKUMENTU", "NR_DOKUMENTU"},                         // 1
    {"z.DATA_WYSTAWIENIA_FAKTURY", "DATA_WYSTAWIENIA_FAKTURY"}, // 2
    {"z.KOLUMNA", "KOLUMNA"},                                   // 3
    {"z.OPIS_ZDARZENIA", "OPIS_ZDARZENIA"},                     // 4
    {"z.KONTRAHENT_NAZWA", "KONTRAHENT_NAZWA"},                 // 5
    {"z.WARTOSC_NETTO", "WARTOSC_NETTO"},                       // 6
    {"z.NR_ZAPISU_REJESTRU", "NR_ZAPISU_REJESTRU"},             // 7
    {"z.DATA_ODBIORU_FAKTURY", "DATA_ODBIORU_FAKTURY"},         // 8
    {"z.WARTOSC_VAT", "WARTOSC_VAT"},                           // 9
    {"z.WARTOSC", "WARTOSC"},                                   // 10
    {"z.POZOSTALO", "POZOSTALO"},                               // 11
    {"z.DATA_PLATNOSCI", "DATA_PLATNOSCI"},                     // 12
    {"z.NIE_ROZLICZAJ", "NIE_ROZLICZAJ"},                       // 13
    {"z.DATA_NALICZENIA_VAT", "DATA_NALICZENIA_VAT"},           // 14
    {"z.UWAGI", "UWAGI"},                                       // 15
    {"z.V22", "V22"}, {"z.N22", "N22"},                         // 16, 17
    {"z.V12", "V12"}, {"z.N12", "N12"},                         // 18, 19
    {"z.V7", "V7"},   {"z.N7", "N7"},                           // 20, 21
    {"z.V3", "V3"},   {"z.N3", "N3"},                           // 22, 23
    {"z.N0", "N0"},                                             // 24
    {"z.N0E", "N0E"},                                           // 25
    {"z.NZW", "NZW"},                                           // 26
    {"z.NNP", "NNP"},                                           // 27
    {"z.MIESIAC_ODLICZENIA_VAT", "MIESIAC_ODLICZENIA_VAT"},     // 28
    {"z.MARZASPRZEDAZ", "MARZASPRZEDAZ"},                       // 29
    {"z.MARZAZAKUP", "MARZAZAKUP"},                             // 30
    {"z.CZYNOTA", "CZYNOTA"},                                   // 31
    {"z.V23", "V23"}, {"z.N23", "N23"},                         // 32, 33
    {"z.V8", "V8"},   {"z.N8", "N8"},                           // 34, 35
    {"z.V5N", "V5N"}, {"z.N5N", "N5N"},                         // 36, 37 (the 5 % rate)
    {"z.V4", "V4"},   {"z.N4", "N4"},                           // 38, 39
    {"z.NDK", "NDK"},                                           // 40 "SPZ"
    {"z.ID_FIRMY", "ID_FIRMY"},                                 // 41 negative in the buffer
    {"z.DATA_ZAPISU", "DATA_ZAPISU"},                           // 42
    {"z.KONTRAHENT_NIP", "KONTRAHENT_NIP"},                     // 43 "Nr IP"
    // Named by the list and its filters.
    {"z.ID_FIRMY_ABS", "ID_FIRMY_ABS"},
    {"z.ID_REJESTRU_VAT", "ID_REJESTRU_VAT"},
    {"z.ID_SAMOCHODU", "ID_SAMOCHODU"},
    {"z.KIERUNEK", "KIERUNEK"},
    {"z.NR_DOKUMENTU_PIERWOTNEGO", "NR_DOKUMENTU_PIERWOTNEGO"},
    {"z.FISKALNY", "FISKALNY"},
    {"z.TROJSTRONNA", "TROJSTRONNA"},
    {"z.USLUGI", "USLUGI"},
    {"z.KOREKTA", "KOREKTA"},
    {"z.ODLICZENIE_VAT", "ODLICZENIE_VAT"},
    {"z.BEZ_ODLICZENIA_TYP", "BEZ_ODLICZENIA_TYP"},
    {"z.TYP_VAT", "TYP_VAT"},
    {"z.ART28ART100", "ART28ART100"},
    {"z.TYP_KONTRAHENTA", "TYP_KONTRAHENTA"},
    {"z.ID_KONTRAHENTA", "ID_KONTRAHENTA"},
    {"z.KWOTA_ZAPISU", "KWOTA_ZAPISU"},
    {"z.N5", "N5"}, {"z.V5", "V5"},
    {"z.MARZA", "MARZA"},
};

// Builds the CREATE VIEW statement from KolumnyWidoku, so the order of the rows there becomes the
// column order of the view. Row 1 yields "z.NR_DOKUMENTU AS NR_DOKUMENTU", standing second in the
// SELECT because positions count from 0.
QString SkryptWidoku()
{
    QStringList kolumny;
    for (const auto& k : KolumnyWidoku)
        kolumny << QString::fromLatin1(k[0]) + QStringLiteral(" AS ") + QString::fromLatin1(k[1]);
    // The comparison with 0 also leaves out an entry whose ID_REJESTRU_VAT is NULL, since NULL <>
    // 0 is not true in SQL. The view itself does not filter by firm or buffer; its readers add
    // those conditions.
    return QStringLiteral("CREATE VIEW RV_V_REJESTR_VAT AS SELECT ") + kolumny.join(QStringLiteral(", "))
           + QStringLiteral(" FROM RV_ZAPIS z WHERE z.ID_REJESTRU_VAT <> 0");
}

} // namespace

// The names in view order, taken from the same table as the view. ZrodloRejestru looks a column up
// here by its Pozycja: 7 gives NR_ZAPISU_REJESTRU. A row inserted among the first 44 would shift
// the positions after it, and the numbers written into KolumnyRejestru would then pick other
// columns; a new column therefore belongs at the end.
QStringList KolumnyWidokuRejestru()
{
    QStringList kolumny;
    for (const auto& k : KolumnyWidoku)
        kolumny << QString::fromLatin1(k[1]);
    return kolumny;
}

// Adds the schema step that creates the view and its index. It may be called more than once.
void registerListSchemaSteps()
{
    static std::once_flag once;
    // The once_flag keeps a second call, also one from another thread, from adding step 730 again.
    std::call_once(once, [] {
        // The step's script is two statements parted by a semicolon. Its CREATE VIEW has no "or
        // replace", so it fails where the view already exists. A change to KolumnyWidoku alters
        // this text but does not by itself alter a view that a database already has. In the index
        // the first two columns are those FiltrGlownyRejestru compares for equality; within one
        // such pair the rows lie by NR_ZAPISU_REJESTRU, with ID settling equal numbers.
        auto& steps = qx::schema::StepRegistry::instance();
        // The list's pages are read by register, firm and its order's
        // columns; the sales and purchase dates each have their index from
        // the numbering (step 605).
        steps.add({730, QStringLiteral("Widok zapisów rejestru VAT"),
                   SkryptWidoku() + QStringLiteral(";CREATE INDEX IX_ZAPIS_REJESTR_FIRMA ON RV_ZAPIS "
                                                   "(ID_REJESTRU_VAT, ID_FIRMY_ABS, NR_ZAPISU_REJESTRU, ID)"),
                   {}, {}, {}});
    });
}

} // namespace qx::vat
