// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/pick_list_window.h"
#include "dictionaries/pick_list_items.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx::dictionaries_ui {

TFListaWyboru::TFListaWyboru(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Wybierz z listy"));
    auto* v = new QVBoxLayout(this);
    lbPozycje = new QListWidget(this);
    v->addWidget(lbPozycje);
    auto* h = new QHBoxLayout;
    auto* wybierz = new QPushButton(QStringLiteral("Wybierz"), this);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    wybierz->setDefault(true);
    h->addStretch();
    h->addWidget(wybierz);
    h->addWidget(anuluj);
    v->addLayout(h);
    connect(wybierz, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbPozycje, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TFListaWyboru::showEvent(QShowEvent* e)
{
    lbPozycje->clear();
    lbPozycje->addItems(qx::dictionaries::PozycjeListyWyboru(RodzajListy));
    if (lbPozycje->count() > 0)
        lbPozycje->setCurrentRow(0);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TFListaWyboru::done(int r)
{
    WybranaPozycja = lbPozycje->currentItem() ? lbPozycje->currentItem()->text() : QString();
    QDialog::done(r);
}

} // namespace qx::dictionaries_ui
