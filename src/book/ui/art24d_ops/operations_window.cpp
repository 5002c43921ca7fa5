// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/art24d_ops/operations_window.h"
#include "book_ui/art24d_ops/operations_frame.h"
#include "framework/forms/widgets.h"
#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

namespace qx::book_ui {

// Builds the window that shows an entry's art 24d operations, and the helper that opens it. The
// constructor puts a layout B frame into the form's client area, hides the controls it has no use
// for and takes over the frame's print action. PokazOperacje24dZapisu asks the frame for one entry
// and then blocks in the dialog loop.
TFWyksiegowania24dPDOF::TFWyksiegowania24dPDOF(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FWyksiegowania24dPDOF"));
    setWindowTitle(QStringLiteral("Operacje związane z art 24d PDOF"));
    Rozciagliwa = true;
    resize(1013, 420);
    FrWyksiegowania = new TFrWyksiegowania(this, UkladWyksiegowan::B);
    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(FrWyksiegowania);
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    LabelName->hide();
    LName->hide();
    // The printout goes through the window's own handler.
    QObject::disconnect(FrWyksiegowania->mDrukujZestawienie, &QAction::triggered, nullptr, nullptr);
    // The disconnect above drops all receivers of this signal, so this connection has to come
    // after it.
    QObject::connect(FrWyksiegowania->mDrukujZestawienie, &QAction::triggered, this,
                     [this] { FrWyksiegowaniamDrukujZestawienieClick(); });
}

void TFWyksiegowania24dPDOF::FrWyksiegowaniamDrukujZestawienieClick()
{
    FrWyksiegowania->mDrukujZestawienieClick();
}

void PokazOperacje24dZapisu(QWidget* owner, int idZapisu)
{
    TFWyksiegowania24dPDOF okno(owner);
    // Not an asset, not forced, not list 6. The frame's timer does the load once exec runs events.
    okno.FrWyksiegowania->PokazOperacje(QString::number(idZapisu), false, false, false);
    okno.exec();
}

} // namespace qx::book_ui
