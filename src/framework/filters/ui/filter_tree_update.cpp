// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters_ui/filter_tree_update.h"
#include "framework/filters/saved_trees.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx {

TFFilterTreeUpdate::TFFilterTreeUpdate(TDataM& dm, int idDrzewa, QWidget* parent)
    : QDialog(parent), dm_(dm), id_(idDrzewa)
{
    setWindowTitle(QStringLiteral("Zmień nazwę"));
    auto* layout = new QVBoxLayout(this);
    LHeader = new QLabel(QStringLiteral("Nazwa drzewa filtrów"), this);
    QFont big = LHeader->font();
    big.setBold(true);
    LHeader->setFont(big);
    layout->addWidget(LHeader);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Nazwa"), this));
    ENazwa = new QLineEdit(this);
    ENazwa->setMaxLength(30);
    row->addWidget(ENazwa, 1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BZapisz = new QPushButton(QStringLiteral("Zmień"), this);
    BAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BZapisz->setDefault(true);
    buttons->addWidget(BZapisz);
    buttons->addWidget(BAnuluj);
    layout->addLayout(buttons);
    connect(ENazwa, &QLineEdit::textChanged, this, [this](const QString& text) { LHeader->setText(text); });
    connect(BZapisz, &QPushButton::clicked, this, [this] {
        ApplyChanges();
        accept();
    });
    connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    PrepareForm();
}

void TFFilterTreeUpdate::PrepareForm()
{
    ENazwa->setText(NazwaDrzewaFiltrow(dm_, id_));
    ENazwa->setFocus();
}

void TFFilterTreeUpdate::ApplyChanges()
{
    ZmienNazweDrzewa(dm_, id_, ENazwa->text());
}

} // namespace qx
