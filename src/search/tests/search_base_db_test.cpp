// SPDX-License-Identifier: GPL-3.0-or-later
// The search base on each engine: which objects of a kind the procedure
// writes and with what, the rebuild's order, its failures and the
// indexes, and the query language run over the rows.
#include "platform/db/procedures.h"
#include "platform/db/result.h"
#include "search/query_language.h"
#include "search/search_base.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include <atomic>
#include <stdexcept>
#include <thread>

namespace qx::search {
namespace {

using qx::db::Params;

class SearchBase : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        auto& c = edit();
        c.exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (501, 'Alfa'), (502, 'Beta')"));
        c.exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA) VALUES (601, 'Kowalska'), (602, 'Zieliński')"));
        c.exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) VALUES (701, 501, 'Zakupy krajowe')"));
        zapis(11, 501, 7, 0, 0, QDate(2012, 3, 15), QStringLiteral("FV/12/3"), QStringLiteral("Jan Nowakowski"),
              QStringLiteral("Łódź, Piotrkowska 1"), 12300000, 2829000);
        zapis(12, 501, 0, 701, 0, QDate(2012, 4, 2), QStringLiteral("R 5"), QStringLiteral("O'Brien & syn"),
              QStringLiteral("Gdańsk"), 125000, 0);
        // A VAT position of entry 11: its parent stands for it.
        zapis(13, 501, 0, 701, 11, QDate(2012, 3, 15), QStringLiteral("FV/12/3"), QStringLiteral("Jan Nowakowski"),
              QString(), 12300000, 2829000);
        zapis(14, 502, 5, 0, 0, QDate(2013, 1, 20), QStringLiteral("KOREKTA 1/12"), QStringLiteral("Nowak"),
              QStringLiteral("korekta ceny"), -100000, 0);
        // The buffer's entries belong to no firm's search.
        zapis(15, -501, 7, 0, 0, QDate(2012, 3, 1), QStringLiteral("BUF"), QStringLiteral("Nowak"), QString(), 1, 0);
        historia(11, 601, QDateTime(QDate(2012, 3, 16), QTime(9, 0)));
        historia(11, 602, QDateTime(QDate(2012, 5, 1), QTime(8, 0)));
    }

    void zapis(int id, int firma, int kolumna, int rejestr, int nadrzedny, QDate data, const QString& numer,
               const QString& kontrahent, const QString& adres, qint64 netto, qint64 vat)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, KOLUMNA, ID_REJESTRU_VAT, IDDOKUMENTUNADRZEDNEGO,"
                                   " DATA_ZAPISU, NR_DOKUMENTU, KONTRAHENT_NAZWA, KONTRAHENT_ADRES, WARTOSC_NETTO,"
                                   " WARTOSC_VAT, KWOTA_ZAPISU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                    Params(QVariantList{id, firma, kolumna, rejestr, nadrzedny, data, numer, kontrahent,
                                        adres.isNull() ? QVariant() : QVariant(adres), netto, vat}));
    }

    void historia(int id, int uzytkownik, const QDateTime& kiedy)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA (IDTypu, TypOperacji, IDOryginalu, IDUzytkownika,"
                                   " DataModyfikacji) VALUES (8, 1, ?, ?, ?)"),
                    Params(QVariantList{id, uzytkownik, kiedy}));
    }

    QList<qint64> ids(const QString& warunek = QStringLiteral("1 = 1"), const QVariantMap& wartosci = {})
    {
        QList<qint64> wynik;
        for (auto r = edit().exec(QStringLiteral("SELECT IDOryginalu FROM RV_HISTORIA_2 WHERE ") + warunek
                                      + QStringLiteral(" ORDER BY IDOryginalu"),
                                  Params(wartosci));
             !r.eof(); r.next())
            wynik << r.value(0).toLongLong();
        return wynik;
    }

    QList<qint64> szukaj(const QString& pamietnik)
    {
        const TWarunekWyszukiwania w = WarunekWyszukiwania(pamietnik, edit().engine());
        return ids(w.Sql, w.Wartosci);
    }

    void wszystko() { AktualizujBazeWyszukiwania(edit(), {{8, {}}, {6, {}}}); }
};

TEST_P(SearchBase, AKindWritesItsObjectsOnceWithTheirFields)
{
    wszystko();
    EXPECT_EQ(ids(QStringLiteral("IDTypu = 8")), (QList<qint64>{11, 14}));
    EXPECT_EQ(ids(QStringLiteral("IDTypu = 6")), (QList<qint64>{12}));

    auto r = edit().exec(QStringLiteral(
        "SELECT Dotyczy, Numer, DataOd_Txt, NazwaWlasciciela, IDWlasciciela, TypWlasciciela, KwotaN, KwotaV, KwotaZ,"
        " KwotaN_Txt, KwotaV_Txt, KwotaZ_Txt, Uzytkownik, IDUzytkownika, Metryka, Metryka_SZ, Numer_SZ, Uzytkownik_SZ,"
        " DataModyfikacji FROM RV_HISTORIA_2 WHERE IDOryginalu = 11"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("Zapis księgowy"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("FV/12/3"));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("20120315"));
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(r.value(4).toInt(), 501);
    EXPECT_EQ(r.value(5).toInt(), 1);
    EXPECT_EQ(r.value(6).toLongLong(), 12300000);
    EXPECT_EQ(r.value(8).toLongLong(), 15129000);
    EXPECT_EQ(r.value(9).toString(), QStringLiteral("1230.00"));
    EXPECT_EQ(r.value(10).toString(), QStringLiteral("282.90"));
    EXPECT_EQ(r.value(11).toString(), QStringLiteral("1512.90"));
    // The newest history row names the user.
    EXPECT_EQ(r.value(12).toString(), QStringLiteral("Zieliński"));
    EXPECT_EQ(r.value(13).toInt(), 602);
    EXPECT_EQ(r.value(14).toString(),
              QStringLiteral("FV/12/3 Jan Nowakowski Łódź, Piotrkowska 1 Alfa 1230.00 282.90 1512.90 2012-03-15"));
    EXPECT_EQ(r.value(15).toString(), r.value(14).toString().toLower());
    EXPECT_EQ(r.value(16).toString(), QStringLiteral("fv/12/3"));
    EXPECT_EQ(r.value(17).toString(), QStringLiteral("zieliński"));
    EXPECT_EQ(r.value(18).toDateTime(), QDateTime(QDate(2012, 5, 1), QTime(8, 0)));

    // Without history: no user, the rebuild's day.
    r = edit().exec(QStringLiteral("SELECT Uzytkownik, DataModyfikacji, KwotaZ_Txt FROM RV_HISTORIA_2 WHERE IDOryginalu = 14"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QString());
    EXPECT_EQ(r.value(1).toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("-10.00"));
}

TEST_P(SearchBase, FinancialDocumentsButTheReservedOnes)
{
    edit().exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, KWOTA,"
                               " TYTULEM, UKRYTY) VALUES (31, 502, 'P 1/2012', ?, 55000, 'Zapłata za FV/12/3', 0),"
                               " (32, 502, NULL, ?, 0, NULL, 1)"),
                Params(QVariantList{QDate(2012, 6, 1), QDate(2012, 6, 2)}));
    AktualizujBazeWyszukiwania(edit(), {{36, {}}});
    EXPECT_EQ(ids(QStringLiteral("IDTypu = 36")), QList<qint64>{31});
    auto r = edit().exec(QStringLiteral("SELECT Dotyczy, KwotaZ_Txt, NazwaWlasciciela, Metryka FROM RV_HISTORIA_2 WHERE IDTypu = 36"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("Dokument finansowy"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("5.50"));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("Beta"));
    EXPECT_EQ(r.value(3).toString(),
              QStringLiteral("P 1/2012 Zapłata za FV/12/3 Beta 0.00 0.00 5.50 2012-06-01"));
    EXPECT_EQ(szukaj(QStringLiteral("(DF) zapłata")), QList<qint64>{31});
}

// Internal documents, PIT items, declarations, fixed assets, contracts and
// their bills: each kind's number, dates, owner, amount and digest.
TEST_P(SearchBase, TheOtherKindsWriteTheirObjects)
{
    auto& c = edit();
    c.exec(QStringLiteral("INSERT INTO RV_ZRODLO_DW (ID, Typ, NAZWA, ID_FIRMY) VALUES (91, 1, 'Kasa', 501)"));
    c.exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, KWOTA, NAZWA, KONTRAHENT_NAZWA,"
                          " OPIS1, ID_ZRODLA) VALUES (41, 501, 'DW 1/2012', ?, 20000, 'Zakup paliwa', 'Orlen', 'jazda', 91)"),
           Params(QVariantList{QDate(2012, 7, 1)}));
    c.exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (61, 'Kowal', 'Anna')"));
    c.exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, OPIS,"
                          " KWOTA) VALUES (71, 9999, 61, ?, ?, 'Składka', 30000)"),
           Params(QVariantList{QDate(2012, 8, 1), QDate(2012, 8, 31)}));
    c.exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, NAZWA_TYPU) VALUES (81, 'VAT-7')"));
    c.exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, NAZWA, UDZIALOWIECFIRMA)"
                          " VALUES (82, 502, 81, ?, 'za wrzesień', 0), (83, 61, 81, ?, 'PIT-5', -1)"),
           Params(QVariantList{QDate(2012, 9, 1), QDate(2012, 10, 1)}));
    c.exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, NR_INWENTARZOWY, DATA_WPROWADZENIA,"
                          " WARTOSC_PRZYJECIA) VALUES (91, 501, 'Koparka', 'ST/1', ?, 1000000)"),
           Params(QVariantList{QDate(2012, 2, 1)}));
    c.exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, NAZWISKO, IMIE_1) VALUES (95, 'Lis', 'Jan')"));
    c.exec(QStringLiteral("INSERT INTO RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA, KWOTA, TRESC)"
                          " VALUES (96, 502, 'U/1', ?, 95, 500000, 'Malowanie')"),
           Params(QVariantList{QDate(2012, 3, 1)}));
    c.exec(QStringLiteral("INSERT INTO RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, RACHUNEK_NUMER,"
                          " RACHUNEK_DATA, BRUTTO) VALUES (97, 96, 2, 95, 'R/1', ?, 450000), (98, 96, 1, 95, 'L', ?, 1)"),
           Params(QVariantList{QDate(2012, 4, 1), QDate(2012, 4, 1)}));
    AktualizujBazeWyszukiwania(c, {{23, {}}, {28, {}}, {30, {}}, {31, {}}, {49, {}}, {121, {}}});
    QStringList wiersze;
    for (auto r = c.exec(QStringLiteral("SELECT IDTypu, IDOryginalu, Dotyczy, Numer, DataOd_Txt, IDWlasciciela,"
                                        " TypWlasciciela, NazwaWlasciciela, KwotaZ_Txt, Metryka FROM RV_HISTORIA_2"
                                        " ORDER BY IDTypu, IDOryginalu"));
         !r.eof(); r.next()) {
        QStringList k;
        for (int i = 0; i < r.columnCount(); ++i)
            k << r.value(i).toString();
        wiersze << k.join(u'|');
    }
    EXPECT_EQ(wiersze,
              (QStringList{
                  "23|41|Dowód wewnętrzny|DW 1/2012|20120701|501|1|Alfa|2.00|"
                  "DW 1/2012 Zakup paliwa Orlen jazda Kasa Alfa 0.00 0.00 2.00 2012-07-01",
                  "28|71|Pozycja ewidencji PIT||20120801|61|-1|Kowal Anna|3.00|"
                  "Składka Kowal Anna 0.00 0.00 3.00 2012-08-01 2012-08-31",
                  "30|82|Deklaracja podatkowa|VAT-7|20120901|502|1|Beta|0.00|"
                  "VAT-7 za wrzesień Beta 0.00 0.00 0.00 2012-09-01",
                  "30|83|Deklaracja podatkowa|VAT-7|20121001|61|-1|Kowal Anna|0.00|"
                  "VAT-7 PIT-5 Kowal Anna 0.00 0.00 0.00 2012-10-01",
                  "31|91|Środek trwały|ST/1|20120201|501|1|Alfa|100.00|ST/1 Koparka Alfa 0.00 0.00 100.00 2012-02-01",
                  "49|96|Umowa cywilnoprawna|U/1|20120301|502|1|Beta|50.00|U/1 Lis Jan Malowanie Beta 0.00 0.00 50.00 2012-03-01",
                  "121|97|Rachunek do umowy|R/1|20120401|502|1|Beta|45.00|R/1 U/1 Lis Jan Beta 0.00 0.00 45.00 2012-04-01",
              }));
    EXPECT_EQ(szukaj(QStringLiteral("(DW) paliwa")), QList<qint64>{41});
    EXPECT_EQ(szukaj(QStringLiteral("(RU) #R/")), QList<qint64>{97});
}

TEST_P(SearchBase, ADateRemovesEveryRowOfTheKindAndWritesTheLaterObjects)
{
    wszystko();
    std::vector<std::pair<int, QString>> statusy;
    AktualizujBazeWyszukiwania(edit(), {{8, QDate(2013, 1, 1)}},
                               [&](int typ, const QString& s) { statusy.emplace_back(typ, s); });
    EXPECT_EQ(ids(QStringLiteral("IDTypu = 8")), (QList<qint64>{14}));
    EXPECT_EQ(ids(QStringLiteral("IDTypu = 6")), (QList<qint64>{12}));
    const std::vector<std::pair<int, QString>> oczekiwane{{8, QStringLiteral("usuwanie poprzednich wpisów")},
                                                          {8, QStringLiteral("tworzenie nowych wpisów")},
                                                          {8, QStringLiteral("wykonano")},
                                                          {0, QString()}};
    EXPECT_EQ(statusy, oczekiwane);
    // Run again: each object once.
    AktualizujBazeWyszukiwania(edit(), {{8, QDate(2013, 1, 1)}});
    EXPECT_EQ(ids(QStringLiteral("IDTypu = 8")), (QList<qint64>{14}));
}

TEST_P(SearchBase, NoKindTouchesNoRowAndLeavesTheIndexesWorking)
{
    wszystko();
    AktualizujBazeWyszukiwania(edit(), {});
    EXPECT_EQ(ids(), (QList<qint64>{11, 12, 14}));
    EXPECT_EQ(szukaj(QStringLiteral("wakows")), (QList<qint64>{11}));
}

qx::db::Result metrykaZBledem(qx::db::Connection& c, const QVariantList& args)
{
    if (args.value(0).toInt() == 6)
        throw std::runtime_error("błąd rodzaju");
    RV_MetrykaObiektow(c, args.value(0).toInt(), args.value(1).toString());
    return qx::db::Result::fromRows({}, {});
}

TEST_P(SearchBase, AFailingKindKeepsTheEarlierKindsAndItsOwnOldRowsAndTheIndex)
{
    wszystko();
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET KONTRAHENT_NAZWA = 'Jan Kowalczyk' WHERE ID = 11"));
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_MetrykaZBledem"), metrykaZBledem);
    QStringList statusy;
    EXPECT_THROW(AktualizujBazeWyszukiwania(
                     edit(), {{8, {}}, {6, {}}, {36, {}}},
                     [&](int typ, const QString& s) { statusy << QString::number(typ) + QLatin1Char(' ') + s; },
                     QStringLiteral("QX_TEST_MetrykaZBledem")),
                 std::runtime_error);
    ASSERT_GE(statusy.size(), 2);
    EXPECT_EQ(statusy[statusy.size() - 2], QStringLiteral("6 tworzenie nowych wpisów"));
    EXPECT_EQ(statusy.last(), QStringLiteral("0 "));
    EXPECT_FALSE(statusy.join(u'|').contains(QStringLiteral("36")));
    EXPECT_EQ(ids(), (QList<qint64>{11, 12, 14}));
    // The index was rebuilt over the new rows of kind 8.
    EXPECT_EQ(szukaj(QStringLiteral("kowalczyk")), (QList<qint64>{11}));
    EXPECT_EQ(szukaj(QStringLiteral("Nowakowski")), QList<qint64>{});
}

// Amounts are written rounded half away from zero to two decimals; each
// engine writes the same text.
TEST_P(SearchBase, AmountTextsRoundHalfAwayFromZero)
{
    edit().exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
    const struct {
        qint64 netto;
        const char* tekst;
    } przypadki[] = {{12345, "1.23"}, {12350, "1.24"}, {-12350, "-1.24"}, {-12349, "-1.23"},
                     {49, "0.00"},    {-49, "0.00"},   {-50, "-0.01"},    {999999999900, "99999999.99"}};
    int id = 100;
    for (const auto& p : przypadki)
        zapis(++id, 501, 7, 0, 0, QDate(2014, 1, 1), QStringLiteral("A"), QStringLiteral("B"), QString(), p.netto, 0);
    AktualizujBazeWyszukiwania(edit(), {{8, {}}});
    id = 100;
    for (const auto& p : przypadki) {
        auto r = edit().exec(QStringLiteral("SELECT KwotaN_Txt, Metryka FROM RV_HISTORIA_2 WHERE IDOryginalu = ?"),
                             Params(QVariantList{++id}));
        ASSERT_FALSE(r.eof()) << p.netto;
        EXPECT_EQ(r.value(0).toString(), QLatin1String(p.tekst)) << p.netto;
        EXPECT_EQ(r.value(1).toString(), QStringLiteral("A B Alfa %1 0.00 %1 2014-01-01").arg(QLatin1String(p.tekst)))
            << p.netto;
    }
}

// Two sessions rebuilding the same kinds at once: the kind's lock keeps each
// object once, and the indexes come back whatever the order.
TEST_P(SearchBase, TwoSessionsRebuildingAtOnceLeaveEachObjectOnce)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    std::atomic<int> bledy{0};
    const auto przebudowy = [&bledy](qx::db::Database& db) {
        for (int i = 0; i < 8; ++i) {
            try {
                AktualizujBazeWyszukiwania(db.connection(qx::db::LogicalConnection::Edit), {{8, {}}, {6, {}}});
            } catch (const std::exception&) {
                ++bledy;
            }
        }
    };
    std::thread ta([&] { przebudowy(*a); });
    std::thread tb([&] { przebudowy(*b); });
    ta.join();
    tb.join();
    EXPECT_EQ(bledy.load(), 0);
    EXPECT_EQ(ids(), (QList<qint64>{11, 12, 14}));
    EXPECT_EQ(szukaj(QStringLiteral("wakows")), (QList<qint64>{11}));
    auto r = edit().exec(QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE tablename = 'rv_historia_2'"
                                        " AND indexname = 'ix_typdataoddatadometryka'"));
    EXPECT_EQ(r.value(0).toInt(), 1);
}

TEST_P(SearchBase, TheQueryLanguageFindsTheRows)
{
    wszystko();
    const struct {
        const char* pamietnik;
        QList<qint64> ids;
    } przypadki[] = {
        {"", {}},
        {"   \n  ", {}},
        {"(XR) N1230\n#FV/12", {11}},
        {"(XR) N1230\n#KOREKTA", {11, 14}},
        {"(DF)", {}},
        {"Nowak !korekta", {11}},
        {"Nowak", {11, 14}},
        {"N12,5", {12}},
        {"Z-10", {14}},
        {"<2012", {11, 12}},
        {"<20120315>", {11}},
        {"<201204>", {12}},
        {"15>", {11}},
        {"#fv", {11}},
        {"/12#", {14}},
        {"*kowal", {}},
        {"*zieli", {11}},
        {"wakows", {11}},
        {"łódź", {11}},
        {"ŁÓDŹ piotr", {11}},
        {"\"Jan Nowakowski\"", {11}},
        {"\"Jan Nowak\"", {11}},
        {"\"Nowak Jan\"", {}},
        {"o'brien", {12}},
        {"O'", {12}},
        {"100%", {}},
        {"zakupy", {12}},
        {"gd", {12}},
        {"n_wak", {11, 14}},
        {"Beta", {14}},
        {"2012-04-02", {12}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(szukaj(QString::fromUtf8(p.pamietnik)), p.ids) << p.pamietnik;
}

// A backslash is a character like another on both engines (PostgreSQL's
// LIKE reads it as an escape unless told otherwise).
TEST_P(SearchBase, ABackslashIsTakenLiterally)
{
    zapis(16, 501, 7, 0, 0, QDate(2012, 6, 1), QStringLiteral("K\\S/1"), QStringLiteral("back\\slash"), QString(), 1, 0);
    zapis(17, 501, 7, 0, 0, QDate(2012, 6, 2), QStringLiteral("KS/2"), QStringLiteral("kos"), QString(), 1, 0);
    wszystko();
    const struct {
        const char* pamietnik;
        QList<qint64> ids;
    } przypadki[] = {
        {"k\\s", {16}},      {"back\\slash", {16}}, {"\\\\", {}}, {"\\", {16}},
        {"#k\\s", {16}},     {"/1#", {16}},         {"ks", {17}},   {"k_s", {16, 17}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(szukaj(QString::fromUtf8(p.pamietnik)), p.ids) << p.pamietnik;
}

INSTANTIATE_TEST_SUITE_P(Db, SearchBase, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::search
