// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <vector>

namespace qx::firms_ui {

qx::db::Connection& Polaczenie();

// The header's label and the name beside it, the name following the label's
// width.
inline void UstawNaglowek(QLabel* etykieta, QLabel* nazwa, const QString& tekst, const QString& wartosc = {})
{
    etykieta->setText(tekst);
    etykieta->adjustSize();
    nazwa->move(etykieta->x() + etykieta->width() + 8, nazwa->y());
    nazwa->setText(wartosc);
    nazwa->adjustSize();
}
inline void NazwaWNaglowku(QLabel* nazwa, const QString& wartosc)
{
    nazwa->setText(wartosc);
    nazwa->adjustSize();
}

// A read-only table of a query's rows; the first column of the query is the
// row's id and is not shown. A failed read shows an empty list.
class ListaZapytania : public QTableWidget {
public:
    ListaZapytania(const QStringList& naglowki, QWidget* rodzic) : QTableWidget(rodzic)
    {
        setColumnCount(int(naglowki.size()));
        setHorizontalHeaderLabels(naglowki);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        verticalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
    }
    std::vector<std::function<void()>> PoWypelnieniu;

    void Wypelnij(qx::db::Connection& c, const QString& sql)
    {
        const int poprzedni = BiezacyId();
        blockSignals(true);
        setRowCount(0);
        try {
            const qx::db::StatementsMayFail mayFail;
            for (auto r = c.exec(sql); !r.eof(); r.next()) {
                const int w = rowCount();
                insertRow(w);
                for (int k = 0; k < columnCount(); ++k) {
                    auto* e = new QTableWidgetItem(r.value(k + 1).toString().trimmed());
                    e->setData(Qt::UserRole, r.value(0));
                    setItem(w, k, e);
                }
            }
        } catch (const std::exception&) {
            setRowCount(0);
        }
        blockSignals(false);
        if (!UstawNaId(poprzedni) && rowCount() > 0)
            selectRow(0);
        for (const auto& f : PoWypelnieniu)
            f();
    }
    int BiezacyId() const
    {
        const int w = currentRow();
        return w >= 0 && item(w, 0) ? item(w, 0)->data(Qt::UserRole).toInt() : 0;
    }
    QString Tekst(int kolumna) const
    {
        const int w = currentRow();
        return w >= 0 && item(w, kolumna) ? item(w, kolumna)->text() : QString();
    }
    bool UstawNaId(int id)
    {
        for (int w = 0; id != 0 && w < rowCount(); ++w)
            if (item(w, 0)->data(Qt::UserRole).toInt() == id) {
                selectRow(w);
                return true;
            }
        return false;
    }
};

} // namespace qx::firms_ui
