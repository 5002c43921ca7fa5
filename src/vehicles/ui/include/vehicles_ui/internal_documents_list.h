// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "framework/object_type_registry.h"

class QLabel;
class QToolButton;

namespace qx::search_ui {
class TFrWlasciwosciObiektu;
}

// The firm's internal documents (list 23, "Dowody wewnętrzne") in the
// simple mode: the document is made and reserved by its procedures. Editing
// a booked document and deleting documents with book entries are warned
// about first; the delete takes the items and the linked entries in its
// transaction; after an edit or a delete the art. 24d reminder is shown
// when entries are due. The filter tree has the contractor, the periods,
// the date and the source; the sum panel follows the firm and the tree; the
// properties panel shows the current document.
namespace qx::vehicles_ui {

class TFDowodWewnetrznyB : public TFBrowserTree {
public:
    explicit TFDowodWewnetrznyB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;

    QToolButton* BShowSum;
    TQXButton* BHistoria;
    QLabel* LSuma;
    QAction* mDokumentyKsiegujace;
    qx::search_ui::TFrWlasciwosciObiektu* FrWlasciwosciObiektu;

    void BUpdateClick();
    void BDelClick();
    void BDrukujClick();
    // The audit history of the current document.
    void BHistoriaClick();
    void mPokazClick();
    void PokazSume();
    void BWlasciwosciObiektuClick();
    void DBGridChangeSelection();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QList<qint64> zaznaczone() const;
    void przypomnienie24d();
};

// The texts of the two warnings, as their dialogs show them.
QString TrescOstrzezeniaEdycjiDW(const QString& numerZapisu);
QString TrescOstrzezeniaUsunieciaDW(bool amortyzacja);

void registerInternalDocumentTypes(ObjectTypeRegistry& registry);

} // namespace qx::vehicles_ui
