// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/text_table.h"
#include <QTextCursor>
#include <QTextTable>

namespace qx {

QTextTable* WstawTabele(QTextCursor& c, const QStringList& naglowki)
{
    QTextTable* t = c.insertTable(1, int(naglowki.size()));
    for (int i = 0; i < naglowki.size(); ++i)
        t->cellAt(0, i).firstCursorPosition().insertText(naglowki[i]);
    return t;
}

void DopiszWiersz(QTextTable* t, const QStringList& pola)
{
    t->appendRows(1);
    const int w = t->rows() - 1;
    for (int i = 0; i < pola.size() && i < t->columns(); ++i)
        t->cellAt(w, i).firstCursorPosition().insertText(pola[i]);
}

} // namespace qx
