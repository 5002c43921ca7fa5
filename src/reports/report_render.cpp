// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_render.h"
#include "reports/report_output.h"
#include "reports/report_registry.h"
#include "reports/table_sheet.h"
#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <functional>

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

bool kwota(const QString& t)
{
    static const QRegularExpression r(QStringLiteral(R"(^\s*-?\d{1,3}(?: \d{3})*,\d{2}\s*$)"));
    return r.match(t).hasMatch();
}

// Each paragraph of a table cell that is an amount, a date or a number is
// kept on one line, so the table's column is as wide as it is; an amount
// to the right.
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
                        // An amount stands to the right, as in the sheets.
                        if (kwota(b.text()))
                            format.setAlignment(Qt::AlignRight);
                        QTextCursor(b).setBlockFormat(format);
                    }
                }
            }
        }
        zatrzymajLiczby(f);
    }
}

} // namespace

double NajmniejszaSzerokoscTabel(const QTextDocument& dokument, QPagedPaintDevice& device);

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
    // Words are wrapped whole: a word wider than its cell widens its column
    // (and the size is chosen for that) rather than being broken.
    QTextOption zawijanie = dokument.defaultTextOption();
    zawijanie.setWrapMode(QTextOption::WordWrap);
    dokument.setDefaultTextOption(zawijanie);
    dokument.documentLayout()->setPaintDevice(&device);
    QFont czcionka = dokument.defaultFont();
    const double wlasna = czcionka.pointSizeF() > 0 ? czcionka.pointSizeF() : 10;
    // The tables' least widths are estimated at the document's own size
    // (a layout of a long table costs more than its measure), the size
    // chosen from them, then laid out once and made smaller while wider.
    const double najszersza = NajmniejszaSzerokoscTabel(dokument, device);
    const auto strona = [&](QPageLayout::Orientation o) {
        device.setPageOrientation(o);
        return device.pageLayout().paintRectPixels(device.logicalDpiX());
    };
    const auto punktyDla = [&](double szerokosc) {
        double p = wlasna;
        while (p > kNajmniejPunktow && najszersza * p / wlasna > szerokosc)
            p -= kKrok;
        return p;
    };
    double punkty = punktyDla(strona(QPageLayout::Portrait).width());
    if (punkty < wlasna - kSpadekPionowo)
        punkty = punktyDla(strona(QPageLayout::Landscape).width());
    for (;;) {
        const QRectF r = device.pageLayout().paintRectPixels(device.logicalDpiX());
        czcionka.setPointSizeF(punkty);
        dokument.setDefaultFont(czcionka);
        dokument.setPageSize(r.size());
        if (dokument.size().width() <= r.width() + 1 || punkty <= kNajmniejPunktow)
            break;
        punkty -= kKrok;
    }
}

double NajmniejszaSzerokoscTabel(const QTextDocument& dokument, QPagedPaintDevice& device)
{
    double najszersza = 0;
    std::function<void(QTextFrame*)> ramki = [&](QTextFrame* ramka) {
        for (QTextFrame* f : ramka->childFrames()) {
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                const QTextTableFormat format = t->format();
                std::vector<double> kolumny(size_t(t->columns()), 0);
                for (int r = 0; r < t->rows(); ++r)
                    for (int k = 0; k < t->columns(); ++k) {
                        const QTextTableCell c = t->cellAt(r, k);
                        if (c.row() != r || c.column() != k || c.columnSpan() > 1)
                            continue;
                        const int koniec = c.lastCursorPosition().position();
                        for (QTextBlock b = c.firstCursorPosition().block(); b.isValid() && b.position() <= koniec;
                             b = b.next()) {
                            const QTextBlock::iterator pierwszy = b.begin();
                            const QTextCharFormat znaki =
                                pierwszy.atEnd() ? b.charFormat() : pierwszy.fragment().charFormat();
                            const QFontMetricsF fm(znaki.font().resolve(dokument.defaultFont()), &device);
                            double w = 0;
                            if (b.blockFormat().nonBreakableLines())
                                w = fm.horizontalAdvance(b.text());
                            else
                                for (const QString& s : b.text().split(u' ', Qt::SkipEmptyParts))
                                    w = std::max(w, fm.horizontalAdvance(s));
                            kolumny[size_t(k)] = std::max(kolumny[size_t(k)], w);
                        }
                    }
                // The cells' padding and borders, and the spacing between.
                const double skala = device.logicalDpiX() / 96.0;
                double suma = (t->columns() + 1) * format.cellSpacing() * skala;
                for (double w : kolumny)
                    suma += w + 2 * (format.cellPadding() + format.border()) * skala;
                najszersza = std::max(najszersza, suma);
            }
            ramki(f);
        }
    };
    ramki(dokument.rootFrame());
    return najszersza;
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
