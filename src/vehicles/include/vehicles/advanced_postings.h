// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The service side of "Operacje zaawansowane" (car costs of a purchase):
// the firm's cars and VAT registers it offers, its defaults, and the checks
// that keep it open. The window TFKsiegowaniaRozszerzone mirrors this.
#include "book/entry_form/positions/advanced_postings.h"
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::vehicles {

struct SamochodFirmy {
    int Id = 0;
    QString Opis;                // make and registration number
};
// The firm's cars by make and number.
QList<SamochodFirmy> SamochodyFirmy(qx::db::Connection& c, int idFirmy);

struct RejestrKosztowSamochodu {
    int Id = 0;
    QString Nazwa;
};
// The firm's registers a car-cost purchase may go to: not the purchase
// structure, of the document's kind (1 original, 2 correcting), matching
// the margin flag.
QList<RejestrKosztowSamochodu> RejestryKosztowSamochodu(qx::db::Connection& c, int idFirmy, int rodzajDokumentu,
                                                       bool marza);

// UstawKosztySamochodu's arguments: the book's entry window gives them.
using UstawieniaKosztowSamochodu = qx::book::UstawieniaKosztowSamochodu;

// What the dialog gives after OK.
struct OdpowiedzKosztowSamochodu {
    int IdSamochodu = 0;
    int IdRejestruVAT = 0;
    QDate MiesiacOdliczenia;
    Currency Procent = Currency::fromWhole(50);   // "% VAT do odliczenia"
    Currency Limit;              // "Limit kwoty odliczenia VAT": 0 on the car-cost page
    int PodlegaArt23 = 0;        // 0 "Nie - ...", 1 "Tak - ..."
};

// The answers the dialog opens with.
OdpowiedzKosztowSamochodu DomyslnaOdpowiedz(const UstawieniaKosztowSamochodu& u);

// The first refusal that keeps the dialog open, nullopt when OK may close
// it: "Nie dokonano wyboru samochodu", then "Nie wskazano rejestru VAT, w
// którym mają być zarejestrowane zapisy", then a percent outside 0 to 100.
std::optional<QString> SprawdzKosztySamochodu(const OdpowiedzKosztowSamochodu& o);

} // namespace qx::vehicles
