// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>
#include <memory>

class QTextDocument;

// Writing a report's document to files, without widgets.
namespace qx {

// The fixed-pitch font of text reports ("Courier New", 9 points, any
// fixed-pitch family when that one is missing).
QFont CzcionkaTekstuRaportu();

// A document of the text in the fixed-pitch font, one paragraph a line.
std::unique_ptr<QTextDocument> DokumentTekstu(const QString& text);

// Writes the document as an A4 PDF titled by title. False when the file
// could not be written.
bool ZapiszDokumentPdf(const QTextDocument& document, const QString& path, const QString& title);
// Writes the text as a UTF-8 file, replacing it. False when it could not.
bool ZapiszTekst(const QString& text, const QString& path);

} // namespace qx
