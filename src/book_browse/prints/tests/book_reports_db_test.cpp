// SPDX-License-Identifier: GPL-3.0-or-later
// The book's and the inventory's printouts on both engines: a page of the
// book in the model of 2007 from the list's own statement with its bound
// values, the earlier months carried onto it, the inventory's items, and a
// month of the book printed to PDF and read back.
#include "book_browse/book_list/book_list.h"
#include "book_browse/book_list/operations.h"
#include "book_browse/prints/book_reports.h"
#include "reports/print_settings.h"
#include "reports/report_registry.h"
#include "book/numbering/renumbering.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "reports/report_render.h"
#include "reports/table_sheet.h"
#include "support/pdf_text.h"
#include "support/program_database.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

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
    ASSERT_GE(l.size(), 19) << t.toStdString();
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
|Podsumowanie strony                                                                                 |     1 234,56|         1,00|     1 235,56|         0,00|         0,00|       200,00|        50,50|       250,50|         0,00|                |
|Przeniesienie z poprzedniej strony                                                                  |       100,00|         0,00|       100,00|         0,00|         0,00|         0,00|         0,00|         0,00|         0,00|                |
|Razem od początku roku                                                                              |     1 334,56|         1,00|     1 335,56|         0,00|         0,00|       200,00|        50,50|       250,50|         0,00|                |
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

// The book of a month with its entries typed out of their dates' order:
// the numbers disagree with the dates until the book is renumbered, then
// the month printed through the report registry to a PDF and read back: the
// paper across, the model's columns 1-17, every amount and date whole, the
// Lp. 1...n in the order printed, the title apart from the firm's name and
// on each page its sum, the carry from the page before (the first page's
// the earlier months) and the year so far.
TEST_P(BookReports, TheBookOfAMonthPrintedToPdfReadsBackInTheModelsLayout)
{
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (2, ?, 2026, 1)"),
         {Firma});
    zapis(1, {2026, 1, 20}, QStringLiteral("FV/0"), QStringLiteral("Stary"), QStringLiteral("Styczeń"),
          {{7, 1000000}, {13, 25025}});
    // Typed in this order, numbered as typed: the dates run backwards in
    // pairs, so the numbers printed by date would run 2, 1, 4, 3...
    const int n = 70;
    struct Wpis {
        QDate data;
        qint64 k7, k13;
    };
    std::vector<Wpis> wpisy;
    for (int i = 1; i <= n; ++i) {
        const Wpis w{QDate(2026, 12, (i - 1) / 2 % 15 * 2 + (i % 2 == 1 ? 2 : 1)), 1234567 + qint64(i) * 100001,
                     i % 3 == 0 ? 4321 + qint64(i) * 997 : 0};
        wpisy.push_back(w);
        QList<QPair<int, qint64>> sloty{{7, w.k7}};
        if (w.k13)
            sloty.push_back({14, w.k13});
        zapis(i, w.data, QStringLiteral("FV/%1/12/2026").arg(i), QStringLiteral("Przedsiębiorstwo Handlowe nr %1").arg(i),
              QStringLiteral("Sprzedaż towarów i usług budowlanych"), sloty);
    }
    EXPECT_FALSE(NumeryZgodneZDatami(edit(), Firma, 1, 2026, 12));
    qx::book::RenumerujZapisy(edit(), Firma, 0, QDate(2026, 12, 1), qx::book::WgKolejnosciWprowadzania);
    EXPECT_TRUE(NumeryZgodneZDatami(edit(), Firma, 1, 2026, 12));

    TDataM dm;
    dm.AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    DataM = &dm;
    const ReportDefinition* r = Reports().find(QStringLiteral("Ksiega"));
    ASSERT_TRUE(r && r->sheet);
    EXPECT_EQ(r->title(), QStringLiteral("Księga Przychodów i Rozchodów"));
    QVariantList p = parametry();
    p[1] = 2026;
    p[2] = 12;
    QVariantMap w = p[36].toMap();
    w[QStringLiteral("od")] = QDate(2026, 12, 1);
    w[QStringLiteral("do")] = QDate(2027, 1, 1);
    p[36] = w;
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("ksiega.pdf"));
    const bool zapisany = ZapiszRaportPdf(*r, 1, p, UstawieniaWydruku(OpcjeDrukowania{}, WyjscieWydruku{}), plik,
                                          r->title());
    DataM = nullptr;
    ASSERT_TRUE(zapisany);

    const qx::test::UkladPdf uklad = qx::test::UkladSlowPdf(plik);
    ASSERT_GE(uklad.strony.size(), 2u);
    for (const auto& s : uklad.strony)
        EXPECT_GT(s.szerokosc, s.wysokosc);
    EXPECT_TRUE(qx::test::SlowaPozaStrona(uklad).isEmpty()) << qx::test::SlowaPozaStrona(uklad).join(u' ').toStdString();
    const QStringList strony = qx::test::StronyPdf(plik);
    const QStringList pierwsza = strony[0].split(u'\n');
    // The title on a line of its own, the firm's name on another.
    EXPECT_TRUE(std::any_of(pierwsza.begin(), pierwsza.end(), [](const QString& l) {
        return l.trimmed() == QStringLiteral("PODATKOWA KSIĘGA PRZYCHODÓW I ROZCHODÓW");
    })) << strony[0].left(600).toStdString();
    EXPECT_TRUE(std::any_of(pierwsza.begin(), pierwsza.end(),
                            [](const QString& l) { return l.trimmed() == QStringLiteral("Firma Łódzka"); }));
    // The model's column numbers under the headings, 16 twice (the research
    // and development costs' description and value).
    static const QRegularExpression numery(QStringLiteral(R"((?:^|\n)\s*1\s+2\s+3\s+4\s+5\s+6\s+7\s+8\s+9\s+10\s+11\s+12\s+13\s+14\s+15\s+16\s+16\s+17\s*(?:\n|$))"));
    for (const QString& s : strony)
        EXPECT_TRUE(numery.match(s).hasMatch()) << s.left(1500).toStdString();
    for (const char* naglowek : {"Przychód", "Wydatki (koszty)", "badawczo-", "rozwojowej", "Uwagi", "Kontrahent"})
        EXPECT_TRUE(strony[0].contains(QString::fromUtf8(naglowek))) << naglowek;

    // The rows: Lp. 1...n in order, each with its date and amounts whole on
    // its line.
    std::vector<Wpis> wgDat = wpisy;
    std::stable_sort(wgDat.begin(), wgDat.end(), [](const Wpis& a, const Wpis& b) { return a.data < b.data; });
    static const QRegularExpression wiersz(QStringLiteral(R"(^\s*(\d+)\s+(\d{4}-\d{2}-\d{2})\s+FV/)"));
    static const QRegularExpression kwota(QStringLiteral(R"((?<![\d,])-?\d{1,3}(?: \d{3})*,\d{2}(?!\d))"));
    int lp = 0;
    for (const QString& s : strony)
        for (const QString& l : s.split(u'\n')) {
            const auto m = wiersz.match(l);
            if (!m.hasMatch())
                continue;
            ASSERT_LT(size_t(lp), wgDat.size());
            EXPECT_EQ(m.captured(1).toInt(), lp + 1) << l.toStdString();
            const Wpis& e = wgDat[size_t(lp)];
            EXPECT_EQ(m.captured(2), FormatujDate(e.data, u"yyyy-MM-dd")) << l.toStdString();
            QStringList k;
            for (auto it = kwota.globalMatch(l); it.hasNext();)
                k << it.next().captured();
            QStringList oczekiwane{FormatujKwote(Currency::fromGrosze(e.k7)), FormatujKwote(Currency::fromGrosze(e.k7))};
            if (e.k13)
                oczekiwane << FormatujKwote(Currency::fromGrosze(e.k13)) << FormatujKwote(Currency::fromGrosze(e.k13));
            EXPECT_EQ(k, oczekiwane) << l.toStdString();
            ++lp;
        }
    EXPECT_EQ(lp, n);

    // Each page's sums in column 7: its own, the carry, the year so far.
    const auto suma = [](const QString& s, const char16_t* etykieta) {
        const QRegularExpression r(QRegularExpression::escape(QString::fromUtf16(etykieta))
                                   + QStringLiteral(R"(\s+(-?\d{1,3}(?: \d{3})*,\d{2}))"));
        const auto m = r.match(s);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<brak>");
    };
    qint64 przeniesienie = 1000000;
    size_t i = 0;
    for (const QString& s : strony) {
        qint64 strona = 0;
        for (const QString& l : s.split(u'\n'))
            if (wiersz.match(l).hasMatch())
                strona += wgDat[i++].k7;
        EXPECT_EQ(suma(s, PodsumowanieStrony), FormatujKwote(Currency::fromGrosze(strona)));
        EXPECT_EQ(suma(s, PrzeniesienieZPoprzedniejStrony), FormatujKwote(Currency::fromGrosze(przeniesienie)));
        przeniesienie += strona;
        EXPECT_EQ(suma(s, RazemOdPoczatkuRoku), FormatujKwote(Currency::fromGrosze(przeniesienie)));
    }
}

// The lump-sum register of a month in the register's model: the rates'
// columns under their group, each page's sums with the carry of the
// earlier months of the year (by the date of the revenue), across the page.
TEST_P(BookReports, TheLumpSumRegisterCarriesTheEarlierMonthsOntoItsFirstPage)
{
    const int ryczalt = 11;
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (?, 'Ryczałt', 3)"), {ryczalt});
    exec(QStringLiteral("INSERT INTO RV_STAWKA_RYCZALTU (ID, ROK, STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6) "
                        "VALUES (1, 2014, 30000, 55000, 85000, 170000, 200000, 100000)"));
    const auto przychod = [&](int id, const QDate& data, int stawka, qint64 grosze) {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, NR_ZAPISU_KSIEGI, "
                            "NR_DOKUMENTU, KOLUMNA, WARTOSC_KOLUMNY1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, ryczalt, data, data, id, QStringLiteral("R/%1").arg(id), stawka, grosze * Currency::Scale / 100});
    };
    // January and February before the month (one booked in March for a
    // February revenue), March's own.
    przychod(1, {2014, 1, 10}, 5, 100000);
    przychod(2, {2014, 2, 10}, 1, 2500);
    przychod(3, {2014, 3, 2}, 1, 30000);
    exec(QStringLiteral("UPDATE RV_ZAPIS SET DATA_UZYSKANIA_PRZYCHODU = ? WHERE ID = 3"), {QDate(2014, 2, 27)});
    przychod(4, {2014, 3, 5}, 4, 70000);
    przychod(5, {2014, 4, 1}, 4, 99900);
    QVariantList p(37);
    p[0] = ryczalt;
    p[1] = 2014;
    p[2] = 3;
    p[3] = QStringLiteral("Firma Łódzka");
    p[5] = QStringLiteral("725-000-00-00");
    const TabelaRaportu t = TabelaEwidencjiPrzychodow(edit(), p, false);
    EXPECT_TRUE(t.sumyKsiegi);
    EXPECT_TRUE(t.poziomo);
    // The rates in the model's order: 20 %, 17 %, 3 %, 5,5 %, 8,5 %, 10 %.
    QStringList stawki;
    for (const KolumnaTabeli& k : t.kolumny)
        if (k.grupa == QStringLiteral("Kwota przychodu opodatkowana według stawki"))
            stawki << k.opis;
    EXPECT_EQ(stawki, (QStringList{QStringLiteral("20 %"), QStringLiteral("17 %"), QStringLiteral("3 %"),
                                   QStringLiteral("5,5 %"), QStringLiteral("8,5 %"), QStringLiteral("10 %")}));
    // The months before: 1 000,00 at 20 %, 25,00 and 300,00 (a revenue of
    // February booked in March) at 3 %.
    EXPECT_EQ(t.przedOkresem, (std::vector<Currency>{Currency::fromGrosze(100000), Currency(), Currency::fromGrosze(32500),
                                                     Currency(), Currency(), Currency(), Currency::fromGrosze(132500)}));
    const QStringList l = TekstTabeli(t, ustawienia(true)).split(u'\n');
    const auto linia = [&l](const char16_t* etykieta) {
        for (const QString& s : l)
            if (s.startsWith(u'|' + QString::fromUtf16(etykieta)))
                return s.simplified();
        return QString();
    };
    EXPECT_TRUE(linia(PodsumowanieStrony).endsWith(QStringLiteral("| 0,00| 700,00| 0,00| 0,00| 0,00| 0,00| 700,00| |")))
        << linia(PodsumowanieStrony).toStdString();
    EXPECT_TRUE(linia(PrzeniesienieZPoprzedniejStrony)
                    .endsWith(QStringLiteral("| 1 000,00| 0,00| 325,00| 0,00| 0,00| 0,00| 1 325,00| |")))
        << linia(PrzeniesienieZPoprzedniejStrony).toStdString();
    EXPECT_TRUE(linia(RazemOdPoczatkuRoku)
                    .endsWith(QStringLiteral("| 1 000,00| 700,00| 325,00| 0,00| 0,00| 0,00| 2 025,00| |")))
        << linia(RazemOdPoczatkuRoku).toStdString();

    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("ryczalt.pdf"));
    ASSERT_TRUE(ZapiszArkuszPdf(t, ustawienia(true), plik, QStringLiteral("Ewidencja przychodów")));
    const qx::test::UkladPdf uklad = qx::test::UkladSlowPdf(plik);
    ASSERT_EQ(uklad.strony.size(), 1u);
    EXPECT_GT(uklad.strony[0].szerokosc, uklad.strony[0].wysokosc);
    const QString tekst = qx::test::StronyPdf(plik).join(u'\n');
    EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral(R"(Przeniesienie z poprzedniej strony\s+1 000,00\s+0,00\s+325,00)"))))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Kwota przychodu opodatkowana według stawki"))) << tekst.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, BookReports, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::prints_db_test
