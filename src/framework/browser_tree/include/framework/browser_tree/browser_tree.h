// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/filters/filter_host.h"
#include <QHash>
#include <functional>

class QAction;
class QDrag;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

// The list window with a filter tree on its left: "Zaznaczone", "Wszystkie"
// and under it the automatic and own filters. The selection becomes the
// dataset's filter; the tree is saved when the window closes and read when it
// opens, and can be saved and read under a name.
namespace qx {

class TFBrowserTree : public TFBrowser {
    Q_OBJECT
public:
    explicit TFBrowserTree(QWidget* owner = nullptr);
    ~TFBrowserTree() override;

    // The window's conditions (Komponenty), its TFilterTree (DrzewoFiltrow),
    // KluczDrzew and Wczytywanie.
    TFilterHost Filtry;

    void Odswiez() override;
    void UstawFiltrSQL(bool reset) override;
    // Builds the filter of the selection and refreshes the grid.
    void ProTreeChange();
    QString PobierzOpisFiltru() const;
    TFilterComponent* ZnajdzKomponent(int idKomponentu) const { return Filtry.ZnajdzKomponent(idKomponentu); }
    QAction* DodajPozycjeFiltruAutomatycznego(const QString& caption, int tag, QMenu* parent = nullptr);

    // 1 save under a name, 2 save automatically; 0 read a named tree, 3 read
    // the automatic one.
    void ZapiszDrzewo(int tryb);
    void OdczytajDrzewo(int tryb);

    // Handlers.
    void FormCreate();
    void BSaveClick() { ZapiszDrzewo(1); }
    void BOpenClick() { OdczytajDrzewo(0); }
    void FilterAddProClick();
    void FilterDelProClick();
    void FilterPropsClickPro();
    void mZClick(int tag);
    void mFiltrAutomatycznyClick(QAction* pozycja);

    // The tree view shows DrzewoFiltrow again (after nodes were added,
    // deleted, moved or read).
    void PokazDrzewo();
    QTreeWidgetItem* ElementWezla(const TFilterNode* wezel) const { return elementy_.value(wezel); }
    TFilterNode* WezelElementu(QTreeWidgetItem* element) const { return wezly_.value(element); }

    // How a started drag of a filter node runs: the platform's drag loop
    // unless set (tests set it to deliver the drag events themselves).
    static std::function<void(QDrag&)> PrzebiegPrzeciagania;

    // Components.
    QWidget* TreePanel;
    QSplitter* Splitter1;
    QWidget* Panel1;
    QToolButton* BTreeDel;
    QToolButton* BTreeIns;
    QToolButton* BTree;
    QToolButton* BSave;
    QToolButton* BOpen;
    QToolButton* BTreeSavePos;
    QToolButton* BWlasciwosciObiektu;
    QTreeWidget* ProTree;
    QMenu* FilterPopupMenuPro;
    QMenu* mAutoFilterPro;
    QAction* FilterAddPro;
    QAction* FilterDelPro;
    QAction* FilterPropsPro;
    QAction* FilterRefreshPro;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void poZmianieZaznaczenia();
    void zbudujMenu();
    void ustawPolecenia(const TFilterNode* wezel);
    void dodajElementy(QTreeWidgetItem* element, const TFilterNode* wezel);

    QHash<const TFilterNode*, QTreeWidgetItem*> elementy_;
    QHash<QTreeWidgetItem*, TFilterNode*> wezly_;
    bool utworzone_ = false;
    bool synchronizacja_ = false;
    bool drzewoZapisane_ = false;
    const TFilterNode* ostatniWezel_ = nullptr;
    int ostatnioZaznaczonych_ = 0;
    QPoint poczatekPrzeciagania_;
};

} // namespace qx
