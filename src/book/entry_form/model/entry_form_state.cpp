// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/entry_form_state.h"
#include "platform/db/connection.h"
#include "vat/rates.h"

namespace qx::book {

using qx::vat::StawkiVAT;

// Holds the state of the entry form from loading to saving. Wczytaj fills it from a stored or
// copied entry and Przygotuj from blank defaults; after that the click and typing handlers change
// one value and recompute what hangs on it. A column change sets the direction and runs on into
// the VAT type change, which refreshes amounts, field layout and the settlement mark. Wiersz,
// Opcje and Sprawdzenia then read the state out without changing it. Amounts live in Kwoty and
// dates in Daty, so a handler updates those first and derives the rest from them.
int KierunekEdytowanegoZapisu = 0;
int ZdarzenieKontrahentaDoZastosowania = 0;

// A negative RodzajKwotyRozrachunku means nobody has chosen yet, so the answer moves with the VAT
// type. Once a kind from 0 to 2 is stored it wins over the type's default, except for the
// multi-position type, which answers 2 whatever is stored.
int FormularzZapisu::RodzajKwoty() const
{
    // "Wiele pozycji VAT" settles what its positions settle ("Inna", fixed).
    const int kod = qMax(0, KodTypu());
    if (kod == TypWielePozycji)
        return 2;
    return RodzajKwotyRozrachunku >= 0 ? RodzajKwotyRozrachunku : DomyslnyRodzajKwotyRozrachunku(kod);
}

void FormularzZapisu::rgKwotaRozrachunkuClick(int rodzaj)
{
    // Out-of-range input is clamped, so 5 becomes 2 and -3 becomes 0. A click therefore cannot
    // bring back the negative "follow the type" state.
    RodzajKwotyRozrachunku = qBound(0, rodzaj, 2);
    KwotaRozrachunkuWybrana = true;
    // "Inna" starts from the positions' amount to settle.
    if (RodzajKwotyRozrachunku == 2)
        WartoscInna = KwotaRozrachunkow;
}

// The typed amount is dropped unless the kind is 2, because the other kinds do not take their
// value from WartoscInna.
void FormularzZapisu::WpiszWartoscDokumentu(Currency x)
{
    if (RodzajKwoty() == 2)
        WartoscInna = x;
}

// Takes over the totals after the positions have changed. The kind passed in is clamped to 0..2,
// so from here on it no longer follows the VAT type.
void FormularzZapisu::PoZmianiePozycji(Currency kwotaZalezna, Currency kwotaRozrachunkow, int rodzaj)
{
    Kwoty->KwotaZalezne = kwotaZalezna;
    // Kwota2 is overwritten just for the multi-position type. With another type it belongs to the
    // form's own amounts and must survive.
    if (Kwoty->TypVATWybrany && Kwoty->TypVAT == TypWielePozycji)
        Kwoty->Kwota2 = kwotaZalezna;
    KwotaRozrachunkow = kwotaRozrachunkow;
    RodzajKwotyRozrachunku = qBound(0, rodzaj, 2);
    if (RodzajKwotyRozrachunku == 2)
        WartoscInna = kwotaRozrachunkow;
}

KwotaRozrachunku FormularzZapisu::KwotaDoRozrachunku() const
{
    ZrodlaKwotyRozrachunku z;
    z.NettoRazem = Kwoty->NettoRazem;
    z.BruttoRazem = Kwoty->BruttoRazem;
    z.BruttoLiniiGlownej = Kwoty->BruttoRazem;
    // Without VAT lines the gross is the book amount (EKwota2's value).
    z.Kwota2 = Kwoty->KwotaDoKsiegi();
    const int kod = qMax(0, KodTypu());
    // Two sources share one slot: the positions' total for the multi-position type, the typed
    // amount otherwise.
    z.KwotaRozrachunkow = kod == TypWielePozycji ? KwotaRozrachunkow : WartoscInna;
    const bool bezVAT = kod == TypBrak || kod == TypWielePozycji;
    // At most one of the two flags is true. Types without VAT lines of their own switch both off;
    // for the rest, a visible VAT tab excludes the main line.
    z.ZakladkaVATWidoczna = !bezVAT && Kwoty->ZakladkaVATWidoczna;
    z.LiniaGlownaWidoczna = !bezVAT && !z.ZakladkaVATWidoczna;
    return WartoscDokumentu(RodzajKwoty(), z);
}

Currency FormularzZapisu::WartoscDoRozliczenia() const
{
    return KwotaDoRozrachunku().Wartosc;
}

// Not clamped at zero: a value of 1000 with 400 settled leaves 600, and with 1200 settled it gives
// -200.
Currency FormularzZapisu::Pozostalo() const
{
    return WartoscDoRozliczenia() - Splaty.Suma;
}

// Kwoty must already hold this entry's amounts, since its direction, rate label and advance mark
// are read below. Fields are assigned directly instead of through the Change handlers, which would
// recalculate the loaded amounts and replace the stored choices.
void FormularzZapisu::Wczytaj(const StanZapisu& s, const KontekstWczytania& k, const FirmaZapisu& f)
{
    Wczytany = s;
    IdZdarzenia = 0;
    KlasyfikacjeNowego.clear();
    DomyslneZastosowane = false;
    Ustawienia = k.Uklad;
    Firma = f;
    // A copy counts as new too: any mode other than Edycja does.
    Nowy = s.Tryb != TrybWczytania::Edycja;
    IdSamochodu = k.IdSamochodu;
    Uklad = s.Kolumny;
    IndeksKolumny = s.IndeksKolumny;
    KolumnaDostepna = s.KolumnaDostepna;
    TypyVAT = s.TypyVAT;
    TypVATDostepny = s.TypVATDostepny;
    IndeksOdliczenia = s.IndeksOdliczenia;
    Daty = s.Daty;
    const WierszZapisu& w = s.Wiersz;
    NumerDowodu = w.NrDokumentu;
    Opis = w.OpisZdarzenia;
    // An edit shows the row's kind and, under "Inna", its WARTOSC; a new
    // entry and a copy follow the VAT type.
    KwotaRozrachunkuWybrana = false;
    // For a multi-position entry the amount to settle is therefore zero until PoZmianiePozycji
    // delivers the positions' total.
    KwotaRozrachunkow = {};
    RodzajKwotyRozrachunku = Nowy ? -1 : qBound(0, w.RodzajKwotyRozrach, 2);
    WartoscInna = Nowy ? Currency() : w.Wartosc;
    Uwagi = w.Uwagi;
    NumerWpisany = s.NumerWpisany;
    ZakupPaliwa = w.ZakupPaliwa != 0;
    MP = w.MP;
    NiePodlega24d = w.NiePodlega24d;
    NiePodlega24dWidoczny = s.NiePodlega24dWidoczny && Kwoty->Kierunek == 2;
    NieRozliczaj = w.NieRozliczaj;
    NieRozliczajRecznie = s.NieRozliczajRecznie;
    IdKontrahenta = w.IdKontrahenta;
    // An empty stored kind is read as K, the same default Przygotuj uses; calling at(0) on an
    // empty string would be out of bounds.
    RodzajKontrahenta = w.TypKontrahenta.isEmpty() ? QChar(u'K') : w.TypKontrahenta.at(0);
    KontrahentNip = w.KontrahentNip;
    KontrahentNazwa = w.KontrahentNazwa;
    KontrahentAdres = w.KontrahentAdres;
    TaxFree = w.TaxFree == 1;
    Marza = MarzaZapisu{};
    Marza.RodzajEwidencji = Ustawienia.Rodzaj;
    MarzaWidoczna = s.MarzaWidoczna;
    DomyslnySposobMarzy = k.SposobKsiegowaniaMarzy;
    Marza.SprzedazBrutto = w.MarzaSprzedaz;
    Marza.ZakupBrutto = w.MarzaZakup;
    // The prices are assigned again after Kliknij so that the stored ones stand whatever the click
    // did to them.
    if (w.Marza) {
        Marza.Kliknij(true, w.SposobKsiegowaniaMarzy);
        Marza.SprzedazBrutto = w.MarzaSprzedaz;
        Marza.ZakupBrutto = w.MarzaZakup;
    }
    Marza.UstawSposobKsiegowaniaMarzy(w.Marza ? w.SposobKsiegowaniaMarzy : 0);
    // The margin is not read from the row but worked out again from both stored prices and the
    // label of the main rate. Main-line amounts stay as loaded, unlike in the member ObliczMarze.
    KwotaMarzy = qx::book::ObliczMarze(Marza.SprzedazBrutto, Marza.ZakupBrutto, Kwoty->Glowna.Etykieta).KwotaMarzy;
    NieDrukujUwag = w.NieDrukujUwag;
    Art89a = ZrodloArt89a{};
    Art89a.IdVAT150 = w.IdVAT150;
    Art89a.NieDotyczy = w.NieDotyczyVAT150;
    Zaliczki = StanZaliczek{};
    Zaliczki.Wczytaj(w.StatusZaliczki, w.IdFryKoncowej, QString(), w.Zaliczka);
    Zaliczki.Zaliczka = Kwoty->Zaliczka;   // as the loader ticked it
    Korekty.Resetuj();
    Korekty.UstawKorekte(w.Korekta != 0);
    Korekty.UstawIdPierwotnego(w.IdPierwotnego);
    Korekty.UstawNumerPierwotnego(w.NrDokumentuPierwotnego);
    // The layout of the type without moving amounts: the loader put them.
    const int c = qMax(0, KodTypu());
    // The code is clamped to 0 when no type is selected, so the second argument carries the
    // difference between "code 0" and "nothing selected".
    PolaTypu = UstawPolaTypuVAT(c, KodTypu() >= 0, Daty.Naliczenia, w.Marza, w.Trojstronna, w.Uslugi);
    // An empty result means the date fields keep the layout they had.
    if (const auto p = UstawPolaDatVAT(c, Firma.MetodaKasowa, MP, Daty.Wystawienia))
        PolaDat = *p;
    Odliczenie = UstawPolaOdliczenia(c, Firma.MetodaKasowa, MP, IndeksOdliczenia);
    Trojstronna = PolaTypu.Trojstronna;
    Uslugi = UslugiZapisu{};
    Uslugi.Widoczne = PolaTypu.UslugiWidoczne;
    Uslugi.Opis = w.OpisUslugi;
    Uslugi.Kliknij(w.Uslugi);
    wczytajOdliczenie(s);
    KierunekEdytowanegoZapisu = Kwoty->Kierunek;
    poTerminie();
}

// Resets the whole form for a blank entry. The order matters: settings and columns first, then
// dates, then VAT lines that need those dates, and last the column or VAT type change that needs
// all of them.
void FormularzZapisu::Przygotuj(const UstawieniaUkladu& u, const FirmaZapisu& f, const QDate& dataKsiegowania,
                                int idSamochodu)
{
    Wczytany = StanZapisu{};
    IdZdarzenia = 0;
    KlasyfikacjeNowego.clear();
    DomyslneZastosowane = false;
    Splaty = {};
    Korekty.Resetuj();
    Zaliczki = StanZaliczek{};
    Trojstronna = TaxFree = false;
    Marza = MarzaZapisu{};
    Marza.RodzajEwidencji = u.Rodzaj;
    KwotaMarzy = Currency();
    Uslugi = UslugiZapisu{};
    NieDrukujUwag = false;
    Art89a = ZrodloArt89a{};
    Ustawienia = u;
    Ustawienia.KosztySamochodu = idSamochodu != 0;
    Firma = f;
    Nowy = true;
    RodzajKwotyRozrachunku = -1;
    WartoscInna = KwotaRozrachunkow = {};
    KwotaRozrachunkuWybrana = false;
    IdSamochodu = idSamochodu;
    Uklad = PrzygotujListyKolumn(Ustawienia);
    // The amounts object is closed and replaced, so no reference into the old one may be kept
    // across this call.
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

    Daty.Kierunek = 1;
    Daty.Ksiegowania = dataKsiegowania;
    Daty.Wystawienia = Daty.Otrzymania = Daty.Naliczenia = dataKsiegowania;
    Daty.WystawieniaDoPodrzednych = Daty.OtrzymaniaDoPodrzednych = dataKsiegowania;
    Daty.Platnosci = dataKsiegowania;
    Daty.UzyskaniaPrzychodu = Ustawienia.Rodzaj == EwidencjaRyczaltu ? dataKsiegowania : Uklad.DataUzyskania;
    Daty.CheckNaliczeniaZaznaczony = true;
    // Runs the path of a typed booking date, which also derives the payment date and decides
    // whether the tax-point box is shown.
    Daty.WpiszDateKsiegowania(dataKsiegowania);
    przygotujOdliczenie(dataKsiegowania);

    Kwoty->Kierunek = 1;
    Kwoty->PoprzedniKierunek = 1;
    // The flag sits in the shared rate table, not in this form. It is cleared right before
    // PrzypiszLinieVAT, here and in CKolumnaChange, so the lines are assigned for the current
    // dates and direction.
    StawkiVAT.LiniePrzypisane = false;
    Kwoty->PrzypiszLinieVAT(Daty.Wystawienia, Daty.Otrzymania);
    Kwoty->DostosujStawkiDoKierunku(true, Daty.Wystawienia, Daty.Ksiegowania);
    Kwoty->WyczyscKwotyVAT();
    Kwoty->UstawNettoBrutto(2);   // "Netto", "Pobieraj"

    TypyVAT = WypelnijTypyVAT(1, {});
    // Must be set before the branch below, because both paths start from this index: a VAT payer
    // begins at 1, others at 0.
    TypyVAT.Indeks = Firma.PlatnikVAT ? 1 : 0;
    TypVATDostepny = Firma.PlatnikVAT;
    KolumnaDostepna = true;
    // Just car entries start with a column. For them CKolumnaChange runs the VAT type change
    // itself; with no column, or when none was found, CTypVATChange is called directly so the
    // layout is still built.
    IndeksKolumny = idSamochodu != 0 ? UstawKolumne(Ustawienia, Uklad, Uklad.KolumnaSamochodu) : -1;
    if (IndeksKolumny >= 0)
        CKolumnaChange(IndeksKolumny);
    else
        CTypVATChange(TypyVAT.Indeks);
    // Evaluated after the branch above, which may have switched the direction from 1 to 2 for a
    // car.
    NiePodlega24dWidoczny = Ustawienia.Rodzaj == EwidencjaKPiR && Kwoty->Kierunek == 2;
}

// Gives -1 when the index lies outside the list: with 5 items, 0 to 4 are valid and 5 or -1 yield
// -1. Callers that need a usable code clamp this to 0; those that must notice a missing selection
// test the sign.
int FormularzZapisu::KodTypu() const
{
    if (TypyVAT.Indeks < 0 || TypyVAT.Indeks >= TypyVAT.Pozycje.size())
        return -1;
    return KodTypuVAT(TypyVAT.Pozycje[TypyVAT.Indeks]);
}

void FormularzZapisu::CKolumnaChange(int indeks)
{
    IndeksKolumny = indeks;
    // A car entry has direction 2 whatever its column says. A negative direction ends the call
    // with the new column index stored and everything else unchanged.
    const int kierunek = IdSamochodu != 0 ? 2 : KierunekZKolumny(Ustawienia, Uklad, indeks);
    if (kierunek < 0)
        return;
    // Daty gets 1 for a column of direction 0, so the tax-point box behaves as for direction 1,
    // while Kwoty receives the real 0.
    Daty.Kierunek = kierunek == 0 ? 1 : kierunek;
    Kwoty->ZmienKierunek(kierunek, Daty.Wystawienia,
                         KwotyZapisu::DataStawek(kierunek, Daty.Ksiegowania, Daty.Otrzymania));
    NiePodlega24dWidoczny = Ustawienia.Rodzaj == EwidencjaKPiR && kierunek == 2;
    // A mark that can no longer be seen is dropped, otherwise it would be saved through Wiersz
    // unnoticed.
    if (!NiePodlega24dWidoczny)
        NiePodlega24d = false;
    const WieleKolumn w = RodzajWielu();
    Kwoty->UstawWieleKolumn(w != WieleNie, DostepneKolumnyKwot(Ustawienia, Uklad, w));
    // Refilled from the current list, after which the index may point at another type. Hence a
    // non-payer is forced back to 0 and CTypVATChange runs even though the user did not touch the
    // type.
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
    // Stored first because KodTypu, here and in the methods called below, reads the type from this
    // index.
    TypyVAT.Indeks = indeks;
    const int c = KodTypu();
    Kwoty->ZmienTypVAT(c, RodzajWielu() != WieleNie);
    Kwoty->PrzeliczSumyVAT();
    // The three-party mark goes in as it stands and comes back as the layout settles it, so the
    // form takes the returned value on the next line.
    PolaTypu = UstawPolaTypuVAT(c < 0 ? 0 : c, c >= 0, Daty.Naliczenia, Marza.Marza, Trojstronna, Uslugi.Zaznaczone);
    Trojstronna = PolaTypu.Trojstronna;
    // A type without the margin clears it; "Usługi" shows with its type.
    if (Marza.Marza && !PolaTypu.Marza)
        cbMarzaClick(false);
    Uslugi.Widoczne = PolaTypu.UslugiWidoczne;
    Uslugi.Kliknij(Uslugi.Zaznaczone);
    if (!Kwoty->TaxFreeDostepny)
        TaxFree = false;
    // The date layout may clear NieRozliczaj, so it has to come before ustawNieRozliczaj, which
    // has the last word on that mark.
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
    // The layout is refreshed for every choice, but net or gross booking changes just when the
    // chosen deduction prescribes one; otherwise the user's setting stays.
    Odliczenie = UstawPolaOdliczenia(qMax(0, KodTypu()), Firma.MetodaKasowa, MP, indeks);
    if (const auto brutto = KsiegujBruttoPoOdliczeniu(indeks))
        Kwoty->WybierzNettoBrutto(*brutto);
}

void FormularzZapisu::CZakupPaliwaClick(bool zaznaczony)
{
    ZakupPaliwa = zaznaczony;
    // Ticking moves the entry to the first VAT type with all its consequences. Unticking does not
    // bring the former type back.
    if (zaznaczony)
        CTypVATChange(0);
}

void FormularzZapisu::CMPClick(bool zaznaczony)
{
    MP = zaznaczony;
    ustawNieRozliczaj();
    // Unticking may reset the receipt date, so it must precede poFakturzeMP, which compares that
    // date with the month picker's reference and rebuilds the months if they differ. Under the
    // cash method the receipt date stays.
    if (!zaznaczony)
        Daty.PoOdznaczeniuFakturyMP(Firma.MetodaKasowa);
    if (const auto p = UstawPolaDatVAT(qMax(0, KodTypu()), Firma.MetodaKasowa, MP, Daty.Wystawienia))
        PolaDat = *p;
    poFakturzeMP();
}

void FormularzZapisu::CTrojstronnaClick(bool zaznaczony)
{
    // A tick is accepted just when the current type offers it. The result is mirrored in PolaTypu
    // so that layout and form agree.
    Trojstronna = zaznaczony && PolaTypu.TrojstronnaDostepna;
    PolaTypu.Trojstronna = Trojstronna;
}

void FormularzZapisu::cbZaliczkaClick(bool zaznaczony)
{
    const KwotyZapisu& k = *Kwoty;
    // The net base comes from whichever input is in use: the main line first, then export field
    // 11, then Kwota2. With a visible main line of net 100 and Kwota2 of 80, the advance is based
    // on 100.
    const Currency netto = k.LiniaGlownaWidoczna    ? k.Glowna.Netto()
                           : k.PanelExportuWidoczny ? k.Pole(11)->Wartosc
                                                    : k.Kwota2;
    Zaliczki.Uwagi = Uwagi;   // the advance's remark replaces or leaves the typed one
    Zaliczki.KliknijZaliczka(zaznaczony, netto);
    Kwoty->Zaliczka = zaznaczony;
    Kwoty->KwotaZaliczki = Zaliczki.KwotaZaliczki;   // from here the amounts keep it
    Kwoty->ZmienPobieraj(Zaliczki.Pobieraj);
    Uwagi = Zaliczki.Uwagi;
}

void FormularzZapisu::UstawKorekte(bool korekta)
{
    // A false result ends the call before the amounts or their lines are touched.
    if (!Korekty.UstawKorekte(korekta))
        return;
    if (!korekta)
        Korekty.Wyczysc();
    Kwoty->Korekta = korekta;
    // The VAT lines are shown again once Kwoty knows the correction mark; called earlier, this
    // would still work with the old one.
    Kwoty->PokazLinieVAT(Daty.Wystawienia, Daty.Otrzymania);
}

void FormularzZapisu::WpiszNumerPierwotnego(const QString& numer)
{
    if (Korekty.NumerEdytowalny())
        Korekty.UstawNumerPierwotnego(numer);
}

KontekstKorekty FormularzZapisu::KontekstWyboruPierwotnego() const
{
    KontekstKorekty k;
    // Zero for a new entry, copies included, so the choice of the original is not tied to an id
    // from the loaded state.
    k.IdZapisu = Nowy ? 0 : Wczytany.IdZapisu;
    k.Edycja = !Nowy;
    k.IdFirmy = Firma.Id;
    k.Kierunek = Kwoty->Kierunek;
    k.DataZapisu = Daty.Ksiegowania;
    k.IdKontrahenta = IdKontrahenta;
    return k;
}

void FormularzZapisu::CNie_RozliczajClick(bool zaznaczony, bool przezUzytkownika)
{
    // Code that calls this on its own behalf must pass false. The manual mark is handed to
    // UstawNieRozliczaj on each later recalculation, and nothing in this method takes it back.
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

// Decides the mark again after a change of VAT type, MP or contractor. The rule gets the loaded
// status and the manual mark as well; when it returns no value, the present setting is kept.
void FormularzZapisu::ustawNieRozliczaj()
{
    StanRozliczenia s;
    s.NowyZapis = Nowy;
    s.DomyslneZastosowane = DomyslneZastosowane;
    s.Status = Wczytany.Wiersz.Status;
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
    // A term of 0 counts as paid at once: 0 days gives true, 14 days false. An entry that is not
    // settled is never shown as paid, and its payment fields are disabled. The payment date itself
    // is computed by the method of the same name in Daty.
    Zaplacono = Daty.Termin == 0 && !NieRozliczaj;
    PlatnosciDostepne = !NieRozliczaj;
}

// Common follow-up of the date handlers, to be called after Daty has changed. VAT lines, the rate
// label and the type's layout all depend on the dates, and the month picker is rebuilt just when
// the receipt date moved.
void FormularzZapisu::poDatach()
{
    Kwoty->PokazLinieVAT(Daty.Wystawienia, Daty.Otrzymania);
    Kwoty->UstawEtykieteStawki5(StawkaRolnaPoZmianie(Daty.Wystawienia));
    PolaTypu = UstawPolaTypuVAT(qMax(0, KodTypu()), KodTypu() >= 0, Daty.Naliczenia, Marza.Marza, false,
                                Uslugi.Zaznaczone);
    // "Usługi" follows the tax-point date.
    Uslugi.Widoczne = PolaTypu.UslugiWidoczne;
    Uslugi.Kliknij(Uslugi.Zaznaczone);
    poDacieOtrzymania();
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
    // Assigned directly and not through WpiszDateNaliczenia, so the date does not count as typed
    // and a later booking date can still move it while the issue date is untyped.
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
    // The typed date has changed the term, so Zaplacono must be decided again: a date that gives a
    // term of 0 marks the entry as paid.
    poTerminie();
}

void FormularzZapisu::B90Click()
{
    Daty.Plus90Dni();
    poDatach();
}

KolumnaZapisuDlaPozycji FormularzZapisu::KolumnaPozycji() const
{
    KolumnaZapisuDlaPozycji k;
    k.RodzajEwidencji = Ustawienia.Rodzaj;
    k.IndeksKolumny = IndeksKolumny;
    k.PrzesuniecieKolumn = Uklad.PrzesuniecieKolumn;
    // With no column selected the index is -1, and value() then returns an empty text instead of
    // failing.
    k.TekstKolumny = Uklad.Kolumny.value(IndeksKolumny);
    k.KwotaK10 = Kwoty->KwotyKolumn[2];
    return k;
}

ParametryPozycjiVAT FormularzZapisu::ParametryPozycji() const
{
    ParametryPozycjiVAT p;
    p.IdKontrahenta = IdKontrahenta;
    p.IdPierwotnego = qMax(0, Korekty.PobierzIdPierwotnego());
    p.NumerDowodu = NumerDowodu;
    // A new entry has an id once its first position drew one.
    p.IdZapisu = Wczytany.IdZapisu;
    p.Kolumna = KolumnaDlaPozycji(KolumnaPozycji());
    p.Fiskalny = Wczytany.Wiersz.Fiskalny;
    p.Korekta = Korekty.CzyKorekta();
    p.NumerPierwotnego = Korekty.PobierzNumerPierwotnego();
    p.DataWystawienia = Daty.WystawieniaDoPodrzednych;
    p.DataOtrzymania = Daty.OtrzymaniaDoPodrzednych;
    p.DataSprzedazy = Daty.Ksiegowania;
    p.FakturaMP = MP;
    p.Marza = Wczytany.Wiersz.Marza;
    p.NieRozliczaj = NieRozliczaj;
    return p;
}

// Puts the loaded values beside the current ones so that the checks can tell what the user
// changed. New fields that need such a comparison must be supplied in both forms.
StanSprawdzen FormularzZapisu::Sprawdzenia() const
{
    StanSprawdzen s;
    s.Nowy = Nowy;
    const StanZapisu& z = Wczytany;
    s.DataZapisuWczytana = z.DataKsiegowaniaWczytana;
    s.DataNaliczeniaVATWczytana = z.DataNaliczeniaVATWczytana;
    s.DataOtrzymaniaWczytana = z.DataOtrzymaniaWczytana;
    s.MiesiacOdliczeniaWczytany = z.MiesiacOdliczeniaWczytany;
    s.IndeksMiesiacaOdliczenia = IndeksMiesiacaOdliczenia();
    s.TerminPlatnosciWczytany = z.TerminPlatnosciWczytany;
    s.KierunekWczytany = z.KierunekWczytany;
    s.TypVATWczytany = z.TypVATWczytany;
    s.WartoscWczytana = z.WartoscWczytana;
    s.WartoscDokumentuWczytana = z.WartoscDokumentuWczytana;
    s.TypKontrahentaWczytany = z.TypKontrahentaWczytany;
    s.IdKontrahentaWczytane = z.IdKontrahentaWczytane;
    s.DataPlatnosciWczytana = z.DataPlatnosciWczytana;
    s.KontrahentUE = z.KontrahentUE;
    s.Zaliczka = Zaliczki.Zaliczka;
    s.Rozrachunkow = Splaty.Liczba;
    s.FakturaKoncowa = Zaliczki.Koncowa;
    s.IdFakturyKoncowej = Zaliczki.IdFakturyKoncowej;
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
    s.WartoscDoRozliczenia = WartoscDoRozliczenia();
    s.KwotaDoKsiegi = Kwoty->KwotaDoKsiegi();
    s.Panel0EWidoczny = Kwoty->PanelExportuWidoczny;
    s.KwotaGlownaWlaczona = Kwoty->Kwota2Widoczna;
    s.PlatnikVAT = Firma.PlatnikVAT;
    // The index is a slot, not a column number: slots 2, 3, 4 and 6 hold columns 10, 11, 12 and
    // 14, as in the table in Opcje.
    s.EK10 = Kwoty->KwotyKolumn[2];
    s.EK11 = Kwoty->KwotyKolumn[3];
    s.EK12 = Kwoty->KwotyKolumn[4];
    s.EK14 = Kwoty->KwotyKolumn[6];
    s.TerminPlatnosci = Daty.Termin;
    s.DataPlatnosci = Daty.Platnosci;
    s.NrDokumentu = NumerDowodu;
    // Without a valid working month the booking date stands in, so an entry booked on 15 March
    // 2024 is checked against year 2024, month 3.
    const QDate miesiac = Firma.MiesiacRoboczy.isValid() ? Firma.MiesiacRoboczy : Daty.Ksiegowania;
    s.RokRoboczy = miesiac.year();
    s.MiesiacRoboczy = miesiac.month();
    s.MP = MP;
    return s;
}

WierszZapisu FormularzZapisu::Wiersz() const
{
    // What the form does not edit stays as loaded.
    WierszZapisu w = Wczytany.Wiersz;
    w.Id = Wczytany.IdZapisu;
    w.IdFirmy = Firma.Id;
    // Rate amounts, rate code and totals are rebuilt below. Left as loaded, they would keep
    // figures of a former rate or type, and types without own VAT lines would save them.
    w.KwotyStawek.clear();
    w.KodStawki.clear();
    w.WartoscNetto = w.WartoscVAT = Currency();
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
    // The date is saved as null just when the box is shown and unticked. A hidden box keeps the
    // date, whatever its tick says.
    w.DataNaliczeniaVAT = Daty.CheckNaliczeniaZaznaczony || !Daty.CheckNaliczeniaWidoczny ? Daty.Naliczenia : QDate();
    w.DataUzyskaniaPrzychodu = Daty.UzyskaniaPrzychodu;
    w.DataPlatnosci = Daty.Platnosci;
    w.MiesiacOdliczeniaVAT = MiesiacOdliczeniaDoZapisu();
    w.IdSamochodu = IdSamochodu;
    w.Korekta = Korekty.CzyKorekta() ? 1 : 0;
    // The original's id is kept for corrections alone, and a negative "none" becomes 0.
    w.IdPierwotnego = Korekty.CzyKorekta() ? qMax(0, Korekty.PobierzIdPierwotnego()) : 0;
    w.NrDokumentuPierwotnego = Korekty.PobierzNumerPierwotnego().trimmed();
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
    w.TaxFree = TaxFree ? 1 : 0;
    w.Trojstronna = Trojstronna;
    w.StatusZaliczki = Zaliczki.StatusDoZapisu();
    // An advance keeps its amount; the book amount is then 0.
    w.Zaliczka = Kwoty->Zaliczka ? Kwoty->KwotaZaliczki : Currency();
    if (kod != TypBrak && kod != TypWielePozycji) {
        // The code stays empty when no rate matches the label or when the rate field is hidden.
        if (const auto* s = StawkiVAT.ZnajdzPoOpisie(Kwoty->TekstStawki()); s && Kwoty->StawkaWidoczna)
            w.KodStawki = s->Kod;
        w.WartoscNetto = Kwoty->Glowna.Netto();
        w.WartoscVAT = Kwoty->Glowna.Vat();
        // Keys are upper-cased so that all of them follow one spelling in the row.
        for (const auto& [nazwa, kwota] : Kwoty->ZapiszKwotyStawek())
            w.KwotyStawek.insert(nazwa.toUpper(), kwota);
        // The export amount is the row's "0E" line: the loader reads it
        // back into the export box by that code.
        if (Kwoty->PanelExportuWidoczny) {
            // Comes after the main line was written because it replaces that line's code, net and
            // VAT.
            w.KodStawki = QStringLiteral("0E");
            w.WartoscNetto = Kwoty->Pole(11)->Wartosc;
            w.WartoscVAT = Currency();
            w.Przeliczaj = 1;
        }
    }
    w.Marza = Marza.Marza;
    w.MarzaSprzedaz = Marza.Marza ? Marza.SprzedazBrutto : Currency();
    w.MarzaZakup = Marza.Marza ? Marza.ZakupBrutto : Currency();
    w.SposobKsiegowaniaMarzy = Marza.Marza ? Marza.Sposob : 0;
    // Hidden by the type the row was loaded with, the mark is not the
    // form's: it stays as it was; otherwise only ticked and shown.
    if (Uslugi.Widoczne || Nowy || kod != Wczytany.Wiersz.TypVAT) {
        w.Uslugi = Uslugi.DoZapisu();
        w.OpisUslugi = w.Uslugi ? Uslugi.Opis : QString();
    }
    // The tick survives in the form while its box is hidden and is merely left out of the row, so
    // returning to a fitting type restores it.
    w.Art28Art100 = Art28Art100 && PolaTypu.Art28Art100Widoczny;
    w.NieDrukujUwag = NieDrukujUwag;
    w.IdVAT150 = Art89a.IdVAT150;
    w.NieDotyczyVAT150 = Art89a.NieDotyczy;
    // Wczytaj reads this amount back into WartoscInna when the entry is edited, which is how a
    // typed value of kind 2 survives saving.
    w.Wartosc = WartoscDoRozliczenia();
    w.RodzajKwotyRozrach = RodzajKwoty();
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
    // The range is checked first because the index is -1 without a column, and operator[] must not
    // be given that.
    o.NumerKolumnyZTekstu = IndeksKolumny >= 0 && IndeksKolumny < Uklad.Kolumny.size()
                                ? NumerKolumnyPozycji(Uklad.Kolumny[IndeksKolumny])
                                : 0;
    // Both tables map a slot of KwotyKolumn to a column number, and 0 means the slot has no column
    // in that register. Slot 4 is column 12 in the book but 5 under EwidencjaRyczaltu, where slots
    // 5 and 7 are skipped and six fields result instead of eight.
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
    o.Zaliczka = Kwoty->Zaliczka;
    // MaRozliczenia stays false: the save reads the settlement rows (with the
    // ids it updates) from the row it holds locked.
    o.PozostaloDoRozliczenia = Pozostalo();
    o.DataOstatniejSplaty = Splaty.Ostatnia;
    o.IdRejestruVATWczytane = Wczytany.IdRejestruVATWczytane;
    o.NrZapisuRejestru = Wczytany.NrZapisuRejestru;
    o.MiesiacOdliczeniaOkreslony = MiesiacOdliczenia.Okreslony();
    // Must stay the same condition as the one in Wiersz, so that this flag is false exactly when
    // the tax-point date is saved as null.
    o.DataNaliczeniaZaznaczona = Daty.CheckNaliczeniaZaznaczony || !Daty.CheckNaliczeniaWidoczny;
    o.TerminDni = Daty.Termin;
    if (Nowy)
        o.Klasyfikacje = KlasyfikacjeNowego;
    return o;
}

void FormularzZapisu::cbMarzaClick(bool zaznaczona)
{
    Marza.RodzajEwidencji = Ustawienia.Rodzaj;
    Marza.Kliknij(zaznaczona, DomyslnySposobMarzy);
    // The margin asks for the advance to be unticked through a flag, which is cleared once
    // handled. The advance handler also calls ZmienPobieraj, so the margin's own setting is
    // applied after it and prevails.
    if (Marza.ZaliczkaOdznaczona && Zaliczki.Zaliczka)
        cbZaliczkaClick(false);
    Marza.ZaliczkaOdznaczona = false;
    Kwoty->ZmienPobieraj(Marza.Pobieraj);
    if (!zaznaczona)
        KwotaMarzy = Currency();
    else
        ObliczMarze();
}

void FormularzZapisu::WpiszCenyMarzy(Currency sprzedazBrutto, Currency zakupBrutto)
{
    Marza.SprzedazBrutto = sprzedazBrutto;
    Marza.ZakupBrutto = zakupBrutto;
    ObliczMarze();
}

void FormularzZapisu::WybierzSposobMarzy(int sposob)
{
    // Marza.Sposob is read back below instead of the argument, so the book amount follows the
    // method that was really stored. With net 100, VAT 23 and a sale price of 1000, method 1 books
    // 100 and method 2 books 977; other methods leave the amount alone.
    Marza.UstawSposobKsiegowaniaMarzy(sposob);
    const LiniaVatZapisu& g = Kwoty->Glowna;
    if (Marza.Sposob == 1)
        Kwoty->UstawKwoteKsiegi(g.Netto());
    else if (Marza.Sposob == 2)
        Kwoty->UstawKwoteKsiegi(Marza.SprzedazBrutto - g.Vat());
}

void FormularzZapisu::ObliczMarze()
{
    // The prefix is required: inside the class the plain name finds this member without parameters
    // and hides the free function.
    const WynikMarzy m = qx::book::ObliczMarze(Marza.SprzedazBrutto, Marza.ZakupBrutto, Kwoty->Glowna.Etykieta);
    KwotaMarzy = m.KwotaMarzy;
    // The main line comes first, then the chosen rate's line and the totals that depend on it. The
    // book amount is set last, from the margin result and the method.
    Kwoty->Glowna.UstawKwotyZBrutto(m.Brutto, m.Vat, m.Netto);
    if (Kwoty->IndeksStawki >= 0)
        Kwoty->AktualizujLinieStawki();
    Kwoty->PrzeliczSumyVAT();
    Kwoty->UstawKwoteKsiegi(KwotaKsiegiMarzy(Marza.Sposob, m, Marza.SprzedazBrutto, Kwoty->Kwota));
}

void FormularzZapisu::cbKoncowaClick(bool zaznaczona, Currency sumaZaliczek)
{
    Zaliczki.Uwagi = Uwagi;
    Zaliczki.KliknijKoncowa(zaznaczona);
    Uwagi = Zaliczki.Uwagi;
    // Read back from Zaliczki because marking a final invoice may change the advance. The sum of
    // earlier advances counts while the mark is ticked and is zeroed when it is removed.
    Kwoty->Zaliczka = Zaliczki.Zaliczka;
    Kwoty->KwotaZaliczki = Zaliczki.KwotaZaliczki;
    Kwoty->FakturaKoncowa = zaznaczona;
    Kwoty->SumaZaliczek = zaznaczona ? sumaZaliczek : Currency();
    Kwoty->ZmienPobieraj(Zaliczki.Pobieraj);
}

void FormularzZapisu::UstawPodzial4000EUR(const Podzial4000EUR& p)
{
    // The column goes first, since changing it sets up the direction and the available column
    // amounts that the next steps write to. Slots 0 and 4 are columns 7 and 12; a part without a
    // value leaves its slot untouched.
    CKolumnaChange(p.IndeksKolumny);
    if (p.EK7)
        Kwoty->WpiszKwoteKolumny(0, *p.EK7);
    if (p.EK12)
        Kwoty->WpiszKwoteKolumny(4, *p.EK12);
}

} // namespace qx::book
