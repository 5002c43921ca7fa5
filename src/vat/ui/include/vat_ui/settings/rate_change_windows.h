// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka.h"
#include "framework/forms/widgets.h"

class QCheckBox;
class QComboBox;

// The change of VAT rates in business events (list type 134): the events of
// every firm with a filter by firm and by rate, and the dialog that sets
// the new rate in the marked events or copies them with it (one
// transaction, see vat/settings/rate_change.h).
namespace qx::vat_ui {

// "Zmiana stawek VAT w zdarzeniach": the marked events' ids come as the
// list parameter "ZdarzeniaDoZmianyVAT". OK performs the change under the
// progress window; a refusal or a failure is shown and the dialog stays
// open with nothing changed.
class TFZmianaVAT : public TFFormatka {
public:
    explicit TFZmianaVAT(QWidget* owner = nullptr);
    QComboBox* LBStawkiVAT;
    QCheckBox* cbUtworzKopie;
    QCheckBox* cbZmienWKontrahentach;
    QCheckBox* cbZmienParametryKsiegowania;
    QCheckBox* cbZmienParametryImportu;
    QString ZdarzeniaDoZmianyVAT;
    void cbUtworzKopieClick();

protected:
    void BOKClick() override;
};

class TFZdarzenieToolsB : public TFBrowserTree {
public:
    explicit TFZdarzenieToolsB(QWidget* owner = nullptr);
    TQXButton* BZmianaStawekVAT;
    TQXShortcutLabel* LZmianaStawekVAT;
    void BZmianaStawekVATClick();
};

} // namespace qx::vat_ui
