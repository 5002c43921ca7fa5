// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <functional>

class QMenu;

namespace qx {
class TCommand;
class TQXDBGrid;
}

// The operations of a VAT register's entries list window (TFZapisRejestrB):
// its buttons, "&Operacje" and the grid's "Pokaż" items call these. The
// rules without a window are in vat/list/operations.h.
namespace qx::vat_ui {

class TFZapisRejestrB;

// What the book's settlement windows lend the list (the book links the
// registers, not the other way round); unset, the operation says the
// function is not yet available.
struct TUslugiRozliczenRejestru {
    // True when a financial document settled the marked entries.
    std::function<bool(TCommand* polecenie, TQXDBGrid* siatka)> RozliczZaznaczoneDokumenty;
    std::function<void(TQXDBGrid* siatka)> PokazDokumentyRozliczajace;
};
TUslugiRozliczenRejestru& UslugiRozliczenRejestru();

// The marked entries of the grid, or the current one when none is marked;
// empty when there is no row. Ascending.
QList<int> ZaznaczoneZapisy(const TQXDBGrid& siatka);

// Each shows its messages and stops where the operation refuses; a refusal
// the operation states is raised as EMessOut.
void DodajZapis(TFZapisRejestrB& okno);
void PoprawZapis(TFZapisRejestrB& okno);
void UsunZapisy(TFZapisRejestrB& okno);
void DoKsiegi(TFZapisRejestrB& okno);
void PrzeniesDoRejestru(TFZapisRejestrB& okno);
void PrzeniesDoBufora(TFZapisRejestrB& okno);
void Rozlicz(TFZapisRejestrB& okno);
void PokazDokumentyRozliczajace(TFZapisRejestrB& okno);
void PokazWKsiedze(TFZapisRejestrB& okno);
void PokazHistorie(TFZapisRejestrB& okno);
void PokazKorekty89a(TFZapisRejestrB& okno);
void Klasyfikacje(TFZapisRejestrB& okno);
void Sumowanie(TFZapisRejestrB& okno);
void RejestrZaBiezacyOkres(TFZapisRejestrB& okno);
void EDokumenty(TFZapisRejestrB& okno);

// "&Operacje": the two buffer moves, a separator and the two vehicle items
// the window keeps hidden.
QMenu* UtworzMenuOperacji(TFZapisRejestrB& okno);
// The grid's "Pokaż" submenu.
QMenu* UtworzMenuPokaz(TFZapisRejestrB& okno);
// The window's buttons, menu items and shortcuts to these; printing the
// buffer keeps its own handler.
void PolaczOperacje(TFZapisRejestrB& okno);

} // namespace qx::vat_ui
