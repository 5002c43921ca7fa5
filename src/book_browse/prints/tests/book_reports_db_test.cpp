// SPDX-License-Identifier: GPL-3.0-or-later
// The book's and the inventory's printouts on both engines: a page of the
// book in the model of 2007 from the list's own statement with its bound
// values, the earlier months in the year-to-date line, and the inventory's
// items.
#include "book_browse/book_list/book_list.h"
#include "book_browse/book_list/operations.h"
#include "book_browse/prints/book_reports.h"
#include "reports/print_settings.h"
#include "reports/report_registry.h"
#include "support/program_database.h"

namespace qx::book_browse::prints_db_test {
namespace {

using qx::db::Params;

constexpr int Firma = 7;

class BookReports : public qx::test::ProgramDatabaseTest {
protected:
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }

    void SetUp() override
    {
        qx::test::ProgramDatabaseTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (?, ?, 1)"),
             {Firma, QStringLiteral("Firma")});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (1, ?, 2014, 1)"),
             {Firma});
    }

    void zapis(int nr, const QDate& data, const QString& dokument, const QString& kontrahent, const QString& opis,
               const QList<QPair<int, qint64>>& sloty, int firma = Firma)
    {
        QString kolumny = QStringLiteral("ID, ID_FIRMY, DATA_ZAPISU, NR_ZAPISU_KSIEGI, NR_DOKUMENTU, KONTRAHENT_NAZWA, "
                                         "KONTRAHENT_ADRES, OPIS_ZDARZENIA");
        QString wartosci = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?");
        QVariantList p{++licznik, firma, data, nr, dokument, kontrahent, QStringLiteral("Lipowa 1"), opis};
        for (int i = 0; i < sloty.size(); ++i) {
            const QString n = i == 0 ? QString() : QString::number(i + 1);
            kolumny += QStringLiteral(", KOLUMNA%1, WARTOSC_KOLUMNY%2").arg(n).arg(i + 1);
            wartosci += QStringLiteral(", ?, ?");
            p << sloty[i].first << sloty[i].second * Currency::Scale / 100;
        }
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (%1) VALUES (%2)").arg(kolumny, wartosci), p);
    }

    // The list's statement of March 2014 as the book list makes it.
    QVariantList parametry()
    {
        const ZapytanieListyKsiegi z = ZapytanieListyKsiegiRodzaju(1);
        TDaneWydrukuKsiegi d;
        d.IdFirmy = Firma;
        d.Rok = 2014;
        d.Miesiac = 3;
        d.NazwaPelna = QStringLiteral("Firma Łódzka");
        d.Adres = QStringLiteral("90-001 Łódź, Piotrkowska 1");
        d.Nip = QStringLiteral("725-000-00-00");
        d.NowyWzor = true;
        d.ZapytanieListy = ZapytanieWydrukuKsiegi(ZrodloWydrukuKsiegi() + QStringLiteral(" where ") + z.FiltrGlowny
                                                  + QStringLiteral(" and data_zapisu >= :od and data_zapisu < :do"));
        d.Wartosci = {{QStringLiteral("firma"), Firma},
                      {QStringLiteral("od"), QDate(2014, 3, 1)},
                      {QStringLiteral("do"), QDate(2014, 4, 1)}};
        return ParametryWydrukuKsiegi(1, d, false);
    }

    int licznik = 100;
};

QVariantList ustawienia(bool strony)
{
    OpcjeDrukowania o;
    o.CMakePages = strony;
    // Small numbers under the heading as the model draws it.
    o.CNumbers = 2;
    o.COptimizeHeader = false;
    return UstawieniaWydruku(o, WyjscieWydruku{1});
}

TEST_P(BookReports, AKsiegaPageOfThe2007ModelWithItsSumsAndTheYearToDate)
{
    zapis(1, {2014, 2, 10}, QStringLiteral("FV/0"), QStringLiteral("Stary"), QStringLiteral("Luty"), {{7, 10000}});
    zapis(1, {2014, 3, 3}, QStringLiteral("FV/1"), QStringLiteral("Łódź Sp. z o.o."), QStringLiteral("Sprzedaż"),
          {{7, 123456}, {8, 100}});
    zapis(2, {2014, 3, 5}, QStringLiteral("R/2"), QStringLiteral("Jan Kowalski"), QStringLiteral("Wynagrodzenie"),
          {{13, 20000}, {14, 5050}});
    // Another firm's entry and the buffer's stay out.
    zapis(1, {2014, 3, 4}, QStringLiteral("X"), QStringLiteral("Inna"), QStringLiteral("Inna"), {{7, 1}}, 8);

    const QString t = TekstTabeli(TabelaKsiegi(edit(), parametry()), ustawienia(true));
    const QStringList l = t.split(u'\n');
    ASSERT_GE(l.size(), 20) << t.toStdString();
    EXPECT_EQ(l.mid(0, 5), (QStringList{QStringLiteral("PODATKOWA KSIĘGA PRZYCHODÓW I ROZCHODÓW"),
                                        QStringLiteral("Firma Łódzka"), QStringLiteral("90-001 Łódź, Piotrkowska 1"),
                                        QStringLiteral("NIP: 725-000-00-00"), QStringLiteral("Miesiąc: marzec 2014")}));
    const QString golden = QStringLiteral(R"(PODATKOWA KSIĘGA PRZYCHODÓW I ROZCHODÓW
Firma Łódzka
90-001 Łódź, Piotrkowska 1
NIP: 725-000-00-00
Miesiąc: marzec 2014

=====================================================================================================================================================================================================================================================
|Lp.  |Data      |Nr dowodu     |Kontrahent            |Kontrahent            |Opis                  |Przychód     |Przychód     |Przychód     |Zakup tow.   |Koszty       |Wydatki      |Wydatki      |Wydatki      |             |Uwagi           |
|     |zdarzenia |księgowego    |imię i nazwisko       |adres                 |zdarzenia             |wart. sprzed.|pozostałe    |razem        |handlowych   |uboczne      |wynagrodz.   |pozostałe    |razem        |             |                |
|     |gospod.   |              |(firma)               |                      |gospodarczego         |tow. i usług |przychody    |(7+8)        |i materiałów |zakupu       |w got. i nat.|wydatki      |(12+13)      |             |                |
|  1  |    2     |      3       |          4           |          5           |          6           |      7      |      8      |      9      |     10      |     11      |     12      |     13      |     14      |     15      |       16       |
-----------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
|1    |2014-03-03|FV/1          |Łódź Sp. z o.o.       |Lipowa 1              |Sprzedaż              |     1 234,56|         1,00|     1 235,56|             |             |             |             |             |             |                |
|2    |2014-03-05|R/2           |Jan Kowalski          |Lipowa 1              |Wynagrodzenie         |             |             |             |             |             |       200,00|        50,50|       250,50|             |                |
-----------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
|Razem strona                                                                                        |     1 234,56|         1,00|     1 235,56|         0,00|         0,00|       200,00|        50,50|       250,50|         0,00|                |
|Z przeniesienia                                                                                     |         0,00|         0,00|         0,00|         0,00|         0,00|         0,00|         0,00|         0,00|         0,00|                |
|Razem                                                                                               |     1 234,56|         1,00|     1 235,56|         0,00|         0,00|       200,00|        50,50|       250,50|         0,00|                |
|Od początku roku                                                                                    |     1 334,56|         1,00|     1 335,56|         0,00|         0,00|       200,00|        50,50|       250,50|         0,00|                |
)");
    EXPECT_EQ(t, golden) << t.toStdString();
}

TEST_P(BookReports, TheInventoryListsItsItemsWithTheirSum)
{
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_REMANENTU (ID, ID_REMANENTU, NR_POZYCJI, JEDNOSTKA_MIARY, ARTYKUL, CENA, "
                        "ILOSC, WARTOSCZAKUPU, UWAGI) VALUES (1, 5, 2, 'kg', 'Mąka', 25000, 105000, 262500, ''), "
                        "(2, 5, 1, 'szt.', 'Żarówka', 49900, 30000, 149700, 'magazyn'), "
                        "(3, 6, 1, 'szt.', 'Inny spis', 10000, 10000, 10000, '')"));
    QVariantList p(37);
    p[1] = QStringLiteral("28 lutego 2014");
    p[3] = QStringLiteral("Firma Łódzka");
    p[4] = QStringLiteral("90-001 Łódź, Piotrkowska 1");
    p[7] = QStringLiteral("5");
    p[15] = QStringLiteral("725-000-00-00");
    const QString t = TekstTabeli(TabelaSpisuZNatury(edit(), p), ustawienia(false));
    EXPECT_EQ(t, QStringLiteral(R"(SPIS Z NATURY
Firma Łódzka
90-001 Łódź, Piotrkowska 1
NIP: 725-000-00-00
Sporządzony na dzień 28 lutego 2014

========================================================================================================
|Lp.  |Szczegółowe określenie        |Jedn. |Ilość       |Cena         |Wartość       |Uwagi           |
|     |towaru                        |miary |            |jednostkowa  |(4 x 5)       |                |
|  1  |              2               |  3   |     4      |      5      |      6       |       7        |
--------------------------------------------------------------------------------------------------------
|1    |Żarówka                       |szt.  |       3,000|         4,99|         14,97|magazyn         |
|2    |Mąka                          |kg    |      10,500|         2,50|         26,25|                |
--------------------------------------------------------------------------------------------------------
|Razem                                                                 |         41,22|                |
)")) << t.toStdString();
}

TEST_P(BookReports, EachLayoutReadsItsRowsOnTheEngine)
{
    zapis(1, {2014, 3, 3}, QStringLiteral("FV/1"), QStringLiteral("Łódź Sp. z o.o."), QStringLiteral("Sprzedaż"),
          {{7, 123456}});
    exec(QStringLiteral("update RV_ZAPIS set KWOTA_ZAPISU = ?"), {qlonglong(123456) * Currency::Scale / 100});
    const QVariantList p = parametry();
    const QVariantList s = ustawienia(false);
    struct {
        const char* nazwa;
        TabelaRaportu tabela;
        const char* zawiera;
    } przypadki[] = {
        {"KsiegaRok", TabelaKsiegiRok(edit(), p), "marzec"},
        {"ListaTransakcji", TabelaListyTransakcji(edit(), p, ListaKwot), "1 234,56"},
        {"ListaTransakcjiKK", TabelaListyTransakcji(edit(), p, ListaKK), "Bez kategorii / Bez klasyfikacji"},
        {"ListaTransakcjiPR", TabelaListyTransakcji(edit(), p, ListaPR), "1 234,56"},
        {"EwidencjaPiR", TabelaEwidencjiPiR(edit(), p), "EWIDENCJA"},
        {"EwidencjaPrzychodow", TabelaEwidencjiPrzychodow(edit(), p, false), "EWIDENCJA"},
        {"EwidencjaPrzychodowRok", TabelaEwidencjiPrzychodow(edit(), p, true), "EWIDENCJA"},
        {"ZestawienieFVATSprzedazy", TabelaZestawieniaFVAT(edit(), p, true), "ZESTAWIENIE"},
    };
    for (const auto& c : przypadki) {
        QString t;
        EXPECT_NO_THROW(t = TekstTabeli(c.tabela, s)) << c.nazwa;
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.zawiera))) << c.nazwa << "\n" << t.toStdString();
    }
}

TEST_P(BookReports, TheChartTakesTheMonthsOfItsCall)
{
    zapis(1, {2014, 2, 10}, QStringLiteral("FV/0"), QStringLiteral("A"), QStringLiteral("Luty"), {{7, 10000}, {8, 50}});
    zapis(2, {2014, 3, 5}, QStringLiteral("R/2"), QStringLiteral("B"), QStringLiteral("Marzec"), {{13, 20000}});
    // February and March ticked; the buffer's entries are not the book's.
    zapis(3, {2014, 3, 6}, QStringLiteral("R/3"), QStringLiteral("C"), QStringLiteral("Bufor"), {{14, 999}}, -Firma);
    const QVariantList dane = ParametryWykresuKsiegi(1, 1, 2014, Firma, 5, 0b110, QStringLiteral("Firma"));
    const QList<MiesiacWykresu> m = DaneWykresuKsiegi(edit(), dane);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].Miesiac, 2);
    EXPECT_EQ(m[0].Przychod, Currency::fromGrosze(10050));
    EXPECT_EQ(m[0].Koszty, Currency());
    EXPECT_EQ(m[1].Miesiac, 3);
    EXPECT_EQ(m[1].Koszty, Currency::fromGrosze(20000));
}

TEST_P(BookReports, EveryPrintOfTheBookListAndTheInventoryIsLaidOut)
{
    QStringList nazwy{QStringLiteral("KsiegaRok"), QStringLiteral("ListaTransakcji"), QStringLiteral("ListaTransakcjiKK"),
                      QStringLiteral("ListaTransakcjiPR"), QStringLiteral("SpisZNatury")};
    for (int rodzaj = 1; rodzaj <= 3; ++rodzaj)
        for (const TWydrukKsiegi& w : WydrukiListyKsiegi(rodzaj, 1, QStringLiteral("ZS/1"), QDate(2011, 1, 1)))
            nazwy << w.Raport;
    nazwy << RaportZestawieniaFVAT(QDate(2010, 1, 1));
    for (const QString& n : nazwy) {
        const ReportDefinition* r = Reports().find(n);
        ASSERT_TRUE(r) << n.toStdString();
        EXPECT_TRUE(r->hasDocument() && r->lines) << n.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Db, BookReports, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::prints_db_test
