// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Text printers ("Epson (tekstowa)", "IBM (tekstowa)"): the flexible text as
// the printer's own bytes, sent raw to the print queue.
namespace qx {

struct OpcjeDrukowania;

// The text in the chosen coding of Polish letters: 0 bare letters, 1
// Mazovia, 2 Latin 2 (code page 852), 3 emulated (the letter, a backspace
// and its mark). Other characters outside ASCII become "?".
QByteArray KodujDlaDrukarki(const QString& tekst, int kodowanie);

// The whole stream: the printer's reset, the condensed width and the line
// height of the options for the driver type (0 Epson, 1 IBM), each line
// ended by CR LF, a form feed for each form-feed line ("\f") and one at the
// end.
QByteArray StrumienDrukarki(const QStringList& linie, const OpcjeDrukowania& o);

// The characters a line of the paper takes at the condensed width (17 or
// 20 an inch), margins included.
int ZnakowWLinii(const OpcjeDrukowania& o);

// Hands the bytes to the queue of the printer (empty: the default one);
// 0 when handed over. Replaceable (tests); the default runs lp with an
// argument vector (ArgumentyLp), never through a shell, the bytes on its
// standard input.
using WysylaczSurowy = std::function<int(const QString& drukarka, const QByteArray& dane)>;
WysylaczSurowy UstawWysylaczSurowy(WysylaczSurowy wysylacz);
int WyslijDoDrukarki(const QString& drukarka, const QByteArray& dane);
QStringList ArgumentyLp(const QString& drukarka);

} // namespace qx
