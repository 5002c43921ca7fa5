// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/address_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"

namespace qx {

// Two filter conditions on an address: a province picked from a fixed list, and a town handed to
// the shared text condition with its column, label and id. The province condition offers each name
// with its list position plus one as the value, both in the filter tree and in the dialog, and
// turns that value back into a name when it builds the SQL.
TFCWojewodztwo::TFCWojewodztwo(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Województwo");
    IdKomponentu = 403;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCWojewodztwo::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    // A code outside the list (a tree saved by hand) selects nothing rather
    // than everything.
    const QStringList& w = Wojewodztwa();
    // Values are one-based, so 1 picks w[0], while 0 or w.size() + 1 takes the false branch.
    wynik.Where = wartosc >= 1 && wartosc <= w.size()
                      ? QStringLiteral("wojewodztwo = ") + wynik.Wartosc(w[wartosc - 1])
                      : QStringLiteral("1 = 0");
    // Two levels up from the value node, or null when the node or its parent is missing.
    TFilterNode* grupa = wezel ? wezel->Parent() : nullptr;
    return grupa ? grupa->Parent() : nullptr;
}

void TFCWojewodztwo::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    const QStringList& w = Wojewodztwa();
    for (int i = 0; i < w.size(); ++i)
        DodajWezel(grupa, w[i], i + 1, 0);
}

void TFCWojewodztwo::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    const QStringList& w = Wojewodztwa();
    for (int i = 0; i < w.size(); ++i)
        dialog.DodajWartosc(linia, w[i], i + 1);
}

TFCMiejscowosc::TFCMiejscowosc(TFilterHost* wlasciciel)
    : TFCText(wlasciciel, QStringLiteral("miejscowosc"), QStringLiteral("Miejscowość"), 404)
{
}

} // namespace qx
