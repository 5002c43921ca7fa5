// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include <QPixmap>
#include <array>

class QToolButton;

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::search_ui {
class TFrWlasciwosciObiektu;
}

namespace qx::finance_ui {

// The list of the current firm's financial documents (type 36): adds,
// edits and deletes them, prints a document, the register of payments or
// what a document settles, and gives the electronic transfer text.
class TFDokumentFinansowyB : public TFBrowserTree {
public:
    explicit TFDokumentFinansowyB(QWidget* owner = nullptr);
    void BInsertClick();
    void BDelClick();
    void BDrukujClick();
    void BElektronClick();
    void BHistoriaClick();
    void BWlasciwosciObiektuClick();
    void DBGridChangeSelection();
    // The electronic transfer lines of the documents, one per document.
    QString TekstElektroniczny(const QList<qint64>& dokumenty) const;

    QPushButton* BElektron;
    QPushButton* BHistoria;
    qx::search_ui::TFrWlasciwosciObiektu* FrWlasciwosciObiektu;
    // The kind icons: kinds 1-4 and 101-104.
    std::array<QPixmap, 8> Ikony;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString sekcja() const;
};

void registerFinancialDocumentsList(ObjectTypeRegistry& registry);

} // namespace qx::finance_ui
