// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include <optional>

class QTableWidget;

// The audit history of one record (RV_HISTORIA): who added, changed or
// deleted it and when, newest first, in a modal window opened from a list.
namespace qx {

class TQXDBGrid;

// The history frame: one row per history entry of the object.
class TFrHistoriaDokumentu {
public:
    explicit TFrHistoriaDokumentu(QTableWidget* tabela) : tabela_(tabela) {}
    // Loads once per frame; idFirmy narrows the entries to one firm.
    void WczytajHistorie(int idObiektu, int typ, std::optional<int> idFirmy);
    int Wiersze() const;

private:
    QTableWidget* tabela_;
    bool wczytana_ = false;
};

class TFHistoriaDokumentu : public TFFormatka {
public:
    explicit TFHistoriaDokumentu(QWidget* owner = nullptr);
    QTableWidget* Tabela;
    TFrHistoriaDokumentu FrHistoriaDokumentu1;
};

// The document-history window for the grid's current row: the object is
// the row's "IDOryginalu" (titled by its "Dotyczy") when the list has it,
// else its first column. A firm id of 0 or more narrows the entries of
// firms (type 3) to that firm. Returns when the window is closed, with the
// focus back on the grid.
void PokazHistorieDokumentu(TQXDBGrid* siatka, int typ, int idFirmy);

// The header of the window for the object: prefix, a blank, the latest
// entry's document number and " (" + owner + ")" when there is one.
QString NaglowekHistorii(int idObiektu, int typ, int idFirmy, const QString& prefiks);

} // namespace qx
