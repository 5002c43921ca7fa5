// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/marks/margin.h"
#include "core/common/text_helpers.h"

namespace qx::book {

Currency KwotaKsiegiMarzy(int sposob, const WynikMarzy& m, Currency sprzedazBrutto, Currency dotychczas)
{
    if (sposob == 1)
        return m.Netto;
    if (sposob == 2)
        return sprzedazBrutto - m.Vat;
    return dotychczas;
}

void MarzaZapisu::Kliknij(bool zaznaczona, int domyslnySposob)
{
    ZaliczkaOdznaczona = true;
    Marza = zaznaczona;
    CenyDostepne = zaznaczona;
    NettoDostepne = zaznaczona;
    GrupaDostepna = zaznaczona;
    ZBruttoDostepne = zaznaczona && RodzajEwidencji != 3;
    if (zaznaczona && Sposob == 0)
        UstawSposobKsiegowaniaMarzy(domyslnySposob);
    if (!zaznaczona) {
        SprzedazBrutto = Currency();
        ZakupBrutto = Currency();
    }
    Pobieraj = !zaznaczona;
}

void MarzaZapisu::UstawSposobKsiegowaniaMarzy(int sposob)
{
    if (RodzajEwidencji == 3) {
        Sposob = 1;
        ZBruttoDostepne = false;
        return;
    }
    ZBruttoDostepne = true;
    Sposob = sposob == 1 || sposob == 2 ? sposob : 0;
}

void UslugiZapisu::Kliknij(bool zaznaczone)
{
    Zaznaczone = zaznaczone;
    OpisDostepny = Zaznaczone && Widoczne;
}

void UslugiZapisu::PrzepiszOpis(const QString& opisZdarzenia)
{
    Opis = UtnijTekst(opisZdarzenia, 100);
}

} // namespace qx::book
