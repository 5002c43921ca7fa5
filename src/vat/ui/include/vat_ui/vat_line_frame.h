// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/widgets.h"
#include "vat/rates.h"
#include "vat/vat_line.h"
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

// One VAT rate of a document as one line. Only what the user types is
// recalculated (WymusPrzeliczenie aside), so an amount loaded or computed
// by the form is never changed behind its back.
namespace qx::vat_ui {

class TFrLiniaVat : public QFrame, public qx::vat::LiniaStawki {
public:
    explicit TFrLiniaVat(QWidget* parent = nullptr);

    QLabel* LStawka;
    TQXNumEdit* ENetto;
    TQXNumEdit* EVAT;
    TQXNumEdit* EBrutto;
    QCheckBox* CPrzeliczaj;
    bool OdBrutto = false;
    bool WymusPrzeliczenie = false;

    // The change handlers; zFokusem is true when the user typed or clicked.
    // A label whose first two characters are no number throws EMessOut.
    void ENettoChange(bool zFokusem);
    void EBruttoChange(bool zFokusem);
    void EVATChange(bool zFokusem);
    void CPrzeliczajClick(bool zFokusem);

    void Wyzeruj() override;
    bool CzyKwotyZgodneZeStawka() const;
    void KopiujZ(const TFrLiniaVat& inna);
    void UstawNettoVAT(Currency vat, Currency netto) override;
    void UstawKwoty(Currency brutto, Currency vat, Currency netto);
    bool CzyNiezerowa() const;
    void UstawDostepnosc(bool wlacz, bool wymus);
    void UstawTrybBrutto(bool odBrutto) { OdBrutto = odBrutto; }

    Currency Netto() const override { return ENetto->Kwota(); }
    Currency Vat() const override { return EVAT->Kwota(); }
    Currency Brutto() const override { return EBrutto->Kwota(); }
    void UstawWidocznosc(bool widoczna) override { setVisible(widoczna); }
    QObject* PoleNetto() override { return ENetto; }

private:
    int procent() const;
    bool liczy_ = false;   // a handler is setting the other amounts
};

// The headings over a stack of lines, laid out as a line is laid out, so
// that each heading stands over its amount at any width.
class TFrNaglowekLiniiVat : public QFrame {
public:
    explicit TFrNaglowekLiniiVat(QWidget* parent = nullptr);

    QLabel* LNetto;
    QLabel* LVAT;
    QLabel* LBrutto;
};

// A line that only shows what an entry form's model computed: its own
// handlers go (TylkoPokazLinii), and PokazLinieZapisu writes the model's
// line into it.
void TylkoPokazLinii(TFrLiniaVat* f);
void PokazLinieZapisu(TFrLiniaVat* f, const qx::vat::LiniaVatZapisu& l);

// A single amount of a rate without a VAT amount (0 %, ZW, NP, SPZ).
class TPoleKwotyVat : public TQXNumEdit, public qx::vat::PoleKwotyStawki {
public:
    explicit TPoleKwotyVat(QWidget* parent = nullptr) : TQXNumEdit(parent) {}
    Currency Kwota() const override { return TQXNumEdit::Kwota(); }
    void UstawKwote(Currency kwota) override { TQXNumEdit::UstawKwote(kwota); }
    bool Widoczne() const override { return isVisible(); }
    QObject* Kontrolka() override { return this; }
};

} // namespace qx::vat_ui
