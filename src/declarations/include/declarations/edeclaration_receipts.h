// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/edeclaration_sending.h"
#include <QByteArray>
#include <QList>
#include <QString>

// Fetching the official receipts (UPO) of the sent declarations and reading
// their fields. Receiving ignores the list's filter: a firm's or an owner's
// list takes all their declarations, the e-declarations list all of them.
namespace qx::declarations {

// The text of the first element of that qualified name ("etsi:SigningTime"),
// attributes allowed, character references decoded; empty without one or
// when the XML is not well-formed.
QString WartoscZnacznikaXML(const QByteArray& xml, const QString& znacznik);

// Reads the receipt columns again from every stored receipt, in one
// transaction (the one-time fix of the session start); the rows rewritten.
// A declaration without a receipt keeps its columns.
int OdbudujPolaUPO(qx::db::Connection& c);

// The attempts on one gateway; the ids processed. Empty and no report when
// there is no connection.
QList<int> PobierzUPOZSerwera(qx::db::Connection& c, bool wszystkie, Bramka bramka, int proby);
// Why a receiving from the gateway found nothing to ask for and what to do
// (the closing message carries it): the holder's (or, with wszystkie,
// every) declaration waiting on the other gateway, those not sent yet, those
// with their receipt, e-declarations switched off.
QString PowodBrakuDoOdbioru(qx::db::Connection& c, bool wszystkie, Bramka bramka);

void PobierzUPO(qx::db::Connection& c, bool zListyEDeklaracji);

} // namespace qx::declarations
