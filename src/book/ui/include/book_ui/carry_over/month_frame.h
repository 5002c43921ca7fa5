// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "book/carry_over/carry_over.h"
#include "firms_ui/firm_card.h"
#include <array>

class QLabel;
class QWidget;

namespace qx {
class TQXNumEdit;
}

namespace qx::book_ui {

// The carry-over totals of one month on the firm card: the book's columns
// 7 to 14 (9 and 14 sums, shown only), or the lump sum's six rates. Tag is
// the month, 1-12.
class TfrMiesiaceKsiega : public qx::firms_ui::RamkaPrzeniesienia {
public:
    TfrMiesiaceKsiega(int miesiac, QWidget* parent);

    void UstawRodzajEwidencji(int rodzaj) override;
    void UstawDostepnosc(bool dostepny) override;
    void WczytajPrzeniesienie(qx::db::Connection& c, int rok, int rodzaj, int idFirmy) override;
    void ZapiszPrzeniesienie(qx::db::Connection& c, int rok, int rodzaj, int idFirmy) override;
    void ZapiszPrzeniesienieSprzedazy(qx::db::Connection& c, int rok, int rodzaj, int idFirmy);
    void ZapiszPrzeniesienieKosztow(qx::db::Connection& c, int rok, int rodzaj, int idFirmy);

    // The amounts as typed.
    qx::book::KwotyMiesiaca Kwoty() const;
    void UstawKwoty(const qx::book::KwotyMiesiaca& k);
    void CalcSumaSprzedazy();
    void CalcSumaWydatkow();

    int Tag;
    QWidget *pnKsiega, *pnRyczalt;
    QLabel *lbMiesiac, *lbMiesiacRyczalt;
    TQXNumEdit *neKol7, *neKol8, *neKol9, *neKol10, *neKol11, *neKol12, *neKol13, *neKol14;
    std::array<TQXNumEdit*, 6> neStawka{};

private:
    std::vector<qx::book::WywolaniePrzeniesienia> wywolania(int rodzaj) const;
};

// Makes the firm card's month frames from these.
void ZainstalujRamkiPrzeniesienia();

} // namespace qx::book_ui
