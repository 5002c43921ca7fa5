// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The one way the message markup reaches the screen: the XAML-like subset the
// builders write (Border, StackPanel, ScrollViewer, Grid, TextBlock, Run,
// LineBreak, Page, Bold, Italic, Underline, Span, gradients and grid
// definitions) becomes Qt rich text. The reader forgives what the builders
// let through: a "<" or "&" that starts no known element or entity, and a tag
// of an unknown element, show as typed; repeated attributes are taken once;
// unclosed elements close at the end. Every text and value is escaped on the
// way out, and only colours, sizes and alignments the reader understood are
// written, so no markup can bring in links, pictures or other HTML.
namespace qx {

// Qt rich text (an HTML fragment) of a markup text.
QString MarkupNaRichText(const QString& markup);

// The text of a markup: the words, a line break for each LineBreak and after
// each block. For the presenters that show plain text.
QString MarkupNaTekst(const QString& markup);

// A text that is either markup (it begins with "<" after blanks) or plain
// text (its line breaks kept), as Qt rich text.
QString TekstLubMarkupNaRichText(const QString& tekst);
// The same as plain text.
QString TekstLubMarkupNaTekst(const QString& tekst);

// A user's text ready to go into a markup line: "&", "<", ">", '"' and "'"
// become entities, so it shows exactly as typed.
QString EscapujTekstMarkup(const QString& tekst);

} // namespace qx
