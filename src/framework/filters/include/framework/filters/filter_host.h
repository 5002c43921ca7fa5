// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"
#include "framework/filters/filter_node.h"
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What a list window with a filter tree holds for its filters: its
// conditions in menu order, its filter tree and the key under which its
// trees are saved. The list window owns one; the conditions, the filter
// builder, the filter dialog and the saved trees work on it.
namespace qx {

class TFilterHost {
public:
    TFilterHost();
    ~TFilterHost();
    TFilterHost(const TFilterHost&) = delete;
    TFilterHost& operator=(const TFilterHost&) = delete;

    std::vector<std::unique_ptr<TFilterComponent>> Komponenty;
    TFilterTree DrzewoFiltrow;
    int TypObiektu = 0;
    QString NazwaKomponentu;      // the window's form name ("FZapisKPVatB")
    int KluczDrzew = 0;           // 0: the object type
    bool Wczytywanie = false;     // a saved tree is being read

    // The key of the window's saved trees (column ID_BROWSERA).
    int KluczZapisu() const { return KluczDrzew != 0 ? KluczDrzew : TypObiektu; }

    // Creates a condition owned by this window and appends it.
    template <class T, class... Args>
    T& DodajKomponent(Args&&... args)
    {
        auto component = std::make_unique<T>(this, std::forward<Args>(args)...);
        T& ref = *component;
        Komponenty.push_back(std::move(component));
        return ref;
    }

    TFilterComponent* ZnajdzKomponent(int idKomponentu) const;

    // Opens the list of the object type in select mode on the current id and
    // returns the chosen id, 0 when nothing was chosen. The window installs
    // it; without it nothing can be picked.
    std::function<int(int typObiektu, int biezacyId)> WybierzRekord;
};

} // namespace qx
