// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QList>

namespace qx::db {
class Connection;
}

// Settling book entries against a financial document: a payment covers the
// chosen entries in date order up to the document's remaining amount; a
// compensation sets purchases and sales (corrections included) off against
// each other in three phases. Rows go on the caller's connection, inside
// its transaction; every entry is locked first (a lock held elsewhere
// longer than limitSekund fails with DbError(LockTimeout)), and every pass
// reads the amounts anew.
namespace qx::finance {

struct TRozliczenieDokumentu {
    int IdDokumentu = 0;
    int IdFirmy = 0;
    int IdTypu = 0;
    QString Numer;
    Currency Kwota;        // the document's amount as the form holds it
    Currency Pozostalo;    // what is left of it to settle
};

// The rows written.
int RozliczZapisy(qx::db::Connection& c, const TRozliczenieDokumentu& d, const QList<int>& zapisy,
                  bool zPoziomuRejestru, int limitSekund);

} // namespace qx::finance
