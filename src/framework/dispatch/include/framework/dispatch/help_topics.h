// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Which page of the help belongs to a window. A topic is a page name inside
// the help file; an empty topic opens the help at its start page.
namespace qx {

// The program's help file.
extern const QString NazwaPlikuPomocy;   // "pelto.chm"

// The topic of a list window by its object type. Type 8 depends on the
// current firm's kind of records, read at the moment of the call.
QString TematPomocyBrowsera(int typ);

// The topic of a dialog or edit form by its component name in capitals
// ("FKONTRAHENT"); the comparison is exact, so a name in lower case finds
// no topic of its own. "FZAPISKPVAT" depends on the firm's kind of records.
QString TematPomocyFormatki(const QString& nazwaOkna);

} // namespace qx
