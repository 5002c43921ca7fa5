// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/month_question/month_question.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx {

namespace {
const char* const kNazwy[12] = {"CStyczen", "CLuty",     "CMarzec",   "CKwiecien",    "CMaj",      "CCzerwiec",
                                "CLipiec",  "CSierpien", "CWrzesien", "CPazdziernik", "CListopad", "CGrudzien"};
const char* const kRzymskie[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
} // namespace

TFMonthQuestion::TFMonthQuestion(QWidget* owner)
    : QDialog(owner), ok_(new QPushButton(QStringLiteral("OK"), this)),
      anuluj_(new QPushButton(QStringLiteral("Anuluj"), this)),
      wszystkie_(new QPushButton(QStringLiteral("&Wszystkie"), this))
{
    setObjectName(QStringLiteral("FMonthQuestion"));
    setWindowTitle(QStringLiteral("Wybierz miesiąc"));
    auto* grupa = new QGroupBox(QStringLiteral("Wybierz miesiące"), this);
    grupa->setObjectName(QStringLiteral("GBMiesiaceOdpisow"));
    auto* siatka = new QGridLayout(grupa);
    for (int i = 0; i < 12; ++i) {
        miesiace_[i] = new QCheckBox(QString::fromLatin1(kRzymskie[i]), grupa);
        miesiace_[i]->setObjectName(QString::fromLatin1(kNazwy[i]));
        miesiace_[i]->setChecked(true);
        siatka->addWidget(miesiace_[i], i / 6, i % 6);
    }
    wszystkie_->setObjectName(QStringLiteral("QXBZaznaczWszystkie"));
    siatka->addWidget(wszystkie_, 2, 0, 1, 6);
    ok_->setObjectName(QStringLiteral("BOK"));
    anuluj_->setObjectName(QStringLiteral("BAnuluj"));
    ok_->setDefault(true);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(new QLabel(QStringLiteral("Enter"), this));
    przyciski->addWidget(ok_);
    przyciski->addWidget(new QLabel(QStringLiteral("Esc"), this));
    przyciski->addWidget(anuluj_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);
    connect(wszystkie_, &QPushButton::clicked, this, [this] { QXBZaznaczWszystkieClick(); });
    if (owner)
        move(owner->geometry().center() - rect().center());
}

void TFMonthQuestion::PoliczMaske()
{
    Maska = 0;
    for (int i = 0; i < 12; ++i)
        if (miesiace_[i]->isChecked())
            Maska |= 1 << i;
}

void TFMonthQuestion::QXBZaznaczWszystkieClick()
{
    for (QCheckBox* c : miesiace_)
        c->setChecked(true);
}

void TFMonthQuestion::done(int result)
{
    PoliczMaske();
    QDialog::done(result);
}

} // namespace qx
