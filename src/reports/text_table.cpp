// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/text_table.h"
#include <QTextCursor>
#include <QTextTable>

namespace qx {

void WstawTytul(QTextCursor& c, const QString& tytul)
{
    QTextBlockFormat akapit;
    akapit.setAlignment(Qt::AlignHCenter);
    akapit.setBottomMargin(8);
    QTextCharFormat znaki;
    znaki.setFontWeight(QFont::Bold);
    znaki.setProperty(QTextFormat::FontSizeAdjustment, 2);
    if (c.block().length() > 1)
        c.insertBlock(akapit, znaki);
    else {
        c.setBlockFormat(akapit);
        c.setBlockCharFormat(znaki);
    }
    c.insertText(tytul, znaki);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

QTextTable* WstawTabele(QTextCursor& c, const QStringList& naglowki)
{
    QTextTable* t = c.insertTable(1, int(naglowki.size()));
    QTextTableFormat f = t->format();
    f.setHeaderRowCount(1);
    t->setFormat(f);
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
