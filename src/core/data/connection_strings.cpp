// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/connection_strings.h"
#include "platform/db/error.h"
#include <stdexcept>

namespace qx {

const QString& TConnectionStrings::operator[](int slot) const
{
    if (slot != 1 && slot != 2)
        throw std::out_of_range("connection string slot");
    return slots_[slot - 1];
}

void TConnectionStrings::Set(int slot, const QString& text)
{
    if (slot != 1 && slot != 2)
        throw std::out_of_range("connection string slot");
    if (text.size() > MaxLength)
        throw qx::db::DbError(qx::db::ErrorKind::BadProfile,
                              QStringLiteral("Tekst połączenia z bazą danych jest za długi "
                                             "(%1 znaków, najwyżej %2).")
                                  .arg(text.size())
                                  .arg(MaxLength));
    slots_[slot - 1] = text;
}

void TConnectionStrings::Clear()
{
    slots_[0].clear();
    slots_[1].clear();
}

} // namespace qx
