// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/zus_data_state.h"

namespace qx::payroll {

namespace {

using S = TStanDanychZUS;

// The boxes of "Zwolniony dnia" and "Rodzaje ubezpieczeń" with their codes.
constexpr int Wyrejestrowania[] = {S::CWEmerytalne, S::CWRentowe, S::CWChorobowe, S::CWWypadkowe, S::CWZdrowotne};
constexpr int Obowiazkowe[] = {S::COEmerytalne, S::CORentowe, S::COChorobowe, S::COWypadkowe};
constexpr int Rodzaje[] = {S::EWyr_us_uz, S::EWyr_us, S::EWyr_uz, S::EKor_Wyr};

bool maDate(int p)
{
    return p <= S::CWKontynuacja;
}

int kodPrzelacznika(int p)
{
    return p >= S::CWEmerytalne && p <= S::CWKontynuacja ? p - S::CWEmerytalne : -1;
}

} // namespace

void TStanDanychZUS::zaznacz(int p, bool z)
{
    Przelaczniki[std::size_t(p)].Zaznaczony = z;
}

void TStanDanychZUS::Ustaw(int p, bool z)
{
    // The radio groups: registration, and the kind of deregistration.
    if (z && (p == CZUAData || p == CZZAData))
        zaznacz(p == CZUAData ? CZZAData : CZUAData, false);
    if (z)
        for (int r : Rodzaje)
            if (r != p && (p == EWyr_us_uz || p == EWyr_us || p == EWyr_uz || p == EKor_Wyr))
                zaznacz(r, false);
    zaznacz(p, z);
    Regula(p);
    if (z && !Wczytywanie)
        presety(p);
}

void TStanDanychZUS::presety(int p)
{
    const bool wszystkie = p == EWyr_us_uz, spoleczne = p == EWyr_us, zdrowotne = p == EWyr_uz;
    if (!wszystkie && !spoleczne && !zdrowotne)
        return;
    Ustaw(CZWUA, true);
    for (int i = 0; i < 5; ++i) {
        const bool zdrowotneUb = Wyrejestrowania[i] == CWZdrowotne;
        const bool wlacz = wszystkie || (spoleczne && !zdrowotneUb) || (zdrowotne && zdrowotneUb);
        Ustaw(Wyrejestrowania[i], wlacz);
        if (wlacz)
            Kody[std::size_t(i)].Wartosc = QStringLiteral("100");
    }
}

void TStanDanychZUS::Regula(int p)
{
    if (p == CZatrudnienie) {
        const bool z = Zaznaczony(CZatrudnienie);
        Przelaczniki[CZUAData].Dostepny = Przelaczniki[CZZAData].Dostepny = z;
        if (!z) {
            zaznacz(CZUAData, false);
            zaznacz(CZZAData, false);
            Daty[CZUAData].Dostepne = Daty[CZZAData].Dostepne = false;
        }
    }
    if (p == COSpoleczne && !Wczytywanie)
        for (int o : Obowiazkowe) {
            Przelaczniki[std::size_t(o)].Dostepny = Zaznaczony(COSpoleczne);
            zaznacz(o, Zaznaczony(COSpoleczne));
        }
    if (p == CZwolniony && !Wczytywanie && Zaznaczony(CZwolniony)) {
        for (int d : {int(CZWUA), int(CZwolniony), int(CWEmerytalne), int(CWRentowe), int(CWChorobowe),
                      int(CWWypadkowe), int(CWZdrowotne), int(CWKontynuacja)})
            Daty[std::size_t(d)].Wartosc = Dzisiaj;
    }
    if (p == CZUAData && Zaznaczony(CZUAData)) {
        Daty[CZZAData].Dostepne = false;
        if (!Wczytywanie) {
            Ustaw(COSpoleczne, true);
            Ustaw(COZdrowotne, true);
        }
    }
    if (p == CZZAData && Zaznaczony(CZZAData)) {
        Daty[CZUAData].Dostepne = false;
        if (!Wczytywanie) {
            Ustaw(COSpoleczne, false);
            Ustaw(COZdrowotne, true);
        }
    }
    if (maDate(p)) {
        const bool on = wlaczony(p);
        Daty[std::size_t(p)].Dostepne = on;
        if (const int k = kodPrzelacznika(p); k >= 0) {
            Kody[std::size_t(k)].Dostepne = on;
            if (!on)
                Kody[std::size_t(k)].Wartosc.clear();
        }
    }
    if (p == CZwolniony) {
        const bool z = Zaznaczony(CZwolniony);
        for (int r : Rodzaje) {
            Przelaczniki[std::size_t(r)].Dostepny = z;
            if (!z)
                zaznacz(r, false);
        }
        for (int b : {int(CZWUA), int(CWEmerytalne), int(CWRentowe), int(CWChorobowe), int(CWWypadkowe),
                      int(CWZdrowotne), int(CWKontynuacja)}) {
            Przelaczniki[std::size_t(b)].Dostepny = z;
            if (!z)
                zaznacz(b, false);
            Regula(b);
        }
    }
    if (p == CZatrudnienie)
        Regula(CZUAData);
}

void TStanDanychZUS::Nowy(int rok)
{
    for (Stan& s : Przelaczniki)
        s = Stan{};
    for (PoleDaty& d : Daty)
        d = PoleDaty{QDate(rok, 1, 1), true};
    for (PoleKodu& k : Kody)
        k = PoleKodu{};
    PracaGorniczaKod.clear();
    PracaSzczegolnaKod.clear();
    // The base clears every box and runs the rule of each.
    for (int p = 0; p <= CWKontynuacja; ++p)
        Regula(p);
    NiezdolnoscKod = QStringLiteral("01");
    zaznacz(CZUAData, true);
    for (int p : {int(COSpoleczne), int(COEmerytalne), int(COChorobowe), int(COWypadkowe), int(CORentowe),
                  int(COZdrowotne)})
        zaznacz(p, true);
    Regula(COSpoleczne);
    Regula(COZdrowotne);
    RegulyKodow();
}

void TStanDanychZUS::regulaKodu(bool warunek, int poczatek, int doBox)
{
    Daty[std::size_t(poczatek)].Dostepne = warunek;
    Przelaczniki[std::size_t(doBox)].Dostepny = warunek;
    if (!warunek)
        zaznacz(doBox, false);
    Regula(doBox);
}

void TStanDanychZUS::RegulyKodow()
{
    UstawKodPracyGorniczej(PracaGorniczaKod);
    UstawKodPracySzczegolnej(PracaSzczegolnaKod);
    UstawKodNiezdolnosci(NiezdolnoscKod);
}

void TStanDanychZUS::UstawKodNiezdolnosci(const QString& kod)
{
    NiezdolnoscKod = kod;
    regulaKodu(!kod.isEmpty() && kod != QLatin1String("01"), ENiezdolnoscOd, CNiezdolnoscDo);
}

void TStanDanychZUS::UstawKodPracyGorniczej(const QString& kod)
{
    PracaGorniczaKod = kod;
    regulaKodu(!kod.isEmpty(), EPracaGorniczaOd, CPracaGorniczaDo);
}

void TStanDanychZUS::UstawKodPracySzczegolnej(const QString& kod)
{
    PracaSzczegolnaKod = kod;
    regulaKodu(!kod.isEmpty(), EPracaSzczegolnaOd, CPracaSzczegolnaDo);
}

void TStanDanychZUS::UstawDateZatrudnienia(const QDate& d)
{
    for (int p : {int(CZatrudnienie), int(COSpoleczne), int(COZdrowotne), int(CZUAData), int(CZZAData)})
        Daty[std::size_t(p)].Wartosc = d;
}

void TStanDanychZUS::UstawDateZwolnienia(const QDate& d)
{
    Daty[CZwolniony].Wartosc = d;
    for (int p : Wyrejestrowania)
        Daty[std::size_t(p)].Wartosc = d;
}

int TStanDanychZUS::TypWyrejestrowania() const
{
    return (Zaznaczony(EWyr_us_uz) ? 1 : 0) + (Zaznaczony(EWyr_us) ? 2 : 0) + (Zaznaczony(EWyr_uz) ? 4 : 0)
           + (Zaznaczony(EKor_Wyr) ? 8 : 0);
}

void TStanDanychZUS::UstawTypWyrejestrowania(int typ)
{
    for (int r : Rodzaje)
        zaznacz(r, false);
    const int i = typ == 1 ? 0 : typ == 2 ? 1 : typ == 4 ? 2 : typ == 8 ? 3 : -1;
    if (i >= 0)
        zaznacz(Rodzaje[i], true);
}

QDate TStanDanychZUS::DoZapisu(int d) const
{
    const bool zapisz = d <= CWKontynuacja ? Zaznaczony(d) : Daty[std::size_t(d)].Dostepne;
    return zapisz ? Daty[std::size_t(d)].Wartosc : QDate();
}

} // namespace qx::payroll
