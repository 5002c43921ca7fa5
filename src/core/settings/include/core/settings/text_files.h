// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// Whole-file text moved as bytes, unchanged (no line-end or code-page
// conversion), so a signed XML file keeps every byte. A file that cannot be
// opened shows "Błąd otwarcia pliku " and the path (caption "Błąd", error
// icon); neither function throws.
namespace qx {

// Replaces the file's content with the bytes of the text up to its first
// zero byte; on failure shows the message and writes nothing.
void ZapiszTekstDoPliku(const QString& path, const QByteArray& text);

// The file's bytes up to the first zero byte; empty after the message when
// the file cannot be opened. `usun` deletes the file after reading (a failed
// deletion is silent).
QByteArray WczytajTekstZPliku(const QString& path, bool usun = false);

// Whether the file could be read: the same as above, telling an unreadable
// file from an empty one.
bool WczytajTekstZPliku(const QString& path, bool usun, QByteArray& text);

} // namespace qx
