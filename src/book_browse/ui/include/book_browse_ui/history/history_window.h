// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include <QVariantList>

// "Historia zapisów" (list type 93): the audit history of the whole
// database, newest first, with its filter tree (type, operation, periods,
// users, firms, owners), the history of the row's object ("&Historia"),
// the delete of history rows (needs "RV.Admin.HistZapis.Usu") and the
// history report ("&Drukuj", needs "RV.Admin.HistZapis.DrZestOper").
namespace qx::book_browse_ui {

class TFHistoriaZapisowB : public TFBrowserTree {
public:
    explicit TFHistoriaZapisowB(QWidget* owner = nullptr);

    void BUpdateClick();
    void BDelClick();
    void BDrukujClick();
    void DBGridDrawCell(const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text);
};

// The report's parameter block: 37 values, the first today's date, the
// others empty.
QVariantList ParametryWydrukuHistorii();

// Adds the report "HistoriaDokumentow": the history rows, newest first.
void registerHistoryReports();

} // namespace qx::book_browse_ui
