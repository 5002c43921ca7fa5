// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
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

// The declaration to open for a new one's period: the stored ones of the
// type, taxpayer and start (of types 8, 20 and 41 also the employee), the
// proper one first. -1 a new one (also when none is stored), 0 cancelled,
// else the chosen id.
int WybierzIstniejacaDeklaracje(int typ, int idPodatnika, int idDodatkowy, const QDate& od, const QDate& doDaty);

} // namespace qx::declarations_ui
