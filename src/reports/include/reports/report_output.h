// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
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

// A text handed over line by line: the source calls `line` for each line
// (without its line end) as it produces them.
using ZrodloLinii = std::function<void(const std::function<void(const QString& line)>& line)>;

// Lines of fixed-pitch text painted onto the device's pages as they come: a
// page is finished when the lines fill it and the next begun, so no document
// of the whole text is ever built. Long lines are cut at the page's edge.
class StronyTekstu {
public:
    // Margins in device pixels from the paintable area's left and top edge.
    StronyTekstu(QPagedPaintDevice& device, double left, double top);
    ~StronyTekstu();
    StronyTekstu(const StronyTekstu&) = delete;
    StronyTekstu& operator=(const StronyTekstu&) = delete;
    bool active() const { return painter_.isActive(); }
    void line(const QString& text);
    // Finishes the last page; false when the device failed.
    bool finish();

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    double left_ = 0, top_ = 0, height_ = 0, step_ = 0, ascent_ = 0, y_ = 0;
};

// The lines as an A4 PDF titled by title, page by page; false when the file
// could not be written.
bool ZapiszLiniePdf(const ZrodloLinii& lines, const QString& path, const QString& title);
// The lines as a UTF-8 file, each ended by "\n", written as they come;
// false when it could not be written.
bool ZapiszLinieTekstu(const ZrodloLinii& lines, const QString& path);

} // namespace qx
