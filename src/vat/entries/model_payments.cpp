// SPDX-License-Identifier: GPL-3.0-or-later
// Payments and settlement of the register entry, and the part of preparing
// the form that the register and the mode decide.
#include "vat/entries/model.h"
#include "model_constants.h"
#include "core/session/session_records.h"
#include "vat/rates.h"
#include "vat/vat_types.h"

namespace qx::vat {

using entries_model::kZero;
using entries_model::kOd2014;

void FormularzZapisuRejestru::Przygotuj(const TRejestrBiezacy& rejestr, const QString& nazwa, int tryb, bool kopia)
{
    Rejestr = rejestr;
    NazwaRejestru = nazwa;
    Tryb = tryb;
    Kopia = kopia && tryb == 1;
    Kierunek = KierunekRejestru(rejestr.WariantVat7);
    Rozliczanie = AktualnaFirma.Rozliczanie;
    OperacjeBezposrednie = AktualnyUzytkownik.OperacjeBezposrednie;
    Podpis = PodpisFormularzaRejestru(tryb == 1);
    NaglowekRejestru = QStringLiteral("Rejestr VAT : ") + nazwa;

    // Buffer: a user without the direct right saves to the buffer only and
    // may not change an entry that has left it, except by copying.
    DoBuforaWidoczny = OperacjeBezposrednie;
    const bool wBuforze = tryb == 2 && IdFirmyZapisu < 0;
    ObrazBuforaWidoczny = !OperacjeBezposrednie || wBuforze;
    ZapiszDostepny = OperacjeBezposrednie || tryb == 1 || wBuforze;

    DataZapisuWidoczna = Kierunek == 1;
    FiskalnyWidoczny = Kierunek == 1;
    if (!OperacjaZPoziomuKsiegi) {
        KorektaWidoczna = rejestr.RodzajDokumentu == 3;
        if (!KorektaWidoczna)
            Korekta = rejestr.RodzajDokumentu == 2;
    }
    OpisUslugiWidoczny = false;

    // Every line of a margin register counts from gross.
    Glowna.OdBrutto = rejestr.Marza;
    for (auto& l : stawki_.linie)
        l.linia->OdBrutto = rejestr.Marza;
    GrupaMarzyWidoczna = rejestr.Marza;
    Marza = rejestr.Marza;

    if (!StawkiVAT.LiniePrzypisane) {
        stawki_.Przypisz(Kierunek);
        StawkiVAT.LiniePrzypisane = true;
    }
    const StatusMP s = status(DataWystawienia);
    MalyPodatnik = s.MalyPodatnik;
    VatKwartalny = s.KwartalnyVAT;

    TypyVAT.clear();
    TypVATDostepny = true;
    WypelnijTypyVAT();
    if (rejestr.Marza) {
        UstawTypVAT(TypSprzedazKrajowa);
        TypVATDostepny = false;
    }
    OdswiezListeStawek();
    PrzeliczSumyVAT();
    SynchronizujLinieVAT = true;
    if (tryb == 1 && !kopia)
        Glowna.UstawDostepnosc(false, true);
}

// --- payments ---

void FormularzZapisuRejestru::poTerminie()
{
    DataPlatnosci = DataWystawienia.addDays(Termin);
    DataPlatnosciWTabulacji = Termin != 0;
    if (Termin != 0) {
        ZaplaconoWidoczne = false;
        PrzeliczPozostalo(Splaty);
    } else {
        ZaplaconoWidoczne = !NieRozliczaj;
    }
}

void FormularzZapisuRejestru::WpiszTermin(int dni)
{
    Termin = qBound(-1000, dni, 1000);
    poTerminie();
}

void FormularzZapisuRejestru::WpiszDatePlatnosci(const QDate& d)
{
    DataPlatnosci = d;
    Termin = int(DataWystawienia.daysTo(d));
}

Currency FormularzZapisuRejestru::WartoscDokumentu() const
{
    return KwotaRozrachunku;
}

void FormularzZapisuRejestru::WpiszKwoteRozrachunku(Currency x)
{
    if (KwotaRozrachunkuDostepna)
        KwotaRozrachunku = x;
}

void FormularzZapisuRejestru::PrzeliczPozostalo(const std::optional<SplatyZapisu>& splaty)
{
    Splaty = splaty;
    if (!splaty) {
        Pozostalo = kZero;
        return;
    }
    Pozostalo = WartoscDokumentu() - splaty->Suma;
    DataOstatniejWplaty = splaty->Ostatnia;
    DataPierwszejWplaty = splaty->Pierwsza;
}

void FormularzZapisuRejestru::ustawCNieRozliczaj()
{
    if (NieRozliczaj)
        ZaplaconoWidoczne = false;
    else
        poTerminie();
    RozliczeniaDostepne = !NieRozliczaj;
    OdswiezPolaDatIOdliczenia();
}

void FormularzZapisuRejestru::KliknijNieRozliczaj(bool zaznaczone)
{
    // The user decided: later defaults leave the box alone.
    RozliczanieUstalone = true;
    NieRozliczaj = zaznaczone;
    ustawCNieRozliczaj();
}

void FormularzZapisuRejestru::UstawDomyslneRozliczanie(NadawcaRozliczenia nadawca)
{
    if (Tryb != 1 || WartosciDomyslneWczytane || RozliczanieUstalone)
        return;
    const auto bez = [this](int bit) { return (Rozliczanie & bit) == 0; };
    bool v = NieRozliczaj;
    if (status(DataWystawienia).MalyPodatnik) {
        v = false;
    } else if (nadawca == NadawcaFakturaMP) {
        v = FakturaMP ? bez(RozliczajZVatMP) : bez(RozliczajZVatBezMP);
    } else if (nadawca == NadawcaWybierzKontrahenta) {
        if (IdKontrahenta == 0)
            v = bez(RozliczajBezKontrahenta);
        if (TypKontrahenta == u'P')
            v = bez(RozliczajPracownika);
        if (TypKontrahenta == u'W')
            v = bez(RozliczajWlasciciela);
    } else if (FakturaMP) {
        v = bez(RozliczajZVatMP);
    }
    if (v != NieRozliczaj) {
        NieRozliczaj = v;
        ustawCNieRozliczaj();
    }
}

void FormularzZapisuRejestru::WybranoKontrahenta(int id, QChar typ)
{
    IdKontrahenta = id;
    TypKontrahenta = typ;
    UstawDomyslneRozliczanie(NadawcaWybierzKontrahenta);
}

void FormularzZapisuRejestru::WybranoRodzajKontrahenta(QChar typ)
{
    TypKontrahenta = typ;
    UstawDomyslneRozliczanie(NadawcaInny);
}

void FormularzZapisuRejestru::WybierzKwoteRozrachunku(int rodzaj)
{
    if (!PoPrzygotowaniu)
        return;
    RodzajKwotyRozrach = rodzaj >= KwotaNetto && rodzaj <= KwotaInna ? rodzaj : KwotaBrak;
    Currency x;
    if (RodzajKwotyRozrach == KwotaNetto)
        x = NettoRazem;
    else if (RodzajKwotyRozrach == KwotaBrutto)
        x = ZakladkaVATWidoczna ? BruttoRazem : GrupaStawkiWidoczna ? Glowna.Brutto() : Pole(11)->Wartosc;
    KwotaRozrachunkuDostepna = RodzajKwotyRozrach == KwotaInna;
    KwotaRozrachunku = x;
}

void FormularzZapisuRejestru::UstawDomyslnaKwoteRozrachunku()
{
    if (!PoPrzygotowaniu)
        return;
    const int kod = KodTypuVAT();
    WybierzKwoteRozrachunku(kod == TypZakupWNT || kod == TypImportUslug || kod == TypDostawaC212 ? KwotaNetto
                                                                                                 : KwotaBrutto);
}

} // namespace qx::vat
