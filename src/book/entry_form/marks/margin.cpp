// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/marks/margin.h"
#include "core/common/formatter.h"

namespace qx::book {

WynikMarzy ObliczMarze(Currency sprzedazBrutto, Currency zakupBrutto, const QString& etykietaStawki)
{
    WynikMarzy m;
    m.KwotaMarzy = sprzedazBrutto - zakupBrutto;
    if (m.KwotaMarzy < Currency() && sprzedazBrutto > Currency() && zakupBrutto > Currency())
        m.KwotaMarzy = Currency();
    m.Brutto = m.KwotaMarzy;
    bool liczba = false;
    const int r = etykietaStawki.left(2).trimmed().toInt(&liczba);
    // A rate that is no number ("ZW", "NP") carries no VAT.
    if (!liczba || r <= -100) {
        m.Netto = m.Brutto;
        return m;
    }
    m.Netto = Currency::mulDiv(m.Brutto, Currency::fromWhole(100), Currency::fromWhole(100 + r),
                               Currency::fromGrosze(1));
    m.Vat = m.Brutto - m.Netto;
    return m;
}

Currency KwotaKsiegiMarzy(int sposob, const WynikMarzy& m, Currency sprzedazBrutto, Currency dotychczas)
{
    if (sposob == 1)
        return m.Netto;
    if (sposob == 2)
        return sprzedazBrutto - m.Vat;
    return dotychczas;
}

QString TekstMarzy(Currency kwotaMarzy)
{
    return FormatujKwote(kwotaMarzy, 2);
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
    Opis = opisZdarzenia.left(100);
}

} // namespace qx::book
