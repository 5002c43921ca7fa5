// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "framework/frames/object_properties_frame.h"
#include "search/object_properties.h"
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qx::db {
class Connection;
}

// The properties frame beside a list: the object's categories and rows,
// read-only, rebuilt 350 ms after the last request so that scrolling a list
// reads one object. Numbered categories follow the 21 category flags, kept
// by the owner window under "ExpandedState"; the grid's menu toggles them.
namespace qx::search_ui {

class TFrWlasciwosciObiektu : public TRamkaWlasciwosciObiektu {
public:
    explicit TFrWlasciwosciObiektu(QWidget* owner = nullptr);

    static constexpr int LiczbaKategorii = search::TDrzewoWlasciwosci::LiczbaFlag;
    static constexpr int Opoznienie = 350;

    // Called after each rebuild (the frame's tests count them).
    std::function<void()> PoPrzebudowie;

    void PokazObiekt(int typObiektu, qint64 id, bool wymus) override;
    void ZastosujStanKategorii();
    QString PobierzStanKategorii() const override;
    void UstawStanKategorii(const QString& stan) override;

    enum TTrybWyswietlania { Kategorie, Alfabetycznie };
    TTrybWyswietlania TrybWyswietlania() const;
    void UstawTrybWyswietlania(TTrybWyswietlania tryb);

    int TypObiektu() const { return typ_; }
    qint64 IdObiektu() const { return id_; }
    const search::TDrzewoWlasciwosci& Wlasciwosci() const { return drzewo_; }
    // The grid's item of a model item (nullptr when not shown).
    QTreeWidgetItem* Element(const search::TElementWlasciwosci* e) const;

    QTreeWidget* Drzewo = nullptr;
    QMenu* MenuKategorii = nullptr;
    QLabel* Czasowniki = nullptr;
    QToolButton* BAlfabetycznie = nullptr;
    QTimer* tmOpoznienie = nullptr;
    QLineEdit* edFokus = nullptr;

    // A click on the category menu's entry of the number.
    void KliknijKategorie(int numer);
    void KliknijCzasownik(int id);

private:
    void Przebuduj();
    void PokazDrzewo();
    void ZastosujDoDrzewa();
    void CzytajRozwiniecia();
    void OdbudujMenu();

    int typ_ = 0;
    qint64 id_ = 0;
    bool zmianaZaznaczenia_ = false;
    search::TDrzewoWlasciwosci drzewo_;
    std::vector<QTreeWidgetItem*> elementy_;   // parallel to drzewo_.Elementy
};

// The properties of one object on their own, modal; closing frees it.
class TFWlasciwosciObiektuOkno : public TFFormatka {
public:
    explicit TFWlasciwosciObiektuOkno(QWidget* owner = nullptr);
    TFrWlasciwosciObiektu* FrWlasciwosciObiektu;
};
extern TFWlasciwosciObiektuOkno* FWlasciwosciObiektuOkno;

// The window over an owner: the object shown, the flags applied, modal.
void PokazWlasciwosciObiektu(QWidget* wlasciciel, int typ, qint64 id);

} // namespace qx::search_ui
