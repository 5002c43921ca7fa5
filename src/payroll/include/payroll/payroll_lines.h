// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "payroll/contracts.h"
#include "payroll/rate_tables.h"
#include "payroll/zus_rates.h"
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace qx::db {
class Connection;
}

// Payroll lines (rows of RV_POZYCJA_LISTY_PLAC with TYP_NAGLOWKA 1), their
// benefits and breaks (RV_SWIADCZENIE), the tax rate from the scale and
// earlier lists, and the list's totals. Amounts are exact Currency.
namespace qx::payroll {

inline constexpr int TypListyPlac = 47;
inline constexpr int TypPozycjiListy = 48;
inline constexpr int TypSwiadczenia = 52;

// What the payroll list card hands the line form just before it opens a line.
struct TKontekstListyPlac {
    int IdListy = 0;
    QDate OkresOd;
    QDate OkresDo;
    QDate DataListy;
    QString NumerListy;
};
extern TKontekstListyPlac KontekstListyPlac;
// Raised by a caller for the next opening of a line only; the form clears it.
extern bool TylkoPodglad;

// What the line hands the benefit form.
struct TKontekstSwiadczenia {
    int IdPozycji = 0;
    QDate DomyslnyOkresOd;
};
extern TKontekstSwiadczenia KontekstSwiadczenia;

// The rate of a line from the scale in force on the list's date and the
// employee's earlier lists of that year: until 2019 those dated before the
// list month's first day, from 2020 (when the month that crosses a bracket
// is taxed in parts) those before the list, or of its date with a lower
// identifier.
struct TStawkaPodatku {
    Currency Stawka;
    Currency Brutto;
    Currency Skladki;
    Currency Koszty;
    Currency Podstawa;
    bool BrakSkali = false;   // the year has no bracket: the rate stays 0
    // The pension and disability bases of the year's lists before this one
    // (those dated before it, or of its date with a lower identifier).
    Currency PodstawaEmerytalna;
    TSkalaPodatku Skala;
    bool Progresja = false;   // the month's base is spread over the brackets
};
TStawkaPodatku UstalStawkePodatku(qx::db::Connection& c, int idPracownika, int idListy, const QDate& dataListy);
// Its sums of the employee's earlier lines: the bound that ends the tax's
// lists three times, then the employee, the list left out, the year's
// first day, the list's date twice and the list.
QString ZapytanieWczesniejszychPozycji();
// The rates of many employees on one list, read together (two statements
// for every 500 employees, the scale once): each as UstalStawkePodatku gives
// it alone.
QHash<int, TStawkaPodatku> UstalStawkiPodatku(qx::db::Connection& c, const QList<int>& idPracownikow, int idListy,
                                              const QDate& dataListy);

// The insurances of the employee's ZUS data: the four flags, health when
// its start lies after 1900-01-01 and on or before naDzien, and the title
// code; nothing without a row.
struct TTytulyUbezpieczen {
    TUbezpieczenia Ubezpieczenia;
    QString KodTytulu;
};
std::optional<TTytulyUbezpieczen> TytulyUbezpieczen(qx::db::Connection& c, int idPracownika, const QDate& naDzien);
// The same of many employees in one read a 500; an employee without a row
// is left out.
QHash<int, TTytulyUbezpieczen> TytulyUbezpieczen(qx::db::Connection& c, const QList<int>& idPracownikow,
                                                 const QDate& naDzien);

// The sickness pay (331-338) and, for a firm with RV_RCA, the benefits
// (311-327, 350) of a line.
struct TSumySwiadczen {
    Currency Chorobowe;
    Currency Zasilki;
};
TSumySwiadczen SumujSwiadczenia(qx::db::Connection& c, int idPozycji, bool rca);
// The same of many lines in one read a 500; a line without benefits is
// left out.
QHash<int, TSumySwiadczen> SumujSwiadczenia(qx::db::Connection& c, const QList<int>& idPozycji, bool rca);
extern const char* const KodyChorobowe;   // "'331',...,'338'"
extern const char* const KodyZasilkow;    // "'311',...,'327'"

// One payroll line's row.
struct TPozycjaListy {
    int Id = 0;
    int IdPracownika = 0;
    int IdNaglowka = 0;
    Currency PlacaZasadnicza, PremiaMiesieczna, PremiaInnaKwota;
    QString PremiaInnaKod;
    QDate PremiaInnaOd, PremiaInnaDo;
    Currency PracaGodzinowaStawka;
    int PracaGodzinowaIlosc = 0;
    Currency PracaGodzinowaKwota;
    Currency UrlopKwota;
    int UrlopIlosc = 0;
    int DniObowiazkowe = 0;
    int DniPrzepracowane = 0;
    Currency SkladnikNieObjetyZUS;
    Currency ZasilkiRodzinneKwota;
    int ZasilkiRodzinneIlosc = 0;
    Currency ZasilkiPielegnacyjneKwota;
    int ZasilkiPielegnacyjneIlosc = 0;
    Currency ZasilekWychowawczy;
    bool ObnizeniePodstawy = false;
    int ObnizeniePrzekazal = 0;
    Currency ObnizenieKwota;
    Currency KosztUzyskania, OdliczenieOdPodatku, ZaliczkaNaPodatek;
    Currency ZdrowotnePobrane, ZdrowotneOdliczone;
    Currency Ekwiwalent, Potracenia, NaKontoOsobiste;
    bool NaKontoWszystko = false;
    Currency PIT4[5];
    Currency SEP, SEU, SRP, SRU, SCU, SWP, Brutto, PUCW, PUER, POOP, PUZD;
    Currency PodstawaFunduszy;   // the base of FP and FGŚP: PUER without the year's cap
    Currency Naleznosc;
    bool ObliczajAutomatycznie = false;
    bool BrakFP = false;
    bool BrakFGSP = false;
    bool OEmerytalne = false, ORentowe = false, OChorobowe = false, OWypadkowe = false, OZdrowotne = false;
    Currency StawkaPodatku;
    bool StawkaWymuszona = false;
    bool Korekta = false;
    bool Przelew = false;

    Currency ZUSU() const { return SEU + SRU + SCU; }
    Currency ZUSP() const { return SEP + SRP + SWP; }
};

// The gross: pay components, the component outside ZUS and both benefit sums.
Currency ObliczBrutto(const TPozycjaListy& p, const TSumySwiadczen& s);
// Computes the line on the rates of the list's date: the gross,
// contributions and bases go into p; the tax, health amounts and the amount
// due are in the result for the caller to take or leave. With the year's
// earlier lists (UstalStawkePodatku) the computed pension and disability
// base keeps within what is left of the year's cap, and from 2020 an
// unforced rate is the scale's brackets over the month (p's rate becomes
// the one the month ends in).
TSkladnikiZUS ObliczPozycje(TPozycjaListy& p, const TSumySwiadczen& s, const TStawkiZUS& stawki, const QDate& dataListy,
                            const TStawkaPodatku& rok = {});

// The insert writes every column but KOREKTA (0, or 1 for a copy); the
// update every column but the key and header, and clears KOREKTA. An empty
// other-component code is stored as "0".
void WstawPozycje(qx::db::Connection& c, const TPozycjaListy& p, bool kopia = false);
// The lines in that order, the same rows as WstawPozycje one by one, 14 to
// a statement.
void WstawPozycje(qx::db::Connection& c, const QList<TPozycjaListy>& p, bool kopia = false);
void ZapiszPozycje(qx::db::Connection& c, const TPozycjaListy& p);
// Throws std::runtime_error when there is no such line.
TPozycjaListy WczytajPozycje(qx::db::Connection& c, int id);

// Copies the source list's lines into the new list, marked "K", with the
// PIT-4 amounts 0 and the other component's period the new list's; each
// copy keyed by noweId. Given the new list's date, a tax deduction equal to
// the reducing amount of the scale of the source list's date becomes that
// of the scale of the new date. The number of lines copied.
int KopiujPozycjeListy(qx::db::Connection& c, int zrodlo, int nowa, const QDate& okresOd, const QDate& okresDo,
                       const std::function<int()>& noweId, const QDate& dataNowej = {});

// The totals the list stores at its save.
struct TSumyListy {
    int Ilosc = 0;
    Currency Brutto, Podatek, Wyplata, ZUS;
};
TSumyListy SumyListy(qx::db::Connection& c, int idListy);
// The lines copied and not yet confirmed.
int NiezatwierdzoneKopie(qx::db::Connection& c, int idListy);
// The benefits of the lines go with them.
void UsunSwiadczeniaPozycji(qx::db::Connection& c, const QList<qint64>& id);

// ---- benefits and breaks ----

struct TSwiadczenie {
    int Id = 0;
    int IdPozycji = 0;
    QString Kod;
    QDate Od, Do;
    int IloscDni = 0;
    QString KodChoroby;
    Currency Kwota;
};
// The new row's identifier, read back from the insert.
int WstawSwiadczenie(qx::db::Connection& c, const TSwiadczenie& s);
void ZapiszSwiadczenie(qx::db::Connection& c, const TSwiadczenie& s);
TSwiadczenie WczytajSwiadczenie(qx::db::Connection& c, int id);
// end - start + 1 in whole days (0 or less for an end before the start).
int DniSwiadczenia(const QDate& od, const QDate& do_);
// The end date of a period of that many days.
QDate KoniecSwiadczenia(const QDate& od, int dni);

// ---- the statement for the insured ----

struct TLiniaZestawienia {
    QString Tekst;
    bool Pogrubiona = false;
    friend bool operator==(const TLiniaZestawienia&, const TLiniaZestawienia&) = default;
};
// The statement of one line, read on c (the card's connection, so the
// unsaved lines count).
QList<TLiniaZestawienia> ZestawienieDlaUbezpieczonego(qx::db::Connection& c, int idPozycji, const QString& firma,
                                                      bool rca, const QDate& okresOd, const QDate& okresDo);

} // namespace qx::payroll
