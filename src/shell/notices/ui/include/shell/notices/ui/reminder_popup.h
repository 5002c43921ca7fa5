// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/notices/notice_services.h"
#include <QFrame>
#include <QTimer>

class QLabel;

namespace qx {

class TMarkupLabel;

// The popup notice in the main window's lower right corner (the main
// window's XPC control): item 1 a markup text, item 2 a link that reports
// its identifier when clicked. It hides itself after a while or when its
// link is used; a click anywhere else reports identifier 0.
class TPopupPrzypomnienia : public QFrame {
    Q_OBJECT
public:
    explicit TPopupPrzypomnienia(QWidget* glowneOkno);

    // Lays the popup out as given and shows it in the corner.
    void Pokaz(const Przypomnienie24d& p);

    TMarkupLabel* Pozycja1 = nullptr;
    QLabel* Pozycja2 = nullptr;
    int IdLinku = 0;
    // How long the popup stays (ms).
    QTimer Zamykanie;

signals:
    void PozycjaKliknieta(int id);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
};

// Installs the notices' windows: the popup of the main window, whose link
// runs XPCItemClick, and the shared results window for the book
// correction report. Returns the popup (owned by the main window).
TPopupPrzypomnienia* ZainstalujOknaPowiadomien(QWidget* glowneOkno);

} // namespace qx
