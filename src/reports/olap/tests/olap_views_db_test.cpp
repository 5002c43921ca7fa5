// SPDX-License-Identifier: GPL-3.0-or-later
// The OLAP views on each engine: a row per entry and book column of the
// firms keeping that kind of records, a row per register entry and rate,
// the categories' depth and double marks; the firms a subject offers; and a
// built cube's probe run against them.
#include "platform/db/result.h"
#include "reports_olap/olap_catalogue.h"
#include "support/program_database.h"
#include "support/qt_printers.h"

namespace qx::reports_olap {
namespace {

using qx::db::Params;

class OlapViews : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        exec("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO, PLATNIK_VAT, RV_MIESIAC_AKTUALNY) VALUES"
             " (501, 'Alfa', 1, 1, '2024-03-01'), (502, 'Beta', 1, 0, '2024-03-01'), (503, 'Gamma', 0, 1, '2024-03-01')");
        // Alfa keeps a book; Beta a book until 2023, the lump sum from 2024.
        exec("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES"
             " (1, 501, 2020, 1), (2, 502, 2020, 1), (3, 502, 2024, 3), (4, 503, 2020, 1)");
        exec("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, SYM_KRAJU, WOJEWODZTWO, MIEJSCOWOSC)"
             " VALUES (801, 501, 'Hurtownia', 'PL', 'łódzkie', 'Łódź')");
        exec("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (701, 501, 'Sprzedaż', 1),"
             " (702, 501, 'Zakupy', 3)");
        // Two book columns, a column of zero, a contractor of the card.
        exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, WARTOSC_KOLUMNY2,"
             " KOLUMNA3, WARTOSC_KOLUMNY3, ID_KONTRAHENTA, TYP_KONTRAHENTA, KONTRAHENT_NAZWA, KOREKTA)"
             " VALUES (11, 501, '2024-02-10', 7, 1234500, 8, 10000, 13, 0, 801, 'K', 'stara nazwa', 0)");
        exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1, KONTRAHENT_NAZWA, KOREKTA)"
             " VALUES (12, 501, '2024-05-03', 14, 50000, 'Jan', 1), (13, 502, '2023-06-01', 10, 70000, 'X', 0),"
             " (14, 502, '2024-06-01', 2, 90000, 'Y', 0), (15, -501, '2024-02-01', 7, 1, 'bufor', 0)");
        // A sale in two rates and a purchase of a fixed asset.
        exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_WYSTAWIENIA_FAKTURY, ID_REJESTRU_VAT, N23, V23, N8,"
             " V8, NZW, KONTRAHENT_NAZWA) VALUES (21, 501, '2024-02-12', '2024-02-11', 701, 1000000, 230000, 200000,"
             " 16000, 0, 'Kupiec')");
        exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, MIESIAC_ODLICZENIA_VAT, ID_REJESTRU_VAT, NZW,"
             " KONTRAHENT_NAZWA) VALUES (22, 501, '2024-02-12', '2024-04-01', 702, 300000, 'Sprzedawca')");
        exec("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) VALUES (41, 'Miejsce', 501), (42, 'Pusta', 501)");
        exec("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) VALUES"
             " (51, 0, 41, 'Sklep', 1), (52, 0, 41, 'Magazyn', 1), (53, 51, 41, 'Półka', 2)");
        // Entry 11 in both classifications of level 1.
        exec("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (11, 51), (11, 52), (12, 53), (12, 51)");
    }

    void exec(const char* sql) { edit().exec(QString::fromUtf8(sql)); }

    QStringList wiersze(const QString& sql)
    {
        QStringList w;
        for (auto r = edit().exec(sql); !r.eof(); r.next()) {
            QStringList k;
            for (int i = 0; i < r.columnCount(); ++i)
                k << r.value(i).toString();
            w << k.join(u'|');
        }
        return w;
    }
};

TEST_P(OlapViews, TheBookViewHasARowPerEntryAndColumnOfItsKindsFirms)
{
    const QString kolumny = QStringLiteral(
        "SELECT ID, ID_FIRMY, DataZapisu_ROK, DataZapisu_KWARTAL, DataZapisu_MIESIAC, GrupaKolumn, KolumnaKsiegi,"
        " Czy_Korekta, NAZWA_FIRMY, Sym_Kraju, WOJEWODZTWO, MIEJSCOWOSC, NAZWA_KONTRAHENTA, CAST(WARTOSC * 100 AS INTEGER)"
        " FROM %1 ORDER BY ID, KolumnaKsiegi");
    EXPECT_EQ(wiersze(kolumny.arg(QStringLiteral("RV_V_OLAP_KPIR"))),
              (QStringList{"11|501|2024|1|2|przychód|Kolumna 7|Pierwotny|Alfa|PL|łódzkie|Łódź|Hurtownia|12345",
                           "11|501|2024|1|2|przychód|Kolumna 8|Pierwotny|Alfa|PL|łódzkie|Łódź|Hurtownia|100",
                           "12|501|2024|2|5|wydatki|Kolumna 14|Korygujący|Alfa|PL|||Jan|500",
                           "13|502|2023|2|6|zakup|Kolumna 10|Pierwotny|Beta|PL|||X|700"}));
    EXPECT_EQ(wiersze(QStringLiteral("SELECT ID, KolumnaKsiegi FROM RV_V_OLAP_KPIR2007 WHERE ID = 12")),
              (QStringList{"12|Kolumna 13"}));
    EXPECT_EQ(wiersze(QStringLiteral("SELECT ID, KolumnaKsiegi, CAST(WARTOSC * 100 AS INTEGER) FROM RV_V_OLAP_RYCZ")),
              (QStringList{"14|Stawka 2|900"}));
    EXPECT_TRUE(wiersze(QStringLiteral("SELECT ID FROM RV_V_OLAP_EPIR")).isEmpty());
}

TEST_P(OlapViews, TheVatViewHasARowPerEntryAndRate)
{
    EXPECT_EQ(wiersze(QStringLiteral(
                  "SELECT ID, DATA, Data_ROK, Data_KWARTAL, Data_MIESIAC, Stawka_VAT, JAKI_KIERUNEK,"
                  " JAKI_KIERUNEK_SZCZEGOLY, REJESTR_VAT, REJESTRPELNY, CAST(NETTO * 100 AS INTEGER),"
                  " CAST(VAT * 100 AS INTEGER), CAST(BRUTTO * 100 AS INTEGER) FROM RV_V_OLAP_VAT ORDER BY ID, Stawka_VAT")),
              (QStringList{"21|2024-02-11|2024|1|2|23 %|Sprzedaż|Dostawa towarów/usług|Sprzedaż|Alfa - Sprzedaż|10000|2300|12300",
                           "21|2024-02-11|2024|1|2|8 %|Sprzedaż|Dostawa towarów/usług|Sprzedaż|Alfa - Sprzedaż|2000|160|2160",
                           "22|2024-04-01|2024|2|4|ZW|Zakup|Nabycie ŚT - krajowy|Zakupy|Alfa - Zakupy|3000|0|3000"}));
}

TEST_P(OlapViews, CategoriesTheirDepthAndDoubleMarks)
{
    EXPECT_EQ(wiersze(QStringLiteral("SELECT ID_KATEGORII, NazwaKategorii, ID_FIRMY, IloscPoziomow"
                                     " FROM RV_V_OLAP_KATEGORIE_ILOSC_POZIOMOW ORDER BY ID_KATEGORII")),
              (QStringList{"41|Miejsce|501|2", "42|Pusta|501|0"}));
    EXPECT_EQ(wiersze(QStringLiteral("SELECT ID_GRUPY_KLASYFIKACJI, POZIOM, ID, ILOSC"
                                     " FROM RV_V_OLAP_WIELOKROTNOSC_ZAZNACZEN_W_POZIOMACH")),
              (QStringList{"41|1|11|2"}));
    const auto kategorie = KategorieFirmy(edit(), 501);
    ASSERT_EQ(kategorie.size(), 2);
    EXPECT_EQ(kategorie[0].Podpis, QStringLiteral("Kat. Miejsce"));
    EXPECT_EQ(kategorie[0].Wielokrotne, 1);
    EXPECT_EQ(kategorie[1].Wielokrotne, 0);
    EXPECT_EQ(IloscWielokrotnychZaznaczen(edit(), {41}), 1);
    EXPECT_EQ(IloscWielokrotnychZaznaczen(edit(), {42}), 0);
}

TEST_P(OlapViews, TheFirmsASubjectOffers)
{
    const auto nazwy = [&](int przedmiot) {
        QStringList n;
        for (const auto& f : FirmyPrzedmiotu(edit(), przedmiot))
            n << f.Nazwa;
        return n;
    };
    EXPECT_EQ(nazwy(0), (QStringList{"Alfa"}));
    EXPECT_EQ(nazwy(1), (QStringList{"Alfa"}));
    EXPECT_EQ(nazwy(3), (QStringList{"Beta"}));
    EXPECT_EQ(IloscFirmRodzaju(edit(), 2), 0);
}

// The cube's own probe runs on the engine, category joins included.
TEST_P(OlapViews, ACubesProbeReadsTheView)
{
    const QString widok = QStringLiteral("RV_V_OLAP_KPIR");
    const TKatalogOLAP k = KatalogPol(1, widok, false);
    TWyborOLAP w;
    for (std::size_t i = 0; i < k.Wymiary.size(); ++i)
        w.Wymiary << true;
    w.Poziomy = {true, true, true, true};
    w.Miary = {true};
    w.Kategorie = KategorieFirmy(edit(), 501);
    TPolaczenieOLAP p;
    p.WarunekFirm = QStringLiteral(" and Z.ID_FIRMY in ( 501 )");
    auto b = ZbudujKostke(k, w, widok, p, true);
    EXPECT_FALSE(edit().exec(ZapytanieProbneSilnika(b->Kostka)).eof());
    p.WarunekFirm = QStringLiteral(" and Z.ID_FIRMY in ( 503 )");
    b = ZbudujKostke(k, w, widok, p, true);
    EXPECT_TRUE(edit().exec(ZapytanieProbneSilnika(b->Kostka)).eof());
}

INSTANTIATE_TEST_SUITE_P(Db, OlapViews, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::reports_olap
