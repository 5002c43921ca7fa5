// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the database of the profile given, runs the test wizard, prints
// the number of rows it wrote on its first two pages and waits inside the
// wizard to be killed.
#include "core/data/data_module.h"
#include "framework/forms/widgets.h"
#include "platform/db/database.h"
#include "platform/db/profile.h"
#include "schema/schema.h"
#include "test_wizard.h"
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    qx::schema::registerBuiltins();
    try {
        const QString profil = QString::fromLocal8Bit(argv[1]);
        std::shared_ptr<qx::db::Database> db =
            qx::db::Database::open(qx::db::ConnectionProfile::parse(profil));
        qx::TDataM dm;
        dm.AttachSessionDatabase(db);
        dm.ConnectionStrings.Set(1, profil);
        auto* k = new qx::test::KreatorTestowy(3);
        k->poPokazaniu = [k](int strona) {
            if (strona == 0) {
                QTimer::singleShot(0, k, [k] { k->BNext->click(); });
                return;
            }
            std::printf("%d\n", static_cast<int>(k->pokazane.size()));
            std::fflush(stdout);
        };
        k->Uruchom();
        return 3;   // never reached: the test kills the wizard first
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
