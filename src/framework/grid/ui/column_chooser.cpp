// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/column_chooser.h"
#include "framework/grid/db_grid.h"
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qx {

TFKolumny* FKolumny = nullptr;

TFKolumny::TFKolumny(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FKolumny"));
    setWindowTitle(QStringLiteral("Konfiguracja kolumn"));
    LName->setText(QStringLiteral("Zaznacz kolumny, które mają być widoczne w tabeli"));
    LName->adjustSize();
    auto* layout = new QVBoxLayout(Klient);
    layout->setContentsMargins(4, 4, 4, 4);
    ColumnsList = new QListWidget(Klient);
    ColumnsList->setObjectName(QStringLiteral("ColumnsList"));
    ColumnsList->setUniformItemSizes(true);
    ColumnsList->setStyleSheet(QStringLiteral("QListWidget::item { height: 18px; }"));
    layout->addWidget(ColumnsList);
    resize(435, 360);
}

TFKolumny::~TFKolumny()
{
    if (FKolumny == this)
        FKolumny = nullptr;
}

bool ConfigureColumns(TQXDBGrid& grid)
{
    QAbstractItemModel* model = grid.model();
    if (!model || model->columnCount() == 0)
        return false;
    QHeaderView* header = grid.horizontalHeader();
    TFKolumny dialog(&grid);
    FKolumny = &dialog;
    // In the order the user sees the columns.
    QList<int> logicals;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        logicals << logical;
        auto* item = new QListWidgetItem(model->headerData(logical, Qt::Horizontal).toString(), dialog.ColumnsList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(header->isSectionHidden(logical) || header->sectionSize(logical) <= 0 ? Qt::Unchecked
                                                                                                 : Qt::Checked);
    }
    const int result = dialog.exec();
    FKolumny = nullptr;
    if (result != mrOk)
        return false;
    for (int i = 0; i < logicals.size(); ++i) {
        const int logical = logicals.at(i);
        const bool ticked = dialog.ColumnsList->item(i)->checkState() == Qt::Checked;
        const bool hidden = header->isSectionHidden(logical);
        if (ticked && hidden)
            header->showSection(logical);   // back with the width it had
        else if (!ticked && !hidden)
            header->hideSection(logical);
    }
    return true;
}

} // namespace qx
