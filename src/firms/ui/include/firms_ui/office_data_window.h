// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"

class QLineEdit;

namespace qx {
class TFrBrowser;
}

namespace qx::firms_ui {

// "Dane biura rachunkowego" (type 85): the office's name and NIP and its
// dated addresses, whose corrections and deletes reach the firms' copies;
// "Dodaj do firm" copies an address into chosen firms. All in the card's
// transaction.
class TFDaneBiura : public TFFormatkaEdit {
public:
    explicit TFDaneBiura(QWidget* owner = nullptr);

    QLineEdit* eNIP;
    QLineEdit* eNazwa;
    TFrBrowser* Adresy;
    TQXButton* BUstaw;

    void BUInsertClick();
    void BUUpdateClick();
    void BUDelClick();
    void BUstawClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    void ustawKontekstAdresu();
    qx::db::Connection& polaczenie();
};

// The office addresses (or, for "RodzajAdresu" = -1, the current firm's
// seat addresses) to pick a documentation address from (type 86).
class TFAdresyBiuraB : public TFBrowser {
public:
    explicit TFAdresyBiuraB(QWidget* owner = nullptr);
};

void registerOfficeDataWindows(ObjectTypeRegistry& registry);

} // namespace qx::firms_ui
