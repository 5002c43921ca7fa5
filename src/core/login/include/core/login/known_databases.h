// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/profile.h"
#include <QList>
#include <QString>

// The databases this user logged into, most recent first, for the login
// dialog to offer again: SQLite files and PostgreSQL servers with their
// databases. Kept as profile texts in an INI file of the user's XDG config
// folder; a profile never holds a password, so neither does the file.
namespace qx {

class KnownDatabases {
public:
    static constexpr int MaxEntries = 10;

    explicit KnownDatabases(QString fileName = defaultFileName());
    // <XDG config folder of the program>/bazy_danych.ini
    static QString defaultFileName();

    // Unreadable entries are left out.
    QList<qx::db::ConnectionProfile> list() const;
    QList<qx::db::ConnectionProfile> list(qx::db::Engine engine) const;
    // Puts the profile first (once), dropping the oldest beyond MaxEntries.
    void remember(const qx::db::ConnectionProfile& profile);

private:
    QString fileName_;
};

} // namespace qx
