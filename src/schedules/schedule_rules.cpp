// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/schedule_rules.h"
#include <cstdlib>

namespace qx::schedules {

int DzienTygodniowy(int pozycjaDnia)
{
    return pozycjaDnia + 1;
}

int DzienMiesieczny(int dzien, bool odKonca)
{
    return odKonca ? -dzien : dzien;
}

int DzienKwartalny(int miesiacKwartalu, int dzien, bool odKonca)
{
    const int v = miesiacKwartalu * 100 + dzien;
    return odKonca ? -v : v;
}

TDzienKwartalny RozlozDzienKwartalny(int dzienOkresu)
{
    const int a = std::abs(dzienOkresu);
    return {a / 100, a % 100, dzienOkresu < 0};
}

QDate DzienMiesiaca(int rok, int miesiac, int d)
{
    const QDate pierwszy(rok, miesiac, 1);
    const int dni = pierwszy.daysInMonth();
    if (d < 0)
        return QDate(rok, miesiac, qMax(1, dni + d + 1));
    return QDate(rok, miesiac, qBound(1, d, dni));
}

bool BezKonca(const QDate& koniec)
{
    return !koniec.isValid() || koniec.year() == RokKazdegoRoku;
}

void TDniWolne::Dodaj(const QDate& data)
{
    if (!data.isValid())
        return;
    if (data.year() == RokKazdegoRoku)
        kazdegoRoku_.insert(data.month() * 100 + data.day());
    else
        daty_.insert(data);
}

bool TDniWolne::Wolny(const QDate& data) const
{
    return daty_.contains(data) || kazdegoRoku_.contains(data.month() * 100 + data.day());
}

namespace {

bool pominiety(const QDate& d, int omijaj, const TDniWolne& wolne)
{
    return ((omijaj & OmijajSoboty) && d.dayOfWeek() == 6) || ((omijaj & OmijajNiedziele) && d.dayOfWeek() == 7)
           || ((omijaj & OmijajWolne) && wolne.Wolny(d));
}

} // namespace

QDate PrzesunDzienPominiety(QDate data, int omijaj, const TDniWolne& wolne)
{
    // Saturdays and Sundays together with every day off of a year cannot
    // fill more than a few weeks; the bound only guards a broken calendar.
    for (int i = 0; i < 400 && pominiety(data, omijaj, wolne); ++i)
        data = data.addDays(1);
    return data;
}

QList<QDate> TerminyHarmonogramu(const TRegulaHarmonogramu& r, const QDate& koniec)
{
    QList<QDate> wynik;
    const QDate od = r.Poczatek;
    if (!od.isValid() || !koniec.isValid() || koniec < od)
        return wynik;
    auto dodaj = [&](const QDate& d) {
        if (d.isValid() && d >= od && d <= koniec)
            wynik.append(d);
    };
    switch (r.Tryb) {
    case Jednorazowy:
        dodaj(od);
        break;
    case Codzienny:
        for (QDate d = od; d <= koniec; d = d.addDays(1))
            wynik.append(d);
        break;
    case Tygodniowy:
        if (r.DzienOkresu >= 1 && r.DzienOkresu <= 7)
            for (QDate d = od.addDays((r.DzienOkresu - od.dayOfWeek() + 7) % 7); d <= koniec; d = d.addDays(7))
                wynik.append(d);
        break;
    case Miesieczny:
        if (r.DzienOkresu != 0)
            for (QDate m(od.year(), od.month(), 1); m <= koniec; m = m.addMonths(1))
                dodaj(DzienMiesiaca(m.year(), m.month(), r.DzienOkresu));
        break;
    case Kwartalny: {
        const TDzienKwartalny k = RozlozDzienKwartalny(r.DzienOkresu);
        if (k.Miesiac < 1 || k.Miesiac > 3 || k.Dzien == 0)
            break;
        for (QDate q(od.year(), (od.month() - 1) / 3 * 3 + 1, 1); q <= koniec; q = q.addMonths(3)) {
            const QDate m = q.addMonths(k.Miesiac - 1);
            dodaj(DzienMiesiaca(m.year(), m.month(), k.OdKonca ? -k.Dzien : k.Dzien));
        }
        break;
    }
    case Roczny:
        for (int rok = od.year(); rok <= koniec.year(); ++rok)
            dodaj(DzienMiesiaca(rok, od.month(), od.day()));
        break;
    default:
        break;
    }
    return wynik;
}

QDate KoniecGenerowania(const QDate& koniecHarmonogramu, const QDate& dzis, int rokRoboczy)
{
    if (!BezKonca(koniecHarmonogramu))
        return koniecHarmonogramu;
    return QDate(qMax(dzis.year(), rokRoboczy), 12, 31);
}

} // namespace qx::schedules
