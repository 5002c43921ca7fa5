// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/results/printer_choice.h"
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <cmath>
#include <memory>
#include <utility>

namespace qx {

namespace {

PrinterChooser& installed()
{
    static PrinterChooser chooser;
    return chooser;
}

} // namespace

PrinterChooser SetPrinterChooser(PrinterChooser chooser)
{
    return std::exchange(installed(), std::move(chooser));
}

bool WybierzDrukarke(QPrinter& printer, QWidget* parent)
{
    if (installed())
        return installed()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void DrukujDokument(const QTextDocument& document, QPrinter& printer, int leftTwips, int topTwips)
{
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const double dpi = printer.resolution();
    const double left = leftTwips / 1440.0 * dpi;
    const double top = topTwips / 1440.0 * dpi;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF body(std::max(1.0, page.width() - left), std::max(1.0, page.height() - top));

    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    copy->setPageSize(body);
    const int pages = std::max(1, copy->pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        painter.save();
        painter.translate(left, top - i * body.height());
        const QRectF clip(0, i * body.height(), body.width(), body.height());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
}

} // namespace qx
