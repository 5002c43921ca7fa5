// SPDX-License-Identifier: GPL-3.0-or-later
// The marks that read the database, on both engines: the write-off columns
// of an internal document (RV_KolumnyWyksiegowujacego), the 4 000 EUR limit,
// the amount of an art. 24d consequence entry in exact grosze, the remarks'
// acronyms and the art. 89a source.
#include "book/entry_form/marks/entry_marks.h"
#include "../../numbering/tests/book_rows.h"
#include "amount_text.h"
#include "platform/db/connection.h"
#include "support/program_database.h"

namespace qx::book::marks_db_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

constexpr int Firma = 1;

using entry_form_test::raw;
using entry_form_test::zl;

class EntryMarks : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        numbering_test::dodajFirme(edit(), Firma, 1, 1, 1, 2024);
    }
    // An entry with its columns: (column, amount) pairs.
    void zapis(int id, const QList<std::pair<int, const char*>>& kolumny, int firma = Firma,
               const QDate& data = QDate(2024, 3, 1), const char* kwota = "0", const QString& numer = {})
    {
        numbering_test::Zapis z;
        z.Id = id;
        z.IdFirmy = firma;
        z.DataZapisu = data;
        z.Kolumna = kolumny.isEmpty() ? 0 : kolumny.first().first;
        z.NrDokumentu = numer;
        numbering_test::dodajZapis(edit(), z);
        edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET KWOTA_ZAPISU = ? WHERE ID = ?"),
                    qx::db::Params(QVariantList{raw(kwota), id}));
        for (int i = 0; i < kolumny.size(); ++i) {
            const QString k = i == 0 ? QStringLiteral("KOLUMNA") : QStringLiteral("KOLUMNA%1").arg(i + 1);
            edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET ") + k + QStringLiteral(" = ?, WARTOSC_KOLUMNY%1 = ? WHERE ID = ?")
                                                                          .arg(i + 1),
                        qx::db::Params(QVariantList{kolumny[i].first, raw(kolumny[i].second), id}));
        }
    }
    void dowod(int id, int zrodlo, const char* kwota, bool zaksiegowany = true)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, KWOTA, "
                                   "ZAKSIEGOWANY) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, Firma, QStringLiteral("DW/%1").arg(id), QDate(2024, 3, 31), zrodlo,
                                                raw(kwota), zaksiegowany ? 1 : 0}));
    }
    void pozycjaDowodu(int id, int dowod, const char* kwota, int zapis)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{id, dowod, QStringLiteral("pozycja"), raw(kwota), zapis}));
    }
};

std::string kolumny(const std::array<Currency, 7>& k)
{
    QStringList t;
    Currency suma;
    for (Currency x : k) {
        t << x.toPlainString();
        suma += x;
    }
    return (t.join(u' ') + QStringLiteral(" = ") + suma.toPlainString()).toStdString();
}

TEST_P(EntryMarks, WriteOffColumnsSumToTheDocumentsAmount)
{
    zapis(501, {{10, "200.00"}, {13, "100.00"}});
    zapis(502, {{14, "50.00"}});
    zapis(503, {{10, "1.00"}, {11, "1.00"}, {12, "1.00"}});
    zapis(504, {{10, "1.00"}, {11, "1.00"}});
    zapis(505, {{7, "80.00"}, {8, "20.00"}});
    // An older row: its one column and KWOTA_ZAPISU only.
    zapis(506, {}, Firma, QDate(2024, 3, 1), "30.00");
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET KOLUMNA = 12 WHERE ID = 506"));

    dowod(1, 10, "-100.00");
    pozycjaDowodu(11, 1, "-60.00", 501);
    pozycjaDowodu(12, 1, "-40.00", 502);
    dowod(2, 10, "-10.00");
    pozycjaDowodu(21, 2, "-10.00", 503);
    dowod(3, 10, "0.02");
    pozycjaDowodu(31, 3, "0.01", 504);
    pozycjaDowodu(32, 3, "0.01", 504);
    dowod(4, 11, "55.55");
    pozycjaDowodu(41, 4, "55.55", 505);
    dowod(5, 10, "-12.34");
    pozycjaDowodu(51, 5, "-12.00", 0);
    pozycjaDowodu(52, 5, "-0.34", 506);
    dowod(6, 10, "-99.99");
    pozycjaDowodu(61, 6, "-99.99", 505);

    struct Przypadek {
        const char* opis;
        int dowod;
        const char* wynik;   // K07 K08 K10 K11 K12 K13 K14 = sum
    } przypadki[] = {
        {"in proportion to the entries' columns", 1,
         "0.0000 0.0000 -40.0000 0.0000 0.0000 -20.0000 -40.0000 = -100.0000"},
        {"three equal thirds: the odd grosz into the largest", 2,
         "0.0000 0.0000 -3.3400 -3.3300 -3.3300 0.0000 0.0000 = -10.0000"},
        {"each column rounded once, not each item", 3,
         "0.0000 0.0000 0.0100 0.0100 0.0000 0.0000 0.0000 = 0.0200"},
        {"a revenue document goes into column 8", 4,
         "0.0000 55.5500 0.0000 0.0000 0.0000 0.0000 0.0000 = 55.5500"},
        {"an item without an entry into column 14, an older row by its column", 5,
         "0.0000 0.0000 0.0000 0.0000 -0.3400 0.0000 -12.0000 = -12.3400"},
        {"a cost document over a revenue entry keeps the entry's columns", 6,
         "-79.9900 -20.0000 0.0000 0.0000 0.0000 0.0000 0.0000 = -99.9900"},
        {"no such document: zeros", 99, "0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 = 0.0000"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(kolumny(KolumnyWyksiegowania(edit(), p.dowod)), p.wynik);
    }
}

TEST_P(EntryMarks, Limit4000EurOfALumpSumKeptAsRental)
{
    edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (2, 'Najem', 3), "
                               "(3, 'Ryczałt', 3)"));
    edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU, "
                               "RV_RYCZALT_JAKO_NAJEM) VALUES (20, 2, 2008, 3, 1), (30, 3, 2008, 3, 0)"));
    // The test's own yearly values in place of the new database's.
    edit().exec(QStringLiteral("DELETE FROM RV_ST_WARTOSC"));
    edit().exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ID, ROK, KURS_EUR) VALUES (1, 2009, ?)"),
                qx::db::Params(QVariantList{raw("4.0000")}));
    zapis(601, {{1, "9000.00"}}, 2, QDate(2009, 2, 1), "9000.00");
    zapis(602, {{1, "6000.00"}}, 2, QDate(2009, 12, 31), "6000.00");
    zapis(603, {{1, "5000.00"}}, -2, QDate(2009, 5, 1), "5000.00");   // in the buffer
    zapis(604, {{1, "7000.00"}}, 2, QDate(2008, 12, 31), "7000.00");  // the year before
    zapis(605, {{1, "9000.00"}}, 3, QDate(2009, 2, 1), "9000.00");
    zapis(606, {{1, "9000.00"}}, 3, QDate(2009, 3, 1), "9000.00");
    struct Przypadek {
        const char* opis;
        int firma, rok;
        QDate data;
        const char* kwota;
        const char* kolumna;
        bool przekroczono;
        const char *limit, *suma;
    } przypadki[] = {
        {"up to the limit: no question", 2, 2009, QDate(2009, 6, 1), "1000.00", "Najem", false, "16000.0000",
         "15000.0000"},
        {"one grosz above", 2, 2009, QDate(2009, 6, 1), "1000.01", "Najem", true, "16000.0000", "15000.0000"},
        {"a free profession's income", 2, 2009, QDate(2009, 6, 1), "9999.00", "Wolny zawód", false, "16000.0000",
         "15000.0000"},
        {"a year without a rate: no question", 2, 2010, QDate(2010, 6, 1), "99999.00", "Najem", false, "0.0000",
         "0.0000"},
        {"a lump sum not kept as rental", 3, 2009, QDate(2009, 6, 1), "99999.00", "Najem", false, "0.0000",
         "0.0000"},
        {"a firm without records", 9, 2009, QDate(2009, 6, 1), "99999.00", "Najem", false, "0.0000", "0.0000"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Limit4000EUR l = CzyPrzekroczono4000EUR(edit(), p.firma, p.rok, p.data, zl(p.kwota),
                                                      QString::fromUtf8(p.kolumna));
        EXPECT_EQ(l.Przekroczono, p.przekroczono);
        EXPECT_EQ(l.Limit.toPlainString().toStdString(), p.limit);
        EXPECT_EQ(l.SumaRoku.toPlainString().toStdString(), p.suma);
    }
}

TEST_P(EntryMarks, ConsequenceEntryAmountComparedInExactGrosze)
{
    dowod(7, 10, "0.29");
    dowod(8, 10, "0.29", false);
    struct Przypadek {
        const char* opis;
        int dowod, status;
        bool edycja;
        const char* kwota;
        bool rozna;
    } przypadki[] = {
        {"0.29 equals 0.29 (a float x 100 truncates to 28)", 7, 16, true, "0.29", false},
        {"one grosz more differs", 7, 16, true, "0.30", true},
        {"a fraction of a grosz rounds to the same grosz", 7, 16 | 1, true, "0.2900", false},
        {"no art. 24d bit", 7, 1, true, "5.00", false},
        {"a new entry", 7, 16, false, "5.00", false},
        {"no document", 0, 16, true, "5.00", false},
        {"a document not booked", 8, 16, true, "5.00", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(KwotaRoznaOdDowoduWewnetrznego(edit(), p.dowod, p.status, p.edycja, zl(p.kwota)), p.rozna);
    }
}

TEST_P(EntryMarks, RemarksAndTheirAcronyms)
{
    edit().exec(QStringLiteral("INSERT INTO RV_UWAGI (ID, AKRONIM, TEKST) VALUES (1, 'AB', ?), (2, ?, 'Z apostrofem'), "
                               "(3, 'x', 'Jednoliterowy')"),
                qx::db::Params(QVariantList{QStringLiteral("Zapłacono gotówką"), QStringLiteral("O'K")}));
    struct Przypadek {
        const char* tekst;
        bool akronimy;
        const char *wynik, *komunikat;
    } przypadki[] = {
        {"*AB*", true, "Zapłacono gotówką", ""},
        {"*AB*", false, "*AB*", ""},
        {"*O'K*", true, "Z apostrofem", ""},
        {"*x*", true, "Jednoliterowy", ""},
        {"**", true, "**", ""},
        {"*XY*", true, "*XY*", "Brak w kartotece uwagi o akronimie 'XY'"},
        {"AB", true, "AB", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const WynikAkronimu w = RozwinAkronimUwagi(edit(), QString::fromUtf8(p.tekst), p.akronimy);
        EXPECT_EQ(w.Tekst.toStdString(), p.wynik);
        EXPECT_EQ(w.Komunikat.toStdString(), p.komunikat);
    }
    EXPECT_EQ(TekstUwagi(edit(), 1).value_or(QStringLiteral("?")).toStdString(), "Zapłacono gotówką");
    EXPECT_FALSE(TekstUwagi(edit(), 42).has_value());
}

TEST_P(EntryMarks, Art89aSourceAndTheBoxExcludeEachOther)
{
    zapis(700, {{10, "100.00"}}, Firma, QDate(2024, 3, 1), "100.00", QStringLiteral("FV/89'A"));
    zapis(701, {{10, "-100.00"}});
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET IDVAT150 = 700 WHERE ID = 701"));
    zapis(702, {{10, "5.00"}});

    ZrodloArt89a z;
    z.NieDotyczy = true;
    z.UstawIdVAT150(edit(), 700);
    EXPECT_EQ(z.IdVAT150, 700);
    EXPECT_EQ(z.NrZrodlowego.toStdString(), "FV/89'A");
    EXPECT_FALSE(z.NieDotyczy);

    // Entry 700 is named by 701: the box is refused and stays cleared.
    ZrodloArt89a zrodlowy;
    EXPECT_EQ(zrodlowy.KliknijNieDotyczy(edit(), 700, true).toStdString(),
              "Nie można zmienić tego ustawienia, ponieważ w bazie znajdują się zapisy wyrejestrowujące kwoty związane "
              "z tym dokumentem zgodnie z art 89A ustawy o VAT.\r\nUsuń najpierw te zapisy a potem spróbuj ponownie.");
    EXPECT_FALSE(zrodlowy.NieDotyczy);

    // Entry 702 is named by none: ticking forgets its source.
    ZrodloArt89a inny;
    inny.UstawIdVAT150(edit(), 700);
    EXPECT_EQ(inny.KliknijNieDotyczy(edit(), 702, true).toStdString(), "");
    EXPECT_TRUE(inny.NieDotyczy);
    EXPECT_EQ(inny.IdVAT150, 0);
    EXPECT_EQ(inny.NrZrodlowego.toStdString(), "");

    EXPECT_EQ(FiltrWyboruZrodlowego({2, 15, 702}).toStdString(),
              " and KIERUNEK = 2 and ID_KONTRAHENTA = 15 and COALESCE(IDVAT150, 0) = 0  and ID <> 702");
    EXPECT_EQ(KomunikatBrakuKontrahentaArt89a().toStdString(), "Przed wyborem dokumentu należy wybrać kontrahenta!");
}

INSTANTIATE_TEST_SUITE_P(Db, EntryMarks, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::marks_db_test
