// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/month_year.h"

#include "core/common/calendar.h"

namespace qx {

namespace {
QString mmrrrr(const QDate& d)
{
    return d.toString(QStringLiteral("MM.yyyy"));
}
} // namespace

void TMiesiacRok::Ustaw(int rok, int miesiac)
{
    zmianaRoku_ = false;
    rokStartowy_ = rok;
    rok_ = rok;
    miesiac_ = miesiac;
    UstawDate(QDate(rok, miesiac, 1));
}

void TMiesiacRok::UstawDate(const QDate& d)
{
    if (!d.isValid())
        return;
    data_ = d;
    rok_ = d.year();
    miesiac_ = d.month();
    zmianaRoku_ = rok_ != rokStartowy_;
}

void TMiesiacRok::ZmienMiesiac(int n)
{
    UstawDate(PrzesunMiesiac(n, data_));
}

void TMiesiacRok::ZmienRok(int n)
{
    UstawDate(PrzesunLata(n, data_));
}

void TMiesiacRok::ZmienKwartal(int n)
{
    UstawDate(PrzesunKwartal(n, data_));
}

QString TMiesiacRok::Biezacy() const
{
    return mmrrrr(data_) + EtykietaKwartalu(data_, QStringLiteral("\r\n"), QStringLiteral(".kw"));
}

QString TMiesiacRok::PoprzedniMiesiac() const
{
    return mmrrrr(PrzesunMiesiac(-1, data_));
}

QString TMiesiacRok::NastepnyMiesiac() const
{
    return mmrrrr(PrzesunMiesiac(1, data_));
}

QString TMiesiacRok::PoprzedniRok() const
{
    return mmrrrr(PrzesunLata(-1, data_));
}

QString TMiesiacRok::NastepnyRok() const
{
    return mmrrrr(PrzesunLata(1, data_));
}

QString TMiesiacRok::ObrazPoryRoku(const QDate& d)
{
    const int k = d.isValid() ? d.month() * 100 + d.day() : 0;
    if (k > 1218 || k <= 106)
        return QStringLiteral("imChoinka");
    if (k <= 210)
        return QStringLiteral("imGwiazdka");
    if (k <= 215)
        return QStringLiteral("imWalentynki");
    if (k <= 320)
        return QStringLiteral("imGwiazdka");
    if (k <= 501)
        return QStringLiteral("imLiscMocnoZielony");
    if (k <= 825)
        return QStringLiteral("imSlonce");
    if (k <= 910)
        return QStringLiteral("imTablica");
    if (k <= 1031)
        return QStringLiteral("imJesien");
    if (k <= 1130)
        return QStringLiteral("imJesienPozna");
    return QStringLiteral("imBalwan");
}

} // namespace qx
