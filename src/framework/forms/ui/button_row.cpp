// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/button_row.h"

#include "framework/forms/widgets.h"

#include <QWidget>

namespace qx {

namespace {

// An item at its full size: a button never below its caption's width.
QSize pelnyRozmiar(QLayoutItem* item)
{
    return item->sizeHint().expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
}

} // namespace

TUkladPrzyciskow::TUkladPrzyciskow(QWidget* pasek) : QHBoxLayout(pasek) {}

int TUkladPrzyciskow::odstep() const
{
    return qMax(0, spacing());
}

QList<TUkladPrzyciskow::Grupa> TUkladPrzyciskow::grupy() const
{
    QList<Grupa> wynik;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (!item->widget() || item->isEmpty())
            continue;   // stretches and hidden widgets take no room when wrapped
        Grupa g{i, i, pelnyRozmiar(item).width(), pelnyRozmiar(item).height()};
        // A shortcut label goes with the button it clicks.
        if (auto* etykieta = dynamic_cast<TQXShortcutLabel*>(item->widget())) {
            for (int j = i + 1; j < count(); ++j) {
                QLayoutItem* nastepny = itemAt(j);
                if (nastepny->isEmpty())
                    continue;
                if (nastepny->widget() && nastepny->widget() == etykieta->FocusControl.data()) {
                    const QSize s = pelnyRozmiar(nastepny);
                    g.do_ = j;
                    g.szerokosc += odstep() + s.width();
                    g.wysokosc = qMax(g.wysokosc, s.height());
                    i = j;
                }
                break;
            }
        }
        wynik << g;
    }
    return wynik;
}

QList<std::pair<int, int>> TUkladPrzyciskow::linie(const QList<Grupa>& g, int w) const
{
    QList<std::pair<int, int>> wynik;
    int poczatek = 0;
    int zajete = 0;
    for (int i = 0; i < g.size(); ++i) {
        const int potrzeba = (i == poczatek ? 0 : zajete + odstep()) + g[i].szerokosc;
        if (i > poczatek && potrzeba > w) {
            wynik.push_back({poczatek, i});
            poczatek = i;
            zajete = g[i].szerokosc;
        } else {
            zajete = potrzeba;
        }
    }
    if (poczatek < g.size())
        wynik.push_back({poczatek, int(g.size())});
    return wynik;
}

int TUkladPrzyciskow::SzerokoscJednejLinii() const
{
    return QHBoxLayout::minimumSize().width();
}

QSize TUkladPrzyciskow::minimumSize() const
{
    // Narrow down to the widest group on a line of its own.
    const QMargins m = contentsMargins();
    int szer = 0;
    int wys = 0;
    for (const Grupa& g : grupy()) {
        szer = qMax(szer, g.szerokosc);
        wys = qMax(wys, g.wysokosc);
    }
    return QSize(szer + m.left() + m.right(), wys + m.top() + m.bottom());
}

int TUkladPrzyciskow::heightForWidth(int w) const
{
    if (w >= SzerokoscJednejLinii())
        return QHBoxLayout::minimumSize().height();
    const QMargins m = contentsMargins();
    const QList<Grupa> g = grupy();
    int wys = m.top() + m.bottom();
    const auto l = linie(g, w - m.left() - m.right());
    for (const auto& [od, do_] : l) {
        int linia = 0;
        for (int i = od; i < do_; ++i)
            linia = qMax(linia, g[i].wysokosc);
        wys += linia;
    }
    return wys + odstep() * int(qMax<qsizetype>(0, l.size() - 1));
}

void TUkladPrzyciskow::setGeometry(const QRect& r)
{
    if (r.width() >= SzerokoscJednejLinii()) {
        QHBoxLayout::setGeometry(r);
        return;
    }
    QLayout::setGeometry(r);
    for (int i = 0; i < count(); ++i)
        if (!itemAt(i)->widget())
            itemAt(i)->setGeometry(QRect());
    const QRect wnetrze = r.marginsRemoved(contentsMargins());
    const QList<Grupa> g = grupy();
    int y = wnetrze.top();
    for (const auto& [od, do_] : linie(g, wnetrze.width())) {
        int linia = 0;
        for (int i = od; i < do_; ++i)
            linia = qMax(linia, g[i].wysokosc);
        int x = wnetrze.left();
        for (int i = od; i < do_; ++i) {
            for (int j = g[i].od; j <= g[i].do_; ++j) {
                QLayoutItem* item = itemAt(j);
                if (item->isEmpty())
                    continue;
                const QSize s = pelnyRozmiar(item);
                item->setGeometry(QRect(x, y + (linia - s.height()) / 2, s.width(), s.height()));
                x += s.width() + odstep();
            }
        }
        y += linia + odstep();
    }
}

} // namespace qx
