// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ui/application_exception.h"

#include "core/errors/sql_error_translation.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include <utility>

namespace qx {

namespace {

ObserwatorWyjatkow& obserwator()
{
    static ObserwatorWyjatkow o;
    return o;
}

} // namespace

ObserwatorWyjatkow UstawObserwatoraWyjatkow(ObserwatorWyjatkow nowy)
{
    return std::exchange(obserwator(), std::move(nowy));
}

void ApplicationException(const std::exception& e)
{
    if (const ObserwatorWyjatkow o = obserwator())
        o(e);
    const QString text = PrzetlumaczBladSQL(e);
    if (text.contains(QStringLiteral("Operation aborted")))
        return;
    PokazKomunikat(text, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
}

bool WykonajZKomunikatem(const std::function<void()>& operacja)
{
    try {
        operacja();
        return true;
    } catch (const EMessOut& m) {
        PokazEMessOut(m);
    } catch (const std::exception& x) {
        ApplicationException(x);
    }
    return false;
}

} // namespace qx
