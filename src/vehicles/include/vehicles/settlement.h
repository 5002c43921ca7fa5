// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// The settlement of a private car's costs against the value of its trips,
// and the mileage its fuel purchases allow. The procedures
// RV_RozliczenieKosztowSamochodow and RV_ObliczeniePrzebiegowSamochodow
// give the rows; amounts travel in 1/10000.
namespace qx::vehicles {

// The procedures of this file, by name.
void registerSettlementProcedures();

// One month of the settlement: the limit and the costs. The limit is the
// trips' value at the per-kilometre rates (Procent 0), or from 2019 for a
// car of the owner (user kind "W") the share Procent of the month's costs
// (art. 23 ust. 1 pkt 46a of the PIT act: 20 % of the owner's own car used also
// privately; all of them for a car used only in business, which the VAT
// deduction of 100 % on the car's card stands for, with the mileage log of
// art. 23 ust. 5a). A car of an employee keeps the mileage limit (pkt 46).
struct MiesiacRozliczenia {
    int Miesiac = 0;
    Currency Jazdy;
    Currency Koszty;
    Currency Procent;
};

// The months from January to the working month, zeros included.
QList<MiesiacRozliczenia> RozliczenieKosztow(qx::db::Connection& c, int idSamochodu, const QDate& pierwszyDzien);

// The running totals of a month: cumulative limit and costs, admitted in
// the month and cumulatively (the lower of the two cumulative values).
struct NarastajacoRozliczenia {
    Currency JN, KN, ZM, ZN;
};
QList<NarastajacoRozliczenia> Narastajaco(const QList<MiesiacRozliczenia>& miesiace);
// The amount the working month books: the last month's admitted one.
Currency DoZaksiegowania(const QList<MiesiacRozliczenia>& miesiace);

// One fuel purchase with the mileage it allows.
struct Przebieg {
    QDate Data;
    Currency Brutto, Cena, Litry;
    qint64 Km = 0;
    Currency Stawka, Koszt;
};
QList<Przebieg> ObliczeniePrzebiegow(qx::db::Connection& c, int idSamochodu, const QDate& od, const QDate& do_);

// A line of a text report, bold or regular.
struct LiniaRaportu {
    QString Tekst;
    bool Pogrubiona = false;
};

// What the reports print of the vehicle besides the rows.
struct NaglowekRaportu {
    QString Firma;
    QString Samochod;       // make and registration number
    QString Uzytkownik;
    Currency Zuzycie;       // l/100 km
};

QList<LiniaRaportu> RaportRozliczeniaKosztow(const NaglowekRaportu& n, const QDate& miesiac,
                                             const QList<MiesiacRozliczenia>& miesiace);
QList<LiniaRaportu> RaportPrzebiegow(const NaglowekRaportu& n, const QDate& od, const QDate& do_,
                                     const QList<Przebieg>& przebiegi);

// The firm's business event for car costs (RV_DANE_FIRMY.ID_ZDARZENIA_SAMOCHOD):
// none when it is not set.
struct ZdarzenieSamochodu {
    int Id = 0;
    QString Opis;
    int Kolumna = 0;
};
std::optional<ZdarzenieSamochodu> ZdarzenieKosztowSamochodu(qx::db::Connection& c, int idFirmy);

} // namespace qx::vehicles
