// SPDX-License-Identifier: GPL-3.0-or-later
// Picking the firm of another warehouse database: the firm list of context
// "Verta" reads that database's firms the warehouse serves.
#include "core/data/connection.h"
#include "exchange/verta_connection.h"
#include "exchange_ui/registration.h"
#include "firms_ui/registration.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/parameter_list.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "platform/db/database.h"
#include "rights_fixture.h"
#include "support/when_modal.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::exchange;

class VertaFirmListDbTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, PELTO, VERTA) values (3, 'Nasza', 1, 1)"));
        enterFirm(3);
        firms_ui::registerObjectTypes(ObjectTypeRegistry::instance());
        exchange_ui::registerObjectTypes(ObjectTypeRegistry::instance());
    }
    void TearDown() override
    {
        Verta() = TPolaczenieVerta();
        RightsDbTest::TearDown();
    }
};

TEST_P(VertaFirmListDbTest, TheFirmsOfTheWarehouseDatabaseAreListedAndOneIsPicked)
{
    auto peer = TestDatabase::create(GetParam(), 0);
    qx::db::Connection& p = peer->db().connection(qx::db::LogicalConnection::Edit);
    p.exec(QStringLiteral("create table firma (id_firmy INTEGER PRIMARY KEY, nazwa VARCHAR(40), nazwa_pelna VARCHAR(200), "
                          "nip VARCHAR(20), platnik_vat INTEGER, rv_miesiac_aktualny DATE, pelto INTEGER, zembo INTEGER, "
                          "verta INTEGER)"));
    p.exec(QStringLiteral("insert into firma values (0, 'Zero', '', '', 0, NULL, 0, 0, 1), "
                          "(7, 'Magazyn A', 'Magazyn A sp. z o.o.', '', 1, NULL, 0, 0, 1), "
                          "(8, 'Magazyn B', 'Magazyn B', '', 1, NULL, 0, 0, 1), (9, 'Obca', 'Obca', '', 0, NULL, 0, 0, 0)"));
    TConnection polaczenie;
    polaczenie.Attach(std::shared_ptr<qx::db::Database>(&peer->db(), [](qx::db::Database*) {}));
    Verta().PolaczenieVerta = &polaczenie;
    Verta().InnaBazaVerta = true;
    int wierszy = 0;
    gdyOtwarte<TFBrowser>(
        [&](TFBrowser* l) {
            wierszy = l->DBGrid->Model()->rowCount();
            EXPECT_TRUE(l->DBGrid->LocateId(8));
            l->BSelect->click();
        },
        [](TFBrowser* l) { return l->DBGrid->Model() && l->DBGrid->Model()->rowCount() > 0; });
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Verta"));
    EXPECT_EQ(SelectFromBrowser(3, QStringLiteral("3"), nullptr, false, 0, nullptr), QStringLiteral("8"));
    EXPECT_EQ(wierszy, 2);
    Verta().PolaczenieVerta = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Db, VertaFirmListDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
