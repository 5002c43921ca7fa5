// SPDX-License-Identifier: GPL-3.0-or-later
// RV_ListaBlednych24dPDOF over every kind, by firm, date and mask; the
// repairs: all in one transaction, the amount of an entry of two columns
// set column by column, an item's removal followed by its document and
// entry, and an error that takes every earlier repair back.
#include "art24d_check_fixture.h"
#include "book/art24d_check/art24d_check.h"
#include "core/common/currency.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"

namespace qx::test::art24d_check::discrepancies_test {
namespace {

using qx::book::Naprawa24d;
using qx::test::engineName;
using qx::test::engines;

// Tests the discrepancy list and its repairs on each engine that engines() supplies. A test builds
// its rows with the fixture's helpers, lists or repairs them, and then reads the tables again.
// naprawyListy turns the list into repairs, so the output of the procedure feeds WykonajNaprawy24d
// directly. kwoty puts the amounts and columns of an entry into one string, so a single comparison
// covers them all.
class Discrepancies : public Art24dCheckDbTest {
protected:
    // The repairs of every row of the list, as the window makes them.
    QList<Naprawa24d> naprawyListy(int firma, const QDate& dzien)
    {
        QList<Naprawa24d> n;
        auto r = edit().exec(QStringLiteral("exec RV_ListaBlednych24dPDOF ?, ?, 1023"),
                             qx::db::Params(QVariantList{firma, dzien}));
        // Heading rows have Punkt 0 and nothing to repair, so they are skipped. The whole list is
        // collected before the caller repairs anything, so no deletion can touch rows that are
        // still being read.
        for (; !r.eof(); r.next())
            if (const int punkt = r.value(QStringLiteral("Punkt")).toInt(); punkt != 0)
                n.append({qx::book::RodzajNaprawyPunktu24d(punkt), r.value(QStringLiteral("ID")).toInt()});
        return n;
    }
    // KWOTA_ZAPISU, WARTOSC and the column pairs of the entry.
    QString kwoty(int id)
    {
        auto r = edit().exec(QStringLiteral("SELECT KWOTA_ZAPISU, WARTOSC, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, "
                                            "WARTOSC_KOLUMNY2 FROM RV_ZAPIS WHERE ID = ?"),
                             qx::db::Params(QVariantList{id}));
        // A missing entry gives a word instead of amounts, which makes a failed comparison easy to
        // read.
        if (r.eof())
            return QStringLiteral("brak");
        const auto zl = [&](int i) { return Currency::fromStored(r.value(i)).toPlainString(); };
        // An empty column number shows as "-", which keeps it apart from a stored 0.
        const auto nr = [&](int i) { return r.value(i).isNull() ? QStringLiteral("-") : r.value(i).toString(); };
        return QStringLiteral("%1 %2 | %3: %4 | %5: %6").arg(zl(0), zl(1), nr(2), zl(3), nr(4), zl(5));
    }
};

TEST_P(Discrepancies, EveryKindPerFirmInOrder)
{
    wszystkieRodzaje();
    const QDate dzien(2013, 3, 31);
    // Bit n - 1 of the mask selects kind n: 1 << 2 is kind 3, and (1 << 6) | (1 << 8) is kinds 7
    // and 9. A firm's heading is expected only when rows of that firm remain, so Beta is absent
    // for kinds 7 and 9. The day itself is included: entry 18, dated 1 April, appears when the
    // list is made for 1 April.
    struct Przypadek {
        const char* opis;
        int firma;
        QDate dzien;
        int maska;
        QStringList wiersze;
    } przypadki[] = {
        {"all firms", 0, dzien, 1023,
         {"Alfa", "1:12", "2:13", "3:14", "4:15", "5:16", "6:2", "7:32", "9:17", "Beta", "3:21", "6:5"}},
        {"the second firm alone", 2, dzien, 1023, {"Beta", "3:21", "6:5"}},
        {"the later entry on its day", 1, QDate(2013, 4, 1), 1 << 2, {"Alfa", "3:14", "3:18"}},
        {"kind 3 of every firm", 0, dzien, 1 << 2, {"Alfa", "3:14", "Beta", "3:21"}},
        {"kinds 7 and 9", 0, dzien, (1 << 6) | (1 << 8), {"Alfa", "7:32", "9:17"}},
        {"a firm without discrepancies", 3, dzien, 1023, {}},
        {"before every record", 0, QDate(2013, 3, 30), 1023, {}},
    };
    // The case's description is printed on failure, as the loop would otherwise not show which
    // case broke.
    for (const auto& p : przypadki)
        EXPECT_EQ(lista(p.firma, p.dzien, p.maska), p.wiersze) << p.opis;
}

TEST_P(Discrepancies, RowsCarryTheirDocumentsNumberDateAndKind)
{
    wszystkieRodzaje();
    // Mask 64 is 1 << 6, kind 7 alone, so the firm's heading is followed by the row of item 32.
    auto r = edit().exec(QStringLiteral("exec RV_ListaBlednych24dPDOF 1, '20130331', 64"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(QStringLiteral("Punkt")).toInt(), 0);
    EXPECT_EQ(r.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("Alfa"));
    r.next();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(QStringLiteral("ID")).toInt(), 32);
    EXPECT_EQ(r.value(QStringLiteral("TypPozycji")).toInt(), 24);
    // The item is inserted without a number or date of its own; both values are those of its
    // document 3.
    EXPECT_EQ(r.value(QStringLiteral("Numer")).toString(), QStringLiteral("KK 3/2013"));
    EXPECT_EQ(r.value(QStringLiteral("Data")).toDate(), QDate(2013, 3, 31));
}

TEST_P(Discrepancies, AcceptingEveryRowRepairsThemAll)
{
    wszystkieRodzaje();
    const QDate dzien(2013, 3, 31);
    // The list names both entry 13 and its unbooked document 2, so the repairs must cope with
    // records that an earlier one has already affected.
    qx::book::WykonajNaprawy24d(edit(), naprawyListy(0, dzien));
    for (int id : {12, 13, 14, 15, 16, 21})
        EXPECT_FALSE(jest(QStringLiteral("RV_ZAPIS"), id)) << id;
    // Entry 11 agrees with document 1 and has to survive, although entry 16, which names the same
    // document, is deleted.
    EXPECT_TRUE(jest(QStringLiteral("RV_ZAPIS"), 11));
    EXPECT_FALSE(jest(QStringLiteral("RV_DOWOD_WEWNETRZNY"), 2));
    EXPECT_FALSE(jest(QStringLiteral("RV_DOWOD_WEWNETRZNY"), 5));
    // Deleting a document must also remove its items, or they would be left pointing at nothing.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO IN (2, 5)")), 0);
    EXPECT_FALSE(jest(QStringLiteral("RV_POZYCJA_DOWODU_WEWNETRZNEGO"), 32));
    // The entry of two columns: each column its share of the document's
    // amount, their sum the entry's amount.
    EXPECT_EQ(kwoty(17), QStringLiteral("-300.0000 -300.0000 | 10: -180.0000 | 13: -120.0000"));
    // The document of the deleted entry 15 is no longer booked: it is what
    // is left, to be deleted in its turn.
    EXPECT_EQ(liczba(QStringLiteral("SELECT ZAKSIEGOWANY FROM RV_DOWOD_WEWNETRZNY WHERE ID = 3")), 0);
    // One pass does not have to empty the list, since a repair can bring up a new discrepancy:
    // document 3, now not booked, is reported as kind 6.
    EXPECT_EQ(lista(0, dzien), (QStringList{"Alfa", "6:3"}));
    qx::book::WykonajNaprawy24d(edit(), naprawyListy(0, dzien));
    // With no discrepancy left the firm headings disappear as well.
    EXPECT_EQ(lista(0, dzien), QStringList());
}

TEST_P(Discrepancies, RemovedItemTakesItsDocumentAndEntryAlong)
{
    firma(1, QStringLiteral("Alfa"));
    koszt(100, 1, "1000.00");
    dowod(3, 1, true, {{100, "-200.00"}, {777, "-50.00"}});
    wyksiegowujacy(15, 1, 3, {{10, "-250.00"}});
    // Only the item's removal is requested. The document's amount and entry 15 must follow within
    // the same repair, both going from -250.00 to -200.00.
    qx::book::WykonajNaprawy24d(edit(), {{qx::book::UsunPozycjeDowodu, 32}});
    EXPECT_FALSE(jest(QStringLiteral("RV_POZYCJA_DOWODU_WEWNETRZNEGO"), 32));
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = 3")), grosze("-200.00"));
    // The entry has no second column, so its number shows as "-" and its amount as zero.
    EXPECT_EQ(kwoty(15), QStringLiteral("-200.0000 -200.0000 | 10: -200.0000 | -: 0.0000"));
    // Kind 4 goes together with kind 7, because the document no longer names the missing entry
    // 777.
    EXPECT_EQ(lista(0, QDate(2013, 3, 31)), QStringList());
}

TEST_P(Discrepancies, AnErrorInTheThirdRepairLeavesTheFirstTwoUndone)
{
    firma(1, QStringLiteral("Alfa"));
    koszt(100, 1, "1000.00");
    wyksiegowujacy(12, 1, 999, {{10, "-10.00"}});
    wyksiegowujacy(14, 1, 0, {{10, "-20.00"}});
    // Six columns none of which the document's column 10 can take.
    dowod(4, 1, true, {{100, "-60.00"}});
    // The columns add up to -55.00 against the document's -60.00, so setting the amount has a
    // difference to place.
    wyksiegowujacy(19, 1, 4,
                   {{16, "-10.00"}, {16, "-10.00"}, {16, "-10.00"}, {16, "-10.00"}, {16, "-10.00"}, {16, "-5.00"}});
    // The two deletions would succeed on their own and come first, so there is work to take back
    // when the third repair throws.
    EXPECT_THROW(qx::book::WykonajNaprawy24d(edit(), {{qx::book::UsunZapis, 12},
                                                      {qx::book::UsunZapis, 14},
                                                      {qx::book::UstawKwoteZapisu, 19}}),
                 qx::EMessOut);
    // Both entries must be there again, which shows that the repairs of one call stand or fall
    // together.
    EXPECT_TRUE(jest(QStringLiteral("RV_ZAPIS"), 12));
    EXPECT_TRUE(jest(QStringLiteral("RV_ZAPIS"), 14));
    // The entry that failed keeps its old amount, with no column half changed.
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA_ZAPISU FROM RV_ZAPIS WHERE ID = 19")), grosze("-55.00"));
}

// Kinds 8 and 10 have neither a text nor a repair.
TEST_P(Discrepancies, KindTexts)
{
    using namespace qx::book;
    struct Przypadek {
        int punkt;
        const char* rekomendacja;
        int naprawa;
    } przypadki[] = {
        {1, "usunięcie zapisu", UsunZapis},          {2, "usunięcie zapisu", UsunZapis},
        {3, "usunięcie zapisu", UsunZapis},          {4, "usunięcie zapisów wyksięgowujących", UsunZapis},
        {5, "usunięcie zapisu", UsunZapis},          {6, "usunięcie DW", UsunDowod},
        {7, "usunięcie pozycji DW", UsunPozycjeDowodu}, {9, "zmiana kwoty zapisu", UstawKwoteZapisu},
        {8, "", BezNaprawy},                         {10, "", BezNaprawy},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(RekomendacjaPunktu24d(p.punkt), QString::fromUtf8(p.rekomendacja)) << p.punkt;
        EXPECT_EQ(RodzajNaprawyPunktu24d(p.punkt), p.naprawa) << p.punkt;
        // A description is empty exactly when the kind has no repair, so a kind given one without
        // the other fails here.
        EXPECT_EQ(OpisPunktu24d(p.punkt).isEmpty(), p.naprawa == BezNaprawy) << p.punkt;
    }
    // The line break and the trailing space are part of the expected text.
    EXPECT_EQ(OpisPunktu24d(4), QStringLiteral("zapisy wyksięgowujące powiązane z DW zawierającym kwoty \n"
                                               "dotyczące nieistniejących zapisów wyksięgowywanych; "));
}

// Tests written with TEST_P run only through this line, once for each engine.
INSTANTIATE_TEST_SUITE_P(Db, Discrepancies, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test::art24d_check::discrepancies_test
