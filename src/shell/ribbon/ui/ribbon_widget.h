// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/ribbon/ribbon_model.h"
#include <QHash>
#include <QWidget>
#include <vector>
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;
// The drawing of the ribbon: the system button and the tab bar on top, one
// page of groups per tab below, the message bar under them. It holds no
// state of its own beyond the widgets; RibbonMenu redraws it from the model.
namespace qx::shell {

class RibbonMenu;

class RibbonWidget : public QWidget {
    Q_OBJECT
public:
    RibbonWidget(RibbonMenu& ribbon, QWidget* parent);

    // Rebuilds every page from the model.
    void Przebuduj();
    // Captions, visibility and enabled state of tabs, groups and controls,
    // and the drop-down lists.
    void Synchronizuj();

    QTabBar* Zakladki() const { return tabBar_; }
    QToolButton* PrzyciskSystemowy() const { return systemowy_; }
    QToolButton* Przycisk(int id) const { return przyciski_.value(id); }
    QFrame* RamkaGrupy(int numer) const { return ramki_.value(numer); }

    void UstawMinimalizacje(bool z);
    bool Zminimalizowana() const { return zminimalizowana_; }
    // The page a click on a tab of the minimised ribbon popped open.
    bool StronaRozwinieta() const { return zminimalizowana_ && rozwinieta_; }
    void ZwinStrone();

    QFrame* PasekKomunikatu = nullptr;
    QLabel* PasekObraz = nullptr;
    QLabel* PasekTytul = nullptr;
    QLabel* PasekTekst = nullptr;
    QPushButton* PasekPrzycisk = nullptr;
    QToolButton* PasekZamknij = nullptr;
    int PasekPolecenie = 0;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void wypelnijListe(QMenu* menu, const KontrolkaWstazki& popup);

    RibbonMenu& ribbon_;
    QTabBar* tabBar_ = nullptr;
    QToolButton* systemowy_ = nullptr;
    QStackedWidget* strony_ = nullptr;
    QHash<int, QToolButton*> przyciski_;
    QHash<int, QFrame*> ramki_;
    QHash<int, QWidget*> separatory_;
    bool zminimalizowana_ = false;
    bool rozwinieta_ = false;
};

// A caption laid out for a large button: no-break spaces as blanks, and a
// long caption broken into two lines at the ordinary blank nearest its middle.
QString PodpisPrzycisku(const QString& podpis);

} // namespace qx::shell
