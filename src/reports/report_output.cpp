// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_output.h"
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace qx {

QFont CzcionkaTekstuRaportu()
{
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

std::unique_ptr<QTextDocument> DokumentTekstu(const QString& text)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(CzcionkaTekstuRaportu());
    document->setPlainText(text);
    return document;
}

bool ZapiszDokumentPdf(const QTextDocument& document, const QString& path, const QString& title)
{
    {
        QPdfWriter writer(path);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QX-Pelto"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        document.print(&writer);
    }
    return QFileInfo(path).size() > 0;
}

namespace {

QFont czcionka(double punkty)
{
    QFont font = CzcionkaTekstuRaportu();
    font.setPointSizeF(punkty);
    return font;
}

// The width of a line of that many characters at the size, in the device's pixels.
double szerokoscLinii(QPagedPaintDevice& device, double punkty, int znakow)
{
    return QFontMetricsF(czcionka(punkty), &device).horizontalAdvance(QString(znakow, u'M'));
}

double szerokoscStrony(QPagedPaintDevice& device, double left)
{
    return device.pageLayout().paintRectPixels(device.logicalDpiX()).width() - left;
}

} // namespace

LinieSzerokie LinieTekstu(const QString& text)
{
    auto lines = std::make_shared<const QStringList>(text.split(u'\n'));
    LinieSzerokie l;
    for (const QString& line : *lines)
        l.szerokosc = std::max(l.szerokosc, int(line.size()));
    l.wypisz = [lines](int, const std::function<void(const QString&)>& line) {
        for (const QString& t : *lines)
            line(t);
    };
    return l;
}

UkladStron DopasujStrony(QPagedPaintDevice& device, double left, int szerokosc)
{
    UkladStron u;
    device.setPageOrientation(QPageLayout::Portrait);
    if (szerokosc <= 0 || szerokoscLinii(device, u.punkty, szerokosc) <= szerokoscStrony(device, left))
        return u;
    device.setPageOrientation(QPageLayout::Landscape);
    const double strona = szerokoscStrony(device, left);
    // Half a point at a time: the sizes a printer's font comes in.
    while (u.punkty > kNajmniejszePunkty && szerokoscLinii(device, u.punkty, szerokosc) > strona)
        u.punkty -= 0.5;
    if (szerokoscLinii(device, u.punkty, szerokosc) > strona)
        while (u.znakow + 1 < szerokosc && szerokoscLinii(device, u.punkty, u.znakow + 1) <= strona)
            ++u.znakow;
    return u;
}

StronyTekstu::StronyTekstu(QPagedPaintDevice& device, double left, double top, double punkty)
    : device_(device), left_(left), top_(top)
{
    if (!painter_.begin(&device))
        return;
    painter_.setFont(czcionka(punkty));
    const QFontMetricsF metrics(painter_.font(), &device);
    step_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    const QRectF area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    height_ = area.height();
    painter_.setClipRect(QRectF(0, 0, area.width(), area.height()));
    y_ = top_;
}

StronyTekstu::~StronyTekstu()
{
    if (painter_.isActive())
        painter_.end();
}

void StronyTekstu::line(const QString& text)
{
    if (!painter_.isActive() || stopped_)
        return;
    const bool nowaStrona = text == QLatin1String("\f");
    if (y_ > top_ && (nowaStrona || y_ + step_ > height_)) {
        if (nextPage_ && !nextPage_()) {
            stopped_ = true;
            return;
        }
        device_.newPage();
        y_ = top_;
    }
    if (nowaStrona)
        return;
    if (!text.isEmpty())
        painter_.drawText(QPointF(left_, y_ + ascent_), text);
    y_ += step_;
}

bool StronyTekstu::finish()
{
    return painter_.isActive() && painter_.end();
}

bool DrukujLinie(QPagedPaintDevice& device, double left, double top, const LinieSzerokie& lines,
                 const std::function<bool()>& nextPage)
{
    const UkladStron u = DopasujStrony(device, left, lines.szerokosc);
    StronyTekstu pages(device, left, top, u.punkty);
    if (!pages.active())
        return false;
    pages.setNextPage(nextPage);
    lines.wypisz(u.znakow, [&pages](const QString& line) { pages.line(line); });
    return pages.finish();
}

bool ZapiszLiniePdf(const LinieSzerokie& lines, const QString& path, const QString& title)
{
    bool ok = false;
    {
        QPdfWriter writer(path);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QX-Pelto"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        ok = DrukujLinie(writer, 0, 0, lines);
    }
    return ok && QFileInfo(path).size() > 0;
}

bool ZapiszLinieTekstu(const ZrodloLinii& lines, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool ok = true;
    lines([&](const QString& line) {
        const QByteArray bytes = (line + u'\n').toUtf8();
        ok = ok && file.write(bytes) == bytes.size();
    });
    return ok && file.commit();
}

bool ZapiszTekst(const QString& text, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace qx
