// SPDX-License-Identifier: GPL-3.0-or-later
#include "quick_month_dialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace qx {

namespace {

QLabel* etykieta(QWidget* w, const char* nazwa, bool sasiad)
{
    auto* l = new QLabel(w);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(sasiad);
    if (!sasiad)
        f.setPointSizeF(f.pointSizeF() * 1.6);
    l->setFont(f);
    return l;
}

// A colour for each season picture; the pictures are the dialog's own.
QColor kolorPory(const QString& obraz)
{
    if (obraz == QLatin1String("imChoinka"))
        return QColor(0xD8, 0xEE, 0xDC);
    if (obraz == QLatin1String("imWalentynki"))
        return QColor(0xFA, 0xDC, 0xE4);
    if (obraz == QLatin1String("imLiscMocnoZielony"))
        return QColor(0xDD, 0xF5, 0xD0);
    if (obraz == QLatin1String("imSlonce"))
        return QColor(0xFF, 0xF4, 0xC8);
    if (obraz == QLatin1String("imTablica"))
        return QColor(0xE0, 0xE8, 0xD8);
    if (obraz == QLatin1String("imJesien") || obraz == QLatin1String("imJesienPozna"))
        return QColor(0xF8, 0xE4, 0xC8);
    return QColor(0xE4, 0xEE, 0xFA);   // imGwiazdka, imBalwan
}

} // namespace

TFSzybkiMiesiac::TFSzybkiMiesiac(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      biezacy_(etykieta(this, "lbBiezacy", false)),
      poprzedniMiesiac_(etykieta(this, "lbPoprzedniMiesiac", true)),
      nastepnyMiesiac_(etykieta(this, "lbNastepnyMiesiac", true)),
      nastepnyRok_(etykieta(this, "lbNastepnyRok", true)),
      poprzedniRok_(etykieta(this, "lbPoprzedniRok", true))
{
    setObjectName(QStringLiteral("FSzybkiMiesiac"));
    setWindowOpacity(220.0 / 255.0);
    setToolTip(QStringLiteral("PgUp,PgDown - zmiana kwartału\r\nStrzałki pionowe - zmiana roku\r\n"
                              "Strzałki poziome - zmiana miesiąca\r\nHome - bieżący miesiąc kalendarzowy"));
    obraz_ = TMiesiacRok::ObrazPoryRoku(QDate::currentDate());
    auto* uklad = new QGridLayout(this);
    uklad->addWidget(nastepnyRok_, 0, 1);
    uklad->addWidget(poprzedniMiesiac_, 1, 0);
    uklad->addWidget(biezacy_, 1, 1);
    uklad->addWidget(nastepnyMiesiac_, 1, 2);
    uklad->addWidget(poprzedniRok_, 2, 1);
    setFixedSize(300, 180);
    if (parent)
        move(parent->geometry().center() - rect().center());
    ramka_.UstawDate(QDate::currentDate());
    OdswiezEtykiety();
}

QLabel* TFSzybkiMiesiac::Etykieta(const QString& nazwa) const
{
    return findChild<QLabel*>(nazwa);
}

void TFSzybkiMiesiac::OdswiezEtykiety()
{
    biezacy_->setText(ramka_.Biezacy());
    poprzedniMiesiac_->setText(ramka_.PoprzedniMiesiac());
    nastepnyMiesiac_->setText(ramka_.NastepnyMiesiac());
    nastepnyRok_->setText(ramka_.NastepnyRok());
    poprzedniRok_->setText(ramka_.PoprzedniRok());
}

void TFSzybkiMiesiac::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageUp:
        ramka_.ZmienKwartal(1);
        break;
    case Qt::Key_PageDown:
        ramka_.ZmienKwartal(-1);
        break;
    case Qt::Key_Home:
        ramka_.UstawDate(QDate::currentDate());
        break;
    case Qt::Key_Left:
        ramka_.ZmienMiesiac(-1);
        break;
    case Qt::Key_Right:
        ramka_.ZmienMiesiac(1);
        break;
    case Qt::Key_Up:
        ramka_.ZmienRok(1);
        break;
    case Qt::Key_Down:
        ramka_.ZmienRok(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(e);
        return;
    }
    OdswiezEtykiety();
}

void TFSzybkiMiesiac::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kolorPory(obraz_));
    p.setPen(QPen(QColor(0x60, 0x80, 0xA0), 2));
    p.drawRoundedRect(rect().adjusted(4, 4, -4, -4), 16, 16);
}

} // namespace qx
