// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT type and deduction of the register entry, and the dates that
// follow one another.
#include "vat/entries/model.h"
#include "model_constants.h"
#include "vat/rates.h"
#include "vat/vat_types.h"

namespace qx::vat {

using entries_model::kZero;
using entries_model::kOd2014;

// StatusNaDzien is an optional callback; without it every date gets a default StatusMP.
StatusMP FormularzZapisuRejestru::status(const QDate& d) const
{
    return StatusNaDzien ? StatusNaDzien(d) : StatusMP{};
}

// Fills the list once: while TypyVAT holds names, further calls return at once. The list must be
// emptied before a changed direction or variant can show.
void FormularzZapisuRejestru::WypelnijTypyVAT(int poprzedniTypPozycji)
{
    if (!TypyVAT.isEmpty())
        return;
    const int dotad = IndeksTypu;
    const TypyVATRejestru t = TypyVATDoWyboru(PozycjaVAT(), Kierunek, Rejestr.WariantVat7);
    TypyVAT = t.Pozycje;
    if (PozycjaVAT()) {
        IndeksTypu = -1;
        const bool byl = TypVATDostepny;
        // UstawTypVAT does nothing while TypVATDostepny is false, so the flag is raised for this
        // one call. The index was reset to -1 beforehand, and a name that is not on the new list
        // leaves it at -1.
        TypVATDostepny = true;
        UstawTypVAT(poprzedniTypPozycji);
        TypVATDostepny = byl;
    } else if (t.Koniec) {
        IndeksTypu = 0;
        return;
    } else {
        // The earlier index survives if it still fits the new list: with four names, 3 is kept
        // while 4 or -1 becomes 0.
        IndeksTypu = dotad >= 0 && dotad < TypyVAT.size() ? dotad : 0;
    }
    TypVATDostepny = TypyVAT.size() > 1;
}

// Goes from index to text to code, giving 0 when nothing valid is selected. The qualified call is
// needed because this member hides the free function of the same name.
int FormularzZapisuRejestru::KodTypuVAT() const
{
    return IndeksTypu >= 0 && IndeksTypu < TypyVAT.size() ? qx::vat::KodTypuVAT(TypyVAT[IndeksTypu]) : 0;
}

// Selects by code but does not run CTypVATChange, unlike WybierzTypVAT. Code 0 asks for the
// default, which depends on the register's variant.
void FormularzZapisuRejestru::UstawTypVAT(int kod)
{
    if (!TypVATDostepny)
        return;
    if (kod == 0)
        kod = Rejestr.WariantVat7 == 1 ? TypSprzedazKrajowa : TypZakupKrajowy;
    IndeksTypu = int(TypyVAT.indexOf(NazwaTypuVAT(kod)));
}

// Ignores TypVATDostepny. Text that is not on the list gives -1, and CTypVATChange then skips
// everything but the settlement amount.
void FormularzZapisuRejestru::WybierzTypVAT(const QString& tekst)
{
    IndeksTypu = int(TypyVAT.indexOf(tekst));
    CTypVATChange();
}

// Brings the form in line with the selected type. The amount moves along: to field 11 for the
// types of CzyTypEksportowy, and back to the main line as net when a domestic or reverse-charge
// type follows.
void FormularzZapisuRejestru::CTypVATChange()
{
    const bool wybrany = IndeksTypu >= 0 && IndeksTypu < TypyVAT.size();
    const int kod = KodTypuVAT();
    if (wybrany) {
        PoleKwotyZapisu* eksport = Pole(11);
        if (CzyTypEksportowy(kod)) {
            GrupaStawkiWidoczna = false;
            PanelEksportuWidoczny = true;
            ZakladkaVATWidoczna = false;
            eksport->Dostepne = true;
            TaxFreeDostepny = kod == TypEksport && eksport->Wartosc != kZero;
        } else {
            GrupaStawkiWidoczna = true;
            PanelEksportuWidoczny = false;
            ZakladkaVATWidoczna = true;
        }
        FakturaMPDostepna = !PozycjaVAT();
        if (CzyTypEksportowy(kod)) {
            BlokadaZmianVAT = true;
            if (eksport->Wartosc == kZero)
                eksport->Wartosc = Glowna.Netto();
            Glowna.Wyzeruj();
            for (auto& l : stawki_.linie)
                l.linia->Wyzeruj();
            for (int id : {10, 12, 13, 15})
                Pole(id)->Wartosc = kZero;
            IndeksStawki = -1;
            StawkaWidoczna = true;
            EtykietaEksportu = kod == TypSprzedazWDT ? QStringLiteral("0% WDT")
                               : kod == TypEksport   ? QStringLiteral("0% Exp")
                                                     : QStringLiteral("0% Poza");
            // Evaluated again because field 11 may have been filled only just above, after the
            // first evaluation.
            TaxFreeDostepny = kod == TypEksport && eksport->Wartosc != kZero;
            PrzeliczSumyVAT();
            BlokadaZmianVAT = false;
        } else if (kod != TypBrak && kod != TypWielePozycji) {
            // Both lookups may give nothing, in which case no default rate line is opened.
            if (TStawkaVAT* d = StawkiVAT.DomyslnaStawka())
                if (LiniaVatZapisu* l = Linia(d->Id))
                    l->UstawDostepnosc(true, true);
            for (int id : {7, 14, 9})
                Linia(id)->UstawDostepnosc(true, true);
            for (int id : {10, 12, 13, 15})
                Pole(id)->Dostepne = true;
            if (eksport->Wartosc != kZero) {
                BlokadaZmianVAT = true;
                // The amount is saved before the field is zeroed, a rate is chosen next, and only
                // then is the amount entered as net. With 100 in field 11, the field ends at 0 and
                // 100 goes to WpiszNettoGlowne after the lock is released.
                const Currency kwota = eksport->Wartosc;
                eksport->Wartosc = kZero;
                TaxFreeDostepny = false;
                TaxFree = false;
                IndeksStawki = ListaStawek.isEmpty() ? -1 : 0;
                StawkaWidoczna = true;
                CStawkaVATChange(true);
                Glowna.Przeliczaj = true;
                BlokadaZmianVAT = false;
                WpiszNettoGlowne(kwota);
                AktualizujLinieStawki();
            }
        }
        TrojstronnaDostepna =
            kod == TypSprzedazWDT || kod == TypZakupWNT || kod == TypDostawaC212 || kod == TypSprzedazPozaKrajem;
        // Clears the tick so that it does not outlive a change to a type that does not allow it.
        if (!TrojstronnaDostepna)
            Trojstronna = false;
        PodpisArt28 = PodpisArt28Art100(kod, DataNaliczenia);
        Art28Art100Widoczny = !PodpisArt28.isEmpty();
        UslugiWidoczne = Art28Art100Widoczny && kod == TypSprzedazPozaKrajem;
        OpisUslugiWidoczny = UslugiWidoczne && Uslugi;
        ustawCNieRozliczaj();
        UstawDomyslneRozliczanie(NadawcaInny);
    }
    if (PoPrzygotowaniu)
        UstawDomyslnaKwoteRozrachunku();
}

int FormularzZapisuRejestru::TrybOdliczeniaRejestru() const
{
    return KodOdliczeniaVAT(Kierunek, IndeksOdliczenia);
}

int FormularzZapisuRejestru::BezOdliczeniaTypZapisu() const
{
    return BezOdliczeniaTyp(IndeksOdliczenia);
}

void FormularzZapisuRejestru::UstawOdliczenieVATZSumy(int suma)
{
    IndeksOdliczenia = UstawOdliczenieVAT(suma, false);
}

void FormularzZapisuRejestru::WybierzOdliczenie(int indeks)
{
    IndeksOdliczenia = indeks;
    // The index has to be stored first, because the refresh reads IndeksOdliczenia.
    OdswiezPolaDatIOdliczenia();
    RodzajKwotyDoNadrzednego = indeks == 0 ? KwotaNetto : KwotaBrutto;
}

// Tries the targets in order and offers the type list only when it is enabled and not empty.
FormularzZapisuRejestru::CelFokusu FormularzZapisuRejestru::FokusPoWyborzeKontrahenta() const
{
    if (TypVATDostepny && !TypyVAT.isEmpty())
        return CelFokusu::TypVAT;
    if (!GrupaStawkiWidoczna)
        return CelFokusu::Eksport;
    return StawkaWidoczna ? CelFokusu::Stawka : CelFokusu::ZakladkaVAT;
}

void FormularzZapisuRejestru::UstawPolaDatFormularza()
{
    const int kod = KodTypuVAT();
    // The flag keeps the method from being entered again while it changes fields. With TypBrak the
    // form keeps its previous date fields.
    if (kod == TypBrak || blokadaPolDat_)
        return;
    blokadaPolDat_ = true;
    const bool mp = status(DataWystawienia).MalyPodatnik;
    if (const auto p = UstawPolaDat(kod, mp, FakturaMP, DataWystawienia)) {
        PolaDat = *p;
        if (p->FakturaMP)
            FakturaMP = *p->FakturaMP;
        FakturaMPDostepna = p->FakturaMPDostepna;
        // Only ever ticks the box; a false value here does not untick it.
        if (p->CheckNaliczeniaZaznacz)
            NaliczenieOkreslone = true;
    }
    blokadaPolDat_ = false;
}

void FormularzZapisuRejestru::UstawPolaOdliczeniaFormularza()
{
    PolaOdliczenia = UstawPolaOdliczenia(KodTypuVAT(), status(DataWystawienia).MalyPodatnik, FakturaMP, IndeksOdliczenia);
}

// Dates go first: UstawPolaDatFormularza may change FakturaMP, which the deduction fields then
// read.
void FormularzZapisuRejestru::OdswiezPolaDatIOdliczenia()
{
    UstawPolaDatFormularza();
    UstawPolaOdliczeniaFormularza();
}

void FormularzZapisuRejestru::KliknijUslugi(bool zaznaczone)
{
    Uslugi = zaznaczone;
    OpisUslugiWidoczny = UslugiWidoczne && Uslugi;
}

void FormularzZapisuRejestru::KliknijZnacznik(Pole3 ktore, bool zaznaczone)
{
    switch (ktore) {
    case Pole3::FakturaMP:
        FakturaMP = zaznaczone;
        break;
    case Pole3::Korekta:
        Korekta = zaznaczone;
        break;
    case Pole3::Fiskalny:
        Fiskalny = zaznaczone;
        break;
    }
    UstawDomyslneRozliczanie(ktore == Pole3::FakturaMP ? NadawcaFakturaMP : NadawcaInny);
    OdswiezPolaDatIOdliczenia();
    NumerPierwotnegoDostepny = Korekta;
    // When the MP tick is removed for someone who is not a small taxpayer, the receipt date falls
    // back to the issue date. Passing false keeps it from being marked as entered by hand.
    if (ktore == Pole3::FakturaMP && !zaznaczone && !MalyPodatnik) {
        DataOtrzymania = DataWystawienia;
        EDataOtrzymaniaChange(false);
    }
    PokazLinieStawek();
}

// --- dates ---

void FormularzZapisuRejestru::WpiszDateWystawienia(const QDate& d)
{
    DataWystawienia = d;
    EDataWystawieniaChange(true, false);
}

void FormularzZapisuRejestru::WpiszDateZapisu(const QDate& d)
{
    DataZapisu = d;
    EDataWystawieniaChange(false, true);
}

void FormularzZapisuRejestru::WpiszDateOtrzymania(const QDate& d)
{
    DataOtrzymania = d;
    EDataOtrzymaniaChange(true);
}

void FormularzZapisuRejestru::WpiszDateNaliczenia(const QDate& d)
{
    DataNaliczenia = d;
    // Stops later issue dates from overwriting this one, except those before kOd2014.
    RecznaNaliczenia = true;
    PokazLinieStawek();
}

void FormularzZapisuRejestru::WpiszDateWystawienia2(const QDate& d)
{
    DataWystawienia2 = d;
    DataWystawienia = d;
    RecznaWystawienia = true;
    if (!RecznaNaliczenia)
        DataNaliczenia = d;
    poTerminie();
}

// Unticking changes only the displayed text; DataNaliczenia keeps its value until the box is
// ticked again and the issue date is copied in.
void FormularzZapisuRejestru::KliknijNaliczenieOkreslone(bool zaznaczone)
{
    NaliczenieOkreslone = zaznaczone;
    if (zaznaczone) {
        FormatNaliczenia.clear();
        DataNaliczenia = DataWystawienia;
    } else {
        FormatNaliczenia = QStringLiteral("nie określono");
    }
}

void FormularzZapisuRejestru::B90Click()
{
    // Counts from the booking date: 2012-12-31 plus 90 days is 2013-03-31, while 2013-01-10 plus
    // 180 days is 2013-07-09.
    DataOtrzymania = DataZapisu.addDays(DniB90(DataZapisu));
    EDataOtrzymaniaChange(false);
}

void FormularzZapisuRejestru::EDataOtrzymaniaChange(bool zPickera)
{
    if (zPickera)
        RecznaOtrzymania = true;
    // The reference month follows the receipt date whether it was picked or computed.
    MiesiacOdniesienia = DataOtrzymania;
    PokazLinieStawek();
}

// The flags say which date was changed. Only a new issue date updates the taxpayer status and the
// dependent dates; the rate variant, the B90 caption and the field states are refreshed on every
// call.
void FormularzZapisuRejestru::EDataWystawieniaChange(bool zWystawienia, bool zZapisu)
{
    if (zWystawienia) {
        const StatusMP s = status(DataWystawienia);
        MalyPodatnik = s.MalyPodatnik;
        VatKwartalny = s.KwartalnyVAT;
        RecznaWystawienia = true;
        DataWystawienia2 = DataWystawienia;
        if (DataZapisuDostepna)
            DataZapisu = DataWystawienia;
        poTerminie();
        // The tax date follows the issue date until it is typed by hand; before kOd2014 it follows
        // even then.
        if (!RecznaNaliczenia || DataWystawienia < kOd2014)
            DataNaliczenia = DataWystawienia;
    }
    UstawWariantStawki5(StawkaSzescProcent(DataWystawienia));
    if (zZapisu)
        PokazLinieStawek();
    // Must come after the block above, which may have just replaced DataZapisu.
    PodpisB90 = OpisB90(DataZapisu);
    UstawPolaOdliczeniaFormularza();
    UstawPolaDatFormularza();
}

} // namespace qx::vat
