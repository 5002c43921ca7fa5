// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/contracts.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "payroll/id_lists.h"
#include "platform/db/connection.h"
#include "vat/vat_line.h"
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qx::payroll {

TKontekstRachunkuUmowy KontekstRachunkuUmowy;
bool TrybPodgladuRachunku = false;
bool UmowaTylkoDoOdczytu = false;

namespace {

const Currency JedenGrosz = Currency::fromGrosze(1);

QVariant doBazy(Currency k)
{
    return qlonglong(qx::vat::KwotaWGroszach(k).raw());
}

// A rate keeps the decimals it was typed with.
QVariant stawkaDoBazy(Currency k)
{
    return qlonglong(k.raw());
}

using Kolumny = QList<std::pair<const char*, QVariant>>;

// The bill's own columns, in the insert's order after the key and header.
Kolumny kolumnyRachunku(const TRachunekUmowy& r)
{
    const TStawkiZUS& s = r.Stawki;
    const TUbezpieczenia& u = r.Ubezpieczenia;
    return {{"RACHUNEK_DATA", r.Data},
            {"RACHUNEK_NUMER", r.Numer},
            {"PLACA_ZASADNICZA", doBazy(r.Kwota)},
            {"EKWIWALENT", doBazy(r.Ekwiwalent)},
            {"POTRACENIA", doBazy(r.Potracenia)},
            {"RACHUNEK_ZAKSIEGOWANY", int(r.Zaksiegowany)},
            {"NALEZNOSC", doBazy(r.Naleznosc)},
            {"NA_KONTO_OSOBISTE", doBazy(r.NaKontoOsobiste)},
            {"NA_KONTO_WSZYSTKO", int(r.NaKontoWszystko)},
            {"RACHUNEK_E", stawkaDoBazy(s.Emerytalne)},
            {"RACHUNEK_RP", stawkaDoBazy(s.Rentowe_Platnik)},
            {"RACHUNEK_RU", stawkaDoBazy(s.Rentowe_Ubezp)},
            {"RACHUNEK_C", stawkaDoBazy(s.Chorobowe)},
            {"RACHUNEK_W", stawkaDoBazy(s.Wypadkowe)},
            {"RACHUNEK_Z", stawkaDoBazy(s.Zdrowotne_P)},
            {"OEMERYTALNE", int(u.Emerytalne)},
            {"ORENTOWE", int(u.Rentowe)},
            {"OCHOROBOWE", int(u.Chorobowe)},
            {"OWYPADKOWE", int(u.Wypadkowe)},
            {"OZDROWOTNE", int(u.Zdrowotne)},
            {"BRUTTO", doBazy(r.Kwota)},
            {"KOSZT_UZYSKANIA", doBazy(r.Koszty)},
            {"PUCW", doBazy(r.PUCW)},
            {"PUER", doBazy(r.PUER)},
            {"PUZD", doBazy(r.PUZD)},
            {"SEP", doBazy(r.SEP)},
            {"SEU", doBazy(r.SEU)},
            {"SRP", doBazy(r.SRP)},
            {"SRU", doBazy(r.SRU)},
            {"SCU", doBazy(r.SCU)},
            {"SWP", doBazy(r.SWP)},
            {"POOP", doBazy(r.POOP)},
            {"ZUSU", doBazy(r.ZUSU())},
            {"ZUSP", doBazy(r.ZUSP())},
            {"BRAK_FP", int(r.BrakFP)},
            {"BRAK_FGSP", int(r.BrakFGSP)},
            {"ZALICZKA_NA_PODATEK", doBazy(r.Zaliczka)},
            {"UBEZPIECZENIE_ZDROWOTNE_POBRANE", doBazy(r.ZdrowotnePobrane)},
            {"UBEZPIECZENIE_ZDROWOTNE_ODLICZONE", doBazy(r.ZdrowotneOdliczone)}};
}

QString nazwyKolumn(const Kolumny& k)
{
    QStringList n;
    for (const auto& [nazwa, w] : k)
        n << QLatin1String(nazwa);
    return n.join(QStringLiteral(", "));
}

} // namespace

Currency DomyslnaStawkaPodatkuUmowy(qx::db::Connection& c, int rok)
{
    if (rok <= 2003)
        return Currency::fromWhole(20);
    if (rok <= 2008)
        return Currency::fromWhole(19);
    if (rok < 2020)
        return Currency::fromWhole(18);
    auto r = c.exec(QStringLiteral("select min(STAWKA) from RV_STAWKA_PD where ROK = ?"),
                    qx::db::Params(QVariantList{rok}));
    if (r.eof() || r.value(0).isNull())
        return Currency::fromWhole(18);
    return Currency::fromStored(r.value(0));
}

TSkladnikiZUS ObliczRachunekUmowy(const TDaneRachunku& d, const TStawkiZUS& stawki)
{
    TSkladnikiZUS s;
    s.OEmerytalne = d.Ubezpieczenia.Emerytalne;
    s.ORentowe = d.Ubezpieczenia.Rentowe;
    s.OChorobowe = d.Ubezpieczenia.Chorobowe;
    s.OWypadkowe = d.Ubezpieczenia.Wypadkowe;
    s.OZdrowotne = d.Ubezpieczenia.Zdrowotne;
    // A flat-rate bill is taxed on its gross amount and has no costs.
    s.KosztyProcentowe = d.KosztyProcentowe && !d.PodatekZryczaltowany;
    s.ProcentKosztow = d.ProcentKosztow;
    s.Koszt_Uzyskania = d.PodatekZryczaltowany ? Currency() : d.Koszty;
    s.PodstawaEmerytalnaRentowa = d.PodatekZryczaltowany ? KodUmowyRyczaltowej : KodUmowyCywilnej;
    s.Brutto = d.Kwota;
    s.Stawka_Podatku = d.StawkaPodatku;
    s.DataObliczenia = d.Data;
    s.Ekwiwalent = d.Ekwiwalent;
    s.Potracenia = d.Potracenia;
    s.Na_Konto_Wszystko = d.NaKontoWszystko;
    ObliczSkladkiZUS(s, stawki);
    return s;
}

void TRachunekUmowy::PrzyjmijWynik(const TSkladnikiZUS& s)
{
    Koszty = s.Koszt_Uzyskania;
    PUCW = s.PUCW;
    PUER = s.PUER;
    PUZD = s.PUZD;
    SEP = s.SEP;
    SEU = s.SEU;
    SRP = s.SRP;
    SRU = s.SRU;
    SCU = s.SCU;
    SWP = s.SWP;
    POOP = s.POOP;
    Zaliczka = s.Zaliczka_Na_Podatek;
    ZdrowotnePobrane = s.Ubezpieczenie_Zdrowotne_Pobrane;
    ZdrowotneOdliczone = s.Ubezpieczenie_Zdrowotne_Odliczone;
    Naleznosc = s.Naleznosc;
}

bool InneStawki(const TRachunekUmowy& r, const TStawkiZUS& s)
{
    const TStawkiZUS& z = r.Stawki;
    return z.Emerytalne != s.Emerytalne || z.Rentowe_Platnik != s.Rentowe_Platnik || z.Rentowe_Ubezp != s.Rentowe_Ubezp
           || z.Chorobowe != s.Chorobowe || z.Wypadkowe != s.Wypadkowe || z.Zdrowotne_P != s.Zdrowotne_P;
}

void WstawRachunek(qx::db::Connection& c, const TRachunekUmowy& r)
{
    const Kolumny k = kolumnyRachunku(r);
    QVariantList w{r.Id, r.IdUmowy, 2, r.IdPracownika};
    QStringList miejsca(4, QStringLiteral("?"));
    for (const auto& [nazwa, wartosc] : k) {
        w << wartosc;
        miejsca << QStringLiteral("?");
    }
    c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, ")
               + nazwyKolumn(k) + QStringLiteral(") values (") + miejsca.join(u',') + u')',
           qx::db::Params(w));
}

void ZapiszRachunek(qx::db::Connection& c, const TRachunekUmowy& r)
{
    QStringList zmiany;
    QVariantList w;
    for (const auto& [nazwa, wartosc] : kolumnyRachunku(r)) {
        zmiany << QLatin1String(nazwa) + QStringLiteral(" = ?");
        w << wartosc;
    }
    w << r.Id;
    c.exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set ") + zmiany.join(QStringLiteral(", "))
               + QStringLiteral(" where ID = ? and TYP_NAGLOWKA = 2"),
           qx::db::Params(w));
}

TRachunekUmowy WczytajRachunek(qx::db::Connection& c, int id)
{
    TRachunekUmowy r;
    const Kolumny k = kolumnyRachunku(r);
    auto q = c.exec(QStringLiteral("select ID, ID_NAGLOWKA, ID_PRACOWNIKA, ") + nazwyKolumn(k)
                        + QStringLiteral(" from RV_POZYCJA_LISTY_PLAC where ID = ? and TYP_NAGLOWKA = 2"),
                    qx::db::Params(QVariantList{id}));
    if (q.eof())
        throw std::runtime_error("no such contract bill");
    int i = 0;
    auto nastepna = [&q, &i] { return q.value(i++); };
    auto k_ = [&] { return Currency::fromStored(nastepna()); };
    auto b_ = [&] { return nastepna().toInt() != 0; };
    r.Id = nastepna().toInt();
    r.IdUmowy = nastepna().toInt();
    r.IdPracownika = nastepna().toInt();
    r.Data = nastepna().toDate();
    r.Numer = nastepna().toString();
    r.Kwota = k_();
    r.Ekwiwalent = k_();
    r.Potracenia = k_();
    r.Zaksiegowany = b_();
    r.Naleznosc = k_();
    r.NaKontoOsobiste = k_();
    r.NaKontoWszystko = b_();
    r.Stawki.Emerytalne = k_();
    r.Stawki.Rentowe_Platnik = k_();
    r.Stawki.Rentowe_Ubezp = k_();
    r.Stawki.Chorobowe = k_();
    r.Stawki.Wypadkowe = k_();
    r.Stawki.Zdrowotne_P = k_();
    r.Ubezpieczenia.Emerytalne = b_();
    r.Ubezpieczenia.Rentowe = b_();
    r.Ubezpieczenia.Chorobowe = b_();
    r.Ubezpieczenia.Wypadkowe = b_();
    r.Ubezpieczenia.Zdrowotne = b_();
    ++i; // BRUTTO is the amount
    r.Koszty = k_();
    for (Currency* p : {&r.PUCW, &r.PUER, &r.PUZD, &r.SEP, &r.SEU, &r.SRP, &r.SRU, &r.SCU, &r.SWP, &r.POOP})
        *p = k_();
    i += 2; // ZUSU and ZUSP are sums
    r.BrakFP = b_();
    r.BrakFGSP = b_();
    r.Zaliczka = k_();
    r.ZdrowotnePobrane = k_();
    r.ZdrowotneOdliczone = k_();
    return r;
}

QString OpisHistoriiRachunku(const QString& zleceniobiorca, const QString& numerUmowy, const QString& numerRachunku)
{
    return QStringLiteral("P:") + zleceniobiorca + QStringLiteral(" U:") + numerUmowy + QStringLiteral(" R:")
           + numerRachunku;
}

QString NazwaZleceniobiorcy(qx::db::Connection& c, int idPracownika)
{
    auto r = c.exec(QStringLiteral("select NAZWISKO, IMIE_1 from PRACOWNIK where ID_PRACOWNIKA = ?"),
                    qx::db::Params(QVariantList{idPracownika}));
    if (r.eof())
        return {};
    return r.value(0).toString() + u' ' + r.value(1).toString();
}

bool MoznaUsunacUmowy(qx::db::Connection& c, const QList<qint64>& id)
{
    if (id.isEmpty())
        return true;
    QVariantList w;
    const QString lista = ListaMiejsc(QSet<qint64>(id.begin(), id.end()), w);
    if (c.exec(QStringLiteral("select 1 from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2 and RACHUNEK_ZAKSIEGOWANY = 1 "
                              "and ID_NAGLOWKA in ")
                   + lista,
               qx::db::Params(w))
            .eof())
        return true;
    PokazKomunikat(QStringLiteral("Ten rachunek został zaksięgowany i nie można go usunąć"), QStringLiteral("Uwaga !"),
                   MB_ICONWARNING | MB_OK);
    return false;
}

void UsunRachunkiUmow(qx::db::Connection& c, const QList<qint64>& id)
{
    if (id.isEmpty())
        return;
    QVariantList w;
    const QString lista = ListaMiejsc(QSet<qint64>(id.begin(), id.end()), w);
    c.exec(QStringLiteral("delete from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2 and ID_NAGLOWKA in ") + lista,
           qx::db::Params(w));
}

// ---- the schedule ----

QString NumerRachunkuRaty(const QString& numerUmowy, int k)
{
    return numerUmowy + u'/' + (k <= 9 ? QStringLiteral("0") : QString()) + QString::number(k);
}

QDate DataKolejnejRaty(const QDate& biezaca, int dzien)
{
    const QDate m = biezaca.addMonths(1);
    for (int d = dzien; d >= dzien - 3; --d)
        if (QDate::isValid(m.year(), m.month(), d))
            return QDate(m.year(), m.month(), d);
    return QDate(m.year(), m.month(), m.daysInMonth());
}

QList<TRata> PlanRat(Currency kwota, Currency kosztyKwotowo, int n, bool calejUmowy, const QDate& start,
                     const QString& numerUmowy)
{
    n = std::clamp(n, 1, 1000);
    Currency rata = kwota, koszty = kosztyKwotowo, reszta, resztaKosztow;
    if (calejUmowy) {
        rata = Zaokraglij(kwota / n, JedenGrosz);
        reszta = kwota - rata * n;
        koszty = Zaokraglij(kosztyKwotowo / n, JedenGrosz);
        resztaKosztow = kosztyKwotowo - koszty * n;
    }
    QList<TRata> raty;
    QDate data = start;
    for (int k = 1; k <= n; ++k) {
        TRata r{rata, koszty, data, NumerRachunkuRaty(numerUmowy, k)};
        if (k == n) {
            r.Kwota += reszta;
            r.Koszty += resztaKosztow;
        }
        raty << r;
        data = DataKolejnejRaty(data, start.day());
    }
    return raty;
}

bool KosztyWiekszeOdKwoty(const TUmowaHarmonogramu& u)
{
    return !u.KosztyProcentowe && u.KosztyKwota > u.Kwota;
}

namespace {

// The contract's settings as the inputs of a bill of that amount, costs and date.
TDaneRachunku daneUmowy(const TUmowaHarmonogramu& u, Currency kwota, Currency koszty, const QDate& data)
{
    TDaneRachunku d;
    d.Ubezpieczenia = u.Ubezpieczenia;
    d.KosztyProcentowe = u.KosztyProcentowe;
    d.ProcentKosztow = u.ProcentKosztow;
    if (!u.KosztyProcentowe)
        d.Koszty = koszty;
    d.PodatekZryczaltowany = u.PodatekZryczaltowany;
    d.Kwota = kwota;
    d.StawkaPodatku = u.StawkaPodatku;
    d.Data = data;
    return d;
}

} // namespace

TRachunekUmowy RachunekRaty(const TUmowaHarmonogramu& u, const TRata& rata, const TStawkiZUS& stawki)
{
    TDaneRachunku d = daneUmowy(u, rata.Kwota, rata.Koszty, rata.Data);
    d.NaKontoWszystko = u.NaKonto;
    const TSkladnikiZUS s = ObliczRachunekUmowy(d, stawki);
    TRachunekUmowy r;
    r.IdUmowy = u.IdUmowy;
    r.IdPracownika = u.IdPracownika;
    r.Data = rata.Data;
    r.Numer = rata.Numer;
    r.Kwota = rata.Kwota;
    r.PrzyjmijWynik(s);
    r.NaKontoWszystko = u.NaKonto;
    r.NaKontoOsobiste = u.NaKonto ? s.Naleznosc : Currency();
    r.Stawki = stawki;
    r.Ubezpieczenia = u.Ubezpieczenia;
    r.BrakFP = u.BrakFP;
    r.BrakFGSP = u.BrakFGSP;
    return r;
}

TWynikHarmonogramu GenerujHarmonogram(qx::db::Connection& c, int idFirmy, const TUmowaHarmonogramu& u,
                                      const QDate& miesiacRoboczy, const std::function<int()>& noweId,
                                      const std::function<void(const TRachunekUmowy&)>& poDodaniu)
{
    // Whatever happens, the working month's rates are the current set again.
    struct Stawki {
        qx::db::Connection& c;
        int firma;
        QDate miesiac;
        ~Stawki() { PobierzStawkiZUS(c, firma, QDate(miesiac.year(), miesiac.month(), 1)); }
    } const przywroc{c, idFirmy, miesiacRoboczy};

    const qx::db::Params umowa(QVariantList{u.IdUmowy});
    auto z = c.exec(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2 and "
                                   "RACHUNEK_ZAKSIEGOWANY = 1 and ID_NAGLOWKA = ?"),
                    umowa);
    if (z.value(0).toLongLong() > 0) {
        PokazKomunikat(QStringLiteral("Część rachunków została już zaksięgowana.\nNie można utworzyć harmonogramu. "),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return TWynikHarmonogramu::Zaksiegowane;
    }
    auto s = c.exec(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2 and ID_NAGLOWKA = ?"),
                    umowa);
    if (s.value(0).toLongLong() > 0
        && PokazKomunikat(QStringLiteral("Utworzenie harmonogramu spowoduje usunięcie istniejących rachunków.\n"
                                         "Czy chcesz utworzyć harmonogram ? "),
                          QStringLiteral("Uwaga"), MB_ICONWARNING | MB_YESNO)
               != IDYES)
        return TWynikHarmonogramu::Rezygnacja;
    c.exec(QStringLiteral("delete from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2 and ID_NAGLOWKA = ?"), umowa);
    for (const TRata& rata :
         PlanRat(u.Kwota, u.KosztyProcentowe ? Currency() : u.KosztyKwota, u.IloscRat, u.CalejUmowy, u.DataStartowa,
                 u.Numer)) {
        const int id = noweId();
        PobierzStawkiZUS(c, idFirmy, rata.Data);
        TRachunekUmowy r = RachunekRaty(u, rata, BiezaceStawkiZUS);
        r.Id = id;
        WstawRachunek(c, r);
        if (poDodaniu)
            poDodaniu(r);
    }
    return TWynikHarmonogramu::Utworzony;
}

Currency NettoUmowy(const TUmowaHarmonogramu& u, Currency brutto, const QDate& data, const TStawkiZUS& stawki)
{
    return ObliczRachunekUmowy(daneUmowy(u, brutto, u.KosztyKwota, data), stawki).Naleznosc;
}

std::optional<TBruttoZNetto> BruttoZNetto(Currency netto, const std::function<Currency(Currency)>& nettoZBrutto)
{
    Currency x = netto;
    Currency krok = Currency::mulDiv(netto, Currency::fromWhole(-1), Currency::fromWhole(4));
    for (int i = 0; i < 200; ++i) {
        x += krok;
        const Currency n = nettoZBrutto(x);
        if (Zaokraglij(n, JedenGrosz) == netto)
            break;
        if ((netto > n && krok < Currency()) || (netto < n && krok > Currency()))
            krok = Currency::mulDiv(krok, Currency::fromWhole(-3), Currency::fromWhole(4));
    }
    const Currency podstawa = Zaokraglij(x, JedenGrosz);
    const Currency granica = Currency::fromWhole(20000);
    std::optional<TBruttoZNetto> wynik;
    Currency najblizej;
    for (int j = -2; j <= 2; ++j) {
        const Currency b = podstawa + JedenGrosz * j;
        const Currency n = nettoZBrutto(b);
        Currency roznica = n - netto;
        if (roznica < Currency())
            roznica = -roznica;
        if (roznica < granica && (!wynik || roznica < najblizej)) {
            wynik = TBruttoZNetto{b, n};
            najblizej = roznica;
        }
    }
    return wynik;
}

QString ZrodloListyRachunkow()
{
    return QStringLiteral(
        "select ID, PRACOWNIK, NUMER, DATA_UMOWY, DATA_STARTOWA, RODZAJ_UMOWY, RODZAJ_UMOWY_NAZWA, RACHUNEK_NUMER, "
        "RACHUNEK_DATA, PLACA_ZASADNICZA, ZUSU, ZUSP, NALEZNOSC, ZALICZKA_NA_PODATEK, UBEZPIECZENIE_ZDROWOTNE_POBRANE, "
        "RACHUNEK_ZAKSIEGOWANY, EKWIWALENT, BRAK_FP, POTRACENIA, ID_PRACOWNIKA, ID_UMOWY, ID_FIRMY, BRUTTO, "
        "KOSZT_UZYSKANIA, NA_KONTO_OSOBISTE, SEP, SEU, SRP, SRU, SCU, SWP, PUCW, PUER, POOP, PUZD, PRZELEW, "
        "STAWKA_PODATKU, UBEZPIECZENIE_ZDROWOTNE_ODLICZONE, ODLICZENIE_OD_PODATKU, STAWKA_PODATKOWA, PODATEK, "
        "DO_WYPLATY, PODSTAWA_FP_FGSP, FP, FGSP, BRAK_FGSP, RAZEM_ZB, RAZEM_ZD, KWOTA_FP, KWOTA_FGSP, "
        "RAZEM_ZD_FPFGSP, ZAKSIEGOWANY_TXT from RV_V_RACHUNKI_UMOWY_ZT");
}

} // namespace qx::payroll
