// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the program-wide option set.
#include "core/settings/program_options.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/data/query.h"
#include "core/data/scoped.h"
#include "core/session/session_records.h"
#include "secret_box.h"
#include <mutex>
#include <stdexcept>

namespace qx {

namespace {

int userOf(const OpcjaProgramu& o)
{
    return o.NaUzytkownika ? AktualnyUzytkownik.Id : 0;
}

void writeOne(TDataM& dm, OpcjeSystemowe& option, const OpcjaProgramu& o)
{
    QVariant value = o.Pobierz(OpcjeProgramu);
    if (o.Chroniona)
        value = detail::ChronTekst(value.toString());
    ZapiszOpcjeSystemowa(dm, option, o.Klucz, value, static_cast<int>(TypWartosci::Calkowita), 0,
                         0, userOf(o));
}

// A value of the first protected form is written again in the current one
// as soon as it has been read. Where the store cannot be written now (a
// read-only database), the value read stays in place, still readable, and
// the next save of the option writes it anew.
void rewriteInCurrentForm(TDataM& dm, const OpcjaProgramu& o)
{
    try {
        OpcjeSystemowe option;
        writeOne(dm, option, o);
    } catch (const std::exception&) {
    }
}

// The task rows belong to the schedules' subsystem; without its table there
// is nothing to approve.
bool harmonogramIstnieje(qx::db::Connection& c)
{
    const QString sql = c.engine() == qx::db::Engine::SQLite
                            ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                             "AND lower(name) = 'rv_harmonogram'")
                            : QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                             "table_schema = current_schema() AND lower(table_name) = 'rv_harmonogram'");
    return c.exec(sql).value(0).toInt() > 0;
}

} // namespace

void ReadSystemOptions(TDataM& dm)
{
    TWaitCursor wait;
    OpcjeSystemowe option;
    OpcjeProgramu.HasloArchiwumNieczytelne = false;
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu()) {
        QVariant value = PobierzOpcjeSystemowa(dm, option, o.Klucz, o.Domyslna(),
                                               static_cast<int>(o.Typ), 0, 0, userOf(o));
        const QString stored = value.toString();
        if (!o.Chroniona || !detail::JestChroniony(stored)) {
            o.Ustaw(OpcjeProgramu, value);
            // A value kept readable before it was protected goes into the
            // protected form as soon as it has been read once.
            if (o.Chroniona && !stored.isEmpty())
                rewriteInCurrentForm(dm, o);
            continue;
        }
        // Made with another installation's key or altered: no password
        // rather than the stored text taken for one.
        const std::optional<QString> plain = detail::OdkryjTekst(stored);
        o.Ustaw(OpcjeProgramu, plain.value_or(QString()));
        if (o.Klucz == QLatin1String("HasloArchiwum"))
            OpcjeProgramu.HasloArchiwumNieczytelne = !plain;
        if (plain && detail::WPierwszejPostaci(stored))
            rewriteInCurrentForm(dm, o);
    }
}

void WriteSystemOptions(TDataM& dm)
{
    OpcjeSystemowe option;
    TWaitCursor wait;
    // All of it or nothing: a failed write keeps the stored settings whole.
    qx::db::Transaction transakcja(dm.EditConnection.Physical());
    if (OpcjeProgramu.WylaczSprawdzanieIZatwierdzanie != 0 && harmonogramIstnieje(dm.EditConnection.Physical())) {
        dm.EditCommand.Parameters.clear();
        dm.EditCommand.CommandText = QStringLiteral(
            "update RV_HARMONOGRAM Set DataSprawdzenia = DataWykonania,"
            "DataZatwierdzenia=DataWykonania,IDSprawdzenia=IDWykonania,"
            "IDZatwierdzenia=IDWykonania where IDWykonania > 0 ");
        dm.EditCommand.Execute();
        if (OdswiezPlanZadan)
            OdswiezPlanZadan();
    }
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu())
        if (!o.Sms)
            writeOne(dm, option, o);
    if (!OpcjeProgramu.SMSLogin.isEmpty() && !OpcjeProgramu.SMSHaslo.isEmpty()) {
        // A function of the SMS subsystem's schema: until a library
        // registers it there is no checksum to store.
        if (const QString funkcja = FunkcjaProgramu(QStringLiteral("ZQ_Func_CheckSum")); !funkcja.isEmpty()) {
            Tex checksum(QStringLiteral("select %1()").arg(funkcja));
            if (!checksum.Eof())
                ZapiszOpcjeSystemowa(dm, option, QStringLiteral("SMSCheckSum"),
                                     checksum.Field(0).AsString(), 1, 0, 0, 0);
        }
    }
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu())
        if (o.Sms)
            writeOne(dm, option, o);
    transakcja.commit();
}

void ZapiszOpcjeProgramu(TDataM& dm, const QString& key)
{
    const OpcjaProgramu* o = ZnajdzOpcjeProgramu(key);
    if (!o)
        throw std::invalid_argument("not an option of the program-wide set: " + key.toStdString());
    OpcjeSystemowe option;
    writeOne(dm, option, *o);
}

void PodlaczUstawieniaProgramu(TDataM& dm)
{
    dm.ProgramSetting = [&dm](const QString& key, const QString& defaultValue) {
        OpcjeSystemowe option;
        return PobierzOpcjeSystemowa(dm, option, key, defaultValue,
                                     static_cast<int>(TypWartosci::Tekst), 0, 0, 0)
            .toString();
    };
}

QString WskazowkaEDeklaracji()
{
    return QStringLiteral("E-deklaracje są wyłączone. Aby z nich korzystać, zaznacz „Używaj e-deklaracji” "
                          "w oknie Konfiguracja → Interfejs, na stronie „E-deklaracje”.");
}

} // namespace qx
