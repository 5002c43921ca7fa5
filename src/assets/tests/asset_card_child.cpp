// SPDX-License-Identifier: GPL-3.0-or-later
// Does in one transaction what the card of the asset given does before its
// OK (the depreciation page's write, the rate, a parameter, a plan, an
// operation and its values), prints "w trakcie" and waits to be killed.
#include "app/registration.h"
#include "assets/asset_card.h"
#include "assets/asset_operations.h"
#include "assets/depreciation_settings.h"
#include "assets/records.h"
#include "support/child_program.h"

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        const int id = arg.toInt();
        c.begin();
        c.lockRow(QStringLiteral("RV_SRODEK_TRWALY"), QStringLiteral("ID"), id, 5);
        qx::assets::UstawieniaAmortyzacji u;
        u.Stawka = qx::Currency::fromWhole(30);
        u.Sposob = qx::assets::MetodaDegresywna;
        qx::assets::ZapiszZakladkeAmortyzacji(c, id, u);
        qx::assets::ZapiszStawkeKarty(c, id, QDate(2024, 1, 10), u.Stawka);
        qx::assets::GenerujPlanKarty(c, id, qx::Currency());
        c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI)"
                              " VALUES (?, ?, 9, -1000000)"),
               qx::db::Params(QVariantList{id, QDate(2024, 6, 1)}));
        qx::assets::PrzeliczWartosciST(c, id);
        return QStringLiteral("w trakcie");
    });
}
