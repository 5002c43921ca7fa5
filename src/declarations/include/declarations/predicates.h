// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/declaration_record.h"
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The small questions the declarations ask before they set one up. The
// current firm and owner and the working period are the session's. A read
// that fails answers no (false, 0, an empty text or date) unless said
// otherwise. An owner id 0 stands for the current owner.
namespace qx::declarations {

int CzyVATKwartalny(qx::db::Connection& c, const QDate& data);
// Only in the owner's context and from 2007; else 0 without a read.
int CzyPITKwartalny(qx::db::Connection& c, const QDate& data);
bool CzyUdzialowiecLiniowy(qx::db::Connection& c, int rok, int idUdzialowca = 0);
// Year 0: the working year.
bool CzyUdzialowiecRyczalt(qx::db::Connection& c, int idUdzialowca = 0, int rok = 0);
bool CzyUdzialowiecMaNajmy(qx::db::Connection& c, int idUdzialowca, const QDate& data);
// Shares in the firm's latest inventory up to the end of the date's month.
int LiczbaUdzialowcowFirmy(qx::db::Connection& c, int idFirmy, const QDate& data);
QDate DataZakonczeniaDzialalnosci(qx::db::Connection& c);
QDate DataWykresleniaUdzialowca(qx::db::Connection& c);
// Library declarations (templates below 49) of the type from 2007: types 1
// and 9 of the current owner, 4 of the current firm; true for any other
// type without a read.
bool CzySaStareDeklaracjePIT(qx::db::Connection& c, int typ);
// The master firm's name when the current firm's VAT goes on its
// declarations.
QString PobierzNazweFirmyNadrzednej(qx::db::Connection& c);
// The print right of the newest template of the type that has one (an
// empty key without one); a refusal throws the rights message.
void SprawdzPrawoDrukowania(qx::db::Connection& c, int typ);
int PobierzIdWzorcaDeklaracji(qx::db::Connection& c, int idDeklaracji);

inline constexpr const char* TekstBrakVATUE =
    "Nie znaleziono deklaracji VAT-UE za bieżący okres-nie można utworzyć deklaracji VAT-UEK";
inline constexpr const char* TekstVATUENiezlozona =
    "Nie znaleziono deklaracji VAT-UE złożonej do urzędu skarbowego-nie można utworzyć deklaracji VAT-UEK";
// The declaration a VAT-UEK of the current firm refers to (0: a new one;
// a null period: the working one). -1 no VAT-UE (with its message), 0 an
// improper one (with its message), -2 one made by a library (no message).
int PobierzDeklaracjeDoVATUEK(qx::db::Connection& c, int idVATUEK, const QDate& okres);

// The value of the field whatever its letter case; empty without one. With
// the flag the entry is taken out of the list.
QString PobierzWartoscPola(const QString& idPola, QList<TPoleDeklaracji>& pola, bool usun);

// The one "DeklaracjaOdczytana" message of the declaration, made now.
// Errors reach the caller.
void ZapiszKomunikatOdczytu(qx::db::Connection& c, int idDeklaracji);

} // namespace qx::declarations
