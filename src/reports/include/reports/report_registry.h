// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/report_output.h"
#include <QString>
#include <QVariant>
#include <QList>
#include <QVariantList>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

// The program's reports by name. A subsystem adds its reports when the
// program starts (and its tests before they print); the report calls of
// reports/print_report.h find them here. Names match without regard to case.
//
// A report offers one or more of:
// - document: lays the report out as a rich-text document for the variant
//   and the parameters; printed, previewed, written as PDF or text, mailed;
//   documentWithSettings in its place when the layout takes the print
//   dialog's text settings too (margins, column numbers, hidden columns);
// - text: the flexible kind of the print dialog, a fixed-pitch text that the
//   text results window shows, saves, mails or prints; it gets the print
//   dialog's text settings (TFDrukowanie::PobierzUstawieniaWydruku);
// - ownDialog: a report that asks the user itself; it writes its PDF to the
//   file it is given and sets mode 4 when that file is to be mailed;
// - lines: the flexible kind's text handed over line by line as it is made
//   (a long report), instead of text;
// - sheet: paints its pages onto the device itself (a table laid out for
//   its columns, reports/table_sheet.h), choosing the paper's orientation;
//   printed, previewed, written as PDF or mailed; sheetText is its plain
//   text for a text file;
// - chart: shows a chart from the caller's data.
// columns are the flexible text's columns (name, label) whose widths the
// user sets in the print dialog. caption is the report's title as the user
// knows it: the print dialog, the preview and the PDF show it, never the
// name.
namespace qx {

struct ReportColumn {
    QString name;
    QString label;
};

struct ReportDefinition {
    QString name;
    QString caption;
    std::function<void(QTextDocument& document, int variant, const QVariantList& parameters)> document;
    std::function<void(QTextDocument& document, int variant, const QVariantList& parameters,
                       const QVariantList& settings)>
        documentWithSettings;
    std::function<QString(int variant, const QVariantList& parameters, const QVariantList& settings)> text;
    std::function<void(int variant, const QVariantList& parameters, int& mode, const QString& pdfFile)>
        ownDialog;
    std::function<void(const QVariant& data)> chart;
    std::function<LinieSzerokie(int variant, const QVariantList& parameters, const QVariantList& settings)> lines;
    std::function<bool(QPagedPaintDevice& device, int variant, const QVariantList& parameters,
                       const QVariantList& settings)>
        sheet;
    std::function<QString(int variant, const QVariantList& parameters, const QVariantList& settings)> sheetText;
    QList<ReportColumn> columns;
    // The document is a plain-text table (no layout of its own): the print
    // dialog may also write it to a file as text.
    bool plainTextDocument = false;
    // The flexible kind is offered.
    bool hasText() const { return bool(text) || bool(lines); }
    bool hasDocument() const { return bool(document) || bool(documentWithSettings) || bool(sheet); }
    // The caption, or the name of a report without one.
    QString title() const { return caption.isEmpty() ? name : caption; }
};

class ReportRegistry {
public:
    // Adds the report, replacing one of the same name.
    void add(ReportDefinition report);
    void remove(const QString& name);
    // Null for an unknown name. The pointer is valid until the next add or
    // remove.
    const ReportDefinition* find(const QString& name) const;
    QStringList names() const;

private:
    std::vector<ReportDefinition> reports_;
};

// The program's registry.
ReportRegistry& Reports();

} // namespace qx
