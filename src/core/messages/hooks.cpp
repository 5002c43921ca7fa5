// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/hooks.h"

#include "core/messages/messages.h"

#include <QSet>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qx {

const QString NiedostepnaFunkcja = QStringLiteral("Ta funkcja nie jest jeszcze dostępna.");

namespace {

std::mutex& zamekNiewypelnionych()
{
    static std::mutex m;
    return m;
}

QSet<QString>& niewypelnione()
{
    static QSet<QString> s;
    return s;
}

// The hooks alive, in the order they were made. Hooks at namespace scope
// register during static initialisation, in any order of the translation
// units, and leave at exit: the registry is made at the first one and never
// destroyed, so it outlives every hook.
struct Rejestr {
    std::mutex zamek;
    std::vector<std::pair<const void*, detail::Opisz>> haki;
};

Rejestr& rejestr()
{
    static auto* r = new Rejestr;
    return *r;
}

} // namespace

QList<OpisHaka> ZadeklarowaneHaki()
{
    Rejestr& r = rejestr();
    QList<OpisHaka> opisy;
    {
        const std::lock_guard lock(r.zamek);
        for (const auto& [hak, opisz] : r.haki)
            opisy << opisz(hak);
    }
    std::stable_sort(opisy.begin(), opisy.end(),
                     [](const OpisHaka& a, const OpisHaka& b) { return a.nazwa < b.nazwa; });
    return opisy;
}

QStringList PusteHaki()
{
    QStringList puste;
    for (const OpisHaka& h : ZadeklarowaneHaki())
        if (!h.wypelniony && h.powodPustego.isEmpty() && !puste.contains(h.nazwa))
            puste << h.nazwa;
    return puste;
}

QStringList NiewypelnioneHaki()
{
    const std::lock_guard lock(zamekNiewypelnionych());
    QStringList n(niewypelnione().begin(), niewypelnione().end());
    n.sort();
    return n;
}

void WyczyscNiewypelnioneHaki()
{
    const std::lock_guard lock(zamekNiewypelnionych());
    niewypelnione().clear();
}

void PokazNiedostepnaFunkcje()
{
    PokazKomunikat(NiedostepnaFunkcja, QStringLiteral("Informacja"), MB_ICONINFORMATION);
}

namespace detail {

void ZapiszNiewypelnionyHak(const QString& nazwa)
{
    const std::lock_guard lock(zamekNiewypelnionych());
    niewypelnione().insert(nazwa);
}

void ZarejestrujHak(const void* hak, Opisz opisz)
{
    Rejestr& r = rejestr();
    const std::lock_guard lock(r.zamek);
    r.haki.emplace_back(hak, opisz);
}

void WyrejestrujHak(const void* hak)
{
    Rejestr& r = rejestr();
    const std::lock_guard lock(r.zamek);
    std::erase_if(r.haki, [hak](const auto& h) { return h.first == hak; });
}

void OdrzucDrugiegoWlasciciela(const QString& hak, const QString& wlasciciel, const QString& drugi)
{
    throw std::logic_error((hak + QStringLiteral(": filled by ") + wlasciciel + QStringLiteral(", then by ") + drugi)
                               .toStdString());
}

} // namespace detail

} // namespace qx
