// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/grid_list.h"
#include "framework/grid/db_grid.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace qx {

int SiatkaListy::Tag() const
{
    return siatka_->Tag;
}

std::optional<qint64> SiatkaListy::BiezacyId()
{
    if (!siatka_->Active())
        return std::nullopt;
    siatka_->SynchronizeDataSet();
    return siatka_->CurrentId();
}

QList<qint64> SiatkaListy::Zaznaczone() const
{
    const QSet<qint64> zbior = siatka_->MarkedIds();
    QList<qint64> lista(zbior.begin(), zbior.end());
    std::sort(lista.begin(), lista.end());
    return lista;
}

void SiatkaListy::OdznaczWszystko()
{
    siatka_->SetMarkedIds({});
}

void SiatkaListy::OdswiezNaId(qint64 id)
{
    siatka_->RefreshOnID(id);
}

void SiatkaListy::Odswiez()
{
    siatka_->RefreshIt();
}

// As the arrow keys do, so the grid's own paging applies.
void SiatkaListy::WierszNizej()
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(siatka_, &e);
}

void SiatkaListy::WierszWyzej()
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(siatka_, &e);
}

void SiatkaListy::UstawFokus()
{
    siatka_->setFocus();
}

} // namespace qx
