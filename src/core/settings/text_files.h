// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// Whole-file text in UTF-8 with the program's failure message ("Błąd
// otwarcia pliku " and the path, title "Błąd", flags 16). Kept here until the
// declarations subsystem offers its own.
namespace qx::detail {

// Replaces the file's content; on failure shows the message and writes
// nothing.
void ZapiszTekstDoPliku(const QString& path, const QString& text);

// The whole file, or nullopt after the message when it cannot be opened.
std::optional<QString> WczytajTekstZPliku(const QString& path);

} // namespace qx::detail
