// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

class QTextDocument;

// The rich text of a document as RTF (Qt reads and writes none): one
// paragraph a block, the fonts, sizes, colours, bold, italic and underline
// of its fragments. Every character beyond ASCII is written as \uN with "?"
// for readers that do not know it, so the file is plain ASCII and any RTF
// reader shows the Polish letters.
namespace qx {

QByteArray DokumentJakoRtf(const QTextDocument& document);

} // namespace qx
