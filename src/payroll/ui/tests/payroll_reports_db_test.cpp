// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll's printouts on each engine: every report the windows name is
// registered, and each lays out the rows its slots select (and no others).
#include "core/session/session_records.h"
#include "payroll/contract_reports.h"
#include "payroll/contracts.h"
#include "payroll/payroll_lists.h"
#include "payroll/yearly_settlement.h"
#include "payroll_windows_fixture.h"
#include "reports/report_registry.h"
#include <QTextDocument>

namespace qx::test {
namespace payroll_reports_db_test {
namespace {

using namespace payroll_windows;

// Fixture for the print tests. It puts company data and two employees in place, offers small
// writers for payroll lists, lines, contracts and bills, and renders a report to plain text. A
// test seeds rows it expects to see next to near misses (another list, year, person or company),
// then searches the text for both. Lines and bills go into the same RV_POZYCJA_LISTY_PLAC table,
// so their ids must not clash within a test.
class PayrollReports : public PayrollWindowsTest {
protected:
    // The base set-up runs first, since the insert below needs its database. Both employees belong
    // to company 3, the same id that lista() writes, and the tests refer to them by the ids 5
    // (Kowalski) and 6 (Nowak).
    void SetUp() override
    {
        PayrollWindowsTest::SetUp();
        AktualnaFirma.NazwaPelna = QStringLiteral("Firma Trzecia sp. z o.o.");
        AktualnaFirma.NIP = QStringLiteral("111-222-33-44");
        exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1, NIP, PESEL) "
                            "values (5, 3, '1', 'Kowalski', 'Jan', '123', '80010112345'), "
                            "(6, 3, '2', 'Nowak', 'Anna', '456', '85020254321')"));
    }
    // AktualnaFirma is global and outlives the test, so the fields filled in SetUp are emptied
    // again before the base class tears down its part.
    void TearDown() override
    {
        AktualnaFirma.NazwaPelna.clear();
        AktualnaFirma.NIP.clear();
        PayrollWindowsTest::TearDown();
    }
    // Renders the named report with the slot values in p and returns its plain text, so layout and
    // fonts play no part in the checks. An unregistered name, or a report without a document
    // function, yields a marker text instead of a crash. The positive text checks then fail and
    // show the missing name, but a check that some text is absent would still pass on that marker,
    // so pair it with a positive one.
    static QString wydruk(const QString& raport, const QVariantList& p)
    {
        const ReportDefinition* r = Reports().find(raport);
        if (!r || !r->document)
            return QStringLiteral("<brak raportu %1>").arg(raport);
        QTextDocument d;
        r->document(d, 1, p);
        return d.toPlainText();
    }
    // Writes a list for company 3 whose period runs from the first of the month of data up to data
    // itself: 2024-03-31 gives 2024-03-01 to 2024-03-31. Pass the last day of a month to get a
    // full month.
    void lista(int id, const QDate& data, const QString& numer)
    {
        exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO) "
                            "values (?, 3, ?, ?, ?, ?)"),
             {id, numer, data, QDate(data.year(), data.month(), 1), data});
    }
    // A payroll line (kind 1) or a contract bill (kind 2); amounts in grosze.
    void pozycja(int id, int naglowek, int typ, int pracownik, qint64 brutto, qint64 zusu, qint64 zaliczka,
                 qint64 naleznosc)
    {
        // The columns hold ten-thousandths of a zloty, hence the factor of 100 on grosze: 424200
        // is stored as 42420000 and prints as 4 242,00. The gross amount also fills
        // PLACA_ZASADNICZA, and the health insurance column is set to 0.
        exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, BRUTTO, "
                            "PLACA_ZASADNICZA, ZUSU, ZALICZKA_NA_PODATEK, NALEZNOSC, UBEZPIECZENIE_ZDROWOTNE_POBRANE) "
                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
             {id, naglowek, typ, pracownik, brutto * 100, brutto * 100, zusu * 100, zaliczka * 100, naleznosc * 100});
    }
    void umowa(int id, int firma, const QString& numer, int pracownik)
    {
        // KWOTA is written directly in the stored scale, without the factor pozycja() applies:
        // 20000000 is 2 000,00 zł. The contract date, period and subject are the same for every
        // contract, so tests tell contracts apart by number, company and employee.
        exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA, RODZAJ_UMOWY, KWOTA, "
                            "OKRES_OD, OKRES_DO, TRESC) values (?, ?, ?, '2024-03-01', ?, 1, 20000000, '2024-03-01', "
                            "'2024-04-30', 'Wykonanie strony internetowej')"),
             {id, firma, numer, pracownik});
    }
    // A bill is a line of kind 2 whose header id is the contract's id. The contribution is a fixed
    // 13710 grosze whatever the gross, so 100000 gives 1 000,00 gross, 137,10 contribution and
    // 862,90 to pay.
    void rachunek(int id, int umowa, const QString& numer, const QDate& data, int pracownik, qint64 brutto)
    {
        // The row has to exist before the update below, which finds it by id to add the bill's
        // number, date and remaining amounts.
        pozycja(id, umowa, 2, pracownik, brutto, 13710, 0, brutto - 13710);
        exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set RACHUNEK_NUMER = ?, RACHUNEK_DATA = ?, PUER = ?, "
                            "ZUSP = 20000 where ID = ?"),
             {numer, data, brutto * 100, id});
    }
};

TEST_P(PayrollReports, EveryReportTheWindowsNameIsRegistered)
{
    // Collects report names from the places that supply them: three fixed names, the two print
    // tables, and the older declarations by group and template number.
    QStringList nazwy{QStringLiteral("Rachunek"), QStringLiteral("Umowa"), QStringLiteral("ZestawienieRachunkow")};
    for (const payroll::TWydrukPlac& w : payroll::WydrukiListPlac())
        nazwy << w.Raport;
    for (const payroll::TWydrukRozliczenia& w : payroll::WydrukiRozliczenia())
        nazwy << w.Raport;
    const std::pair<payroll::TGrupaDeklaracji, QList<int>> deklaracje[] = {
        {payroll::TGrupaDeklaracji::PIT8B, {8, 15, 21}},
        {payroll::TGrupaDeklaracji::PIT11, {9, 16, 22, 28, 46}},
        {payroll::TGrupaDeklaracji::PIT40, {10}}};
    for (const auto& [grupa, wzorce] : deklaracje)
        for (int w : wzorce)
            nazwy << payroll::RaportDeklaracjiStarej(grupa, w);
    // Three fixed names and nine declaration templates (3 + 5 + 1) leave four for the two print
    // tables together. Adding a print to either table changes this total, and the number must
    // follow.
    ASSERT_EQ(nazwy.size(), 16);
    for (const QString& n : nazwy) {
        ASSERT_FALSE(n.isEmpty());
        const ReportDefinition* r = Reports().find(n);
        // Fatal on purpose: r is dereferenced on the next line.
        ASSERT_NE(r, nullptr) << n.toStdString();
        EXPECT_TRUE(r->hasDocument()) << n.toStdString();
    }
}

// The list's own lines only: not another list's, not a contract bill that
// shares the header's id.
TEST_P(PayrollReports, PayrollListAndSlipsShowTheListsLines)
{
    lista(1, {2024, 3, 31}, QStringLiteral("1/2024"));
    lista(2, {2024, 4, 30}, QStringLiteral("2/2024"));
    pozycja(10, 1, 1, 5, 424200, 58158, 10900, 326800);
    pozycja(11, 1, 1, 6, 100000, 13710, 5000, 75000);
    // Two near misses follow: a line of list 2, and a line with header id 1 but kind 2. The second
    // would slip in if the report matched the header id without the kind.
    pozycja(12, 2, 1, 6, 777700, 0, 0, 777700);
    pozycja(13, 1, 2, 6, 555500, 0, 0, 555500);
    const payroll::TListaPlacKsiegowana l = listaMarcowa();
    const QString t = wydruk(QStringLiteral("ListaPlac"), payroll::ParametryListyPlac({2024, 3, 1}, l, AktualnaFirma.NIP));
    // The last three amounts are column totals over both lines: 4242.00 + 1000.00 = 5 242,00
    // gross, 581.58 + 137.10 = 718,68 contributions, 3268.00 + 750.00 = 4 018,00 to pay.
    for (const char* s : {"Lista płac nr 1/2024 za okres od 2024-03-01 do 2024-03-31", "Firma Trzecia sp. z o.o.",
                          "NIP: 111-222-33-44", "Data wypłaty: 2024-03-31", "Kowalski Jan", "Nowak Anna", "4 242,00",
                          "581,58", "109,00", "3 268,00", "Razem", "5 242,00", "718,68", "4 018,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    for (const char* s : {"7 777,00", "5 555,00"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_LT(t.indexOf(QStringLiteral("Kowalski")), t.indexOf(QStringLiteral("Nowak")));

    const QString p = wydruk(QStringLiteral("ListaPlacPaski"), payroll::ParametryPaskow({2024, 3, 1}, l));
    EXPECT_EQ(p.count(QStringLiteral("Pasek wynagrodzenia: ")), 2) << p.toStdString();
    EXPECT_EQ(p.count(QStringLiteral("Lista płac nr 1/2024 z dnia 2024-03-31")), 2);
    const qsizetype nowak = p.indexOf(QStringLiteral("Pasek wynagrodzenia: Nowak Anna"));
    // A missing slip gives -1, which would make the searches below meaningless. Requiring more
    // than 0 also means that some text stands before Nowak's slip.
    ASSERT_GT(nowak, 0);
    EXPECT_TRUE(p.mid(nowak).contains(QStringLiteral("750,00")));
    // The text from Nowak's heading to the end must not hold Kowalski's net pay, which shows that
    // each slip carries its own employee's amounts.
    EXPECT_FALSE(p.mid(nowak).contains(QStringLiteral("3 268,00")));
}

// The employee's card and contract income keep to him and to the year.
TEST_P(PayrollReports, EmployeesYearlyPrintsKeepToHimAndTheYear)
{
    lista(1, {2024, 1, 31}, QStringLiteral("1/2024"));
    lista(2, {2024, 12, 31}, QStringLiteral("12/2024"));
    // The December 2023 list lies just outside the year, while the January and December 2024 lists
    // mark both of its ends.
    lista(3, {2023, 12, 31}, QStringLiteral("12/2023"));
    pozycja(10, 1, 1, 5, 400000, 0, 0, 300000);
    pozycja(11, 2, 1, 5, 410000, 0, 0, 310000);
    pozycja(12, 3, 1, 5, 999900, 0, 0, 999900);
    // Same list as Kowalski's January line but another employee, so selecting by list and year
    // alone would let 8 888,00 through.
    pozycja(13, 1, 1, 6, 888800, 0, 0, 888800);
    umowa(7, 3, QStringLiteral("7/2024"), 5);
    umowa(8, 3, QStringLiteral("8/2024"), 6);
    rachunek(70, 7, QStringLiteral("7/2024/01"), {2024, 3, 31}, 5, 100000);
    // This bill belongs to the same 2024 contract but is dated January 2025. It must stay out, so
    // the year is judged by the bill's date and not by the contract's.
    rachunek(71, 7, QStringLiteral("7/2024/02"), {2025, 1, 31}, 5, 66600);
    rachunek(80, 8, QStringLiteral("8/2024/01"), {2024, 3, 31}, 6, 55500);
    payroll::TRozliczanyPracownik k{5, QStringLiteral("Kowalski"), QStringLiteral("Jan"), QString(), QStringLiteral("123"),
                                    QStringLiteral("80010112345")};
    // The date is in the middle of the year, yet the card must hold both January and December: the
    // year counts, not the month. The same slots serve both prints below.
    const QVariantList p = payroll::ParametryRozliczenia({2024, 6, 1}, k, QStringLiteral("ul. Polna 1"), AktualnaFirma.NIP);

    const QString karta = wydruk(QStringLiteral("KartaWynagrodzen"), p);
    // 8 100,00 is the year's gross total, 4000.00 + 4100.00.
    for (const char* s : {"Karta wynagrodzeń za rok 2024", "Pracownik: Kowalski Jan", "PESEL: 80010112345",
                          "Adres: ul. Polna 1", "1/2024", "12/2024", "4 000,00", "4 100,00", "8 100,00"})
        EXPECT_TRUE(karta.contains(QString::fromUtf8(s))) << s << "\n" << karta.toStdString();
    for (const char* s : {"12/2023", "9 999,00", "8 888,00"})
        EXPECT_FALSE(karta.contains(QString::fromUtf8(s))) << s;

    const QString umowy = wydruk(QStringLiteral("DochodyZUmow"), p);
    for (const char* s : {"Przychody z umów zlecenia i o dzieło za rok 2024", "7/2024/01", "1 000,00", "137,10", "862,90"})
        EXPECT_TRUE(umowy.contains(QString::fromUtf8(s))) << s << "\n" << umowy.toStdString();
    for (const char* s : {"7/2024/02", "8/2024/01", "666,00", "555,00"})
        EXPECT_FALSE(umowy.contains(QString::fromUtf8(s))) << s;
}

TEST_P(PayrollReports, BillAndContractShowTheirRows)
{
    umowa(7, 3, QStringLiteral("7/2024"), 5);
    rachunek(70, 7, QStringLiteral("7/2024/01"), {2024, 3, 31}, 5, 100000);
    // The second bill has the same contract, employee and amount, so only its number and date can
    // give it away if the print selects by contract instead of by bill id.
    rachunek(71, 7, QStringLiteral("7/2024/02"), {2024, 4, 30}, 5, 100000);
    exec(QStringLiteral("insert into RV_STAWKA_ZUS (ID, DATA_OD, FP, FGSP) values (1, '2024-01-01', 24500, 1000)"));
    QVariantList p = payroll::ParametryRachunku(70, {2024, 3, 31});
    ASSERT_EQ(p.size(), 37);
    EXPECT_EQ(p.value(0), QVariant(70));
    // Slot 35 switches the fund lines on or off. Everything else in the slots stays the same, so
    // the common texts must appear in both passes and the fund texts in the second one only.
    for (int fundusze : {0, 1}) {
        p[35] = fundusze;
        const QString t = wydruk(QStringLiteral("Rachunek"), p);
        for (const char* s : {"Rachunek nr 7/2024/01", "Firma Trzecia sp. z o.o.", "NIP: 111-222-33-44",
                              "Zleceniobiorca: Kowalski Jan", "Do umowy nr 7/2024 z dnia 2024-03-01",
                              "Data rachunku: 2024-03-31", "1 000,00", "137,10", "862,90"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("7/2024/02")));
        // 1000.00 x 2.45 % and x 0.10 %.
        EXPECT_EQ(t.contains(QStringLiteral("Fundusz Pracy")), fundusze == 1);
        EXPECT_EQ(t.contains(QStringLiteral("24,50")), fundusze == 1);
        EXPECT_EQ(t.contains(QStringLiteral("FGŚP")), fundusze == 1);
    }

    const QVariantList u = payroll::ParametryUmowy(7, {2024, 3, 1});
    EXPECT_EQ(u.value(0), QVariant(7));
    const QString t = wydruk(QStringLiteral("Umowa"), u);
    // Unlike the bill print, the contract print lists every bill seeded under the contract, so
    // both numbers are expected here.
    for (const char* s : {"Umowa zlecenie nr 7/2024", "zawarta w dniu 2024-03-01", "Firma Trzecia sp. z o.o.",
                          "a: Kowalski Jan, PESEL: 80010112345", "Okres: 2024-03-01 - 2024-04-30",
                          "Wykonanie strony internetowej", "Wynagrodzenie: 2 000,00 zł", "7/2024/01", "7/2024/02"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

// The statement runs the list's own statement with its bound values: a
// name with an apostrophe is a value, not SQL.
TEST_P(PayrollReports, BillsStatementRunsTheListsBoundStatement)
{
    exec(QStringLiteral("update PRACOWNIK set NAZWISKO = 'O''Brien' where ID_PRACOWNIKA = 6"));
    umowa(7, 3, QStringLiteral("7/2024"), 5);
    umowa(8, 3, QStringLiteral("8/2024"), 6);
    // Contract 9 belongs to company 4 although its employee is registered in company 3. Its bill
    // must be left out, so the company condition has to follow the contract and not the employee.
    umowa(9, 4, QStringLiteral("9/2024"), 6);
    rachunek(70, 7, QStringLiteral("7/2024/01"), {2024, 3, 31}, 5, 100000);
    rachunek(80, 8, QStringLiteral("8/2024/01"), {2024, 3, 15}, 6, 50000);
    rachunek(90, 9, QStringLiteral("9/2024/01"), {2024, 3, 15}, 6, 77700);
    // PRACOWNIK holds surname and first name together, as the second query below shows, so
    // comparing it with the bare surname drops nobody. Both bills of company 3 stay, and their
    // total is 1000.00 + 500.00 = 1 500,00.
    const QString sql = payroll::ZrodloListyRachunkow() + QStringLiteral(" where ID_FIRMY = :firma and PRACOWNIK <> :pomin");
    const QVariantList p = payroll::ParametryZestawieniaRachunkow(
        {2024, 3, 1}, sql, {{QStringLiteral("firma"), 3}, {QStringLiteral("pomin"), QStringLiteral("O'Brien")}},
        QStringLiteral("Rodzaj umowy: Zlecenie"));
    // Slot 5 carries the statement as a map. Its Sql text must still be free of the bound value,
    // which has to travel separately.
    const QVariantMap zrodlo = p.value(5).toMap();
    EXPECT_FALSE(zrodlo.value(QStringLiteral("Sql")).toString().contains(QStringLiteral("Brien")));
    const QString t = wydruk(QStringLiteral("ZestawienieRachunkow"), p);
    for (const char* s : {"Zestawienie rachunków umów zlecenia i o dzieło", "Okres: 03.2024", "Filtr: Rodzaj umowy: Zlecenie",
                          "Kowalski Jan", "7/2024/01", "O'Brien Anna", "8/2024/01", "Razem", "1 500,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("9/2024/01")));
    // Ordered by the contractor, then the bill's date.
    EXPECT_LT(t.indexOf(QStringLiteral("Kowalski")), t.indexOf(QStringLiteral("O'Brien")));

    // Here the bound name must match exactly one contractor, which proves that the value with the
    // apostrophe really reaches the comparison. No filter description is passed, so the Filtr:
    // line must disappear as well.
    const QVariantList bezPomin = payroll::ParametryZestawieniaRachunkow(
        {2024, 3, 1}, payroll::ZrodloListyRachunkow() + QStringLiteral(" where ID_FIRMY = :firma and PRACOWNIK = :pomin"),
        {{QStringLiteral("firma"), 3}, {QStringLiteral("pomin"), QStringLiteral("O'Brien Anna")}}, QString());
    const QString tylko = wydruk(QStringLiteral("ZestawienieRachunkow"), bezPomin);
    EXPECT_TRUE(tylko.contains(QStringLiteral("8/2024/01"))) << tylko.toStdString();
    EXPECT_FALSE(tylko.contains(QStringLiteral("7/2024/01")));
    EXPECT_FALSE(tylko.contains(QStringLiteral("Filtr:")));
}

TEST_P(PayrollReports, OlderDeclarationShowsItsPeriodAndFields)
{
    // Both declarations share the template and the employee and differ in id and start of period,
    // so the print has to pick its fields by declaration id. The 99,99 of declaration 21 sits in
    // the same field K29 and would reveal a mix-up.
    exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_WZORCA, ID_PRACOWNIKA, MIESIAC_ROK, DATA_DO) values "
                        "(20, 46, 5, '2005-01-01', '2005-12-31'), (21, 46, 5, '2005-02-01', '2005-12-31')"));
    exec(QStringLiteral("insert into RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC) values "
                        "(1, 20, 'K29', '12345,67'), (2, 20, 'K30', '1500,00'), (3, 21, 'K29', '99,99')"));
    const QString raport = payroll::RaportDeklaracjiStarej(payroll::TGrupaDeklaracji::PIT11, 46);
    // Parentheses matter: this makes 37 empty slots, whereas braces would make a list with the
    // single value 37. Only slot 0, the declaration's id, is filled, so the print must manage with
    // the other slots empty.
    QVariantList p(37);
    p[0] = 20;
    const QString t = wydruk(raport, p);
    for (const char* s : {"PIT-11", "Okres: 2005-01-01 - 2005-12-31", "K29", "12345,67", "K30", "1500,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("99,99")));
    EXPECT_LT(t.indexOf(QStringLiteral("K29")), t.indexOf(QStringLiteral("K30")));
}

// Runs each test above once per engine returned by engines(), with engineName supplying the suffix
// of the test's name. Without this line the TEST_P bodies would be compiled but not run.
INSTANTIATE_TEST_SUITE_P(Db, PayrollReports, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace payroll_reports_db_test
} // namespace qx::test
