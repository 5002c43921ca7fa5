// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"

// "Pozycje zestawień f-r" (list type 95): read-only, every invoice of the
// current firm's sales-invoice statements, posted or in the buffer (the
// "Bufor" icon), with "Pokaż" > "Zestawienie sprzedaży " opening the
// statement entry in the book list.
namespace qx::vat_ui {

class TFPozycjeZestawieniaB : public TFBrowserTree {
public:
    explicit TFPozycjeZestawieniaB(QWidget* owner = nullptr);
    ~TFPozycjeZestawieniaB() override;

    QAction* mZestawienieSprzedazy;

    void mPokazClick(QObject* sender);
    void DBGridDrawCell(const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text);
};

extern TFPozycjeZestawieniaB* FPozycjeZestawieniaB;

} // namespace qx::vat_ui
