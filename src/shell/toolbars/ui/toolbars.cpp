// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolbars/toolbars.h"

#include "shell/menu/main_menu.h"
#include "shell/menu/menu_commands.h"

#include "core/settings/ini_options.h"

#include <QAction>
#include <QLayout>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace qx {

namespace {

// Builds the four toolbars from a TUkladPaskow and keeps their buttons in step with the menu's
// actions. Reading the settings changes the layout first, then rebuilds the buttons, then places
// the bars at the panel's side. The akcje_ lists hold each button's place in display order, so
// position n means the same button there and in the layout. ZainstalujPaskiNarzedzi connects all
// this to the settings and menu callbacks; ribbon mode keeps the bars from being placed.
constexpr int kPrzycisk = 38;

// Drawn once, at the first call. A pixmap needs the running GUI application, so it cannot be a
// constant built before main.
const QPixmap& kafel()
{
    static const QPixmap k = [] {
        QPixmap p(30, 40);
        QPainter g(&p);
        QLinearGradient l(0, 0, 30, 40);
        l.setColorAt(0, QColor(0xE8, 0xEE, 0xF6));
        l.setColorAt(1, QColor(0xC4, 0xD2, 0xE6));
        g.fillRect(p.rect(), l);
        return p;
    }();
    return k;
}

Qt::ToolBarArea obszar(PolozeniePanelu p)
{
    switch (p) {
    case PolozeniePanelu::Dol: return Qt::BottomToolBarArea;
    case PolozeniePanelu::Lewo: return Qt::LeftToolBarArea;
    case PolozeniePanelu::Prawo: return Qt::RightToolBarArea;
    case PolozeniePanelu::Gora: break;
    }
    return Qt::TopToolBarArea;
}

} // namespace

TPasekZWzorkiem::TPasekZWzorkiem(const QString& nazwa, QWidget* parent) : QToolBar(parent)
{
    setObjectName(nazwa);
    // The user cannot drag the bar, so its place comes from the layout's panel side.
    setMovable(false);
    setIconSize(QSize(32, 32));
}

void TPasekZWzorkiem::paintEvent(QPaintEvent* event)
{
    // Cleared first, so the list is empty after a paint without the pattern.
    OstatnieKafle.clear();
    if (OpcjeIni.PasekNarzedziWzorek) {
        // The painter must end before the base class paints on the same widget, hence the inner
        // block. The base class comes last so that its drawing lies over the tile.
        QPainter p(this);
        OstatnieKafle = PozycjeWzorku(width(), kafel().width());
        for (int x : OstatnieKafle)
            p.drawPixmap(x, 0, kafel());
    }
    QToolBar::paintEvent(event);
}

// The window becomes the parent and so owns this object. The layout is still the designed one,
// without the user's bits, so the bars are built but stay hidden until the settings are read.
TPaskiNarzedzi::TPaskiNarzedzi(QMainWindow* okno, TMenuGlowne* menu) : QObject(okno), okno_(okno), menu_(menu)
{
    setObjectName(QStringLiteral("PanelTool"));
    for (int b = 0; b < 4; ++b) {
        paski_[b] = new TPasekZWzorkiem(Uklad.Paski[b].Nazwa, okno);
        okno->addToolBar(Qt::TopToolBarArea, paski_[b]);
        zbudujPasek(b);
    }
    UlozPaskiNarzedzi(Uklad.Panel);
}

void TPaskiNarzedzi::zbudujPasek(int b)
{
    TPasekZWzorkiem* pasek = paski_[b];
    pasek->clear();
    // The old places must go before new ones are added, or position n would still find a button of
    // the previous order.
    akcje_[b].clear();
    const auto& przyciski = Uklad.Paski[b].Przyciski;
    for (int n = 0; n < przyciski.size(); ++n) {
        const TPrzyciskPaska& x = przyciski[n];
        auto* przycisk = new QToolButton(pasek);
        przycisk->setObjectName(x.Nazwa);
        // Never squeezed below its caption: what does not fit goes into the
        // bar's extension menu.
        przycisk->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // No pictures yet: the caption stands on the button.
        // An explicit minimum width would let the bar squeeze it below that.
        przycisk->setMinimumHeight(kPrzycisk);
        przycisk->setToolButtonStyle(Qt::ToolButtonTextOnly);
        przycisk->setAutoRaise(true);
        if (!x.MenuRozwijane.isEmpty()) {
            // The registers menu comes from the main menu object, the others are looked up by
            // object name in the window. A button whose menu is not found gets no arrow.
            QMenu* rozwijane = x.MenuRozwijane == QLatin1String("RejestryMenu") && menu_
                                   ? menu_->RejestryMenu()
                                   : okno_->findChild<QMenu*>(x.MenuRozwijane);
            if (rozwijane) {
                przycisk->setMenu(rozwijane);
                // The arrow opens the menu, while a click on the rest of the button still runs its
                // own action.
                przycisk->setPopupMode(QToolButton::MenuButtonPopup);
            }
        }
        // The captions go by design index and not by position n, so they stay with their buttons
        // after the user reorders the bar.
        const int indeks = x.IndeksProjektu();
        if (b == ToolNav && indeks <= 2) {
            // Back, forward and the owner picker run their own clicks.
            static const char* const teksty[] = {"<- Wstecz", "-> Do przodu", "Zmiana osoby.."};
            przycisk->setText(QString::fromUtf8(teksty[indeks]));
            // The item's name is captured by value because x refers into the layout's list, which
            // the next read changes. The item is looked up at the click, and if none is found the
            // click does nothing.
            connect(przycisk, &QToolButton::clicked, this, [pozycja = x.Pozycja] {
                if (const TPozycjaMenu* p = ZnajdzPozycjeMenu(pozycja))
                    UruchomZMenu(*p);
            });
        } else if (x.Pozycja.isEmpty()) {
            przycisk->setText(QStringLiteral("Selvan"));
            connect(przycisk, &QToolButton::clicked, this, [] {
                // Qt does not support exceptions leaving a slot, so a failed start ends here and
                // the click has no effect.
                try {
                    UruchomFunkcjeMenu(QStringLiteral("LinkPulpitu"), 1);
                } catch (const std::exception&) {
                }
            });
        }
        // The place is added before the visibility is set, because UstawWidocznoscPrzycisku checks
        // n against akcje_ and finds the button through it.
        akcje_[b] << pasek->addWidget(przycisk);
        UstawWidocznoscPrzycisku(b, n);
    }
}

// Returns null for a position outside the bar; the bar index itself is not checked and must be 0
// to 3.
QToolButton* TPaskiNarzedzi::Przycisk(int b, int n) const
{
    if (n < 0 || n >= akcje_[b].size())
        return nullptr;
    return qobject_cast<QToolButton*>(paski_[b]->widgetForAction(akcje_[b][n]));
}

// Reads the flag of the button's place, which can be true while the whole bar is hidden.
bool TPaskiNarzedzi::PrzyciskWidoczny(int b, int n) const
{
    return n >= 0 && n < akcje_[b].size() && akcje_[b][n]->isVisible();
}

void TPaskiNarzedzi::UstawWidocznoscPrzycisku(int b, int n)
{
    if (n < 0 || n >= akcje_[b].size())
        return;
    QToolButton* przycisk = Przycisk(b, n);
    const QString pozycja = Uklad.Paski[b].Przyciski[n].Pozycja;
    QAction* akcja = menu_ ? menu_->Akcja(pozycja) : nullptr;
    if (Uklad.PrzyciskSledziPozycje(b, n) && akcja) {
        // Rebinds only when the item has changed, as after PrzypiszPit5. The new action brings
        // another caption, so the button is resized and the bar's layout told to measure again.
        if (przycisk->defaultAction() != akcja) {
            przycisk->setDefaultAction(akcja);
            przycisk->setToolButtonStyle(Qt::ToolButtonTextOnly);
            przycisk->adjustSize();
            if (paski_[b]->layout())
                paski_[b]->layout()->invalidate();
        }
    }
    // The argument is ignored because akcja already belongs to this button's item. A button that
    // follows an item the menu does not have is therefore hidden.
    auto stan = [akcja](const QString&) { return akcja && akcja->isVisible() && akcja->isEnabled(); };
    // Within a toolbar a widget is shown or hidden through the action that addWidget returned, not
    // through the widget.
    akcje_[b][n]->setVisible(Uklad.PrzyciskWidoczny(b, n, stan));
}

void TPaskiNarzedzi::OdswiezPrzyciski()
{
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < akcje_[b].size(); ++n)
            UstawWidocznoscPrzycisku(b, n);
}

void TPaskiNarzedzi::WczytajPaskiNarzedzi(const IniFile& ini)
{
    // The layout has to be read first: the rebuild takes the button order from it and the placing
    // takes the panel side and the Tags.
    Uklad.Wczytaj(ini);
    for (int b = 0; b < 4; ++b)
        zbudujPasek(b);
    UlozPaskiNarzedzi(Uklad.Panel);
}

void TPaskiNarzedzi::ZapiszPaskiNarzedzi(IniFile& ini) const
{
    Uklad.Zapisz(ini);
}

void TPaskiNarzedzi::UstawTrybWstazki(bool wstazka)
{
    // Set before the placing below, which returns at once while the flag is still true.
    TrybWstazki = wstazka;
    if (wstazka) {
        // The ribbon stands in the tool panel's place.
        for (TPasekZWzorkiem* pasek : paski_)
            pasek->hide();
        return;
    }
    UlozPaskiNarzedzi(Uklad.Panel);
}

void TPaskiNarzedzi::UlozPaskiNarzedzi(PolozeniePanelu polozenie)
{
    if (TrybWstazki)
        return;
    // Remembered in the layout, so the next save writes this side.
    Uklad.Panel = polozenie;
    const Qt::ToolBarArea gdzie = obszar(polozenie);
    const Qt::Orientation kierunek =
        gdzie == Qt::TopToolBarArea || gdzie == Qt::BottomToolBarArea ? Qt::Horizontal : Qt::Vertical;
    // Navigation first, the always-visible bar last.
    for (int b : {ToolNav, ToolCompany, ToolPerson, ToolAlways})
        okno_->removeToolBar(paski_[b]);
    // The bars are added again in this fixed order after all were removed, which makes the order
    // on screen independent of the previous placing.
    for (int b : {ToolNav, ToolCompany, ToolPerson, ToolAlways}) {
        // The firm's bar is long: a line of its own.
        if (b == ToolCompany)
            okno_->addToolBarBreak(gdzie);
        okno_->addToolBar(gdzie, paski_[b]);
        if (b == ToolCompany)
            okno_->addToolBarBreak(gdzie);
        paski_[b]->setOrientation(kierunek);
        // Removing a bar from the window also hides it, so its visibility has to be set again each
        // time.
        paski_[b]->setVisible(Uklad.Paski[b].Widoczny());
        paski_[b]->update();
    }
}

void TPaskiNarzedzi::UstawKontekst(int rodzaj)
{
    // The bits come first because the placing reads them; the buttons are then checked against the
    // present state of their items.
    Uklad.UstawKontekst(rodzaj);
    UlozPaskiNarzedzi(Uklad.Panel);
    OdswiezPrzyciski();
}

void TPaskiNarzedzi::PrzypiszPit5(int sposob)
{
    // Any other value keeps the present item.
    if (sposob != 1 && sposob != 2)
        return;
    auto& przyciski = Uklad.Paski[ToolPerson].Przyciski;
    const int n = Uklad.PozycjaPit5;
    if (n < 0 || n >= przyciski.size())
        return;
    // The item is changed in the layout itself. Wczytaj moves the buttons as they stand, so the
    // choice survives another read, and it is not saved, because the stored text holds letters
    // only.
    przyciski[n].Pozycja = sposob == 1 ? QStringLiteral("mZaliczkaNaPodatekDochodowy")
                                       : QStringLiteral("mObliczenieRyczaltu");
    UstawWidocznoscPrzycisku(ToolPerson, n);
}

TPaskiNarzedzi* ZainstalujPaskiNarzedzi(QMainWindow* okno, TMenuGlowne* menu)
{
    auto* paski = new TPaskiNarzedzi(okno, menu);
    // The callbacks hold a plain pointer to the bars. The hooks are shared, so a later
    // installation replaces the earlier one's.
    CzytelnicyIni.CzytajUkladPaskow = [paski](IniFile& ini) { paski->WczytajPaskiNarzedzi(ini); };
    CzytelnicyIni.ZapiszUkladPaskow = [paski](IniFile& ini) { paski->ZapiszPaskiNarzedzi(ini); };
    if (menu) {
        menu->PoZmianieMenuOsoby = [paski](int sposob) { paski->PrzypiszPit5(sposob); };
        menu->PoZbudowaniuRejestrow = [paski] {
            // The position is read when the callback runs, so it is right after any rearrangement.
            paski->UstawWidocznoscPrzycisku(ToolCompany, paski->Uklad.PozycjaVAT7);
        };
    }
    // The window may delete the bars while the hooks live on; clearing them keeps a later read or
    // save from calling into a deleted object.
    QObject::connect(paski, &QObject::destroyed, [] {
        CzytelnicyIni.CzytajUkladPaskow = nullptr;
        CzytelnicyIni.ZapiszUkladPaskow = nullptr;
    });
    return paski;
}

} // namespace qx
