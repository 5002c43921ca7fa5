// SPDX-License-Identifier: GPL-3.0-or-later
// The office's addresses and the firms' copies of them: a correction and a
// delete reach every copy, a cancelled card keeps both, "Dodaj do firm"
// copies once per firm, and the picking list's seat addresses.
#include "dictionaries/address_card.h"
#include "firms/office_data.h"
#include "rights_fixture.h"
#include "support/test_database.h"
#include <QDate>

namespace qx::test {
namespace {

using namespace qx::firms;

// Five firms and two office addresses, with no copies yet. Tests make the copies they need through
// DodajAdresBiuraDoFirm and read them back as text.
class OfficeData : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (1, 'A', 1), (2, 'B', 1), (3, 'C', 1),"
                            " (4, 'D', 1), (5, 'E', 1)"));
        // Address 8 has neither fax nor e-mail, so its copies show two empty fields in the text
        // that copies() builds.
        exec(QStringLiteral("INSERT INTO RV_ADRES_BIURA (ID, DATA_OD, SYM_KRAJU, MIASTO, ULICA, NR_DOMU, FAX, EMAIL) "
                            "VALUES (7, '2020-02-01', 'PL', 'Gdańsk', 'Długa', '5', '58 1', 'b@biuro.pl'),"
                            " (8, '2021-01-01', 'PL', 'Sopot', 'Monte', '1', NULL, NULL)"));
    }
    // Lists the office address copies, the rows of type 'R', one text per row. In these rows
    // ID_URZEDU_SKARBOWEGO holds the id of the office address the copy came from. Sorting by that
    // id first and the firm second gives the expected lists their order.
    QStringList copies()
    {
        QStringList out;
        // The start date is read twice, as a date from RV_DATA_OD and as a day number from
        // DATA_OD, so a copy where the two disagree fails the comparison.
        for (auto r = edit().exec(QStringLiteral(
                 "SELECT ID_FIRMY, ID_URZEDU_SKARBOWEGO, MIEJSCOWOSC, FAKS, E_MAIL, RV_DATA_OD, DATA_OD FROM ADRESY_FIRMY "
                 "WHERE TYP_ADRESU = 'R' ORDER BY ID_URZEDU_SKARBOWEGO, ID_FIRMY"));
             !r.eof(); r.next())
            out << QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toInt())
                       .arg(r.value(2).toString(), r.value(3).toString(), r.value(4).toString(),
                            r.value(5).toDate().toString(Qt::ISODate))
                       .arg(r.value(6).toLongLong());
        return out;
    }
};

TEST_P(OfficeData, CopiesAreMadeOncePerFirmWithTheSharedDayNumber)
{
    // The result is the number of copies made, not the number of firms passed in.
    EXPECT_EQ(DodajAdresBiuraDoFirm(edit(), 7, {1, 2, 3, 4, 5}), 5);
    const qint64 dzien = DataOdAdresu(QDate(2020, 2, 1));
    // Checked against a literal sum, 80023 for 2020-02-01. The other expectations call
    // DataOdAdresu themselves and would follow any change in it.
    EXPECT_EQ(dzien, 72687 + 7336);
    const QString d = QString::number(dzien);
    EXPECT_EQ(copies(), (QStringList{"1/7/Gdańsk/58 1/b@biuro.pl/2020-02-01/" + d, "2/7/Gdańsk/58 1/b@biuro.pl/2020-02-01/" + d,
                                     "3/7/Gdańsk/58 1/b@biuro.pl/2020-02-01/" + d, "4/7/Gdańsk/58 1/b@biuro.pl/2020-02-01/" + d,
                                     "5/7/Gdańsk/58 1/b@biuro.pl/2020-02-01/" + d}));
    // A firm that holds a copy of that address gets no second one.
    EXPECT_EQ(DodajAdresBiuraDoFirm(edit(), 7, {2, 1}), 0);
    // Firm 2 already has a copy of address 7 and still gets one of address 8: a duplicate is the
    // same firm with the same address.
    EXPECT_EQ(DodajAdresBiuraDoFirm(edit(), 8, {2}), 1);
    EXPECT_EQ(DodajAdresBiuraDoFirm(edit(), 8, {}), 0);
    // Five copies of address 7 and one of address 8; the calls that returned 0 added nothing.
    EXPECT_EQ(copies().size(), 6);
}

TEST_P(OfficeData, ACorrectedTownReachesTheThreeCopiesOnly)
{
    // Firm 1 gets copies of both addresses, so an update that picked rows by firm instead of by
    // address would also change its Sopot row.
    DodajAdresBiuraDoFirm(edit(), 7, {1, 2, 3});
    DodajAdresBiuraDoFirm(edit(), 8, {1});
    // This changes the office's own row only. The copies still say Gdańsk until the next call
    // brings them up to date.
    exec(QStringLiteral("UPDATE RV_ADRES_BIURA SET MIASTO = 'Gdynia', DATA_OD = '2020-03-01' WHERE ID = 7"));
    EXPECT_EQ(AktualizujKopieAdresuBiura(edit(), 7), 3);
    const QString d = QString::number(DataOdAdresu(QDate(2020, 3, 1)));
    // The town, the date and the day number change together, while fax and e-mail stay. The Sopot
    // row comes last because address 8 sorts after 7, and it keeps its own date.
    EXPECT_EQ(copies(), (QStringList{"1/7/Gdynia/58 1/b@biuro.pl/2020-03-01/" + d,
                                     "2/7/Gdynia/58 1/b@biuro.pl/2020-03-01/" + d,
                                     "3/7/Gdynia/58 1/b@biuro.pl/2020-03-01/" + d,
                                     "1/8/Sopot///2021-01-01/" + QString::number(DataOdAdresu(QDate(2021, 1, 1)))}));
}

TEST_P(OfficeData, ADeleteRemovesTheCopiesAndACancelledCardKeepsBoth)
{
    DodajAdresBiuraDoFirm(edit(), 7, {1, 2, 3});
    {
        // Stands for the open address card. The address and its copies are deleted inside one
        // transaction, so a cancel brings both back; with the copies deleted outside it, only the
        // address would return.
        qx::db::Transaction karta(edit());
        exec(QStringLiteral("DELETE FROM RV_ADRES_BIURA WHERE ID = 7"));
        EXPECT_EQ(UsunKopieAdresuBiura(edit(), 7), 3);
        // Read on the connection that holds the transaction, so the deletion is visible before any
        // commit.
        EXPECT_EQ(copies(), QStringList{});
        karta.rollback();
    }
    EXPECT_EQ(copies().size(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ADRES_BIURA WHERE ID = 7")).toInt(), 1);
}

TEST_P(OfficeData, OfficeRowAndPickingLists)
{
    // The row with ID 1 has to exist beforehand, because the statement run next is an update and
    // its result is read back from that row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_BIURO WHERE ID = 1")).toInt(), 1);
    edit().exec(AktualizacjaDanychBiura, QVariantMap{{QStringLiteral("NIP"), QStringLiteral("5260001246")},
                                                     {QStringLiteral("Nazwa"), QStringLiteral("Biuro")}});
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAZWA FROM RV_BIURO WHERE ID = 1")).toString(), QStringLiteral("Biuro"));
    // Only Seat1 fits the first case below. Kor1 belongs to the same firm but has another type,
    // and Seat2 has the right type but another firm.
    exec(QStringLiteral("INSERT INTO ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, MIEJSCOWOSC) VALUES "
                        "(1, 'S', '2020-01-01', 'Seat1'), (1, 'K', '2020-01-01', 'Kor1'), (2, 'S', '2020-01-01', 'Seat2')"));
    // Kind -1 offers the seat of the current firm, while 1 and 0 both offer the office's own
    // addresses.
    struct Case {
        int rodzaj;
        QStringList miasta;
    } cases[] = {{-1, {"Seat1"}}, {1, {"Gdańsk", "Sopot"}}, {0, {"Gdańsk", "Sopot"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        const QString filtr = FiltrWyboruAdresuBiura(c.rodzaj);
        QVariantMap p;
        // The firm is bound only when there is a filter, since the filter is the part of the query
        // that refers to it.
        if (!filtr.isEmpty())
            p.insert(QStringLiteral("firma"), 1);
        QStringList out;
        // Each source must offer MIASTO, DATA_OD and ID under these names, although ADRESY_FIRMY
        // itself calls the town MIEJSCOWOSC. Sorted by date, Gdańsk (2020-02-01) comes before
        // Sopot (2021-01-01).
        for (auto r = edit().exec(ZrodloWyboruAdresuBiura(c.rodzaj) + (filtr.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtr)
                                      + QStringLiteral(" ORDER BY DATA_OD, ID"),
                                  p);
             !r.eof(); r.next())
            out << r.value(QStringLiteral("MIASTO")).toString();
        EXPECT_EQ(out, c.miasta);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, OfficeData, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
