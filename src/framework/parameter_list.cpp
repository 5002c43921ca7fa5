// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/parameter_list.h"
#include <vector>

namespace qx {

// Holds the parameters of all contexts in one list, each tagged with the number of the window
// meant to read it. Adding uses the counter plus one and reading defaults to the counter itself:
// added at 4, a parameter carries 5 and is found once the counter is 5. Reading removes nothing;
// entries stay until UsunKontekst.
int LicznikFormatek = 0;

namespace {

struct Parametr {
    int kontekst;
    QString nazwa;
    QVariant wartosc;
    void* obiekt = nullptr;
};

std::vector<Parametr>& parametry()
{
    static std::vector<Parametr> lista;
    return lista;
}

const Parametr* znajdz(const QString& nazwa, int kontekst)
{
    if (kontekst == 0)
        kontekst = LicznikFormatek;
    const auto& lista = parametry();
    // Searched from the back so that the newest duplicate wins. The result points into the vector,
    // so it must be used before the next add or removal.
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (it->kontekst == kontekst && it->nazwa == nazwa)
            return &*it;
    return nullptr;
}
} // namespace

void TListaParametrow::Dodaj(const QString& nazwa, const QVariant& wartosc)
{
    parametry().push_back({LicznikFormatek + 1, nazwa, wartosc, nullptr});
}

void TListaParametrow::DodajObiekt(const QString& nazwa, void* obiekt)
{
    parametry().push_back({LicznikFormatek + 1, nazwa, QVariant(), obiekt});
}

QVariant TListaParametrow::Pobierz(const QString& nazwa, int kontekst)
{
    const Parametr* p = znajdz(nazwa, kontekst);
    return p ? p->wartosc : QVariant();
}

void* TListaParametrow::PobierzObiekt(const QString& nazwa, int kontekst)
{
    const Parametr* p = znajdz(nazwa, kontekst);
    return p ? p->obiekt : nullptr;
}

void TListaParametrow::UsunKontekst(int kontekst)
{
    auto& lista = parametry();
    std::erase_if(lista, [kontekst](const Parametr& p) { return p.kontekst == kontekst; });
}

int TListaParametrow::Liczba()
{
    return static_cast<int>(parametry().size());
}

} // namespace qx
