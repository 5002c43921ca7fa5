// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/connection.h"
#include "vat/entries/defaults.h"

namespace qx::vat {
// Named, not anonymous: the files of the library build in unity batches.
namespace domyslne_detail {

// A record's net and VAT of one rate line.
struct KwotyLinii {
    int IdStawki;
    std::optional<Currency> WartosciDomyslneZapisu::*Netto;
    std::optional<Currency> WartosciDomyslneZapisu::*Vat;
};
constexpr KwotyLinii kwotyLinii[] = {
    {3, &WartosciDomyslneZapisu::N22, &WartosciDomyslneZapisu::V22},
    {4, &WartosciDomyslneZapisu::N12, &WartosciDomyslneZapisu::V12},
    {6, &WartosciDomyslneZapisu::N7, &WartosciDomyslneZapisu::V7},
    {7, &WartosciDomyslneZapisu::N5, &WartosciDomyslneZapisu::V5},
    {9, &WartosciDomyslneZapisu::N3, &WartosciDomyslneZapisu::V3},
    {2, &WartosciDomyslneZapisu::N23, &WartosciDomyslneZapisu::V23},
    {5, &WartosciDomyslneZapisu::N8, &WartosciDomyslneZapisu::V8},
    {8, &WartosciDomyslneZapisu::N5n, &WartosciDomyslneZapisu::V5n},
    {14, &WartosciDomyslneZapisu::N4, &WartosciDomyslneZapisu::V4},
};
// The single amounts: 0 %, 0 % export, ZW, NP, SPZ.
struct KwotaPola {
    int IdStawki;
    std::optional<Currency> WartosciDomyslneZapisu::*Kwota;
};
constexpr KwotaPola kwotyPol[] = {
    {10, &WartosciDomyslneZapisu::N0}, {11, &WartosciDomyslneZapisu::N0E}, {12, &WartosciDomyslneZapisu::NZW},
    {13, &WartosciDomyslneZapisu::NNP}, {15, &WartosciDomyslneZapisu::NDK},
};

QChar rodzajKontrahenta(const QString& tekst)
{
    if (tekst.isEmpty() || tekst.front() == u'K')
        return u'K';
    return tekst.front() == u'P' ? u'P' : u'W';
}

void ustawDate(QDate& pole, const QDate& d)
{
    // A record without the date leaves the form's.
    if (d.isValid())
        pole = d;
}

} // namespace domyslne_detail

void WczytajWartosciDomyslne(FormularzZapisuRejestru& f, const WartosciDomyslneZapisu& d, int rodzajEwidencji)
{
    f.WartosciDomyslneWczytane = true;
    f.Kierunek = d.Kierunek == u"s" ? 1 : 2;
    if (f.Kierunek == 2)
        f.UstawOdliczenieVATZSumy(d.Odliczenie);

    f.FakturaMP = d.MP;
    f.IdKontrahenta = d.IdKontrahenta;
    f.TypKontrahenta = domyslne_detail::rodzajKontrahenta(d.RodzajKontrahenta);
    f.TaxFree = d.TaxFree;
    domyslne_detail::ustawDate(f.DataZapisu, d.DataSprzedazy);
    domyslne_detail::ustawDate(f.DataWystawienia, d.DataWystawienia);
    domyslne_detail::ustawDate(f.DataWystawienia2, d.DataWystawienia);
    domyslne_detail::ustawDate(f.DataOtrzymania, d.DataOtrzymania);
    f.NieRozliczaj = !d.Rozliczaj;
    domyslne_detail::ustawDate(f.DataPlatnosci, d.DataPlatnosci);
    f.UstawTypVAT(d.TypVAT);
    f.Trojstronna = d.Trojstronna == 1;
    f.Korekta = d.Korekta;

    f.IdZdarzeniaDomyslnego = rodzajEwidencji != 3 ? d.IdZdarzenia : 0;
    f.IdKlasyfikacjiDomyslnej = d.IdKlasyfikacji;

    f.WyzerujLinieStawek();
    f.OdswiezListeStawek();
    for (const domyslne_detail::KwotyLinii& k : domyslne_detail::kwotyLinii) {
        const std::optional<Currency>& n = d.*(k.Netto);
        const std::optional<Currency>& v = d.*(k.Vat);
        if (!n && !v)
            continue;
        f.Linia(k.IdStawki)->UstawNettoVAT(v.value_or(Currency()), n.value_or(Currency()));
    }
    for (const domyslne_detail::KwotaPola& k : domyslne_detail::kwotyPol)
        if (const std::optional<Currency>& x = d.*(k.Kwota))
            f.Pole(k.IdStawki)->Wartosc = *x;
    // The amounts set raise their lines' events: totals and the shape.
    f.PrzeliczSumyVAT();
    f.EValue0Change();

    if (d.Marza != 0) {
        f.ZakupBrutto = d.ZakupBrutto.value_or(Currency());
        f.SprzedazBrutto = d.SprzedazBrutto.value_or(Currency());
        f.Marza = true;
        ObliczMarzeFormularza(f);
    }
    f.UstawLinieGlownaZeStawek();
}

void ZapiszKlasyfikacjeDomyslne(qx::db::Connection& c, int idZapisu, const FormularzZapisuRejestru& f)
{
    if (f.IdZdarzeniaDomyslnego != 0)
        c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI)"
                              " SELECT ?, ID_KLASYFIKACJI FROM RV_KLASYFIKACJA_ZDARZENIA WHERE ID = ?"),
               qx::db::Params(QVariantList{idZapisu, f.IdZdarzeniaDomyslnego}));
    if (f.IdKlasyfikacjiDomyslnej != 0)
        c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, ?)"),
               qx::db::Params(QVariantList{idZapisu, f.IdKlasyfikacjiDomyslnej}));
}

std::optional<TZadanieHistorii> HistoriaZapisu(int idZapisu)
{
    if (idZapisu <= 0)
        return std::nullopt;
    return TZadanieHistorii{idZapisu, 102};
}

bool CzyKlawiszDoZapisz(int znak)
{
    return znak == 10;
}

int NastepnePoleNetto(const QList<TPoleNetto>& pola, int biezacy)
{
    if (biezacy < 0 || biezacy >= pola.size())
        return -1;
    for (int i = biezacy + 1; i < pola.size(); ++i)
        if (pola[i].Widoczne && pola[i].Dostepne)
            return i;
    return -1;
}

void ZmianaPolaLiniiVAT(FormularzZapisuRejestru& f, int idStawki, PoleLiniiVAT pole, Currency wartosc)
{
    if (f.BlokadaZmianVAT)
        return;
    switch (pole) {
    case PoleLiniiVAT::Netto:
        f.WpiszNettoStawki(idStawki, wartosc);
        break;
    case PoleLiniiVAT::Vat:
        f.WpiszVatStawki(idStawki, wartosc);
        break;
    case PoleLiniiVAT::Brutto:
        f.WpiszBruttoStawki(idStawki, wartosc);
        break;
    }
}

void KliknijPrzeliczajGlownej(FormularzZapisuRejestru& f, bool zaznaczone)
{
    f.Glowna.Przeliczaj = zaznaczone;
    if (f.IndeksStawki >= 0 && f.ZakladkaPodstawowa)
        f.AktualizujLinieStawki();
    f.KwotyZmienione = true;
}

} // namespace qx::vat
