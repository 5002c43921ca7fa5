// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "schedules/schedule_templates.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qx::schedules_ui {

// One template frame: the schedule of one task kind the user may adjust.
class TFrRamkaHarmonogramu : public QWidget {
public:
    TFrRamkaHarmonogramu(const schedules::TSzablonHarmonogramu& szablon, QWidget* parent);
    const schedules::TSzablonHarmonogramu Szablon;
    QDateEdit* dtDataOd;
    QDateEdit* dtDataDo;
    QLabel* lbDo;
    QCheckBox* cbDoOdwolania;
    QSpinBox* neWyprzedzenie;
    QCheckBox* cbOmijajDniWolne;
    QLineEdit* eNazwaHarmonogramu;
    QCheckBox* cbDlaWszystkich;
    int Tag() const { return Szablon.Rodzaj; }
    void cbDoOdwolaniaClick();
    schedules::TNowyHarmonogram PolecenieWstawienia() const;
};

// "Dodawanie harmonogramów": the standard schedules of both pages, each
// linked to the firms or owners its kind applies to, made in one run.
class TFAutomatHarmonogramow : public TFFormatka {
public:
    explicit TFAutomatHarmonogramow(QWidget* owner = nullptr);

    QTabWidget* Strony;
    QTreeWidget* ftListaFirm;
    QTreeWidget* ftListaUdzialowcow;
    QPushButton* BUtworz;
    QList<TFrRamkaHarmonogramu*> Ramki;   // the firm frames, then the owner frames

    void BUtworzClick();
    QTreeWidgetItem* ZnajdzWezelZadania(QTreeWidget* drzewo, int rodzaj) const;
    bool SprawdzDublowanie(QTreeWidgetItem* wezelZadania, bool firma);
    void WprowadzHarmonogramy(bool zSzarymi);
    void ZdejmijWyroznienia(QTreeWidget* drzewo);
    void ftListaFirmStateChanged(QTreeWidgetItem* wiersz);
    void ListaClick(QTreeWidget* drzewo, QTreeWidgetItem* wiersz);

private:
    void wypelnijZadania(QTreeWidget* drzewo, bool firmy);
    void wczytajFirmyUdzialowcow(bool udzialowcy);
    void wprowadzHarmonogram(TFrRamkaHarmonogramu* ramka, QTreeWidget* drzewo, bool zSzarymi);
    QScrollArea* przewijanie_[2];
    bool ustawia_ = false;
    int ostatniRodzaj_ = -1;
};

} // namespace qx::schedules_ui
