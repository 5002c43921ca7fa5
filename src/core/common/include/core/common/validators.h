// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

// Syntax and checksum checks of numbers and addresses users type. None shows
// anything or throws; the caller decides what to say.
namespace qx {

// Ten digits, or thirteen characters holding three dashes, optionally after
// "PL"/"pl". A checksum remainder of 10 is never a valid number.
bool SprawdzNIP(const QString& text);

bool SprawdzEmail(const QString& text);

// Sex 1 man, 0 woman, any other value skips the sex test. Sets the message of
// the first failed test (empty when valid) and returns whether it passed.
// After the checksum the encoded birth date must exist.
bool SprawdzPESEL(const QString& pesel, int sex, QString& message);

// The birth date the first six digits of a PESEL encode; invalid when they
// are not six digits or encode no date.
QDate DataUrodzeniaZPESEL(const QString& pesel);

} // namespace qx
