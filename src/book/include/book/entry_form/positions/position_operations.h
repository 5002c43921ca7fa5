// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "&Dodaj", "&Popraw" and "&Usun" of "Poz&ycje VAT": the VAT-register entry
// form (object type 102) on the book form's command, so a position written
// there is committed or rolled back with the entry; afterwards the amounts
// the form shows again. Until the register form exists the dispatcher says
// "Ta funkcja nie jest jeszcze dostępna" and nothing changes.
#include "book/entry_form/positions/vat_positions.h"
#include <optional>

namespace qx {
class TDataM;
class TCommand;
class ListaRekordow;
} // namespace qx

namespace qx::book {

enum class OperacjaPozycji { Dodaj, Popraw, Usun };

struct PoOperacjiPozycji {
    std::optional<OdmowaPozycji> Odmowa;   // "&Dodaj" refused before the form
    bool Zmieniono = false;
    Currency KwotaZalezna;                 // EKwotaZalezne and EKwota2
    Currency KwotaRozrachunkow;
    int RodzajKwotyRozrachunku = 0;        // rgKwotaRozrachunku
};

// lista: the grid (the current row for "&Popraw" and "&Usun"); idPozycji: the
// row to change when there is no grid.
PoOperacjiPozycji WykonajOperacjePozycji(OperacjaPozycji op, qx::TDataM& dm, qx::ListaRekordow* lista,
                                         qx::TCommand* polecenie, const KolumnaZapisuDlaPozycji& kolumna,
                                         int kierunekZapisu, const ParametryPozycjiVAT& parametry,
                                         bool wielePozycji, int idPozycji = 0);

} // namespace qx::book
