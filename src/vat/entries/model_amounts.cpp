// SPDX-License-Identifier: GPL-3.0-or-later
// The amounts of the register entry: the per-rate lines and the main line
// kept in step, the totals, the rate list of the form.
#include "vat/entries/model.h"
#include "model_constants.h"
#include "vat/rates.h"
#include <utility>

namespace qx::vat {

using entries_model::kZero;
using entries_model::kOd2014;


FormularzZapisuRejestru::FormularzZapisuRejestru()
{
    StatusNaDzien = [](const QDate& d) { return PobierzStatusMP(d); };
}

const LiniaVatZapisu* FormularzZapisuRejestru::Linia(int id) const
{
    return stawki_.Linia(id);
}

const PoleKwotyZapisu* FormularzZapisuRejestru::Pole(int id) const
{
    return stawki_.Pole(id);
}

LiniaVatZapisu* FormularzZapisuRejestru::Linia(int id)
{
    return stawki_.Linia(id);
}

PoleKwotyZapisu* FormularzZapisuRejestru::Pole(int id)
{
    return stawki_.Pole(id);
}

QString FormularzZapisuRejestru::TekstStawki() const
{
    return IndeksStawki >= 0 && IndeksStawki < ListaStawek.size() ? ListaStawek[IndeksStawki] : QString();
}

void FormularzZapisuRejestru::PrzeliczSumy()
{
    const auto s = stawki_.Policz();
    NettoRazem = s.Netto;
    VatRazem = s.Vat;
    BruttoRazem = s.Brutto;
}

int FormularzZapisuRejestru::PoliczNiezeroweStawki() const
{
    // The export amount does not count for the shape.
    return stawki_.LiczbaNiezerowych();
}

void FormularzZapisuRejestru::WyzerujKwotyStawek()
{
    const bool byla = BlokadaZdarzenKwot;
    BlokadaZdarzenKwot = true;
    stawki_.Wyzeruj();
    BlokadaZdarzenKwot = byla;
}


void FormularzZapisuRejestru::WpiszKwotyDoStawki()
{
    BlokadaZdarzenKwot = true;
    if (IndeksStawki >= 0)
        stawki_.KopiujDoStawki(StawkiVAT.IdStawki(TekstStawki()), Glowna);
    NettoGlowneWczytane = Glowna.Netto();
    BlokadaZdarzenKwot = false;
}

void FormularzZapisuRejestru::AktualizujKwotyStawki()
{
    BlokadaZdarzenKwot = true;
    if (Glowna.NettoDostepne || Glowna.VatDostepne || Glowna.BruttoDostepne)
        if (IndeksStawki >= 0)
            stawki_.KopiujDoStawki(StawkiVAT.IdStawki(TekstStawki()), Glowna);
    PrzeliczSumy();
    BlokadaZdarzenKwot = false;
}

void FormularzZapisuRejestru::CStawkaVATChange(bool zCombo)
{
    const QString tekst = TekstStawki().trimmed();
    const int procent = tekst.isEmpty() ? -1 : StawkiVAT.WartoscStawki(tekst);
    Glowna.Etykieta = QString::number(procent);
    if (StawkaWidoczna) {
        Glowna.NettoDostepne = true;
        if (WymusPrzeliczenie) {
            if (Rejestr.Marza)
                Glowna.PrzeliczZBrutto();
            else
                Glowna.PrzeliczZNetto();
        }
        WymusPrzeliczenie = false;
        if (IndeksStawki < 0 || procent != 0) {
            Glowna.UstawDostepnosc(true, true);
        } else {
            Glowna.UstawDostepnosc(false, true);
            Glowna.NettoDostepne = true;
        }
        if (zCombo) {
            ListaStawekGotowa = false;
            WyzerujKwotyStawek();
            WpiszKwotyDoStawki();
            ListaStawekGotowa = true;
        }
    } else {
        Glowna.UstawDostepnosc(false, true);
    }
    if (zCombo) {
        Glowna.Przeliczaj = Glowna.CzyKwotyZgodneZeStawka();
        AktualizujKwotyStawki();
    }
}

void FormularzZapisuRejestru::CStawkaVATDropDown()
{
    if (!Glowna.NettoDostepne)
        Glowna.NettoDostepne = Glowna.VatDostepne = Glowna.BruttoDostepne = true;
}

void FormularzZapisuRejestru::UstawGlownaLinie()
{
    if (ListaStawekGotowa) {
        if (StawkaWidoczna) {
            bool jest = false;
            for (const auto& s : StawkiVAT.Stawki()) {
                if (!s->Sprzedaz && !s->Zakup)
                    continue;
                LiniaVatZapisu* l = Linia(s->Id);
                PoleKwotyZapisu* p = Pole(s->Id);
                const bool zKwota = s->Wartosc > 0 ? (l && l->CzyNiezerowa()) : (p && p->Wartosc != kZero);
                if (!zKwota)
                    continue;
                IndeksStawki = IndeksStawkiWLiscie(ListaStawek, s->Opis);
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

void FormularzZapisuRejestru::EValue0Change()
{
    if (BlokadaZdarzenKwot)
        return;
    PrzeliczSumy();
    KwotyZmienione = true;
    const int n = PoliczNiezeroweStawki();
    if (n < 2 && !StawkaWidoczna) {
        StawkaWidoczna = true;
        CStawkaVATChange(false);
    } else if (n >= 2 && StawkaWidoczna) {
        StawkaWidoczna = false;
        CStawkaVATChange(false);
    }
    UstawGlownaLinie();
}

void FormularzZapisuRejestru::EValue0EChange()
{
    PrzeliczSumy();
    TaxFreeDostepny = Pole(11)->Wartosc != kZero && KodTypuVAT() == 3;
    UstawDomyslnaKwoteRozrachunku();
}

QDate FormularzZapisuRejestru::DataOdniesienia() const
{
    return Kierunek == 1 ? DataWystawienia : DataOtrzymania;
}

void FormularzZapisuRejestru::PokazLinieStawek()
{
    if (Kierunek == 0)
        return;
    StawkiVAT.UstawWidocznoscLinii(Kierunek == 1 ? DataNaliczenia : DataWystawienia, Kierunek, Korekta);
    const QString dotad = TekstStawki();
    ListaStawek = StawkiVAT.OpisyDoWyboru(true);
    IndeksStawki = IndeksStawkiWLiscie(ListaStawek, dotad);
}

void FormularzZapisuRejestru::UstawWariantStawki5(bool od2008)
{
    LiniaVatZapisu* l = Linia(7);
    if (l->Przeliczaj) {
        const Currency n = l->Netto();
        l->UstawNetto(n);
        l->PrzeliczZNetto();
    }
    qx::vat::UstawEtykietyStawekVAT(od2008 ? 0 : 1);
    const QString dotad = TekstStawki();
    if (od2008) {
        EtykietaStawki5 = QStringLiteral("6 %");
        Linia5nWidoczna = true;
    } else {
        EtykietaStawki5 = QStringLiteral("5 %");
        Linia5nWidoczna = false;
    }
    l->Etykieta = EtykietaStawki5;
    if (!ListaStawek.isEmpty()) {
        ListaStawek = StawkiVAT.OpisyDoWyboru(true);
        IndeksStawki = IndeksStawkiWLiscie(ListaStawek, dotad);
    }
}

void FormularzZapisuRejestru::OdswiezListeStawek()
{
    UstawWariantStawki5(StawkaSzescProcent(DataWystawienia));
    OdswiezPolaDatIOdliczenia();
    const QString dotad = TekstStawki();
    StawkiVAT.UstawWidocznoscLinii(DataOdniesienia(), Kierunek, Korekta);
    ListaStawek = StawkiVAT.OpisyDoWyboru(true);
    IndeksStawki = IndeksStawkiWLiscie(ListaStawek, dotad);
    if (Kierunek == 1) {
        Linia(7)->Wyzeruj();
        PrzeliczSumy();
    }
    CStawkaVATDropDown();
}

void FormularzZapisuRejestru::WybierzStawke(const QString& opis)
{
    IndeksStawki = IndeksStawkiWLiscie(ListaStawek, opis);
    CStawkaVATChange(true);
}

void FormularzZapisuRejestru::WpiszNettoGlowne(Currency x)
{
    Glowna.WpiszNetto(x);
    if (StawkaWidoczna && ZakladkaPodstawowa)
        AktualizujKwotyStawki();
    KwotyZmienione = true;
    UstawDomyslnaKwoteRozrachunku();
}

void FormularzZapisuRejestru::WpiszVatGlowny(Currency x)
{
    Glowna.WpiszVat(x);
    if (IndeksStawki >= 0 && ZakladkaPodstawowa)
        AktualizujKwotyStawki();
    KwotyZmienione = true;
    UstawDomyslnaKwoteRozrachunku();
}

void FormularzZapisuRejestru::WpiszBruttoGlowne(Currency x)
{
    Glowna.WpiszBrutto(x);
    if (IndeksStawki >= 0 && ZakladkaPodstawowa)
        AktualizujKwotyStawki();
    KwotyZmienione = true;
    // The net the gross rule wrote raises the net event.
    UstawDomyslnaKwoteRozrachunku();
}

void FormularzZapisuRejestru::WpiszNettoStawki(int id, Currency x)
{
    if (LiniaVatZapisu* l = Linia(id)) {
        l->WpiszNetto(x);
        EValue0Change();
    }
}

void FormularzZapisuRejestru::WpiszVatStawki(int id, Currency x)
{
    if (LiniaVatZapisu* l = Linia(id)) {
        l->WpiszVat(x);
        EValue0Change();
    }
}

void FormularzZapisuRejestru::WpiszBruttoStawki(int id, Currency x)
{
    if (LiniaVatZapisu* l = Linia(id)) {
        l->WpiszBrutto(x);
        EValue0Change();
    }
}

void FormularzZapisuRejestru::WpiszKwoteStawki(int id, Currency x)
{
    if (id == 11) {
        WpiszEksport(x);
        return;
    }
    if (PoleKwotyZapisu* p = Pole(id)) {
        p->Wartosc = x;
        EValue0Change();
    }
}

void FormularzZapisuRejestru::WpiszEksport(Currency x)
{
    Pole(11)->Wartosc = x;
    EValue0EChange();
}

void FormularzZapisuRejestru::WczytajKwotyStawek(const KolumnaWiersza& kolumna)
{
    ListaStawekGotowa = false;
    BlokadaZdarzenKwot = true;
    for (const auto& s : StawkiVAT.Stawki()) {
        if (!s->Sprzedaz && !s->Zakup)
            continue;
        const Currency n = kolumna(s->KolumnaNetto()).value_or(kZero);
        if (s->MaKwoteVAT) {
            if (LiniaVatZapisu* l = Linia(s->Id))
                l->UstawNettoVAT(kolumna(s->KolumnaVat()).value_or(kZero), n);
        } else if (PoleKwotyZapisu* p = Pole(s->Id)) {
            p->Wartosc = n;
        }
    }
    BlokadaZdarzenKwot = false;
    ListaStawekGotowa = true;
    const QString dotad = TekstStawki();
    StawkiVAT.UstawWidocznoscLinii(DataOdniesienia(), Kierunek, Korekta);
    ListaStawek = StawkiVAT.OpisyDoWyboru(true);
    IndeksStawki = IndeksStawkiWLiscie(ListaStawek, dotad);
    PrzeliczSumy();
    StawkaWidoczna = PoliczNiezeroweStawki() < 2;
    UstawGlownaLinie();
}

QString FormularzZapisuRejestru::KodStawki() const
{
    if (PanelEksportuWidoczny || (PoliczNiezeroweStawki() == 0 && Pole(11)->Wartosc != kZero))
        return QStringLiteral("0E");
    if (!StawkaWidoczna)
        return QStringLiteral("*");
    return TekstStawki().remove(u'%').trimmed();
}

std::vector<std::pair<QString, std::optional<Currency>>> FormularzZapisuRejestru::KolumnyStawek() const
{
    std::vector<std::pair<QString, std::optional<Currency>>> w;
    for (const auto& s : StawkiVAT.Stawki()) {
        if (!s->Sprzedaz && !s->Zakup)
            continue;
        if (const LiniaVatZapisu* l = Linia(s->Id)) {
            const bool jest = l->CzyNiezerowa();
            w.emplace_back(s->KolumnaNetto(), jest ? std::optional<Currency>(l->Netto()) : std::nullopt);
            w.emplace_back(s->KolumnaVat(), jest ? std::optional<Currency>(l->Vat()) : std::nullopt);
        } else if (const PoleKwotyZapisu* p = Pole(s->Id)) {
            w.emplace_back(s->KolumnaNetto(), p->Wartosc != kZero ? std::optional<Currency>(p->Wartosc) : std::nullopt);
        }
    }
    return w;
}

void FormularzZapisuRejestru::Zamknij()
{
    qx::vat::UstawEtykietyStawekVAT(0);
    StawkiVAT.OdwiazKontrolki();
    StawkiVAT.LiniePrzypisane = false;
}

} // namespace qx::vat
