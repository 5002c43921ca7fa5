// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <utility>

// The firm's own settings of the firm card, read and written on the card's
// connection so that a cancelled card writes none of them.
namespace qx::firms {

struct TypEDeklaracji {
    const char* Nazwa;
    int Kod;
};
// The e-declarations the card offers, in its order, with the codes stored
// for the ones ticked.
const QList<TypEDeklaracji>& TypyEDeklaracji();

struct OpcjeFirmy {
    QList<int> EDeklaracje;          // the codes ticked
    int DokadEDeklaracje = 0;        // 0 test server, 1 the ministry's
    bool DrukujUID = false;
    bool ZapisaneJakoGotowe = false;
    bool DrukujNaglowekUPO = false;
    bool DrukujUPO = false;
    int KsiegowanieReczne = 0;       // 0 by the tax-point date, 1 by the document date
    bool UEKdoUEK = false;
    bool DrukujFPFGSP = false;
};
OpcjeFirmy WczytajOpcjeFirmy(qx::db::Connection& c, int idFirmy);
// The e-declarations one row per code ticked, every other option updated
// or inserted.
void ZapiszOpcjeFirmy(qx::db::Connection& c, int idFirmy, const OpcjeFirmy& o);

// The art. 24d month: year 2100 means not monitored.
constexpr int RokBezMonitorowania24d = 2100;
// "Miesiac24dPDOF" as (year, month); a missing row is today's month, a year
// or month that is not a number today's.
std::pair<int, int> WczytajMiesiac24d(qx::db::Connection& c, int idFirmy, const QDate& dzis);
// The stored value for the row: 'yyyymm01'.
std::pair<int, int> MiesiacZTekstu24d(const QString& wartosc, const QDate& dzis);
void ZapiszMiesiac24d(qx::db::Connection& c, int idFirmy, int rok, int miesiac);

// One firm setting: its text or the default; written by update or insert.
QString OpcjaFirmy(qx::db::Connection& c, int idFirmy, const QString& nazwa, const QString& domyslna);
void UstawOpcjeFirmy(qx::db::Connection& c, int idFirmy, const QString& nazwa, const QString& wartosc);

// The art. 24d help text of "Ustawienia ewidencji": lines separated by "|",
// the first a heading.
QString TekstInformacji24d();

} // namespace qx::firms
