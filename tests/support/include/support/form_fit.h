// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What of a window does not fit its screen, as a user sees it: the window
// past the screen's available area (or its list window past the area that
// holds it), a form that scrolls sideways, a widget cut by the edge of what
// holds it, a caption narrower than its text (labels, wrapped ones measured
// wrapped; buttons, check boxes, group box titles, tabs and the window's
// title). Only what is shown now is measured: the caller shows each tab page
// (StronyZakladek). One line per fault, empty when the window fits.
#include "support/captions.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTabWidget>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace qx::test {

namespace dopasowanie {

inline QString nazwaWidzetu(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty())
        n = QString::fromLatin1(w->metaObject()->className());
    return n;
}

inline QString tekstEtykiety(const QLabel* l)
{
    if (Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText) {
        QTextDocument d;
        d.setHtml(l->text());
        return d.toPlainText().simplified();
    }
    return NapisPrzycisku(l->text()).simplified();
}

// A label whose text its room does not hold: a wrapped one by the height
// its text needs at its width, another by its width.
inline QString ucietaEtykieta(const QLabel* l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return {};
    const QRect miejsce = l->contentsRect();
    if (l->wordWrap()) {
        QLabel wzor;
        wzor.setFont(l->font());
        wzor.setTextFormat(l->textFormat());
        wzor.setWordWrap(true);
        wzor.setText(l->text());
        wzor.setIndent(l->indent());
        wzor.setMargin(l->margin());
        const int potrzeba = wzor.heightForWidth(l->width()) - (l->height() - miejsce.height());
        // A single word longer than the line is cut, too.
        int slowo = 0;
        for (const QString& s : tekstEtykiety(l).split(u' ', Qt::SkipEmptyParts))
            slowo = qMax(slowo, l->fontMetrics().horizontalAdvance(s));
        if (potrzeba > miejsce.height() || slowo > miejsce.width())
            return QStringLiteral("etykieta %1 \"%2\": %3x%4 < %5x%6")
                .arg(nazwaWidzetu(l), tekstEtykiety(l))
                .arg(miejsce.width())
                .arg(miejsce.height())
                .arg(slowo)
                .arg(potrzeba);
        return {};
    }
    const QSize potrzeba = l->sizeHint() - (l->size() - miejsce.size());
    if (potrzeba.width() > miejsce.width() || l->fontMetrics().height() > miejsce.height())
        return QStringLiteral("etykieta %1 \"%2\": %3x%4 < %5x%6")
            .arg(nazwaWidzetu(l), tekstEtykiety(l))
            .arg(miejsce.width())
            .arg(miejsce.height())
            .arg(potrzeba.width())
            .arg(l->fontMetrics().height());
    return {};
}

// The title of a group box: as wide as a box of that title alone needs.
inline QString ucietyTytulRamki(const QGroupBox* g)
{
    if (g->title().isEmpty())
        return {};
    QGroupBox wzor(g->title());
    wzor.setFont(g->font());
    wzor.setCheckable(g->isCheckable());
    wzor.setFlat(g->isFlat());
    wzor.setStyle(g->style());
    const int potrzeba = wzor.minimumSizeHint().width();
    if (g->width() < potrzeba)
        return QStringLiteral("ramka %1 \"%2\": %3 < %4")
            .arg(nazwaWidzetu(g), NapisPrzycisku(g->title()).simplified())
            .arg(g->width())
            .arg(potrzeba);
    return {};
}

// The tabs: each whole inside the bar (none behind its scroll arrows) and as
// wide as its text.
inline QStringList ucieteZakladki(const QTabBar* b)
{
    QStringList wynik;
    for (int i = 0; i < b->count(); ++i) {
        if (!b->isTabVisible(i))
            continue;
        const QRect r = b->tabRect(i);
        // A caption on more lines needs its widest line and the lines' height.
        const QStringList wiersze = NapisPrzycisku(b->tabText(i)).split(u'\n');
        const QString napis = wiersze.join(u' ').simplified();
        int szerokosc = 0;
        for (const QString& w : wiersze)
            szerokosc = qMax(szerokosc, b->fontMetrics().horizontalAdvance(w.simplified()));
        const int potrzeba = szerokosc + (b->tabIcon(i).isNull() ? 0 : b->iconSize().width() + 4) + 4;
        const int wysokosc = int(wiersze.size()) * b->fontMetrics().height();
        if (!b->rect().contains(r))
            wynik << QStringLiteral("zakładka \"%1\": poza paskiem %2 (%3,%4 %5x%6 w %7x%8)")
                         .arg(napis, nazwaWidzetu(b))
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(b->width())
                         .arg(b->height());
        else if (r.width() < potrzeba || r.height() < wysokosc)
            wynik << QStringLiteral("zakładka \"%1\": %2x%3 < %4x%5")
                         .arg(napis)
                         .arg(r.width())
                         .arg(r.height())
                         .arg(potrzeba)
                         .arg(wysokosc);
    }
    return wynik;
}

// The window's title as the style lays out a title bar of the frame's width.
// A top-level window as wide as the screen has no wider frame to give: the
// window manager draws its title and elides what the screen cannot hold,
// and the text is the window's title, not a caption of the form.
inline QString ucietyTytul(const QWidget* ramka, const QString& tytul)
{
    if (tytul.isEmpty())
        return {};
    if (ramka->isWindow() && ramka->screen() &&
        ramka->frameGeometry().width() >= ramka->screen()->availableGeometry().width())
        return {};
    QStyleOptionTitleBar o;
    o.initFrom(ramka);
    o.text = tytul;
    o.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                      Qt::WindowMinMaxButtonsHint;
    o.titleBarState = Qt::WindowActive;
    o.subControls = QStyle::SC_All;
    o.rect = QRect(0, 0, ramka->frameGeometry().width(), 24);
    QFont czcionka = QApplication::font("QMdiSubWindowTitleBar");
    czcionka.setBold(true);
    const QRect miejsce = ramka->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, ramka);
    const int potrzeba = QFontMetrics(czcionka).horizontalAdvance(tytul);
    if (miejsce.width() < potrzeba)
        return QStringLiteral("tytuł \"%1\": %2 < %3").arg(tytul).arg(miejsce.width()).arg(potrzeba);
    return {};
}

// The scroll bars and their holders of Qt's scrolled areas.
inline bool wewnetrznyQt(const QWidget* w)
{
    return w->objectName().startsWith(QStringLiteral("qt_scrollarea_")) || qobject_cast<const QScrollBar*>(w);
}

// What makes a window too wide: the innermost shown widgets whose minimum
// width takes most of the screen.
inline QString najszersze(const QWidget* okno, int szerokosc)
{
    QStringList wynik;
    const auto minimum = [](const QWidget* w) { return qMax(w->minimumSizeHint().width(), w->minimumWidth()); };
    const std::function<bool(const QWidget*)> szukaj = [&](const QWidget* w) {
        bool nizej = false;
        for (const QObject* o : w->children())
            if (auto* d = qobject_cast<const QWidget*>(o); d && !d->isWindow() && d->isVisibleTo(okno))
                nizej = szukaj(d) || nizej;
        if (nizej || minimum(w) * 10 < szerokosc * 6)
            return nizej;
        if (w != okno && wynik.size() < 3)
            wynik << QStringLiteral("%1 %2").arg(nazwaWidzetu(w)).arg(minimum(w));
        return true;
    };
    szukaj(okno);
    return wynik.isEmpty() ? QString() : QStringLiteral(" (najszersze: %1)").arg(wynik.join(QStringLiteral(", ")));
}

inline void sprawdzWidzet(const QWidget* w, const QWidget* okno, QStringList& wynik)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (QString u = ucietaEtykieta(l); !u.isEmpty())
            wynik << u;
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (QString u = ucietyTytulRamki(g); !u.isEmpty())
            wynik << u;
    } else if (auto* b = qobject_cast<const QTabBar*>(w)) {
        wynik << ucieteZakladki(b);
    } else if (auto* s = qobject_cast<const QScrollArea*>(w)) {
        // A page wider than its area scrolls sideways, or is cut where the
        // area has no sideways bar.
        if (s->horizontalScrollBar()->isVisible() ||
            (s->widget() && s->widget()->isVisibleTo(okno) && s->widget()->width() > s->viewport()->width()))
            wynik << QStringLiteral("przewija się w bok: %1 (%2 > %3 w oknie %4)")
                         .arg(nazwaWidzetu(s))
                         .arg(s->widget() ? s->widget()->width() : 0)
                         .arg(s->viewport()->width())
                         .arg(s->window()->frameGeometry().width()) +
                         (s->widget() ? najszersze(s->widget(), s->viewport()->width()) : QString());
    }
    // Controls and views lay out their own insides.
    if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
        (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)))
        return;
    const QScrollArea* przewijany = qobject_cast<const QScrollArea*>(w);
    for (const QObject* o : w->children()) {
        auto* d = qobject_cast<const QWidget*>(o);
        if (!d || d->isWindow() || !d->isVisibleTo(okno) || wewnetrznyQt(d))
            continue;
        if (przewijany && d == przewijany->viewport()) {
            if (przewijany->widget() && przewijany->widget()->isVisibleTo(okno))
                sprawdzWidzet(przewijany->widget(), okno, wynik);
            continue;
        }
        if (d->width() <= 0 || d->height() <= 0)
            continue;
        // Whole inside its parent; a cut one is named, not what it holds.
        if (!w->rect().contains(d->geometry())) {
            wynik << QStringLiteral("poza %1: %2 %3 (%4,%5 %6x%7 w %8x%9)")
                         .arg(nazwaWidzetu(w), nazwaWidzetu(d),
                              qobject_cast<const QLabel*>(d) ? QStringLiteral("\"%1\"").arg(tekstEtykiety(
                                                                   static_cast<const QLabel*>(d)))
                              : qobject_cast<const QAbstractButton*>(d)
                                  ? QStringLiteral("\"%1\"").arg(
                                        NapisPrzycisku(static_cast<const QAbstractButton*>(d)->text()))
                                  : QString())
                         .arg(d->x())
                         .arg(d->y())
                         .arg(d->width())
                         .arg(d->height())
                         .arg(w->width())
                         .arg(w->height());
            continue;
        }
        sprawdzWidzet(d, okno, wynik);
    }
}

} // namespace dopasowanie

// The faults of the window as it is shown now (see the top of this file).
inline QStringList NiedopasowanieOkna(const QWidget* okno)
{
    QStringList wynik;
    const QWidget* ramka = okno;
    if (auto* pod = qobject_cast<const QMdiSubWindow*>(okno->parentWidget())) {
        ramka = pod;
        if (QMdiArea* obszar = pod->mdiArea(); obszar && !pod->isMaximized()) {
            const QRect widok = obszar->viewport()->rect();
            if (pod->geometry().left() < widok.left() || pod->geometry().right() > widok.right())
                wynik << QStringLiteral("okno szersze niż obszar okien: %1 > %2")
                             .arg(pod->width())
                             .arg(widok.width());
        }
    } else if (const QScreen* ekran = okno->screen()) {
        const QRect dostepny = ekran->availableGeometry();
        if (!dostepny.contains(okno->frameGeometry()))
            wynik << QStringLiteral("okno poza ekranem %1x%2: %3,%4 %5x%6, najmniej %7x%8")
                         .arg(dostepny.width())
                         .arg(dostepny.height())
                         .arg(okno->frameGeometry().x())
                         .arg(okno->frameGeometry().y())
                         .arg(okno->frameGeometry().width())
                         .arg(okno->frameGeometry().height())
                         .arg(okno->layout() ? okno->layout()->totalMinimumSize().width() : okno->minimumWidth())
                         .arg(okno->layout() ? okno->layout()->totalMinimumSize().height() : okno->minimumHeight()) +
                         (okno->frameGeometry().width() > dostepny.width()
                              ? dopasowanie::najszersze(okno, dostepny.width())
                              : QString());
    }
    if (QString u = dopasowanie::ucietyTytul(ramka, okno->windowTitle()); !u.isEmpty())
        wynik << u;
    dopasowanie::sprawdzWidzet(okno, okno, wynik);
    // Buttons by their own measure (icons, menus, check marks).
    for (const QString& u : UcieteNapisy(okno))
        if (!u.contains(QStringLiteral(": poza ")))
            wynik << QStringLiteral("przycisk ") + u;
    wynik.removeDuplicates();
    return wynik;
}

// Shows in turn every page of the tab widgets of a window (those on other
// pages too) as a user clicking their tabs, and every page of a stack a tree
// chooses (the option trees of cards), calling sprawdz after each; the pages
// first shown come back.
inline void StronyZakladek(QWidget* okno, const std::function<void()>& sprawdz)
{
    const std::function<void(QWidget*)> strony = [&](QWidget* w) {
        for (QTabWidget* z : w->findChildren<QTabWidget*>()) {
            // Only the outermost ones below w; the inner ones with their page.
            bool wewnatrz = false;
            for (QWidget* p = z->parentWidget(); p && p != w; p = p->parentWidget())
                if (qobject_cast<QTabWidget*>(p))
                    wewnatrz = true;
            // A wizard's pages, without tabs, are reached by its own buttons.
            if (wewnatrz || !z->isVisibleTo(okno) || !z->tabBar()->isVisibleTo(okno))
                continue;
            const QPointer<QTabWidget> zz(z);
            const int pierwsza = z->currentIndex();
            for (int i = 0; zz && i < z->count(); ++i) {
                if (!z->isTabEnabled(i) || !z->isTabVisible(i))
                    continue;
                if (i != z->currentIndex()) {
                    z->setCurrentIndex(i);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    if (i != pierwsza)
                        sprawdz();
                }
                if (zz && z->widget(i))
                    strony(z->widget(i));
            }
            if (zz)
                z->setCurrentIndex(pierwsza);
        }
        // The pages a card's option tree chooses: a stack with a tree beside it.
        for (QStackedWidget* z : w->findChildren<QStackedWidget*>()) {
            if (qobject_cast<QTabWidget*>(z->parentWidget()) || !z->isVisibleTo(okno))
                continue;
            bool drzewo = false;
            for (QWidget* p = z->parentWidget(); p && !drzewo; p = p == okno ? nullptr : p->parentWidget())
                for (QObject* o : p->children())
                    drzewo = drzewo || qobject_cast<QTreeWidget*>(o);
            if (!drzewo)
                continue;
            const QPointer<QStackedWidget> zz(z);
            QWidget* pierwsza = z->currentWidget();
            for (int i = 0; zz && i < z->count(); ++i) {
                if (i == z->currentIndex())
                    continue;
                z->setCurrentIndex(i);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                sprawdz();
            }
            if (zz)
                z->setCurrentWidget(pierwsza);
        }
    };
    sprawdz();
    strony(okno);
}

} // namespace qx::test
