// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"
#include "vehicles/settlement.h"
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace qx {
class TQXNumEdit;
}

namespace qx::vehicles_ui {

// The firm's vehicles (type 19). Opened with context 1 ("Rozliczenie jazd")
// it shows the panel of the mileage settlement's operations.
class TFSamochodB : public TFBrowser {
public:
    explicit TFSamochodB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
    bool RozliczenieJazd() const { return rozliczenie_; }
    QWidget* PanelOperacji;
    TQXButton* BJazdy;
    TQXButton* BKoszty;
    TQXButton* BRozliczenieKosztow;
    TQXButton* BObliczeniePrzebiegow;
    TQXButton* BStawki;
    TQXButton* BKsieguj;
    TQXButton* BOperacje;
    QMenu* OperacjeMenu;
    void BJazdyClick();
    void BKosztyClick();
    void BStawkiClick();
    void BRozliczenieKosztowClick();
    void BObliczeniePrzebiegowClick();
    void BKsiegujClick();
    // "Ustaw % odliczenia VAT dla zaznaczonych samochodów".
    void miUstawOdliczenieVATClick();
    // The highlighted vehicle's user; empty when there is none.
    QString PobierzUzytkownikaSamochodu() const;

private:
    qx::vehicles::NaglowekRaportu naglowek() const;
    void poWierszach(bool sa);
    bool rozliczenie_ = false;
};

// The VAT deduction percent for the marked vehicles.
class TFSamochodOdliczenieVAT : public TFFormatka {
public:
    explicit TFSamochodOdliczenieVAT(QWidget* owner = nullptr);
    TQXNumEdit* EStopienOdliczeniaVAT;
    Currency Procent() const;

protected:
    void BOKClick() override;
};

// A vehicle with its user, an owner ("W", the default) or an employee ("P").
class TFSamochod : public TFFormatkaEdit {
public:
    explicit TFSamochod(QWidget* owner = nullptr);
    QLineEdit* EMarka;
    QLineEdit* ENrRejestracyjny;
    QLineEdit* EPojemnoscSilnika;
    TQXNumEdit* EZuzyciePaliwa;
    TQXNumEdit* EProcOdlVAT;
    QLabel* EUzytkownik;
    QToolButton* BUzytkownik;
    QRadioButton* BUdzialowiec;
    QRadioButton* BPracownik;
    QString TypUzytkownika() const { return typ_; }
    int IdUzytkownika() const { return idUzytkownika_; }
    void BUzytkownikClick();
    void TypClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void pokazUzytkownika();
    QString typ_ = QStringLiteral("W");
    int idUzytkownika_ = 0;
};

void registerVehicleTypes(ObjectTypeRegistry& registry);

} // namespace qx::vehicles_ui
