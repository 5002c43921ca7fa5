// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QVariantList>
#include <QVariantMap>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// The firm's vehicles (type 19) with their trips (21), the typical routes
// (22) and the per-kilometre rates shared by every firm (20). Consumption,
// the VAT percent, the rates and the fuel price are held in 1/10000.
namespace qx::vehicles {

// The step of the vehicles' columns, trips, routes and rates, and what a
// vehicle's delete takes with it (its trips).
void registerVehicleSteps();

// The view that gives each trip its vehicle's firm (the trips' locked-month
// check of marked rows).
inline constexpr const char* WidokPrzejazdowFirmy = "RV_V_PRZEJAZD_FIRMY";

// The user shown for a vehicle: "P" an employee, otherwise an owner; none
// when the row is missing or cannot be read yet.
std::optional<QString> NazwaUzytkownika(qx::db::Connection& c, const QString& typ, int id);

// "Marka" and "Nr_rejestracyjny" of a vehicle (empty texts when missing).
struct OpisSamochodu {
    QString Marka;
    QString NrRejestracyjny;
    int PojemnoscSilnika = 0;
};
OpisSamochodu OpiszSamochod(qx::db::Connection& c, int idSamochodu);

// A typical route as a trip takes it over.
struct Trasa {
    QString Nazwa;
    QString Cel;
    int Km = 0;
};
std::optional<Trasa> TrasaTypowa(qx::db::Connection& c, int idTrasy);

// True when the rates have a row starting on the day.
bool IstniejaStawkiZDnia(qx::db::Connection& c, const QDate& data);

// The consumption as stored: never negative.
inline Currency ZuzycieDoZapisu(Currency zuzycie)
{
    return zuzycie < Currency() ? -zuzycie : zuzycie;
}

} // namespace qx::vehicles

namespace qx::vehicles {

// The names of this subsystem's reports in the report registry.
inline constexpr const char* RaportJazdy = "Jazdy";

// The 37 parameters of the trips' report "Jazdy" (variant 1): the vehicle,
// the working month's year and month, the firm's full name, the street
// line of its seat on the month's last day, the registration number, the
// engine capacity and the firm's NIP; the rest stay empty.
QVariantList ParametryRaportuJazd(qx::db::Connection& c, int idSamochodu);

} // namespace qx::vehicles

namespace qx::vehicles {

// Sets the VAT deduction percent of the vehicles at once, in a transaction;
// the number of vehicles changed. Database errors reach the caller with
// nothing changed.
int UstawProcentOdliczeniaVAT(qx::db::Connection& c, const QList<qint64>& id, Currency procent);

} // namespace qx::vehicles

namespace qx::vehicles {

// The report of a vehicle's costs.
inline constexpr const char* RaportKosztySamochodu = "KosztySamochodu";

// The 37 parameters of "KosztySamochodu" (variant 1): the vehicle, the
// working month's year and month, make ", " registration number, the firm's
// full name, the street line of its seat on the month's last day and its NIP.
QVariantList ParametryRaportuKosztow(qx::db::Connection& c, int idSamochodu);

// The sums of the cost list over its condition (the list's joins and
// where-clause as the list writes them, with the values they name): amount,
// gross value and VAT.
struct SumyKosztow {
    Currency Kwota, Wartosc, Vat;
};
SumyKosztow SumujKoszty(qx::db::Connection& c, const QString& zlaczenia, const QString& warunek,
                        const QVariantMap& wartosci);

} // namespace qx::vehicles
