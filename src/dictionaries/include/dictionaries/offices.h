// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"
#include <QString>
#include <vector>

namespace qx::db { class Connection; }

// Tax offices, ZUS branches and statistical offices (URZEDY, type 5) and
// the official code lists the office card picks from (KODY_US, KODY_ZUS).
namespace qx::dictionaries {

inline constexpr int TypUrzedu = 5;
inline constexpr int TypKoduUrzedu = 97;

// The card's institution choice: 0 "US", 1 "ZUS", 2 "GUS"; any other
// stored text is a tax office.
int IndeksTypuUrzedu(const QString& typ);
QString TypUrzeduIndeksu(int indeks);
// A new office's name by its type: "Urząd Skarbowy ", "Oddział ZUS ", "Oddział GUS ".
QString DomyslnaNazwaUrzedu(int indeks);
// The name as saved: every line break a space.
QString NazwaUrzeduDoZapisu(const QString& nazwa);
// "CoWybrac" as a list restriction: "US", "ZUS" or "GUS"; empty for
// anything else, so the value only ever selects one of the three.
QString RodzajUrzedowListy(const QString& coWybrac);

// A ZUS code whose 3rd to 6th characters are "0000" is a regional branch.
bool CzyOddzialZUS(const QString& kod);

// One node of the code picker: a town (no code) with its offices, or a
// ZUS branch with its units.
struct WezelKoduUrzedu {
    QString tekst;
    QString kod;
    std::vector<WezelKoduUrzedu> dzieci;
};
// The picker's tree for the type index: tax offices under their towns,
// ZUS units under their branch; none for GUS.
std::vector<WezelKoduUrzedu> WczytajKodyUrzedow(qx::db::Connection& c, int indeksTypu);

// The office card's save: one update of the row, which exists already as
// the placeholder or the edited office; ID_RACHUNKU keeps the account the
// accounts frame set as the default (the office's account the look-ups read).
QString ZmianaUrzedu();

// The list of documents due to an office for a month ("&Drukuj listę
// dokumentów"); the declarations fill it.
struct TUslugiUrzedow {
    THak<void(int idUrzedu, const QString& opisUrzedu)> DrukujListeDokumentow{
        "UslugiUrzedow.DrukujListeDokumentow", "declarations/ui"};
};
extern TUslugiUrzedow UslugiUrzedow;

} // namespace qx::dictionaries
