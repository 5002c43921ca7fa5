// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dispatch/record_services.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/messages.h"
#include "core/settings/ini_file.h"
#include "core/settings/ini_options.h"
#include "framework/browser/object_nouns.h"
#include "framework/browser/record_services.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "schema/schema.h"
#include "schema/session_steps.h"
#include <QObject>
#include <mutex>
#include <stdexcept>

namespace qx {

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}

TOpcjeDrukowania OpcjeDrukowania;

namespace {

using qx::db::Connection;

const KrokiRekordu::Zastepczy* znajdz(int typ)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    return kroki && kroki->WierszZastepczy.Wstaw ? &kroki->WierszZastepczy : nullptr;
}

} // namespace

int WstawRekordZastepczy(TCommand& polecenie, int typ)
{
    const KrokiRekordu::Zastepczy* z = znajdz(typ);
    if (!z)
        throw std::invalid_argument("WstawRekordZastepczy: a type without a placeholder row");
    if (!polecenie.Connection)
        throw std::logic_error("WstawRekordZastepczy: a command without a connection");
    Connection& c = polecenie.Connection->Physical();
    if (!c.inTransaction())
        throw std::logic_error("WstawRekordZastepczy: the placeholder needs the add's transaction");
    for (int proba = 0; proba < 5; ++proba) {
        try {
            // The next number of the type's counter, above every number in the table.
            const qlonglong n = qx::schema::nextNumberAboveTable(c, typ, z->Tabela, z->Klucz);
            z->Wstaw(c, n);
            // The row is this transaction's own until it commits; the lock
            // is what the form's save expects to hold.
            c.lockRow(z->Tabela, z->Klucz, n, polecenie.CommandTimeout);
            return static_cast<int>(n);
        } catch (const std::exception&) {
            // A number taken meanwhile or a passing error: draw again.
        }
    }
    QChar rodzaj = u' ';
    PokazKomunikat(QStringLiteral("Nie można dodać ") + NazwaObiektu(typ, u'D', false, rodzaj),
                   QStringLiteral("Błąd"), MB_ICONWARNING | MB_OK);
    throw EAbort();
}

void WczytajOpcjeDrukowania(IniFile& ini)
{
    const QString inne = QStringLiteral("Inne");
    OpcjeDrukowania.DrukujPoDodaniu =
        ini.ReadBool(inne, QStringLiteral("DF_DrukujPoDodaniu"), OpcjeDrukowania.DrukujPoDodaniu);
    OpcjeDrukowania.DrukujPoAktualizacji =
        ini.ReadBool(inne, QStringLiteral("DF_DrukujPoAktualizacji"), OpcjeDrukowania.DrukujPoAktualizacji);
    OpcjeDrukowania.OtworzOLAP = ini.ReadBool(inne, QStringLiteral("OLAPOtworz"), true);
}

void ZapiszOpcjeDrukowania(IniFile& ini)
{
    const QString inne = QStringLiteral("Inne");
    try {
        ini.WriteBool(inne, QStringLiteral("DF_DrukujPoDodaniu"), OpcjeDrukowania.DrukujPoDodaniu);
        ini.WriteBool(inne, QStringLiteral("DF_DrukujPoAktualizacji"), OpcjeDrukowania.DrukujPoAktualizacji);
        ini.WriteBool(inne, QStringLiteral("OLAPOtworz"), OpcjeDrukowania.OtworzOLAP);
    } catch (...) {
        // The options are only a convenience; the next save tries again.
    }
}

bool JestEwidencjaB(const QObject* okno)
{
    return okno && (okno->inherits("qx::TFEwidencjaB") || okno->inherits("TFEwidencjaB"));
}

void registerDispatchSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The cards' tables come with the look-ups, the internal documents'
        // with the record operations.
        qx::schema::registerLookupSchemaSteps();
        registerBrowserSchemaSteps();
        qx::schema::StepRegistry::instance().add(
            {230, QStringLiteral("Wiersze zastępcze kartotek wspólnych, księgowanie dowodów wewnętrznych"),
             QStringLiteral(":/qx/schema/session/0230_placeholder_rows.sql"), {}, {}, {}});
    });
}

void registerDispatchIniReaders()
{
    CzytelnicyIni.WczytajOpcjeDrukowania = WczytajOpcjeDrukowania;
    CzytelnicyIni.ZapiszOpcjeDrukowania = ZapiszOpcjeDrukowania;
}

} // namespace qx
