// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/known_databases.h"
#include "platform/db/error.h"
#include <QSettings>
#include <QStandardPaths>

namespace qx {

using qx::db::ConnectionProfile;

namespace {

const QString kGroup = QStringLiteral("Bazy");
const QString kKey = QStringLiteral("Profil");

QStringList readTexts(const QString& fileName)
{
    QSettings ini(fileName, QSettings::IniFormat);
    QStringList texts;
    const int count = ini.beginReadArray(kGroup);
    for (int i = 0; i < count; ++i) {
        ini.setArrayIndex(i);
        const QString text = ini.value(kKey).toString();
        if (!text.isEmpty())
            texts << text;
    }
    ini.endArray();
    return texts;
}

} // namespace

KnownDatabases::KnownDatabases(QString fileName) : fileName_(std::move(fileName)) {}

QString KnownDatabases::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
           + QStringLiteral("/bazy_danych.ini");
}

QList<ConnectionProfile> KnownDatabases::list() const
{
    QList<ConnectionProfile> profiles;
    for (const QString& text : readTexts(fileName_)) {
        try {
            profiles << ConnectionProfile::parse(text);
        } catch (const qx::db::DbError&) {
            // a hand-edited line the layer cannot read is skipped
        }
    }
    return profiles;
}

QList<ConnectionProfile> KnownDatabases::list(qx::db::Engine engine) const
{
    QList<ConnectionProfile> profiles;
    for (const ConnectionProfile& p : list())
        if (p.engine == engine)
            profiles << p;
    return profiles;
}

void KnownDatabases::remember(const ConnectionProfile& profile)
{
    const QString text = profile.toString();
    // Lines the layer cannot read (hand-edited, or holding a password) go
    // with this save; the others are kept as they were written.
    QStringList texts;
    for (const ConnectionProfile& p : list())
        texts << p.toString();
    texts.removeAll(text);
    texts.prepend(text);
    while (texts.size() > MaxEntries)
        texts.removeLast();

    QSettings ini(fileName_, QSettings::IniFormat);
    ini.remove(kGroup);
    ini.beginWriteArray(kGroup, int(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        ini.setArrayIndex(i);
        ini.setValue(kKey, texts[i]);
    }
    ini.endArray();
    ini.sync();
}

} // namespace qx
