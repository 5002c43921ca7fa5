// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <functional>
#include <optional>
#include <utility>

namespace qx::db {
class Connection;
}

// The period, the taxpayer and the engine's context of a declaration run,
// by declaration type, from the working month, the current firm or owner
// and, for a stored declaration, its own row.
namespace qx::declarations {

struct TOkresDeklaracji {
    QDate Od;
    QDate Do;            // null: the form has no end date
    int IdPodatnika = 0; // the owner's or the firm's id
    int IdDodatkowy = 0; // the employee, the group (1 PIT, 6 VAT) or -1
};

// What the user is asked on the way; a missing answer (nullopt, false)
// stops the run.
struct TPytaniaOkresu {
    // The range of an employee's yearly information.
    std::function<std::optional<std::pair<QDate, QDate>>(int idPracownika)> ZakresPracownika;
    // The start and the as-of date of a registration or update form.
    std::function<std::optional<std::pair<QDate, QDate>>(int idDodatkowy, int typ, int idUdzialowca, int idFirmy)>
        DatyZgloszenia;
    // "Usiłujesz utworzyć deklarację przed końcem kwartału..." answered Yes.
    std::function<bool()> PrzedKoncemKwartalu;
};

// A new declaration of the type: nullopt when a question stopped it, with
// the run's result in wynik (0, or -1 for the group question cancelled).
std::optional<TOkresDeklaracji> OkresNowejDeklaracji(qx::db::Connection& c, int typ, bool kwartalnyPIT,
                                                     int idDodatkowy, const TPytaniaOkresu& pytania, int& wynik);

// A stored declaration: its taxpayer and employee, and its period by type;
// a PIT-5 or PIT-5L keeps its own end. For a VAT-UEK not printed, the id of
// the declaration it corrects goes to idKorygowanej.
TOkresDeklaracji OkresOtwartejDeklaracji(qx::db::Connection& c, int typ, int idDeklaracji, bool drukuj,
                                         int& idKorygowanej);

// What formsSetContext gets: the extra value and three dates (null: none).
struct TKontekstSilnikaDeklaracji {
    int Dodatkowy = 0;
    QDate Data1, Data2, Data3;
};
// Types the engine gets no context for: nullopt.
std::optional<TKontekstSilnikaDeklaracji> KontekstSilnikaDeklaracji(qx::db::Connection& c, int typ,
                                                                    const TOkresDeklaracji& okres, int idKorygowanej);

// A date as the engine's day count from 1899-12-30; a null date 0.
int DzienSilnika(const QDate& d);

} // namespace qx::declarations
