// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QList>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// What the register list does beyond add and edit: the check before a
// delete, and merging two registers or splitting one by document kind.
// Merge and split each run in one transaction (a savepoint inside the
// caller's): a failure leaves every row as it was and reaches the caller.
namespace qx::vat {

// The entries of any firm, date and buffer state in these registers.
qlonglong ZapisyWRejestrach(qx::db::Connection& polaczenie, const QList<qint64>& rejestry);

// The delete's refusal while entries exist: its two texts.
QString BladUsunieciaRejestru();
QString WyjasnienieUsunieciaRejestru();

// "Można scalić jednorazowo dwa rejestry VAT !" unless exactly two are marked.
QString KomunikatLiczbyScalanych(int zaznaczonych);

// The lines that keep two registers apart, each beginning with "\n", in
// this order: variant, book link, deduction modes, purchase structure.
// Empty when they may be merged (document kinds may differ).
QString RozniceRejestrow(qx::db::Connection& polaczenie, qint64 pierwszy, qint64 drugi);
// The refusal with those lines.
QString KomunikatRoznicRejestrow(const QString& roznice);

// The second register's entries move to the first, which keeps its id and
// takes both registers' document kinds; the second is deleted. Refused
// (EMessOut) for the same register twice, one missing, registers of two
// firms or registers that differ. The number of entries moved.
qlonglong ScalRejestryVAT(qx::db::Connection& polaczenie, qint64 pierwszy, qint64 drugi);

// A register taking both document kinds keeps the original ones; a copy
// (its name with " - korekty") takes the correcting ones and the entries
// marked KOREKTA 1 move to it. Refused (EMessOut) for a register not taking
// both kinds. The number of entries moved: non-zero means renumber.
qlonglong RozdzielRejestrVAT(qx::db::Connection& polaczenie, qint64 rejestr);
// The copy's name for a register's name, within the column's 30 characters.
QString NazwaRejestruKorekt(const QString& nazwa);

// The procedures: exec RV_rejestr_vat_scal first, second and exec
// RV_rejestr_vat_rozdziel register, whole numbers only; one row, one column
// "Wynik" with the entries moved.
qx::db::Result RV_rejestr_vat_scal(qx::db::Connection& polaczenie, const QVariantList& argumenty);
qx::db::Result RV_rejestr_vat_rozdziel(qx::db::Connection& polaczenie, const QVariantList& argumenty);

} // namespace qx::vat
