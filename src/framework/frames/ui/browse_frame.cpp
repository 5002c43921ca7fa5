// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/browse_frame.h"
#include "core/data/command.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "framework/browser/grid_list.h"
#include "framework/forms/button_row.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace qx {

// Builds a browse frame, a grid above a row of add, edit and delete buttons, and connects them to
// the record operations. Clicks and double clicks pass through wykonaj, which reports exceptions,
// to a handler that calls operacje_ with the grid's list adapter. The grid's row signals switch
// the edit and delete buttons. An owner can point the frame at its own query with UstawListeRamki
// and put its own actions on the buttons with ZastapPrzyciskiRamki.
TFrBrowser::TFrBrowser(QWidget* owner)
    : QFrame(owner), TypObiektu(operacje_.TypObiektu), Komenda(operacje_.Komenda),
      Zmieniono(operacje_.Zmieniono)
{
    setObjectName(QStringLiteral("FrBrowser"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    DBGrid = new TQXDBGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetDataSet(&BrowseDataSet);
    DBGrid->verticalHeader()->setDefaultSectionSize(18);
    DBGrid->verticalHeader()->hide();
    DBGrid->horizontalHeader()->setFixedHeight(18);
    DBGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    uklad->addWidget(DBGrid, 1);
    // The adapter wraps the grid, so it is created after it; the handlers pass it to the
    // operations as their list.
    siatka_ = std::make_unique<SiatkaListy>(DBGrid);

    PanelDn = new QWidget(this);
    PanelDn->setObjectName(QStringLiteral("PanelDn"));
    PanelDn->setMinimumHeight(47);
    auto* dol = new TUkladPrzyciskow(PanelDn);
    BInsert = DodajPrzyciskZeSkrotem(PanelDn, dol, QStringLiteral("&Dodaj"), QStringLiteral("Ins"), Qt::Key_Insert,
                                     QXShortcutIns);
    BUpdate = DodajPrzyciskZeSkrotem(PanelDn, dol, QStringLiteral("&Popraw"), QStringLiteral("F2"), Qt::Key_F2,
                                     QXShortcutUpd);
    BDel = DodajPrzyciskZeSkrotem(PanelDn, dol, QStringLiteral("&Usuń"), QStringLiteral("Del"), Qt::Key_Delete,
                                  QXShortcutDel);
    dol->addStretch(1);
    // Esc belongs to the window around the frame.
    QXShortcutEsc = new TQXShortcutLabel(QStringLiteral("Esc"), 0, nullptr, PanelDn);
    dol->addWidget(QXShortcutEsc);
    uklad->addWidget(PanelDn);

    // The frame is the context object of these lambdas. That ends the connections with the frame
    // and lets ZastapPrzyciskiRamki find and remove them by receiver.
    connect(BInsert, &QAbstractButton::clicked, this, [this] { wykonaj(&TFrBrowser::BInsertClick); });
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { wykonaj(&TFrBrowser::BUpdateClick); });
    connect(BDel, &QAbstractButton::clicked, this, [this] { wykonaj(&TFrBrowser::BDelClick); });
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] { wykonaj(&TFrBrowser::DBGridDblClick); });
    connect(DBGrid, &TQXDBGrid::HaveRows, this, &TFrBrowser::DBGridHaveRows);
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, &TFrBrowser::DBGridDontHaveRows);
}

TFrBrowser::~TFrBrowser() = default;

// Exceptions never cross the event loop: a click shows what its operation
// threw.
void TFrBrowser::wykonaj(void (TFrBrowser::*operacja)())
{
    WykonajZKomunikatem([&] { (this->*operacja)(); });
}

void TFrBrowser::BInsertClick()
{
    operacje_.Dodaj(siatka_.get());
    // The click may have moved the focus to the button; this gives it back to the grid. It is not
    // reached when the operation throws.
    DBGrid->setFocus();
}

void TFrBrowser::BUpdateClick()
{
    operacje_.Popraw(siatka_.get());
    DBGrid->setFocus();
}

void TFrBrowser::BDelClick()
{
    operacje_.Usun(siatka_.get());
    DBGrid->setFocus();
}

void TFrBrowser::DBGridDblClick()
{
    // The button's state stands for "there are rows", so a double click does nothing after
    // DontHaveRows.
    if (BUpdate->isEnabled())
        BUpdateClick();
}

void TFrBrowser::DBGridHaveRows()
{
    // Adding needs no current row, so BInsert is left alone here and in DBGridDontHaveRows.
    BUpdate->setEnabled(true);
    BDel->setEnabled(true);
}

void TFrBrowser::DBGridDontHaveRows()
{
    BUpdate->setEnabled(false);
    BDel->setEnabled(false);
}

void UstawListeRamki(TFrBrowser* ramka, TCommand* komenda, const QString& zrodlo, const QString& filtr,
                     const QString& klucz, const QString& kolejnosc, const QVariantMap& parametry)
{
    ramka->Komenda = komenda;
    TQXADODataSet& d = ramka->BrowseDataSet;
    d.SqlSource = zrodlo;
    d.SqlMainFilter = filtr;
    d.SqlMainID = klucz;
    d.SqlOrder = kolejnosc;
    d.Parameters = parametry;
    // The query runs on the connection of the owner's command; without a command the data set gets
    // no connection.
    d.Connection = komenda ? komenda->Connection : nullptr;
    // The constructor already attached this same data set. It is handed over again last, once its
    // query, parameters and connection are all in place.
    ramka->DBGrid->SetDataSet(&d);
}

void ZastapPrzyciskiRamki(QObject* wlasciciel, TFrBrowser* ramka, std::function<void()> dodaj,
                          std::function<void()> popraw, std::function<void()> usun)
{
    // A null method removes every clicked connection whose receiver is the frame. Connections made
    // below to another wlasciciel are not matched, so a second call would add to them, and one
    // click would then run both actions.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ramka->BInsert), static_cast<QAbstractButton*>(ramka->BUpdate),
                               static_cast<QAbstractButton*>(ramka->BDel)})
        QObject::disconnect(b, &QAbstractButton::clicked, ramka, nullptr);
    // Only the double click is cut from the grid; HaveRows and DontHaveRows still enable and
    // disable the buttons.
    QObject::disconnect(ramka->DBGrid, &QAbstractItemView::doubleClicked, ramka, nullptr);
    // With wlasciciel as context the connection ends when that object is destroyed. The lambda
    // holds its own copy of the function, so the caller's may go out of scope.
    QObject::connect(ramka->BInsert, &QAbstractButton::clicked, wlasciciel, [dodaj] { WykonajZKomunikatem(dodaj); });
    QObject::connect(ramka->BUpdate, &QAbstractButton::clicked, wlasciciel, [popraw] { WykonajZKomunikatem(popraw); });
    // Double click shares the edit action, as in the frame's own wiring, but here popraw is called
    // without a look at BUpdate's state.
    QObject::connect(ramka->DBGrid, &QAbstractItemView::doubleClicked, wlasciciel,
                     [popraw] { WykonajZKomunikatem(popraw); });
    QObject::connect(ramka->BDel, &QAbstractButton::clicked, wlasciciel, [usun] { WykonajZKomunikatem(usun); });
}

} // namespace qx
