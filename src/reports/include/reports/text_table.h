// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

class QTextCursor;
class QTextTable;

// The plain tables of the report documents: a heading row, then a row per
// call, a cell per text.
namespace qx {

// The report's title at the cursor as a paragraph of its own (bold,
// larger, centred); the cursor stands in a new plain paragraph after it, so
// what follows never runs into the title.
void WstawTytul(QTextCursor& c, const QString& tytul);

// A table at the cursor with one column per heading, the headings its
// first row, repeated at the top of every page.
QTextTable* WstawTabele(QTextCursor& c, const QStringList& naglowki);

// A row at the table's end; texts past its columns are left out.
void DopiszWiersz(QTextTable* t, const QStringList& pola);

} // namespace qx
