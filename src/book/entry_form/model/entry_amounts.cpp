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

QString opisBezProcentu(QString t)
{
    t.remove(u'%');
    return t.trimmed();
}

int indeksBezProcentu(const QStringList& lista, const QString& tekst)
{
    const QString t = opisBezProcentu(tekst);
    if (t.isEmpty())
        return -1;
    for (int i = 0; i < lista.size(); ++i)
        if (opisBezProcentu(lista[i]) == t)
            return i;
    return -1;
}

} // namespace

// --- the model ---

KwotyZapisu::KwotyZapisu()
    : linie_{{{2, std::make_unique<LiniaVatZapisu>(QStringLiteral("23 %"))},
              {3, std::make_unique<LiniaVatZapisu>(QStringLiteral("22 %"))},
              {4, std::make_unique<LiniaVatZapisu>(QStringLiteral("12 %"))},
              {5, std::make_unique<LiniaVatZapisu>(QStringLiteral("8 %"))},
              {6, std::make_unique<LiniaVatZapisu>(QStringLiteral("7 %"))},
              {7, std::make_unique<LiniaVatZapisu>(QStringLiteral("6 %"))},
              {8, std::make_unique<LiniaVatZapisu>(QStringLiteral("5 %"))},
              {14, std::make_unique<LiniaVatZapisu>(QStringLiteral("4 %"))},
              {9, std::make_unique<LiniaVatZapisu>(QStringLiteral("3 %"))}}},
      pola_{{{10, std::make_unique<PoleKwotyZapisu>()},
             {11, std::make_unique<PoleKwotyZapisu>()},
             {12, std::make_unique<PoleKwotyZapisu>()},
             {13, std::make_unique<PoleKwotyZapisu>()},
             {15, std::make_unique<PoleKwotyZapisu>()}}}
{
}

KwotyZapisu::~KwotyZapisu()
{
    // The rate list must not keep pointers into a model that is gone.
    for (const auto& s : StawkiVAT.Stawki())
        if ((s->Linia && s->Linia == Linia(s->Id)) || (s->Pole && s->Pole == Pole(s->Id))) {
            StawkiVAT.OdwiazKontrolki();
            break;
        }
}

const LiniaVatZapisu* KwotyZapisu::Linia(int idStawki) const
{
    for (const auto& l : linie_)
        if (l.id == idStawki)
            return l.linia.get();
    return nullptr;
}

const PoleKwotyZapisu* KwotyZapisu::Pole(int idStawki) const
{
    for (const auto& p : pola_)
        if (p.id == idStawki)
            return p.pole.get();
    return nullptr;
}

LiniaVatZapisu* KwotyZapisu::Linia(int idStawki)
{
    return const_cast<LiniaVatZapisu*>(std::as_const(*this).Linia(idStawki));
}

PoleKwotyZapisu* KwotyZapisu::Pole(int idStawki)
{
    return const_cast<PoleKwotyZapisu*>(std::as_const(*this).Pole(idStawki));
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
    StawkiVAT.OdwiazKontrolki();
    for (auto& l : linie_)
        StawkiVAT.PrzypiszKontrolke(l.id, l.linia.get(), nullptr);
    for (auto& p : pola_)
        if (p.id != 15 || Kierunek == 1)
            StawkiVAT.PrzypiszKontrolke(p.id, nullptr, p.pole.get());
    DKWidoczne = Kierunek == 1;
    Pole(15)->Widoczne_ = DKWidoczne;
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
    IndeksStawki = indeksBezProcentu(ListaStawek, dotad);
    if (Kierunek == 1)
        Linia(7)->UstawNetto(kZero);
    CStawkaVATDropDown();
}

void KwotyZapisu::kopiujGlownaDo(int id)
{
    if (LiniaVatZapisu* l = Linia(id))
        l->KopiujZ(Glowna);
    else if (JedenZ(id, {10, 12, 13, 15}))
        Pole(id)->Wartosc = Glowna.Netto();
}

void KwotyZapisu::KopiujLinieGlownaDoStawki()
{
    BlokadaZmianVAT = true;
    if (IndeksStawki >= 0)
        kopiujGlownaDo(StawkiVAT.IdStawki(TekstStawki()));
    BlokadaZmianVAT = false;
}

void KwotyZapisu::AktualizujLinieStawki()
{
    BlokadaZmianVAT = true;
    if (Glowna.NettoDostepne || Glowna.VatDostepne || Glowna.BruttoDostepne)
        kopiujGlownaDo(StawkiVAT.IdStawki(TekstStawki()));
    PrzeliczSumyVAT();
    BlokadaZmianVAT = false;
}

void KwotyZapisu::WyzerujLinieStawek()
{
    BlokadaZmianVAT = true;
    for (auto& l : linie_)
        l.linia->Wyzeruj();
    for (auto& p : pola_)
        p.pole->Wartosc = kZero;
    BlokadaZmianVAT = false;
}

void KwotyZapisu::WyczyscKwotyVAT()
{
    BlokadaZmianVAT = true;
    StawkaWidoczna = false;
    Glowna.Wyzeruj();
    for (auto& l : linie_)
        l.linia->Wyzeruj();
    for (auto& p : pola_)
        p.pole->Wartosc = kZero;
    Pole(11)->Dostepne = true;
    TaxFreeDostepny = false;
    IndeksStawki = -1;
    StawkaWidoczna = true;
    PrzeliczSumyVAT();
    BlokadaZmianVAT = false;
}

int KwotyZapisu::LiczbaNiezerowychStawek() const
{
    int n = 0;
    for (const auto& l : linie_)
        n += l.linia->CzyNiezerowa() ? 1 : 0;
    for (const auto& p : pola_)
        n += p.id != 11 && p.pole->Wartosc != kZero ? 1 : 0;
    return n;
}

void KwotyZapisu::PrzeliczSumyVAT()
{
    Currency netto, vat, brutto;
    for (const auto& l : linie_) {
        netto += l.linia->Netto();
        vat += l.linia->Vat();
        brutto += l.linia->Brutto();
    }
    for (const auto& p : pola_) {
        netto += p.pole->Wartosc;
        brutto += p.pole->Wartosc;
    }
    NettoRazem = netto;
    VatRazem = vat;
    BruttoRazem = brutto;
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
    IndeksStawki = indeksBezProcentu(ListaStawek, dotad);
}

void KwotyZapisu::WybierzStawkeZZapisu(const KolumnaWiersza& kolumna)
{
    int id = 2;
    for (int kandydat : {2, 3, 4, 5, 6, 7, 8, 14, 9, 10, 12, 13, 15})
        if (const auto* st = StawkiVAT.ZnajdzPoId(kandydat); kolumna(st->KolumnaNetto()).has_value()) {
            id = kandydat;
            break;
        }
    IndeksStawki = indeksBezProcentu(ListaStawek, StawkiVAT.OpisStawki(id));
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
        for (auto& l : linie_)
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
