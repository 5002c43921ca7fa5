// SPDX-License-Identifier: GPL-3.0-or-later
// The current firm's payroll booking type and the sibling programs' credentials.
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"

namespace qx {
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
