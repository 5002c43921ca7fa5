// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/exception.h"

namespace qx {

Exception::Exception(const QString& message)
    : message_(message), utf8_(message.toUtf8())
{
}

void Exception::setMessage(const QString& message)
{
    message_ = message;
    utf8_ = message.toUtf8();
}

const char* Exception::what() const noexcept
{
    return utf8_.constData();
}

QString TekstWyjatku(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        return own->message();
    return QString::fromUtf8(e.what());
}

} // namespace qx
