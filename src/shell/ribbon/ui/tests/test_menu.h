// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
class QMainWindow;
class QMenu;
// A classic menu standing in for the main window's: one QAction per item
// name of the command table, under top-level menus of the ribbon tabs'
// names, the five submenus as QMenus. Every action records its name into
// Uruchomione when triggered (with a sender check: the action itself).
namespace qx::shell::test {

struct MenuProbne {
    explicit MenuProbne(QMainWindow& okno);
    QStringList Uruchomione;
    QMainWindow& Okno;
    QMenu* Podmenu(const QString& nazwa) const;
    // Adds an item with a tag to a submenu (owners, activities, registers).
    void DodajDoPodmenu(const QString& podmenu, const QString& podpis, int tag);
};

} // namespace qx::shell::test
