// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/grid/dataset.h"
#include <QFrame>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;

// Bank accounts of the five kinds of owner (41 firm, 42 contractor, 43
// owner, 44 office, 46 employee): the card, the accounts list an opener
// picks from, and the frame the owners' cards hold.
namespace qx {
class SiatkaListy;
class TQXButton;
class TQXDBGrid;
class TQXShortcutLabel;
}

namespace qx::dictionaries_ui {

class TFRachunek : public TFFormatkaEdit {
public:
    // typ: the form type it is registered under, the kind used when no
    // owner context was set.
    explicit TFRachunek(int typ, QWidget* owner = nullptr);
    ~TFRachunek() override;

    // The card while one exists (the bank card takes its sort-code part).
    static TFRachunek* Otwarty();

    QLineEdit* ELK;
    QLineEdit* ERach1;
    QLineEdit* ERach2;
    QLineEdit* EBank;
    QToolButton* BBank;
    QLineEdit* EWaluta;
    QToolButton* BWaluta;
    QLineEdit* EOpis;
    QLabel* LDataOd;
    QDateEdit* dtDataOd;
    QCheckBox* cbDataDo;
    QDateEdit* dtDataDo;
    QLabel* LWspolWlasciciel;
    QLineEdit* EWspolWlasciciel;
    QCheckBox* cbKontoZwrotu;

    int IdBanku() const { return idBanku_; }
    int TypRachunku() const { return typ_; }

    void ERach1Exit();
    void ERach2Exit();
    void BBankClick();
    void BWalutaClick();
    void cbDataDoClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    qx::db::Connection& polaczenie();
    int typFormatki_;
    int typ_ = 0;
    int idBanku_ = 0;
    bool wyjscie_ = false;
};

// "Wybierz rachunek": the accounts of the owner ParametrListy names, the
// account of the context value marked.
class TFRachunekB : public TFBrowser {
    Q_OBJECT
public:
    explicit TFRachunekB(int typ, QWidget* owner = nullptr);
    // The caption says "Wybierz rachunek", the title whose accounts.
    void UstawTytulWyboru() override {}
    int IdWlasciciela = 0;
    int IdZaznaczonego = 0;
};

// The accounts frame of an owner's card. Set it up with Ustaw once the
// card's record id is known; with the card's command the accounts are
// written inside the card's transaction and kept or dropped with it.
class TFrKonta : public QFrame {
public:
    explicit TFrKonta(QWidget* owner = nullptr);
    ~TFrKonta() override;

    void Ustaw(int typRachunkow, int idWlasciciela, TCommand* polecenie);

    int TypRachunkow = 0;
    int IdWlasciciela = 0;
    int IdDomyslnegoRachunku = 0;
    TCommand* Polecenie = nullptr;

    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BDomyslneClick();
    // Whether the cell of the current grid is drawn marked.
    bool KomorkaOznaczona(int wiersz, int kolumna) const;

    TQXDBGrid* DBGrid;
    TQXADODataSet BrowseDataSet;
    TQXButton* BInsert;
    TQXButton* BUpdate;
    TQXButton* BDel;
    TQXButton* BDomyslne;
    TQXShortcutLabel* QXShortcutDomyslne;

private:
    std::unique_ptr<SiatkaListy> siatka_;
};

} // namespace qx::dictionaries_ui
