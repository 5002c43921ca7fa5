// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/ribbon/ribbon_model.h"
#include <QHash>
#include <QTabBar>
#include <QWidget>
#include <vector>
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWindow;
// The drawing of the ribbon: the system button and the tab bar on top, one
// page of groups per tab below, the message bar under them. It holds no
// state of its own beyond the widgets and the fitting; RibbonMenu redraws it
// from the model.
namespace qx::shell {

class RibbonMenu;
class GrupaWstazkiWidget;
class StronaWstazkiWidget;

// How a group shows on a page too narrow for it: its large buttons, small
// buttons three to a column, or one button with its commands in a list.
enum class UkladGrupy { Duzy, Maly, Zwiniety };

// The tabs narrow their margins until every caption fits whole; they never
// scroll. Only when even the narrowest margins leave too little room are
// the longest captions (the firm's and the owner's names) shortened, with
// the whole caption in their tooltip.
class ZakladkiWstazki : public QTabBar {
public:
    explicit ZakladkiWstazki(QWidget* parent);
    void UstawPodpis(int zakladka, const QString& podpis);
    QString Podpis(int zakladka) const;
    // The margins (left and right together) the tabs now have.
    int Odstep() const;
    QSize minimumSizeHint() const override;
    // Chooses the margins (and shortenings) for the bar's width.
    void Dopasuj();

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    int potrzeba(int odstep) const;
    class Styl;
    Styl* styl_ = nullptr;
    bool dopasowuje_ = false;
};

class RibbonWidget : public QWidget {
    Q_OBJECT
public:
    RibbonWidget(RibbonMenu& ribbon, QWidget* parent);
    ~RibbonWidget() override;

    // Rebuilds every page from the model.
    void Przebuduj();
    // Captions, visibility and enabled state of tabs, groups and controls,
    // and the drop-down lists.
    void Synchronizuj();

    ZakladkiWstazki* Zakladki() const { return tabBar_; }
    QToolButton* PrzyciskSystemowy() const { return systemowy_; }
    // The button of a command as its group now shows: the large or the
    // small one, or the collapsed group's button.
    QToolButton* Przycisk(int id) const;
    QFrame* RamkaGrupy(int numer) const;
    UkladGrupy Uklad(int grupa) const;
    // The width the group needs in a form.
    int SzerokoscGrupy(int grupa, UkladGrupy u) const;
    // The one button of a collapsed group; its menu lists the commands.
    QToolButton* PrzyciskGrupy(int grupa) const;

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

    // The height for the width the ribbon has: its bar asks for no other,
    // and the message bar's text wraps into more lines on a narrow window.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    friend class GrupaWstazkiWidget;
    void wypelnijListe(QMenu* menu, const KontrolkaWstazki& popup);
    void rozwinStrone();
    void poZmianieOkna(QWindow* okno);
    bool opuszczona(QObject* obiekt, QEvent* zdarzenie);

    RibbonMenu& ribbon_;
    ZakladkiWstazki* tabBar_ = nullptr;
    QToolButton* systemowy_ = nullptr;
    QStackedWidget* strony_ = nullptr;
    std::vector<StronaWstazkiWidget*> stronyZakladek_;
    QHash<int, GrupaWstazkiWidget*> grupy_;
    QHash<int, QWidget*> separatory_;
    bool zminimalizowana_ = false;
    bool rozwinieta_ = false;
    class Straznik;
    Straznik* straznik_ = nullptr;
    QMetaObject::Connection zmianaOkna_;
};

// A caption laid out for a large button: no-break spaces as blanks, and a
// long caption broken into two lines at the ordinary blank nearest its middle.
QString PodpisPrzycisku(const QString& podpis);

} // namespace qx::shell
