// SPDX-License-Identifier: GPL-3.0-or-later
// The current firm's payroll booking type and the sibling programs' credentials.
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "schema/schema.h"
#include <mutex>

namespace qx {

void registerSessionStartSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The column (0 not chosen, 1 gross booked, 2 gross less the insured
        // person's contributions) comes with the firm's booking parameters
        // (step 402); the step stays, empty, so databases that ran it open.
        qx::schema::StepRegistry::instance().add({1201, QStringLiteral("Sposób księgowania płac firmy"), {}, {}, {}, {}});
    });
}

namespace {

int storedBookingType()
{
    // The firm's id is ours, an integer: no outside text reaches the statement.
    Tex q(QStringLiteral("select typ_ksiegowania_plac from rv_dane_firmy where id = ")
              + QString::number(AktualnaFirma.Id),
          -1);
    return q.Eof() ? 0 : q.Field(0).AsInteger();
}

} // namespace

int PayrollBookingType(TDataM&, bool askIfMissing, const std::function<void()>& openBookingParameters)
{
    const int type = storedBookingType();
    if (type != 0 || !askIfMissing)
        return type;
    PokazKomunikat(QStringLiteral("Wybierz sposób księgowania płac dla aktualnej firmy"), QStringLiteral("Informacja"),
                   MB_ICONINFORMATION);
    if (openBookingParameters)
        openBookingParameters();
    return storedBookingType();
}

void ExternalCredentials(TDataM& dm, QString& user, QString& password)
{
    user = dm.CredentialUserB;
    user.replace(u'"', u'\'');
    password.clear();
}

} // namespace qx
