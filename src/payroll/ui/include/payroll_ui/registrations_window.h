// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include <functional>

class QDateEdit;

// The firm's employees registered (ZUA, ZZA) or deregistered (ZWUA) within a
// date range (list type 110), and the registrations file for the insurer's
// program ("&Generuj KDU").
namespace qx::payroll_ui {

class TFPracownikZgloszenieB : public TFBrowser {
public:
    explicit TFPracownikZgloszenieB(QWidget* owner = nullptr);

    QDateEdit* EOd;
    QDateEdit* EDo;

    void EDateChange(bool odswiez);
    void BUpdateClick();

    // The save dialog: the proposed path in, the chosen one out (empty:
    // cancelled). Tests replace it.
    static std::function<QString(QWidget* owner, const QString& proponowana)> WyborPliku;
};

} // namespace qx::payroll_ui
