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

const qx::vat::RegulyKwotStawek kReguly{
    .StawkiLiniiGlownej = qx::vat::RegulyKwotStawek::StawkiLinii::AktywneZListy,
    .OpisDokladny = true,
    .BezStawki = qx::vat::RegulyKwotStawek::BrakStawki::Pomin,
    .PrzeliczenieGlownej = qx::vat::RegulyKwotStawek::Przeliczenie::ZawszeZNetto,
    .ZerowanieOddajeBlokade = false,
    .RozwiniecieListy = qx::vat::RegulyKwotStawek::Rozwiniecie::OtwieraIStosuje,
};

} // namespace

// --- the model ---

KwotyZapisu::KwotyZapisu() : KwotyStawekZapisu(kReguly) {}

KwotyZapisu::~KwotyZapisu() = default;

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
    PokazStawki(Kierunek == 1 ? dataWystawienia : dataOtrzymania, Kierunek, Korekta);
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
    PokazStawki(dataStawek, Kierunek, Korekta);
    if (Kierunek == 1)
        Linia(7)->UstawNetto(kZero);
    CStawkaVATDropDown();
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

void KwotyZapisu::poPrzeliczeniuSum()
{
    WybierzNettoBrutto(NaBrutto);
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
    PokazStawki(dataStawek, Kierunek, Korekta);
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

void KwotyZapisu::poWpisaniuGlownej(KwotaGlownej k)
{
    if (k == KwotaGlownej::Netto && LiniaGlownaWidoczna)
        ustawKwoteZaliczki(Glowna.Netto());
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
        poNettoGlownym();
        poWpisaniuGlownej(KwotaGlownej::Netto);
    } else {
        TaxFreeDostepny = false;
    }
}

} // namespace qx::book
