// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dispatch/record_services.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/lookups/activity_procedures.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/ini_file.h"
#include "core/settings/ini_options.h"
#include "framework/browser/object_nouns.h"
#include "framework/browser/record_services.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "schema/schema.h"
#include <QObject>
#include <mutex>
#include <stdexcept>

namespace qx {

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}

TOpcjeDrukowania OpcjeDrukowania;

namespace {

using qx::db::Connection;

struct Zastepczy {
    int typ;
    const char* tabela;
    const char* klucz;
};

// The cards' own tables; the registry row of a contractor is a view.
constexpr Zastepczy kZastepcze[] = {
    {2, "BANKI", "ID_BANKU"},
    {3, "FIRMA", "ID_FIRMY"},
    {4, "KONTRAHENT", "ID_KONTRAHENTA"},
    {5, "URZEDY", "ID_URZEDU"},
    {45, "PRACOWNIK", "ID_PRACOWNIKA"},
};

const Zastepczy* znajdz(int typ)
{
    for (const Zastepczy& z : kZastepcze)
        if (z.typ == typ)
            return &z;
    return nullptr;
}

// The next number of the type's counter, above every number in the table.
qlonglong nastepnyNumer(Connection& c, const Zastepczy& z)
{
    return qx::schema::nextNumberAboveTable(c, z.typ, QLatin1String(z.tabela), QLatin1String(z.klucz));
}

void wstaw(Connection& c, int typ, qlonglong n)
{
    const QString numer = QString::number(n);
    switch (typ) {
    case 2:
        c.exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA, NUMER_BANKU) values (:n, :nazwa, :numer)"),
               QVariantMap{{QStringLiteral("n"), n},
                           {QStringLiteral("nazwa"), QStringLiteral("Nowy Bank (") + numer + u')'},
                           {QStringLiteral("numer"), QString::number(n + 99)}});
        break;
    case 3:
        c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (:n, :nazwa)"),
               QVariantMap{{QStringLiteral("n"), n},
                           {QStringLiteral("nazwa"), QStringLiteral("Nowa firma (") + numer + QStringLiteral(") ")}});
        break;
    case 4:
        c.exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA) values (:n, :firma, :nazwa)"),
               QVariantMap{{QStringLiteral("n"), n}, {QStringLiteral("firma"), AktualnaFirma.Id},
                           {QStringLiteral("nazwa"), QStringLiteral("nowy (") + numer + u')'}});
        break;
    case 5:
        c.exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (:n, :nazwa, 'US')"),
               QVariantMap{{QStringLiteral("n"), n},
                           {QStringLiteral("nazwa"), QStringLiteral("Nowy Urząd (") + numer + u')'}});
        break;
    case 45:
        c.exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, NR_EWIDENCYJNY)"
                              " values (:n, :firma, :nazwisko, :nr)"),
               QVariantMap{{QStringLiteral("n"), n}, {QStringLiteral("firma"), AktualnaFirma.Id},
                           {QStringLiteral("nazwisko"), QStringLiteral("nowy (") + numer + u')'},
                           {QStringLiteral("nr"), QStringLiteral("nowy(") + numer + u')'}});
        break;
    }
}

} // namespace

int WstawRekordZastepczy(TCommand& polecenie, int typ)
{
    const Zastepczy* z = znajdz(typ);
    if (!z)
        throw std::invalid_argument("WstawRekordZastepczy: a type without a placeholder row");
    if (!polecenie.Connection)
        throw std::logic_error("WstawRekordZastepczy: a command without a connection");
    Connection& c = polecenie.Connection->Physical();
    if (!c.inTransaction())
        throw std::logic_error("WstawRekordZastepczy: the placeholder needs the add's transaction");
    for (int proba = 0; proba < 5; ++proba) {
        try {
            const qlonglong n = nastepnyNumer(c, *z);
            wstaw(c, typ, n);
            // The row is this transaction's own until it commits; the lock
            // is what the form's save expects to hold.
            c.lockRow(QLatin1String(z->tabela), QLatin1String(z->klucz), n, polecenie.CommandTimeout);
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
        registerLookupSchemaSteps();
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
