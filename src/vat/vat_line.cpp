// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/vat_line.h"

namespace qx::vat {
namespace {

const Currency kGrosz = Currency::fromGrosze(1);

Currency R(Currency x)
{
    return Zaokraglij(x, kGrosz);
}

} // namespace

std::optional<int> ProcentZOpisu(const QString& opis)
{
    bool ok = false;
    const int p = opis.trimmed().left(2).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return p;
}

Currency BruttoZNetto(Currency netto, int procent)
{
    return Currency::mulDiv(netto, Currency::fromWhole(100 + procent), Currency::fromWhole(100), kGrosz);
}

Currency NettoZBrutto(Currency brutto, int procent)
{
    return Currency::mulDiv(brutto, Currency::fromWhole(100), Currency::fromWhole(100 + procent), kGrosz);
}

bool CzyKwotyZgodne(Currency netto, Currency vat, Currency brutto, int procent, bool odBrutto)
{
    Currency n, g;
    if (odBrutto) {
        g = R(brutto);
        n = NettoZBrutto(g, procent);
    } else {
        n = R(netto);
        g = BruttoZNetto(n, procent);
    }
    const Currency v = R(g - n);
    return n == R(netto) && v == R(vat) && g == R(brutto);
}

int LiniaVatZapisu::Procent() const
{
    return ProcentZOpisu(Etykieta).value_or(0);
}

void LiniaVatZapisu::WpiszNetto(Currency netto)
{
    netto_ = netto;
    if (NettoDostepne)
        PrzeliczZNetto();
}

void LiniaVatZapisu::PrzeliczZNetto()
{
    if (Przeliczaj) {
        brutto_ = BruttoZNetto(netto_, Procent());
        vat_ = brutto_ - netto_;
    } else {
        brutto_ = netto_ + vat_;
    }
}

void LiniaVatZapisu::PrzeliczZBrutto()
{
    if (Przeliczaj) {
        netto_ = NettoZBrutto(brutto_, Procent());
        vat_ = brutto_ - netto_;
    } else {
        netto_ = brutto_ - vat_;
    }
}

void LiniaVatZapisu::WpiszBrutto(Currency brutto)
{
    brutto_ = brutto;
    if (BruttoDostepne)
        PrzeliczZBrutto();
}

void LiniaVatZapisu::WpiszVat(Currency vat)
{
    vat_ = vat;
    if (!VatDostepne)
        return;
    Przeliczaj = false;
    if (OdBrutto)
        netto_ = brutto_ - vat_;
    else
        brutto_ = netto_ + vat_;
}

void LiniaVatZapisu::UstawNettoVAT(Currency vat, Currency netto)
{
    UstawKwoty(netto + vat, vat, netto);
}

void LiniaVatZapisu::UstawKwoty(Currency brutto, Currency vat, Currency netto)
{
    netto_ = netto;
    vat_ = vat;
    brutto_ = brutto;
    Przeliczaj = CzyKwotyZgodneZeStawka();
}

void LiniaVatZapisu::KopiujZ(const LiniaVatZapisu& inna)
{
    UstawKwoty(inna.Brutto(), inna.Vat(), inna.Netto());
}

void LiniaVatZapisu::Wyzeruj()
{
    netto_ = vat_ = brutto_ = Currency();
    Przeliczaj = true;
}

bool LiniaVatZapisu::CzyNiezerowa() const
{
    const Currency zero;
    return netto_ != zero || vat_ != zero || brutto_ != zero;
}

bool LiniaVatZapisu::CzyKwotyZgodneZeStawka() const
{
    return CzyKwotyZgodne(netto_, vat_, brutto_, Procent(), OdBrutto);
}

void LiniaVatZapisu::UstawDostepnosc(bool wlacz, bool wymus)
{
    const Currency zero;
    if (!wymus && (netto_ != zero || vat_ != zero))
        wlacz = true;
    NettoDostepne = VatDostepne = BruttoDostepne = PrzeliczajDostepne = wlacz;
}

} // namespace qx::vat
