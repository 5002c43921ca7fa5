// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The markup of tree cells ("<b>", "<u>", "<i>", "<color=clRed>" and their
// closing tags, "\n" a line break; "&amp;", "&lt;", "&gt;" and "&quot;"
// stand for their characters) as Qt rich text, each run of text in a span
// of its own style, so tags closed out of order still read right. Any
// other "<" or "&" shows as typed. The result is one span.
namespace qx::book_ui {

QString ZnacznikiDrzewaNaHtml(const QString& znaczniki);
// The words alone, line breaks kept.
QString ZnacznikiDrzewaNaTekst(const QString& znaczniki);

} // namespace qx::book_ui
