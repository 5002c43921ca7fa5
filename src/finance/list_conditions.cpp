// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/list_conditions.h"
#include "framework/filters/filter_node.h"

namespace qx::finance {

TFCListaStala::TFCListaStala(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu, std::vector<Wartosc> wartosci)
    : TFilterComponent(wlasciciel), wartosci_(std::move(wartosci))
{
    Nazwa = nazwa;
    IdKomponentu = idKomponentu;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCListaStala::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    for (const Wartosc& w : wartosci_)
        if (w.Kod == wartosc)
            wynik.Where = w.Warunek;
    TFilterNode* grupa = wezel ? wezel->Parent() : nullptr;
    return grupa ? grupa->Parent() : nullptr;
}

void TFCListaStala::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const Wartosc& w : wartosci_)
        DodajWezel(grupa, w.Podpis, w.Kod, 0);
}

void TFCListaStala::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const Wartosc& w : wartosci_)
        dialog.DodajWartosc(linia, w.Podpis, w.Kod);
}

TFCDFTypOdbiorcy::TFCDFTypOdbiorcy(TFilterHost* wlasciciel)
    : TFCListaStala(wlasciciel, QStringLiteral("Typ odbiorcy"), 302,
                    {{1, QStringLiteral("Kontrahent"), QStringLiteral("typ_platnika='K'")},
                     {2, QStringLiteral("Pracownik"), QStringLiteral("typ_platnika='P'")},
                     {3, QStringLiteral("Urząd"), QStringLiteral("typ_platnika='U'")},
                     {4, QStringLiteral("Właściciel"), QStringLiteral("typ_platnika='W'")}})
{
}

TFCDFTypDokumentu::TFCDFTypDokumentu(TFilterHost* wlasciciel)
    : TFCListaStala(wlasciciel, QStringLiteral("Typ dokumentu"), 303,
                    {{1, QStringLiteral("Przelew"), QStringLiteral("id_typu in(1,101)")},
                     {2, QStringLiteral("Zapłata"), QStringLiteral("id_typu in(2,102)")},
                     {3, QStringLiteral("Kasa"), QStringLiteral("id_typu in(3,103)")},
                     {4, QStringLiteral("Płatność"), QStringLiteral("id_typu in(4,104)")}})
{
}

TFCDFKierunek::TFCDFKierunek(TFilterHost* wlasciciel)
    : TFCListaStala(wlasciciel, QStringLiteral("Kierunek płatności"), 304,
                    {{1, QStringLiteral("Płatność wychodząca >"), QStringLiteral("id_typu <100")},
                     {2, QStringLiteral("Płatność przychodząca <"), QStringLiteral("id_typu >100")}})
{
}

TFCRozliczanie::TFCRozliczanie(TFilterHost* wlasciciel)
    : TFCListaStala(wlasciciel, QStringLiteral("Stan rozliczenia"), 305,
                    {{1, QStringLiteral("Nie rozlicza"), QStringLiteral("pozostalo = kwota")},
                     {2, QStringLiteral("Rozlicza częścią"), QStringLiteral("(pozostalo <> kwota and pozostalo <> 0)")},
                     {3, QStringLiteral("Rozlicza całością"), QStringLiteral("pozostalo = 0")}})
{
}

QString ZrodloListyDokumentow()
{
    return QStringLiteral("select id_dokumentu_finansowego, data, df.id_platnika, typ_platnika, kwota, df.id_rachunku, "
                          "nr_rachunku_platnika, nazwa_platnika, tytulem, adres_platnika, id_typu, ciag_podatkowy, "
                          "df.numer, pozostalo, pozostalopr, df.id_firmy from rv_dokument_finansowy df");
}

QString FiltrGlownyListyDokumentow()
{
    return QStringLiteral("abs(df.id_firmy) = :firma and df.ukryty = 0");
}

} // namespace qx::finance
