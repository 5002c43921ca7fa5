// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/entry_form_state.h"
#include "vat/rates.h"

namespace qx::book {

using qx::vat::StawkiVAT;

int KierunekEdytowanegoZapisu = 0;
int ZdarzenieKontrahentaDoZastosowania = 0;
int KierunekPozycjiVAT = 0;

QDate DataKsiegowaniaNowegoZapisu(const QDate& dzisiaj, const QDate& poczatekMiesiaca)
{
    if (!poczatekMiesiaca.isValid())
        return dzisiaj;
    const QDate koniec = poczatekMiesiaca.addMonths(1).addDays(-1);
    return dzisiaj >= poczatekMiesiaca && dzisiaj <= koniec ? dzisiaj : koniec;
}

void FormularzZapisu::Przygotuj(const UstawieniaUkladu& u, const FirmaZapisu& f, const QDate& dataKsiegowania,
                                int idSamochodu)
{
    Ustawienia = u;
    Ustawienia.KosztySamochodu = idSamochodu != 0;
    Firma = f;
    Nowy = true;
    IdSamochodu = idSamochodu;
    Uklad = PrzygotujListyKolumn(Ustawienia);
    Kwoty->Zamknij();
    Kwoty = std::make_unique<KwotyZapisu>();
    Daty = DatyZapisu();
    TypyVAT = {};
    PolaTypu = {};
    PolaDat = {};
    Odliczenie = {};
    IndeksOdliczenia = 0;
    NumerDowodu.clear();
    Opis.clear();
    Uwagi.clear();
    NumerWpisany = 0;
    ZakupPaliwa = false;
    MP = false;
    NiePodlega24d = false;
    NieRozliczaj = false;
    NieRozliczajRecznie = false;
    IdKontrahenta = 0;
    RodzajKontrahenta = u'K';
    KontrahentNip.clear();
    KontrahentNazwa.clear();
    KontrahentAdres.clear();
    Wczytany = WierszZapisu();
    NrZapisuRejestru = 0;
    IdRejestruVATWczytane = 0;

    Daty.Kierunek = 1;
    Daty.Ksiegowania = dataKsiegowania;
    Daty.Wystawienia = Daty.Otrzymania = Daty.Naliczenia = dataKsiegowania;
    Daty.WystawieniaDoPodrzednych = Daty.OtrzymaniaDoPodrzednych = dataKsiegowania;
    Daty.Platnosci = dataKsiegowania;
    Daty.UzyskaniaPrzychodu = Ustawienia.Rodzaj == EwidencjaRyczaltu ? dataKsiegowania : Uklad.DataUzyskania;
    Daty.CheckNaliczeniaZaznaczony = true;
    Daty.WpiszDateKsiegowania(dataKsiegowania);

    Kwoty->Kierunek = 1;
    Kwoty->PoprzedniKierunek = 1;
    StawkiVAT.LiniePrzypisane = false;
    Kwoty->PrzypiszLinieVAT(Daty.Wystawienia, Daty.Otrzymania);
    Kwoty->DostosujStawkiDoKierunku(true, Daty.Wystawienia, Daty.Ksiegowania);
    Kwoty->WyczyscKwotyVAT();
    Kwoty->UstawNettoBrutto(2);   // "Netto", "Pobieraj"

    TypyVAT = WypelnijTypyVAT(1, {});
    TypyVAT.Indeks = Firma.PlatnikVAT ? 1 : 0;
    TypVATDostepny = Firma.PlatnikVAT;
    KolumnaDostepna = true;
    IndeksKolumny = idSamochodu != 0 ? UstawKolumne(Ustawienia, Uklad, Uklad.KolumnaSamochodu) : -1;
    if (IndeksKolumny >= 0)
        CKolumnaChange(IndeksKolumny);
    else
        CTypVATChange(TypyVAT.Indeks);
    NiePodlega24dWidoczny = Ustawienia.Rodzaj == EwidencjaKPiR && Kwoty->Kierunek == 2;
}

int FormularzZapisu::KodTypu() const
{
    if (TypyVAT.Indeks < 0 || TypyVAT.Indeks >= TypyVAT.Pozycje.size())
        return -1;
    return KodTypuVAT(TypyVAT.Pozycje[TypyVAT.Indeks]);
}

void FormularzZapisu::CKolumnaChange(int indeks)
{
    IndeksKolumny = indeks;
    const int kierunek = IdSamochodu != 0 ? 2 : KierunekZKolumny(Ustawienia, Uklad, indeks);
    if (kierunek < 0)
        return;
    Daty.Kierunek = kierunek == 0 ? 1 : kierunek;
    Kwoty->ZmienKierunek(kierunek, Daty.Wystawienia,
                         KwotyZapisu::DataStawek(kierunek, Daty.Ksiegowania, Daty.Otrzymania));
    NiePodlega24dWidoczny = Ustawienia.Rodzaj == EwidencjaKPiR && kierunek == 2;
    if (!NiePodlega24dWidoczny)
        NiePodlega24d = false;
    const WieleKolumn w = RodzajWielu();
    Kwoty->UstawWieleKolumn(w != WieleNie, DostepneKolumnyKwot(Ustawienia, Uklad, w));
    TypyVAT = WypelnijTypyVAT(kierunek, TypyVAT);
    if (!Firma.PlatnikVAT)
        TypyVAT.Indeks = 0;
    CTypVATChange(TypyVAT.Indeks);
    if (kierunek == 1)
        MP = Firma.MetodaKasowa;
    KierunekEdytowanegoZapisu = kierunek;
    StawkiVAT.LiniePrzypisane = false;
    Kwoty->PrzypiszLinieVAT(Daty.Wystawienia, Daty.Otrzymania);
}

void FormularzZapisu::CTypVATChange(int indeks)
{
    TypyVAT.Indeks = indeks;
    const int c = KodTypu();
    Kwoty->ZmienTypVAT(c, RodzajWielu() != WieleNie);
    Kwoty->PrzeliczSumyVAT();
    PolaTypu = UstawPolaTypuVAT(c < 0 ? 0 : c, c >= 0, Daty.Naliczenia, false, false, false);
    if (const auto p = UstawPolaDatVAT(c < 0 ? 0 : c, Firma.MetodaKasowa, MP, Daty.Wystawienia)) {
        PolaDat = *p;
        if (PolaDat.NieRozliczajWyczysc)
            NieRozliczaj = false;
    }
    Odliczenie = UstawPolaOdliczenia(c < 0 ? 0 : c, Firma.MetodaKasowa, MP, IndeksOdliczenia);
    ustawNieRozliczaj();
    poTerminie();
}

void FormularzZapisu::COdliczenieVATChange(int indeks)
{
    IndeksOdliczenia = indeks;
    Odliczenie = UstawPolaOdliczenia(qMax(0, KodTypu()), Firma.MetodaKasowa, MP, indeks);
    if (const auto brutto = KsiegujBruttoPoOdliczeniu(indeks))
        Kwoty->WybierzNettoBrutto(*brutto);
}

void FormularzZapisu::CZakupPaliwaClick(bool zaznaczony)
{
    ZakupPaliwa = zaznaczony;
    if (zaznaczony)
        CTypVATChange(0);
}

void FormularzZapisu::CMPClick(bool zaznaczony)
{
    MP = zaznaczony;
    ustawNieRozliczaj();
    if (!zaznaczony)
        Daty.PoOdznaczeniuFakturyMP(Firma.MetodaKasowa);
    if (const auto p = UstawPolaDatVAT(qMax(0, KodTypu()), Firma.MetodaKasowa, MP, Daty.Wystawienia))
        PolaDat = *p;
}

void FormularzZapisu::CNie_RozliczajClick(bool zaznaczony, bool przezUzytkownika)
{
    if (przezUzytkownika)
        NieRozliczajRecznie = true;
    NieRozliczaj = zaznaczony;
    poTerminie();
}

void FormularzZapisu::UstawRodzajKontrahenta(QChar rodzaj)
{
    RodzajKontrahenta = rodzaj;
    ustawNieRozliczaj();
}

void FormularzZapisu::UstawKontrahenta(int id)
{
    IdKontrahenta = id;
    ustawNieRozliczaj();
}

void FormularzZapisu::ustawNieRozliczaj()
{
    StanRozliczenia s;
    s.NowyZapis = Nowy;
    s.NieRozliczajRecznie = NieRozliczajRecznie;
    s.MetodaKasowa = Firma.MetodaKasowa;
    s.TypBrak = KodTypu() <= 0;
    s.FakturaMP = MP;
    s.IdKontrahenta = IdKontrahenta;
    s.RodzajKontrahenta = RodzajKontrahenta;
    s.Rozliczanie = Firma.Rozliczanie;
    if (const auto v = UstawNieRozliczaj(s))
        NieRozliczaj = *v;
    poTerminie();
}

void FormularzZapisu::poTerminie()
{
    Zaplacono = Daty.Termin == 0 && !NieRozliczaj;
    PlatnosciDostepne = !NieRozliczaj;
}

void FormularzZapisu::poDatach()
{
    Kwoty->PokazLinieVAT(Daty.Wystawienia, Daty.Otrzymania);
    Kwoty->UstawEtykieteStawki5(StawkaRolnaPoZmianie(Daty.Wystawienia));
    PolaTypu = UstawPolaTypuVAT(qMax(0, KodTypu()), KodTypu() >= 0, Daty.Naliczenia, false, false, false);
}

void FormularzZapisu::WpiszDateKsiegowania(const QDate& d)
{
    Daty.WpiszDateKsiegowania(d);
    poDatach();
    poTerminie();
}

void FormularzZapisu::WpiszDateWystawienia(const QDate& d)
{
    Daty.WpiszDateWystawienia(d);
    poDatach();
    poTerminie();
}

void FormularzZapisu::WpiszDateOtrzymania(const QDate& d)
{
    Daty.WpiszDateOtrzymania(d);
    poDatach();
}

void FormularzZapisu::WpiszDateNaliczenia(const QDate& d)
{
    Daty.WpiszDateNaliczenia(d);
    poDatach();
}

void FormularzZapisu::CzyDataNaliczeniaClick(bool zaznaczony)
{
    Daty.CheckNaliczeniaZaznaczony = zaznaczony;
    const DataNaliczenia n = UstawDateNaliczenia(zaznaczony, Daty.Naliczenia, Daty.Wystawienia);
    Daty.Naliczenia = n.Data;
}

void FormularzZapisu::WpiszTermin(int dni)
{
    Daty.WpiszTermin(dni);
    poTerminie();
}

void FormularzZapisu::WpiszDatePlatnosci(const QDate& d)
{
    Daty.WpiszDatePlatnosci(d);
    poTerminie();
}

void FormularzZapisu::B90Click()
{
    Daty.Plus90Dni();
    poDatach();
}

StanSprawdzen FormularzZapisu::Sprawdzenia() const
{
    StanSprawdzen s;
    s.Nowy = Nowy;
    s.RodzajEwidencji = Ustawienia.Rodzaj;
    s.RodzajEwidencjiRokuZapisu = Ustawienia.Rodzaj;
    s.Kierunek = Kwoty->Kierunek;
    s.MetodaKasowa = Firma.MetodaKasowa;
    s.IdKontrahenta = IdKontrahenta;
    s.TypKontrahenta = QString(RodzajKontrahenta);
    s.NieRozliczaj = NieRozliczaj;
    s.DataZapisu = Daty.Ksiegowania;
    s.DataNaliczeniaVAT = Daty.Naliczenia;
    s.DataOtrzymania = Daty.Otrzymania;
    s.IndeksTypuVAT = TypyVAT.Indeks;
    s.KodTypuVAT = qMax(0, KodTypu());
    s.ListaKolumnWidoczna = true;
    s.KolumnaWybrana = IndeksKolumny >= 0;
    s.StawkaWidoczna = Kwoty->LiniaGlownaWidoczna && Kwoty->StawkaWidoczna;
    s.StawkaWybrana = Kwoty->IndeksStawki >= 0;
    s.IndeksKolumny = IndeksKolumny;
    s.PrzesuniecieKolumn = Uklad.PrzesuniecieKolumn;
    s.KolumnyWidoczne = Kwoty->ZakladkaKolumnWidoczna;
    s.Pobieraj = Kwoty->Pobieraj;
    s.PozostaloDoRozdzielenia = Kwoty->Pozostalo2;
    s.SumaKolumn = Kwoty->KwotySuma;
    s.WartoscDoRozliczenia = Kwoty->NaBrutto ? Kwoty->BruttoRazem : Kwoty->NettoRazem;
    s.KwotaDoKsiegi = Kwoty->KwotaDoKsiegi();
    s.Panel0EWidoczny = Kwoty->PanelExportuWidoczny;
    s.KwotaGlownaWlaczona = Kwoty->Kwota2Widoczna;
    s.PlatnikVAT = Firma.PlatnikVAT;
    s.EK10 = Kwoty->KwotyKolumn[2];
    s.EK11 = Kwoty->KwotyKolumn[3];
    s.EK12 = Kwoty->KwotyKolumn[4];
    s.EK14 = Kwoty->KwotyKolumn[6];
    s.TerminPlatnosci = Daty.Termin;
    s.DataPlatnosci = Daty.Platnosci;
    s.NrDokumentu = NumerDowodu;
    const QDate miesiac = Firma.MiesiacRoboczy.isValid() ? Firma.MiesiacRoboczy : Daty.Ksiegowania;
    s.RokRoboczy = miesiac.year();
    s.MiesiacRoboczy = miesiac.month();
    s.MP = MP;
    return s;
}

WierszZapisu FormularzZapisu::Wiersz() const
{
    // What the form does not show stays as loaded; the amounts are the
    // form's own.
    WierszZapisu w = Wczytany;
    w.KwotyStawek.clear();
    w.KodStawki.clear();
    w.WartoscNetto = w.WartoscVAT = Currency();
    if (Kwoty->Zaliczka)
        w.Zaliczka = Kwoty->KwotaZaliczki;
    w.IdFirmy = Firma.Id;
    w.IdKontrahenta = IdKontrahenta;
    w.TypKontrahenta = QString(RodzajKontrahenta);
    w.KontrahentNip = KontrahentNip;
    w.KontrahentNazwa = KontrahentNazwa;
    w.KontrahentAdres = KontrahentAdres;
    w.OpisZdarzenia = Opis;
    w.NrDokumentu = NumerDowodu.trimmed();
    w.Uwagi = Uwagi;
    w.DataZapisu = Daty.Ksiegowania;
    w.DataWystawieniaFaktury = Daty.Wystawienia;
    w.DataOdbioruFaktury = Daty.Otrzymania;
    w.DataNaliczeniaVAT = Daty.CheckNaliczeniaZaznaczony || !Daty.CheckNaliczeniaWidoczny ? Daty.Naliczenia : QDate();
    w.DataUzyskaniaPrzychodu = Daty.UzyskaniaPrzychodu;
    w.DataPlatnosci = Daty.Platnosci;
    w.IdSamochodu = IdSamochodu;
    w.ZakupPaliwa = ZakupPaliwa ? 1 : 0;
    w.MP = MP;
    w.NiePodlega24d = NiePodlega24d;
    w.NieRozliczaj = NieRozliczaj;
    const int kod = qMax(0, KodTypu());
    w.TypVAT = kod;
    w.OdliczenieVAT = KodOdliczeniaVAT(Kwoty->Kierunek, IndeksOdliczenia);
    w.BezOdliczeniaTyp = BezOdliczeniaTyp(IndeksOdliczenia);
    w.NettoBrutto = Kwoty->NettoBrutto();
    w.KwotaZapisu = Kwoty->KwotaDoKsiegi();
    w.Przeliczaj = Kwoty->Glowna.Przeliczaj ? 1 : 0;
    if (kod != TypBrak && kod != TypWielePozycji) {
        if (const auto* s = StawkiVAT.ZnajdzPoOpisie(Kwoty->TekstStawki()); s && Kwoty->StawkaWidoczna)
            w.KodStawki = s->Kod;
        w.WartoscNetto = Kwoty->Glowna.Netto();
        w.WartoscVAT = Kwoty->Glowna.Vat();
        for (const auto& [nazwa, kwota] : Kwoty->ZapiszKwotyStawek())
            w.KwotyStawek.insert(nazwa.toUpper(), kwota);
        if (Kwoty->PanelExportuWidoczny)
            w.WartoscNetto = Kwoty->Pole(11)->Wartosc;
    }
    // The amount to settle: the gross of a VAT document, else the book amount.
    w.Wartosc = kod == TypBrak || kod == TypWielePozycji ? w.KwotaZapisu : Kwoty->BruttoRazem;
    w.RodzajKwotyRozrach = kod == TypBrak || kod == TypWielePozycji ? 0 : 1;
    return w;
}

OpcjeZapisu FormularzZapisu::Opcje(bool doBufora) const
{
    OpcjeZapisu o;
    o.Nowy = Nowy;
    o.ZapisDoBufora = doBufora;
    o.OperacjeBezposrednie = Firma.OperacjeBezposrednie;
    o.Historia = Firma.Historia;
    o.RodzajEwidencji = Ustawienia.Rodzaj;
    o.NowyWzorKPiR = Ustawienia.NowyWzorKPiR;
    o.IndeksKolumny = IndeksKolumny;
    o.PrzesuniecieKolumn = Uklad.PrzesuniecieKolumn;
    o.NumerKolumnyZTekstu = IndeksKolumny >= 0 && IndeksKolumny < Uklad.Kolumny.size()
                                ? NumerKolumnyPozycji(Uklad.Kolumny[IndeksKolumny])
                                : 0;
    static constexpr std::array<int, 8> numeryKsiegi{7, 8, 10, 11, 12, 13, 14, 16};
    static constexpr std::array<int, 8> numeryStawek{1, 2, 3, 4, 5, 0, 6, 0};
    for (int i = 0; i < 8; ++i) {
        const int n = Ustawienia.Rodzaj == EwidencjaRyczaltu ? numeryStawek[i] : numeryKsiegi[i];
        if (n != 0)
            o.Pola.append(PoleKolumny{n, Kwoty->KwotyKolumn[i], Kwoty->KolumnyDostepne[i]});
    }
    const int kod = qMax(0, KodTypu());
    o.IndeksTypuVAT = TypyVAT.Indeks;
    o.WielePozycjiVAT = kod == TypWielePozycji;
    o.WariantVAT7 = WariantVAT7(kod, Kwoty->Kierunek);
    o.NumerWpisany = NumerWpisany;
    o.NrZapisuRejestru = NrZapisuRejestru;
    o.IdRejestruVATWczytane = IdRejestruVATWczytane;
    o.Zaliczka = Kwoty->Zaliczka;
    o.DataNaliczeniaZaznaczona = Daty.CheckNaliczeniaZaznaczony || !Daty.CheckNaliczeniaWidoczny;
    o.TerminDni = Daty.Termin;
    return o;
}

} // namespace qx::book
