// SPDX-License-Identifier: GPL-3.0-or-later
// The report chooser: position in the plain mode, data in the data mode,
// cancel, and OK with nothing chosen.
#include "reports/wybierz_wydruk.h"
#include "support/when_modal.h"
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qx {
namespace wybierz_wydruk_test {

void kliknij(TFWybierzWydruk* d, const char* przycisk)
{
    d->findChild<QPushButton*>(QString::fromLatin1(przycisk))->click();
}

TEST(TFWybierzWydruk, PlainModeGivesThePositionDataModeTheData)
{
    struct {
        bool trybDanych;
        int wybrany;
        QVariant tag;
    } przypadki[] = {
        {false, 0, 0}, {false, 2, 2}, {true, 1, 702}, {true, 2, 703},
    };
    for (const auto& p : przypadki) {
        TFWybierzWydruk d;
        d.TrybDanych = p.trybDanych;
        d.DodajWydruk(QStringLiteral("Rozrachunki"), 11);
        d.DodajWydrukZDanymi(QStringLiteral("Rejestr zakupów"), 12, 702);
        QTreeWidgetItem* trzeci = d.DodajWydrukZDanymi(QStringLiteral("Rejestr sprzedaży"), 13, 703);
        EXPECT_EQ(trzeci->text(0), QStringLiteral("Rejestr sprzedaży"));
        const int wybrany = p.wybrany;
        test::gdyOtwarte<TFWybierzWydruk>([wybrany](TFWybierzWydruk* okno) {
            okno->Drzewo()->setCurrentItem(okno->Drzewo()->topLevelItem(wybrany));
            kliknij(okno, "BOK");
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted);
        EXPECT_EQ(d.Tag, p.tag) << p.trybDanych << " " << p.wybrany;
    }
}

TEST(TFWybierzWydruk, DoubleClickTakesTheNodeCancelTakesNothing)
{
    TFWybierzWydruk d;
    d.TrybDanych = true;
    d.DodajWydruk(QStringLiteral("A"), 5);
    d.DodajWydruk(QStringLiteral("B"), 6);
    test::gdyOtwarte<TFWybierzWydruk>([](TFWybierzWydruk* okno) {
        QTreeWidgetItem* b = okno->Drzewo()->topLevelItem(1);
        emit okno->Drzewo()->itemDoubleClicked(b, 0);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.Tag, QVariant(6));

    d.Tag = QVariant();
    test::gdyOtwarte<TFWybierzWydruk>([](TFWybierzWydruk* okno) { kliknij(okno, "BAnuluj"); });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_FALSE(d.Tag.isValid());
}

TEST(TFWybierzWydruk, OkWithoutANodeKeepsItOpen)
{
    TFWybierzWydruk d;
    d.UstawNaglowek(QStringLiteral("Wybierz wydruk"));
    d.PokazNazwy(false);
    test::gdyOtwarte<TFWybierzWydruk>([](TFWybierzWydruk* okno) {
        kliknij(okno, "BOK");
        EXPECT_TRUE(okno->isVisible());
        EXPECT_TRUE(okno->Naglowek()->isVisibleTo(okno));
        EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("LNazwa1"))->isVisibleTo(okno), false);
        kliknij(okno, "BAnuluj");
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
}

} // namespace wybierz_wydruk_test
} // namespace qx
