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

TEST(TFWybierzWydruk, EachNodeDataModeGivesItsNumber)
{
    enum Tryb { Pozycja, Rekord, Wskaznik, Identyfikator };
    const int wskazywane[] = {801, 802, 803};
    struct {
        Tryb tryb;
        int wybrany;
        QVariant tag;
    } przypadki[] = {
        {Pozycja, 0, 0}, {Pozycja, 2, 2}, {Rekord, 1, 12}, {Rekord, 2, 13},
        {Wskaznik, 1, 802}, {Identyfikator, 0, 11}, {Identyfikator, 2, 13},
    };
    for (const auto& p : przypadki) {
        TFWybierzWydruk d;
        d.WezlyZRekordem = p.tryb == Rekord;
        d.WezlyZWskaznikiem = p.tryb == Wskaznik;
        d.WezlyZIdentyfikatorem = p.tryb == Identyfikator;
        int dane = 0;
        if (p.tryb == Rekord) {
            d.DodajWydrukZDanymi(QStringLiteral("Rozrachunki"), 11, &dane);
            d.DodajWydrukZDanymi(QStringLiteral("Rejestr zakupów"), 12, &dane);
            QTreeWidgetItem* trzeci = d.DodajWydrukZDanymi(QStringLiteral("Rejestr sprzedaży"), 13, &dane);
            EXPECT_EQ(trzeci->text(0), QStringLiteral("Rejestr sprzedaży"));
            EXPECT_EQ(TFWybierzWydruk::Rekord(trzeci)->Dane, &dane);
        } else if (p.tryb == Wskaznik) {
            for (const int& w : wskazywane)
                d.DodajWydrukZWskaznikiem(QStringLiteral("Pozycja"), &w);
        } else {
            // In the position mode the ids are not what is returned.
            d.DodajWydruk(QStringLiteral("Rozrachunki"), 11);
            d.DodajWydruk(QStringLiteral("Rejestr zakupów"), 12);
            d.DodajWydruk(QStringLiteral("Rejestr sprzedaży"), 13);
        }
        const int wybrany = p.wybrany;
        test::gdyOtwarte<TFWybierzWydruk>([wybrany](TFWybierzWydruk* okno) {
            okno->Drzewo()->setCurrentItem(okno->Drzewo()->topLevelItem(wybrany));
            kliknij(okno, "BOK");
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted);
        EXPECT_EQ(d.Tag, p.tag) << p.tryb << " " << p.wybrany;
    }
}

TEST(TFWybierzWydruk, CancelLeavesTagZeroAndOkIsDisabledWithoutANode)
{
    TFWybierzWydruk d;
    d.DodajWydruk(QStringLiteral("A"), 5);
    EXPECT_EQ(d.Tag, QVariant(0));
    test::gdyOtwarte<TFWybierzWydruk>([](TFWybierzWydruk* okno) {
        auto* ok = okno->findChild<QPushButton*>(QStringLiteral("BOK"));
        EXPECT_TRUE(ok->isEnabled());
        okno->Drzewo()->setCurrentItem(nullptr);
        EXPECT_FALSE(ok->isEnabled());
        kliknij(okno, "BAnuluj");
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_EQ(d.Tag, QVariant(0));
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
