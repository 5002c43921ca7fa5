// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <optional>

class QTabWidget;
class QWidget;

namespace qx::db {
class Connection;
}

// The steps the fixed-asset wizards share: their pages, and around the
// purchase document.
namespace qx::assets_ui {

class TFrZapisST;

// A page of the wizard whose tag is its step, with a column layout.
QWidget* DodajStroneKreatora(QTabWidget* karty, int tag);
// The page after or before the given one in the wizard's order; none at
// the ends.
QWidget* NastepnaWKolejnosci(const QList<QWidget*>& strony, QWidget* biezaca);
QWidget* PoprzedniaWKolejnosci(const QList<QWidget*>& strony, QWidget* biezaca);

// The firm's register of fixed-asset purchases (variants 3 and 4) the new
// entry goes to: the only one, or the one chosen among several (-1 none
// chosen); nullopt, after its message, when the firm has none. Sets the
// register-entry context and "Rejestr_Nazwa".
std::optional<int> WybierzRejestrZakupowST(QWidget* owner, qx::db::Connection& c);

// "Dalej" on the settlement page: a VAT entry to point at, a counterparty,
// a purchase value; false (after the message and the picker) when one is
// missing.
bool SprawdzRozliczenieZakupu(TFrZapisST& ramka);

} // namespace qx::assets_ui
