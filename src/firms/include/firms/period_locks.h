// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include "platform/db/result.h"
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <vector>

// Locked months of the working year for every firm (or every owner): the
// procedure RV_BlokowanieOkresow that lists them, the grid's state and its
// save, which replaces that year's locks of the context in one transaction.
namespace qx::firms {

// The summary entity's id and caption in the procedure's result.
inline constexpr int IdPodsumowaniaBlokad = -2;
QString NazwaPodsumowaniaBlokad(bool czyFirma);

// (firm flag, year): ID_FIRMY, Nazwa, MIESIAC. The summary first, then every
// firm served (Pelto = 1, id > 0) or owner (ID_SZEFA empty or 0) by name,
// and whoever else holds a lock of the context in that year, so a save never
// drops a lock the grid did not show.
qx::db::Result RV_BlokowanieOkresow(qx::db::Connection& c, const QVariantList& args);
void registerPeriodLockProcedures();

extern const QString TakTekst, NieTekst, CzesciowoTekst;   // "True", "False", "Grayed"

struct WierszBlokad {
    int Id = 0;
    QString Nazwa;
    int Licznik = 0;               // locked months (summary: when filled)
    std::array<int, 12> Miesiace{};   // entity: 0/1; summary: entities locked
};

class SiatkaBlokad {
public:
    void Wczytaj(qx::db::Connection& c, bool czyFirma, int rok, int biezacy);

    bool CzyFirma = true;
    int Rok = 0;
    int WierszBiezacy = 0;       // the current firm's (owner's) row, 0 the summary
    std::vector<WierszBlokad> Wiersze;   // [0] the summary

    int Podmiotow() const { return int(Wiersze.size()) - 1; }
    // Column 0 "Rok", 1..12 the months.
    QString Komorka(int wiersz, int kolumna) const;
    // An edit of a cell with its new text ("True" ticks).
    void Edytuj(int wiersz, int kolumna, const QString& tekst);

    // Deletes the year's locks of the context (a date range) and writes the
    // grid's, in one transaction; postep after each entity written.
    void Zapisz(qx::db::Connection& c, const std::function<void()>& postep = {}) const;

private:
    QString podsumowanie(int m) const;
};

} // namespace qx::firms
