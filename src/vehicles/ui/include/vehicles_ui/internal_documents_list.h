// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/object_type_registry.h"

class QLabel;
class QToolButton;

// The firm's internal documents (list 23, "Dowody wewnętrzne") in the
// simple mode: the document is made and reserved by its procedures. Editing
// a booked document and deleting documents with book entries are warned
// about first; the delete takes the items and the linked entries in its
// transaction. The sum panel follows the list's condition.
namespace qx::vehicles_ui {

class TFDowodWewnetrznyB : public TFBrowser {
public:
    explicit TFDowodWewnetrznyB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
    void Odswiez() override;

    QToolButton* BShowSum;
    QLabel* LSuma;
    QAction* mDokumentyKsiegujace;

    void BUpdateClick();
    void BDelClick();
    void BDrukujClick();
    void mPokazClick();
    void PokazSume();

private:
    QList<qint64> zaznaczone() const;
};

// The texts of the two warnings, as their dialogs show them.
QString TrescOstrzezeniaEdycjiDW(const QString& numerZapisu);
QString TrescOstrzezeniaUsunieciaDW(bool amortyzacja);

void registerInternalDocumentTypes(ObjectTypeRegistry& registry);

} // namespace qx::vehicles_ui
