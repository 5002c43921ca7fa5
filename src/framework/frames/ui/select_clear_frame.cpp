// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/select_clear_frame.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

TFrWybierzUsun::TFrWybierzUsun(QWidget* owner)
    : QFrame(owner), OpisSQL(wybor_.OpisSQL), KolumnaWlasciciela(wybor_.KolumnaWlasciciela),
      IdWlasciciela(wybor_.IdWlasciciela)
{
    setObjectName(QStringLiteral("FrWybierzUsun"));
    resize(437, 42);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(1);
    lbOpis = new QLabel(QStringLiteral("Opis obiektu"), this);
    lbOpis->setObjectName(QStringLiteral("lbOpis"));
    uklad->addWidget(lbOpis);
    auto* wiersz = new QHBoxLayout;
    wiersz->setSpacing(2);
    EOpisObiektu = new QLabel(this);
    EOpisObiektu->setObjectName(QStringLiteral("EOpisObiektu"));
    EOpisObiektu->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EOpisObiektu->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    EOpisObiektu->setAutoFillBackground(true);
    QPalette paleta = EOpisObiektu->palette();
    paleta.setColor(QPalette::Window, QColor(224, 224, 224));
    EOpisObiektu->setPalette(paleta);
    EOpisObiektu->setTextFormat(Qt::PlainText);
    wiersz->addWidget(EOpisObiektu, 1);
    BSelect = new QToolButton(this);
    BSelect->setObjectName(QStringLiteral("BSelect"));
    BSelect->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    BSelect->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    BDelete = new QToolButton(this);
    BDelete->setObjectName(QStringLiteral("BDelete"));
    BDelete->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    wiersz->addWidget(BSelect);
    wiersz->addWidget(BDelete);
    uklad->addLayout(wiersz);
    connect(BSelect, &QToolButton::clicked, this, &TFrWybierzUsun::BSelectClick);
    connect(BDelete, &QToolButton::clicked, this, &TFrWybierzUsun::BDeleteClick);
    pokaz();
}

void TFrWybierzUsun::pokaz()
{
    EOpisObiektu->setText(wybor_.Opis());
    BSelect->setEnabled(wybor_.PrzyciskiDostepne());
    BDelete->setEnabled(wybor_.PrzyciskiDostepne());
}

void TFrWybierzUsun::UstawTypObiektu(int typ)
{
    wybor_.UstawTypObiektu(typ);
}

void TFrWybierzUsun::UstawId(const QString& id)
{
    wybor_.UstawId(id);
    pokaz();
}

void TFrWybierzUsun::Wybierz()
{
    wybor_.Wybierz();
    pokaz();
}

void TFrWybierzUsun::UstawKandydatow(const QString& kolumna, const QString& sql, bool calaKwerenda)
{
    wybor_.UstawKandydatow(kolumna, sql, calaKwerenda);
    pokaz();
}

void TFrWybierzUsun::BSelectClick()
{
    WykonajZKomunikatem([this] { Wybierz(); });
}

void TFrWybierzUsun::BDeleteClick()
{
    UstawId(QString());
}

} // namespace qx
