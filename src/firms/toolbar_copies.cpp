// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/toolbar_copies.h"

namespace qx::firms {

KopiaPaska KopiujPasek(const TPasekNarzedzi& pasek)
{
    KopiaPaska k;
    for (int i = 0; i < pasek.Przyciski.size(); ++i)
        if (!pasek.Przyciski[i].UkrytyPrzezUzytkownika())
            k.Przyciski << i;
    k.Przyciski << SeparatorKopii;
    for (int i = 0; i < pasek.Przyciski.size(); ++i)
        if (pasek.Przyciski[i].UkrytyPrzezUzytkownika())
            k.Przyciski << i;
    return k;
}

void Upusc(KopiaPaska& kopia, int z, int na)
{
    const int n = int(kopia.Przyciski.size());
    if (z < 0 || na < 0 || z >= n || na >= n || z == na)
        return;
    // Taken out first, the target's index already says "after" for a
    // button from the left and "before" for one from the right.
    kopia.Przyciski.move(z, na);
}

void ZastosujKopie(TUkladPaskow& uklad, int pasek, const KopiaPaska& kopia)
{
    TPasekNarzedzi& p = uklad.Paski[size_t(pasek)];
    const QList<TPrzyciskPaska> migawka = p.Przyciski;
    QList<TPrzyciskPaska> nowe;
    bool ukryte = false;
    for (int t : kopia.Przyciski) {
        if (t == SeparatorKopii) {
            ukryte = true;
            continue;
        }
        if (t < 0 || t >= migawka.size())
            continue;
        TPrzyciskPaska x = migawka[t];
        x.Tag = x.IndeksProjektu() + (ukryte ? 1000 : 0);
        nowe << x;
    }
    if (nowe.size() != migawka.size())
        return;   // a copy that lost a button leaves the bar as it was
    p.Przyciski = nowe;
    auto pozycja = [&](int projekt) {
        for (int n = 0; n < p.Przyciski.size(); ++n)
            if (p.Przyciski[n].IndeksProjektu() == projekt)
                return n;
        return 0;
    };
    if (pasek == ToolCompany) {
        uklad.PozycjaKsiegi = pozycja(1);
        uklad.PozycjaRejestrow = pozycja(2);
        uklad.PozycjaZdarzen = pozycja(3);
        uklad.PozycjaSamochodow = pozycja(6);
        uklad.PozycjaVAT7 = pozycja(10);
    } else if (pasek == ToolPerson) {
        uklad.PozycjaPit5 = pozycja(1);
    } else if (pasek == ToolNav) {
        uklad.PozycjaWstecz = pozycja(0);
        uklad.PozycjaDoPrzodu = pozycja(1);
    }
}

} // namespace qx::firms
