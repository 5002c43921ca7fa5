// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QChar>
#include <QDate>
#include <QString>
#include <functional>

namespace qx::db {
class Connection;
}

// The computed lump-sum tax as a transfer and as the owner's recorded
// advance of the period.
namespace qx::owners {

// "05/2015", "drugi kwartał roku 2015", "drugie półrocze roku 2015",
// "rok 2015".
QString TekstOkresuPrzelewu(QChar rodzaj, const QDate& miesiac);
// "05", "02", "02"; empty for a year.
QString NumerOkresuPrzelewu(QChar rodzaj, const QDate& miesiac);
// "Opłata podatku ryczałtowego za ..., NIP: ...".
QString TytulPrzelewu(QChar rodzaj, const QDate& miesiac, const QString& nip);

enum class TZapisZaliczki { Zapisana, Pominieta };

// Looks for the owner's advance with the period's bounds and inserts or
// (when `zastapic` agrees to the recorded amount) rewrites KWOTA and
// WPLATA, in one transaction holding the owner's RV_UDZIALOWIEC row, so two
// sessions saving one period leave one row. The locked-period check comes
// first and throws its message.
TZapisZaliczki ZapiszZaliczke(qx::db::Connection& c, int idUdzialowca, QChar rodzaj, const QDate& miesiac,
                              Currency kwota, const std::function<bool(Currency zapisana)>& zastapic);

} // namespace qx::owners
