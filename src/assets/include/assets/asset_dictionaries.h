// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/filters/filter_component.h"
#include <QDate>
#include <QStringList>

namespace qx::db {
class Connection;
}

// What the small forms of the fixed assets check and compute: the KŚT
// classification, the yearly limit, the depreciation parameters, the
// equipment's liquidation date and its "W użyciu " condition.
namespace qx::assets {

// A KŚT row: the rate at most 100, the code no other row holds (idWiersza 0
// for a new row). Throws EMessOut.
void SprawdzKlasyfikacje(qx::db::Connection& c, qint64 idWiersza, const QString& kod, Currency stawka);

// The place a new asset of the firm starts with: its only place; a firm
// with none gets "Siedziba firmy" as its first (a default the user renames
// or replaces); -1 when the firm has several, for the user to choose.
inline const QString MiejsceDomyslne = QStringLiteral("Siedziba firmy");
int MiejsceNowegoSrodka(qx::db::Connection& c, int idFirmy);

// The yearly limit: 50 000 € (100 000 € in 2009 and 2010) at the rate,
// rounded to whole thousands of złoty; and the caption of its group.
Currency LimitRocznyPLN(int rok, Currency kursEur);
QString TytulLimituRocznego(int rok);

// The parameter types the card's method position offers, in the list's
// order, and the coefficient's maximum.
struct MetodyParametrow {
    QStringList Pozycje;
    Currency Maksimum;
};
MetodyParametrow MetodyParametrowStrategii(int pozycja);
// 1 "liniowa", 2 "degresywna", 3 "preferencyjna"; 0 / empty otherwise.
int TypAmortyzacji(const QString& nazwa);
QString NazwaTypuAmortyzacji(int typ);
// The checks of the parameter form, in their order; the message of the
// first that fails, empty when all pass. etykieta* are the labels' texts.
enum class PoleParametru { Brak, Metoda, Wspolczynnik, Porownawczy };
struct BladParametru {
    PoleParametru Pole = PoleParametru::Brak;
    QString Komunikat;
};
BladParametru SprawdzParametrAmortyzacji(const QString& metoda, Currency maksimum, Currency wspolczynnik,
                                         const QString& etykietaWspolczynnika, bool porownawczyWidoczny,
                                         Currency porownawczy, const QString& etykietaPorownawczego);

// Refuses a liquidation date before the acquisition date (the same day
// passes). Throws EMessOut.
void SprawdzDateLikwidacji(bool zlikwidowano, const QDate& nabycie, const QDate& likwidacja);

// The label of the book position by the firm's kind of records; empty for
// a kind without one (the equipment form keeps "Pozycja w księdze").
QString EtykietaPozycjiWKsiedze(int rodzajEwidencji);

// "W użyciu " (component 701) of the equipment register.
class TFCWUzyciu : public TFilterComponent {
public:
    explicit TFCWUzyciu(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

} // namespace qx::assets
