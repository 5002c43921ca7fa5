// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dictionaries/typical_addresses.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka_edit.h"
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace qx {

class ObjectTypeRegistry;
class TQXButton;

// "Wyszukiwanie adresu": the one quick list of typical addresses, made at
// start-up and borrowed by the card the user types in. It shows the active
// entries that begin with what has been typed; choosing one calls the
// caller back with its identifier.
class TFAdresTypowyPopup : public QDialog {
public:
    using Wywolanie = std::function<void(qint64 id, QObject* wywolujacy)>;

    explicit TFAdresTypowyPopup(QWidget* owner = nullptr);

    void Szukaj(const CzesciAdresuTypowego& czesci, Wywolanie wywolanie, QObject* wywolujacy);
    void BSelectClick();
    void BCloseClick() { hide(); }

    // Set when the user asked to search no more; the caller clears it
    // when its card closes.
    bool Zatrzymany = false;

    QTableWidget* Grid;
    TQXButton* BSelect;
    TQXButton* BClose;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Wywolanie wywolanie_;
    QObject* wywolujacy_ = nullptr;
    std::vector<AdresTypowy> wiersze_;
};

// The program's quick list (nullptr until main() makes it).
TFAdresTypowyPopup* FAdresTypowyPopup();
// Made once, by main(); later calls return the same window.
TFAdresTypowyPopup* UtworzFAdresTypowyPopup();
// Hides it and clears its stop flag: what a closing card does.
void ZwolnijFAdresTypowyPopup();

// "Adres typowy": the card of object type 130.
class TFAdresTypowy : public TFFormatkaEdit {
public:
    explicit TFAdresTypowy(QWidget* owner = nullptr);

    void BKrajClick();
    void BUrzadClick();
    // The chosen country; not "PL" empties the voivodeship.
    void UstawKraj(const QString& symbol);
    void UstawUrzad(int id);

    QLabel* EKraj;
    QToolButton* BKraj;
    QComboBox* EWojewodztwo;
    QLineEdit* EPowiat;
    QLineEdit* EGmina;
    QLineEdit* EMiejscowosc;
    QLineEdit* EKod;
    QLineEdit* EPoczta;
    QLabel* EUrzad;
    QToolButton* BUrzad;
    QCheckBox* EFiltruj;

    QString SymKraju = QStringLiteral("PL");
    int IdUrzedu = 0;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
};

// "Adresy typowe": the list of object type 130.
class TFAdresTypowyB : public TFBrowserTree {
public:
    explicit TFAdresTypowyB(QWidget* owner = nullptr);

    // "&Uzupełnij": asks, runs RV_AdresyTypowe, refreshes; true when it ran.
    bool BUzupelnijClick();
    // "U&aktywnij" / "Zdeza&ktywuj" on the marked rows (the current one
    // when none is marked).
    void UstawAktywnosc(bool aktywne);

    TQXButton* BUzupelnij;
    TQXButton* BAktywuj;
    TQXButton* BDezaktywuj;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

namespace dictionaries_ui {
void registerTypicalAddresses(ObjectTypeRegistry& registry);
} // namespace dictionaries_ui

} // namespace qx
