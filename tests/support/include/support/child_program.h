// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The body of a child program that a test starts and kills: it opens the
// database of the profile given first, runs its work with the second
// argument, prints the line the work returns and waits to be killed.
// Header only, so a child links nothing of the test framework.
#include "platform/db/database.h"
#include "platform/db/profile.h"
#include <QByteArray>
#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace qx::test {

inline int childProgram(int argc, char** argv,
                        const std::function<QString(const std::shared_ptr<qx::db::Database>&, const QByteArray&)>& work)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    try {
        const std::shared_ptr<qx::db::Database> db =
            qx::db::Database::open(qx::db::ConnectionProfile::parse(QString::fromLocal8Bit(argv[1])));
        std::printf("%s\n", work(db, QByteArray(argv[2])).toLocal8Bit().constData());
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

} // namespace qx::test
