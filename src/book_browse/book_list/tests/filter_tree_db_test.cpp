// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's filter tree: which conditions each kind of records gets,
// in which order, and the rows each condition's values select over a small
// book on both engines.
#include "book_browse/book_list/filter_tree.h"
#include "core/session/session_records.h"
#include "framework/filters/advance_condition.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "framework/filters/tree_filter.h"
#include "support/program_database.h"
#include "support/qt_printers.h"

namespace filter_tree_db_test {

using L = QList<int>;
// QX_TEST: a component number no condition of the program has.

class BookTreeConditions : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        savedFirm = qx::AktualnaFirma;
        qx::AktualnaFirma.Id = 11;
        qx::AktualnaFirma.IdRodzaju = 1;
        qx::AktualnyMiesiac = QDate(2024, 2, 1);
        qx::AktualnyMiesiacNr = 2;
        qx::AktualnyRok = 2024;
        qx::AktualnyKoniecMiesiaca = QDate(2024, 2, 29);
        qx::UstawZrodloDaty([] { return QDate(2024, 3, 10); });

        // 1 booked sale; 2 a sale in the buffer, overdue; 3 a booked purchase
        // of goods, not overdue; 4 a fuel cost in the buffer; 5 a sale
        // without VAT or number, advance status and renumbering flag; 6 and
        // 7 lump-sum revenue (rates 1 and 3, 3). 1 comes from a carry-over
        // (not renumbered); the others keep the defaults of RV_ZAPIS.
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, KOLUMNA, NR_DOKUMENTU, NR_DOKUMENTU_PIERWOTNEGO, "
             "DATA_ZAPISU, KWOTA_ZAPISU, OPIS_ZDARZENIA, ID_KONTRAHENTA, TYP_KONTRAHENTA, POZOSTALO, NIE_ROZLICZAJ, "
             "TROJSTRONNA, STATUS_ZALICZKI, UWAGI, RENUMERUJ) values (1, 11, 1, 1, 7, 'FV/1/2024', 'ORG-1', "
             "'2024-02-05', 1000000, 'Sprzedaż towaru', 501, 'k', 0, 0, 1, 3, 'pilne', 0)");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, KOLUMNA, NR_DOKUMENTU, DATA_ZAPISU, KWOTA_ZAPISU, "
             "POZOSTALO, NIE_ROZLICZAJ, DATA_PLATNOSCI, STATUS_ZALICZKI, USLUGI, FISKALNY) values (2, -11, 1, 1, 8, "
             "'FV/2/2024', '2024-03-10', 500000, 500000, 0, '2024-03-01', 2, 1, 1)");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, KOLUMNA, ODLICZENIE_VAT, NR_DOKUMENTU, DATA_ZAPISU, "
             "KWOTA_ZAPISU, ID_KONTRAHENTA, TYP_KONTRAHENTA, POZOSTALO, NIE_ROZLICZAJ, DATA_PLATNOSCI, STATUS_ZALICZKI, "
             "KOREKTA, ZEST_SPRZED, NIEPODLEGA24D) values (3, 11, 2, 4, 10, 1, 'FZ/9', '2024-02-20', 2500000, 502, "
             "'k', 100, 0, '2024-04-30', 1, 1, 1, 1)");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, KOLUMNA, KOLUMNA2, ODLICZENIE_VAT, "
             "BEZ_ODLICZENIA_TYP, NR_DOKUMENTU, DATA_ZAPISU, KWOTA_ZAPISU, NIE_ROZLICZAJ, STATUS_ZALICZKI, CZYNOTA, "
             "BEZ_VAT) values (4, -11, 2, 5, 13, 14, 4, 1, 'PAL/1', '2024-01-15', 30000, 1, 0, 1, 0)");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, BEZ_VAT, DATA_ZAPISU, STATUS_ZALICZKI, RENUMERUJ) "
             "values (5, 11, 1, 0, 1, '2024-02-29', null, null)");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, WARTOSC_KOLUMNY2, "
             "DATA_ZAPISU) values (6, 11, 1, 1, 10000, 3, 5000, '2024-02-06')");
        exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, KOLUMNA, WARTOSC_KOLUMNY1, DATA_ZAPISU) values "
             "(7, -11, 1, 3, 7000, '2024-02-07')");
        exec("insert into RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) values (3, 10)");
        exec("insert into RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) values (6, 10)");
    }
    void TearDown() override
    {
        qx::UstawZrodloDaty({});
        qx::AktualnaFirma = savedFirm;
        qx::AktualnyMiesiac = QDate();
        qx::AktualnyMiesiacNr = 0;
        qx::AktualnyRok = 0;
        qx::AktualnyKoniecMiesiaca = QDate();
        ProgramDatabaseTest::TearDown();
    }
    void exec(const char* sql) { edit().exec(QString::fromUtf8(sql)); }

    // The host of a book list of the firm's kind of records.
    void zbuduj(int rodzaj)
    {
        qx::AktualnaFirma.IdRodzaju = rodzaj;
        host = std::make_unique<qx::TFilterHost>();
        host->TypObiektu = 8;
        host->NazwaKomponentu = QStringLiteral("FZapisKPVatB");
        qx::book_browse::DodajWarunkiKsiegi(*host, rodzaj);
    }
    L numery() const
    {
        L out;
        for (const auto& k : host->Komponenty)
            out << k->IdKomponentu;
        return out;
    }
    // The ids the where clause keeps, of the table the list of the kind reads.
    L ids(const QString& where, int rodzaj, const QVariantMap& wartosci = {})
    {
        QString sql = QStringLiteral("select ID from ")
                      + (rodzaj == 3 ? QStringLiteral("RV_V_ZAPIS_RYCZALT") : QStringLiteral("RV_ZAPIS"));
        if (!where.isEmpty())
            sql += QStringLiteral(" where ") + where;
        L out;
        for (auto r = edit().exec(sql + QStringLiteral(" order by ID"), wartosci); !r.eof(); r.next())
            out << r.value(0).toInt();
        return out;
    }
    static qx::TFilterNode* dziecko(qx::TFilterNode* parent, const QString& text)
    {
        for (const auto& c : parent->Children())
            if (c->Text == text)
                return c.get();
        return nullptr;
    }
    qx::TFilterNode* grupa(qx::TFilterComponent& c, qx::TFilterNode* parent)
    {
        qx::TFilterNode* g = c.DodajWezelGrupy(parent, c.Nazwa, 0, 0);
        c.DodajWezlyWartosci(*host, g, 0);
        return g;
    }

    std::unique_ptr<qx::TFilterHost> host;
    qx::TAktualnaFirma savedFirm;
};

TEST_P(BookTreeConditions, EachKindOfRecordsGetsItsConditionsInMenuOrder)
{
    // "Licz VAT" stands after "Stan Rozliczenia".
    auto lista = [](L przed, L po) { return (przed << 120) << po; };
    const L wspolne = {112, 113, 114, 124, 115, 116, 117, 118, 121, 123, 704, 122};
    const struct {
        int rodzaj;
        L oczekiwane;
        QString kolumna;
    } cases[] = {
        {1, lista({101, 102, 103, 104, 105, 106, 107, 119, 108, 110, 111}, wspolne) << 127, QStringLiteral("Kolumna")},
        {2, lista({101, 103, 104, 105, 106, 107, 119, 108, 110, 111}, wspolne), QString()},
        {3, lista({102, 103, 104, 105, 106, 107, 119, 108, 110, 111}, wspolne), QStringLiteral("Rodzaj przychodu")},
    };
    for (const auto& c : cases) {
        zbuduj(c.rodzaj);
        EXPECT_EQ(numery(), c.oczekiwane) << "kind " << c.rodzaj;
        if (!c.kolumna.isEmpty()) {
            EXPECT_EQ(host->ZnajdzKomponent(102)->Nazwa, c.kolumna);
        }
        EXPECT_EQ(host->ZnajdzKomponent(704)->Nazwa, QStringLiteral("W buforze"));
        EXPECT_EQ(host->ZnajdzKomponent(122)->Nazwa, QStringLiteral("Zaliczka,dokument końcowy"));
        EXPECT_EQ(host->ZnajdzKomponent(121)->Nazwa, QStringLiteral("Z przeniesienia"));
        EXPECT_EQ(host->ZnajdzKomponent(119)->Nazwa, QStringLiteral("Numer dok. pierwotnego"));
        EXPECT_EQ(host->ZnajdzKomponent(124)->Nazwa, QStringLiteral("Usługi świadczone PT"));
    }
}

TEST_P(BookTreeConditions, EachConditionsValuesSelectTheirRows)
{
    // kind, condition, value code (or typed text with its operator), rows
    const struct {
        int rodzaj;
        int id;
        int kod;
        const char* tekst;
        const char* op;
        L oczekiwane;
    } cases[] = {
        {1, 101, 1, nullptr, nullptr, {3}},
        {1, 101, 4, nullptr, nullptr, {4}},
        {1, 101, 6, nullptr, nullptr, {4}},             // without deduction: fuel
        {1, 101, 5, nullptr, nullptr, {}},
        {1, 102, 7, nullptr, nullptr, {1}},
        {1, 102, 14, nullptr, nullptr, {4}},            // a second column counts
        {3, 102, 1, nullptr, nullptr, {6}},
        {3, 102, 3, nullptr, nullptr, {6, 7}},
        {1, 103, 501, nullptr, nullptr, {1}},
        {1, 104, 10, nullptr, nullptr, {3, 6}},
        {3, 104, 10, nullptr, nullptr, {3, 6}},
        {1, 105, 30, nullptr, nullptr, {1, 3, 5, 6, 7}},  // the working month, February
        {1, 105, 103, nullptr, nullptr, {2}},
        {1, 106, 0, "100,00", "=", {1}},
        {1, 106, 0, "200,00", ">", {3}},
        {1, 107, 0, "FV/", "like", {1, 2}},
        {1, 107, 0, "PAL/1", "=", {4}},
        {1, 119, 0, "ORG", "LIKE", {1}},
        {1, 108, 0, "20.02.2024", ">=", {2, 3, 5}},
        {1, 110, 0, "towar", "like", {1}},
        {1, 111, 1, nullptr, nullptr, {4}},
        {1, 111, 2, nullptr, nullptr, {1, 5, 6, 7}},
        {1, 111, 3, nullptr, nullptr, {2, 3}},
        {1, 111, 4, nullptr, nullptr, {3}},
        {1, 111, 5, nullptr, nullptr, {2}},
        {1, 112, 1, nullptr, nullptr, {1, 2, 5, 6, 7}},
        {1, 112, 2, nullptr, nullptr, {3, 4}},
        {1, 113, 0, nullptr, nullptr, {5}},
        {1, 113, 4, nullptr, nullptr, {3}},
        {1, 113, 5, nullptr, nullptr, {4}},
        {1, 114, 1, nullptr, nullptr, {1}},
        {1, 114, 0, nullptr, nullptr, {2, 3, 4, 5, 6, 7}},
        {1, 124, 1, nullptr, nullptr, {2}},
        {1, 115, 1, nullptr, nullptr, {3}},
        {1, 116, 0, "pil", "like", {1}},
        {1, 117, 1, nullptr, nullptr, {3}},
        {1, 118, 1, nullptr, nullptr, {2}},
        {1, 121, 1, nullptr, nullptr, {1, 5}},   // "Tak": not renumbered
        {1, 121, 0, nullptr, nullptr, {2, 3, 4, 6, 7}},
        {1, 123, 1, nullptr, nullptr, {4}},
        {1, 704, 1, nullptr, nullptr, {2, 4, 7}},
        {1, 704, 0, nullptr, nullptr, {1, 3, 5, 6}},
        {3, 704, 1, nullptr, nullptr, {2, 4, 7}},
        {1, 122, 1, nullptr, nullptr, {1}},
        {1, 122, 2, nullptr, nullptr, {2}},
        {1, 122, 3, nullptr, nullptr, {3}},
        {1, 122, 4, nullptr, nullptr, {4, 5, 6, 7}},         // "Nie dotyczy": 0 or none
        {1, 122, 9, nullptr, nullptr, {1, 2, 3, 4, 5, 6, 7}}, // no such value: no condition
        {1, 127, 1, nullptr, nullptr, {3}},
    };
    for (const auto& c : cases) {
        zbuduj(c.rodzaj);
        qx::TFilterComponent* warunek = host->ZnajdzKomponent(c.id);
        ASSERT_NE(warunek, nullptr) << c.id;
        qx::SQLInfo info;
        if (c.tekst) {
            warunek->WarunekSQLWartosci(QString::fromUtf8(c.tekst), QString::fromLatin1(c.op), info);
        } else {
            EXPECT_EQ(warunek->WarunekSQL(nullptr, c.kod, info), nullptr);
        }
        EXPECT_TRUE(info.Join.isEmpty());
        EXPECT_EQ(ids(info.Where, c.rodzaj, info.Parametry), c.oczekiwane)
            << "kind " << c.rodzaj << ", condition " << c.id << ", value " << c.kod << ": " << info.Where.toStdString();
    }
}

// "Licz VAT" in the book: 100,00 at 22 % and at 23 %, the exact VAT "Tak", a
// grosz less "Nie"; entries without VAT amounts agree with every rate.
TEST_P(BookTreeConditions, ComputedVatOfTheBooksEntries)
{
    exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, KOLUMNA, DATA_ZAPISU, N22, V22) values "
         "(20, 11, 1, 7, '2024-02-06', 1000000, 220000), (21, 11, 1, 7, '2024-02-06', 1000000, 219900)");
    exec("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, KOLUMNA, DATA_ZAPISU, N23, V23) values "
         "(22, 11, 1, 7, '2024-02-06', 1000000, 230000), (23, 11, 1, 7, '2024-02-06', 1000000, 229900)");
    zbuduj(1);
    qx::TFilterComponent* licz = host->ZnajdzKomponent(120);
    ASSERT_NE(licz, nullptr);
    EXPECT_EQ(licz->Nazwa, QStringLiteral("Licz VAT"));
    qx::SQLInfo tak;
    qx::SQLInfo nie;
    licz->WarunekSQL(nullptr, 1, tak);
    licz->WarunekSQL(nullptr, 0, nie);
    EXPECT_EQ(ids(tak.Where, 1), (L{1, 2, 3, 4, 5, 6, 7, 20, 22}));
    EXPECT_EQ(ids(nie.Where, 1), (L{21, 23}));
}

TEST_P(BookTreeConditions, AdvanceStatusOffersNotApplicableOnlyInTheTree)
{
    zbuduj(1);
    qx::TFilterComponent& zaliczka = *host->ZnajdzKomponent(122);
    EXPECT_EQ(zaliczka.Rodzaj, qx::WarunekLista);
    qx::TFilterNode* g = grupa(zaliczka, host->DrzewoFiltrow.Wszystkie());
    QStringList wezly;
    for (const auto& c : g->Children())
        wezly << c->Text + u'=' + QString::number(c->Data()->Wartosc);
    EXPECT_EQ(wezly, QStringList({"Zaliczka rozliczona=1", "Zaliczka nierozliczona=2", "Dokument końcowy=3",
                                  "Nie dotyczy=4"}));

    struct Wartosci : qx::TFilterValueSink {
        void DodajWartosc(int, const QString& caption, int code) override
        {
            lista << caption + u'=' + QString::number(code);
        }
        QStringList lista;
    } dialog;
    zaliczka.WypelnijWartosciFiltru(0, dialog);
    EXPECT_EQ(dialog.lista, QStringList({"Zaliczka rozliczona=1", "Zaliczka nierozliczona=2", "Dokument końcowy=3"}));

    // The walk goes on above the condition's own node.
    qx::SQLInfo info;
    qx::TFilterNode* nieDotyczy = dziecko(g, QStringLiteral("Nie dotyczy"));
    ASSERT_NE(nieDotyczy, nullptr);
    EXPECT_EQ(zaliczka.WarunekSQL(nieDotyczy, 4, info), host->DrzewoFiltrow.Wszystkie());
}

TEST_P(BookTreeConditions, ValuesUnderTheBufferValueNarrowIt)
{
    zbuduj(1);
    qx::TFilterNode* bufor = grupa(*host->ZnajdzKomponent(704), host->DrzewoFiltrow.Wszystkie());
    qx::TFilterNode* tak = dziecko(bufor, QStringLiteral("Tak"));
    qx::TFilterNode* nie = dziecko(bufor, QStringLiteral("Nie"));
    ASSERT_TRUE(tak && nie);
    qx::TFilterNode* zaliczkaTak = grupa(*host->ZnajdzKomponent(122), tak);
    qx::TFilterNode* zaliczkaNie = grupa(*host->ZnajdzKomponent(122), nie);
    auto lista = [this](qx::TFilterNode* wezel) {
        host->DrzewoFiltrow.SelectOnly(wezel);
        const auto filtr = qx::ZbudujFiltrListy(*host, QStringLiteral("ID"), {}, {}, {});
        return ids(filtr.SqlFilter, 1, filtr.Parametry);
    };
    EXPECT_EQ(lista(tak), L({2, 4, 7}));
    EXPECT_EQ(lista(nie), L({1, 3, 5, 6}));
    EXPECT_EQ(lista(dziecko(zaliczkaTak, QStringLiteral("Nie dotyczy"))), L({4, 7}));
    EXPECT_EQ(lista(dziecko(zaliczkaNie, QStringLiteral("Nie dotyczy"))), L({5, 6}));
    EXPECT_EQ(lista(dziecko(zaliczkaNie, QStringLiteral("Dokument końcowy"))), L({3}));
    EXPECT_EQ(lista(dziecko(zaliczkaTak, QStringLiteral("Dokument końcowy"))), L());
}

INSTANTIATE_TEST_SUITE_P(Db, BookTreeConditions, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace filter_tree_db_test
