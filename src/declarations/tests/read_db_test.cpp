// SPDX-License-Identifier: GPL-3.0-or-later
// Stored declarations fed back into the forms engine, on each engine: the
// modules before their fields, the stored messages, a list in its order.
#include "declarations/declaration_read.h"
#include "declarations/engine_results.h"
#include "declarations/own_forms_engine.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"

namespace qx::test {
namespace read_db_test {
namespace {

using namespace qx::declarations;

class DeclarationRead : public RightsDbTest {
protected:
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA) VALUES (12, 50), (15, 51)"));
        // Inserted out of order: the reference orders them back.
        exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) VALUES "
                            "(12, 'B1', 'b  ', '020'), (12, 'A1', 'a', '010'), (12, 'Formularz', 'B', '019'), "
                            "(12, 'Formularz', 'A', '000'), (12, 'A2', 'x', '010'), "
                            "(15, 'Formularz', 'C', '000'), (15, 'C1', 'c', '010')"));
        exec(QStringLiteral("INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ, Zrodlo, Nazwa, Tekst) VALUES "
                            "(12, 'E', 'z', 'n1', 't1'), (12, 'W', 'z', 'n2', 't2'), (15, 'I', 'z', 'n3', 't3')"));
        s.formsInit(0, 0);
    }
    QStringList pola()
    {
        QList<TPoleDeklaracji> p;
        PobierzPolaDeklaracji(s, p);
        QStringList wynik;
        for (const auto& e : p)
            wynik << e.IdPola + u'=' + e.Wartosc;
        return wynik;
    }
    SilnikFormularzy s;
};

TEST_P(DeclarationRead, ModulesComeBeforeTheirFieldsAndMessagesFollow)
{
    EXPECT_EQ(OdczytajDeklaracje(c(), s, 12, false, false), 50);
    EXPECT_EQ(pola(), (QStringList{"Formularz=A", "A1=a", "A2=x", "Formularz=B", "B1=b"}));
    QList<TPoleBledu> k;
    EXPECT_EQ(PobierzKomunikatyDeklaracji(s, k), (TLiczbyKomunikatow{0, 1, 1, 0}));
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].Nazwa, QStringLiteral("n1"));
}

TEST_P(DeclarationRead, AListFeedsItsDeclarationsInItsOrder)
{
    EXPECT_EQ(OdczytajDeklaracje(c(), s, 15, false, true, QStringLiteral("15,12")), 51);
    EXPECT_EQ(pola(), (QStringList{"Formularz=C", "C1=c", "Formularz=A", "A1=a", "A2=x", "Formularz=B", "B1=b"}));
    QList<TPoleBledu> k;
    EXPECT_EQ(PobierzKomunikatyDeklaracji(s, k), (TLiczbyKomunikatow{1, 1, 1, 0}));
}

TEST_P(DeclarationRead, AnUnstoredDeclarationLoadsNothing)
{
    EXPECT_EQ(OdczytajDeklaracje(c(), s, 99, false, false), 0);
    EXPECT_TRUE(pola().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclarationRead, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace read_db_test
} // namespace qx::test
