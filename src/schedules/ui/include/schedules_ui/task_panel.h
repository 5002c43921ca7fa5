// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;

namespace qx::schedules_ui {

class TTFrHarmonogram;

// The task panel beside the main window: borderless, on top, shaped as the
// panel with a tab on its right edge. Out it covers the main window's left
// part; in, only the tab shows. It closes only with the main window; any
// other close request moves it.
class TFKalendarz : public QWidget {
public:
    explicit TFKalendarz(QWidget* glowne);
    ~TFKalendarz() override;

    QWidget* Panel1;
    TTFrHarmonogram* Plan;
    QLabel* lbKierunek;
    bool Wysuniety = false;

    void PrzesunPanel();
    void Odswiez();
    void lbKierunekClick();
    // The main window is closing: the panel may close now.
    void ZamknijZGlownym();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ustawKsztalt();
    QPointer<QWidget> glowne_;
    QPointer<QWidget> aktywna_;
    bool zamykanie_ = false;
};

// The one panel, or nullptr.
extern TFKalendarz* FKalendarz;

// "Plan zadan": makes the panel when there is none and shows it.
void PokazPlanZadan();
// The end of a context switch: reloads the plan, or opens the panel when
// the user's alert option asks for it.
void SprawdzPlanZadan();
// Fills the hooks of the shell and the settings that reach the panel.
void ZainstalujPlanZadan();

} // namespace qx::schedules_ui
