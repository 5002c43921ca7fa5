// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/grid_text.h"
#include "framework/grid/db_grid.h"
#include <QHeaderView>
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

// The visible columns in their order, as wide as their widest value.
// A read of the rows: `przerwij` asked between their batches, `poOdczycie`
// told when the read is over.
// `postep` hears the rows read so far in this read, every few hundred and
// at its end, with the list's rows when known (the count, or a read before).
constexpr qint64 kPostepCo = 256;
struct Odczyt {
    std::function<bool()> przerwij;
    std::function<void()> poOdczycie;
    std::function<void(qint64 przeczytane, qint64 wszystkich)> postep;
    std::shared_ptr<qint64> wszystkich = std::make_shared<qint64>(0);
};

void czytaj(TQXDBGrid& grid, const Odczyt& odczyt, const std::function<void(const QVariantList&)>& wiersz)
{
    BrowseModel* model = grid.Model();
    if (*odczyt.wszystkich == 0 && model->RowsCounted())
        *odczyt.wszystkich = model->rowCount();
    qint64 przeczytane = 0;
    const bool whole = model->ForEachRow(
        [&](const QVariantList& values) {
            wiersz(values);
            if (++przeczytane % kPostepCo == 0 && odczyt.postep)
                odczyt.postep(przeczytane, *odczyt.wszystkich);
            return true;
        },
        odczyt.przerwij);
    if (whole)
        *odczyt.wszystkich = przeczytane;
    if (whole && odczyt.postep)
        odczyt.postep(przeczytane, przeczytane);
    if (odczyt.poOdczycie)
        odczyt.poOdczycie();
    if (!whole)
        throw WydrukPrzerwany();
}

std::vector<Kolumna> zmierz(TQXDBGrid& grid, const Odczyt& odczyt)
{
    std::vector<Kolumna> columns;
    BrowseModel* model = grid.Model();
    if (!model || !model->IsOpen())
        return columns;
    const QHeaderView* header = grid.horizontalHeader();
    const QStringList names = model->ColumnNames();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || header->isSectionHidden(logical) || logical >= names.size())
            continue;
        const BrowseModel::Kind kind = model->KindOf(names[logical]);
        const QString caption = model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        columns.push_back({logical, caption,
                           kind == BrowseModel::Kind::Integer || kind == BrowseModel::Kind::Money,
                           int(std::min<qsizetype>(caption.size(), kNajszerszaKolumna))});
    }
    czytaj(grid, odczyt, [&](const QVariantList& values) {
        for (Kolumna& c : columns)
            c.width = std::max(c.width, int(tekstKomorki(grid, c.logical, values).size()));
    });
    return columns;
}

int szerokosc(const std::vector<Kolumna>& columns, size_t from, size_t to)
{
    int w = 0;
    for (size_t i = from; i < to; ++i)
        w += (i > from ? kOdstep : 0) + columns[i].width;
    return w;
}

// The captions, the rule and the rows of the columns [from, to).
void wypiszPas(TQXDBGrid& grid, const std::vector<Kolumna>& columns, size_t from, size_t to,
               const std::function<void(const QString&)>& line, const Odczyt& odczyt)
{
    auto join = [&](auto cell) {
        QString text;
        for (size_t i = from; i < to; ++i) {
            if (i > from)
                text += QString(kOdstep, u' ');
            text += cell(columns[i]);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    };
    line(join([](const Kolumna& c) {
        const QString t = c.caption.left(kNajszerszaKolumna);
        return c.right ? t.rightJustified(c.width) : t.leftJustified(c.width);
    }));
    line(join([](const Kolumna& c) { return QString(c.width, u'-'); }));
    czytaj(grid, odczyt, [&](const QVariantList& values) {
        line(join([&](const Kolumna& c) {
            const QString v = tekstKomorki(grid, c.logical, values);
            return c.right ? v.rightJustified(c.width) : v.leftJustified(c.width);
        }));
    });
}

} // namespace

WydrukPrzerwany::WydrukPrzerwany() : std::runtime_error("Wydruk przerwany") {}

LinieSzerokie LinieSiatki(TQXDBGrid& grid, const QString& title, std::function<bool()> przerwij,
                          std::function<void()> poOdczycie,
                          std::function<void(qint64 przeczytane, qint64 wszystkich)> postep)
{
    const Odczyt odczyt{std::move(przerwij), std::move(poOdczycie), std::move(postep)};
    auto columns = std::make_shared<const std::vector<Kolumna>>(zmierz(grid, odczyt));
    LinieSzerokie out;
    out.szerokosc = std::max(int(title.size()), szerokosc(*columns, 0, columns->size()));
    out.wypisz = [&grid, title, columns, odczyt](int znakow, const std::function<void(const QString&)>& line) {
        line(title);
        line({});
        const std::vector<Kolumna>& c = *columns;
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
                line(title);
                line({});
            }
            wypiszPas(grid, c, from, to, line, odczyt);
            from = to;
        }
    };
    return out;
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
