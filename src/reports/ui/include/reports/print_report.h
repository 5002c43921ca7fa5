// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

// The program's report calls. Reports are found by name in the report
// registry (reports/report_registry.h); the print dialog (FDrukowanie) lets
// the user choose printing, preview, a file or e-mail.
namespace qx {

class TQXDBGrid;

// Prints the report of that name: the print dialog (when showDialog), then
// the report's document printed, previewed, written as PDF or mailed as PDF
// to the current firm's address; or, for the flexible kind, its text handed
// to the text results window. The parameters are the report's own (slots 30
// and 31 the two summary options the dialog shows and writes back).
// False when the dialog was cancelled or the report is not laid out yet
// (unknown, or with neither a document nor a dialog of its own): that says
// "Ta funkcja nie jest jeszcze dostępna." and "Raport: " + its name.
bool PrintReport(const QString& reportName, int variant, QVariantList parameters,
                 bool showDialog = true);

// The list window's "Drukuj widok": the rows of the grid (its visible
// columns, in their order, under the title) as the flexible text report,
// previewed, saved, mailed or printed as chosen in the print dialog; a
// long list's preview shows its first pages while the rest are read.
void PrintBrowser(TQXDBGrid* grid, const QString& title);

// Shows the chart of a report; unknown reports are reported as above.
void ShowChart(const QString& reportName, const QVariant& chartData);

// Fills the list windows' "Drukuj widok" (UslugiFormatek.DrukujWidok) with
// PrintBrowser; safe to call again.
void registerReportWindows();

} // namespace qx
