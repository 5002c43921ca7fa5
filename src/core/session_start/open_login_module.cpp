// SPDX-License-Identifier: GPL-3.0-or-later
// The login: the installed provider's dialog and what it answers.
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "core/login/login_provider.h"
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QVariant>

namespace qx {

namespace {

// "8.00.0" → 8000; 0 when what is left is no number.
int versionNumber(const QString& version)
{
    bool ok = false;
    const int number = QString(version).remove(u'.').toInt(&ok);
    return ok ? number : 0;
}

void repaint(QObject* mainWindow)
{
    // A widget's slot; the service library knows the window only as an object.
    if (mainWindow && mainWindow->metaObject()->indexOfMethod("repaint()") >= 0)
        QMetaObject::invokeMethod(mainWindow, "repaint");
}

} // namespace

bool OpenLoginModule(TDataM& dm, QObject* mainWindow)
{
    TWaitCursor hourglass;
    LoginProvider* provider = loginProvider();
    if (!provider) {
        PokazKomunikat(QStringLiteral("Błąd podczas uruchamiania modułu logowania"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING);
        return false;
    }
    provider->Admin2ORTUS(0);

    dm.ConnectionStrings.Clear();
    ConnectionSlots connectionSlots;
    QString answer = AktualnePolaczenie.NazwaSerwera + u',' + AktualnePolaczenie.ProcesHosta;
    provider->LoginApp(mainWindow, 2, versionNumber(ProgramVersion), KodProgramu.toInt(), 1, connectionSlots, answer, 0);

    dm.LoginName.clear();
    dm.ServerName.clear();
    dm.DatabaseName.clear();
    if (answer.isEmpty()) {
        repaint(mainWindow);
        return false;
    }
    dm.ConnectionStrings.Set(1, connectionSlots[0]);
    if (!connectionSlots[1].isEmpty())
        dm.ConnectionStrings.Set(2, connectionSlots[1]);
    const QStringList fields = answer.split(u',');
    dm.LoginName = fields.value(0);
    dm.ServerName = fields.value(7);
    dm.DatabaseName = fields.value(8);

    const QString password = provider->ServerPassword();
    for (TConnection* c : {&dm.BrowseConnection, &dm.EditConnection, &dm.MaxValuesConnection}) {
        c->Options.password = password;
        c->Options.applicationName = dm.SessionApplicationName();
    }

    if (mainWindow)
        mainWindow->setProperty("windowTitle", QStringLiteral("QX-Pelto wersja ") + ProgramVersion);
    repaint(mainWindow);
    return !dm.ConnectionStrings[1].isEmpty();
}

} // namespace qx
