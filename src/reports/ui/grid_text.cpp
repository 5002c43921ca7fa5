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

} // namespace

QString TekstSiatki(TQXDBGrid& grid, const QString& title)
{
    BrowseModel* model = grid.Model();
    QString out = title + QStringLiteral("\n\n");
    if (!model || !model->IsOpen())
        return out;
    model->CountRows();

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

    const int rows = model->rowCount();
    std::vector<QStringList> values(rows);
    for (int r = 0; r < rows; ++r) {
        for (Kolumna& c : columns) {
            QString v = model->data(model->index(r, c.logical), Qt::DisplayRole).toString();
            v.replace(u'\n', u' ').replace(u'\r', u' ');
            v.truncate(kNajszerszaKolumna);
            c.width = std::max(c.width, int(v.size()));
            values[r] << v;
        }
    }

    auto line = [&](auto cell) {
        QString text;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += QStringLiteral("  ");
            text += cell(i);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        return text + u'\n';
    };
    out += line([&](size_t i) {
        const Kolumna& c = columns[i];
        const QString t = c.caption.left(kNajszerszaKolumna);
        return c.right ? t.rightJustified(c.width) : t.leftJustified(c.width);
    });
    out += line([&](size_t i) { return QString(columns[i].width, u'-'); });
    for (int r = 0; r < rows; ++r) {
        out += line([&](size_t i) {
            const Kolumna& c = columns[i];
            const QString& v = values[r][int(i)];
            return c.right ? v.rightJustified(c.width) : v.leftJustified(c.width);
        });
    }
    return out;
}

} // namespace qx
