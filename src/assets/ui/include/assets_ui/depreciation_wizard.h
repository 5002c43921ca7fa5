// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/wizard/wizard.h"

#include <QDate>

class QLineEdit;
class QPushButton;

namespace qx::db {
class Connection;
}

namespace qx {
class TQXDateEdit;
class TQXNumEdit;
}

// The month's depreciation: one internal document of the month's
// instalments (one item per asset, by ordinal number), then the month
// booked by RV_STAmortyzacja, all in the wizard's transaction. The firm's
// depreciation is held for the run: a second session is told so.
namespace qx::assets_ui {

class TFWizSTAmortyzacja : public TFWizard {
public:
    explicit TFWizSTAmortyzacja(QWidget* owner = nullptr);

    QWidget* TSTStart;
    QWidget* TSTDowodW;
    TQXNumEdit* EWartosc;
    QLineEdit* ENrDokumentu;
    TQXDateEdit* EData;
    QPushButton* BRejVATAgain;

    int IdDowodu = -1;
    bool SaRaty = false;
    // The booking parameters were opened for the missing event at the start.
    bool ZdarzenieZapytane = false;
    static const QString KomunikatBrakuZdarzenia;
    QDate Miesiac;

    void BAgainClick();
    void Zakoncz() override;

protected:
    void PokazanoStrone(QWidget* strona, bool ponownie) override;
    QWidget* NastepnaStrona(QWidget* biezaca) override;
    QWidget* PoprzedniaStrona(QWidget* biezaca) override;

private:
    qx::db::Connection& polaczenie() const;
    void utworzDowod(bool ponownie);
};

// The register's "Amo&rtyzacja" after its right: refuses while plans are
// missing or instalments are overdue, books a lump-sum firm's month at once,
// else runs the wizard.
void WykonajAmortyzacje(QWidget* owner);
// "Co&fnij amortyzację" of the working month, in one transaction.
void CofnijAmortyzacjeZRejestru();
// Fills the reversal hook's question and report for the register.
void registerDepreciationQuestions();

} // namespace qx::assets_ui
