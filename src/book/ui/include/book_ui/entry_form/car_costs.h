// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "book/entry_form/positions/advanced_postings.h"
#include "core/messages/hooks.h"

#include <optional>

class QWidget;

namespace qx::db {
class Connection;
}

// "Zaawansowane" of the book's entry window opens the "Operacje
// zaawansowane" dialog on its car-cost page. The dialog lives with the
// vehicles, which fill the hook when their windows register; unfilled, the
// button says the function is not available yet.
namespace qx::book_ui {

struct TUslugiZaawansowanych {
    // The dialog over the owner, opened with the settings; its answers
    // after OK, nullopt when cancelled.
    THak<std::optional<book::OdpowiedzZaawansowanych>(qx::db::Connection& c, const book::UstawieniaKosztowSamochodu& u,
                                                      QWidget* wlasciciel)>
        KosztySamochodu{"UslugiZaawansowanych.KosztySamochodu", "vehicles/ui"};
};
extern TUslugiZaawansowanych UslugiZaawansowanych;

} // namespace qx::book_ui
