// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>

namespace qx::db {
class Connection;
}

// Writing what a forms-engine run computed.
namespace qx::declarations {

class ISilnikFormularzy;

struct TZapisDeklaracji {
    int Typ = 0;
    int IdPodatnika = 0;   // the owner's or the firm's id
    int IdDeklaracji = -1; // positive: the opened one, updated
    QDate Od;
    int IdWzorca = 0;
    int IdDodatkowy = 0;   // the employee or the variant
    QDate Do;              // null: the form has no end date
    bool Kwartalnie = false;
};

// Drains the engine and stores the declaration row, its field rows and its
// messages in one transaction, so a failure leaves nothing half saved;
// then the open lists and the history. The new id after an insert, 0 after
// an update. Errors reach the caller.
int ZapiszDeklaracje(qx::db::Connection& c, ISilnikFormularzy& silnik, const TZapisDeklaracji& z);

} // namespace qx::declarations
