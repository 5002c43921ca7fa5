// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QSet>

// The period rule of a schedule (RV_ZDARZENIE_ZAPLANOWANE) and the due dates
// it gives, without the database: the generating procedure and the schedule
// form share it.
namespace qx::schedules {

enum TrybUruchamiania : int {
    Jednorazowy = 0,
    Codzienny = 1,
    Tygodniowy = 2,
    Miesieczny = 3,
    Kwartalny = 4,
    Roczny = 5,
};

// Bits of OmijajSbNdWolne.
inline constexpr int OmijajSoboty = 1;
inline constexpr int OmijajNiedziele = 2;
inline constexpr int OmijajWolne = 4;

// The year that marks a date of every year (days off, no end of a schedule).
inline constexpr int RokKazdegoRoku = 1980;

// DzienOkresu from the form's controls and back: weekly the weekday 1-7,
// monthly the day (negative "od konca"), quarterly month × 100 + day
// (negative "od konca").
int DzienTygodniowy(int pozycjaDnia);                 // position 0 = Monday
int DzienMiesieczny(int dzien, bool odKonca);
int DzienKwartalny(int miesiacKwartalu, int dzien, bool odKonca);
struct TDzienKwartalny {
    int Miesiac = 1;
    int Dzien = 1;
    bool OdKonca = false;
};
TDzienKwartalny RozlozDzienKwartalny(int dzienOkresu);

// The day d of a month: past the month's last day its last day; -k the k-th
// day from the end.
QDate DzienMiesiaca(int rok, int miesiac, int d);

// Whether a stored end means "no end" (NULL or a date of 1980).
bool BezKonca(const QDate& koniec);

// The calendar of days off: exact dates and the month-days of every year.
class TDniWolne {
public:
    void Dodaj(const QDate& data);
    bool Wolny(const QDate& data) const;
private:
    QSet<QDate> daty_;
    QSet<int> kazdegoRoku_;   // month × 100 + day
};

// A skipped day moves to the next day not skipped, as a tax deadline does.
QDate PrzesunDzienPominiety(QDate data, int omijaj, const TDniWolne& wolne);

struct TRegulaHarmonogramu {
    int Tryb = Jednorazowy;
    int DzienOkresu = 0;
    QDate Poczatek;
};

// The due dates (before skipping) from the start to `koniec` inclusive.
// A yearly schedule recurs on the month and day of its start; its
// DzienOkresu is not used.
QList<QDate> TerminyHarmonogramu(const TRegulaHarmonogramu& regula, const QDate& koniec);

// The end of generation for a firm or owner: the schedule's end, or without
// one 31 December of the later of today's year and the working year.
QDate KoniecGenerowania(const QDate& koniecHarmonogramu, const QDate& dzis, int rokRoboczy);

} // namespace qx::schedules
