// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/one_person_firms.h"
#include "framework/forms/formatka.h"

class QListWidget;
class QListWidgetItem;

namespace qx::firms_ui {

// "Lista działalności jednej osoby": the firms of the current firm's one
// owner to declare for VAT together with it.
class TFOpcjeFirmJednoosobowych : public TFFormatka {
public:
    explicit TFOpcjeFirmJednoosobowych(QWidget* owner = nullptr);

    qx::firms::TOpcjeFirmJednoosobowych Stan;
    QListWidget* clbListaFirm;

    // Reads the candidates; false when a stop status closed the dialog.
    bool FormShow();
    void clbListaFirmClickCheck(QListWidgetItem* pozycja);

protected:
    void BOKClick() override;
};

// The menu's "Konfiguracja : Wiele dzialalnosci na jednej deklaracji VAT".
void ZarejestrujFunkcjeFirmJednoosobowych();

} // namespace qx::firms_ui
