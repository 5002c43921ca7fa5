// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/error.h"

namespace qx::db {

DbError::DbError(ErrorKind kind, const QString& message, const QString& nativeCode,
                 const QString& constraint)
    : std::runtime_error(message.toStdString()),
      kind_(kind),
      message_(message),
      nativeCode_(nativeCode),
      constraint_(constraint)
{
}

} // namespace qx::db
