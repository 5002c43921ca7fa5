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

class ZrodloStron;

// Lines that may be wider than a page: the widest in characters, and the
// lines when none may be wider than `znakow` characters (0: as they are);
// what does not fit comes after a form-feed line ("\f"). `strony`, when
// set, gives the lines as they are (znakow 0) in pages of that many lines,
// each page read when asked for, as StronyRaportu would cut them.
struct LinieSzerokie {
    int szerokosc = 0;
    std::function<void(int znakow, const std::function<void(const QString& line)>& line)> wypisz;
    std::function<std::unique_ptr<ZrodloStron>(int wierszyNaStronie)> strony;
    ZrodloLinii Linie(int znakow) const
    {
        return [this, znakow](const std::function<void(const QString&)>& line) { wypisz(znakow, line); };
    }
};

// A whole text's lines, as wide as its widest.
LinieSzerokie LinieTekstu(const QString& text);

// How lines of `szerokosc` characters go onto the device's pages at the
// text reports' font: upright when they fit, else across the page; across,
// the font smaller, down to kNajmniejszePunkty; and only when even that is
// too narrow, the characters a line may take there (the rest continued on
// later pages). Turns the device's pages as it chooses.
inline constexpr double kPunktyTekstu = 9;
inline constexpr double kNajmniejszePunkty = 6;
struct UkladStron {
    double punkty = kPunktyTekstu;
    int znakow = 0;   // 0: every line fits whole
};
UkladStron DopasujStrony(QPagedPaintDevice& device, double left, int szerokosc);

// Lines of fixed-pitch text painted onto the device's pages as they come: a
// page is finished when the lines fill it or a form-feed line ("\f") comes,
// and the next begun, so no document of the whole text is ever built. Long
// lines are cut at the page's edge.
class StronyTekstu {
public:
    // Margins in device pixels from the paintable area's left and top edge;
    // the font's size in points.
    StronyTekstu(QPagedPaintDevice& device, double left, double top, double punkty = kPunktyTekstu);
    ~StronyTekstu();
    StronyTekstu(const StronyTekstu&) = delete;
    StronyTekstu& operator=(const StronyTekstu&) = delete;
    bool active() const { return painter_.isActive(); }
    // Asked before each next page is begun; false ends the printout there,
    // the pages so far kept.
    void setNextPage(std::function<bool()> ask) { nextPage_ = std::move(ask); }
    void line(const QString& text);
    // Finishes the last page; false when the device failed.
    bool finish();

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    std::function<bool()> nextPage_;
    bool stopped_ = false;
    double left_ = 0, top_ = 0, height_ = 0, step_ = 0, ascent_ = 0, y_ = 0;
};

// The lines fitted to the device's pages (DopasujStrony) and painted page by
// page; false when the device failed. `nextPage`, when set, is asked before
// each next page (StronyTekstu::setNextPage).
bool DrukujLinie(QPagedPaintDevice& device, double left, double top, const LinieSzerokie& lines,
                 const std::function<bool()>& nextPage = {});
// The lines as an A4 PDF titled by title, fitted, page by page; false when
// the file could not be written.
bool ZapiszLiniePdf(const LinieSzerokie& lines, const QString& path, const QString& title);
// The lines as a UTF-8 file, each ended by "\n", written as they come;
// false when it could not be written.
bool ZapiszLinieTekstu(const ZrodloLinii& lines, const QString& path);

} // namespace qx
