// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>
#include <array>

// A firm's booking parameters (its row of RV_DANE_FIRMY): the business event
// of each automatic booking, the default settlement bits and the payroll
// booking type, with the card's checks.
namespace qx::firms {

// The nine event groups in the card's order (the "Wybierz" buttons' tags).
enum GrupaZdarzenia {
    ZdLista, ZdRachunki, ZdZUS, ZdAmortyzacja, ZdSamochod, ZdDetal, ZdRejestr, ZdWKoszty, ZdWPrzychody,
    LiczbaGrupZdarzen
};
const std::array<QString, LiczbaGrupZdarzen>& KolumnyZdarzen();

struct ParametryKsiegowania {
    std::array<int, LiczbaGrupZdarzen> Zdarzenia{};
    int Rozliczanie = 0;          // bits 1 MP, 2 VAT, 4 without VAT, 8 without contractor, 16 owner, 32 employee
    int TypKsiegowaniaPlac = 0;   // 1 gross, 2 gross less the insured person's contributions
};

// The firm's row; false when it has none.
bool WczytajParametryKsiegowania(qx::db::Connection& c, int idFirmy, ParametryKsiegowania& p);
// Inserts or updates the firm's row in one transaction; the other columns
// of the row keep their values.
void ZapiszParametryKsiegowania(qx::db::Connection& c, int idFirmy, const ParametryKsiegowania& p);

struct ZdarzenieKsiegowania {
    bool Jest = false;
    QString Opis;
    int Kolumna = 0;
    int TypVat = 0;
};
ZdarzenieKsiegowania WczytajZdarzenieKsiegowania(qx::db::Connection& c, int id);

struct WarunkiParametrow {
    int RodzajEwidencji = 1;    // 1 book, 2 rental, 3 lump sum
    int Rok = 0;                // the working year (column captions)
    bool Monitoruje24d = true;  // the firm's "Miesiac24dPDOF" year is not 2100
};
// The firm's "Miesiac24dPDOF" setting says art. 24d operations are watched.
bool FirmaMonitoruje24d(qx::db::Connection& c, int idFirmy);

struct OdmowaParametrow {
    QString Komunikat;   // empty: the card may save
    QString Zakladka;    // the tab to bring forward
};
OdmowaParametrow SprawdzParametryKsiegowania(qx::db::Connection& c, const ParametryKsiegowania& p,
                                             const WarunkiParametrow& w);

} // namespace qx::firms
