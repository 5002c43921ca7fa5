// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>

namespace qx {

// The MDI frame of the program. Until the shell's menus exist it holds the
// MDI area and the status bar with the working-month panel.
class TFMain : public QMainWindow {
public:
    TFMain();
    void PokazBaze(const QString& serwer, const QString& baza);

private:
    QMdiArea* mdi_;
    QLabel* baza_;
};

} // namespace qx
