// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/frames/browse_frame_ops.h"
#include "framework/grid/dataset.h"
#include <QFrame>
#include <QVariantMap>
#include <functional>
#include <memory>

// The generic browse frame: a grid of one object type's records with
// "&Dodaj", "&Popraw" and "&Usuń", embedded in another window to edit a
// small list of dependent records in place. The buttons run the record
// operations for TypObiektu on the frame's grid with Komenda; Zmieniono
// says whether the last one changed anything. The owner (or a derived
// frame) sets BrowseDataSet's SQL parts and starts the grid with
// DBGrid->Init(). The shortcut labels (Ins, F2, Del) are pressed by the
// window's key preview, as on every form.
namespace qx {

class SiatkaListy;
class TQXButton;
class TQXDBGrid;
class TQXShortcutLabel;

class TFrBrowser : public QFrame {
public:
    explicit TFrBrowser(QWidget* owner = nullptr);
    ~TFrBrowser() override;

    int& TypObiektu;
    TCommand*& Komenda;
    bool& Zmieniono;

    // Owners that hook the buttons call these; errors reach the caller,
    // leave Zmieniono as it was and the grid unfocused.
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void DBGridDblClick();
    void DBGridHaveRows();
    void DBGridDontHaveRows();

    QWidget* PanelDn;
    TQXButton* BInsert;
    TQXButton* BUpdate;
    TQXButton* BDel;
    TQXShortcutLabel* QXShortcutIns;
    TQXShortcutLabel* QXShortcutUpd;
    TQXShortcutLabel* QXShortcutDel;
    TQXShortcutLabel* QXShortcutEsc;
    TQXDBGrid* DBGrid;
    TQXADODataSet BrowseDataSet;

private:
    void wykonaj(void (TFrBrowser::*operacja)());
    OperacjeRamkiListy operacje_;
    std::unique_ptr<SiatkaListy> siatka_;
};

// The frame's list as a part of its owner: the owner's command (so the
// frame's work joins the owner's transaction) and its connection (so the
// list shows the rows written in that transaction), the SQL parts and
// their parameters; the grid is then started by the owner.
void UstawListeRamki(TFrBrowser* ramka, TCommand* komenda, const QString& zrodlo, const QString& filtr,
                     const QString& klucz, const QString& kolejnosc, const QVariantMap& parametry);

// The frame's "Dodaj", "Popraw" (also a double click on the grid) and
// "Usuń" run the owner's handlers instead of the frame's own, each with
// what it throws shown as the application shows it.
void ZastapPrzyciskiRamki(QObject* wlasciciel, TFrBrowser* ramka, std::function<void()> dodaj,
                          std::function<void()> popraw, std::function<void()> usun);

} // namespace qx
