// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The export of a list window's rows ("Eksportuj Widok") into a CSV or XML
// file. The caller checks the ".DrWid" right first.
//
// The rows are read again on the grid's complete SQL text (filter and
// order), streamed as StreamRows (framework/grid/row_stream.h) hands them
// over, so the grid's position and fetched rows stay as they were and the
// window goes on meanwhile; the progress window's "Anuluj" stops the export
// and removes the file. Each row is formatted by the grid
// (ExportLines, as TQXDBGrid::ExportValues) with the CSV separators of the
// user's settings, a batch of lines written at a time.
// Files are written in Windows-1250:
//
//   CSV: the header line, then one line per row.
//   XML: <?xml version="1.0" encoding="Windows-1250" ?>
//        <?xml-stylesheet type="text/xsl" href="exp_style.xsl"?>
//        <ROOT>, one line per row, </ROOT>
//        and exp_style.xsl written beside the file.
//
// Lines end with "\r\n", as the files are meant for Windows spreadsheets too.
namespace qx {

class TQXDBGrid;

// What the user chose in the save box: the file and the filter entry
// (1 "Pliki CSV (*.csv)", 2 "Pliki XML (*.xml)").
struct ExportFileChoice {
    QString fileName;
    int filterIndex = 1;
};

// Asks for the file; nullopt when the user cancels. The default shows the
// save box titled "Wybierz nazwę pliku" that asks before it overwrites.
using ExportFileProvider =
    std::function<std::optional<ExportFileChoice>(QWidget* parent, const QString& suggestedName)>;

// Replaces the save box (tests); an empty function restores the default.
void SetExportFileProvider(ExportFileProvider provider);

// Opens a written file with the desktop's program for it ("CSVOtworz").
// Replaceable for tests; an empty function restores the default.
void SetExportFileOpener(std::function<void(const QString& fileName)> opener);

// The export of the grid's rows. True when a file was written; false when
// the user cancelled (the save box or the export) or the export failed (the failure has been shown:
// a database error through the application's exception handler, a file
// that cannot be written with a Polish message naming it).
bool ExportBrowser(TQXDBGrid* grid, const QString& title);

// The part without dialogs: writes the rows into the file in the format
// (0 CSV, 1 XML) with the separators set as in ExportBrowser. Throws
// std::exception (DbError from the query, std::runtime_error with a Polish
// text when a file cannot be written); the program's separators are
// restored on every path.
void ExportGridRows(TQXDBGrid& grid, const QString& fileName, int format);

} // namespace qx
