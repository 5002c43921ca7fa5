// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/filter_component.h"
#include "framework/filters/filter_host.h"

namespace qx {

// Supplies the neutral behaviour that conditions inherit, and the window-side object that owns
// them. A condition keeps a plain pointer to its host and creates its nodes through the host's
// tree, so each node refers back to the condition that made it. A dialog line takes the other
// route: its text is turned into a code and passed to the virtual WarunekSQL, so a derived class
// that overrides only that method serves both the tree and the dialog.
TFilterComponent::TFilterComponent(TFilterHost* wlasciciel) : Wlasciciel(wlasciciel) {}

TFilterComponent::~TFilterComponent() = default;

TFilterNode* TFilterComponent::WarunekSQL(TFilterNode* wezel, int, SQLInfo&)
{
    return wezel ? wezel->Parent() : nullptr;
}

void TFilterComponent::WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL,
                                          SQLInfo& wynik)
{
    // Text that is not a whole number, including empty text, becomes code 0: " 12 " gives 12,
    // "abc" gives 0. The call below passes no node, so overrides must accept a null wezel.
    bool ok = false;
    const int code = wartosc.trimmed().toInt(&ok);
    WarunekSQL(nullptr, ok ? code : 0, wynik);
    if (operatorSQL.trimmed() == QStringLiteral("<>"))
        // A value that stands for all values negates to nothing rather than
        // to the broken "NOT ()".
        wynik.Where = QStringLiteral("NOT (") + (wynik.Where.isEmpty() ? QStringLiteral("1=1") : wynik.Where)
                      + QStringLiteral(")");
}

void TFilterComponent::DodajWezlyWartosci(TFilterHost&, TFilterNode*, int) {}

void TFilterComponent::WypelnijMenu(TFilterMenuSink&) {}

void TFilterComponent::WypelnijWartosciFiltru(int, TFilterValueSink&) {}

int TFilterComponent::WybierzWartosc(int biezacy, QString& opis)
{
    // Cleared before the checks, so the caller gets an empty description even when nothing can be
    // picked.
    opis.clear();
    if (!Wlasciciel || !Wlasciciel->WybierzRekord)
        return 0;
    return Wlasciciel->WybierzRekord(TypObiektu, biezacy);
}

TFilterNode* TFilterComponent::DodajWezel(TFilterNode* parent, const QString& caption, int wartosc,
                                          int image)
{
    // Needs a non-null Wlasciciel, unlike WybierzWartosc, which tests for it. A null parent puts
    // the node directly under the tree's "Wszystkie" root.
    return Wlasciciel->DrzewoFiltrow.UtworzWezel(this, parent, caption, wartosc, WezelWartosci, image);
}

TFilterNode* TFilterComponent::DodajWezelGrupy(TFilterNode* parent, const QString& caption,
                                               int wartosc, int image)
{
    TFilterNode* node =
        Wlasciciel->DrzewoFiltrow.UtworzWezel(this, parent, caption, wartosc, WezelGrupy, image);
    // Data() can be used unchecked here because UtworzWezel gives every node it makes its own
    // data.
    node->Data()->Flagi |= FlagaGrupy;
    return node;
}

TFilterHost::TFilterHost() = default;

TFilterHost::~TFilterHost()
{
    // Nodes point at the conditions: drop them first.
    DrzewoFiltrow.WyczyscFiltry();
}

TFilterComponent* TFilterHost::ZnajdzKomponent(int idKomponentu) const
{
    // Linear search in menu order; if two conditions shared an id, the first one added would be
    // found. The pointer returned stays owned by Komponenty.
    for (const auto& c : Komponenty)
        if (c->IdKomponentu == idKomponentu)
            return c.get();
    return nullptr;
}

} // namespace qx
