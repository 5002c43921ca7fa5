// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/dataset.h"
#include "framework/forms/widgets.h"
#include "framework/grid/dataset.h"
#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QTreeWidget;

namespace qx {
class SiatkaListy;
class TQXDBGrid;
}

namespace qx::search_ui {
class TFrWlasciwosciObiektu;
}

// The current owner's deduction registers (TFEwidencjaB): the tree of the
// period's version, the items (type 28) of the chosen register and their
// add, edit and delete, each on its own transaction. Browse mode shows the
// whole tree; choice mode (a register identifier) shows that register's
// items modally and tells whether the last operation saved.
namespace qx::owners_ui {

class TFEwidencjaB : public QDialog {
public:
    explicit TFEwidencjaB(QWidget* owner = nullptr);
    ~TFEwidencjaB() override;

    QToolButton* BRokFiltruj;
    QToolButton* BWlasciwosciObiektu;
    QLabel* lbInfo;
    QTreeWidget* Drzewo;
    TQXDBGrid* DBGrid;
    QLabel* LOpis;
    TQXButton* BInsert;
    TQXButton* BUpdate;
    TQXButton* BDel;
    TQXButton* BClose;
    TQXADODataSet BrowseDataSet;
    qx::search_ui::TFrWlasciwosciObiektu* FrWlasciwosciObiektu;
    QMenu* BrowserMenu;
    QAction* mKolumny;
    QAction* EksportujWidok1;
    QAction* mDrukuj;

    QString AktywneDrzewo;           // empty: no version fits
    int IdEwidencji = -1;
    bool WynikOperacji = false;

    // -1 browse mode (shown at once), a register identifier choice mode
    // (modal); false when no tree or no such register was found.
    bool Pokaz(int tryb);
    // The item's register chosen and the item made current.
    void PokazPozycje(qint64 idPozycji);

    void ProTreeChanging();
    void UstawFiltr();
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BWlasciwosciObiektuClick();
    void DBGridChangeSelection();
    void mKolumnyClick();
    void EksportujWidok1Click();
    void mDrukujClick();

    // The tree version for the mode (empty for none).
    static QString WybierzDrzewo(int tryb);
    // The user's settings section of a mode (0 browse, 1 choice).
    static QString SekcjaPozycji(int trybOkna);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void przygotujDrzewo();
    void WczytajPozycje(const QString& sekcja);
    void ZapiszPozycje(const QString& sekcja);
    QWidget* ramka();
    QString tytulWidoku() const;
    std::unique_ptr<SiatkaListy> lista_;
    int tryb_ = -1;
    bool pokazane_ = false;
};

// The open browse-mode window, cleared when it goes.
extern TFEwidencjaB* FEwidencjaB;

// The menu's opener: the open window forward, or a new one in browse mode;
// on the item when one is given.
void PokazEwidencjeOdliczen(qint64 idPozycji = 0);
// The declarations' callback: the register's items modally; the outcome of
// the last add, edit or delete.
bool WywolajEwidencjeOdliczen(int idEwidencji);

} // namespace qx::owners_ui
