// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-page wizard over a test table: page n writes the row n + 1
// through the wizard's command when it is shown, and marks step n done
// when the test says so; "Zakończ" ends with mrOk unless told otherwise.
#include "framework/wizard/wizard.h"
#include <QList>
#include <functional>

namespace qx::test {

class KreatorTestowy : public TFWizard {
public:
    explicit KreatorTestowy(int stron = 3, QWidget* owner = nullptr);

    // Pages shown, as (page index, again).
    QList<QPair<int, bool>> pokazane;
    bool zapisujPrzyPokazaniu = true;
    bool oznaczajKroki = true;
    bool zakonczOk = true;
    int zakonczen = 0;
    // Run when a page has been shown (after its write).
    std::function<void(int strona)> poPokazaniu;
    // Run by Zakoncz before it ends the wizard.
    std::function<void()> przyZakonczeniu;

    QWidget* strona(int i) const;

protected:
    void PokazanoStrone(QWidget* strona, bool ponownie) override;
    QWidget* NastepnaStrona(QWidget* biezaca) override;
    QWidget* PoprzedniaStrona(QWidget* biezaca) override;
    void Zakoncz() override;
};

inline constexpr const char* TabelaKreatora = "qxt_kreator";

} // namespace qx::test
