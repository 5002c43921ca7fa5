// SPDX-License-Identifier: GPL-3.0-or-later
// The owner's financial-document right on each engine: the firm of his
// transfer account (or the firm a negative setting names) decides; without
// one the refusal names the missing account and no right is asked.
#include "core/messages/emess_out.h"
#include "owners/owner_rights.h"
#include "rights_fixture.h"

namespace qx::test {
namespace owner_rights_db_test {
namespace {

class OwnerRights : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        login(2000);
    }
    void owner(int id, int transferAccount)
    {
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_KONTA_FIRMY_DLA_PIT5) "
                            "VALUES (?, 'Nowak', 'Jan', ?)"),
             {id, transferAccount});
    }
};

TEST_P(OwnerRights, FinancialDocumentRightOfAnOwner)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (5, 'Alfa')"));
    exec(QStringLiteral("INSERT INTO RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY) VALUES (50, 5)"));
    owner(1, 0);
    owner(2, 50);
    owner(3, -5);
    owner(4, -6);
    addUser(2000, {5});
    grant(5, QStringLiteral("RV.Fm.Op.DokFin.Dod"), 1);

    auto message = [](int ownerId, const QString& suffix) {
        try {
            owners::SprawdzUprawnienieDokFinUdzialowca(ownerId, suffix);
            return QStringLiteral("granted");
        } catch (const EMessOut& e) {
            return e.message();
        }
    };
    {
        ProcedureSpy spy;
        EXPECT_EQ(message(1, QStringLiteral(".Dod")),
                  QStringLiteral("Nie wskazano w danych udziałowca firmowego konta do przelewów"));
        EXPECT_EQ(message(4, QStringLiteral(".Dod")),
                  QStringLiteral("Nie wskazano w danych udziałowca firmowego konta do przelewów"));
        EXPECT_TRUE(spy.codes.isEmpty());
        EXPECT_EQ(message(2, QStringLiteral(".Dod")), QStringLiteral("granted"));
        EXPECT_EQ(message(3, QStringLiteral(".Dod")), QStringLiteral("granted"));
        EXPECT_EQ(spy.contexts, (QList<int>{5, 5}));
    }
    EXPECT_EQ(message(2, QStringLiteral(".Edy")),
              QStringLiteral("Brak uprawnień do wykonania operacji :\n\r\"Firma - dokumenty finansowe - poprawianie\""));
    EXPECT_EQ(message(2, QStringLiteral(".Nieznane")), QStringLiteral("Brak uprawnień do wykonania tej operacji!"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerRights, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace owner_rights_db_test
} // namespace qx::test
