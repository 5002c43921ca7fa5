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
// "Rozliczenie ZUS", amounts summed up the tree. Its operations change only
// what the tree shows of the items checked "Do zaksięgowania": the
// operation and a document number, "DW " and the time ("mmdd_sszzz") shared
// by the items of one internal document, "DK " and the time of its own for
// each item booked alone or into the buffer; unbooking lists the items and
// clears both.
namespace qx::exchange_ui {

class TFrImportRulen : public QWidget {
public:
    explicit TFrImportRulen(QWidget* parent = nullptr);
    void Wypelnij(const QString& firma, const exchange::TDrzewoImportuRulena& drzewo);
    // The operations of the window's four buttons.
    void DoBufora();
    void ZaksiegujDW();
    void ZaksiegujIndywidualnie();
    void Wyksieguj();
    QTreeWidget* Drzewo;

private:
    static void sumuj(QTreeWidgetItem* w);
    // The items (not the branches) checked "Do zaksięgowania".
    QList<QTreeWidgetItem*> Zaznaczone() const;
    // The operation for every checked item not booked yet.
    void Ksieguj(const QString& operacja, const char* przedrostek, bool jedenDowod);
};

class TFImportDokumentowZRulena : public TFFormatka {
public:
    explicit TFImportDokumentowZRulena(QWidget* owner = nullptr);
    TFrImportRulen* FrImportRulen;
    QPushButton *BDoBufora, *BZaksiegujDW, *BWyksieguj, *BZaksiegujIndywidualnie;
};

} // namespace qx::exchange_ui
