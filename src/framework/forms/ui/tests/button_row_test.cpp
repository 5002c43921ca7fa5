// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/button_row.h"
#include "framework/forms/widgets.h"
#include "support/captions.h"

#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qx {
namespace {

// A list window's bottom row: shortcut labels before their buttons, a
// stretch, the closing button last, under a part that takes the rest.
struct Okno {
    // Seven buttons go in, each with its label, and both lists are filled in step, so index i
    // names a button and its own label in either one. The key given is 0, which matches nothing:
    // the labels only show their text here.
    Okno()
    {
        auto* uklad = new QVBoxLayout(&okno);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->addWidget(new QWidget(&okno), 1);
        pasek = new QWidget(&okno);
        pasek->setMinimumHeight(43);
        auto* wiersz = new TUkladPrzyciskow(pasek);
        for (const char* napis : {"&Dodaj", "&Popraw", "&Usuń", "Przydziel do grupy", "Dodaj zest. faktur",
                                  "&E-dokumenty"}) {
            TQXShortcutLabel* l = nullptr;
            przyciski << DodajPrzyciskZeSkrotem(pasek, wiersz, QString::fromUtf8(napis), QStringLiteral("F5"), 0, l);
            etykiety << l;
        }
        wiersz->addStretch(1);
        TQXShortcutLabel* l = nullptr;
        przyciski << DodajPrzyciskZeSkrotem(pasek, wiersz, QStringLiteral("&Zamknij"), QStringLiteral("Esc"), 0, l);
        etykiety << l;
        uklad->addWidget(pasek);
        okno.resize(1400, 400);
        okno.show();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&okno));
    }
    // Resizes the window and lets the event loop run, so that the geometry read afterwards is that
    // of the new layout.
    void szerokosc(int w)
    {
        okno.resize(w, 400);
        QTest::qWait(20);
        QCoreApplication::processEvents();
    }
    QWidget okno;
    QWidget* pasek;
    QList<TQXButton*> przyciski;
    QList<TQXShortcutLabel*> etykiety;
};

TEST(ButtonRow, OneLineWhileItFitsThenWrapsWithEveryCaptionWhole)
{
    Okno o;
    // The cast relies on Okno having put a TUkladPrzyciskow on the bar.
    const int jednaLinia = static_cast<TUkladPrzyciskow*>(o.pasek->layout())->SzerokoscJednejLinii();
    // The widths stand on both sides of the limit: at exactly jednaLinia the row must still be one
    // line, one pixel less must wrap it.
    for (int w : {jednaLinia + 200, jednaLinia, jednaLinia - 1, 500, 260}) {
        o.szerokosc(w);
        EXPECT_EQ(test::UcieteNapisy(&o.okno), QStringList()) << w;
        // Collects the vertical centres of the buttons; buttons on one line share a centre, so the
        // size of the set is the number of lines.
        QSet<int> linie;
        for (int i = 0; i < o.przyciski.size(); ++i) {
            const TQXButton* b = o.przyciski[i];
            const TQXShortcutLabel* l = o.etykiety[i];
            linie.insert(b->geometry().center().y());
            // Each label stays just before its button, on its line.
            EXPECT_LT(l->geometry().right(), b->geometry().left()) << w;
            // Dividing by 4 leaves room for a small difference in height between label and button:
            // centres 21 and 23 both give 5.
            EXPECT_EQ(l->geometry().center().y() / 4, b->geometry().center().y() / 4) << w;
            EXPECT_TRUE(o.pasek->rect().contains(b->geometry())) << w;
        }
        if (w >= jednaLinia) {
            EXPECT_EQ(linie.size(), 1) << w;
            EXPECT_EQ(o.pasek->height(), 43) << w;
            // The stretch keeps the closing button at the right edge.
            EXPECT_GT(o.przyciski.last()->geometry().right(), w - 20) << w;
        } else {
            EXPECT_GT(linie.size(), 1) << w;
            EXPECT_GT(o.pasek->height(), 43 + 20) << w;
        }
    }
}

TEST(ButtonRow, AHiddenButtonTakesNoRoomAndShowsAgainInItsPlace)
{
    Okno o;
    // The label is an item of its own in the layout, so it has to be hidden together with its
    // button.
    o.przyciski[3]->hide();
    o.etykiety[3]->hide();
    o.szerokosc(400);
    EXPECT_EQ(test::UcieteNapisy(&o.okno), QStringList());
    o.przyciski[3]->show();
    o.etykiety[3]->show();
    // One pixel wider than before, because a resize to the same size would change nothing.
    o.szerokosc(401);
    EXPECT_EQ(test::UcieteNapisy(&o.okno), QStringList());
    // Turns a position into reading order, the line first and then the place on it: top 0, left
    // 300 gives 300, while top 30, left 0 gives 300000. Button 2 must come before button 3 again.
    EXPECT_LT(o.przyciski[2]->geometry().top() * 10000 + o.przyciski[2]->geometry().left(),
              o.przyciski[3]->geometry().top() * 10000 + o.przyciski[3]->geometry().left());
}

} // namespace
} // namespace qx
