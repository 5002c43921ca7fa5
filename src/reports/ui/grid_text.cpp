// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/grid_text.h"
#include "framework/grid/db_grid.h"
#include "reports/report_pages.h"
#include "reports/temp_files.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryFile>
#include <cstring>
#include <memory>
#include <vector>

namespace qx {

namespace {

constexpr int kNajszerszaKolumna = 60;
constexpr int kOdstep = 2;

struct Kolumna {
    int logical;
    QString caption;
    bool right;
    int width;
};

// What the grid shows in the cell, on one line and cut to the widest column.
QString tekstKomorki(const TQXDBGrid& grid, int column, const QVariantList& values)
{
    QString v = grid.ShownText(column, values);
    v.replace(u'\n', u' ').replace(u'\r', u' ');
    v.truncate(kNajszerszaKolumna);
    return v;
}

// The cells' texts of every row, kept in the run's private temporary folder
// as they were read (a length and the UTF-16 of each cell), so the rows are
// read from the database once: the lines, each band and each page shown
// come from here. Where every 64th row starts is kept for the pages.
constexpr qint64 kWierszyNaZnacznik = 64;
class KomorkiWierszy {
public:
    explicit KomorkiWierszy(int kolumn)
        : kolumn_(kolumn), plik_(FolderTymczasowy() + QStringLiteral("wydruk_XXXXXX.bin"))
    {
        plik_.setAutoRemove(false);
        if (!plik_.open())
            throw std::runtime_error("Nie można utworzyć pliku wydruku");
        bufor_.reserve(kBufor + (1 << 16));
    }
    ~KomorkiWierszy()
    {
        plik_.close();
        UsunWTle(plik_.fileName());
    }
    KomorkiWierszy(const KomorkiWierszy&) = delete;
    KomorkiWierszy& operator=(const KomorkiWierszy&) = delete;
    void dopisz(const std::vector<QString>& komorki)
    {
        if (wierszy_ % kWierszyNaZnacznik == 0)
            znaczniki_.push_back(zapisane_ + bufor_.size());
        for (const QString& k : komorki) {
            const quint16 n = quint16(k.size());
            bufor_.append(reinterpret_cast<const char*>(&n), sizeof n);
            bufor_.append(reinterpret_cast<const char*>(k.constData()), qsizetype(n) * 2);
        }
        ++wierszy_;
        if (bufor_.size() >= kBufor)
            zapisz();
    }
    void zamknij()
    {
        zapisz();
        if (!plik_.flush())
            throw std::runtime_error("Nie można zapisać pliku wydruku");
    }
    // The rows so far into the file, for a page shown while the rest are read.
    void zapiszDotad()
    {
        if (wZapisie_ < wierszy_)
            zamknij();
    }
    qint64 wierszy() const { return wierszy_; }
    qint64 wZapisie() const { return wZapisie_; }
    int kolumn() const { return kolumn_; }
    QString nazwa() const { return plik_.fileName(); }
    qint64 znacznik(qint64 wiersz) const { return znaczniki_[size_t(wiersz / kWierszyNaZnacznik)]; }

private:
    static constexpr qsizetype kBufor = 1 << 20;
    void zapisz()
    {
        if (plik_.write(bufor_) != bufor_.size())
            throw std::runtime_error("Nie można zapisać pliku wydruku");
        zapisane_ += bufor_.size();
        wZapisie_ = wierszy_;
        bufor_.resize(0);   // the room kept for the next rows
    }
    int kolumn_;
    QTemporaryFile plik_;
    QByteArray bufor_;
    qint64 zapisane_ = 0;
    qint64 wierszy_ = 0;
    qint64 wZapisie_ = 0;   // the rows written out of the buffer
    std::vector<qint64> znaczniki_;
};

// The rows of the cells' file from a row on, one after another.
class CzytnikKomorek {
public:
    CzytnikKomorek(const KomorkiWierszy& k, qint64 odWiersza) : k_(k), plik_(k.nazwa()), wiersz_(odWiersza)
    {
        if (!plik_.open(QIODevice::ReadOnly))
            throw std::runtime_error("Nie można odczytać pliku wydruku");
        if (wiersz_ >= k.wierszy())
            return;
        plik_.seek(k.znacznik(wiersz_));
        std::vector<QString> pominiete(size_t(k.kolumn()));
        for (qint64 i = wiersz_ - wiersz_ % kWierszyNaZnacznik; i < wiersz_; ++i)
            czytajWiersz(pominiete);
    }
    bool nastepny(std::vector<QString>& komorki)
    {
        if (wiersz_ >= k_.wierszy())
            return false;
        komorki.resize(size_t(k_.kolumn()));
        czytajWiersz(komorki);
        ++wiersz_;
        return true;
    }

private:
    void czytajWiersz(std::vector<QString>& komorki)
    {
        for (QString& k : komorki) {
            quint16 n = 0;
            std::memcpy(&n, dane(sizeof n), sizeof n);
            k = QString(reinterpret_cast<const QChar*>(dane(qsizetype(n) * 2)), n);
        }
    }
    // The next n bytes of the file.
    const char* dane(qsizetype n)
    {
        if (pozycja_ + n > bufor_.size()) {
            bufor_ = bufor_.mid(pozycja_) + plik_.read(std::max<qint64>(n, 1 << 20));
            pozycja_ = 0;
            if (bufor_.size() < n)
                throw std::runtime_error("Nie można odczytać pliku wydruku");
        }
        const char* d = bufor_.constData() + pozycja_;
        pozycja_ += n;
        return d;
    }
    const KomorkiWierszy& k_;
    QFile plik_;
    QByteArray bufor_;
    qsizetype pozycja_ = 0;
    qint64 wiersz_;
};

// The report's read rows: the visible columns in their order, as wide as
// their widest value, and every row's cells; while they are read, the
// widths of the rows so far and the rows the list's count expects.
struct Siatka {
    QString title;
    std::vector<Kolumna> columns;
    std::unique_ptr<KomorkiWierszy> komorki;
    bool przeczytana = false;
    qint64 oczekiwanych = 0;
};

// A read of the rows: `przerwij` asked between their batches, `poOdczycie`
// told when the read is over; `postep` hears the rows read so far in this
// read, every few hundred and at its end, with the list's rows when known
// (the count, or a read before).
constexpr qint64 kPostepCo = 256;
struct Odczyt {
    std::function<bool()> przerwij;
    std::function<void()> poOdczycie;
    std::function<void(qint64 przeczytane, qint64 wszystkich)> postep;
};

// The columns and the cells' file, before any row is read.
void przygotuj(TQXDBGrid& grid, Siatka& s)
{
    BrowseModel* model = grid.Model();
    if (!model || !model->IsOpen()) {
        s.przeczytana = true;
        return;
    }
    const QHeaderView* header = grid.horizontalHeader();
    const QStringList names = model->ColumnNames();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || header->isSectionHidden(logical) || logical >= names.size())
            continue;
        const BrowseModel::Kind kind = model->KindOf(names[logical]);
        const QString caption = model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        s.columns.push_back({logical, caption,
                             kind == BrowseModel::Kind::Integer || kind == BrowseModel::Kind::Money,
                             int(std::min<qsizetype>(caption.size(), kNajszerszaKolumna))});
    }
    s.komorki = std::make_unique<KomorkiWierszy>(int(s.columns.size()));
    s.oczekiwanych = model->RowsCounted() ? model->rowCount() : 0;
}

void przeczytaj(TQXDBGrid& grid, Siatka& s, const Odczyt& odczyt)
{
    if (s.przeczytana)
        return;
    BrowseModel* model = grid.Model();
    if (!model || !model->IsOpen()) {
        s.komorki->zamknij();
        s.przeczytana = true;
        return;
    }
    const qint64 wszystkich = s.oczekiwanych;
    std::vector<QString> komorki(s.columns.size());
    qint64 przeczytane = 0;
    const bool whole = model->ForEachRow(
        [&](const QVariantList& values) {
            for (size_t i = 0; i < s.columns.size(); ++i) {
                Kolumna& c = s.columns[i];
                komorki[i] = tekstKomorki(grid, c.logical, values);
                c.width = std::max(c.width, int(komorki[i].size()));
            }
            s.komorki->dopisz(komorki);
            if (++przeczytane % kPostepCo == 0 && odczyt.postep)
                odczyt.postep(przeczytane, wszystkich);
            return true;
        },
        odczyt.przerwij);
    if (whole) {
        s.komorki->zamknij();
        s.przeczytana = true;
        if (odczyt.postep)
            odczyt.postep(przeczytane, przeczytane);
    }
    if (odczyt.poOdczycie)
        odczyt.poOdczycie();
    if (!whole)
        throw WydrukPrzerwany();
}

int szerokosc(const std::vector<Kolumna>& columns, size_t from, size_t to)
{
    int w = 0;
    for (size_t i = from; i < to; ++i)
        w += (i > from ? kOdstep : 0) + columns[i].width;
    return w;
}

// A line of the columns [from, to), the blanks at its end cut.
template <class Cell>
QString join(const std::vector<Kolumna>& columns, size_t from, size_t to, const Cell& cell)
{
    QString text;
    text.reserve(szerokosc(columns, from, to));
    for (size_t i = from; i < to; ++i) {
        if (i > from)
            text.resize(text.size() + kOdstep, u' ');
        const Kolumna& c = columns[i];
        const QString t = cell(i);
        const qsizetype pad = std::max<qsizetype>(0, c.width - t.size());
        if (c.right)
            text.resize(text.size() + pad, u' ');
        text.append(t);
        if (!c.right)
            text.resize(text.size() + pad, u' ');
    }
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}

QString captions(const Siatka& s, size_t from, size_t to)
{
    return join(s.columns, from, to, [&](size_t i) { return s.columns[i].caption.left(kNajszerszaKolumna); });
}

QString rule(const Siatka& s, size_t from, size_t to)
{
    return join(s.columns, from, to, [&](size_t i) { return QString(s.columns[i].width, u'-'); });
}

// The captions, the rule and the rows of the columns [from, to), the rows
// from the cells read; the event loop turns every few hundredths of a
// second meanwhile, the progress told and `przerwij` asked.
void wypiszPas(const Siatka& s, size_t from, size_t to, const std::function<void(const QString&)>& line,
               const Odczyt& odczyt)
{
    line(captions(s, from, to));
    line(rule(s, from, to));
    CzytnikKomorek czytnik(*s.komorki, 0);
    std::vector<QString> komorki;
    QElapsedTimer odPrzerwy;
    odPrzerwy.start();
    const qint64 wszystkich = s.komorki->wierszy();
    qint64 wypisane = 0;
    while (czytnik.nastepny(komorki)) {
        line(join(s.columns, from, to, [&](size_t i) { return komorki[i]; }));
        if (++wypisane % kPostepCo == 0 && odczyt.postep)
            odczyt.postep(wypisane, wszystkich);
        if (odPrzerwy.elapsed() >= 20 && QCoreApplication::instance()) {
            QCoreApplication::processEvents();
            if (odczyt.przerwij && odczyt.przerwij())
                throw WydrukPrzerwany();
            odPrzerwy.restart();
        }
    }
    if (odczyt.postep)
        odczyt.postep(wypisane, wszystkich);
    // A turn before what follows the lines (a long document's end).
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    if (odczyt.poOdczycie)
        odczyt.poOdczycie();
}

// The lines as they are (one band of every column) in pages of `naStronie`
// lines: the title, a blank line, the captions, the rule and a line for each
// row; a page's rows are read from the cells when the page is asked for.
// While the rows are read, the pages are counted from the rows expected
// (at least those read) and only the full pages of the rows read are made.
class StronySiatki : public ZrodloStron {
public:
    StronySiatki(std::shared_ptr<Siatka> s, int naStronie) : s_(std::move(s)), naStronie_(std::max(1, naStronie)) {}
    int Liczba() const override { return int((linii() + naStronie_ - 1) / naStronie_); }
    int Gotowych() const override
    {
        if (s_->przeczytana)
            return Liczba();
        return int(std::min<qint64>(Liczba(), (kNaglowek + s_->komorki->wierszy()) / naStronie_));
    }
    QStringList Strona(int i) const override
    {
        QStringList out;
        if (i < 0 || i >= Gotowych())
            return out;
        const qint64 od = qint64(i) * naStronie_;
        const qint64 doLinii = std::min(linii(), od + naStronie_);
        const size_t n = s_->columns.size();
        qint64 j = od;
        for (; j < std::min<qint64>(doLinii, kNaglowek); ++j)
            out << (j == 0 ? s_->title : j == 1 ? QString() : j == 2 ? captions(*s_, 0, n) : rule(*s_, 0, n));
        if (j >= doLinii)
            return out;
        if (doLinii - kNaglowek > s_->komorki->wZapisie())
            s_->komorki->zapiszDotad();
        CzytnikKomorek czytnik(*s_->komorki, j - kNaglowek);
        std::vector<QString> komorki;
        for (; j < doLinii && czytnik.nastepny(komorki); ++j)
            out << join(s_->columns, 0, n, [&](size_t c) { return komorki[c]; });
        return out;
    }
    bool Pusty() const override
    {
        if (!s_->title.trimmed().isEmpty())
            return false;
        // The rule is drawn as wide as the columns: blank only when all are empty.
        for (const Kolumna& c : s_->columns)
            if (c.width > 0)
                return false;
        return true;
    }

private:
    static constexpr qint64 kNaglowek = 4;
    qint64 linii() const
    {
        if (s_->columns.empty())
            return 2;
        const qint64 wierszy = s_->komorki->wierszy();
        return kNaglowek + (s_->przeczytana ? wierszy : std::max(wierszy, s_->oczekiwanych));
    }
    std::shared_ptr<Siatka> s_;
    int naStronie_;
};

} // namespace

WydrukPrzerwany::WydrukPrzerwany() : std::runtime_error("Wydruk przerwany") {}

struct CzytanieSiatki::Stan {
    Siatka siatka;
};

CzytanieSiatki::CzytanieSiatki(TQXDBGrid& grid, const QString& title) : grid_(grid), stan_(std::make_shared<Stan>())
{
    stan_->siatka.title = title;
    przygotuj(grid, stan_->siatka);
}

CzytanieSiatki::~CzytanieSiatki() = default;

std::unique_ptr<ZrodloStron> CzytanieSiatki::Strony(int wierszyNaStronie) const
{
    return std::make_unique<StronySiatki>(std::shared_ptr<Siatka>(stan_, &stan_->siatka), wierszyNaStronie);
}

LinieSzerokie CzytanieSiatki::Czytaj(std::function<bool()> przerwij, std::function<void()> poOdczycie,
                                     std::function<void(qint64 przeczytane, qint64 wszystkich)> postep)
{
    const Odczyt odczyt{std::move(przerwij), std::move(poOdczycie), std::move(postep)};
    const std::shared_ptr<Siatka> siatka(stan_, &stan_->siatka);
    przeczytaj(grid_, *siatka, odczyt);
    std::shared_ptr<const Siatka> s = siatka;
    LinieSzerokie out;
    out.szerokosc = std::max(int(s->title.size()), szerokosc(s->columns, 0, s->columns.size()));
    out.wypisz = [s, odczyt](int znakow, const std::function<void(const QString&)>& line) {
        line(s->title);
        line({});
        const std::vector<Kolumna>& c = s->columns;
        if (c.empty())
            return;
        // Bands of the columns that fit the width, each but the first from
        // a page of its own under the title again; a band has one column at least.
        for (size_t from = 0; from < c.size();) {
            size_t to = from + 1;
            while (to < c.size() && (znakow <= 0 || szerokosc(c, from, to + 1) <= znakow))
                ++to;
            if (from > 0) {
                line(QStringLiteral("\f"));
                line(s->title);
                line({});
            }
            wypiszPas(*s, from, to, line, odczyt);
            from = to;
        }
    };
    out.strony = [siatka](int naStronie) { return std::make_unique<StronySiatki>(siatka, naStronie); };
    return out;
}

LinieSzerokie LinieSiatki(TQXDBGrid& grid, const QString& title, std::function<bool()> przerwij,
                          std::function<void()> poOdczycie,
                          std::function<void(qint64 przeczytane, qint64 wszystkich)> postep)
{
    return CzytanieSiatki(grid, title).Czytaj(std::move(przerwij), std::move(poOdczycie), std::move(postep));
}

void WypiszSiatke(TQXDBGrid& grid, const QString& title, const std::function<void(const QString&)>& line)
{
    LinieSiatki(grid, title).wypisz(0, line);
}

QString TekstSiatki(TQXDBGrid& grid, const QString& title)
{
    QString out;
    WypiszSiatke(grid, title, [&out](const QString& line) { out += line + u'\n'; });
    return out;
}

} // namespace qx
