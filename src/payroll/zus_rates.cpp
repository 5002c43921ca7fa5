// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/zus_rates.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include <algorithm>

namespace qx::payroll {

TStawkiZUS BiezaceStawkiZUS;

namespace {

const Currency Grosz = Currency::fromGrosze(1);
const Currency Zloty = Currency::fromWhole(1);
const Currency Sto = Currency::fromWhole(100);
const Currency Dwiescie = Currency::fromWhole(200);

// rate % of base, exact, rounded once to the grosz.
Currency procent(Currency stawka, Currency podstawa, Currency dzielnik = Sto)
{
    return Currency::mulDiv(stawka, podstawa, dzielnik, Grosz);
}

Currency nieUjemna(Currency k)
{
    return std::max(k, Currency());
}

__extension__ typedef __int128 int128;

// The tax of the month's base taken on from the year's earlier income: each
// part at the rate of the bracket it falls in (income below the first
// bracket at the first one's rate), less the deduction, exact until its one
// rounding to the grosz. The rate of the bracket the month ends in comes
// back in stawka.
Currency podatekWgProgow(const QList<TProgPodatku>& progi, Currency wczesniej, Currency podstawa,
                         Currency odliczenie, Currency& stawka)
{
    const int128 od = wczesniej.raw();
    const int128 doKwoty = od + podstawa.raw();
    // Percent x amount in units of 1/10000 of both: 10^10 of them a złoty.
    int128 suma = 0;
    bool czescWProgu = false;
    for (qsizetype i = 0; i < progi.size(); ++i) {
        const int128 dol = i == 0 ? std::min(od, int128(progi[i].Od.raw())) : int128(progi[i].Od.raw());
        const int128 gora = i + 1 == progi.size() ? std::max(doKwoty, dol) : int128(progi[i + 1].Od.raw());
        const int128 czesc = std::min(doKwoty, gora) - std::max(od, dol);
        if (czesc > 0) {
            suma += czesc * progi[i].Stawka.raw();
            stawka = progi[i].Stawka;
            czescWProgu = true;
        } else if (!czescWProgu && od >= dol) {
            stawka = progi[i].Stawka;
        }
    }
    // To the grosz (10^8 of those units), half away from zero.
    const int128 wartosc = suma - int128(odliczenie.raw()) * 1000000;
    const int128 grosz = 100000000;
    const int128 reszta = wartosc % grosz;
    int128 grosze = wartosc / grosz;
    if (reszta * 2 >= grosz)
        ++grosze;
    else if (-reszta * 2 >= grosz)
        --grosze;
    return Currency::fromGrosze(static_cast<std::int64_t>(grosze));
}

} // namespace

bool PobierzStawkiZUS(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    auto r = c.exec(QStringLiteral("select EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, CHOROBOWE, WYPADKOWE, "
                                   "ZDROWOTNE_P, ZDROWOTNE_O, FP, FGSP, PLACA_MINIMALNA, ROCZNY_LIMIT_PODSTAWY "
                                   "from RV_STAWKA_ZUS where DATA_OD <= ? order by DATA_OD desc limit 1"),
                    qx::db::Params(QVariantList{data}));
    if (r.eof()) {
        PokazKomunikat(QStringLiteral("Proszę zdefiniować stawki ZUS obowiązujące w tym okresie !"),
                       QStringLiteral("Uwaga !"), MB_ICONWARNING);
        return false;
    }
    TStawkiZUS s;
    Currency* pola[] = {&s.Emerytalne,  &s.Rentowe_Platnik, &s.Rentowe_Ubezp,   &s.Chorobowe,
                        &s.Wypadkowe,   &s.Zdrowotne_P,     &s.Zdrowotne_O,     &s.FP,
                        &s.FGSP,        &s.Placa_Minimalna, &s.Roczny_Limit_Podstawy};
    for (int i = 0; i < 11; ++i)
        *pola[i] = Currency::fromStored(r.value(i));
    // Firms have had accident rates of their own since 2003.
    if (data >= QDate(2003, 1, 1)) {
        auto w = c.exec(QStringLiteral("select WARTOSC from RV_STAWKA_WYPADKOWA where ID_FIRMY = ? and DATA_OD <= ? "
                                       "order by DATA_OD desc limit 1"),
                        qx::db::Params(QVariantList{idFirmy, data}));
        if (!w.eof())
            s.Wypadkowe = Currency::fromStored(w.value(0));
    }
    BiezaceStawkiZUS = s;
    return true;
}

bool PobierzStawkiZUS(const QDate& data)
{
    return PobierzStawkiZUS(DataM->EditConnection.Physical(), AktualnaFirma.Id, data);
}

Currency PlacaMinimalna(qx::db::Connection& c, const QDate& data)
{
    auto r = c.exec(QStringLiteral("select PLACA_MINIMALNA from RV_STAWKA_ZUS where DATA_OD <= ? "
                                   "order by DATA_OD desc limit 1"),
                    qx::db::Params(QVariantList{data}));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

void ObliczSkladkiZUS(TSkladnikiZUS& s, const TStawkiZUS& st)
{
    const bool umowa = s.PodstawaEmerytalnaRentowa == KodUmowyCywilnej
                       || s.PodstawaEmerytalnaRentowa == KodUmowyRyczaltowej;
    const bool ryczalt = s.PodstawaEmerytalnaRentowa == KodUmowyRyczaltowej;
    const Currency roznica = s.Brutto - s.Skladnik_Nie_Objety_Zus - s.SumaWynagrodzenChorobowych - s.SumaZasilkow;

    s.PUCW = s.OChorobowe || s.OWypadkowe ? roznica : Currency();
    const bool wyliczana = !(s.PodstawaEmerytalnaRentowa > KodPodstawyWyliczanej);
    s.PUER = wyliczana ? roznica : s.PodstawaEmerytalnaRentowa;
    if (wyliczana && s.PozostalyLimitPodstawy)
        s.PUER = std::min(s.PUER, std::max(*s.PozostalyLimitPodstawy, Currency()));
    // FP and FGŚP take the base as it is before the year's cap.
    s.PodstawaFunduszy = roznica;
    if (!s.OEmerytalne && !s.ORentowe)
        s.PUER = s.PodstawaFunduszy = Currency();
    s.SEU = s.OEmerytalne ? procent(st.Emerytalne, s.PUER, Dwiescie) : Currency();
    s.SEP = s.SEU;
    s.SRP = s.ORentowe ? procent(st.Rentowe_Platnik, s.PUER) : Currency();
    s.SRU = s.ORentowe ? procent(st.Rentowe_Ubezp, s.PUER) : Currency();
    s.SCU = s.OChorobowe ? procent(st.Chorobowe, s.PUCW) : Currency();
    s.SWP = s.OWypadkowe ? procent(st.Wypadkowe, s.PUCW) : Currency();

    if (s.KosztyProcentowe && umowa)
        s.Koszt_Uzyskania = procent(s.ProcentKosztow, s.Brutto - s.ZUSU());
    s.POOP = s.Brutto - s.ZUSU() - s.Koszt_Uzyskania;
    s.PUZD = s.OZdrowotne
                 ? Zaokraglij(s.POOP + s.Koszt_Uzyskania - s.Skladnik_Nie_Objety_Zus - s.SumaZasilkow, Grosz)
                 : Currency();
    if (ryczalt)
        s.POOP = s.Brutto;
    s.POOP = nieUjemna(Zaokraglij(s.POOP, Zloty));
    s.PUZD = nieUjemna(s.PUZD);

    if (!s.Progi.isEmpty() && !ryczalt)
        s.PodatekPrzedOdliczeniem = nieUjemna(
            podatekWgProgow(s.Progi, s.DochodWczesniejszy, s.POOP, s.Odliczenie_Od_Podatku, s.Stawka_Podatku));
    else
        // The tax rate has two decimals, so rate x base / 100 is exact here.
        s.PodatekPrzedOdliczeniem =
            nieUjemna(Zaokraglij(Currency::mulDiv(s.Stawka_Podatku, s.POOP, Sto) - s.Odliczenie_Od_Podatku, Grosz));

    s.Ubezpieczenie_Zdrowotne_Odliczone = Currency();
    s.Ubezpieczenie_Zdrowotne_Pobrane = s.OZdrowotne ? procent(s.PUZD, st.Zdrowotne_P) : Currency();
    auto& pobrane = s.Ubezpieczenie_Zdrowotne_Pobrane;
    auto& odliczone = s.Ubezpieczenie_Zdrowotne_Odliczone;
    if (s.DataObliczenia >= QDate(2022, 1, 1)) {
        // No deduction since 2022; the collected amount is capped by the
        // advance of the rules of 31 December 2021.
        const Currency ulga = s.Odliczenie_Od_Podatku > Currency() ? Currency::fromGrosze(4376) : Currency();
        const Currency limit =
            nieUjemna(Zaokraglij(Currency::mulDiv(Currency::fromWhole(17), s.POOP, Sto) - ulga, Grosz));
        pobrane = std::min(pobrane, limit);
    } else if (st.Zdrowotne_P != st.Zdrowotne_O) {
        odliczone = s.OZdrowotne ? procent(s.PUZD, st.Zdrowotne_O) : Currency();
        pobrane = std::min(pobrane, s.PodatekPrzedOdliczeniem);
        odliczone = std::min(odliczone, s.PodatekPrzedOdliczeniem);
    } else {
        odliczone = std::min(pobrane, s.PodatekPrzedOdliczeniem);
        pobrane = odliczone;
    }

    const Currency krok = s.DataObliczenia <= QDate(2005, 12, 31) ? Currency::fromRaw(1000) : Zloty;
    s.Zaliczka_Na_Podatek = Zaokraglij(ryczalt ? s.PodatekPrzedOdliczeniem : s.PodatekPrzedOdliczeniem - odliczone, krok);
    s.Naleznosc = s.Brutto - s.ZUSU() - s.Zaliczka_Na_Podatek - pobrane + s.Ekwiwalent - s.Potracenia
                  + s.SumaZasilkowRodzinnych;
    if (s.Na_Konto_Wszystko)
        s.Na_Konto_Osobiste = s.Naleznosc;
}

} // namespace qx::payroll
