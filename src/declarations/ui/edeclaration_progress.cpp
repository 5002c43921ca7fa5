// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/edeclaration_progress.h"
#include "declarations/edeclaration_statuses.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/progress/progress.h"
#include "shell/context/context_view.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace qx::declarations_ui {

using namespace qx::declarations;

namespace {

// The status panel the operations write: the fifth (index 4), which holds
// the context's name; its text comes back when they end.
constexpr int PanelOperacji = 4;

// The main window as the context's view, found among the top-level windows
// (the declarations' windows do not link the shell's).
TWidokKontekstu* glownyWidokPostepu()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* widok = dynamic_cast<TWidokKontekstu*>(w))
            return widok;
    return nullptr;
}

struct TPanelOperacji {
    bool zajety = false;
    QString poprzedni;
};

TPanelOperacji& panelOperacji()
{
    static TPanelOperacji p;
    return p;
}

void pokazNaPasku(const QString& tekst)
{
    TWidokKontekstu* widok = glownyWidokPostepu();
    if (!widok)
        return;
    TPanelOperacji& p = panelOperacji();
    if (tekst.isEmpty()) {
        if (!p.zajety)
            return;
        widok->UstawPanel(PanelOperacji, p.poprzedni);
        p = {};
    } else {
        if (!p.zajety)
            p = {true, widok->TekstPanelu(PanelOperacji)};
        widok->UstawPanel(PanelOperacji, tekst);
    }
    // The loop runs without events: the bar paints now.
    if (auto* okno = dynamic_cast<QMainWindow*>(widok))
        if (QStatusBar* b = okno->findChild<QStatusBar*>())
            b->repaint();
}

void pokazKrokPostepu(const TKrokPostepu& k)
{
    switch (k.Co) {
    case TKrokPostepu::Rodzaj::Pokaz:
        Postep().UstawOpis1(QString());
        Postep().UstawOpis2(k.Tekst);
        Postep().PokazZOpisem(k.Tytul, k.Maksimum, 1);
        break;
    case TKrokPostepu::Rodzaj::Wiersz:
        Postep().UstawOpis1(k.Tekst);
        Postep().Krok();
        break;
    case TKrokPostepu::Rodzaj::Ukryj:
        if (Postep().Stan().Widoczny)
            Postep().Ukryj();
        break;
    case TKrokPostepu::Rodzaj::Pasek:
        pokazNaPasku(k.Tekst);
        break;
    }
}

void odswiezListyPoZmianieStatusu()
{
    TZbiorTypow typy;
    for (int t : {30, 98, 99})
        typy.Dodaj(t);
    RefreshBrowsers(typy, true);
}

} // namespace

void ZainstalujPostepEDeklaracji()
{
    const QString wlasciciel = QStringLiteral("declarations_ui");
    UslugiStatusowDeklaracji.PokazPostep.wypelnij(wlasciciel, pokazKrokPostepu);
    UslugiStatusowDeklaracji.OdswiezListyDeklaracji.wypelnij(wlasciciel, odswiezListyPoZmianieStatusu);
}

} // namespace qx::declarations_ui
