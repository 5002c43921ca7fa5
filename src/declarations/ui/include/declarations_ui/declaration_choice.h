// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QLabel;
class QTreeWidget;

namespace qx {
class Tex;
class TQXButton;
}

// The stored declarations of the period to open, a new one, or a print;
// it guards the editing of an e-declaration already sent.
namespace qx::declarations_ui {

class TFWyborDeklaracji : public QDialog {
public:
    explicit TFWyborDeklaracji(QWidget* owner = nullptr);
    // Esc and the close box answer "Anuluj" (2).
    void reject() override { done(2); }

    // The candidates (ID, Data, Nazwa, Komentarz, Wlasciwa) in their order.
    void WczytajDeklaracje(Tex& deklaracje, int typ);
    // 1 chosen, 2 cancelled, 6 a new one, 10 printed.
    void done(int wynik) override;
    void QXButton2Click();

    int IdDeklaracji = 0;   // -1: a new declaration

    QLabel* LName;
    QTreeWidget* ftWyborDeklaracji;
    TQXButton* BOK;
    TQXButton* BAnuluj;
    TQXButton* QXButton1;
    TQXButton* QXButton2;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int wybrany() const;
    bool klawisz(QKeyEvent* e);
};

} // namespace qx::declarations_ui
