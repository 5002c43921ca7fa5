// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/menu/menu_items.h"

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;

// The classic main menu on the screen: built once into the main window's
// menu bar from the menu table, every QMenu and QAction named by its item
// (the context switch shows, hides and captions them by name), each action
// running its item's handler with what it throws shown as the application
// shows exceptions. Also the command table menuItems, the window menu's
// list of child windows, the tiling of the MDI area and the three context
// submenus.
namespace qx {

class TMenuGlowne : public QObject {
public:
    // Builds the menu into the window's menu bar; the window owns it.
    explicit TMenuGlowne(QMainWindow* okno);

    // The menu built into the window, null when none was.
    static TMenuGlowne* Okna(const QObject& okno);

    QAction* Akcja(const QString& nazwa) const;
    QMenu* Menu(const QString& nazwa) const;
    // menuItems by command id; nullptr for an empty entry.
    QAction* Polecenie(int id) const;
    void UstawPolecenie(int id, QAction* akcja);
    // The popup of the register button (BRejestry).
    QMenu* RejestryMenu() const { return rejestry_; }

    // Lays the MDI children out: 0 full width one above another, 1 side by
    // side, 2 cascade.
    void UlozOkna(int sposob);

    // The context submenus.
    void ZbudujMenuInnychDzialalnosci();
    void ZbudujMenuUdzialowcowFirmy();
    void ZbudujMenuRejestrowVAT();

    // After the owner menu switched between general rules (1) and lump sum
    // (2): the toolbar rebinds its income-tax button.
    std::function<void(int sposobRozliczania)> PoZmianieMenuOsoby;
    // After the register submenu was rebuilt (the VAT-7 button follows).
    std::function<void()> PoZbudowaniuRejestrow;

private:
    QMdiArea* mdi() const;
    void wypelnijMenuOkien();
    QMainWindow* okno_;
    QMenu* rejestry_;
    std::array<QAction*, LiczbaPolecen> polecenia_{};
};

// Runs the item's handler as a menu click does: an exception is shown.
void UruchomZMenu(const TPozycjaMenu& pozycja);

// The image index an item has now (its "indeksObrazka" property, which the context switch sets).
int IndeksObrazkaAkcji(const QAction* akcja);

// Builds the menu into the window and points the handlers' window services
// at it (tiling, captions, image indexes); the context, picker, history and
// month services stay the main window's to set.
TMenuGlowne* ZainstalujMenuGlowne(QMainWindow* okno);

} // namespace qx
