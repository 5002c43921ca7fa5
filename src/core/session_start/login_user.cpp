// SPDX-License-Identifier: GPL-3.0-or-later
// The user's row, his groups and the stamp of this login.
#include "core/data/data_module.h"
#include "core/data/row_binding.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include <QDateTime>

namespace qx {

namespace {

constexpr int kAdministratorsGroup = 1;

void refuse(const QString& text)
{
    PokazKomunikat(text, QStringLiteral("Informacja"), MB_ICONWARNING);
}

} // namespace

bool LoginUser(TDataM& dm, const QString& loginName)
{
    TAktualnyUzytkownik& user = AktualnyUzytkownik;
    auto row = SelectInto(&dm.EC,
                          QStringLiteral("select id, imie, nazwisko, stanowisko, telefon, hasloS, id_firmy, "
                                         "id_udzialowca from RV_uzytkownik where nazwa = :nazwa"),
                          qx::db::Params(QVariantMap{{QStringLiteral("nazwa"), loginName}}),
                          QStringLiteral("IAAAAAII"), &user.Id, &user.Imie, &user.Nazwisko, &user.Stanowisko,
                          &user.Telefon, &user.HasloS, &AktualnaFirma.Id, &AktualnyUdzialowiec.Id);
    user.Login = loginName;
    if (!row) {
        refuse(QStringLiteral("Nieprawidłowo wprowadzona nazwa użytkownika lub hasło"));
        return false;
    }
    row.reset();

    user.Administrator = false;
    user.ZwyklyUzytkownik = false;
    int group = 0;
    auto groups = SelectInto(&dm.EC,
                             QStringLiteral("select id_grupy from RV_grupa_uzytkownik where id_uzytkownika = :id"),
                             qx::db::Params(QVariantMap{{QStringLiteral("id"), user.Id}}), QStringLiteral("i"),
                             &group);
    if (groups) {
        do {
            if (group == kAdministratorsGroup)
                user.Administrator = true;
            else if (group > kAdministratorsGroup)
                user.ZwyklyUzytkownik = true;
        } while (FetchNext(groups, QStringLiteral("i"), &group));
    }
    if (!user.Administrator && !user.ZwyklyUzytkownik) {
        refuse(QStringLiteral("Nie masz uprawnień do działania w systemie"));
        return false;
    }

    // Host name and process come from the server: bound, like every value.
    TCommand& command = dm.IndependentCommand;
    if (!dm.BrowseConnection.Connected())
        dm.BrowseConnection.Open();
    command.Parameters.clear();
    command.CommandText = QStringLiteral("update RV_uzytkownik set lastlogin = :teraz, adres_ip = :adres, "
                                         "hostprocess = :proces where id = :id");
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    command.AddParameter(QStringLiteral("teraz"), now);
    command.AddParameter(QStringLiteral("adres"), AktualnePolaczenie.NazwaHosta);
    command.AddParameter(QStringLiteral("proces"), AktualnePolaczenie.ProcesHosta);
    command.AddParameter(QStringLiteral("id"), user.Id);
    command.Execute();
    command.Parameters.clear();
    return true;
}

} // namespace qx
