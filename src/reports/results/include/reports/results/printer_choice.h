// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

// The choice of a printer before a print: the system's print dialog unless a
// chooser is installed (tests print into a PDF file this way).
namespace qx {

using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;

// Installs a chooser (an empty one restores the print dialog); returns the
// one it replaces.
PrinterChooser SetPrinterChooser(PrinterChooser chooser);

// True when the user confirmed a printer (set up in printer).
bool WybierzDrukarke(QPrinter& printer, QWidget* parent);

// Lays the document out on the printer's page, page by page, inside the
// margins (in twips, from the printable area's left and top edge; the text
// runs to its right and bottom edge).
void DrukujDokument(const QTextDocument& document, QPrinter& printer, int leftTwips, int topTwips);

} // namespace qx
