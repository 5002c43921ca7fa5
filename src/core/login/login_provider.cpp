// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/login_provider.h"

namespace qx {

namespace {
LoginProvider* installed = nullptr;
}

LoginProvider* loginProvider()
{
    return installed;
}

LoginProvider* setLoginProvider(LoginProvider* provider)
{
    LoginProvider* previous = installed;
    installed = provider;
    return previous;
}

} // namespace qx
