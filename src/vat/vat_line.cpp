// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/vat_line.h"
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include <utility>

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

Currency VatZBrutto(Currency brutto, int procent)
{
    return Currency::mulDiv(brutto, Currency::fromWhole(procent), Currency::fromWhole(100 + procent), kGrosz);
}

Currency NettoZBrutto(Currency brutto, int procent)
{
    return brutto - VatZBrutto(brutto, procent);
}

Currency KwotaWGroszach(Currency kwota)
{
    if (R(kwota) != kwota)
        throw EMessOut(QStringLiteral("Błąd programu: kwota %1 nie jest kwotą w pełnych groszach. Nic nie zapisano.")
                           .arg(FormatujKwote(kwota, 4)));
    return kwota;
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
        zBrutto_ = false;
    } else {
        brutto_ = netto_ + vat_;
    }
}

void LiniaVatZapisu::PrzeliczZBrutto()
{
    if (Przeliczaj) {
        vat_ = VatZBrutto(brutto_, Procent());
        netto_ = brutto_ - vat_;
        zBrutto_ = true;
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
    ustawKwoty(brutto, vat, netto, false);
}

void LiniaVatZapisu::UstawKwotyZBrutto(Currency brutto, Currency vat, Currency netto)
{
    ustawKwoty(brutto, vat, netto, true);
}

void LiniaVatZapisu::ustawKwoty(Currency brutto, Currency vat, Currency netto, bool zBrutto)
{
    netto_ = netto;
    vat_ = vat;
    brutto_ = brutto;
    zBrutto_ = zBrutto;
    Przeliczaj = CzyKwotyZgodneZeStawka();
}

void LiniaVatZapisu::KopiujZ(const LiniaVatZapisu& inna)
{
    ustawKwoty(inna.Brutto(), inna.Vat(), inna.Netto(), inna.zBrutto_);
}

void LiniaVatZapisu::Wyzeruj()
{
    netto_ = vat_ = brutto_ = Currency();
    zBrutto_ = false;
    Przeliczaj = true;
}

bool LiniaVatZapisu::CzyNiezerowa() const
{
    const Currency zero;
    return netto_ != zero || vat_ != zero || brutto_ != zero;
}

bool LiniaVatZapisu::CzyKwotyZgodneZeStawka() const
{
    return CzyKwotyZgodne(netto_, vat_, brutto_, Procent(), OdBrutto || zBrutto_);
}

void LiniaVatZapisu::UstawDostepnosc(bool wlacz, bool wymus)
{
    const Currency zero;
    if (!wymus && (netto_ != zero || vat_ != zero))
        wlacz = true;
    NettoDostepne = VatDostepne = BruttoDostepne = PrzeliczajDostepne = wlacz;
}

namespace {

QString bezProcentu(QString t)
{
    t.remove(u'%');
    return t.trimmed();
}

} // namespace

int IndeksStawkiWLiscie(const QStringList& lista, const QString& opis)
{
    const QString t = bezProcentu(opis);
    if (t.isEmpty())
        return -1;
    for (int i = 0; i < lista.size(); ++i)
        if (bezProcentu(lista[i]) == t)
            return i;
    return -1;
}

LinieStawekZapisu::LinieStawekZapisu()
    : linie{{{2, std::make_unique<LiniaVatZapisu>(QStringLiteral("23 %"))},
             {3, std::make_unique<LiniaVatZapisu>(QStringLiteral("22 %"))},
             {4, std::make_unique<LiniaVatZapisu>(QStringLiteral("12 %"))},
             {5, std::make_unique<LiniaVatZapisu>(QStringLiteral("8 %"))},
             {6, std::make_unique<LiniaVatZapisu>(QStringLiteral("7 %"))},
             {7, std::make_unique<LiniaVatZapisu>(QStringLiteral("6 %"))},
             {8, std::make_unique<LiniaVatZapisu>(QStringLiteral("5 %"))},
             {14, std::make_unique<LiniaVatZapisu>(QStringLiteral("4 %"))},
             {9, std::make_unique<LiniaVatZapisu>(QStringLiteral("3 %"))}}},
      pola{{{10, std::make_unique<PoleKwotyZapisu>()},
            {11, std::make_unique<PoleKwotyZapisu>()},
            {12, std::make_unique<PoleKwotyZapisu>()},
            {13, std::make_unique<PoleKwotyZapisu>()},
            {15, std::make_unique<PoleKwotyZapisu>()}}}
{
}

LinieStawekZapisu::~LinieStawekZapisu()
{
    // The rate list must not keep pointers into lines that are gone.
    for (const auto& s : StawkiVAT.Stawki())
        if ((s->Linia && s->Linia == Linia(s->Id)) || (s->Pole && s->Pole == Pole(s->Id))) {
            StawkiVAT.OdwiazKontrolki();
            StawkiVAT.LiniePrzypisane = false;
            break;
        }
}

const LiniaVatZapisu* LinieStawekZapisu::Linia(int id) const
{
    for (const auto& l : linie)
        if (l.id == id)
            return l.linia.get();
    return nullptr;
}

const PoleKwotyZapisu* LinieStawekZapisu::Pole(int id) const
{
    for (const auto& p : pola)
        if (p.id == id)
            return p.pole.get();
    return nullptr;
}

LiniaVatZapisu* LinieStawekZapisu::Linia(int id)
{
    return const_cast<LiniaVatZapisu*>(std::as_const(*this).Linia(id));
}

PoleKwotyZapisu* LinieStawekZapisu::Pole(int id)
{
    return const_cast<PoleKwotyZapisu*>(std::as_const(*this).Pole(id));
}

void LinieStawekZapisu::Przypisz(int kierunek)
{
    StawkiVAT.OdwiazKontrolki();
    for (auto& l : linie)
        StawkiVAT.PrzypiszKontrolke(l.id, l.linia.get(), nullptr);
    for (auto& p : pola)
        if (p.id != 15 || kierunek == 1)
            StawkiVAT.PrzypiszKontrolke(p.id, nullptr, p.pole.get());
    Pole(15)->Widoczne_ = kierunek == 1;
}

void LinieStawekZapisu::Wyzeruj()
{
    for (auto& l : linie)
        l.linia->Wyzeruj();
    for (auto& p : pola)
        p.pole->Wartosc = Currency();
}

int LinieStawekZapisu::LiczbaNiezerowych() const
{
    int n = 0;
    for (const auto& l : linie)
        n += l.linia->CzyNiezerowa() ? 1 : 0;
    for (const auto& p : pola)
        n += p.id != 11 && p.pole->Wartosc != Currency() ? 1 : 0;
    return n;
}

void LinieStawekZapisu::KopiujDoStawki(int id, const LiniaVatZapisu& glowna)
{
    if (LiniaVatZapisu* l = Linia(id))
        l->KopiujZ(glowna);
    else if (id == 10 || id == 12 || id == 13 || id == 15)
        Pole(id)->Wartosc = glowna.Netto();
}

LinieStawekZapisu::Sumy LinieStawekZapisu::Policz() const
{
    Sumy s;
    for (const auto& l : linie) {
        s.Netto += l.linia->Netto();
        s.Vat += l.linia->Vat();
        s.Brutto += l.linia->Brutto();
    }
    for (const auto& p : pola) {
        s.Netto += p.pole->Wartosc;
        s.Brutto += p.pole->Wartosc;
    }
    return s;
}

} // namespace qx::vat
