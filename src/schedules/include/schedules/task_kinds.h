// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// The task kinds (IDZdarzeniaWewnetrznego) of firm and owner schedules: the
// kind list's caption, the default task name, the period defaults a choice
// of the kind puts into the schedule form, and the main window's menu item
// the task plan runs.
namespace qx::schedules {

struct TRodzajZadania {
    int Id = 0;
    QString Opis;          // the kind list's caption
    QString NazwaZadania;  // the default task name; empty clears it
    int Tryb = -1;         // the mode set by the choice; -1 none (kind 0)
    int Dzien = 0;         // the monthly (or quarterly) day
    int MiesiacKwartalu = 0;
    int OdKonca = -1;      // monthly "od konca": 1, "od poczatku": 0, -1 unchanged
    int Wyprzedzenie = 5;
    QString Akcja;         // the menu item run; empty none
};

// Firm kinds in the order of the form's list (0, 5, 14, 11, 1, ...).
const QList<TRodzajZadania>& RodzajeZadanFirmy();
// Owner kinds 0 to 3.
const QList<TRodzajZadania>& RodzajeZadanUdzialowca();
// The kind of the side, or nullptr.
const TRodzajZadania* ZnajdzRodzajZadania(bool firma, int id);

// The menu item a task of the kind runs in the task's context; empty for
// none. Firm kind 8 opens the VAT registers list (type 6).
QString AkcjaZadania(bool firma, int id);

} // namespace qx::schedules
