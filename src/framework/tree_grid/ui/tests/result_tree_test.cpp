// SPDX-License-Identifier: GPL-3.0-or-later
// The result tree frame: columns and texts by field kind, the exact sort
// and the order flipping on every header click.
#include "framework/tree_grid/result_tree.h"

#include "core/data/dataset.h"

#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx {
namespace {

QString plainText(QString s)
{
    return s.replace(QChar(0x00A0), u' ');
}

// Reads one column from top to bottom in the present row order, so comparing the list checks both
// the texts and the sort. Padding is trimmed here; the test that cares about it reads the item
// directly.
QStringList kolumna(const TFrHNTree& f, int k)
{
    QStringList w;
    for (int i = 0; i < f.FTV->topLevelItemCount(); ++i)
        w << plainText(f.FTV->topLevelItem(i)->text(k)).trimmed();
    return w;
}

// The frame is loaded from rows in memory, so no database is needed. dane is declared before ramka
// and is therefore destroyed after it.
class ResultTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The nulls carry their type (boolean, text, 64-bit integer), so each can be shown by its
        // field's kind. KWOTA is a double in whole units, RAZEM an integer in 1/10000.
        dane.Attach(qx::db::Result::fromRows(
            {QStringLiteral("NR"), QStringLiteral("ZAPLACONY"), QStringLiteral("KWOTA"), QStringLiteral("RAZEM"),
             QStringLiteral("KIEDY"), QStringLiteral("OPIS")},
            {
                {qlonglong(3), true, -1234.5, qlonglong(167772170000), QDateTime(QDate(2024, 5, 2), QTime(23, 0)),
                 QStringLiteral("b")},
                {qlonglong(1), false, 12.0, qlonglong(167772160000), QDateTime(QDate(2024, 5, 2), QTime(8, 0)),
                 QStringLiteral("B")},
                {qlonglong(2), QVariant(QMetaType(QMetaType::Bool)), 999.99, qlonglong(10000000),
                 QDateTime(QDate(2024, 4, 30), QTime(12, 0)), QVariant(QMetaType(QMetaType::QString))},
                {qlonglong(4), true, 1000.0, QVariant(QMetaType(QMetaType::LongLong)),
                 QDateTime(QDate(2024, 5, 3), QTime(1, 0)), QStringLiteral("a")},
            }));
        // Must precede the loading. NR is the same integer type and shows as a plain 3; only this
        // call makes RAZEM an amount. The lower-case name also shows that case does not matter in
        // the match.
        ramka.UstawTypPola(QStringLiteral("razem"), TypPola::Kwota);
        ramka.WczytajDane(&dane);
    }
    TDataSet dane;
    TFrHNTree ramka;
};

TEST_F(ResultTree, OneColumnPerFieldWithItsKindsTexts)
{
    ASSERT_EQ(ramka.FTV->columnCount(), 6);
    EXPECT_EQ(ramka.FTV->headerItem()->text(0), QStringLiteral("NR"));
    EXPECT_EQ(ramka.FTV->headerItem()->text(5), QStringLiteral("OPIS"));
    EXPECT_FALSE(ramka.PanelCzekajNaWierzchu());
    EXPECT_EQ(ramka.pnWait->text(), QStringLiteral("Czekaj"));
    // The null in the third row reads as NIE, like false.
    EXPECT_EQ(kolumna(ramka, 1), (QStringList{QStringLiteral("TAK"), QStringLiteral("NIE"), QStringLiteral("NIE"),
                                              QStringLiteral("TAK")}));
    EXPECT_EQ(kolumna(ramka, 2), (QStringList{QStringLiteral("-1 234,50"), QStringLiteral("12,00"),
                                              QStringLiteral("999,99"), QStringLiteral("1 000,00")}));
    // 167772170000 / 10000 = 16 777 217,00; the null in the last row reads as 0,00.
    EXPECT_EQ(kolumna(ramka, 3), (QStringList{QStringLiteral("16 777 217,00"), QStringLiteral("16 777 216,00"),
                                              QStringLiteral("1 000,00"), QStringLiteral("0,00")}));
    // Only the date is shown, though the values carry times.
    EXPECT_EQ(kolumna(ramka, 4), (QStringList{QStringLiteral("2024-05-02"), QStringLiteral("2024-05-02"),
                                              QStringLiteral("2024-04-30"), QStringLiteral("2024-05-03")}));
    // The raw cell has a space on each side, which the kolumna helper would have trimmed away.
    EXPECT_EQ(ramka.FTV->topLevelItem(0)->text(0), QStringLiteral(" 3 "));
    EXPECT_EQ(kolumna(ramka, 5), (QStringList{QStringLiteral("b"), QStringLiteral("B"), QString(), QStringLiteral("a")}));
    // Numbers stand right, booleans in the centre and texts left; the mask drops the vertical
    // alignment bits before comparing.
    EXPECT_EQ(ramka.FTV->topLevelItem(0)->textAlignment(0) & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    EXPECT_EQ(ramka.FTV->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    EXPECT_EQ(ramka.FTV->topLevelItem(0)->textAlignment(5) & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    // Columns are as wide as their widest cell.
    const QFontMetrics miara(ramka.FTV->font());
    EXPECT_GE(ramka.FTV->columnWidth(3), miara.horizontalAdvance(ramka.FTV->topLevelItem(0)->text(3)));
}

TEST_F(ResultTree, AmountsSortExactlyAndTheOrderFlipsOnEveryClick)
{
    // The rows already stand in ascending order of KWOTA, so the first click changes only the
    // recorded order, 1 for ascending.
    ramka.FTVColumnClick(2);
    EXPECT_EQ(ramka.PorzadekSortowania(), 1);
    EXPECT_EQ(kolumna(ramka, 2), (QStringList{QStringLiteral("-1 234,50"), QStringLiteral("12,00"),
                                              QStringLiteral("999,99"), QStringLiteral("1 000,00")}));
    // Sorting by value puts 1 000,00 above 999,99; comparing the shown texts would place the 9
    // first.
    ramka.FTVColumnClick(2);
    EXPECT_EQ(ramka.PorzadekSortowania(), 2);
    EXPECT_EQ(kolumna(ramka, 2), (QStringList{QStringLiteral("1 000,00"), QStringLiteral("999,99"),
                                              QStringLiteral("12,00"), QStringLiteral("-1 234,50")}));
    EXPECT_EQ(ramka.FTV->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // A third click returns to ascending, so that the next one, on another column, has to flip to
    // descending: the direction belongs to the frame and not to a column.
    ramka.FTVColumnClick(2);
    // A new column after an ascending sort sorts descending.
    ramka.FTVColumnClick(3);
    EXPECT_EQ(ramka.KolumnaSortowania(), 3);
    EXPECT_EQ(ramka.PorzadekSortowania(), 2);
    EXPECT_EQ(ramka.FTV->header()->sortIndicatorSection(), 3);
    // 16 777 217 and 16 777 216 differ, though not in single precision.
    EXPECT_EQ(kolumna(ramka, 3), (QStringList{QStringLiteral("16 777 217,00"), QStringLiteral("16 777 216,00"),
                                              QStringLiteral("1 000,00"), QStringLiteral("0,00")}));
    // Ascending again, with the null amount first because it counts as zero.
    ramka.FTVColumnClick(3);
    EXPECT_EQ(kolumna(ramka, 3).first(), QStringLiteral("0,00"));
    // Rows 2 and 3 are now 16 777 216 and 16 777 217; a negative result means the comparison tells
    // them apart in the right direction.
    EXPECT_LT(ramka.FTVCompare(ramka.FTV->topLevelItem(2), ramka.FTV->topLevelItem(3)), 0);
}

TEST_F(ResultTree, BooleansAndTextsSortAsTextDateTimesByTheDate)
{
    // The booleans compare by their shown words, NIE before TAK.
    ramka.FTVColumnClick(1);
    EXPECT_EQ(kolumna(ramka, 1), (QStringList{QStringLiteral("NIE"), QStringLiteral("NIE"), QStringLiteral("TAK"),
                                              QStringLiteral("TAK")}));
    // Letters compare by character code, b (98), a (97), B (66), with the null text last; ignoring
    // case would have put b and B side by side.
    ramka.FTVColumnClick(5);   // descending
    EXPECT_EQ(kolumna(ramka, 5), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("B"), QString()}));
    // Before this click the NR order is 3, 4, 1, 2. Rows 3 (23:00) and 1 (8:00) share 2 May, and 3
    // stays ahead: the time is ignored and the sort is stable. Comparing full date-times would put
    // 1 first.
    ramka.FTVColumnClick(4);   // ascending: equal dates keep their order
    EXPECT_EQ(kolumna(ramka, 0), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"),
                                              QStringLiteral("4")}));
}

TEST(ResultTreeLoad, NoRowsGiveTheColumnsOnlyAndAFailureLeavesTheWaitPanel)
{
    TFrHNTree ramka;
    TDataSet pusty;
    pusty.Attach(qx::db::Result::fromRows({QStringLiteral("A"), QStringLiteral("B")}, {}));
    ramka.WczytajDane(&pusty);
    EXPECT_EQ(ramka.FTV->columnCount(), 2);
    EXPECT_EQ(ramka.FTV->topLevelItemCount(), 0);
    EXPECT_FALSE(ramka.PanelCzekajNaWierzchu());
    // A null data set is accepted and leaves the columns from the earlier load.
    ramka.WczytajDane(nullptr);
    EXPECT_EQ(ramka.FTV->columnCount(), 2);

    TDataSet bezPolaczenia;   // cannot be opened
    // The wait panel comes to the front when opening fails, and the two columns of the last good
    // load remain.
    ramka.WczytajDane(&bezPolaczenia);
    EXPECT_TRUE(ramka.PanelCzekajNaWierzchu());
    EXPECT_EQ(ramka.FTV->columnCount(), 2);
}

TEST(ResultWindow, OkClosesAndFreesIt)
{
    // QPointer turns null once the window is destroyed. The test never deletes the window itself,
    // so a null at the end shows that closing it did.
    QPointer<TFWynikiGrid> okno = new TFWynikiGrid;
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("FWynikiGrid"));
    EXPECT_EQ(okno->size(), QSize(922, 585));
    EXPECT_EQ(okno->BOK->text(), QStringLiteral("OK"));
    // Queued before exec(), which blocks in its own event loop; the timer fires inside that loop
    // and presses the button. Without it exec() would not return.
    QTimer::singleShot(0, [&] { okno->BOK->click(); });
    EXPECT_EQ(okno->exec(), int(QDialog::Accepted));
    // A deferred delete waits for an event loop, and none runs after exec() returns, so the
    // pending deletions are delivered by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
}

} // namespace
} // namespace qx
