// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable texts in the tests' failure messages. One definition for every
// fixture: a test program compiles the files of several fixtures together.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
