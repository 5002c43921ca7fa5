// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/widgets.h"
#include "framework/wizard/wizard_run.h"
#include <QDialog>
#include <QLabel>
#include <functional>
#include <memory>

class QTabWidget;

// The base of the step wizards: a modal dialog that leads through its pages
// with "<<    Wstecz" / "Dalej    >>", lists the steps on the left with a
// check mark for each one done, and runs inside one transaction of its own,
// committed only when the wizard ends with mrOk.
//
// A concrete wizard adds its pages to WizPageControl (each page's Tag is the
// number of its step), its step markers with DodajKrok, overrides
// NastepnaStrona / PoprzedniaStrona (which page follows which),
// PokazanoStrone (a page was shown) and Zakoncz (the last step; done(mrOk)
// on success), and writes only through Komenda. Callers create it with new
// and call Uruchom; it releases itself afterwards.
namespace qx {

class TQXButton;
class TQXShortcutLabel;

// A step's picture on the left panel (the wizard counts these).
class TObrazekKroku : public QLabel {
    Q_OBJECT
public:
    explicit TObrazekKroku(QWidget* parent) : QLabel(parent) {}
};

class TFWizard : public QDialog {
public:
    // Opens the wizard's connection and begins its transaction; database
    // errors reach the caller.
    explicit TFWizard(QWidget* owner = nullptr);
    ~TFWizard() override;

    // Shows the wizard modally and ends its transaction: false when it
    // completed (mrOk, committed), true otherwise (rolled back).
    bool Uruchom();

    void OznaczKrok(int krok);
    void WyroznijKrok(int krok);
    bool WszystkieKrokiWykonane() const;
    // A step's picture (not done) and caption on the left panel.
    void DodajKrok(int krok, const QString& opis);

    // Handlers.
    void BPrevClick();
    void BNextClick();
    void TabSheetShow(QWidget* strona);
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);

    // The page control's changing notice: called with the page being left
    // on every Back and Next; its answer is not consulted.
    std::function<void(QWidget* nadawca, bool& pozwol)> PrzyZmianieStrony;

    TCommand* Komenda = nullptr;
    KrokiKreatora KrokiWykonane;
    QTabWidget* Uruchomiony = nullptr;
    // The wizard releases itself after Uruchom (its close action).
    bool ZwolnijPoZakonczeniu = true;

    QWidget* PanelUpST;
    QLabel* LName;
    QWidget* PanelLeft;
    QWidget* PanelMain;
    QTabWidget* WizPageControl;
    QWidget* PanelDn;
    TQXButton* BPrev;
    TQXButton* BNext;
    TQXButton* BCancel;
    TQXShortcutLabel* QXShortcutPrev;
    TQXShortcutLabel* QXShortcutNext;
    TQXShortcutLabel* QXShortcutEsc;
    QLabel* ImageCheck;
    QLabel* ImageUncheck;

    void reject() override;

protected:
    virtual void PokazanoStrone(QWidget* strona, bool ponownie) {}
    virtual QWidget* NastepnaStrona(QWidget* biezaca) { return nullptr; }
    virtual QWidget* PoprzedniaStrona(QWidget* biezaca) { return nullptr; }
    virtual void Zakoncz() {}

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void przejdz(QWidget* strona, const QString& komunikat);
    void wykonaj(const std::function<void()>& akcja);

    std::unique_ptr<TransakcjaKreatora> transakcja_;
    bool pierwszyPokaz_ = true;
    TPodgladKlawiszy filtrKlawiszy_{this};
};

extern TFWizard* FWizard;

} // namespace qx
