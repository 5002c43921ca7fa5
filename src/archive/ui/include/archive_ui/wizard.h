// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "archive/settings.h"
#include "framework/wizard/wizard.h"

#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

// The archiving assistant: eleven steps over a copy of the settings, written
// at the finish into the caller's settings frame (and saved when asked).
namespace qx::archive_ui {

class TFrKonfiguracjaArchiwizacji;

class TFWizArchiwizacja : public TFWizard {
public:
    explicit TFWizArchiwizacja(QWidget* owner = nullptr);

    QString NazwaArchiwum;
    QPointer<TFrKonfiguracjaArchiwizacji> RamkaKonfiguracji;
    bool ZapiszPoZakonczeniu = false;

    QCheckBox* cbUruchomArchiwizator;
    QSpinBox* csArchiwumN;
    QSpinBox* csArchiwum;
    QLineEdit* edKatalogArchiwum;
    QButtonGroup* rgUwierzytelnianieNaSerwerze;
    QLineEdit* edServerLogin;
    QSlider* csKompresja;
    QLabel* lbKompresja;
    QGroupBox* gbNazwaArchiwum;
    QLineEdit* edCzescStalaArchiwum;
    QLineEdit* edHasloArchiwum;
    QLineEdit* edNIPFirmy;
    QCheckBox* cbNIPWNazwieArchiwum;
    QCheckBox* cbDataICzasWNazwieArchiwum;
    QCheckBox* cbNazwaBazyWArchiwum;
    QCheckBox* cbAutoArchiwum;
    QCheckBox* cbUsuwajArchiwa;
    QSpinBox* csUsuwajArchiwaN;
    QSpinBox* csZostawKopie;
    QCheckBox* cbAutoUsuwaj;
    QLabel* lbLast;

    void WczytajUstawienia();
    archive::TUstawieniaArchiwizacji Wartosci() const;
    void PrzepiszDoRamki();
    void edCzescStalaArchiwumChange();
    void csKompresjaChange();
    void BBKDUPathClick();

protected:
    void PokazanoStrone(QWidget* strona, bool ponownie) override;
    QWidget* NastepnaStrona(QWidget* biezaca) override;
    QWidget* PoprzedniaStrona(QWidget* biezaca) override;
    void Zakoncz() override;
};

} // namespace qx::archive_ui
