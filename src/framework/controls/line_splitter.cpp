// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/controls/line_splitter.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace qx {
namespace {

// Computes the wrapped lines with a QTextLayout of its own instead of reading them from the memo.
// The TDzielnikLinii constructor creates the frame, fills the memo, then gives zawin the memo's
// font and usable width. The lines are computed once, so they outlive the frame and do not follow
// later edits in the memo.
constexpr int SzerokoscMemo = 377;
constexpr int WysokoscMemo = 36;

QStringList zawin(const QString& tekst, const QFont& czcionka, int szerokosc)
{
    QStringList linie;
    // Each paragraph on its own, as the memo keeps typed line breaks.
    const QStringList akapity = QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (const QString& akapit : akapity) {
        // An empty paragraph still counts as a line: "a\n\nb" gives three lines, and an empty text
        // gives one.
        if (akapit.isEmpty()) {
            linie << QString();
            continue;
        }
        QTextLayout uklad(akapit, czcionka);
        QTextOption opcje;
        opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        uklad.setTextOption(opcje);
        uklad.beginLayout();
        for (QTextLine l = uklad.createLine(); l.isValid(); l = uklad.createLine()) {
            // The width must be set before textLength is read, since it decides how much text the
            // line takes.
            l.setLineWidth(szerokosc);
            QString linia = akapit.mid(l.textStart(), l.textLength());
            // Only trailing spaces go; leading ones stay, and a line of blanks becomes an empty
            // entry.
            while (linia.endsWith(u' '))
                linia.chop(1);
            linie << linia;
        }
        uklad.endLayout();
    }
    return linie;
}

} // namespace

TFrDzielnik::TFrDzielnik(QWidget* parent) : QFrame(parent), E1(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("FrDzielnik"));
    setFixedHeight(0);
    E1->setObjectName(QStringLiteral("E1"));
    E1->setFixedSize(SzerokoscMemo, WysokoscMemo);
    E1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    E1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    E1->setTabChangesFocus(true);
}

TDzielnikLinii::TDzielnikLinii(QWidget* parent, const QString& tekst) : ramka_(new TFrDzielnik(parent))
{
    ramka_->E1->setPlainText(tekst);
    linie_ = zawin(tekst, ramka_->E1->font(), SzerokoscLinii());
}

TDzielnikLinii::~TDzielnikLinii()
{
    delete ramka_.data();   // gone already when its parent went first
}

QPlainTextEdit* TDzielnikLinii::Memo() const
{
    return ramka_ ? ramka_->E1 : nullptr;
}

int TDzielnikLinii::SzerokoscLinii() const
{
    if (!ramka_)
        return SzerokoscMemo;
    const QPlainTextEdit* e = ramka_->E1;
    // Frame and document margin each take space on both sides: with a frame of 1 and a margin of
    // 4, 377 - 2 - 8 leaves 367.
    const int ramki = 2 * e->frameWidth();
    const int margines = 2 * int(e->document()->documentMargin());
    return std::max(1, SzerokoscMemo - ramki - margines);
}

} // namespace qx
