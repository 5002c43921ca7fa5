// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <QString>

// Calendar arithmetic on months and calendar quarters. Every result is a whole
// day. Functions that take a year and a month throw std::invalid_argument for a
// month outside 1-12; functions that take a date give an invalid QDate (or 0)
// for an invalid date.
namespace qx {

// The zero date of the stored values (day 0 of the program's date numbers),
// also what callers pass for an unused date.
inline const QDate DataZerowa{1899, 12, 30};

QDate PierwszyDzienMiesiaca(const QDate& date);
QDate OstatniDzienMiesiaca(const QDate& date);
QDate OstatniDzienMiesiaca(int year, int month);

// First day of the month n months before the date's month; a negative n
// throws std::invalid_argument.
QDate PoczatekMiesiacaWstecz(const QDate& date, int n);

QDate PoczatekRoku(const QDate& date);
QDate KoniecRoku(const QDate& date);
int RokDaty(const QDate& date);
int MiesiacDaty(const QDate& date);

// 'D' day, 'M' month, 'R' year; any other letter gives 0.
int CzescDaty(char letter, const QDate& date);

// First day of the next (+1) or previous (-1) month / calendar quarter.
// Any other n throws std::invalid_argument.
QDate PrzesunMiesiac(int n, const QDate& date);
QDate PrzesunKwartal(int n, const QDate& date);

// First day of the date's month n years later (earlier for negative n).
QDate PrzesunLata(int n, const QDate& date);

QDate PoczatekKwartalu(int year, int month);
// First day of the following quarter; with eve, the last day of the month's own.
QDate KoniecKwartalu(int year, int month, bool eve);
int NumerKwartalu(const QDate& date);

// "III", with "prefix " before and " suffix" after when they are not empty;
// "??" for an invalid date.
QString EtykietaKwartalu(const QDate& date, const QString& prefix = {}, const QString& suffix = {});

// A date, a time or both from a database value: typed values as they are,
// texts in ISO form (SQLite keeps dates as text), a bare time on 1899-12-30.
// An unreadable value gives an invalid QDateTime.
QDateTime DataICzasZWartosci(const QVariant& v);

} // namespace qx
