// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The buttons of a window whose caption does not show whole: narrower than
// their text, or cut by the edge of what holds them (up to a scrolled
// viewport, which the user scrolls). One line per button, empty when every
// caption fits.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTreeWidget>
#include <limits>

namespace qx::test {

inline QString NapisPrzycisku(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

inline QStringList UcieteNapisy(const QWidget* okno)
{
    QStringList wynik;
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || !b->isVisibleTo(okno))
            continue;
        const QString napis = NapisPrzycisku(b->text());
        int potrzeba = 0;
        int jest = b->width();
        if (qobject_cast<QToolButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            potrzeba = b->sizeHint().width();
        } else if (auto* p = qobject_cast<QPushButton*>(b)) {
            QStyleOptionButton opcje;
            opcje.initFrom(p);
            jest = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, p).width();
            potrzeba = b->fontMetrics().horizontalAdvance(napis) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        }
        if (jest < potrzeba) {
            wynik << QStringLiteral("%1 \"%2\": %3 < %4").arg(b->objectName(), napis).arg(jest).arg(potrzeba);
            continue;
        }
        // Cut by an edge of its parents.
        QRect r = b->rect();
        for (const QWidget* w = b; w != okno && w->parentWidget(); w = w->parentWidget()) {
            r.translate(w->pos());
            const QWidget* rodzic = w->parentWidget();
            if (qobject_cast<const QAbstractScrollArea*>(rodzic ? rodzic->parentWidget() : nullptr))
                break;
            if (!rodzic->rect().contains(r)) {
                wynik << QStringLiteral("%1 \"%2\": poza %3").arg(b->objectName(), napis, rodzic->objectName());
                break;
            }
        }
    }
    return wynik;
}

// The shown column headings of a grid narrower than their text.
inline QStringList UcieteNaglowki(const QHeaderView* h)
{
    QStringList wynik;
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
            continue;
        const QString napis = h->model()->headerData(i, h->orientation()).toString();
        if (h->sectionSize(i) < h->sectionSizeHint(i))
            wynik << QStringLiteral("%1: %2 < %3").arg(napis).arg(h->sectionSize(i)).arg(h->sectionSizeHint(i));
    }
    return wynik;
}

// The shown nodes of a tree whose text the tree cuts (it draws "…"). A tree
// that scrolls sideways cuts nothing its column holds.
inline QStringList UcieteWezly(const QTreeWidget* drzewo)
{
    QStringList wynik;
    const int szerokosc = drzewo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ||
                                  drzewo->header()->stretchLastSection()
                              ? drzewo->viewport()->width()
                              : std::numeric_limits<int>::max();
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(drzewo)); *it; ++it) {
        const QTreeWidgetItem* w = *it;
        if (w->isHidden() || (w->parent() && !w->parent()->isExpanded()))
            continue;
        const QRect r = drzewo->visualItemRect(w);
        const int potrzeba = drzewo->fontMetrics().horizontalAdvance(w->text(0)) + 8;
        if (qMin(r.right() + 1, szerokosc) - r.left() < potrzeba)
            wynik << QStringLiteral("%1: %2 < %3").arg(w->text(0)).arg(qMin(r.right() + 1, szerokosc) - r.left()).arg(potrzeba);
    }
    return wynik;
}

} // namespace qx::test
