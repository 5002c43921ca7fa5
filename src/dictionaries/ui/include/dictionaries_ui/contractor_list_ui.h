// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"

// "Kontrahenci" (type 4): the firm's contractors with the filter tree, the
// other-firm and settlement-picker modes, the print and both imports.
namespace qx::dictionaries_ui {

class TFKontrahentB : public TFBrowserTree {
    Q_OBJECT
public:
    explicit TFKontrahentB(QWidget* owner = nullptr);

    TQXButton* BImportuj;
    TQXButton* BImportujSamodzielnie;
    QAction* mDokumentyWKsiedze;
    QAction* mDokumentyFinansowe;
    QAction* mDowodyWewnetrzne;

    void BDrukujClick();
    void BImportujClick();
    void BImportujSamodzielnieClick();
    // Imports the chosen contractors into the current firm (the question,
    // the progress, the information, the imported rows marked).
    void Importuj(const QString& wybrany, const QStringList& zaznaczone);
    void mPokazDokumenty(int typ);
    // The ids of the contractors last imported.
    QStringList Zaimportowani;

    // The firm last used as the source of "Importuj z firmy", for the run.
    static int OstatniaFirmaImportu;

    QString PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                          QStringList* zaznaczone) override
    {
        // A new contractor is a placeholder row: the add needs its own transaction.
        return TFBrowserTree::PokazDoWyboru(biezacyId, polecenie, transakcja || !polecenie, zaznaczone);
    }
};

// The print "ListaKontrahentow": the list's rows under the firm's name,
// address, NIP and the filter's description.
void registerContractorReports();

} // namespace qx::dictionaries_ui
