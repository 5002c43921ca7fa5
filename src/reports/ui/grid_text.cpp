// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/grid_text.h"
#include "framework/grid/db_grid.h"
#include <QHeaderView>
#include <vector>

namespace qx {

namespace {

constexpr int kNajszerszaKolumna = 60;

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

} // namespace

void WypiszSiatke(TQXDBGrid& grid, const QString& title, const std::function<void(const QString&)>& line)
{
    BrowseModel* model = grid.Model();
    line(title);
    line({});
    if (!model || !model->IsOpen())
        return;

    std::vector<Kolumna> columns;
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

    model->ForEachRow([&](const QVariantList& values) {
        for (Kolumna& c : columns)
            c.width = std::max(c.width, int(tekstKomorki(grid, c.logical, values).size()));
        return true;
    });

    auto join = [&](auto cell) {
        QString text;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += QStringLiteral("  ");
            text += cell(i);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    };
    line(join([&](size_t i) {
        const Kolumna& c = columns[i];
        const QString t = c.caption.left(kNajszerszaKolumna);
        return c.right ? t.rightJustified(c.width) : t.leftJustified(c.width);
    }));
    line(join([&](size_t i) { return QString(columns[i].width, u'-'); }));
    model->ForEachRow([&](const QVariantList& values) {
        line(join([&](size_t i) {
            const Kolumna& c = columns[i];
            const QString v = tekstKomorki(grid, c.logical, values);
            return c.right ? v.rightJustified(c.width) : v.leftJustified(c.width);
        }));
        return true;
    });
}

QString TekstSiatki(TQXDBGrid& grid, const QString& title)
{
    QString out;
    WypiszSiatke(grid, title, [&out](const QString& line) { out += line + u'\n'; });
    return out;
}

} // namespace qx
