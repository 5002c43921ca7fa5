// SPDX-License-Identifier: GPL-3.0-or-later
// The view RV_V_HISTORIA and the five conditions of the operation history
// list on both engines: what the view names for each row (also one written
// by the history writer), which rows each condition's code selects, and the
// value lists read from users, firms and owners.
#include "book_browse/history/history_list.h"
#include "core/history/history.h"
#include "core/session/session_records.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <QDateTime>
#include <gtest/gtest.h>

namespace qx::book_browse::history_list_test {
namespace {

// Writes history rows, lets the conditions build their SQL and runs that against RV_V_HISTORIA,
// comparing ids or joined cells with literals. wpis inserts a row directly, past the history
// writer, so a test can choose the time, the user and a missing owner; wybrane applies a condition
// as a where clause. The period condition depends on the global month and date source, which a
// test sets and TearDown resets.
class HistoryList : public qx::test::RightsDbTest {
protected:
    // User 2 has no first name, so that the view has to give "Nowak" instead of NULL or a name
    // with a blank at its end.
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        addUser(2, {1});
        exec(QStringLiteral("update RV_UZYTKOWNIK set NAZWA = 'jkowal', NAZWISKO = 'Kowalski', IMIE = 'Jan' where ID = 1"));
        exec(QStringLiteral("update RV_UZYTKOWNIK set NAZWA = 'anowak', NAZWISKO = 'Nowak', IMIE = NULL where ID = 2"));
        login(1);
    }
    // The date source and the current month are global and outlive the test; left set, they would
    // shift the periods of later tests in the same process.
    void TearDown() override
    {
        UstawZrodloDaty({});
        AktualnyMiesiac = {};
        RightsDbTest::TearDown();
    }
    // The owner's kind and number are QVariants so that Brak can store NULL for both, as for a row
    // that belongs to no owner.
    void wpis(int id, int typ, int operacja, int uzytkownik, const QVariant& typWlasciciela, const QVariant& wlasciciel,
              const QDateTime& kiedy)
    {
        exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, IDUzytkownika, "
                            "TypWlasciciela, IDWlasciciela, DataModyfikacji) values (?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, typ, operacja, 100 + id, uzytkownik, typWlasciciela, wlasciciel, kiedy});
    }
    QList<int> wybrane(const SQLInfo& warunek)
    {
        QList<int> id;
        // An empty Where leaves the clause out altogether, which is how document type -1 selects
        // everything. The parameters go along in case a condition binds its values instead of
        // writing them into the text.
        qx::db::Result r = dm->BrowseConnection.Execute(
            QStringLiteral("select ID from RV_V_HISTORIA")
                + (warunek.Where.isEmpty() ? QString() : QStringLiteral(" where ") + warunek.Where)
                + QStringLiteral(" order by ID"),
            warunek.Parametry);
        for (; !r.eof(); r.next())
            id << r.value(0).toInt();
        return id;
    }
};

// A null that still carries the type int, unlike a plain QVariant(), which has no type.
const QVariant Brak{QMetaType(QMetaType::Int)};

TEST_P(HistoryList, TheViewNamesTheObjectTheOperationAndTheUser)
{
    wpis(1, 8, 1, 1, 1, 5, QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)));
    // This time and the midnight of the next row lie at the two ends of a day, so a shift of even
    // one second backwards or forwards would change an expected date.
    wpis(2, 3, 0, 2, 1, 6, QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)));
    wpis(3, 18, -1, 1, Brak, Brak, QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)));
    wpis(4, 9999, 0, 7, Brak, Brak, QDateTime(QDate(2026, 1, 2), QTime(7, 8, 9)));   // no such type, no such user
    QStringList wiersze;
    qx::db::Result r = dm->BrowseConnection.Execute(
        QStringLiteral("select ID, NAZWA, Dotyczy, TypOpis, NazwiskoImie, CzasModyfikacji, DzienModyfikacji, "
                       "StatusEDeklaracji, StatusDokumentu from RV_V_HISTORIA order by ID"));
    for (; !r.eof(); r.next()) {
        QStringList w;
        // The day arrives as text from SQLite and as a date from PostgreSQL; going through toDate
        // gives both the same ISO form.
        for (int i = 0; i < 7; ++i)
            w << (i == 6 ? r.value(i).toDate().toString(Qt::ISODate) : r.value(i).toString());
        // One word stands for the last two columns: "NULL" if both are null, "?" as soon as one
        // holds a value.
        w << (r.value(7).isNull() && r.value(8).isNull() ? QStringLiteral("NULL") : QStringLiteral("?"));
        wiersze << w.join(u'|');
    }
    // Row 4 has neither a known type nor a known user and still appears, with empty cells: the
    // view's outer joins must not drop history whose user is gone.
    EXPECT_EQ(wiersze, (QStringList{
                           QStringLiteral("1|jkowal|Zapis w księdze|Dodanie|Kowalski Jan|10:11:12|2026-03-04|NULL"),
                           QStringLiteral("2|anowak|Firma|Modyfikacja|Nowak|23:59:59|2025-12-31|NULL"),
                           QStringLiteral("3|jkowal|Użytkownik programu|Usunięcie|Kowalski Jan|00:00:00|2026-01-01|NULL"),
                           QStringLiteral("4|||Modyfikacja||07:08:09|2026-01-02|NULL"),
                       }));
}

TEST_P(HistoryList, TheViewReadsWhatTheHistoryWriterWrote)
{
    enterFirm(5);
    qx::RV_UpdateHistory(dm->EditConnection.Physical(),
                         {8, 1, 77, QStringLiteral("FV/1/2026"), 5, -1, QStringLiteral("Firma A"), QVariant()});
    qx::db::Result r = dm->BrowseConnection.Execute(
        QStringLiteral("select NAZWA, IDOryginalu, IDTypu, Dotyczy, TypOperacji, TypOpis, IDUzytkownika, NrDokumentu, "
                       "IDWlasciciela, NazwaWlasciciela, TypWlasciciela, ZapisDoBufora, DataModyfikacji from RV_V_HISTORIA"));
    ASSERT_FALSE(r.eof());
    QStringList w;
    for (int i = 0; i < 12; ++i)
        w << r.value(i).toString();
    // The 1 before the document number is the user, which was not passed to the writer but comes
    // from the login in SetUp.
    EXPECT_EQ(w.join(u'|'), QStringLiteral("jkowal|77|8|Zapis w księdze|1|Dodanie|1|FV/1/2026|5|Firma A|1|-1"));
    // The writer sets the time of the change itself, so there is no fixed value to compare with.
    EXPECT_FALSE(r.value(12).isNull());
}

// An edit form passes its mode, 2, for a change: the list shows it as one.
TEST_P(HistoryList, AFormsEditModeIsWrittenAsAChange)
{
    enterFirm(5);
    // Mode 2 and the plain code 0 must both be stored as 0, or the view would give no TypOpis for
    // the first.
    for (const int rodzaj : {2, 0})
        qx::RV_UpdateHistory(dm->EditConnection.Physical(),
                             {102, rodzaj, 78, QStringLiteral("FV/2/2026"), 5, 1, QStringLiteral("Firma A"), QVariant()});
    qx::db::Result r = dm->BrowseConnection.Execute(
        QStringLiteral("select TypOperacji, TypOpis from RV_V_HISTORIA where IDOryginalu = 78"));
    int wierszy = 0;
    for (; !r.eof(); r.next(), ++wierszy) {
        EXPECT_EQ(r.value(0).toInt(), 0);
        EXPECT_EQ(r.value(1).toString(), QStringLiteral("Modyfikacja"));
    }
    // Without this count an empty result would pass, since the checks sit inside the loop.
    EXPECT_EQ(wierszy, 2);
}

// One case: the condition's id, the code chosen in it, and the history rows it must select, in
// ascending order as wybrane returns them.
struct Przypadek {
    int komponent;
    int kod;
    QList<int> wiersze;
};

TEST_P(HistoryList, EachConditionSelectsTheRowsOfItsCode)
{
    // Firm 5 and owner 5 share the number: the kind of owner tells them apart.
    wpis(1, 8, 1, 1, 1, 5, QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0)));
    wpis(2, 3, 0, 2, 1, 6, QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)));
    wpis(3, 1, -1, 1, 0, 5, QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)));
    wpis(4, 18, 0, 2, Brak, Brak, QDateTime(QDate(2026, 3, 31), QTime(12, 0, 0)));
    // Rows 1 and 4 fall in this month, row 4 on its last day and so outside the week of 5 March.
    // That is why code 10 of component 105 expects row 1 alone, while 103 expects both.
    AktualnyMiesiac = QDate(2026, 3, 1);
    UstawZrodloDaty([] { return QDate(2026, 3, 5); });   // the week after Sunday 1 March
    TFilterHost filtry;
    filtry.TypObiektu = TypHistoriiZapisow;
    DodajWarunkiHistorii(filtry);
    QList<int> kolejnosc;
    for (const auto& k : filtry.Komponenty) {
        kolejnosc << k->IdKomponentu;
        EXPECT_EQ(k->Rodzaj, WarunekLista) << k->IdKomponentu;
    }
    // Pins the order in which DodajWarunkiHistorii adds the conditions, with the periods, 105, in
    // third place.
    EXPECT_EQ(kolejnosc, (QList<int>{407, 408, 105, 409, 410, 411}));

    // Code 5 gives row 1 for firms (410) and row 3 for owners (411). Code -1 means everything for
    // the document type (407) but the deletion, row 3, for the operation (408). Codes missing from
    // a list, such as 999 or firm 77, still make a condition; it just finds nothing here.
    const std::vector<Przypadek> przypadki{
        {407, 8, {1}},         {407, 3, {2}},       {407, 18, {4}},       {407, -1, {1, 2, 3, 4}},
        {407, 999, {}},        {408, 1, {1}},       {408, 0, {2, 4}},     {408, -1, {3}},
        {409, 1, {1, 3}},      {409, 2, {2, 4}},    {410, 5, {1}},        {410, 6, {2}},
        {411, 5, {3}},         {410, 77, {}},       {105, 103, {1, 4}},   {105, 112, {2}},
        {105, 30, {1, 4}},     {105, 10, {1}},      {105, 101, {3}},
    };
    for (const Przypadek& p : przypadki) {
        SQLInfo info;
        // No tree node is needed: the node returned for the tree walk is ignored and the SQL alone
        // is tested.
        filtry.ZnajdzKomponent(p.komponent)->WarunekSQL(nullptr, p.kod, info);
        EXPECT_EQ(wybrane(info), p.wiersze) << p.komponent << ' ' << p.kod << ' ' << info.Where.toStdString();
    }
}

TEST_P(HistoryList, ValueListsComeFromUsersFirmsAndOwnersOnce)
{
    // Inserted as Beta, Alfa, so the expected Alfa, Beta shows that the list is sorted by name and
    // not by insertion.
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (6, 'Beta'), (5, 'Alfa')"));
    {
        TFCUzytkownicy u(nullptr);
        TFCFirmy f(nullptr);
        TFCUdzialowcy o(nullptr);
        // Writes each value as caption=code, so one comparison covers caption, code and order.
        const auto teksty = [](const firms::TFCFirmaLista& c) {
            QStringList t;
            for (const auto& w : c.Wartosci)
                t << w.Tekst + u'=' + QString::number(w.Kod);
            return t;
        };
        EXPECT_EQ(teksty(u), (QStringList{QStringLiteral("anowak=2"), QStringLiteral("jkowal=1")}));
        EXPECT_EQ(teksty(f), (QStringList{QStringLiteral("Alfa=5"), QStringLiteral("Beta=6")}));
        // No owners: the condition offers no values.
        EXPECT_TRUE(o.Wartosci.isEmpty());
        exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (3, 'Zając', 'Ewa'), (4, 'Adamski', 'Piotr')"));
        // Read when made: the owner added later is not there.
        EXPECT_TRUE(o.Wartosci.isEmpty());
    }
    // A new object reads the table again and finds both owners. Adamski, id 4, sorts before Zając,
    // id 3, so the second value has code 3.
    TFCUdzialowcy o(nullptr);
    ASSERT_EQ(o.Wartosci.size(), 2);
    EXPECT_EQ(o.Wartosci[0].Tekst, QStringLiteral("Adamski Piotr"));
    EXPECT_EQ(o.Wartosci[1].Kod, 3);

    // These values are fixed and not read from a table; their order is addition, change, deletion,
    // that is 1, 0, -1.
    TFCRodzajOperacji r(nullptr);
    QStringList operacje;
    for (const auto& w : r.Wartosci)
        operacje << w.Tekst;
    EXPECT_EQ(operacje, (QStringList{QStringLiteral("Dodanie"), QStringLiteral("Modyfikacja"), QStringLiteral("Usunięcie")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, HistoryList, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::history_list_test
