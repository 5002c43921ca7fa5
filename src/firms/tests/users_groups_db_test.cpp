// SPDX-License-Identifier: GPL-3.0-or-later
// Users, groups and memberships: the built-in administrator's refusals, the
// template copy, deletes that leave nothing to a newcomer, the window guard.
#include "core/messages/emess_out.h"
#include "firms/users_groups.h"
#include "rights_fixture.h"

namespace qx::test {
namespace {

using qx::firms::CzlonkowieGrupy;
using qx::firms::GrupyUzytkownika;

constexpr int AdminProgramu = 1000001;

class UsersGroups : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(AdminProgramu, {1, 2});
    }
    int count(const QString& sql, const QVariantList& p = {}) { return scalar(sql, p).toInt(); }
};

TEST_P(UsersGroups, BuiltInAdministratorStaysInGroupOneAndCannotBeDeleted)
{
    EXPECT_FALSE(qx::firms::UsunZGrupy(edit(), 1, AdminProgramu));
    EXPECT_EQ(GrupyUzytkownika(edit(), AdminProgramu), (QList<int>{1, 2}));
    EXPECT_TRUE(qx::firms::UsunZGrupy(edit(), 2, AdminProgramu));
    EXPECT_EQ(GrupyUzytkownika(edit(), AdminProgramu), (QList<int>{1}));
    EXPECT_FALSE(qx::firms::UsunUzytkownika(edit(), AdminProgramu));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RV_UZYTKOWNIK WHERE ID = ?"), {AdminProgramu}), 1);
    EXPECT_FALSE(qx::firms::UsunGrupe(edit(), 1));
    EXPECT_EQ(CzlonkowieGrupy(edit(), 1), (QList<int>{AdminProgramu}));
    EXPECT_EQ(qx::firms::KomunikatNaStale, QStringLiteral("Ten użytkownik jest przypisany do tej grupy na stałe."));
    EXPECT_EQ(qx::firms::KomunikatUsuwanieAdministratora, QStringLiteral("Nie możesz usunąć administratora programu."));
}

TEST_P(UsersGroups, AssigningTwiceKeepsOneMembership)
{
    addUser(2001, {});
    qx::firms::PrzydzielDoGrupy(edit(), 2, 2001);
    qx::firms::PrzydzielDoGrupy(edit(), 2, 2001);
    EXPECT_EQ(CzlonkowieGrupy(edit(), 2), (QList<int>{2001, AdminProgramu}));
}

TEST_P(UsersGroups, NewGroupCopiesItsTemplatesRightsAndNoneFromNewGroup)
{
    grant(2, QStringLiteral("RV.Fm"), 2);
    grant(2, QStringLiteral("RV.Fm"), 2, 501);
    grant(2, QStringLiteral("RV.Narz.BlokOkres"), 1);
    addGroup(3);
    grant(3, QStringLiteral("RV.Ud"), 1);
    const auto wzorce = qx::firms::WzorceGrup(edit());
    ASSERT_GE(wzorce.size(), 3);
    EXPECT_EQ(wzorce.first(), (QPair<int, QString>{0, QStringLiteral("Nowa grupa")}));

    const int kopia = qx::firms::DodajGrupe(edit(), QStringLiteral("Kopia"), QStringLiteral("z 2"), 2);
    const int pusta = qx::firms::DodajGrupe(edit(), QStringLiteral("Kopia"), QString(), 0);
    EXPECT_NE(kopia, pusta);   // two groups may share a name
    const QString wiersze = QStringLiteral("SELECT KOD || ':' || ID_FIRMY || ':' || ID2 || ':' || RODZAJ_DOSTEPU "
                                           "FROM RV_DOSTEP WHERE ID_GRUPY = ? ORDER BY 1");
    auto lista = [&](int g) {
        QStringList out;
        for (auto r = edit().exec(wiersze, qx::db::Params({g})); !r.eof(); r.next())
            out << r.value(0).toString();
        return out;
    };
    EXPECT_EQ(lista(kopia), lista(2));
    EXPECT_EQ(lista(kopia).size(), 3);
    EXPECT_TRUE(lista(pusta).isEmpty());
    EXPECT_THROW(qx::firms::DodajGrupe(edit(), QStringLiteral("  "), QString(), 0), qx::EMessOut);
}

TEST_P(UsersGroups, NewcomerAfterDeletingTheNewestInheritsNothing)
{
    // The newest user and group, with memberships, rights and a right
    // conditional on a firm.
    const int grupa = qx::firms::DodajGrupe(edit(), QStringLiteral("Kasa"), QString(), 0);
    grant(grupa, QStringLiteral("RV.Fm"), 1);
    exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (NAZWA) VALUES ('nowy')"));
    const int uzytkownik = scalar(QStringLiteral("SELECT ID FROM RV_UZYTKOWNIK WHERE NAZWA = 'nowy'")).toInt();
    qx::firms::PrzydzielDoGrupy(edit(), 1, uzytkownik);
    qx::firms::PrzydzielDoGrupy(edit(), grupa, uzytkownik);
    qx::firms::PrzydzielDoGrupy(edit(), grupa, AdminProgramu);

    ASSERT_TRUE(qx::firms::UsunUzytkownika(edit(), uzytkownik));
    ASSERT_TRUE(qx::firms::UsunGrupe(edit(), grupa));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RV_grupa_uzytkownik WHERE ID_UZYTKOWNIKA = ? OR ID_GRUPY = ?"),
                    {uzytkownik, grupa}),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RV_DOSTEP WHERE ID_GRUPY = ?"), {grupa}), 0);

    exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (NAZWA) VALUES ('kolejny')"));
    const int nowyUzytkownik = scalar(QStringLiteral("SELECT ID FROM RV_UZYTKOWNIK WHERE NAZWA = 'kolejny'")).toInt();
    const int nowaGrupa = qx::firms::DodajGrupe(edit(), QStringLiteral("Nowa"), QString(), 0);
    EXPECT_GT(nowyUzytkownik, uzytkownik);
    EXPECT_GT(nowaGrupa, grupa);
    EXPECT_TRUE(GrupyUzytkownika(edit(), nowyUzytkownik).isEmpty());
    EXPECT_TRUE(CzlonkowieGrupy(edit(), nowaGrupa).isEmpty());
    EXPECT_FALSE(qx::firms::CzyAdministrator(edit(), nowyUzytkownik));
}

TEST_P(UsersGroups, OnlyAdministratorsOpenTheUsersWindow)
{
    addUser(2002, {2});
    EXPECT_NO_THROW(qx::firms::SprawdzDostepDoUzytkownikow(edit(), AdminProgramu));
    try {
        qx::firms::SprawdzDostepDoUzytkownikow(edit(), 2002);
        ADD_FAILURE() << "nie odmówiono";
    } catch (const qx::EMessOut& e) {
        EXPECT_EQ(e.message(), qx::firms::KomunikatTylkoDlaAdministratora);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, UsersGroups, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
