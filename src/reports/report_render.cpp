// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_render.h"
#include "reports/report_output.h"
#include "reports/report_registry.h"
#include "reports/table_sheet.h"
#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace qx {

namespace {

// Upright while the font stays within this much of its own size.
constexpr double kSpadekPionowo = 1.5;
constexpr double kNajmniejPunktow = 4;
constexpr double kKrok = 0.5;

bool wCalosci(const QString& t)
{
    const QStringList slowa = SlowaKomorki(t);
    return slowa.size() == 1 && SlowoWCalosci(slowa.first());
}

// Each paragraph of a table cell that is an amount, a date or a number is
// kept on one line, so the table's column is as wide as it is.
void zatrzymajLiczby(QTextFrame* ramka)
{
    for (QTextFrame* f : ramka->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(f)) {
            for (int r = 0; r < t->rows(); ++r) {
                for (int k = 0; k < t->columns(); ++k) {
                    const QTextTableCell c = t->cellAt(r, k);
                    if (c.row() != r || c.column() != k)
                        continue;
                    const int koniec = c.lastCursorPosition().position();
                    for (QTextBlock b = c.firstCursorPosition().block(); b.isValid() && b.position() <= koniec;
                         b = b.next()) {
                        if (!wCalosci(b.text()))
                            continue;
                        QTextBlockFormat format = b.blockFormat();
                        format.setNonBreakableLines(true);
                        QTextCursor(b).setBlockFormat(format);
                    }
                }
            }
        }
        zatrzymajLiczby(f);
    }
}

} // namespace

std::unique_ptr<QTextDocument> DokumentRaportu(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                                               const QVariantList& ustawienia, const QString& tytul)
{
    auto dokument = std::make_unique<QTextDocument>();
    dokument->setMetaInformation(QTextDocument::DocumentTitle, tytul);
    if (raport.documentWithSettings)
        raport.documentWithSettings(*dokument, wariant, parametry, ustawienia);
    else if (raport.document)
        raport.document(*dokument, wariant, parametry);
    return dokument;
}

void DopasujDokument(QTextDocument& dokument, QPagedPaintDevice& device)
{
    zatrzymajLiczby(dokument.rootFrame());
    dokument.documentLayout()->setPaintDevice(&device);
    QFont czcionka = dokument.defaultFont();
    const double wlasna = czcionka.pointSizeF() > 0 ? czcionka.pointSizeF() : 10;
    const auto miesci = [&](QPageLayout::Orientation o, double punkty) {
        device.setPageOrientation(o);
        const QRectF strona = device.pageLayout().paintRectPixels(device.logicalDpiX());
        czcionka.setPointSizeF(punkty);
        dokument.setDefaultFont(czcionka);
        dokument.setPageSize(strona.size());
        return dokument.size().width() <= strona.width() + 1;
    };
    for (double p = wlasna; p >= wlasna - kSpadekPionowo && p >= kNajmniejPunktow; p -= kKrok)
        if (miesci(QPageLayout::Portrait, p))
            return;
    for (double p = wlasna; p >= kNajmniejPunktow; p -= kKrok)
        if (miesci(QPageLayout::Landscape, p))
            return;
}

bool DrukujRaport(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                  const QVariantList& ustawienia, QPagedPaintDevice& device, QTextDocument* dokument)
{
    if (raport.sheet)
        return raport.sheet(device, wariant, parametry, ustawienia);
    std::unique_ptr<QTextDocument> wlasny;
    if (!dokument) {
        wlasny = DokumentRaportu(raport, wariant, parametry, ustawienia, raport.title());
        dokument = wlasny.get();
    }
    DopasujDokument(*dokument, device);
    dokument->print(&device);
    return true;
}

bool ZapiszRaportPdf(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                     const QVariantList& ustawienia, const QString& plik, const QString& tytul)
{
    bool ok = false;
    {
        QPdfWriter writer(plik);
        writer.setTitle(tytul);
        writer.setCreator(QStringLiteral("QX-Pelto"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        writer.setResolution(300);
        std::unique_ptr<QTextDocument> dokument;
        if (!raport.sheet)
            dokument = DokumentRaportu(raport, wariant, parametry, ustawienia, tytul);
        ok = DrukujRaport(raport, wariant, parametry, ustawienia, writer, dokument.get());
    }
    return ok && QFileInfo(plik).size() > 0;
}

QString TekstRaportu(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                     const QVariantList& ustawienia)
{
    if (raport.sheet)
        return raport.sheetText ? raport.sheetText(wariant, parametry, ustawienia) : QString();
    return DokumentRaportu(raport, wariant, parametry, ustawienia, raport.title())->toPlainText();
}

} // namespace qx
