// SPDX-License-Identifier: GPL-3.0-or-later
// The list of databases the user logged into.
#include "core/login/known_databases.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using qx::KnownDatabases;
using qx::db::ConnectionProfile;

ConnectionProfile sqlite(const QString& path)
{
    return ConnectionProfile::parse(QStringLiteral("sqlite:") + path);
}

TEST(KnownDatabases, RemembersMostRecentFirstOnceEachAndKeepsTen)
{
    QTemporaryDir dir;
    KnownDatabases known(dir.filePath(QStringLiteral("bazy_danych.ini")));
    EXPECT_TRUE(known.list().isEmpty());

    known.remember(sqlite(QStringLiteral("/dane/a.qxdb")));
    known.remember(ConnectionProfile::parse(QStringLiteral("postgresql://jan@serwer:5433/firma")));
    known.remember(sqlite(QStringLiteral("/dane/a.qxdb")));

    const auto all = known.list();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].sqlitePath, QStringLiteral("/dane/a.qxdb"));
    EXPECT_EQ(all[1].host, QStringLiteral("serwer"));
    EXPECT_EQ(all[1].port, 5433);
    EXPECT_EQ(all[1].database, QStringLiteral("firma"));
    EXPECT_EQ(all[1].user, QStringLiteral("jan"));
    ASSERT_EQ(known.list(qx::db::Engine::PostgreSQL).size(), 1);

    for (int i = 0; i < 12; ++i)
        known.remember(sqlite(QStringLiteral("/dane/f%1.qxdb").arg(i)));
    const auto kept = KnownDatabases(dir.filePath(QStringLiteral("bazy_danych.ini"))).list();
    ASSERT_EQ(kept.size(), KnownDatabases::MaxEntries);
    EXPECT_EQ(kept.front().sqlitePath, QStringLiteral("/dane/f11.qxdb"));
    EXPECT_EQ(kept.back().sqlitePath, QStringLiteral("/dane/f2.qxdb"));
}

TEST(KnownDatabases, AnUnreadableLineIsSkipped)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bazy_danych.ini"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Bazy]\n1\\Profil=nonsense://x\n2\\Profil=sqlite:/d/b.qxdb\nsize=2\n");
    }
    const auto list = KnownDatabases(file).list();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].sqlitePath, QStringLiteral("/d/b.qxdb"));
}

TEST(KnownDatabases, TheNextSaveDropsUnreadableLinesAndThoseHoldingAPassword)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bazy_danych.ini"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Bazy]\n1\\Profil=nonsense://x\n2\\Profil=postgresql://ksiegowa:Tajne1@serwer:5432/ksiegi\n"
                "3\\Profil=sqlite:/d/b.qxdb\nsize=3\n");
    }
    KnownDatabases(file).remember(qx::db::ConnectionProfile::parse(QStringLiteral("sqlite:/d/nowa.qxdb")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    EXPECT_FALSE(written.contains("nonsense"));
    EXPECT_FALSE(written.contains("Tajne1"));
    const auto list = KnownDatabases(file).list();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].sqlitePath, QStringLiteral("/d/nowa.qxdb"));
    EXPECT_EQ(list[1].sqlitePath, QStringLiteral("/d/b.qxdb"));
}

TEST(KnownDatabases, TheDefaultFileIsInTheConfigFolder)
{
    EXPECT_TRUE(KnownDatabases::defaultFileName().endsWith(QStringLiteral("/bazy_danych.ini")));
    EXPECT_FALSE(KnownDatabases::defaultFileName().startsWith(QStringLiteral("/bazy")));
}

} // namespace
