// SPDX-License-Identifier: GPL-3.0-or-later
// The classification trees without a database: the order rows are placed
// in, the name series, the ticking rules.
#include "dictionaries/classifications.h"
#include <QSet>

namespace qx::dictionaries {

QList<Klasyfikacja> UlozKlasyfikacje(QList<Klasyfikacja> wiersze)
{
    QSet<int> ids;
    for (const auto& k : wiersze)
        ids.insert(k.Id);
    QHash<int, QList<int>> dzieci;   // parent id -> row indexes, in the order read
    for (int i = 0; i < wiersze.size(); ++i) {
        auto& k = wiersze[i];
        if (k.IdKorzenia == k.Id || !ids.contains(k.IdKorzenia))
            k.IdKorzenia = 0;
        dzieci[k.IdKorzenia] << i;
    }
    QList<Klasyfikacja> wynik;
    QSet<int> umieszczone;
    auto umiesc = [&](int korzen) {
        QList<int> stos{korzen};
        while (!stos.isEmpty()) {
            const int r = stos.takeLast();
            for (int i : dzieci.value(r)) {
                if (umieszczone.contains(i))
                    continue;
                umieszczone.insert(i);
                wynik << wiersze[i];   // a parent is always out before its children
                stos << wiersze[i].Id;
            }
        }
    };
    umiesc(0);
    // What a loop of parents kept from the category goes directly under it.
    for (int i = 0; i < wiersze.size(); ++i)
        if (!umieszczone.contains(i)) {
            umieszczone.insert(i);
            wiersze[i].IdKorzenia = 0;
            wynik << wiersze[i];
            umiesc(wiersze[i].Id);
        }
    return wynik;
}

QStringList NazwySerii(const QString& tekst)
{
    QStringList nazwy;
    QString reszta = tekst.trimmed();
    while (!reszta.isEmpty()) {
        const qsizetype przecinek = reszta.lastIndexOf(u',');
        const QString nazwa = (przecinek < 0 ? reszta : reszta.mid(przecinek + 1)).trimmed();
        if (!nazwa.isEmpty())
            nazwy << nazwa;
        if (przecinek < 0)
            break;
        reszta = reszta.left(przecinek).trimmed();
    }
    return nazwy;
}

void StanyKlasyfikacji::Dodaj(int idKategorii, const Klasyfikacja& k)
{
    if (!wezly_.contains(k.Id))
        kolejnosc_ << k.Id;
    wezly_.insert(k.Id, {idKategorii, k.IdKorzenia, Czysty});
}

void StanyKlasyfikacji::UstawWczytany(int id, int stan)
{
    if (wezly_.contains(id))
        wezly_[id].stan = stan;
}

QList<int> StanyKlasyfikacji::Zmien(int id, int stan)
{
    QList<int> zmienione;
    if (!wezly_.contains(id))
        return zmienione;
    auto ustaw = [&](int w, int s) {
        if (wezly_[w].stan != s) {
            wezly_[w].stan = s;
            zmienione << w;
        }
    };
    ustaw(id, stan);
    if (stan == Zaznaczony) {
        QSet<int> widziane{id};
        for (int r = wezly_[id].rodzic; r != 0 && wezly_.contains(r) && !widziane.contains(r); r = wezly_[r].rodzic) {
            widziane.insert(r);
            ustaw(r, Zaznaczony);
        }
    } else if (stan == Czysty) {
        QList<int> doWyczyszczenia{id};
        QSet<int> widziane{id};
        while (!doWyczyszczenia.isEmpty()) {
            const int r = doWyczyszczenia.takeFirst();
            for (int w : kolejnosc_)
                if (wezly_[w].rodzic == r && !widziane.contains(w)) {
                    widziane.insert(w);
                    ustaw(w, Czysty);
                    doWyczyszczenia << w;
                }
        }
    }
    return zmienione;
}

QList<int> StanyKlasyfikacji::Przelacz(int id)
{
    return Zmien(id, Stan(id) == Zaznaczony ? Czysty : Zaznaczony);
}

QList<int> StanyKlasyfikacji::WStanie(int stan, int idKategorii) const
{
    QList<int> out;
    for (int w : kolejnosc_) {
        const Wezel& x = wezly_[w];
        if (x.stan == stan && (idKategorii == 0 || x.kategoria == idKategorii))
            out << w;
    }
    return out;
}

QList<int> StanyKlasyfikacji::Kategorie() const
{
    QList<int> out;
    for (int w : kolejnosc_)
        if (!out.contains(wezly_[w].kategoria))
            out << wezly_[w].kategoria;
    return out;
}

int StanDlaLiczby(int ile, int zapisow)
{
    if (ile <= 0)
        return StanyKlasyfikacji::Czysty;
    return ile >= zapisow ? StanyKlasyfikacji::Zaznaczony : StanyKlasyfikacji::Czesciowy;
}

} // namespace qx::dictionaries
