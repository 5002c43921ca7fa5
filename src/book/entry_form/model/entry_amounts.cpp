// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/entry_amounts.h"
#include "book/entry_form/entry_layout.h"
#include "vat/vat_line.h"
#include <utility>
#include "code_sets.h"

namespace qx::book {

using entry_model::JedenZ;

using qx::vat::StawkiVAT;

namespace {

const Currency kZero;

} // namespace

// --- the model ---

KwotyZapisu::KwotyZapisu() = default;

KwotyZapisu::~KwotyZapisu() = default;

const LiniaVatZapisu* KwotyZapisu::Linia(int idStawki) const
{
    return stawki_.Linia(idStawki);
}

const PoleKwotyZapisu* KwotyZapisu::Pole(int idStawki) const
{
    return stawki_.Pole(idStawki);
}

LiniaVatZapisu* KwotyZapisu::Linia(int idStawki)
{
    return stawki_.Linia(idStawki);
}

PoleKwotyZapisu* KwotyZapisu::Pole(int idStawki)
{
    return stawki_.Pole(idStawki);
}

QString KwotyZapisu::TekstStawki() const
{
    return IndeksStawki >= 0 && IndeksStawki < ListaStawek.size() ? ListaStawek[IndeksStawki] : QString();
}

QDate KwotyZapisu::DataStawek(int kierunek, const QDate& dataKsiegowania, const QDate& dataOtrzymania)
{
    return kierunek == 1 ? dataKsiegowania : dataOtrzymania;
}

void KwotyZapisu::PrzypiszLinieVAT(const QDate& dataWystawienia, const QDate& dataOtrzymania)
{
    if (StawkiVAT.LiniePrzypisane)
        return;
    stawki_.Przypisz(Kierunek);
    DKWidoczne = Kierunek == 1;
    PokazLinieVAT(dataWystawienia, dataOtrzymania);
    StawkiVAT.LiniePrzypisane = true;
}

void KwotyZapisu::PokazLinieVAT(const QDate& dataWystawienia, const QDate& dataOtrzymania)
{
    if (Kierunek == 0 || (TypVATWybrany && TypVAT == TypWielePozycji))
        return;
    StawkiVAT.UstawWidocznoscLinii(Kierunek == 1 ? dataWystawienia : dataOtrzymania, Kierunek, Korekta);
    const QString dotad = TekstStawki();
    ListaStawek = StawkiVAT.OpisyDoWyboru(true);
    IndeksStawki = ListaStawek.indexOf(dotad);
}

void KwotyZapisu::UstawEtykieteStawki5(bool poZmianie)
{
    const QString staraPozycja = StawkiVAT.OpisStawki(7);
    qx::vat::UstawEtykietyStawekVAT(poZmianie ? 0 : 1);
    const QString nowaPozycja = StawkiVAT.OpisStawki(7);
    LiniaVatZapisu* l = Linia(7);
    l->Etykieta = poZmianie ? QStringLiteral("6 %") : QStringLiteral("5 %");
    const int i = ListaStawek.indexOf(staraPozycja);
    if (i >= 0 && staraPozycja != nowaPozycja) {
        ListaStawek[i] = nowaPozycja;
        CStawkaVATChange(false);
    }
    if (l->Przeliczaj)
        l->PrzeliczZNetto();
}

void KwotyZapisu::DostosujStawkiDoKierunku(bool wymus, const QDate& dataWystawienia, const QDate& dataStawek)
{
    UstawEtykieteStawki5(dataWystawienia >= QDate(2008, 5, 1));
    if (Kierunek == PoprzedniKierunek && !wymus)
        return;
    const QString dotad = TekstStawki();
    StawkiVAT.UstawWidocznoscLinii(dataStawek, Kierunek, Korekta);
    ListaStawek = StawkiVAT.OpisyDoWyboru(true);
    IndeksStawki = qx::vat::IndeksStawkiWLiscie(ListaStawek, dotad);
    if (Kierunek == 1)
        Linia(7)->UstawNetto(kZero);
    CStawkaVATDropDown();
}


void KwotyZapisu::KopiujLinieGlownaDoStawki()
{
    BlokadaZmianVAT = true;
    if (IndeksStawki >= 0)
        stawki_.KopiujDoStawki(StawkiVAT.IdStawki(TekstStawki()), Glowna);
    BlokadaZmianVAT = false;
}

void KwotyZapisu::AktualizujLinieStawki()
{
    BlokadaZmianVAT = true;
    if (Glowna.NettoDostepne || Glowna.VatDostepne || Glowna.BruttoDostepne)
        stawki_.KopiujDoStawki(StawkiVAT.IdStawki(TekstStawki()), Glowna);
    PrzeliczSumyVAT();
    BlokadaZmianVAT = false;
}

void KwotyZapisu::WyzerujLinieStawek()
{
    BlokadaZmianVAT = true;
    stawki_.Wyzeruj();
    BlokadaZmianVAT = false;
}

void KwotyZapisu::WyczyscKwotyVAT()
{
    BlokadaZmianVAT = true;
    StawkaWidoczna = false;
    Glowna.Wyzeruj();
    stawki_.Wyzeruj();
    Pole(11)->Dostepne = true;
    TaxFreeDostepny = false;
    IndeksStawki = -1;
    StawkaWidoczna = true;
    PrzeliczSumyVAT();
    BlokadaZmianVAT = false;
}

int KwotyZapisu::LiczbaNiezerowychStawek() const
{
    return stawki_.LiczbaNiezerowych();
}

void KwotyZapisu::PrzeliczSumyVAT()
{
    const auto s = stawki_.Policz();
    NettoRazem = s.Netto;
    VatRazem = s.Vat;
    BruttoRazem = s.Brutto;
    WybierzNettoBrutto(NaBrutto);
}

void KwotyZapisu::UstawLinieGlownaZeStawek()
{
    if (SynchronizujLinieVAT) {
        if (StawkaWidoczna) {
            bool jest = false;
            for (const auto& s : StawkiVAT.Stawki()) {
                // The export amount has no item in the combo to choose.
                if ((!s->AktywnaPierwotne && !s->AktywnaKorygujace) || !s->DoWyboru)
                    continue;
                LiniaVatZapisu* l = Linia(s->Id);
                PoleKwotyZapisu* p = Pole(s->Id);
                const bool zKwota = s->Wartosc > 0 ? (l && l->CzyNiezerowa()) : (p && p->Wartosc != kZero);
                if (!zKwota)
                    continue;
                IndeksStawki = ListaStawek.indexOf(s->Opis);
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

void KwotyZapisu::CStawkaVATChange(bool zListy)
{
    const QString tekst = TekstStawki();
    if (tekst.isEmpty())
        return;
    const int procent = StawkiVAT.WartoscStawki(tekst.trimmed());
    Glowna.Etykieta = QString::number(qMax(0, procent));
    if (StawkaWidoczna) {
        Glowna.NettoDostepne = true;
        Glowna.PrzeliczZNetto();
        if (procent != 0) {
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

void KwotyZapisu::CStawkaVATDropDown()
{
    if (StawkaWidoczna && !Glowna.NettoDostepne)
        Glowna.UstawDostepnosc(true, true);
    CStawkaVATChange(true);
}

void KwotyZapisu::EValue0Change()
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

void KwotyZapisu::EValue0EChange()
{
    PrzeliczSumyVAT();
    TaxFreeDostepny = Pole(11)->Wartosc != kZero && TypVATWybrany && TypVAT == TypEksport;
    ustawKwoteZaliczki(Pole(11)->Wartosc);
}

void KwotyZapisu::ustawKwoteZaliczki(Currency x)
{
    KwotaZaliczki = Zaliczka ? x : kZero;
}

void KwotyZapisu::Zamknij()
{
    StawkiVAT.OdwiazKontrolki();
    qx::vat::UstawEtykietyStawekVAT(0);
}

void KwotyZapisu::WczytajKwotyStawek(const KolumnaWiersza& kolumna, const QDate& dataStawek)
{
    SynchronizujLinieVAT = false;
    for (const auto& st : StawkiVAT.Stawki()) {
        if (!st->AktywnaPierwotne && !st->AktywnaKorygujace)
            continue;
        if (LiniaVatZapisu* l = Linia(st->Id))
            l->UstawNettoVAT(kolumna(st->KolumnaVat()).value_or(kZero), kolumna(st->KolumnaNetto()).value_or(kZero));
        else if (PoleKwotyZapisu* p = Pole(st->Id))
            p->Wartosc = kolumna(st->KolumnaNetto()).value_or(kZero);
    }
    SynchronizujLinieVAT = true;
    const QString dotad = TekstStawki();
    StawkiVAT.UstawWidocznoscLinii(dataStawek, Kierunek, Korekta);
    ListaStawek = StawkiVAT.OpisyDoWyboru(true);
    IndeksStawki = qx::vat::IndeksStawkiWLiscie(ListaStawek, dotad);
}

void KwotyZapisu::WybierzStawkeZZapisu(const KolumnaWiersza& kolumna)
{
    int id = 2;
    for (int kandydat : {2, 3, 4, 5, 6, 7, 8, 14, 9, 10, 12, 13, 15})
        if (const auto* st = StawkiVAT.ZnajdzPoId(kandydat); kolumna(st->KolumnaNetto()).has_value()) {
            id = kandydat;
            break;
        }
    IndeksStawki = qx::vat::IndeksStawkiWLiscie(ListaStawek, StawkiVAT.OpisStawki(id));
    CStawkaVATChange(true);
}

std::vector<std::pair<QString, Currency>> KwotyZapisu::ZapiszKwotyStawek() const
{
    std::vector<std::pair<QString, Currency>> parametry;
    for (const auto& st : StawkiVAT.Stawki()) {
        if (!st->Widoczna || (!st->AktywnaPierwotne && !st->AktywnaKorygujace))
            continue;
        const LiniaVatZapisu* l = Linia(st->Id);
        const PoleKwotyZapisu* p = Pole(st->Id);
        if (l) {
            if (l->Netto() != kZero)
                parametry.emplace_back(st->KolumnaNetto(), l->Netto());
            if (l->Vat() != kZero)
                parametry.emplace_back(st->KolumnaVat(), l->Vat());
        } else if (p && p->Wartosc != kZero) {
            parametry.emplace_back(st->KolumnaNetto(), p->Wartosc);
        }
    }
    return parametry;
}

void KwotyZapisu::WpiszNettoStawki(int id, Currency x)
{
    if (LiniaVatZapisu* l = Linia(id)) {
        l->WpiszNetto(x);
        EValue0Change();
    }
}

void KwotyZapisu::WpiszVatStawki(int id, Currency x)
{
    if (LiniaVatZapisu* l = Linia(id)) {
        l->WpiszVat(x);
        EValue0Change();
    }
}

void KwotyZapisu::WpiszBruttoStawki(int id, Currency x)
{
    if (LiniaVatZapisu* l = Linia(id)) {
        l->WpiszBrutto(x);
        EValue0Change();
    }
}

void KwotyZapisu::WpiszKwoteStawki(int id, Currency x)
{
    PoleKwotyZapisu* p = Pole(id);
    if (!p)
        return;
    p->Wartosc = x;
    if (id == 11)
        EValue0EChange();
    else
        EValue0Change();
}

void KwotyZapisu::poZmianieNettoGlownego()
{
    if (StawkaWidoczna && ZakladkaPodstawowa)
        AktualizujLinieStawki();
    KwotyZmienione = true;
    if (LiniaGlownaWidoczna)
        ustawKwoteZaliczki(Glowna.Netto());
}

void KwotyZapisu::WpiszNettoGlowne(Currency x)
{
    Glowna.WpiszNetto(x);
    poZmianieNettoGlownego();
}

void KwotyZapisu::WpiszVatGlowny(Currency x)
{
    Glowna.WpiszVat(x);
    if (IndeksStawki >= 0 && ZakladkaPodstawowa)
        AktualizujLinieStawki();
    KwotyZmienione = true;
}

void KwotyZapisu::WpiszBruttoGlowne(Currency x)
{
    Glowna.WpiszBrutto(x);
    if (IndeksStawki >= 0 && ZakladkaPodstawowa)
        AktualizujLinieStawki();
    KwotyZmienione = true;
}

void KwotyZapisu::WybierzStawke(const QString& opis)
{
    IndeksStawki = ListaStawek.indexOf(opis);
    CStawkaVATChange(true);
}

void KwotyZapisu::WybierzNettoBrutto(bool brutto)
{
    NaBrutto = brutto && BruttoDostepne;
    if (!Pobieraj)
        return;
    if (TypVATWybrany && TypVAT == TypBrak)
        return;
    UstawKwoteKsiegi(NaBrutto ? BruttoRazem : NettoRazem);
}

void KwotyZapisu::ZmienPobieraj(bool pobieraj)
{
    Pobieraj = pobieraj;
    WybierzNettoBrutto(NaBrutto);
}

void KwotyZapisu::UstawKwoteKsiegi(Currency x)
{
    Kwota = x;
    Kwota2 = x;
}

void KwotyZapisu::WpiszKwote(Currency x)
{
    Kwota = x;
    Kwota2 = x;
    Pobieraj = false;
    KwotaZaliczki = Kwota2;
}

void KwotyZapisu::WpiszKwote2(Currency x)
{
    Kwota2 = x;
    Kwota = x;
    KwotaZaliczki = Kwota;
}

void KwotyZapisu::UstawNettoBrutto(int nettoBrutto)
{
    NaBrutto = (nettoBrutto & 1) != 0;
    Pobieraj = (nettoBrutto & 2) != 0;
}

int KwotyZapisu::NettoBrutto() const
{
    return (NaBrutto ? 1 : 0) | (Pobieraj ? 2 : 0);
}

Currency KwotyZapisu::KwotaDoKsiegi() const
{
    if (Zaliczka)
        return kZero;
    Currency k;
    if (ZakladkaKolumnWidoczna)
        k = KwotySuma;
    else if (TypVATWybrany && TypVAT == TypWielePozycji)
        k = KwotaZalezne;
    else if (Kwota2Widoczna)
        k = Kwota2;
    else
        k = Kwota;
    if (FakturaKoncowa)
        k += SumaZaliczek;
    return k;
}

void KwotyZapisu::WpiszKwoteKolumny(int pole, Currency x)
{
    if (pole < 0 || pole >= int(KwotyKolumn.size()))
        return;
    KwotyKolumn[std::size_t(pole)] = x;
    Currency suma;
    for (std::size_t i = 0; i < KwotyKolumn.size(); ++i)
        if (KolumnyDostepne[i])
            suma += KwotyKolumn[i];
    KwotySuma = suma;
    Pozostalo2 = WartoscZVAT - KwotySuma;
    if (Zaliczka)
        KwotaZaliczki = KwotySuma;
}

void KwotyZapisu::PokazZakladkeKolumn()
{
    PanelZVATWidoczny = !(TypVATWybrany && TypVAT == TypBrak) && Pobieraj;
    if (PanelZVATWidoczny)
        WartoscZVAT = TypVATWybrany && TypVAT == TypWielePozycji ? KwotaZalezne : Kwota;
    WpiszKwoteKolumny(0, KwotyKolumn[0]);
}

void KwotyZapisu::ZmienKierunek(int kierunek, const QDate& dataWystawienia, const QDate& dataStawek)
{
    PoprzedniKierunek = Kierunek;
    Kierunek = kierunek;
    BruttoDostepne = kierunek != 1;
    if (kierunek == 1)
        NaBrutto = false;   // sales book the net
    if (!(TypVATWybrany && TypVAT == TypWielePozycji))
        DostosujStawkiDoKierunku(false, dataWystawienia, dataStawek);
}

void KwotyZapisu::UstawWieleKolumn(bool wiele, const std::array<bool, 8>& dostepne)
{
    ZakladkaKolumnWidoczna = wiele;
    KolumnyDostepne = wiele ? dostepne : std::array<bool, 8>{};
    KwotaDostepna = !wiele;
    Kwota2Widoczna = !wiele && TypVATWybrany && TypVAT == TypBrak;
}

void KwotyZapisu::ZmienTypVAT(int kod, bool wieleKolumn)
{
    TypVATWybrany = kod >= 0;
    TypVAT = qMax(0, kod);
    const int c = TypVAT;
    const bool zLinia = JedenZ(c, {1, 4, 5, 6, 7, 9});
    const bool eksport = JedenZ(c, {2, 3, 8});
    LiniaGlownaWidoczna = zLinia;
    PanelExportuWidoczny = eksport;
    ZakladkaVATWidoczna = zLinia;
    ZakladkaRejestruWidoczna = zLinia || eksport;
    Kwota2Widoczna = (c == TypBrak || c == TypWielePozycji) && !wieleKolumn;
    ZakladkaPozycjiWidoczna = TypVATWybrany && c == TypWielePozycji;
    if (c == TypWielePozycji)
        Kwota2 = kZero;
    PoleKwotyZapisu* eks = Pole(11);
    if (eksport) {
        BlokadaZmianVAT = true;
        if (eks->Wartosc == kZero)
            eks->Wartosc = Glowna.Netto();
        Glowna.Wyzeruj();
        for (auto& l : stawki_.linie)
            l.linia->Wyzeruj();
        StawkaWidoczna = false;
        for (int id : {10, 12, 13, 15})
            Pole(id)->Wartosc = kZero;
        IndeksStawki = -1;
        StawkaWidoczna = true;
        EtykietaExportu = c == TypSprzedazWDT ? QStringLiteral("0% WDT")
                        : c == TypEksport     ? QStringLiteral("0% Exp")
                                              : QStringLiteral("0% Poza");
        eks->Dostepne = true;
        BlokadaZmianVAT = false;
        EValue0EChange();
    } else if (zLinia) {
        if (LiniaVatZapisu* d = Linia(StawkiVAT.DomyslnaStawka()->Id))
            d->UstawDostepnosc(true, true);
        for (int id : {6, 7, 14, 9})
            Linia(id)->UstawDostepnosc(true, true);
        for (int id : {10, 12, 13})
            Pole(id)->Dostepne = true;
        DKWidoczne = c == TypSprzedazKrajowa;
        Pole(15)->Widoczne_ = DKWidoczne;
        if (eks->Wartosc != kZero) {
            BlokadaZmianVAT = true;
            const Currency x = eks->Wartosc;
            eks->Wartosc = kZero;
            IndeksStawki = ListaStawek.isEmpty() ? -1 : 0;
            CStawkaVATChange(false);
            Glowna.Przeliczaj = true;
            Glowna.UstawNetto(x);
            Glowna.PrzeliczZNetto();
            BlokadaZmianVAT = false;
            EValue0EChange();
        }
        poZmianieNettoGlownego();
    } else {
        TaxFreeDostepny = false;
    }
}

} // namespace qx::book
