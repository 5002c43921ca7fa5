// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/validators.h"
#include <QDate>

namespace qx {

namespace {

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int digitAt(QStringView text, qsizetype i) { return text[i].unicode() - u'0'; }

// Leading and trailing blanks and control characters.
QString trimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// The date the first six digits of a PESEL encode: the month carries the
// century (+80 the 1800s, +0 the 1900s, +20 the 2000s, +40 the 2100s, +60
// the 2200s); invalid when they encode none.
QDate peselDate(QStringView pesel)
{
    const int yy = digitAt(pesel, 0) * 10 + digitAt(pesel, 1);
    const int mm = digitAt(pesel, 2) * 10 + digitAt(pesel, 3);
    const int dd = digitAt(pesel, 4) * 10 + digitAt(pesel, 5);
    static constexpr int centuries[5] = {1900, 2000, 2100, 2200, 1800};
    return QDate(centuries[mm / 20] + yy, mm % 20, dd);
}

bool peselDateExists(QStringView pesel)
{
    return peselDate(pesel).isValid();
}

} // namespace

bool SprawdzNIP(const QString& text)
{
    QString nip = text.toLower();
    if (nip.size() == 15 && nip.startsWith(u"pl"))
        nip = nip.mid(2);
    else if (nip.size() != 10 && nip.size() != 13)
        return false;
    nip.remove(u'-');
    if (nip.size() != 10 || !allDigits(nip))
        return false;

    static constexpr int weights[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += weights[i] * digitAt(nip, i);
    const int check = sum % 11;
    // No number is issued with a remainder of 10: it has no check digit.
    return check != 10 && check == digitAt(nip, 9);
}

bool SprawdzEmail(const QString& text)
{
    const QString address = trimControls(text);
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || at == address.size() - 1)
        return false;
    const QStringView domain = QStringView(address).mid(at + 1);
    if (domain.contains(u'@'))
        return false;
    const qsizetype dot = domain.indexOf(u'.');
    if (dot <= 0 || dot == domain.size() - 1)
        return false;
    for (const QChar c : address)
        if (c == u' ' || c == u'[' || c == u']' || c == u'(' || c == u')' || c == u':')
            return false;
    return true;
}

bool SprawdzPESEL(const QString& pesel, int sex, QString& message)
{
    message.clear();
    if (pesel.size() <= 10)
        message = QStringLiteral("Za krótki numer PESEL.");
    else if (pesel.size() >= 12)
        message = QStringLiteral("Za długi numer PESEL.");
    else if (!allDigits(pesel))
        message = QStringLiteral("Niedozwolone znaki w numerze PESEL");
    else if ((sex == 0 && digitAt(pesel, 9) % 2 != 0) || (sex == 1 && digitAt(pesel, 9) % 2 == 0))
        message = QStringLiteral("Płeć niezgodna z numerem PESEL");
    else {
        static constexpr int weights[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
        int sum = 0;
        for (int i = 0; i < 10; ++i)
            sum += weights[i] * digitAt(pesel, i);
        const int check = (10 - sum % 10) % 10;
        if (check != digitAt(pesel, 10))
            message = QStringLiteral("Błędny numer PESEL (nieprawidłowa suma kontrolna).");
        else if (!peselDateExists(pesel))
            message = QStringLiteral("Błędny numer PESEL (nieprawidłowa data urodzenia).");
    }
    return message.isEmpty();
}

QDate DataUrodzeniaZPESEL(const QString& pesel)
{
    if (pesel.size() < 6 || !allDigits(QStringView(pesel).left(6)))
        return {};
    return peselDate(pesel);
}

} // namespace qx
