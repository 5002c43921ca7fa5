// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's layout in the grid-layout file: one key per column (its name in
// the result), "visual position,width,hidden". A section naming a column the
// list lacks was saved for other columns and is left alone, and values that
// are not numbers are passed over, so a stale file cannot break a list.
#include "core/settings/ini_file.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

namespace qx {

namespace {

IniFile layoutFile()
{
    return IniFile(TQXDBGrid::IniFileName.isEmpty() ? PlikSiatek() : TQXDBGrid::IniFileName);
}

} // namespace

void TQXDBGrid::Save() const
{
    if (!model_ || model_->columnCount() == 0 || LayoutName().isEmpty())
        return;
    IniFile ini = layoutFile();
    QHeaderView* h = horizontalHeader();
    const QStringList names = model_->ColumnNames();
    for (int logical = 0; logical < names.size(); ++logical) {
        const bool hidden = h->isSectionHidden(logical);
        int width = h->sectionSize(logical);
        if (hidden) {
            // A hidden section reports no width; its own comes back when it is
            // shown, and is kept so the column chooser can show it again.
            const QSignalBlocker quiet(h);
            h->showSection(logical);
            width = h->sectionSize(logical);
            h->hideSection(logical);
        }
        ini.WriteString(LayoutName(), names.at(logical),
                        QStringLiteral("%1,%2,%3").arg(h->visualIndex(logical)).arg(width).arg(hidden ? 1 : 0));
    }
}

void PoszerzDoNaglowkow(QHeaderView* h)
{
    for (int i = 0; i < h->count(); ++i)
        if (!h->isSectionHidden(i) && h->sectionSize(i) < h->sectionSizeHint(i))
            h->resizeSection(i, h->sectionSizeHint(i));
}

void TQXDBGrid::PoszerzDoNaglowkow()
{
    qx::PoszerzDoNaglowkow(horizontalHeader());
}

void TQXDBGrid::Load()
{
    if (!model_ || model_->columnCount() == 0 || LayoutName().isEmpty())
        return;
    const IniFile ini = layoutFile();
    if (!ini.SectionExists(LayoutName()))
        return;
    for (const QString& column : ini.ReadSection(LayoutName()))
        if (model_->ColumnIndex(column) < 0)
            return;
    QHeaderView* h = horizontalHeader();
    const QStringList names = model_->ColumnNames();
    std::vector<std::pair<int, int>> positions;   // wanted visual position, logical
    for (int logical = 0; logical < names.size(); ++logical) {
        const QStringList v = ini.ReadString(LayoutName(), names.at(logical), {}).split(u',');
        if (v.size() != 3)
            continue;
        bool okPos = false, okWidth = false, okHidden = false;
        const int pos = v.at(0).trimmed().toInt(&okPos);
        const int width = v.at(1).trimmed().toInt(&okWidth);
        const int hidden = v.at(2).trimmed().toInt(&okHidden);
        if (!okPos || !okWidth || !okHidden)
            continue;
        if (width > 0)
            h->resizeSection(logical, width);
        h->setSectionHidden(logical, hidden != 0);
        positions.emplace_back(pos, logical);
    }
    std::sort(positions.begin(), positions.end());
    int target = 0;
    for (const auto& [pos, logical] : positions)
        h->moveSection(h->visualIndex(logical), std::min(target++, int(names.size()) - 1));
}

} // namespace qx
