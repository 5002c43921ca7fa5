// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QString>

namespace qx {
class ISiatkaZaznaczonych;
class ListaRekordow;
}

// What the employee's yearly settlement (TFPracownikRozlicz) asks of the
// declarations, whose windows register above the payroll's: they fill the
// hooks at their registration; unfilled, the settlement's declaration
// buttons say the function is not available yet.
namespace qx::payroll_ui {

struct TUslugiDeklaracjiPracownika {
    // A new (id -1) or stored declaration of the type for the employee,
    // opened as declarations_ui::OtworzDeklaracje opens it; its answer.
    THak<int(int typ, int idDeklaracji, int idWzorca, int idPracownika, bool przezBiblioteke)> OtworzDeklaracje{
        "UslugiDeklaracjiPracownika.OtworzDeklaracje", "declarations/ui"};
    // The declaration's form run as declarations_ui::UruchomFormularzDeklaracji
    // runs it (printing, with the UPO); its answer.
    THak<int(int typ, int idDeklaracji, int idWzorca, int idPracownika, bool drukuj, bool zUPO,
             const QString& listaDeklaracji, int trybWydruku, const QString& opisWydruku)>
        UruchomFormularzDeklaracji{"UslugiDeklaracjiPracownika.UruchomFormularzDeklaracji", "declarations/ui"};
    // The employee's declaration deleted through the declarations' own
    // checks (they see the grid) and the record delete (which refreshes the
    // list after it).
    THak<void(ISiatkaZaznaczonych& siatka, ListaRekordow& lista, int idDeklaracji)> UsunDeklaracje{
        "UslugiDeklaracjiPracownika.UsunDeklaracje", "declarations/ui"};
};
extern TUslugiDeklaracjiPracownika UslugiDeklaracjiPracownika;

} // namespace qx::payroll_ui
