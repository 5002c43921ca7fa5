// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the ribbon on a window does not show whole or leaves out of reach, for
// the tab now chosen: a tab outside its bar or with a caption cut or
// shortened, the bar's scroll arrows, a group cut by the page or the window,
// a group smaller than the room left holds, a button narrower than its
// caption, a command neither on the page nor in its collapsed group's list.
// One line per fault, empty when all is well.
#include "../ribbon_widget.h"
#include "shell/ribbon/ribbon_menu.h"
#include "support/captions.h"

#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QStringList>
#include <QLayout>
#include <QToolButton>
#include <algorithm>

namespace qx::shell::test {

inline QString JednaLinia(QString t)
{
    return t.replace(QChar(0x00A0), u' ');
}

// The entries of a collapsed group's list, submenus' titles included.
inline QStringList PozycjeListy(const QMenu* m)
{
    QStringList wynik;
    for (const QAction* a : m->actions())
        if (!a->isSeparator() && a->isVisible())
            wynik << a->text();
    return wynik;
}

inline QStringList BledyWstazki(RibbonMenu& r, QWidget& okno)
{
    QStringList bledy;
    auto* w = qobject_cast<RibbonWidget*>(r.Widget());
    if (!w)
        return {QStringLiteral("brak wstążki")};
    const auto wOknie = [&okno](const QWidget* x) {
        return QRect(x->mapTo(&okno, QPoint(0, 0)), x->size());
    };
    ZakladkiWstazki* zakladki = w->Zakladki();
    if (!okno.rect().contains(wOknie(zakladki)))
        bledy << QStringLiteral("pasek zakładek poza oknem");
    for (const QToolButton* b : zakladki->findChildren<QToolButton*>())
        if (b->isVisible())
            bledy << QStringLiteral("strzałka przewijania zakładek");
    const QFontMetrics fm = zakladki->fontMetrics();
    for (int i = 0; i < zakladki->count(); ++i) {
        if (!zakladki->isTabVisible(i))
            continue;
        const QString podpis = r.Model().Zakladka(i)->podpis;
        const QRect t = zakladki->tabRect(i);
        if (!zakladki->rect().contains(t))
            bledy << QStringLiteral("zakładka \"%1\" poza paskiem").arg(podpis);
        if (zakladki->tabText(i) != podpis)
            bledy << QStringLiteral("zakładka \"%1\" skrócona do \"%2\"").arg(podpis, zakladki->tabText(i));
        const int potrzeba = fm.size(Qt::TextShowMnemonic, podpis).width();
        if (t.width() - zakladki->Odstep() < potrzeba)
            bledy << QStringLiteral("zakładka \"%1\": %2 < %3").arg(podpis).arg(t.width() - zakladki->Odstep()).arg(potrzeba);
    }

    const int biezaca = r.WybranaZakladka();
    const ZakladkaWstazki* z = r.Model().Zakladka(biezaca);
    if (!z)
        return bledy;
    const QWidget* strona = w->findChild<QWidget*>(QStringLiteral("StronaWstazki%1").arg(biezaca));
    if (!strona || !strona->isVisible())
        return bledy << QStringLiteral("strona zakładki %1 niewidoczna").arg(biezaca);
    // The page stands whole in the ribbon and its bar, above the message bar.
    QRect obszar = wOknie(strona).intersected(okno.rect());
    for (const QWidget* x = w; x && x != &okno; x = x->parentWidget())
        obszar = obszar.intersected(wOknie(x));
    if (obszar.height() < strona->height())
        bledy << QStringLiteral("strona zakładki %1 ucięta: %2 z %3").arg(biezaca).arg(obszar.height()).arg(strona->height());
    if (w->PasekKomunikatu->isVisible() && wOknie(w->PasekKomunikatu).top() < wOknie(strona).bottom())
        bledy << QStringLiteral("pasek komunikatu na stronie zakładki %1").arg(biezaca);
    for (const GrupaWstazki* g : z->grupy) {
        if (!g->widoczna)
            continue;
        const QFrame* ramka = w->RamkaGrupy(g->numer);
        const QString nazwa = QString(g->podpis).remove(u'&');
        if (!ramka || !ramka->isVisible()) {
            bledy << QStringLiteral("grupa \"%1\" niewidoczna").arg(nazwa);
            continue;
        }
        if (!obszar.contains(wOknie(ramka)))
            bledy << QStringLiteral("grupa \"%1\" ucięta").arg(nazwa);
        if (ramka->width() < w->SzerokoscGrupy(g->numer, w->Uklad(g->numer)))
            bledy << QStringLiteral("grupa \"%1\" ściśnięta").arg(nazwa);
        const bool zwinieta = w->Uklad(g->numer) == UkladGrupy::Zwiniety;
        const QStringList lista = zwinieta && w->PrzyciskGrupy(g->numer)->menu()
                                      ? PozycjeListy(w->PrzyciskGrupy(g->numer)->menu())
                                      : QStringList();
        for (const auto& k : g->kontrolki) {
            if (!k->widoczna)
                continue;
            if (zwinieta) {
                if (!lista.contains(JednaLinia(k->podpis)))
                    bledy << QStringLiteral("\"%1\" poza listą grupy \"%2\"").arg(JednaLinia(k->podpis), nazwa);
                continue;
            }
            const QToolButton* b = w->Przycisk(k->id);
            if (!b || !b->isVisible())
                bledy << QStringLiteral("\"%1\" bez przycisku").arg(JednaLinia(k->podpis));
            else if (!wOknie(ramka).contains(wOknie(b)))
                bledy << QStringLiteral("\"%1\" poza grupą \"%2\"").arg(JednaLinia(k->podpis), nazwa);
        }
    }
    // A group in a smaller form than the room left at the page's end holds.
    int prawa = 0;
    for (const GrupaWstazki* g : z->grupy)
        if (const QFrame* ramka = w->RamkaGrupy(g->numer); ramka && ramka->isVisible())
            prawa = std::max(prawa, ramka->geometry().right() + 1);
    const int wolne = strona->width() - strona->layout()->contentsMargins().right() - prawa;
    for (const GrupaWstazki* g : z->grupy) {
        const UkladGrupy u = w->Uklad(g->numer);
        if (!g->widoczna || u == UkladGrupy::Duzy)
            continue;
        for (const UkladGrupy wiekszy : {UkladGrupy::Duzy, UkladGrupy::Maly}) {
            if (wiekszy == u)
                break;
            if (w->SzerokoscGrupy(g->numer, wiekszy) - w->SzerokoscGrupy(g->numer, u) <= wolne)
                bledy << QStringLiteral("grupa \"%1\" zmniejszona, choć większa się mieści").arg(QString(g->podpis).remove(u'&'));
        }
    }
    bledy << qx::test::UcieteNapisy(w);
    return bledy;
}

} // namespace qx::shell::test
