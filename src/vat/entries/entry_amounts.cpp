// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/entry_amounts.h"
#include "model_constants.h"
#include <QtGlobal>

namespace qx::vat {

using entries_model::kZero;

KwotyStawekZapisu::KwotyStawekZapisu(const RegulyKwotStawek& reguly) : reguly_(reguly) {}

KwotyStawekZapisu::~KwotyStawekZapisu() = default;

QString KwotyStawekZapisu::TekstStawki() const
{
    return IndeksStawki >= 0 && IndeksStawki < ListaStawek.size() ? ListaStawek[IndeksStawki] : QString();
}

int KwotyStawekZapisu::indeksOpisu(const QString& opis) const
{
    return reguly_.OpisDokladny ? int(ListaStawek.indexOf(opis)) : IndeksStawkiWLiscie(ListaStawek, opis);
}

bool KwotyStawekZapisu::stawkaLiniiGlownej(const TStawkaVAT& s) const
{
    if (reguly_.StawkiLiniiGlownej == RegulyKwotStawek::StawkiLinii::SprzedazyLubZakupu)
        return s.Sprzedaz || s.Zakup;
    return (s.AktywnaPierwotne || s.AktywnaKorygujace) && s.DoWyboru;
}

void KwotyStawekZapisu::PrzeliczSumyVAT()
{
    const auto s = stawki_.Policz();
    NettoRazem = s.Netto;
    VatRazem = s.Vat;
    BruttoRazem = s.Brutto;
    poPrzeliczeniuSum();
}

int KwotyStawekZapisu::LiczbaNiezerowychStawek() const
{
    return stawki_.LiczbaNiezerowych();
}

void KwotyStawekZapisu::WyzerujLinieStawek()
{
    const bool byla = BlokadaZmianVAT;
    BlokadaZmianVAT = true;
    stawki_.Wyzeruj();
    BlokadaZmianVAT = reguly_.ZerowanieOddajeBlokade && byla;
}

void KwotyStawekZapisu::KopiujLinieGlownaDoStawki()
{
    BlokadaZmianVAT = true;
    if (IndeksStawki >= 0)
        stawki_.KopiujDoStawki(StawkiVAT.IdStawki(TekstStawki()), Glowna);
    poKopiowaniuDoStawki();
    BlokadaZmianVAT = false;
}

void KwotyStawekZapisu::AktualizujLinieStawki()
{
    BlokadaZmianVAT = true;
    // No rate chosen names no rate (IdStawki of "" is -1): nothing is copied.
    if (Glowna.NettoDostepne || Glowna.VatDostepne || Glowna.BruttoDostepne)
        stawki_.KopiujDoStawki(StawkiVAT.IdStawki(TekstStawki()), Glowna);
    PrzeliczSumyVAT();
    BlokadaZmianVAT = false;
}

void KwotyStawekZapisu::UstawLinieGlownaZeStawek()
{
    if (SynchronizujLinieVAT) {
        if (StawkaWidoczna) {
            bool jest = false;
            for (const auto& s : StawkiVAT.Stawki()) {
                if (!stawkaLiniiGlownej(*s))
                    continue;
                LiniaVatZapisu* l = Linia(s->Id);
                PoleKwotyZapisu* p = Pole(s->Id);
                const bool zKwota = s->Wartosc > 0 ? (l && l->CzyNiezerowa()) : (p && p->Wartosc != kZero);
                if (!zKwota)
                    continue;
                IndeksStawki = indeksOpisu(s->Opis);
                if (!Glowna.NettoDostepne)
                    Glowna.UstawDostepnosc(true, true);
                if (l)
                    Glowna.KopiujZ(*l);
                else
                    Glowna.UstawNettoVAT(kZero, p->Wartosc);
                jest = true;
                break;
            }
            if (!jest)
                Glowna.UstawKwoty(kZero, kZero, kZero);
        } else {
            Glowna.UstawKwoty(BruttoRazem, VatRazem, NettoRazem);
        }
    }
    CStawkaVATChange(false);
}

void KwotyStawekZapisu::CStawkaVATChange(bool zListy)
{
    using R = RegulyKwotStawek;
    const QString tekst = TekstStawki();
    const bool pomin = reguly_.BezStawki == R::BrakStawki::Pomin;
    if (pomin && tekst.isEmpty())
        return;
    const int procent = StawkiVAT.WartoscStawki(tekst.trimmed());   // -1 for none
    Glowna.Etykieta = QString::number(pomin ? qMax(0, procent) : procent);
    if (StawkaWidoczna) {
        Glowna.NettoDostepne = true;
        if (reguly_.PrzeliczenieGlownej == R::Przeliczenie::ZawszeZNetto)
            Glowna.PrzeliczZNetto();
        else if (WymusPrzeliczenie && Glowna.OdBrutto)
            Glowna.PrzeliczZBrutto();
        else if (WymusPrzeliczenie)
            Glowna.PrzeliczZNetto();
        WymusPrzeliczenie = false;
        if (IndeksStawki < 0 || procent != 0) {
            Glowna.UstawDostepnosc(true, true);
        } else {
            Glowna.UstawDostepnosc(false, true);
            Glowna.NettoDostepne = true;
        }
        if (zListy) {
            SynchronizujLinieVAT = false;
            WyzerujLinieStawek();
            KopiujLinieGlownaDoStawki();
            SynchronizujLinieVAT = true;
        }
    } else {
        Glowna.UstawDostepnosc(false, true);
    }
    if (zListy) {
        Glowna.Przeliczaj = Glowna.CzyKwotyZgodneZeStawka();
        AktualizujLinieStawki();
    }
}

void KwotyStawekZapisu::CStawkaVATDropDown()
{
    if (reguly_.RozwiniecieListy == RegulyKwotStawek::Rozwiniecie::TylkoOtwiera) {
        if (!Glowna.NettoDostepne)
            Glowna.NettoDostepne = Glowna.VatDostepne = Glowna.BruttoDostepne = true;
        return;
    }
    if (StawkaWidoczna && !Glowna.NettoDostepne)
        Glowna.UstawDostepnosc(true, true);
    CStawkaVATChange(true);
}

void KwotyStawekZapisu::EValue0Change()
{
    if (BlokadaZmianVAT)
        return;
    PrzeliczSumyVAT();
    KwotyZmienione = true;
    const int n = LiczbaNiezerowychStawek();
    if (n < 2 && !StawkaWidoczna) {
        StawkaWidoczna = true;
        CStawkaVATChange(false);
    } else if (n >= 2 && StawkaWidoczna) {
        StawkaWidoczna = false;
        CStawkaVATChange(false);
    }
    UstawLinieGlownaZeStawek();
}

void KwotyStawekZapisu::PokazStawki(const QDate& dataStawek, int kierunek, bool korekta)
{
    StawkiVAT.UstawWidocznoscLinii(dataStawek, kierunek, korekta);
    OdnowListeStawek();
}

void KwotyStawekZapisu::OdnowListeStawek()
{
    const QString dotad = TekstStawki();
    ListaStawek = StawkiVAT.OpisyDoWyboru(true);
    IndeksStawki = IndeksStawkiWLiscie(ListaStawek, dotad);
}

void KwotyStawekZapisu::WybierzStawke(const QString& opis)
{
    IndeksStawki = indeksOpisu(opis);
    CStawkaVATChange(true);
}

void KwotyStawekZapisu::poNettoGlownym()
{
    if (StawkaWidoczna && ZakladkaPodstawowa)
        AktualizujLinieStawki();
    KwotyZmienione = true;
}

void KwotyStawekZapisu::poKwocieGlownej(KwotaGlownej k)
{
    if (IndeksStawki >= 0 && ZakladkaPodstawowa)
        AktualizujLinieStawki();
    KwotyZmienione = true;
    poWpisaniuGlownej(k);
}

void KwotyStawekZapisu::WpiszNettoGlowne(Currency x)
{
    Glowna.WpiszNetto(x);
    poNettoGlownym();
    poWpisaniuGlownej(KwotaGlownej::Netto);
}

void KwotyStawekZapisu::WpiszVatGlowny(Currency x)
{
    Glowna.WpiszVat(x);
    poKwocieGlownej(KwotaGlownej::Vat);
}

void KwotyStawekZapisu::WpiszBruttoGlowne(Currency x)
{
    Glowna.WpiszBrutto(x);
    poKwocieGlownej(KwotaGlownej::Brutto);
}

void KwotyStawekZapisu::WpiszNettoStawki(int idStawki, Currency x)
{
    if (LiniaVatZapisu* l = Linia(idStawki)) {
        l->WpiszNetto(x);
        EValue0Change();
    }
}

void KwotyStawekZapisu::WpiszVatStawki(int idStawki, Currency x)
{
    if (LiniaVatZapisu* l = Linia(idStawki)) {
        l->WpiszVat(x);
        EValue0Change();
    }
}

void KwotyStawekZapisu::WpiszBruttoStawki(int idStawki, Currency x)
{
    if (LiniaVatZapisu* l = Linia(idStawki)) {
        l->WpiszBrutto(x);
        EValue0Change();
    }
}

void KwotyStawekZapisu::WpiszKwoteStawki(int idStawki, Currency x)
{
    PoleKwotyZapisu* p = Pole(idStawki);
    if (!p)
        return;
    p->Wartosc = x;
    if (idStawki == 11)
        EValue0EChange();
    else
        EValue0Change();
}

} // namespace qx::vat
