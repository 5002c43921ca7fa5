// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariantList>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// A registered report made without the print dialog: its document, its
// pages painted onto a device, its PDF and its plain text. The print
// dialog's modes go through these, and so can a test.
namespace qx {

struct ReportDefinition;

// The report's document (a report with a document), titled.
std::unique_ptr<QTextDocument> DokumentRaportu(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                                               const QVariantList& ustawienia, const QString& tytul);

// Lays a document out for the device's pages: a cell holding an amount, a
// date or a number is kept on one line (an amount to the right), words are
// wrapped whole, and the paper turned across and the font made smaller
// until every table fits the page's width.
void DopasujDokument(QTextDocument& dokument, QPagedPaintDevice& device);

// The report's sheet, or its document fitted to the device, on the
// device's pages; false when the device failed.
bool DrukujRaport(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                  const QVariantList& ustawienia, QPagedPaintDevice& device, QTextDocument* dokument = nullptr);

// The report as an A4 PDF titled by its title; false when it could not be
// written.
bool ZapiszRaportPdf(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                     const QVariantList& ustawienia, const QString& plik, const QString& tytul);

// The report's plain text: a sheet's own, else its document's.
QString TekstRaportu(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                     const QVariantList& ustawienia);

} // namespace qx
