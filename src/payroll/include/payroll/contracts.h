// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "payroll/zus_rates.h"
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace qx::db {
class Connection;
}

// Civil-law contracts and their bills: the bill's computation and row, the
// instalment schedule and the gross amount from a net one. Amounts and the
// rates are exact Currency, stored in 1/10000.
namespace qx::payroll {

inline constexpr int TypUmowy = 49;
inline constexpr int TypRachunku = 106;
inline constexpr int TypRachunkow = 121;

// The five insurances of a contract or a bill.
struct TUbezpieczenia {
    bool Emerytalne = false;
    bool Rentowe = false;
    bool Chorobowe = false;
    bool Wypadkowe = false;
    bool Zdrowotne = false;
    friend bool operator==(const TUbezpieczenia&, const TUbezpieczenia&) = default;
};

// What the contract card hands the bill form just before it opens a bill.
struct TKontekstRachunkuUmowy {
    int IdUmowy = 0;
    QString NumerUmowy;
    int IdPracownika = 0;
    TUbezpieczenia Ubezpieczenia;
    bool BrakFP = false;
    bool BrakFGSP = false;
    Currency StawkaPodatku;
    Currency ProcentKosztow;
    QDate DataStartowa;
    bool PodatekZryczaltowany = false;
};
extern TKontekstRachunkuUmowy KontekstRachunkuUmowy;
// Raised by the bills list for the length of one preview.
extern bool TrybPodgladuRachunku;
// Raised by a caller for the next opening of a contract card only.
extern bool UmowaTylkoDoOdczytu;

// The contract's default tax rate of the working year: 20 up to 2003, 19 to
// 2008, 18 to 2019; from 2020 the lowest rate of the year's scale, 18 when
// the year has none.
Currency DomyslnaStawkaPodatkuUmowy(qx::db::Connection& c, int rok);

// The inputs of one bill's computation.
struct TDaneRachunku {
    TUbezpieczenia Ubezpieczenia;
    bool KosztyProcentowe = false;
    Currency ProcentKosztow;
    Currency Koszty;
    bool PodatekZryczaltowany = false;
    Currency Kwota;
    Currency StawkaPodatku;
    QDate Data;
    Currency Ekwiwalent;
    Currency Potracenia;
    bool NaKontoWszystko = false;
};
TSkladnikiZUS ObliczRachunekUmowy(const TDaneRachunku& d, const TStawkiZUS& stawki);

// One bill's row of RV_POZYCJA_LISTY_PLAC (TYP_NAGLOWKA 2).
struct TRachunekUmowy {
    int Id = 0;
    int IdUmowy = 0;
    int IdPracownika = 0;
    QDate Data;
    QString Numer;
    Currency Kwota;
    Currency Ekwiwalent;
    Currency Potracenia;
    Currency Koszty;
    bool Zaksiegowany = false;
    Currency Naleznosc;
    Currency NaKontoOsobiste;
    bool NaKontoWszystko = false;
    TStawkiZUS Stawki;   // the six kept: E, RP, RU, C, W, Z
    TUbezpieczenia Ubezpieczenia;
    bool BrakFP = false;
    bool BrakFGSP = false;
    Currency PUCW, PUER, PUZD, SEP, SEU, SRP, SRU, SCU, SWP, POOP;
    Currency Zaliczka, ZdrowotnePobrane, ZdrowotneOdliczone;

    Currency ZUSU() const { return SEU + SRU + SCU; }
    Currency ZUSP() const { return SEP + SRP + SWP; }
    // The computation's results into the row (costs, contributions, bases,
    // tax, health insurance, the amount due).
    void PrzyjmijWynik(const TSkladnikiZUS& s);
};

// The bill was saved with rates other than these (exact comparison).
bool InneStawki(const TRachunekUmowy& r, const TStawkiZUS& stawki);

// Writes a new bill, or the bill's own columns of an existing one (a bill
// never writes the payroll line's columns).
void WstawRachunek(qx::db::Connection& c, const TRachunekUmowy& r);
void ZapiszRachunek(qx::db::Connection& c, const TRachunekUmowy& r);
// Throws std::runtime_error when there is no such bill.
TRachunekUmowy WczytajRachunek(qx::db::Connection& c, int id);

// The text of a bill's history entry: "P:" + contractor + " U:" + contract
// number + " R:" + bill number.
QString OpisHistoriiRachunku(const QString& zleceniobiorca, const QString& numerUmowy, const QString& numerRachunku);
// "NAZWISKO IMIE_1" of the employee; empty when none.
QString NazwaZleceniobiorcy(qx::db::Connection& c, int idPracownika);

// Contracts go with their bills: refused with its message while one of the
// bills is booked; otherwise the bills are deleted on the delete's
// connection, in its transaction.
bool MoznaUsunacUmowy(qx::db::Connection& c, const QList<qint64>& id);
void UsunRachunkiUmow(qx::db::Connection& c, const QList<qint64>& id);

// ---- the instalment schedule ----

struct TRata {
    Currency Kwota;
    Currency Koszty;
    QDate Data;
    QString Numer;
};

// The contract number, "/", the instalment's number in two digits at least.
QString NumerRachunkuRaty(const QString& numerUmowy, int k);
// The month after the date on the day, or the nearest day before it the
// month has (up to three days back).
QDate DataKolejnejRaty(const QDate& biezaca, int dzien);
// The n instalments: the whole amount (and the costs) split, the remainders
// on the last one, or each instalment the amount of one.
QList<TRata> PlanRat(Currency kwota, Currency kosztyKwotowo, int n, bool calejUmowy, const QDate& start,
                     const QString& numerUmowy);

// What the contract card's schedule works from.
struct TUmowaHarmonogramu {
    int IdUmowy = 0;
    int IdPracownika = 0;
    QString Numer;
    TUbezpieczenia Ubezpieczenia;
    bool KosztyProcentowe = true;
    Currency ProcentKosztow;
    Currency KosztyKwota;
    bool PodatekZryczaltowany = false;
    Currency Kwota;
    bool CalejUmowy = true;
    int IloscRat = 1;
    QDate DataStartowa;
    bool NaKonto = false;
    bool BrakFP = false;
    bool BrakFGSP = false;
    Currency StawkaPodatku;
};

// The cost amount is larger than the contract's amount.
bool KosztyWiekszeOdKwoty(const TUmowaHarmonogramu& u);

// One instalment's bill computed on the rates given.
TRachunekUmowy RachunekRaty(const TUmowaHarmonogramu& u, const TRata& rata, const TStawkiZUS& stawki);

enum class TWynikHarmonogramu { Utworzony, Zaksiegowane, Rezygnacja };

// Replaces the contract's bills with the schedule, on c (the card's open
// transaction): refused with its message when a bill is booked; asks before
// deleting existing bills. Rates are loaded for each instalment's date and
// at the end for the working month's first day. noweId gives each bill its
// identifier; poDodaniu runs after each insert.
TWynikHarmonogramu GenerujHarmonogram(qx::db::Connection& c, int idFirmy, const TUmowaHarmonogramu& u,
                                      const QDate& miesiacRoboczy, const std::function<int()>& noweId,
                                      const std::function<void(const TRachunekUmowy&)>& poDodaniu);

// The net amount a gross amount gives under the contract's settings on the
// given rates (the whole cost amount when the costs are an amount).
Currency NettoUmowy(const TUmowaHarmonogramu& u, Currency brutto, const QDate& data, const TStawkiZUS& stawki);

struct TBruttoZNetto {
    Currency Brutto;
    Currency Netto;
};
// The gross amount whose net amount is nearest to the one wanted; nothing
// when no candidate's net amount lies within 20000 of it.
std::optional<TBruttoZNetto> BruttoZNetto(Currency netto, const std::function<Currency(Currency)>& nettoZBrutto);

// The bills list's source (list 121): every column of the bills' view.
QString ZrodloListyRachunkow();

} // namespace qx::payroll
