// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exchange/payroll_exchange.h"
#include "framework/forms/formatka.h"

#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The payroll items of the current firm to book: the tree of the firm with
// "Wynagrodzenia" (payroll lists, contracts, contract bills) and
// "Rozliczenie ZUS", amounts summed up the tree. What its operations write
// is not settled: they say so.
namespace qx::exchange_ui {

class TFrImportRulen : public QWidget {
public:
    explicit TFrImportRulen(QWidget* parent = nullptr);
    void Wypelnij(const QString& firma, const exchange::TDrzewoImportuRulena& drzewo);
    QTreeWidget* Drzewo;

private:
    static void sumuj(QTreeWidgetItem* w);
};

class TFImportDokumentowZRulena : public TFFormatka {
public:
    explicit TFImportDokumentowZRulena(QWidget* owner = nullptr);
    TFrImportRulen* FrImportRulen;
    QPushButton *BDoBufora, *BZaksiegujDW, *BWyksieguj, *BZaksiegujIndywidualnie;
};

} // namespace qx::exchange_ui
