// SPDX-License-Identifier: GPL-3.0-or-later
// The fit check names each kind of fault of a shown window, and nothing in
// a window whose layout gives every part its room.
#include "support/form_fit.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {
namespace {

// Builds windows with known layout faults, or none, and checks the lines NiedopasowanieOkna
// reports for them. Both tests get their dialog from okno, which fills it through a callback and
// shows it before anything is measured. The first test walks a table of cases, each pairing a
// window with the expected start of a report line; the second uses StronyZakladek to reach a fault
// on a tab page that is not current. The sentence below supplies text too long for the narrow
// fixed widths.
const QString Dlugi = QStringLiteral("Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku");

// A dialog with a layout, its contents made by the case, shown.
std::unique_ptr<QDialog> okno(const std::function<void(QDialog&, QVBoxLayout&)>& zawartosc)
{
    auto o = std::make_unique<QDialog>();
    auto* uklad = new QVBoxLayout(o.get());
    zawartosc(*o, *uklad);
    o->show();
    // A window that never appears is recorded as a failure, but the dialog is still returned, so
    // the calling test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(o.get()));
    // Delivers events still queued after showing, such as layout requests, so that sizes are
    // settled before measuring.
    QCoreApplication::processEvents();
    return o;
}

TEST(FormFit, EachKindOfFaultIsNamed)
{
    const struct {
        const char* nazwa;
        std::function<void(QDialog&, QVBoxLayout&)> zawartosc;
        const char* blad;   // what one line names; empty: the window fits
    } przypadki[] = {
        {"fits",
         [](QDialog& o, QVBoxLayout& u) {
             u.addWidget(new QLabel(Dlugi, &o));
             auto* z = new QLabel(Dlugi + u' ' + Dlugi, &o);
             // Wrapping lets the layout trade width for height, so text twice as long must still
             // count as fitting.
             z->setWordWrap(true);
             u.addWidget(z);
             u.addWidget(new QGroupBox(QStringLiteral("Dopłaty i korekty"), &o));
             u.addWidget(new QPushButton(QStringLiteral("Zaksięgowany"), &o));
         },
         ""},
        {"label narrower than its text",
         [](QDialog& o, QVBoxLayout& u) {
             auto* l = new QLabel(Dlugi, &o);
             // A fixed width overrides the size hint, so the layout cannot widen the label to suit
             // its text.
             l->setFixedWidth(60);
             u.addWidget(l);
         },
         "etykieta"},
        {"wrapped label lower than its lines",
         [](QDialog& o, QVBoxLayout& u) {
             auto* l = new QLabel(Dlugi, &o);
             l->setWordWrap(true);
             // At 120 pixels wide the sentence needs several lines, while 18 pixels of height
             // leaves room for about one.
             l->setFixedSize(120, 18);
             u.addWidget(l);
         },
         "etykieta"},
        {"group box title cut",
         [](QDialog& o, QVBoxLayout& u) {
             auto* g = new QGroupBox(Dlugi, &o);
             g->setFixedWidth(80);
             u.addWidget(g);
         },
         "ramka"},
        {"tabs behind the scroll arrows",
         [](QDialog& o, QVBoxLayout& u) {
             auto* z = new QTabWidget(&o);
             for (int i = 0; i < 6; ++i)
                 z->addTab(new QWidget(z), QStringLiteral("Zakładka numer %1").arg(i));
             // Six tabs need more than 200 pixels, so the bar cannot show them all at once.
             z->setFixedWidth(200);
             u.addWidget(z);
         },
         "zakładka"},
        {"tab of two lines in a bar of one",
         [](QDialog& o, QVBoxLayout& u) {
             auto* z = new QTabWidget(&o);
             z->addTab(new QWidget(z), QStringLiteral("Kwoty niepodlegające\nzaliczeniu w koszty"));
             u.addWidget(z);
         },
         "zakładka"},
        {"form scrolls sideways",
         [](QDialog& o, QVBoxLayout& u) {
             auto* s = new QScrollArea(&o);
             auto* w = new QWidget;
             w->setMinimumSize(600, 50);
             s->setWidget(w);
             // Resizing stops at the widget's minimum: 600 pixels of content in an area 200 wide
             // leaves at least 400 out of view.
             s->setWidgetResizable(true);
             s->setFixedWidth(200);
             u.addWidget(s);
         },
         "przewija się w bok"},
        {"form cut at the side of an area without a sideways bar",
         [](QDialog& o, QVBoxLayout& u) {
             auto* s = new QScrollArea(&o);
             // With the bar switched off the content is still 600 pixels wide, and the same report
             // is expected although no scroll bar shows.
             s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             auto* w = new QWidget;
             w->setMinimumSize(600, 50);
             s->setWidget(w);
             s->setWidgetResizable(true);
             s->setFixedWidth(200);
             u.addWidget(s);
         },
         "przewija się w bok"},
        {"widget outside its parent",
         [](QDialog& o, QVBoxLayout& u) {
             auto* p = new QWidget(&o);
             p->setFixedSize(200, 40);
             auto* b = new QPushButton(QStringLiteral("Wybierz"), p);
             // The parent has no layout, so this geometry stands: the button ends at 180 + 80 =
             // 260, 60 pixels past the parent's width of 200.
             b->setGeometry(180, 5, 80, 25);
             u.addWidget(p);
         },
         "poza"},
        {"window past the screen",
         [](QDialog& o, QVBoxLayout& u) {
             const QRect e = o.screen()->availableGeometry();
             // A minimum 100 pixels above the available width keeps the window from being fitted
             // to the screen.
             o.setMinimumWidth(e.width() + 100);
         },
         "okno poza ekranem"},
        {"title wider than its title bar",
         [](QDialog& o, QVBoxLayout& u) {
             o.setWindowTitle(Dlugi);
             o.setFixedWidth(200);
         },
         "tytuł"},
        {"title the window manager elides on a window as wide as the screen",
         [](QDialog& o, QVBoxLayout& u) {
             const QRect e = o.screen()->availableGeometry();
             o.setWindowTitle(Dlugi + u' ' + Dlugi + u' ' + Dlugi + u' ' + Dlugi);
             o.winId();   // framed: the frame's width is known
             // Subtracting the frame makes the outer width equal the available width: with 1920
             // available and a frame adding 8, the client area gets 1912. The window cannot grow
             // further, so the cut title must not be reported.
             o.setFixedSize(e.width() - (o.frameGeometry().width() - o.width()), 200);
             // move() places the frame's corner, so the whole framed width stays on the screen and
             // no off-screen report arises.
             o.move(e.topLeft());
         },
         ""},
    };
    for (const auto& p : przypadki) {
        const auto o = okno(p.zawartosc);
        const QStringList wynik = NiedopasowanieOkna(o.get());
        // An empty expectation demands an empty report; the lines found are printed to show what
        // was wrongly named.
        if (!*p.blad) {
            EXPECT_EQ(wynik, QStringList()) << p.nazwa << ": " << wynik.join(u'\n').toStdString();
            continue;
        }
        // The pattern is anchored, so the expected words must begin a line. More than one match is
        // accepted, as are lines about other faults.
        EXPECT_GE(wynik.filter(QRegularExpression(u'^' + QString::fromUtf8(p.blad))).size(), 1)
            << p.nazwa << ": " << wynik.join(u'\n').toStdString();
    }
}

// Every tab page is shown and measured, and the first one comes back.
TEST(FormFit, EveryTabPageIsMeasured)
{
    const auto o = okno([](QDialog& o, QVBoxLayout& u) {
        auto* z = new QTabWidget(&o);
        z->addTab(new QLabel(QStringLiteral("Główne"), z), QStringLiteral("Główne"));
        auto* druga = new QWidget(z);
        auto* l = new QLabel(Dlugi, druga);
        // The object name lets the assertion below pick out this label's line in the report.
        l->setObjectName(QStringLiteral("ucieta"));
        // The page has no layout, so the label keeps its 50 by 20 pixels and its text is cut.
        l->setGeometry(0, 0, 50, 20);
        z->addTab(druga, QStringLiteral("Pozycje"));
        u.addWidget(z);
    });
    QStringList wynik;
    // Results from each callback run are gathered in one list. Exactly one match is required: none
    // would mean the second page went unmeasured, two that its label was reported twice.
    StronyZakladek(o.get(), [&] { wynik << NiedopasowanieOkna(o.get()); });
    EXPECT_EQ(wynik.filter(QStringLiteral("etykieta ucieta")).size(), 1) << wynik.join(u'\n').toStdString();
    EXPECT_EQ(o->findChild<QTabWidget*>()->currentIndex(), 0);
}

} // namespace
} // namespace qx::test
