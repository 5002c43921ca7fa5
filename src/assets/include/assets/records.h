// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QString>

// The fixed-asset records: kinds, methods, operation kinds and the values
// the card, its sub-forms and the acceptance wizard hand each other.
namespace qx::assets {

// Asset kinds (RV_SRODEK_TRWALY.RODZAJ) and statuses.
inline constexpr int RodzajSrodekTrwaly = 1;
inline constexpr int RodzajWartoscNiematerialna = 2;
inline constexpr int StatusAktywny = 1;
inline constexpr int StatusNieaktywny = 2;
inline constexpr int StatusWykreslony = 3;

// Depreciation methods (SPOSOB_AMORTYZACJI).
inline constexpr int MetodaLiniowa = 1;
inline constexpr int MetodaDegresywna = 2;
inline constexpr int MetodaPreferencyjnaLiniowa = 3;
inline constexpr int MetodaPreferencyjnaDegresywna = 4;
inline constexpr int MetodaJednorazowa = 5;

// Operation kinds (RV_ST_OPERACJA.RODZAJ).
inline constexpr int OperacjaPrzyjecie = 1;
inline constexpr int OperacjaModernizacja = 2;
inline constexpr int OperacjaRata = 3;
inline constexpr int OperacjaRataPlanowana = 4;
inline constexpr int OperacjaRataPlanowanaSzara = 6;
inline constexpr int OperacjaZmniejszenie = 9;
inline constexpr int OperacjaZawieszenie = 10;
inline constexpr int OperacjaWznowienie = 11;
inline constexpr int OperacjaUmorzenieZPrzeniesienia = 12;
inline constexpr int OperacjaOdpisPreferencyjny = 13;
inline constexpr int WydatekNaModernizacje = 102;

// Parameter types of RV_ST_PARAMETRY_AMORTYZACJI.
inline constexpr int TypLiniowa = 1;
inline constexpr int TypDegresywna = 2;
inline constexpr int TypPreferencyjna = 3;

// Instalments (booked, planned, carried over, one-off) and the kinds that
// change the value (acceptance, modernisation, decrease).
inline bool JestRata(int rodzaj)
{
    return rodzaj == OperacjaRata || rodzaj == OperacjaRataPlanowana || rodzaj == OperacjaRataPlanowanaSzara
           || rodzaj == OperacjaUmorzenieZPrzeniesienia || rodzaj == OperacjaOdpisPreferencyjny;
}
inline bool ZmieniaWartosc(int rodzaj)
{
    return rodzaj == OperacjaPrzyjecie || rodzaj == OperacjaModernizacja || rodzaj == OperacjaZmniejszenie;
}
inline QDate PoczatekMiesiaca(const QDate& d)
{
    return QDate(d.year(), d.month(), 1);
}
inline QDate KoniecMiesiaca(const QDate& d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

// The zero date: an asset not written off, a parameter "od początku".
inline const QDate DataZerowa(1899, 12, 30);
// A stored date before 1901 counts as none.
bool DataUstawiona(const QDate& d);

// The name of an operation kind; kind 13 by the acceptance date.
QString NazwaRodzajuOperacji(int rodzaj, const QDate& dataPrzyjecia);
// The same for the asset whose card is open (DataPrzyjeciaST).
QString NazwaRodzajuOperacji(int rodzaj);

// What the acceptance wizard hands the card it opens.
struct TDaneKreatoraPrzyjecia {
    QString NrDokumentu;
    QDate DataZakupu;
    Currency WartoscZakupu;
    Currency StopienOdliczeniaVat;
    Currency NiePodlegaAmortyzacji;
    int TrybOdliczenia = 0;
    bool NiePodlega24D = false;
};

// The run-time values, for the whole run of the program (one GUI thread).
struct TWartosciST {
    QDate DataPrzyjeciaST;
    Currency WartoscPrzyjeciaST;
    int IdSrodkaDlaOperacji = 0;
    int IdSrodkaDlaStawki = 0;
    int IdZapisuZakupuST = 0;
    bool TrybKreatoraPrzyjecia = false;
    TDaneKreatoraPrzyjecia DaneKreatoraPrzyjecia;
    // The amount last typed into the card's limit box.
    Currency KwotaDoOdpisuWLimicie;
};
TWartosciST& WartosciST();

} // namespace qx::assets
