// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/cell_icon.h"
#include "framework/grid/column_chooser.h"
#include "framework/grid/db_grid.h"
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace qx {
namespace {

// The box of the pixels that are no longer white.
QRect paintedBox(const QImage& image)
{
    // Starts as a null rectangle, and uniting a pixel with a null rectangle yields just that
    // pixel. An image left all white therefore returns an invalid box, which the tests read as
    // "nothing was drawn".
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(BrowseImageList, PicturesAreSixteenBySixteenAndNotBlank)
{
    // Asserted first because an empty list would let the loop below pass without checking
    // anything.
    ASSERT_GE(BrowseImageList().size(), 8);
    for (const QPixmap& p : BrowseImageList()) {
        EXPECT_EQ(p.size(), QSize(16, 16));
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so painting has ended
        // before the pixels are read.
        QPainter(&image).drawPixmap(0, 0, p);
        EXPECT_TRUE(paintedBox(image).isValid());
    }
}

// One table row: the cell's column and text go in, textAfter is what must remain in the text
// passed by reference, and drawn tells whether any pixel may change.
struct IconCase {
    const char* name;
    int column;
    bool blankOthers;
    const char* text;
    int imageIndex;
    const char* textAfter;
    bool drawn;
};

TEST(DrawCellIcon, DrawsInPlaceOfTheValueInItsColumnOnly)
{
    // The icon column is 3 and the value "T" throughout. "  T " matches despite its blanks, "TT"
    // does not; column 2 keeps its text even with blankOthers set; index 99 still empties the text
    // but paints nothing.
    const IconCase cases[] = {
        {"value with blanks around", 3, false, "  T ", 0, "", true},
        {"value exactly", 3, true, "T", 1, "", true},
        {"other text, others blanked", 3, true, "N", 0, "", false},
        {"other text kept", 3, false, "N", 0, "N", false},
        {"value inside a longer text", 3, false, "TT", 0, "TT", false},
        {"another column", 2, true, "T", 0, "T", false},
        {"picture beyond the list", 3, false, "T", 99, "", false},
    };
    const QRect cell(10, 4, 60, 22);
    for (const IconCase& c : cases) {
        QImage image(80, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QString text = QString::fromUtf8(c.text);
        {
            // The inner block ends the painter before paintedBox reads the image.
            QPainter painter(&image);
            DrawCellIcon(c.column, c.blankOthers, QStringLiteral("T"), c.imageIndex, 3, &painter, cell, text);
        }
        EXPECT_EQ(text, QString::fromUtf8(c.textAfter)) << c.name;
        const QRect box = paintedBox(image);
        EXPECT_EQ(box.isValid(), c.drawn) << c.name;
        if (c.drawn) {
            // Centred: within the 16 by 16 square in the middle of the cell.
            const QRect square(cell.left() + (cell.width() - 16) / 2, cell.top() + (cell.height() - 16) / 2, 16, 16);
            // Containment, not equality, since a picture may leave its own margins unpainted. Here
            // the square starts at 10 + (60 - 16) / 2 = 32 and 4 + (22 - 16) / 2 = 7.
            EXPECT_TRUE(square.contains(box)) << c.name;
        }
    }
}

class ColumnChooserTest : public ::testing::Test {
protected:
    // The model goes in first because the header has no sections to size without columns. Section
    // 2 gets its width before it is hidden, so that there is a width to restore. After the move
    // the view order is logical 3, 0, 1, 2.
    void SetUp() override
    {
        model.setColumnCount(4);
        model.setRowCount(3);
        model.setHorizontalHeaderLabels({QStringLiteral("Kod"), QStringLiteral("Nazwa"), QStringLiteral("NIP"),
                                         QStringLiteral("Kwota")});
        grid.setModel(&model);
        grid.resize(500, 300);
        QHeaderView* h = grid.horizontalHeader();
        h->resizeSection(0, 50);
        h->resizeSection(1, 140);
        h->resizeSection(2, 77);
        h->resizeSection(3, 90);
        h->hideSection(2);
        h->moveSection(h->visualIndex(3), 0);   // Kwota shown first
    }

    // Runs ConfigureColumns with `act` working on the shown dialog.
    bool configure(const std::function<void(TFKolumny&)>& act)
    {
        // The zero timer is queued before ConfigureColumns is entered and fires once the dialog's
        // event loop runs. `act` has to close the dialog, or the call would not return; `seen`
        // proves that it ran at all.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            seen = FKolumny != nullptr;
            if (FKolumny)
                act(*FKolumny);
        });
        const bool saved = ConfigureColumns(grid);
        EXPECT_TRUE(seen);
        EXPECT_EQ(FKolumny, nullptr);
        return saved;
    }
    static void tick(TFKolumny& d, int row, bool on)
    {
        // The row counts in view order, hidden columns included: row 1 is Kod (logical 0), row 3
        // is NIP (logical 2).
        d.ColumnsList->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // Declared before the grid so that it is destroyed after the view that uses it.
    QStandardItemModel model;
    TQXDBGrid grid;
};

TEST_F(ColumnChooserTest, ListsCaptionsInViewOrderTickedWhenVisible)
{
    QStringList captions;
    QList<bool> ticked;
    QString title, header;
    // Everything is copied out while the dialog is open, since FKolumny is null again once
    // configure() returns.
    configure([&](TFKolumny& d) {
        title = d.windowTitle();
        header = d.LName->text();
        for (int i = 0; i < d.ColumnsList->count(); ++i) {
            captions << d.ColumnsList->item(i)->text();
            ticked << (d.ColumnsList->item(i)->checkState() == Qt::Checked);
        }
        d.BAnuluj->click();
    });
    EXPECT_EQ(title, QStringLiteral("Konfiguracja kolumn"));
    EXPECT_EQ(header, QStringLiteral("Zaznacz kolumny, które mają być widoczne w tabeli"));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Kwota"), QStringLiteral("Kod"), QStringLiteral("Nazwa"),
                                     QStringLiteral("NIP")}));
    EXPECT_EQ(ticked, (QList<bool>{true, true, true, false}));
}

TEST_F(ColumnChooserTest, SaveShowsTickedHiddenWithTheirWidthAndHidesUnticked)
{
    EXPECT_TRUE(configure([](TFKolumny& d) {
        tick(d, 1, false);   // Kod
        tick(d, 3, true);    // NIP
        d.BOK->click();
    }));
    const QHeaderView* h = grid.horizontalHeader();
    EXPECT_TRUE(h->isSectionHidden(0));
    EXPECT_FALSE(h->isSectionHidden(2));
    EXPECT_EQ(h->sectionSize(2), 77);    // the width it had before it was hidden
    EXPECT_EQ(h->sectionSize(1), 140);   // ticked and visible: as it was
    EXPECT_EQ(h->sectionSize(3), 90);

    // Every column unticked: every column hidden.
    EXPECT_TRUE(configure([](TFKolumny& d) {
        for (int i = 0; i < d.ColumnsList->count(); ++i)
            tick(d, i, false);
        d.BOK->click();
    }));
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(h->isSectionHidden(c)) << c;
}

TEST_F(ColumnChooserTest, CancelChangesNoWidth)
{
    const QHeaderView* h = grid.horizontalHeader();
    QList<int> widths;
    // A hidden section reports size 0, so the list is 50, 140, 0, 90.
    for (int c = 0; c < 4; ++c)
        widths << h->sectionSize(c);
    EXPECT_FALSE(configure([](TFKolumny& d) {
        // One change in each direction: visible Kwota is unticked and hidden NIP ticked, so
        // applying either would show below.
        tick(d, 0, false);
        tick(d, 3, true);
        d.BAnuluj->click();
    }));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(h->sectionSize(c), widths.at(c)) << c;
    EXPECT_TRUE(h->isSectionHidden(2));
}

TEST(GridCellHook, TheDelegateHandsEveryDrawnCellToTheWindow)
{
    QStandardItemModel model(2, 2);
    model.setItem(0, 1, new QStandardItem(QStringLiteral(" T ")));
    model.setItem(1, 1, new QStandardItem(QStringLiteral("N")));
    TQXDBGrid grid;
    grid.setModel(&model);
    grid.resize(300, 120);
    QStringList seen;
    grid.OnDrawCell = [&](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        // Recorded before DrawCellIcon, which empties the text of both cells in this column.
        if (index.column() == 1)
            seen << text;
        DrawCellIcon(index.column(), true, QStringLiteral("T"), 0, 1, painter, rect, text);
    };
    // Renders the grid without showing it, which makes the delegate paint its cells.
    grid.grab();
    // How often and in which order cells are painted is not part of the check.
    seen.removeDuplicates();
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral(" T "), QStringLiteral("N")}));
}

} // namespace
} // namespace qx
