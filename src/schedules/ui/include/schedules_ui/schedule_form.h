// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace qx::db {
class Connection;
}

namespace qx::schedules_ui {

// The schedule definition form (type 80). It works inside the add's or
// edit's transaction on the editing connection: the placeholder row of an
// add, the links, the generated task rows and the row itself go or stay
// together.
class TFHarmonogramUstalanie : public TFFormatkaEdit {
public:
    explicit TFHarmonogramUstalanie(QWidget* owner = nullptr);
    ~TFHarmonogramUstalanie() override;

    QTabWidget* Strony;
    QRadioButton* rbFirmy;
    QRadioButton* rbUdzialowcy;
    QComboBox* cbRodzajFirmy;
    QComboBox* cbRodzajUdzialowca;
    QLineEdit* eNazwaFirmy;
    QLineEdit* eNazwaUdzialowca;
    QTreeWidget* lvFirmy;
    QTreeWidget* lvUdzialowcy;
    QButtonGroup* rgTryb;
    QComboBox* cbDzienTygodnia;
    QSpinBox* seDzienMiesiaca;
    QRadioButton* rbMiesiacOdPoczatku;
    QRadioButton* rbMiesiacOdKonca;
    QSpinBox* seDzienKwartalu;
    QSpinBox* seMiesiacKwartalu;
    QRadioButton* rbKwartalOdPoczatku;
    QRadioButton* rbKwartalOdKonca;
    QDateEdit* dtOd;
    QDateEdit* dtDo;
    QLabel* lbOd;
    QLabel* lbDo;
    QCheckBox* cbBezOgraniczen;
    QSpinBox* seWyprzedzenie;
    QSpinBox* seMiesiaceWstecz;
    QWidget* pDotyczy;
    QLineEdit* eOpis;
    QCheckBox* cbDlaWszystkich;
    QCheckBox* cbSoboty;
    QCheckBox* cbNiedziele;
    QCheckBox* cbWolne;
    QTreeWidget* gPozycje;
    QPushButton* BDodaj;
    QPushButton* BPopraw;
    QPushButton* BUsun;
    QPushButton* BUtworzHarmonogram;

    bool DlaFirm() const;
    int Tryb() const;
    int DzienOkresu() const;
    int Omijaj() const;
    // The id of the list entry (firm or owner) checked state by row.
    QList<qint64> Zaznaczone(bool firmy) const;

    void UtworzHarmonogram();
    void RodzajZmieniony(bool firmy);
    void HarmonogramDlaClick(bool firmy);
    void BezOgraniczenClick();
    void TrybClick();
    void DzienTygodniaZmieniony(int pozycja);
    void OmijajClick(QCheckBox* pole);
    void BDodajClick();
    void BPoprawClick();
    void BUsunClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    qx::db::Connection& polaczenie();
    void wczytajListy(qlonglong id, bool firmy);
    void wczytajPozycje();
    void ustawDzien(int dzienOkresu);
    qlonglong id() const { return PobierzIdObiektu(); }
    QDate zapamietanyKoniec_;
    int dzienOkresu_ = 0;
    int poprzedniDzien_ = 0;
    bool ustawia_ = false;
    bool dlaFirm_ = true;   // the side before the last click of "Harmonogram dla"
};

// The id of a firm or owner entry of the form's lists.
inline constexpr int RolaIdListy = Qt::UserRole + 1;

// A date picker of the schedules' forms (dd.MM.yyyy, with its calendar).
QDateEdit* PoleDaty(QWidget* rodzic, const char* nazwa);

// The open schedule form, for the task row form of type 81.
extern TFHarmonogramUstalanie* FHarmonogramUstalanie;

} // namespace qx::schedules_ui
