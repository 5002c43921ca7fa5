// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/month_year_combo.h"
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace qx {

TfrMonthYearCombo::TfrMonthYearCombo(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("frMonthYearCombo"));
    resize(181, 34);
    setMinimumSize(181, 34);
    cbOkreslony = new QCheckBox(QStringLiteral("( nieokreślony )"), this);
    cbOkreslony->setObjectName(QStringLiteral("cbOkreslony"));
    cbOkreslony->setGeometry(2, 8, 150, 20);
    cbMiesiace = new QComboBox(this);
    cbMiesiace->setObjectName(QStringLiteral("cbMiesiace"));
    cbMiesiace->setEditable(false);
    csRok = new QSpinBox(this);
    csRok->setObjectName(QStringLiteral("csRok"));
    csRok->setAlignment(Qt::AlignRight);
    csRok->setRange(WyborMiesiacaRoku::RokMin, WyborMiesiacaRoku::RokMax);
    // The combo and the year cover the box's caption when they show.
    cbMiesiace->raise();
    csRok->raise();
    pokaz();

    connect(cbOkreslony, &QCheckBox::toggled, this, [this] { cbOkreslonyClick(); });
    connect(cbMiesiace, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!pokazuje_)
            stan_.UstawIndeks(i);
    });
    connect(csRok, &QSpinBox::valueChanged, this, [this](int r) {
        if (!pokazuje_)
            stan_.UstawRok(r);
    });
}

void TfrMonthYearCombo::pokaz()
{
    pokazuje_ = true;
    {
        const QSignalBlocker blokada(cbOkreslony);
        cbOkreslony->setChecked(stan_.Okreslony());
    }
    QStringList teksty;
    for (const auto& p : stan_.Pozycje())
        teksty.append(p.tekst);
    QStringList obecne;
    for (int i = 0; i < cbMiesiace->count(); ++i)
        obecne.append(cbMiesiace->itemText(i));
    if (obecne != teksty) {
        cbMiesiace->clear();
        for (const auto& p : stan_.Pozycje())
            cbMiesiace->addItem(p.tekst, p.dzien);
    }
    cbMiesiace->setCurrentIndex(stan_.Indeks());
    csRok->setValue(stan_.Rok());
    const int szer = stan_.SzerokoscMiesiaca();
    cbMiesiace->setGeometry(stan_.TrybListy() ? 2 : 20, 6, szer, 22);
    csRok->setGeometry(20 + szer + 2, 6, 181 - (20 + szer + 2) - 2, 22);
    cbOkreslony->setVisible(stan_.PoleWyboruWidoczne());
    cbMiesiace->setVisible(stan_.MiesiacWidoczny());
    csRok->setVisible(stan_.RokWidoczny());
    pokazuje_ = false;
}

void TfrMonthYearCombo::UstawDateOdniesienia(const QDate& data)
{
    stan_.UstawDateOdniesienia(data);
    pokaz();
}

void TfrMonthYearCombo::UstawDate(const QDate& data)
{
    stan_.UstawDate(data);
    pokaz();
}

void TfrMonthYearCombo::UstawStan(const WyborMiesiacaRoku& stan)
{
    stan_ = stan;
    pokaz();
}

QDate TfrMonthYearCombo::PobierzDate()
{
    return stan_.PobierzDate();
}

void TfrMonthYearCombo::cbOkreslonyClick()
{
    stan_.UstawOkreslony(cbOkreslony->isChecked());
    pokaz();
}

} // namespace qx
