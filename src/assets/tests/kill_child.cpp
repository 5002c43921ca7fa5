// SPDX-License-Identifier: GPL-3.0-or-later
// A session that deletes an asset ("usun"), writes an acceptance
// ("przyjmij") or books March 2024's depreciation of firm 1 holding the
// firm ("amortyzuj") in one transaction, prints "w trakcie" before the commit and
// waits there to be killed.
#include "app/registration.h"
#include "assets/acceptance.h"
#include "assets/asset_register.h"
#include "assets/depreciation_run.h"
#include "support/child_program.h"
#include "platform/db/connection.h"

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        c.begin();
        if (arg == "amortyzuj") {
            qx::assets::ZablokujAmortyzacjeFirmy(c, 1);
            qx::assets::AmortyzacjaMiesiacaST(c, 1, QDate(2024, 3, 31));
        } else if (arg == "usun") {
            qx::assets::UsunPowiazaniaSrodkow(c, {1});
            c.exec(QStringLiteral("DELETE FROM RV_SRODEK_TRWALY WHERE ID = 1"));
        } else {
            c.exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA) VALUES (5, 1, 'Nowy', ?)"),
                   qx::db::Params(QVariantList{QDate(2024, 3, 15)}));
            c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT) VALUES (90, 1, 5)"));
            qx::assets::DanePrzyjecia d;
            d.IdSrodka = 5;
            d.Data = QDate(2024, 3, 15);
            d.IdZapisu = 90;
            d.Plan = false;
            qx::assets::ZapiszPrzyjecie(c, d);
        }
        return QStringLiteral("w trakcie");
    });
}
