// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/edeclaration_signing.h"
#include "framework/browser_tree/browser_tree.h"
#include <QList>
#include <memory>

class QMenu;
class QPushButton;

namespace qx {
class ISiatkaZaznaczonych;
class ObjectTypeRegistry;
}

namespace qx::db {
class Connection;
}

namespace qx::search_ui {
class TFrWlasciwosciObiektu;
class TRamkaWlasciwosciListy;
}

// The declarations of the current firm (list 30), its employees (99) or
// the current owner (30 in the owner's context): opened, made, printed and
// deleted here, their tax paid by a transfer and moved through the
// e-declaration and paper workflow.
namespace qx::declarations_ui {

class TFDeklaracjaB : public TFBrowserTree {
public:
    explicit TFDeklaracjaB(QWidget* owner = nullptr);
    ~TFDeklaracjaB() override;

    int TrybPracownikow = 0;
    QString WyrazenieOkresu;

    // Handlers.
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BDrukujClick();
    void DrukujDeklaracje(int tryb);
    void mBlank1Click();
    void BHistoriaClick();
    void BPrzelewClick();
    void BEDeklaracjeClick();
    void DBGridChangeSelection();

    // The menus' own operations.
    void UstawDatePlanowana(bool usun);
    void PrzypiszOdpowiedzialna();
    void UdostepnijWPortaluKlienta();
    // An e-declaration item's rights: the sent-declarations right first.
    void SprawdzPrawoOperacji(const QString& przyrostek);

    // The marked ids, else the current one.
    QList<int> Zaznaczone() const;
    // The ticked ids only.
    QList<int> Zaznaczone(bool bezBiezacego) const;
    // The list's query without its order, its values positional.
    declarations::TZapytanieListy ZapytanieListy() const;
    bool Firma() const;
    // "RV.Fm.Op.PrzeglDekl" or "RV.Ud.Op.PrzeglDekl" + the suffix.
    QString Prawo(const QString& przyrostek) const;

    QPushButton* BPrzelew;
    QPushButton* BEDeklaracje;
    QPushButton* BHistoria;
    QMenu* OperacjeMenu;
    QMenu* OperacjeTradycyjne;
    QAction* mBlank1;
    qx::search_ui::TFrWlasciwosciObiektu* FrWlasciwosciObiektu;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void zbudujMenu();

    std::unique_ptr<qx::search_ui::TRamkaWlasciwosciListy> Wlasciwosci;
};

void registerDeclarationsList(ObjectTypeRegistry& registry);

// The checks of a declarations' delete before the record delete runs: a
// sent one asks its right and warns, none may lie in a locked period of
// `udzialowiec` (the firm or the owner) or be in flight. The list's own
// delete and the windows that show declarations of their own (the yearly
// settlement) ask them; false when the delete is not to go on.
bool SprawdzUsuwanieDeklaracji(qx::db::Connection& c, const QList<int>& ids, ISiatkaZaznaczonych& siatka, int udzialowiec);

// The connection the list's operations write on.
qx::db::Connection& polaczenieListy();

} // namespace qx::declarations_ui
