// SPDX-License-Identifier: GPL-3.0-or-later
// The operations frame on both engines: one load for a burst of calls, the
// checks in their order, the rows with their colours and remarks, the
// update line, list 6 kept across a message, an error that ends the
// waiting, both layouts, the sort order and the asset status messages.
#include "book_ui/art24d_ops/operations_window.h"
#include "core/messages/hooks.h"
#include "core/session/session_records.h"
#include "framework/browser/browser.h"
#include "framework/dialogs/markup_label.h"
#include "operations_frame_fixture.h"
#include "platform/db/connection.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QAction>
#include <QHeaderView>

namespace qx::test::art24d {
namespace operations_frame_test {
namespace {

using qx::book_ui::TFrWyksiegowania;
using qx::book_ui::UkladWyksiegowan;

// Runs TFrWyksiegowania against a test database and checks what its tree, labels, menu and stored
// messages hold after a load. Tests write their entries with the fixture's helpers, load the
// frame, then compare. Most call the timer slot through wczytaj and so load at once; those about
// the waiting itself let the real timer fire. The class adds readers for the message, the row
// colours and a row's position by its Typ, so that most checks don't depend on row order.
class OperationsFrame : public OperationsFrameTest {
protected:
    QString komunikat(TFrWyksiegowania& f) { return f.mlInformacja->Markup(); }
    // An item without a background brush gives an invalid QColor, so comparing with QColor() means
    // "not highlighted" rather than "black".
    QColor tlo(TFrWyksiegowania& f, int wiersz)
    {
        const QVariant v = f.FTV->topLevelItem(wiersz)->data(0, Qt::BackgroundRole);
        return v.isValid() ? v.value<QBrush>().color() : QColor();
    }
    QColor pismo(TFrWyksiegowania& f, int wiersz)
    {
        const QVariant v = f.FTV->topLevelItem(wiersz)->data(0, Qt::ForegroundRole);
        return v.isValid() ? v.value<QBrush>().color() : QColor();
    }
    // Returns the first row of the given Typ from position od on, or -1. Check the result before
    // using it as an index, because topLevelItem(-1) is null and the colour readers dereference
    // the item.
    int wiersz(TFrWyksiegowania& f, int typ, int od = 0)
    {
        for (int i = od; i < f.FTV->topLevelItemCount(); ++i)
            if (TFrWyksiegowania::Dane(f.FTV->topLevelItem(i))->Typ == typ)
                return i;
        return -1;
    }
    // Reads the message numbers stored for asset id, where 31 is the object type the assets use
    // here. The ORDER BY matters: the caller compares whole lists, so the order must be the same
    // on both engines.
    QList<int> komunikatySrodka(int id)
    {
        QList<int> k;
        auto r = edit().exec(QStringLiteral("SELECT ID_KOMUNIKATU FROM RV_V_KOMUNIKATY WHERE ID_TYPU_OBIEKTU = 31 "
                                            "AND IDDeklaracji = ? ORDER BY ID_KOMUNIKATU"),
                             qx::db::Params(QVariantList{id}));
        for (; !r.eof(); r.next())
            k << r.value(0).toInt();
        return k;
    }
};

// Follows the return value of PokazOperacje, which tells whether a call asked for a new load,
// together with LiczbaWczytan, which counts the loads done. The real timer is used here because
// the merging of calls is what is being tested.
TEST_P(OperationsFrame, ABurstOfCallsGivesOneLoadAndTheSameIdNeedsForce)
{
    zapisWzorcowy();
    TFrWyksiegowania f;
    EXPECT_EQ(f.IdObiektu, QStringLiteral("0"));
    EXPECT_TRUE(f.PokazOperacje(QStringLiteral("1"), false, false, false));
    EXPECT_EQ(komunikat(f), QStringLiteral("CZEKAJ...."));
    // The load for this id is still waiting, so the repeated call is refused and the count below
    // stays at 1.
    EXPECT_FALSE(f.PokazOperacje(QStringLiteral("1"), false, false, false));
    czekajNaWczytanie(f);
    EXPECT_EQ(f.LiczbaWczytan, 1);
    EXPECT_GT(f.FTV->topLevelItemCount(), 0);
    EXPECT_TRUE(f.mlInformacja->isHidden());
    // Shown and nothing pending: the same id changes nothing.
    EXPECT_FALSE(f.PokazOperacje(QStringLiteral("1"), false, false, false));
    EXPECT_FALSE(f.tmWyksiegowania.isActive());
    // The third argument forces a reload of the id already shown, which takes the count from 1 to
    // 2.
    EXPECT_TRUE(f.PokazOperacje(QStringLiteral("1"), false, true, false));
    czekajNaWczytanie(f);
    EXPECT_EQ(f.LiczbaWczytan, 2);
    // Nothing to show: the frame hides.
    EXPECT_TRUE(f.PokazOperacje(QStringLiteral("abc"), false, false, false));
    czekajNaWczytanie(f);
    EXPECT_TRUE(f.isHidden());
}

// A new frame starts its timer by itself. With no id given, that first load still counts as one
// and ends with the frame hidden.
TEST_P(OperationsFrame, TheFirstTimerLoadHidesAFrameGivenNothing)
{
    TFrWyksiegowania f;
    EXPECT_TRUE(f.tmWyksiegowania.isActive());
    czekajNaWczytanie(f);
    EXPECT_EQ(f.LiczbaWczytan, 1);
    EXPECT_TRUE(f.isHidden());
}

// Two of the cases meet two conditions at once, and the expected text shows which check wins:
// exclusion comes before "not settled", and a sale comes before the buffer. The two dates stand on
// either side of the limit, 2012-12-31 giving a message and 2013-01-01 the list.
TEST_P(OperationsFrame, ChecksComeInTheirOrder)
{
    const QString sprzedaz = QStringLiteral("Dokumenty sprzedaży nie podlegają art 24d ustawy PDOF");
    const QString wylaczony = QStringLiteral("Ten zapis został wyłączony przez użytkownika");
    struct {
        const char* nazwa;
        const char* zmiana;
        QString tekst;   // empty: the list is shown
    } const przypadki[] = {
        {"booked on 2012-12-31", "DATA_ZAPISU = '2012-12-31'", QStringLiteral("przed 1 stycznia 2013 roku")},
        {"booked on 2013-01-01", "DATA_ZAPISU = '2013-01-01'", QString()},
        {"excluded and not settled", "NIEPODLEGA24D = 1, NIE_ROZLICZAJ = 1", wylaczony},
        {"not settled", "NIE_ROZLICZAJ = 1", QStringLiteral("Ten zapis nie podlega rozliczaniu")},
        {"a sale in the buffer", "KIERUNEK = 1, ID_FIRMY = -1", sprzedaz},
        {"in the buffer", "ID_FIRMY = -1",
         QStringLiteral("Dokumenty w buforze nie są objęte obliczeniami związanymi z art 24d ustawy PDOF")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Entry 1 is written anew for each case, so a flag set by the previous case can't decide
        // this one.
        exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
        koszt({1, {2013, 1, 10}, {2013, 1, 24}, "100.00", "100.00"});
        exec(QStringLiteral("UPDATE RV_ZAPIS SET ") + QString::fromLatin1(p.zmiana) + QStringLiteral(" WHERE ID = 1"));
        TFrWyksiegowania f;
        wczytaj(f, 1);
        if (p.tekst.isEmpty()) {
            EXPECT_TRUE(f.mlInformacja->isHidden());
            EXPECT_GT(f.FTV->topLevelItemCount(), 0);
        } else {
            EXPECT_TRUE(komunikat(f).contains(p.tekst)) << komunikat(f).toStdString();
            EXPECT_FALSE(f.mlInformacja->isHidden());
            // A message replaces the list: the update line has to go and the tree has to be empty,
            // or old rows would stand beside it.
            EXPECT_TRUE(f.lbDataAktualizacji->isHidden());
            EXPECT_EQ(f.FTV->topLevelItemCount(), 0);
        }
    }
    // No entry 99 exists, so the frame reports it as deleted instead of showing an empty list.
    TFrWyksiegowania f;
    wczytaj(f, 99);
    EXPECT_TRUE(komunikat(f).contains(QStringLiteral("Ten zapis został usunięty z bazy danych.")));
}

// Entry 3 is both excluded and in the buffer, and either would give its own message in the checks
// test. The link to the correction in IDDWROZLICZAJACEGO has to take precedence over both.
TEST_P(OperationsFrame, AConsequenceEntryListsTheEntriesItWroteOffEvenWhenExcluded)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "100.00", "100.00"});
    koszt({2, {2013, 1, 12}, {2013, 1, 24}, "50.00", "50.00"});
    // The items go in as 2, then 1, so the FV/1 before FV/2 found below can't come from the order
    // of insertion.
    const int dw = korekta(10, {2013, 2, 28}, {{2, "-50.00"}, {1, "-100.00"}});
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, STATUS, "
                        "IDDWROZLICZAJACEGO, NIEPODLEGA24D) VALUES (3, -1, '2013-02-28', 'DW/1', 2, 16, ?, 1)"),
         {dw});
    TFrWyksiegowania f;
    wczytaj(f, 3);
    const QString m = komunikat(f);
    EXPECT_TRUE(m.contains(QStringLiteral("usunięto z kosztów powyższym zapisem"))) << m.toStdString();
    const int a = m.indexOf(QStringLiteral("dok: FV/1"));
    const int b = m.indexOf(QStringLiteral("dok: FV/2"));
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);   // by the entries' numbers
    EXPECT_TRUE(m.contains(QStringLiteral("-100,00"))) << m.toStdString();
}

// Uses the half-paid sample entry, which gives four rows: the booking (8), the payment (36), the
// payment term (1000) and the art 24d date (1001).
TEST_P(OperationsFrame, RowsColoursRemarksAndTheUpdateLine)
{
    zapisWzorcowy();
    // Set to yesterday relative to the day of the run, because the update line words the date as
    // "wczoraj" and a fixed date would not stay yesterday.
    exec(QStringLiteral("UPDATE RV_24D SET DATAWYKONANIA = ?"), {QDateTime(QDate::currentDate().addDays(-1), QTime(8, 0, 1))});
    TFrWyksiegowania f;
    wczytaj(f, 1);
    ASSERT_EQ(f.FTV->topLevelItemCount(), 4);
    const int koszt = wiersz(f, 8);
    const int termin = wiersz(f, 1000);
    const int art = wiersz(f, 1001);
    EXPECT_EQ(tlo(f, koszt), QColor(236, 255, 255));
    EXPECT_EQ(pismo(f, termin), QColor(Qt::red));
    EXPECT_EQ(tlo(f, termin), QColor(223, 228, 253));
    EXPECT_EQ(tlo(f, art), QColor(255, 255, 198));
    // The entry is due on 2013-01-24, and 30 days later is 2013-02-23.
    EXPECT_EQ(f.FTV->topLevelItem(termin)->text(17), QStringLiteral("30 dni od terminu płatn.upływa 23.02.2013"));
    // 615.00 of 1230.00 is unpaid, which is half, so half of the 1000.00 cost is taken out:
    // -500.00. The trailing space is part of the cell's text.
    EXPECT_EQ(f.FTV->topLevelItem(art)->text(14), QStringLiteral("-500,00 "));
    EXPECT_EQ(f.FTV->topLevelItem(koszt)->text(16), QStringLiteral("-1 000,00 "));
    EXPECT_EQ(f.FTV->topLevelItem(koszt)->text(0), QStringLiteral("2013-01-10"));
    EXPECT_EQ(f.lbDataAktualizacji->Markup(),
              QStringLiteral("<TextBlock><Run FontWeight=\"Bold\" Foreground=\"Red\" Background=\"lightyellow\"> Uwaga: "
                             "Automatyczna aktualizacja operacji jest wyłączona.</Run>  Operacje  dokumentu <Run "
                             "FontWeight=\"Bold\">FV/1</Run> aktualizowano <Run FontWeight=\"Bold\"> wczoraj o "
                             "08:00:01</Run> </TextBlock>"));
    EXPECT_EQ(f.DataAktualizacji, QDateTime(QDate::currentDate().addDays(-1), QTime(8, 0, 1)));
    EXPECT_FALSE(f.lbDataAktualizacji->isHidden());
}

// Nothing is paid, so the whole cost is at stake. Costs of 0.01 and 0.02 are highlighted, while
// 0.00 still has its art 24d row but without a colour. The smallest amount must not be lost to
// rounding or to a tolerance in the comparison.
TEST_P(OperationsFrame, AGroszIsHighlightedAndRowsFrom2100AreNotShown)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1.00", "0.01"});
    koszt({2, {2013, 1, 10}, {2013, 1, 24}, "1.00", "0.02"});
    koszt({3, {2013, 1, 10}, {2013, 1, 24}, "1.00", "0.00"});
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        TFrWyksiegowania f;
        wczytaj(f, id);
        const int art = wiersz(f, 1001);
        ASSERT_GE(art, 0);
        EXPECT_EQ(tlo(f, art), id == 3 ? QColor() : QColor(255, 255, 198));
    }
    // Due on 2100-01-01: the payment term's row is left out with its remark.
    koszt({4, {2099, 12, 20}, {2100, 1, 1}, "10.00", "10.00"});
    TFrWyksiegowania f;
    wczytaj(f, 4);
    // Only the booking row is left. The art 24d date, falling later than the term, is missing as
    // well.
    ASSERT_EQ(f.FTV->topLevelItemCount(), 1);
    EXPECT_EQ(TFrWyksiegowania::Dane(f.FTV->topLevelItem(0))->Typ, 8);
    EXPECT_EQ(f.FTV->topLevelItem(0)->text(17), QString());
}

// Company 2 starts its control on 2013-02-01 and the entry was booked on 2013-01-10, so the
// booking row lies before the start. The start is a row of its own, with Typ -100.
TEST_P(OperationsFrame, RowsBeforeTheControlStartAreGreyAndItsStartIsMarked)
{
    firma(2, 1, QStringLiteral("20130201"));
    koszt({5, {2013, 1, 10}, {2013, 1, 24}, "100.00", "100.00"}, 2);
    TFrWyksiegowania f;
    wczytaj(f, 5);
    const int start = wiersz(f, -100);
    ASSERT_GE(start, 0);
    EXPECT_EQ(tlo(f, start), QColor(9, 255, 70));
    EXPECT_EQ(pismo(f, start), QColor(0, 0, 128));
    EXPECT_EQ(f.FTV->topLevelItem(start)->text(17), QStringLiteral("Początek automat. kontroli oper. art 24d PDOF"));
    // Compared with the frame's own palette and not with a fixed colour, so the check holds under
    // whatever style the tests run with.
    EXPECT_EQ(tlo(f, wiersz(f, 8)), f.palette().color(QPalette::Base));
    // The automatic update on and no moment known.
    EXPECT_EQ(f.lbDataAktualizacji->Markup(), QStringLiteral(" Brak danych o dacie ostatniej aktualizacji"));
}

// TrybZaleglych remembers that list 6 was asked for. A load that stops at a message must not use
// it up; the first load that reaches the list does, and the following ones go back to list 4.
TEST_P(OperationsFrame, ListSixIsKeptAcrossAMessageForTheNextLoad)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "100.00", "100.00"});
    exec(QStringLiteral("UPDATE RV_ZAPIS SET NIEPODLEGA24D = 1 WHERE ID = 1"));
    TFrWyksiegowania f;
    // The entry is excluded, so the load ends at its message before the list is read. The flag
    // stays set and RV_24D stays empty.
    wczytaj(f, 1, false, true);
    EXPECT_TRUE(f.TrybZaleglych);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_24D")).toInt(), 0);
    exec(QStringLiteral("UPDATE RV_ZAPIS SET NIEPODLEGA24D = 0 WHERE ID = 1"));
    // The slot is called directly to repeat the load with the state the frame already holds. Going
    // through wczytaj would pass a new value for the list 6 flag and hide what is tested.
    f.tmWyksiegowaniaTimer();
    EXPECT_FALSE(f.TrybZaleglych);
    // List 6 rewrote the rows, so the moment is today's.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_24D WHERE ID_ZAPISU = 1")).toInt(), 1);
    EXPECT_TRUE(f.lbDataAktualizacji->Markup().contains(QStringLiteral(" dzisiaj o "))) << f.lbDataAktualizacji->Markup().toStdString();
    // Then 4 again: nothing is rewritten.
    exec(QStringLiteral("UPDATE RV_24D SET DATAWYKONANIA = ?"), {QDateTime(QDate::currentDate().addDays(-2), QTime(1, 2, 3))});
    f.tmWyksiegowaniaTimer();
    EXPECT_TRUE(f.lbDataAktualizacji->Markup().contains(QStringLiteral(" przedwczoraj o 01:02:03")));
}

// Dropping the table makes the load fail once the entry's checks have passed. The user gets one
// message, the waiting text gives way to the error, and the timer stops, so the same failure is
// not reported again at each tick.
TEST_P(OperationsFrame, AnErrorDuringALoadIsShownAndEndsTheWaiting)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "100.00", "100.00"});
    exec(QStringLiteral("DROP TABLE RV_24D"));
    TFrWyksiegowania f;
    wczytaj(f, 1);
    ASSERT_EQ(presenter->messages().size(), 1);
    EXPECT_NE(komunikat(f), QStringLiteral("CZEKAJ...."));
    EXPECT_TRUE(komunikat(f).contains(QStringLiteral("Nie udało się wczytać operacji"))) << komunikat(f).toStdString();
    EXPECT_FALSE(f.tmWyksiegowania.isActive());
}

TEST_P(OperationsFrame, LayoutsAndSortOrder)
{
    // Collects the headers of the columns not hidden, in column order. Both layouts keep hidden
    // columns too: the default one has 18 columns and shows 9, layout B has 14 and shows 12.
    auto widoczne = [](TFrWyksiegowania& f) {
        QStringList w;
        for (int i = 0; i < f.FTV->columnCount(); ++i)
            if (!f.FTV->isColumnHidden(i))
                w << f.FTV->headerItem()->text(i);
        return w;
    };
    TFrWyksiegowania a;
    EXPECT_EQ(a.FTV->columnCount(), 18);
    EXPECT_EQ(widoczne(a), (QStringList{"Data operacji", "Operacja", "Nr dokumentu", "Kwota operacji", "Pozost. do zapł.",
                                        "Zaległe operacje", "Zmiana dochodu", "Zmiana dochodu narastająco", "Uwagi"}));
    qx::book_ui::TFWyksiegowania24dPDOF okno;
    TFrWyksiegowania& b = *okno.FrWyksiegowania;
    EXPECT_EQ(b.FTV->columnCount(), 14);
    EXPECT_EQ(widoczne(b), (QStringList{"Data", "Typ dokumentu", "Nr dokumentu", "Zapłacono", "Pozost. do zapł.",
                                        "Do zaksięgow. w koszty", "Zaksięgow. w koszty", "Zaksięgow. w przych.",
                                        "Koszty po zaksięgow.", "Przychody po zaksięgow.", "Zaksięgow. narast.",
                                        "Pozostało do zaksięgow."}));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Operacje związane z art 24d PDOF"));
    EXPECT_EQ(okno.BAnuluj->text(), QStringLiteral("Zamknij"));
    // Not under a list window: no document to open, no properties.
    zapisWzorcowy();
    wczytaj(b, 1);
    b.FTV->setCurrentItem(b.FTV->topLevelItem(0));
    int wywolania = 0;
    // Counts the calls to the properties window. The frame here has no list window as its owner,
    // so the click must not get this far.
    qx::book_ui::UslugiWlasciwosciObiektu.PokazWlasciwosciObiektu = [&](QWidget*, int, int) { ++wywolania; };
    b.pmWyksiegowaniaPopup();
    EXPECT_FALSE(b.mPokazDokument->isEnabled());
    b.mPokazPowiazaniaClick();
    EXPECT_EQ(wywolania, 0);
    // The service is global and its lambda refers to a local counter, so it has to be cleared
    // before the test returns.
    qx::book_ui::UslugiWlasciwosciObiektu = {};

    // The argument holds column and direction in one number: its size is the column counted from 1
    // and a minus means descending. So -3 gives column index 2, descending, and 1 gives index 0.
    // Zero means no sorting: the column is -1, the arrow is hidden and PierwszeSortowanie stays
    // set.
    a.UstawSortowanie(0);
    EXPECT_EQ(a.SortColumn(), -1);
    EXPECT_EQ(a.SortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(a.ObrazekSortowania, 0);
    EXPECT_FALSE(a.FTV->header()->isSortIndicatorShown());
    EXPECT_TRUE(a.PierwszeSortowanie);
    a.UstawSortowanie(-3);
    EXPECT_EQ(a.SortColumn(), 2);
    EXPECT_EQ(a.FTV->headerItem()->text(a.SortColumn()), QStringLiteral("Nr dokumentu"));
    EXPECT_EQ(a.SortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(a.ObrazekSortowania, 2);
    EXPECT_TRUE(a.FTV->header()->isSortIndicatorShown());
    EXPECT_EQ(a.Sortowanie(), -3);
    // Later calls draw the other arrow image.
    a.UstawSortowanie(1);
    EXPECT_EQ(a.ObrazekSortowania, 2);
    EXPECT_EQ(a.Sortowanie(), 1);
}

// The steps build on one another: the same asset and frame are kept, and each change removes the
// obstacle reported just before, so that the next load gets one check further. Their order
// therefore can't be changed.
TEST_P(OperationsFrame, AssetStatusMessagesFollowTheChecks)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "0.00"});
    exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, NIEPODLEGA24D, ID_ZAPISU_ZWERYFIKOWANE) "
                        "VALUES (7, 1, 'Koparka', 1, 0)"));
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) VALUES (70, 7, 1, 0)"));
    exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU) VALUES (71, 7, 0)"));
    TFrWyksiegowania f;
    // For example, message 5 appears while the asset is excluded and goes in the next step, where
    // 2 takes its place. Message 4, there from the start, lasts until verification is reached and
    // passed, and 1 is never touched.
    struct {
        const char* nazwa;
        const char* zmiana;
        QString tekst;
        QList<int> komunikaty;
    } const kroki[] = {
        {"excluded", "", QStringLiteral("Ten środek trwały został wyłączony"), {1, 4, 5}},
        {"no acceptance entry", "UPDATE RV_SRODEK_TRWALY SET NIEPODLEGA24D = 0",
         QStringLiteral("Operacja przyjęcia środka trwałego nie została powiązana"), {1, 2, 4}},
        {"an expense without its entry", "UPDATE RV_ST_OPERACJA SET ID_ZAPISU = 1",
         QStringLiteral("nie zostały przypisane do dokumentów"), {1, 3, 4}},
        {"not verified", "UPDATE RV_ST_WYDATEK SET ID_ZAPISU = 1",
         QStringLiteral("nie zostało przez użytkownika zweryfikowane"), {1, 4}},
        {"no instalments", "UPDATE RV_SRODEK_TRWALY SET ID_ZAPISU_ZWERYFIKOWANE = 1",
         QStringLiteral("nie ma zaksięgowanych rat amortyzacyjnych"), {1}},
        {"the list", "INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU, DATA_OPERACJI, KWOTA_DW) VALUES "
                     "(72, 7, 3, 0, '2013-02-28', 1000000)",
         QString(), {1}},
    };
    // A message the frame does not set stays; a later check's message
    // stays until a load reaches that check.
    exec(QStringLiteral("INSERT INTO RV_KOMUNIKATY_OBIEKTOW (ID_TYPU_OBIEKTU, ID_OBIEKTU, ID_KOMUNIKATU) VALUES (31, 7, 1), "
                        "(31, 7, 4)"));
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.nazwa);
        if (*k.zmiana)
            exec(QString::fromLatin1(k.zmiana));
        // The asset flag makes the frame read 7 as an asset's id and not as an entry's.
        wczytaj(f, 7, true);
        if (k.tekst.isEmpty()) {
            EXPECT_TRUE(f.mlInformacja->isHidden());
            EXPECT_GE(wiersz(f, 1001), 0);
        } else {
            EXPECT_TRUE(komunikat(f).contains(k.tekst)) << komunikat(f).toStdString();
        }
        EXPECT_EQ(komunikatySrodka(7), k.komunikaty);
    }
}

// With a list window as owner the menu can open documents, depending on the row's type. Booking
// and payment rows stand for real objects; the rows 1000 and 1001 are only dates, so they have
// neither a document nor properties.
TEST_P(OperationsFrame, UnderAListWindowTheMenuOpensTheRowsDocuments)
{
    zapisWzorcowy();
    // Declared before the frame so that it is destroyed after it; an owner going first would
    // delete a child that lives on the stack.
    TFBrowser lista;
    TFrWyksiegowania f(&lista);
    wczytaj(f, 1);
    QList<std::pair<int, int>> pokazane;
    qx::book_ui::UslugiWlasciwosciObiektu.PokazWlasciwosciObiektu = [&](QWidget*, int typ, int id) {
        pokazane << std::make_pair(typ, id);
    };
    struct {
        int typ;
        bool dokument;
        bool wlasciwosci;
    } const przypadki[] = {{8, false, true}, {36, true, true}, {1000, false, false}, {1001, false, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.typ);
        const int w = wiersz(f, p.typ);
        ASSERT_GE(w, 0);
        f.FTV->setCurrentItem(f.FTV->topLevelItem(w));
        f.pmWyksiegowaniaPopup();
        // The entry's own booking row is the entry shown: nothing to open.
        EXPECT_EQ(f.mPokazDokument->isEnabled(), p.dokument);
        EXPECT_EQ(f.mPokazPowiazania->isEnabled(), p.wlasciwosci);
        // Clicked for the disabled rows too. The list compared below has just two pairs, which
        // proves that the handler itself ignores rows without an object.
        f.mPokazPowiazaniaClick();
    }
    const int wplata = TFrWyksiegowania::Dane(f.FTV->topLevelItem(wiersz(f, 36)))->IdOperacji;
    EXPECT_EQ(pokazane, (QList<std::pair<int, int>>{{8, 1}, {36, wplata}}));
    // Without the properties window: it says so.
    qx::book_ui::UslugiWlasciwosciObiektu = {};
    f.FTV->setCurrentItem(f.FTV->topLevelItem(wiersz(f, 8)));
    f.mPokazPowiazaniaClick();
    ASSERT_FALSE(presenter->messages().isEmpty());
    EXPECT_EQ(presenter->messages().last().text, qx::NiedostepnaFunkcja);
}

// The window of an entry written off and back, as the internal-document
// item window opens it. With QX_SCREENSHOT_DIR set its picture is written
// as art24d-operations.png.
TEST_P(OperationsFrame, TheWindowShowsAnEntryWrittenOffAndBack)
{
    // Half of 1230.00 is paid by the end of February, so 500.00 of the 1000.00 cost is written
    // off. The second 615.00 completes the payment in April and the 500.00 comes back.
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    zaplata(1, {2013, 2, 10}, "615.00");
    korekta(10, {2013, 2, 28}, {{1, "-500.00"}});
    zaplata(1, {2013, 4, 5}, "615.00");
    korekta(10, {2013, 4, 30}, {{1, "500.00"}});
    exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
    int wiersze = 0;
    QStringList operacje;
    // Has to be set up before the window opens, because PokazOperacje24dZapisu returns only after
    // the dialog closes. The results are copied to locals since the window is gone by then, and
    // reject ends the modal loop.
    gdyOtwarte<qx::book_ui::TFWyksiegowania24dPDOF>(
        [&](qx::book_ui::TFWyksiegowania24dPDOF* okno) {
            TFrWyksiegowania& f = *okno->FrWyksiegowania;
            wiersze = f.FTV->topLevelItemCount();
            for (int i = 0; i < wiersze; ++i)
                operacje << f.FTV->topLevelItem(i)->text(1);
            SaveScreenshot(*okno, QStringLiteral("art24d-operations.png"));
            okno->reject();
        },
        [](qx::book_ui::TFWyksiegowania24dPDOF* okno) {
            // Waits for a finished load with no other one pending; acting as soon as the window
            // opens would find the tree still empty.
            return okno->FrWyksiegowania->LiczbaWczytan > 0 && !okno->FrWyksiegowania->tmWyksiegowania.isActive();
        });
    qx::book_ui::PokazOperacje24dZapisu(nullptr, 1);
    // Two corrections and two art 24d dates leave four rows for the booking, its term and the two
    // payments.
    EXPECT_EQ(wiersze, 8);
    EXPECT_EQ(operacje.count(QStringLiteral("DW -zm. kosztów")), 2);
    EXPECT_EQ(operacje.count(QStringLiteral("Termin art. 24d")), 2);
}

// Runs every test above once for each engine, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Db, OperationsFrame, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace operations_frame_test
} // namespace qx::test::art24d
