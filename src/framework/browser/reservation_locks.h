// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reservation flags of inventories and internal documents and the
// advisory locks that tell, on PostgreSQL, which users have a program
// running.
#include "platform/db/connection.h"
#include <QString>
#include <QStringList>

namespace qx::rezerwacje {

// The first key of the running programs' locks, the user's identifier the
// second. The schema upgrade locks (7151, 1), so the two never meet.
inline constexpr int kKluczProgramow = 7152;

// The tables whose rows carry FLAGA and ID_UZYTKOWNIKA.
inline QStringList TabeleZRezerwacja()
{
    return {QStringLiteral("RV_REMANENT"), QStringLiteral("RV_DOWOD_WEWNETRZNY")};
}

// PostgreSQL: takes the exclusive lock of the user's programs when nobody
// holds it in any mode, i.e. no program of his is running. The caller
// releases it with ZwolnijWylaczna.
bool ZajmijWylaczna(qx::db::Connection& c, qlonglong uzytkownik);
void ZwolnijWylaczna(qx::db::Connection& c, qlonglong uzytkownik) noexcept;

// The exclusive lock of the user's programs, taken as ZajmijWylaczna takes
// it, for the life of the object: released on every way out.
class WylacznaBlokada {
public:
    WylacznaBlokada(qx::db::Connection& c, qlonglong uzytkownik)
        : c_(c), uzytkownik_(uzytkownik), zajeta_(ZajmijWylaczna(c, uzytkownik))
    {
    }
    ~WylacznaBlokada()
    {
        if (zajeta_)
            ZwolnijWylaczna(c_, uzytkownik_);
    }
    WylacznaBlokada(const WylacznaBlokada&) = delete;
    WylacznaBlokada& operator=(const WylacznaBlokada&) = delete;
    explicit operator bool() const { return zajeta_; }

private:
    qx::db::Connection& c_;
    qlonglong uzytkownik_;
    bool zajeta_;
};

} // namespace qx::rezerwacje
