// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QTableWidget;

namespace qx {

// The plain firm (3) or owner (1) picker, used while that type has no list
// window: the rows by name, the current one preselected.
class TFWyborKontekstu : public QDialog {
    Q_OBJECT
public:
    TFWyborKontekstu(int kontekst, int biezacyId, QWidget* parent = nullptr);
    // The chosen id; 0 when none.
    int WybranyId() const;
    QTableWidget* Tabela() const { return tabela_; }

private:
    QTableWidget* tabela_;
};

} // namespace qx
