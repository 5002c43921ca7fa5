// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "book/events/events.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka_edit.h"
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace qx::db {
class Connection;
}

namespace qx::dictionaries_ui {
class TFrKlasyfikacje;
class TFrKontrahent;
}

// The business-event templates' windows: the edit form of type 12 and the
// list of type 12 with the import from another firm and the book entries
// written with chosen events. The rules live in TZdarzenieStan and the
// events service; the windows show them.
namespace qx::book_ui {

class TFZdarzenie : public TFFormatkaEdit {
public:
    explicit TFZdarzenie(QWidget* owner = nullptr);
    ~TFZdarzenie() override;

    QTabWidget* PageControl;
    QWidget* TabPodstawowe;
    QWidget* TabVAT;
    QWidget* TabKlasyfikacje;
    QWidget* TabPlatnosci;
    QWidget* TabKontrahent;
    QPlainTextEdit* EOpis;
    QLabel* LKolumna;
    QComboBox* CKolumna;
    QComboBox* CTypVAT;
    QPlainTextEdit* EUwagi;
    QComboBox* CStawkaVAT;
    QRadioButton* BPierwotny;
    QRadioButton* BKorygujacy;
    QComboBox* COdliczenieVAT;
    QRadioButton* BNetto;
    QRadioButton* BBrutto;
    dictionaries_ui::TFrKlasyfikacje* FrKlasyfikacje;
    QCheckBox* CNie_Rozliczaj;
    QCheckBox* CZaplacono;
    QSpinBox* ETermin;
    dictionaries_ui::TFrKontrahent* FrKontrahent;

    // The form's state; made by PrepareForm.
    book::TZdarzenieStan* Stan() const { return stan_.get(); }
    int Kierunek() const { return stan_ ? stan_->Kierunek : 0; }
    int PoprzedniKierunek() const { return stan_ ? stan_->PoprzedniKierunek : 0; }

    void EOpisChange(bool zmiana);
    void CKolumnaChange();
    void CTypVATChange();
    void COdliczenieVATChange();
    void CNie_RozliczajClick();
    void CZaplaconoClick();
    void ETerminChange();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The widgets from the state, without running their handlers.
    void pokaz();
    // The edit's connection: the opener's command, else the editing one.
    qx::db::Connection& polaczenie() const;
    std::unique_ptr<book::TZdarzenieStan> stan_;
};

class TFZdarzenieB : public TFBrowserTree {
public:
    explicit TFZdarzenieB(QWidget* owner = nullptr);
    ~TFZdarzenieB() override;

    // The firm last chosen as the source of an import, for the whole run.
    static int OstatniaFirmaImportuZdarzen;

    TQXButton* BImportuj = nullptr;
    QLabel* LImportuj = nullptr;
    QAction* mZapisywksiedze;
    // The identifiers the last import copied.
    QStringList Zaimportowane;

    void BImportujClick();
    void mPokazClick();
    // The copy of the chosen events (BImportujClick's steps 6 to 11).
    void Importuj(const QString& wybrany, const QStringList& zaznaczone);

private:
    int rodzaj_ = 0;
    bool nowyWzor_ = false;
};

} // namespace qx::book_ui
