// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/version_dialog.h"
#include "reports/wybierz_wydruk.h"
#include <algorithm>
#include <QTreeWidget>

namespace qx::declarations_ui {

int WybierzWersjeDeklaracji(const QList<declarations::TWersjaDeklaracji>& wersje, const QString& wariant)
{
    TFWybierzWydruk wybor(nullptr);
    wybor.setWindowTitle(QStringLiteral("Wybierz wersję deklaracji lub formularza"));
    wybor.PokazObraz(false);
    wybor.PokazNazwy(false);
    wybor.TrybDanych = true;
    QTreeWidget* drzewo = wybor.Drzewo();
    drzewo->setColumnCount(2);
    drzewo->setHeaderHidden(false);
    drzewo->setHeaderLabels({QString(), QString()});
    for (const declarations::TWersjaDeklaracji& w : wersje) {
        wybor.DodajWydruk(declarations::TekstWersjiDeklaracji(w, wariant), w.Id);
        drzewo->topLevelItem(drzewo->topLevelItemCount() - 1)->setText(1, declarations::UwagiWersjiDeklaracji(w));
    }
    drzewo->resizeColumnToContents(0);
    drzewo->resizeColumnToContents(1);
    wybor.resize(std::max(wybor.width(), drzewo->columnWidth(0) + drzewo->columnWidth(1) + 60), wybor.height());
    if (wybor.exec() != QDialog::Accepted)
        return -1;
    return wybor.Tag.toInt();
}

} // namespace qx::declarations_ui
