// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll's schema steps (1200-1203 with the numbers and texts older
// databases ran), the employees' record steps and their list's year rule.
#include "payroll/registration.h"
#include "payroll/schema_steps.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "framework/browser/record_steps.h"
#include "payroll/contracts.h"
#include "payroll/employees.h"
#include "payroll/payroll_lists.h"
#include "payroll/payroll_lines.h"
#include "framework/filters/tree_filter.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::payroll {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The employees' list (45): employed at some time in the working year.
        UstawRokListyTypu(45, {TRokListyTypu::Roboczy, QStringLiteral("zatrudnienie_data"),
                               QStringLiteral("zwolnienie_data")});
        auto& steps = qx::schema::StepRegistry::instance();
        // The employment dates the employee lists' period conditions read.
        steps.add({1200, QStringLiteral("Daty zatrudnienia pracowników"),
                   QStringLiteral("CREATE TABLE RV_DANE_PRACOWNIKA ("
                                  " ID_PRACOWNIKA INTEGER NOT NULL PRIMARY KEY,"
                                  " ZATRUDNIENIE_DATA DATE,"
                                  " ZWOLNIENIE_DATA DATE)"),
                   {}, {}, {}});
        // The column (0 not chosen, 1 gross booked, 2 gross less the insured
        // person's contributions) comes with the firm's booking parameters
        // (step 402); the step stays, empty, so databases that ran it open.
        steps.add({1201, QStringLiteral("Sposób księgowania płac firmy"), {}, {}, {}, {}});
        // What the counters and the duplicate check read of the payroll
        // lists and contracts, at the least.
        steps.add({1202, QStringLiteral("Listy płac i umowy"),
                   QStringLiteral("CREATE TABLE RV_LISTA_PLAC ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_FIRMY INTEGER NOT NULL,"
                                  " NUMER VARCHAR(30),"
                                  " DATA_LISTY DATE);"
                                  "CREATE INDEX IX_LISTA_PLAC_FIRMA ON RV_LISTA_PLAC (ID_FIRMY, DATA_LISTY);"
                                  "CREATE TABLE RV_UMOWA ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_FIRMY INTEGER NOT NULL,"
                                  " NUMER VARCHAR(30),"
                                  " DATA_UMOWY DATE);"
                                  "CREATE INDEX IX_UMOWA_FIRMA ON RV_UMOWA (ID_FIRMY, DATA_UMOWY)"),
                   {}, {}, {}});
        // The employee's first name beside the surname the cards keep; the
        // 2008 declarations check reads it.
        steps.add({1203, QStringLiteral("Imię pracownika"),
                   QStringLiteral("ALTER TABLE PRACOWNIK ADD COLUMN IMIE_1 VARCHAR(30)"), {}, {}, {}});
        addRateTableSteps(steps);
        addEmployeeSteps(steps);
        addContractSteps(steps);
        addPayrollCardSteps(steps);
        addPayrollListSteps(steps);
        addYearlyRuleSteps(steps);
        registerPayrollListProcedures();
        // An employee on a payroll line or a contract stays; otherwise his
        // data of this subsystem go with him.
        KrokiTypu(45).MoznaUsunac = [](TCommand& polecenie, const QList<qint64>& id) {
            return MoznaUsunacPracownikow(polecenie.Connection->Physical(), id);
        };
        DodajPrzedUsunieciem(45, UsunDanePracownikow);
        KrokiTypu(TypUmowy).MoznaUsunac = [](TCommand& polecenie, const QList<qint64>& id) {
            return MoznaUsunacUmowy(polecenie.Connection->Physical(), id);
        };
        DodajPrzedUsunieciem(TypUmowy, UsunRachunkiUmow);
        // A list goes with its lines and their benefits.
        DodajPrzedUsunieciem(TypListyPlac, UsunPozycjeList);
        // A payroll line's benefits go with it.
        DodajPrzedUsunieciem(TypPozycjiListy, UsunSwiadczeniaPozycji);
    });
}

} // namespace qx::payroll
