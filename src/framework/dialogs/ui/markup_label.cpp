// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/markup_label.h"

#include "framework/dialogs/markup_rich_text.h"

namespace qx {

TMarkupLabel::TMarkupLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TMarkupLabel::UstawMarkup(const QString& tekst)
{
    markup_ = tekst;
    setText(TekstLubMarkupNaRichText(tekst));
}

} // namespace qx
