// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/ribbon/ribbon_model.h"
#include <QHash>
#include <QSet>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
class QAction;
class QMainWindow;
class QMenu;
class QShortcut;
class QToolBar;
class QToolButton;
// The ribbon over a main window: a tab bar over groups of tool buttons, the
// system button with its menu, the message bar and the key bindings. It has
// no command logic: every control runs the classic menu's QAction of its
// command id (menuItems: the action found by object name in the window's
// menu bar), and after each context switch it mirrors those actions'
// visible and enabled state. GUI thread only.
namespace qx::shell {

// What an executed control hands to the dispatch.
struct PolecenieWstazki {
    int id = 0;
    int typ = PrzyciskZwykly;
    QString parametr;
};

class RibbonWidget;

class RibbonMenu : public QObject {
public:
    // Builds the layout, binds the default keys and puts the ribbon at the
    // top of the window, hiding its menu bar (its actions stay). The ribbon
    // is no child of the window: whoever made it deletes it, before the
    // window goes (the main window's destroy hook) or after.
    explicit RibbonMenu(QMainWindow& okno, bool minimalizuj = false);
    // Takes the ribbon off the window and shows the menu bar again; when
    // the window went first, touches nothing of it.
    ~RibbonMenu() override;

    ModelWstazki& Model() { return model_; }
    const ModelWstazki& Model() const { return model_; }
    QWidget* Widget() const;
    QMainWindow& Okno() const { return okno_; }

    // The icon of an icon number; by default the desktop theme's
    // (IkonaZMotywu), a drawn badge where the theme has none.
    std::function<QIcon(int ikona)> Ikona;
    // Shows a drop-down control's list (deferred by default, so a caller's
    // handler finishes first); tests record it instead.
    std::function<void(QToolButton*)> PokazListe;

    // Key bindings: Windows key code and accelerator flags (4 Shift,
    // 8 Ctrl, 16 Alt). Binding a keystroke again replaces its command.
    void UstawSkrot(int id, const QString& podpis, int klawisz, int modyfikatory);
    void UsunSkrot(int klawisz, int modyfikatory);
    void UstawSkrotyDomyslne();
    // The command bound to a keystroke, -1 when none.
    int PolecenieSkrotu(int klawisz, int modyfikatory) const;

    // Dynamic lists; each redraws its drop-down.
    void ZbudujListyHistorii(const QStringList& podpisy, int biezaca);
    void ZbudujListeUdzialowcow(const QList<PozycjaListy>& udzialowcy);
    void ZbudujListeDzialalnosci(const QList<PozycjaListy>& dzialalnosci);
    // The VAT registers: caption and icon of each, in the classic submenu's order.
    void ZbudujListeRejestrowVAT(const QList<QPair<QString, int>>& rejestry);
    // A control's caption (and icon when not negative), e.g. the book's.
    void UstawPodpisKontrolki(int id, const QString& podpis, int ikona = -1);

    // Start of a context switch: nothing runs until OdswiezStan.
    void WstrzymajPolecenia();
    // End of a context switch: tabs 0..11, controls 0..146 from the menu,
    // commands on again, group visibility.
    void OdswiezStan();
    void OdswiezZakladkeWstazki(int zakladka);
    void OdswiezKontrolkeWstazki(int id);
    void UstawWidocznoscGrup();
    bool PoleceniaWlaczone() const { return wlaczone_; }

    // The execute handler (WykonajPolecenieWstazki).
    void WykonajPolecenieWstazki(const PolecenieWstazki& polecenie);
    // Executes the command as its control in rbControls would (type 1 and no
    // parameter when it has none).
    void Wykonaj(int id);
    // The same once the current event is over: what the ribbon's own buttons,
    // menus and keys call, since a command may take the ribbon away.
    void WykonajPozniej(const PolecenieWstazki& polecenie);
    void WykonajPozniej(int id);

    // menuItems: the action of a command id. Ids 23, 87, 113 and 44..64 are
    // set by the list builders (UstawPozycjeMenu); without that, 23, 87 and
    // 113 answer the first tagged entry (QAction::data() or the "Tag"
    // property) of their submenu, else its first entry.
    QAction* PozycjaMenu(int id) const;
    void UstawPozycjeMenu(int id, QAction* pozycja);
    // When set, asked first: the main window's own command table.
    std::function<QAction*(int id)> ZrodloPozycji;
    // menuTabs: the top-level menu of a tab.
    QMenu* MenuZakladki(int zakladka) const;

    void WybierzZakladke(int zakladka);
    int WybranaZakladka() const;
    void UstawMinimalizacje(bool zminimalizowana);
    bool Zminimalizowana() const;
    // Minimised, with a tab's page popped open by a click on the tab.
    bool StronaRozwinieta() const;

    // The message bar; its button executes the command id like a control.
    void PokazPasekKomunikatu(const QString& tytul, const QString& tekst, int obraz, int id,
                              const QString& podpisPrzycisku, const QString& podpowiedz);
    void UkryjPasekKomunikatu();
    bool PasekKomunikatuWidoczny() const;
    // The bar's markup as built for its message.
    QString TekstPaskaKomunikatu() const { return tekstPaska_; }

    // Redraws the widgets from the model.
    void Odswiez();

private:
    friend class RibbonWidget;
    QMenu* podmenu(const char* nazwa) const;
    QToolButton* przyciskKontrolki(int id) const;

    QMainWindow& okno_;
    ModelWstazki model_;
    QPointer<QToolBar> pasek_;
    QPointer<RibbonWidget> widget_;
    std::map<std::pair<int, int>, QPointer<QShortcut>> skroty_;
    std::map<std::pair<int, int>, int> poleceniaSkrotow_;
    QHash<int, QPointer<QAction>> pozycjeUstawione_;
    // The menu items watched for a change of state, and the commands whose
    // items changed since the last redraw.
    QHash<QAction*, int> sledzone_;
    QSet<int> zmienione_;
    void sledzZmiany();
    bool wlaczone_ = false;
    QString tekstPaska_;
};

// The program's ribbon, created in ribbon mode at session start and
// destroyed by re-login; null in classic mode.
RibbonMenu* ZbudujRibbon(QMainWindow& okno, bool minimalizuj);
void UsunRibbon();
RibbonMenu* BiezacyRibbon();
// The context switch's two calls: at its start and at its end.
void WstrzymajRibbon();
void OdswiezStanRibbonu();

} // namespace qx::shell
