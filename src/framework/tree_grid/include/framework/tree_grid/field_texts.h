// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/tree_grid/tree_grid_rules.h"

#include <QVariant>
#include <optional>

// How a field of a result is shown in the result tree and the record
// viewer, and how the result tree orders its rows. The database layer keeps
// no column types, so a field's kind is set by the caller or read from its
// values: integers, booleans, floating point, dates and times as the engine
// gives them; on SQLite ISO date and time texts count as dates and times.
// Money kept in 1/10000 is an integer to the layer: a caller names such a
// column Kwota.
namespace qx {

enum class TypPola {
    Calkowite,   // "0"
    Logiczne,    // "TAK" / "NIE"
    Rzeczywiste, // floating point, "# ### ##0.00"
    Kwota,       // money in units of 1/10000, "# ### ##0.00"
    Data,        // "yyyy-mm-dd"
    Czas,        // "hh:nn:ss"
    DataICzas,   // the date only, "yyyy-mm-dd"
    Tekst,       // the field's text
};

// The kind of a value; nullopt for NULL (which tells nothing).
std::optional<TypPola> TypWartosci(const QVariant& wartosc);

// The format text of a kind ("0", "# ### ##0.00", "yyyy-mm-dd", "hh:nn:ss"
// or empty) and its alignment: left for texts, centre for booleans, dates
// and times, right for numbers.
QString FormatDlaTypu(TypPola typ);
WyrownanieKolumny WyrownanieDlaTypu(TypPola typ);
// Whether the result tree sorts the kind as numbers (booleans and texts
// sort as text).
bool SortowanieLiczbowe(TypPola typ);

// The value's text. A NULL shows what a field of the kind reports for NULL
// (0, "0,00", "NIE", the zero date 1899-12-30, "00:00:00", an empty text).
QString TekstPola(const QVariant& wartosc, TypPola typ);
// The same, but "<NULL>" for a NULL of any kind (the record viewer).
QString TekstPolaLubNull(const QVariant& wartosc, TypPola typ);

// Orders two cell texts: -1, 0 or 1. Numeric: trimmed (empty is 0), a
// leading "-" negative, blanks, "-" and ":" dropped, "." and "," the
// decimal point, compared exactly as decimal numbers of any length, so
// dates (yyyymmdd) and times (hhnnss) sort chronologically; a text that is
// no number counts as 0. Text: by character code, case-sensitive.
int PorownajLiczbowo(const QString& a, const QString& b);
int PorownajTekstowo(const QString& a, const QString& b);

} // namespace qx
