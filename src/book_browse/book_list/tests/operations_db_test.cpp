// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's operations without a window: the print chooser's items,
// rights and reports by kind, the report slots and the chart values, the
// column-12 question, the delete's four refusals in their order and the
// delete as one transaction, and the art. 24d runs: their stops, the firm's
// control flag that no other session sees and no failure or kill leaves on,
// and the recompute that names its failing entries.
#include "book_browse/book_list/operations.h"
#include "book/services/asset_services.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "support/child_kill.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "support/server_session.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <stdexcept>

namespace operations_db_test {

namespace bb = qx::book_browse;
using L = QList<int>;

// ---- The chooser, the slots and the chart need no database ----

struct PrintCase {
    // One row of the chooser table: the kind of records, then the tag, where 1 stands for booked
    // entries and -1 for the buffer.
    int rodzaj;
    int tag;
    bool zestawienie;
    // Matters only together with a statement: the date decides which of the two statement reports
    // is offered. An empty date is passed where there is no statement.
    QDate wystawiona;
    // "caption | right | report" per item
    QStringList pozycje;
};

// Joins each item into one line, so that a whole list is compared in order and a difference in
// caption, right or report can be read in the failure text.
QStringList pozycjeWydrukow(const QList<bb::TWydrukKsiegi>& w)
{
    QStringList out;
    for (const auto& x : w)
        out << x.Podpis + " | " + x.Prawo + " | " + x.Raport;
    return out;
}

TEST(BookListPrints, TheChooserListsItsItemsWithRightsAndReportsByKindAndTag)
{
    const QString ksiega = "Księga Przychodów i Rozchodów | RV.Rap.Ksieg.KPiR | Ksiega";
    // The two statement items differ only in the report name. Below, 2010-12-31 still gets this
    // one and 2011-01-01 already gets the one ending in _201101.
    const QString zest10 = "Zestawienie faktur sprzedaży VAT numer ZS/1 | RV.Rap.Ksieg.ZestFVAT | ZestawienieFVATSprzedazy";
    const QString zest11 =
        "Zestawienie faktur sprzedaży VAT numer ZS/1 | RV.Rap.Ksieg.ZestFVAT | ZestawienieFVATSprzedazy_201101";
    // The spacing belongs to the expectation: the fourth item of kind 1 has two blanks before the
    // bar, one ending the caption and one from the separator. Kind 2 has an empty caption, so its
    // line starts with the separator, and kind 4 offers nothing.
    const QList<PrintCase> cases{
        {1, 1, false, {},
         {ksiega, "Rozliczenie księgi - dawne Zestawienie Roczne | RV.Rap.Ksieg.ZestRoczne | KsiegaRok",
          "Księga uproszczona - przychody i rozchody (w bieżącym filtrze) | RV.Rap.Ksieg.ListTranPiR | ListaTransakcjiPR",
          "Księga uproszczona - kwota (w bieżącym filtrze)  | RV.Rap.Ksieg.ListTranKwot | ListaTransakcji",
          "Księga uproszczona - kwota z uwzględnieniem klasyfikacji i kategorii (w bieżącym filtrze) | "
          "RV.Rap.Ksieg.ListTranKwotKK | ListaTransakcjiKK"}},
        // The buffer: only the book and the statement.
        {1, -1, false, {}, {ksiega}},
        {1, -1, true, QDate(2010, 12, 31), {ksiega, zest10}},
        {1, -1, true, QDate(2011, 1, 1), {ksiega, zest11}},
        {2, 1, true, QDate(2011, 1, 1), {" | RV.Rap.EP | EwidencjaPiR"}},
        {3, -1, true, QDate(2011, 1, 1),
         {"Ewidencja przychodów | RV.Rap.EPiR | EwidencjaPrzychodow",
          "Ewidencja przychodów w rozbiciu na miesiące | RV.Rap.EPiR | EwidencjaPrzychodowRok", zest11}},
        {4, 1, false, {}, {}},
    };
    for (const PrintCase& c : cases) {
        // The trace number joins kind and tag: kind 2 with tag 1 shows 21, kind 1 with tag -1
        // shows 9. The three buffer cases of kind 1 therefore share 9 and are told apart by their
        // items.
        SCOPED_TRACE(c.rodzaj * 10 + c.tag);
        // A null statement number stands for "no statement" and leaves the statement item out.
        EXPECT_EQ(pozycjeWydrukow(bb::WydrukiListyKsiegi(c.rodzaj, c.tag,
                                                         c.zestawienie ? QStringLiteral("ZS/1") : QString(),
                                                         c.wystawiona)),
                  c.pozycje);
    }
    EXPECT_EQ(bb::TytulWyboruWydrukuKsiegi(1, 1), QStringLiteral("Wydruki księgi. Dokumenty zaksięgowane"));
    EXPECT_EQ(bb::TytulWyboruWydrukuKsiegi(3, -1), QStringLiteral("Wydruki ryczałtu. Dokumenty niezaksięgowane"));
    // An empty issue date falls back to the report used before 2011.
    EXPECT_EQ(bb::RaportZestawieniaFVAT(QDate()), QStringLiteral("ZestawienieFVATSprzedazy"));
}

// "slot=value" of the set slots.
QStringList sloty(const QVariantList& p)
{
    QStringList out;
    // Unset slots are skipped but the index keeps counting, so "6=..." followed by "15=..." says
    // that slots 7 to 14 are null.
    for (qsizetype i = 0; i < p.size(); ++i)
        if (!p.at(i).isNull())
            out << QString::number(i) + "=" + p.at(i).toString();
    return out;
}

TEST(BookListPrints, TheSlotsOfEachKindHoldTheFirmSignedByTheTagAndTheStatementsFields)
{
    // All fields are filled once and the same record goes to each kind, so a value missing from an
    // expected list is one which that kind leaves out on purpose. Tag -1 with firm 11 gives
    // "0=-11".
    bb::TDaneWydrukuKsiegi d;
    d.IdFirmy = 11;
    d.Tag = -1;
    d.Rok = 2013;
    d.Miesiac = 3;
    d.NazwaPelna = "Alfa sp. z o.o.";
    d.Adres = "Kielce, Długa 1";
    d.Nip = "1234567890";
    d.ZapytanieListy = bb::ZapytanieWydrukuKsiegi("select id from rv_zapis");
    d.OpisFiltru = "Wszystkie";
    d.NowyWzor = true;
    d.IdUzytkownika = 7;
    d.IdZestawienia = 55;
    d.NrZestawienia = "ZS/1";
    d.DataZestawienia = QDate(2013, 3, 4);
    const QStringList wspolne{"0=-11", "1=2013", "2=3", "3=Alfa sp. z o.o.", "4=Kielce, Długa 1"};
    // The list has the same length however few slots are set; the unused ones stay null.
    EXPECT_EQ(bb::ParametryWydrukuKsiegi(1, d, false).size(), bb::LiczbaParametrowRaportu);
    EXPECT_EQ(sloty(bb::ParametryWydrukuKsiegi(1, d, false)),
              (wspolne + QStringList{"5=select id from rv_zapis order by data_zapisu,nr_zapisu_ksiegi", "6=Wszystkie",
                                    "15=1234567890", "16=true", "17=7"}));
    // For a statement, slot 5 carries its id 55 in place of the list's query, and slots 7 and 8
    // add its number and date.
    EXPECT_EQ(sloty(bb::ParametryWydrukuKsiegi(1, d, true)),
              (wspolne + QStringList{"5=55", "6=Wszystkie", "7=ZS/1", "8=2013-03-04", "15=1234567890", "16=true",
                                    "17=7"}));
    EXPECT_EQ(sloty(bb::ParametryWydrukuKsiegi(2, d, false)), (wspolne + QStringList{"7=1234567890"}));
    // The tax number has no fixed place: slot 15 for kind 1, slot 7 for kind 2 and slot 5 for kind
    // 3. In a statement of kind 3, slot 5 is taken by the id, so the number moves to 15.
    EXPECT_EQ(sloty(bb::ParametryWydrukuKsiegi(3, d, false)), (wspolne + QStringList{"5=1234567890"}));
    EXPECT_EQ(sloty(bb::ParametryWydrukuKsiegi(3, d, true)),
              (wspolne + QStringList{"5=55", "7=ZS/1", "8=2013-03-04", "15=1234567890"}));
    d.Tag = 1;
    EXPECT_EQ(bb::ParametryWydrukuKsiegi(1, d, false).at(0).toInt(), 11);
}

TEST(BookListPrints, TheColumn12QuestionComesOnlyWithTheNewLayoutOutsideTheYearlySettlement)
{
    // The two items differ only in the report name, so the name alone marks the yearly settlement.
    // The checks then turn off one condition at a time, and each is enough to drop the question.
    const bb::TWydrukKsiegi ksiega{"", "", "Ksiega", false};
    const bb::TWydrukKsiegi rok{"", "", "KsiegaRok", false};
    EXPECT_TRUE(bb::PytanieOKolumnie12(true, ksiega, true));
    EXPECT_FALSE(bb::PytanieOKolumnie12(true, rok, true));
    EXPECT_FALSE(bb::PytanieOKolumnie12(false, ksiega, true));
    EXPECT_FALSE(bb::PytanieOKolumnie12(true, ksiega, false));
}

TEST(BookListChart, TheBufferSignsFollowTheKind)
{
    struct Case {
        int rodzaj, tag;
        int firma;
        QString nazwa, wywolanie, tytul;
    };
    // Blanks count in the expected texts: the call starts with one, and the title of kind 1 has
    // two before the year where kind 3 has one.
    const QList<Case> cases{
        {1, 1, 11, "KsiegaRok", " exec RV_XW_RozliczenieRoczne 11,2013,4095",
         "Alfa\r\nKsięga - zestawienie za wybrane miesiące roku  2013.  Dokumenty zaksięgowane"},
        {1, -1, -11, "KsiegaRok", " exec RV_XW_RozliczenieRoczne -11,2013,4095",
         "Alfa\r\nKsięga - zestawienie za wybrane miesiące roku  2013.  Dokumenty niezaksięgowane (w buforze)"},
        // The lump sum keeps the firm positive and signs only the call.
        {3, -1, 11, "RyczaltRok", " exec RV_RW_RyczaltRok -11,2013,4095",
         "Alfa\r\nRyczałt - zestawienie za wybrane miesiące roku 2013.  Dokumenty niezaksięgowane (w buforze)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj * 10 + c.tag);
        const QVariantList v = bb::ParametryWykresuKsiegi(c.rodzaj, c.tag, 2013, 11, 7, 4095, "Alfa");
        // An ASSERT, because at() on a shorter list would stop the whole program and not just fail
        // this case.
        ASSERT_EQ(v.size(), 6);
        EXPECT_EQ(v.at(0).toInt(), 2013);
        EXPECT_EQ(v.at(1).toInt(), c.firma);
        EXPECT_EQ(v.at(2).toInt(), 7);
        EXPECT_EQ(v.at(3).toString(), c.nazwa);
        EXPECT_EQ(v.at(4).toString(), c.wywolanie);
        EXPECT_EQ(v.at(5).toString(), c.tytul);
    }
    // Kind 2 has no chart values, so the list is empty and must not be indexed without a look at
    // its size.
    EXPECT_TRUE(bb::ParametryWykresuKsiegi(2, 1, 2013, 11, 7, 1, "Alfa").isEmpty());
}

TEST(BookListSumming, CaptionsAndModesByKind)
{
    EXPECT_EQ(bb::TytulSumowaniaKsiegi(1), QStringLiteral("Sumowanie miesięczne Księgi"));
    EXPECT_EQ(bb::TytulSumowaniaKsiegi(2), QStringLiteral("Sumowanie miesięczne Ewidencji PiR"));
    EXPECT_EQ(bb::TytulSumowaniaKsiegi(3), QStringLiteral("Sumowanie miesięczne Ewidencji Przychodów"));
    EXPECT_EQ(bb::TytulSumowaniaKsiegi(4), QString());
    // The four modes are compared as one list: kinds 1 to 4 give 0, 3, 2 and 0. Mode 0 is thus the
    // answer for kind 1 as well as for kind 4, which has no caption, so it cannot serve as a sign
    // of an unsupported kind.
    EXPECT_EQ(L({bb::TrybSumowaniaKategorii(1), bb::TrybSumowaniaKategorii(2), bb::TrybSumowaniaKategorii(3),
                 bb::TrybSumowaniaKategorii(4)}),
              L({0, 3, 2, 0}));
}

TEST(BookList24d, TheStopsOfTheWriteOutNameTheirMonths)
{
    EXPECT_EQ(bb::PrzeszkodaRoku24d(QDate(2012, 12, 1)),
              QStringLiteral("Operacje związane z art. 24d PDOF możliwe są do wykonania od stycznia 2013 roku."));
    // An empty text means that nothing stands in the way; the first day of 2013 already passes.
    EXPECT_EQ(bb::PrzeszkodaRoku24d(QDate(2013, 1, 1)), QString());
    // A start set to 2100-01-01 and an empty start both read as "control switched off" and give
    // the same message.
    EXPECT_EQ(bb::PrzeszkodaKontroli24d(QDate(2014, 3, 1), QDate(2100, 1, 1)), bb::KomunikatWylaczonejKontroli24d());
    EXPECT_TRUE(bb::KomunikatWylaczonejKontroli24d().startsWith(
        QStringLiteral("Automatyczna kontrola operacji związanych z art. 24d PDOF ustawiony została wyłączona")));
    EXPECT_EQ(bb::PrzeszkodaKontroli24d(QDate(2014, 3, 1), QDate()), bb::KomunikatWylaczonejKontroli24d());
    // The start lies two months after the current one, so the message names the month of the
    // start, May 2014, and not its day.
    const QString pozniej = bb::PrzeszkodaKontroli24d(QDate(2014, 3, 1), QDate(2014, 5, 20));
    EXPECT_TRUE(pozniej.startsWith(QStringLiteral("Początek automatycznej kontroli operacji związanych z art. 24d "
                                                  "PDOF ustawiony został na maj 2014, wobec czego w aktualnym "
                                                  "miesiącu")))
        << pozniej.toStdString();
    // Months are compared, not days: a start on 15 March does not stop a run for March 2014,
    // though the date passed for that month is the 1st.
    EXPECT_EQ(bb::PrzeszkodaKontroli24d(QDate(2014, 3, 1), QDate(2014, 3, 15)), QString());
    EXPECT_EQ(bb::PrzeszkodaKontroli24d(QDate(2014, 3, 1), QDate(2013, 1, 1)), QString());
    // Every part of the time is padded to two digits, so 7:08:09 becomes 070809.
    EXPECT_EQ(bb::NazwaPlikuDiagnostyki24d(QDateTime(QDate(2014, 3, 5), QTime(7, 8, 9))),
              QStringLiteral("Lista24D_20140305070809.txt"));
}

// ---- Over the program's database ----

class BookListOperations : public qx::test::ProgramDatabaseTest {
protected:
    // Every test starts from five entries: 1, 2 and 5 booked for firm 11, 3 in its buffer under
    // -11, and 4 booked for firm 12. Entries 1 to 4 fall in March 2013 and purchase 5 in April,
    // which the tests by month and by firm rely on.
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // The fixed assets' own functions, put back after each test's stand-ins.
        cofnijAmortyzacje = qx::book::UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca.podmien({});
        // podmien() hands back the function it replaces, so an empty one is swapped in to get hold
        // of the current one, which is then put back at once.
        qx::book::UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca.podmien(cofnijAmortyzacje);
        czyAmortyzacja = qx::book::UslugiSrodkowTrwalych.CzyAmortyzacjaDoWykonania.podmien({});
        qx::book::UslugiSrodkowTrwalych.CzyAmortyzacjaDoWykonania.podmien(czyAmortyzacja);
        dm = std::make_unique<qx::TDataM>();
        // dm borrows the base fixture's database, hence the empty deleter here and the dm.reset()
        // before the base TearDown.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        qx::AktualnyUzytkownik.Id = 7;
        exec("insert into FIRMA (ID_FIRMY, NAZWA) values (11, 'Alfa')");
        exec("insert into FIRMA (ID_FIRMY, NAZWA) values (12, 'Beta')");
        // Booked 1 and 2, buffered 3, another firm's 4; 5 a purchase.
        zapis(1, 11, 1, "FV/1", QDate(2013, 3, 5));
        zapis(2, 11, 1, "FV/2", QDate(2013, 3, 6));
        zapis(3, -11, 1, "FV/3", QDate(2013, 3, 7));
        zapis(4, 12, 1, "FV/4", QDate(2013, 3, 7));
        zapis(5, 11, 2, "FZ/5", QDate(2013, 4, 2));
    }
    void TearDown() override
    {
        // Some tests install lambdas that capture their own locals by reference. Those locals are
        // gone by now, so the saved functions have to replace them before anything else can call
        // the hooks.
        qx::book::UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca.podmien(cofnijAmortyzacje);
        qx::book::UslugiSrodkowTrwalych.CzyAmortyzacjaDoWykonania.podmien(czyAmortyzacja);
        qx::OpcjeProgramu = qx::TOpcjeProgramu{};
        qx::AktualnyUzytkownik = {};
        dm.reset();
        ProgramDatabaseTest::TearDown();
    }
    void exec(const char* sql) { edit().exec(QString::fromUtf8(sql)); }
    void exec(const QString& sql, const QVariantList& p) { edit().exec(sql, qx::db::Params(p)); }
    void zapis(int id, int firma, int kierunek, const char* numer, const QDate& data)
    {
        // The defaults keep entries out of the way of the delete's checks: free of VAT, no settled
        // advance, no status. A test sets just the columns that it is about.
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, BEZ_VAT, "
                            "STATUS_ZALICZKI, STATUS) values (?, ?, ?, ?, ?, 1, 0, 0)"),
             {id, firma, kierunek, QString::fromUtf8(numer), data});
    }
    static void historiaKsiegi(int wartosc)
    {
        for (std::size_t i = 0; i < qx::TypyMonitorowane.size(); ++i)
            if (qx::TypyMonitorowane[i] == 8)
                qx::OpcjeProgramu.Monit[i] = wartosc;
    }
    // Gives -1 when the query returns no row, which keeps "no row" apart from a count of 0.
    int liczba(const QString& sql)
    {
        auto r = edit().exec(sql);
        return r.eof() ? -1 : r.value(0).toInt();
    }
    L zapisy()
    {
        L out;
        for (auto r = edit().exec(QStringLiteral("select ID from RV_ZAPIS order by ID")); !r.eof(); r.next())
            out << r.value(0).toInt();
        return out;
    }
    // The connection is a parameter because the flag's value depends on who asks: the running
    // transaction sees its own change before it commits. -1 means that there is no row for firm
    // 11.
    int auto24d(qx::db::Connection& c)
    {
        auto r = c.exec(QStringLiteral("select RV_AUTO24D from FIRMA where ID_FIRMY = 11"));
        return r.eof() ? -1 : r.value(0).toInt();
    }
    void zablokuj(const QDate& miesiac)
    {
        exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (11, 1, ?)"), {miesiac});
    }
    // An ASSERT returns from this helper only; the calling test is marked as failed but goes on
    // with its next line.
    void sqlTestowe(const QString& sql)
    {
        QSqlQuery q(edit().qt());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    bool sqlite() const { return GetParam() == qx::db::Engine::SQLite; }

    std::unique_ptr<qx::TDataM> dm;
    // The type comes from the hook itself, so the saved copy follows any change of its signature.
    decltype(qx::book::UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca)::Funkcja cofnijAmortyzacje;
    decltype(qx::book::UslugiSrodkowTrwalych.CzyAmortyzacjaDoWykonania)::Funkcja czyAmortyzacja;
};

TEST_P(BookListOperations, Column12CountsTheMonthsEntriesOfBothSidesWithTwelveInAnyBookColumn)
{
    EXPECT_FALSE(bb::CzyWpisyWKolumnie12(edit(), 11, 2013, 3));
    exec("update RV_ZAPIS set KOLUMNA4 = 12 where ID = 4");   // another firm
    exec("update RV_ZAPIS set KOLUMNA = 12 where ID = 5");    // April
    // Both marked entries miss the question: 4 is in March but belongs to firm 12, and 5 belongs
    // to firm 11 but is in April.
    EXPECT_FALSE(bb::CzyWpisyWKolumnie12(edit(), 11, 2013, 3));
    EXPECT_TRUE(bb::CzyWpisyWKolumnie12(edit(), 11, 2013, 4));
    exec("update RV_ZAPIS set KOLUMNA6 = 12 where ID = 3");   // in the buffer
    EXPECT_TRUE(bb::CzyWpisyWKolumnie12(edit(), 11, 2013, 3));
    // The sign of the firm does not matter: entry 3 is stored under -11 and is found when asking
    // for 11 and for -11.
    EXPECT_TRUE(bb::CzyWpisyWKolumnie12(edit(), -11, 2013, 3));
    EXPECT_TRUE(bb::CzyWpisyWKolumnie12(edit(), 12, 2013, 3));
    EXPECT_FALSE(bb::CzyWpisyWKolumnie12(edit(), 12, 2013, 4));
}

TEST_P(BookListOperations, TheStatementIsKnownByItsFlagAndGivesItsNumberAndDates)
{
    exec("update RV_ZAPIS set ZEST_SPRZED = 1, DATA_WYSTAWIENIA_FAKTURY = '2010-12-31' where ID = 2");
    EXPECT_FALSE(bb::CzyZestawienieSprzedazy(edit(), 1));
    EXPECT_TRUE(bb::CzyZestawienieSprzedazy(edit(), 2));
    const bb::TZapisZestawienia z = bb::DaneZestawienia(edit(), 2);
    EXPECT_EQ(z.Numer, QStringLiteral("FV/2"));
    EXPECT_EQ(z.DataWystawienia, QDate(2010, 12, 31));
    EXPECT_EQ(z.DataZapisu, QDate(2013, 3, 6));
    // The issue date and not the entry date picks the report: 2010-12-31 gives the older one,
    // though the entry itself is from 2013.
    EXPECT_EQ(bb::RaportZestawieniaFVAT(z.DataWystawienia), QStringLiteral("ZestawienieFVATSprzedazy"));
}

// The four refusals come in their order: each fixture meets every later
// check too, so an order changed shows.
TEST_P(BookListOperations, TheFourRefusalsComeInTheirOrder)
{
    // The test works from the last check to the first. Each step adds a row that trips an earlier
    // check while the later ones stay tripped, so the message must change every time.
    const bb::TPrawaUsuwania brak;
    const bb::TPrawaUsuwania wszystkie{true, true};
    // 4: a settled advance.
    exec("update RV_ZAPIS set STATUS_ZALICZKI = 3 where ID = 2");
    // With both rights granted, the checks for locked months and direct operations are passed over
    // and only the advance of entry 2 is left to refuse.
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {2, 3}, wszystkie), bb::KomunikatRozliczonychZaliczek());
    // 3: a booked entry without direct operations (the buffer passes).
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {2, 3}, brak), bb::KomunikatOperacjiBezposrednich());
    // Entry 3 is stored under -11, so it is not booked and needs no right to direct operations.
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {3}, brak), QString());
    // 2: a locked month, unless the right.
    zablokuj(QDate(2013, 3, 1));
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {2, 3}, brak),
              QStringLiteral("Nie można usuwać zapisów z zablokowanych okresów."));
    // The lock on March is in place now, but the right lifts it and the answer falls through to
    // the advance again.
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {2, 3}, wszystkie), bb::KomunikatRozliczonychZaliczek());
    // 1: a settlement.
    exec("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, MP90) values (1, 11, 3, 0)");
    // The settlement belongs to entry 3 only; one settled entry is enough to refuse the whole
    // selection.
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {2, 3}, brak), bb::KomunikatRozliczonychZapisow());
    EXPECT_TRUE(bb::KomunikatRozliczonychZapisow().startsWith(
        QStringLiteral("Co najmniej jeden z kasowanych dokumentów jest rozliczony.\r\nNie można kasować")));
    EXPECT_EQ(bb::KomunikatOperacjiBezposrednich(),
              QStringLiteral("Nie można usuwać zapisów z księgi nie posiadając uprawnień do operacji bezpośrednich."));
    EXPECT_EQ(bb::KomunikatRozliczonychZaliczek(),
              QStringLiteral("Nie można kasować dokumentów, które są rozliczonymi zaliczkami.\nNajpierw należy usunąć "
                             "dokument końcowy lub usunąć jego powiązanie z zaliczką."));
    // An empty selection is never refused, even with the settlement, the lock and the advance all
    // present.
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {}, brak), QString());
}

TEST_P(BookListOperations, ALockedDeductionMonthRefusesAVatPurchaseAndPassesAVatFreeOne)
{
    // The first right covers locked months and the second direct operations. Entry 5 is booked, so
    // without the second its refusal would come from another check.
    const bb::TPrawaUsuwania prawa{false, true};
    // Entry 5 is dated April, which stays open; only its VAT deduction month, May, is locked. The
    // 10th against a lock dated the 1st shows that the month counts.
    exec("update RV_ZAPIS set MIESIAC_ODLICZENIA_VAT = '2013-05-10', DATA_ODBIORU_FAKTURY = '2013-04-02' where ID = 5");
    zablokuj(QDate(2013, 5, 1));
    exec("update RV_ZAPIS set BEZ_VAT = 0 where ID = 5");
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {5}, prawa),
              QStringLiteral("Nie można usuwać zapisów z zablokowanych okresów."));
    exec("update RV_ZAPIS set BEZ_VAT = 1 where ID = 5");
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {5}, prawa), QString());
    // Another firm's lock does not count.
    exec("delete from RV_BLOKOWANIE_OKRESOW");
    // This lock is on April, the month of entry 5 itself, but for firm 12. The old lock was
    // deleted first, so a refusal could only come from this row.
    exec("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (12, 1, '2013-04-01')");
    exec("update RV_ZAPIS set BEZ_VAT = 0 where ID = 5");
    EXPECT_EQ(bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {5}, prawa), QString());
}

// A check that cannot read refuses: the locks' table out of the way makes
// the lock query fail.
TEST_P(BookListOperations, AFailingCheckRefusesInsteadOfLettingTheEntriesGo)
{
    sqlTestowe(QStringLiteral("ALTER TABLE RV_BLOKOWANIE_OKRESOW RENAME TO QX_TEST_BLOKADY"));
    // Entry 3 without any rights passes when the tables can be read, so a refusal here comes from
    // the failed query alone.
    const QString odmowa = bb::OdmowaUsunieciaZapisowKsiegi(edit(), 11, {3}, {});
    // The table gets its name back straight after the call, before the answer is examined.
    sqlTestowe(QStringLiteral("ALTER TABLE QX_TEST_BLOKADY RENAME TO RV_BLOKOWANIE_OKRESOW"));
    EXPECT_TRUE(odmowa.startsWith(QStringLiteral("Nie udało się sprawdzić, czy zapisy można usunąć. Zapisy nie "
                                                 "zostały usunięte.")))
        << odmowa.toStdString();
}

TEST_P(BookListOperations, TheDeleteTakesRowsLinkedDocumentsAndHistoryAndUndoesTheDepreciationMonths)
{
    historiaKsiegi(1);
    exec("update RV_ZAPIS set STATUS = 64 where ID in (1, 2)");
    // Status 65 leads to an undo just as 64 does, so the column is not compared for equality with
    // 64. Entry 5 keeps status 0 and has no undo.
    exec("update RV_ZAPIS set STATUS = 65 where ID = 3");
    exec("update RV_ZAPIS set DATA_ZAPISU = '2013-03-31' where ID = 2");
    // Only the first link may go. The second points to entry 4, which stays, and the third has the
    // same record id 1 but another table, 6 in place of 8.
    exec("insert into RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) values (1, 8, 1)");
    exec("insert into RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) values (2, 8, 4)");
    exec("insert into RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) values (3, 6, 1)");
    QStringList cofniete;
    qx::book::UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca.podmien([&](qx::db::Connection& c, int firma, bool cicho,
                                                                          const QDate& d) {
        // The undo runs inside the delete: the rows are gone already.
        auto r = c.exec(QStringLiteral("select count(*) from RV_ZAPIS where ID in (1, 2, 3)"));
        // Each call is noted as firm, quiet flag, date and number of rows still present. "11 1
        // 2013-03-05 0" therefore also proves that the delete ran before the undo.
        cofniete << QStringLiteral("%1 %2 %3 %4").arg(firma).arg(cicho).arg(d.toString(Qt::ISODate)).arg(r.value(0).toInt());
    });
    bb::UsunZapisyKsiegi(*dm, 11, {1, 2, 3, 5});
    EXPECT_EQ(zapisy(), L({4}));
    // The undo follows the dates and not the ids: 5 March from entry 1, 7 March from entry 3, then
    // 31 March from entry 2.
    EXPECT_EQ(cofniete, QStringList({"11 1 2013-03-05 0", "11 1 2013-03-07 0", "11 1 2013-03-31 0"}));
    EXPECT_EQ(liczba("select count(*) from RV_DOKUMENT_POWIAZANY"), 2);
    EXPECT_EQ(liczba("select count(*) from RV_DOKUMENT_POWIAZANY where IDTABELI = 8 and IDZAPISU = 1"), 0);
    EXPECT_EQ(liczba("select count(*) from RV_HISTORIA where IDTypu = 8 and TypOperacji = -1"), 4);
    // The history row keeps the number of the deleted entry, which can no longer be read from
    // RV_ZAPIS.
    EXPECT_EQ(liczba("select count(*) from RV_HISTORIA where IDTypu = 8 and IDOryginalu = 5 and NrDokumentu = 'FZ/5'"),
              1);
    EXPECT_EQ(edit().transactionDepth(), 0);
}

// The undo failing takes everything back: rows, links and history.
TEST_P(BookListOperations, AFailingUndoLeavesEveryRow)
{
    historiaKsiegi(1);
    exec("update RV_ZAPIS set STATUS = 64 where ID = 1");
    exec("insert into RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) values (1, 8, 1)");
    // The query names a table that does not exist, so the hook throws after the rows have been
    // deleted inside the open transaction.
    qx::book::UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca.podmien([](qx::db::Connection& c, int, bool, const QDate&) {
        c.exec(QStringLiteral("select * from QX_TEST_BRAK_TABELI"));
    });
    EXPECT_ANY_THROW(bb::UsunZapisyKsiegi(*dm, 11, {1, 2}));
    EXPECT_EQ(zapisy(), L({1, 2, 3, 4, 5}));
    EXPECT_EQ(liczba("select count(*) from RV_DOKUMENT_POWIAZANY"), 1);
    // The history was switched on, so a count of 0 means that its rows were rolled back and not
    // that none were due.
    EXPECT_EQ(liczba("select count(*) from RV_HISTORIA where IDTypu = 8"), 0);
    EXPECT_EQ(edit().transactionDepth(), 0);
}

TEST_P(BookListOperations, AChildKilledMidDeleteLeavesEveryRow)
{
    exec("insert into RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) values (1, 8, 1)");
    // The child works on the same test database, and "usun" tells it to run the delete. An empty
    // answer means that the kill went as planned; without that, the unchanged rows below would
    // prove nothing, hence the ASSERT.
    const std::string blad = qx::test::zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_BOOK_LIST_OPS_CHILD),
                                                            QStringLiteral("usun"));
    ASSERT_EQ(blad, "");
    EXPECT_EQ(zapisy(), L({1, 2, 3, 4, 5}));
    EXPECT_EQ(liczba("select count(*) from RV_DOKUMENT_POWIAZANY"), 1);
}

TEST_P(BookListOperations, TheDepreciationDatesAreReadBeforeAndTheHooksAreQuietWhenUnset)
{
    exec("update RV_ZAPIS set STATUS = 64 where ID in (1, 5)");
    // Entry 2 has status 0 and gives no date. The dates have to be collected before the delete,
    // because afterwards there are no rows to read them from.
    EXPECT_EQ(bb::DatyOdpisowAmortyzacji(edit(), {1, 2, 5}), (QList<QDate>{QDate(2013, 3, 5), QDate(2013, 4, 2)}));
    qx::book::UslugiSrodkowTrwalych.CzyAmortyzacjaDoWykonania.podmien({});
    qx::book::UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca.podmien({});
    // With no function installed the question is answered with false and the undo on the next line
    // does nothing, so both can be called without asking whether a hook is set.
    EXPECT_FALSE(qx::book::CzyAmortyzacjaDoWykonania(edit(), 11, QDate(2013, 3, 1)));
    qx::book::CofnijAmortyzacjeMiesiaca(edit(), 11, true, QDate(2013, 3, 1));
    // Entry 1 has status 64 and would need an undo; the missing hook does not stop the delete.
    bb::UsunZapisyKsiegi(*dm, 11, {1});
    EXPECT_EQ(zapisy(), L({2, 3, 4, 5}));
}

TEST_P(BookListOperations, TheRegistersOfTheEntriesAndTheirPositions)
{
    exec("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) values (21, 11, 'Sprzedaż')");
    exec("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) values (22, 11, 'Zakupy')");
    EXPECT_TRUE(bb::RejestryZapisow(edit(), {1, 2}).isEmpty());
    exec("update RV_ZAPIS set ID_REJESTRU_VAT = 22 where ID = 5");
    zapis(6, 11, 1, "FV/1", QDate(2013, 3, 5));
    // Entry 6 becomes a position of entry 1 and alone carries register 21. Entry 1 has no register
    // of its own, so the register found for it below comes from its position.
    exec("update RV_ZAPIS set ID_REJESTRU_VAT = 21, IDDOKUMENTUNADRZEDNEGO = 1 where ID = 6");
    const auto r = bb::RejestryZapisow(edit(), {1, 5});
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0).Id, 21);
    EXPECT_EQ(r.at(0).Nazwa, QStringLiteral("Sprzedaż"));
    EXPECT_EQ(r.at(1).Id, 22);
    // The list's limit finds the entries and their positions.
    L w;
    // The query has to stay open at its end, since an order by is appended to it.
    for (auto q = edit().exec(bb::ZapytanieZapisowWRejestrze({1, 5}) + QStringLiteral(" order by id")); !q.eof(); q.next())
        w << q.value(0).toInt();
    // Entry 1 was asked for but has no register and is absent; its position 6 stands in its place.
    EXPECT_EQ(w, L({5, 6}));
    EXPECT_EQ(bb::RejestrZapisu(edit(), 5), 22);
    EXPECT_EQ(bb::KierunekZapisuKsiegi(edit(), 5), 2);
}

TEST_P(BookListOperations, TheControlFlagIsSeenOnlyByTheRunAndIsOffAfterItEndsOrFails)
{
    // Both values are optional, so a run that never happened is not mistaken for one that read 0.
    std::optional<int> wTrakcie;
    std::optional<QVariant> innaSesja;
    bb::WykonajZKontrola24d(edit(), 11, true, [&] {
        wTrakcie = auto24d(edit());
        exec("update RV_ZAPIS set NR_DOKUMENTU = 'FV/1a' where ID = 1");
        // A separate server session reads the flag while the run is still uncommitted and has to
        // get the old value. SQLite is left out here and below.
        if (!sqlite())
            innaSesja = qx::test::serverExec(QStringLiteral("select RV_AUTO24D from FIRMA where ID_FIRMY = 11"),
                                             testDatabase().profile().database);
    });
    // The run itself reads 1, because a transaction sees its own changes; together with the 0 of
    // the other session this shows that the flag is never committed as set.
    EXPECT_EQ(wTrakcie, 1);
    if (!sqlite()) {
        ASSERT_TRUE(innaSesja.has_value());
        EXPECT_EQ(innaSesja->toInt(), 0);
    }
    EXPECT_EQ(auto24d(edit()), 0);
    // What the run did stays.
    EXPECT_EQ(liczba("select count(*) from RV_ZAPIS where NR_DOKUMENTU = 'FV/1a'"), 1);
    EXPECT_EQ(edit().transactionDepth(), 0);

    // A run ended by an error: the error reaches the caller, the flag is off.
    EXPECT_THROW(bb::WykonajZKontrola24d(edit(), 11, true,
                                         [&] {
                                             wTrakcie = auto24d(edit());
                                             // EXPECT_THROW also checks the type, so the caller
                                             // has to receive this very kind of exception and not
                                             // a general one.
                                             throw std::runtime_error("awaria");
                                         }),
                 std::runtime_error);
    EXPECT_EQ(auto24d(edit()), 0);
    EXPECT_EQ(edit().transactionDepth(), 0);
    // A database error inside the run's own savepoint.
    EXPECT_ANY_THROW(bb::WykonajZKontrola24d(edit(), 11, true, [&] {
        // t is left without a commit when the query throws. On PostgreSQL a failed statement
        // blocks the transaction until a rollback, at least to a savepoint, so the flag could not
        // be cleared before that.
        qx::db::Transaction t(edit());
        edit().exec(QStringLiteral("select * from QX_TEST_BRAK_TABELI"));
    }));
    EXPECT_EQ(auto24d(edit()), 0);
    // A firm whose control is on keeps it.
    exec("update FIRMA set RV_AUTO24D = 1 where ID_FIRMY = 11");
    // With false the run does not touch the flag, so ending it must not clear a control that the
    // firm had switched on itself.
    bb::WykonajZKontrola24d(edit(), 11, false, [&] { wTrakcie = auto24d(edit()); });
    EXPECT_EQ(auto24d(edit()), 1);
}

TEST_P(BookListOperations, AKilledRunLeavesTheControlFlagOff)
{
    // "24d" makes the child run with the control on and be killed inside it. The flag was never
    // committed, so the database drops it with the unfinished transaction.
    const std::string blad = qx::test::zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_BOOK_LIST_OPS_CHILD),
                                                            QStringLiteral("24d"));
    ASSERT_EQ(blad, "");
    EXPECT_EQ(auto24d(edit()), 0);
}

TEST_P(BookListOperations, TheRecomputeNamesItsFailingEntriesAndWritesTheDiagnosticsFileOnlyWhenSetUp)
{
    // Entries 2 and 5 are the two that qualify: dated 2013 and with a column given. Entry 1 misses
    // by one day, and entry 3 has blanks only.
    exec("update RV_ZAPIS set KOLUMNY = '10', KIERUNEK = 2, DATA_ZAPISU = '2013-02-01', KWOTADOWYKSIEGOWAN = 10000 "
         "where ID = 2");
    exec("update RV_ZAPIS set KOLUMNY = '10', KIERUNEK = 2, DATA_ZAPISU = '2013-01-15' where ID = 5");
    exec("update RV_ZAPIS set KOLUMNY = '10', DATA_ZAPISU = '2012-12-31' where ID = 1");  // before 2013
    exec("update RV_ZAPIS set KOLUMNY = '  ' where ID = 3");                              // no columns
    // Entry 2's rewrite fails.
    if (sqlite()) {
        // The trigger comes after the updates above, as it would also have stopped the one that
        // prepares entry 2.
        sqlTestowe(QStringLiteral("CREATE TEMP TRIGGER qx_test_24d BEFORE UPDATE ON RV_ZAPIS WHEN NEW.ID = 2 "
                                  "BEGIN SELECT RAISE(ABORT, 'awaria'); END"));
    } else {
        sqlTestowe(QStringLiteral("CREATE FUNCTION qx_test_24d() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                  "IF NEW.ID = 2 THEN RAISE EXCEPTION 'awaria'; END IF; RETURN NEW; END $$"));
        sqlTestowe(QStringLiteral("CREATE TRIGGER qx_test_24d BEFORE UPDATE ON RV_ZAPIS FOR EACH ROW "
                                  "EXECUTE FUNCTION qx_test_24d()"));
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const bb::TWynikAktualizacji24d w = bb::AktualizujOperacje24d(edit(), 11, folder.path());
    // The failing entry is counted as well: two were handled, and the list below names the one
    // that went wrong. The failure of 2 does not end the run.
    EXPECT_EQ(w.Zapisow, 2);
    EXPECT_EQ(w.Nieudane, QStringList({"FV/2"}));
    EXPECT_EQ(bb::KomunikatNieudanych24d(w.Nieudane),
              QStringLiteral("Nie udało się zaktualizować operacji art. 24d PDOF dla dokumentów o numerach :\r\nFV/2"));
    EXPECT_EQ(bb::KomunikatNieudanych24d({}), QString());
    EXPECT_EQ(edit().transactionDepth(), 0);
    ASSERT_FALSE(w.Plik.isEmpty());
    EXPECT_TRUE(QFileInfo(w.Plik).fileName().startsWith(QStringLiteral("Lista24D_")));
    QFile f(w.Plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The lines follow the dates, so FZ/5 from January comes before FV/2 from February despite the
    // ids. The failing entry is listed too.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("FZ/5\nFV/2\n"));
    // No folder set up, or one that is not there: nothing written.
    EXPECT_TRUE(bb::AktualizujOperacje24d(edit(), 11, QString()).Plik.isEmpty());
    EXPECT_TRUE(bb::AktualizujOperacje24d(edit(), 11, folder.path() + QStringLiteral("/brak")).Plik.isEmpty());
    // Of the three runs only the first, with an existing folder, left a file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_P(BookListOperations, TheFixedAssetErrorsAreTheFirmsErrorRows)
{
    exec("insert into RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) values (1, 11, 'Koparka')");
    exec("insert into RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) values (2, 12, 'Dźwig')");
    // Only this row should come back: the second belongs to the same asset but has type -398, and
    // the third has the right type but belongs to firm 12.
    exec("insert into RV_24D (ID, ID_FIRMY, ID_ST, TYP, OPISTYPU) values (1, 11, 1, -450, 'Brak daty zakupu')");
    exec("insert into RV_24D (ID, ID_FIRMY, ID_ST, TYP, OPISTYPU) values (2, 11, 1, -398, 'Inny stan')");
    exec("insert into RV_24D (ID, ID_FIRMY, ID_ST, TYP, OPISTYPU) values (3, 12, 2, -450, 'Brak daty zakupu')");
    const auto b = bb::BledySrodkow24d(edit(), 11);
    ASSERT_EQ(b.size(), 1);
    // The name is read from the asset that ID_ST points to, the description from the error row
    // itself.
    EXPECT_EQ(b.at(0).Srodek, QStringLiteral("Koparka"));
    EXPECT_EQ(b.at(0).Opis, QStringLiteral("Brak daty zakupu"));
}

// One run per engine: SetUp builds the entries anew for each, and sqlite() tells the tests which
// branch applies.
INSTANTIATE_TEST_SUITE_P(Db, BookListOperations, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace operations_db_test
