// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_test_fixture.h"

#include "shell/menu/context_submenus.h"

#include "core/data/program_procedures.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/result.h"

namespace qx::test {
namespace {

class ContextSubmenusTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        for (auto [id, surname, name] : {std::tuple{1, "Nowak ", " Jan"}, std::tuple{2, "Kowalska", "Anna"},
                                         std::tuple{3, "Wiśniewski", "Piotr"}})
            exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (?, ?, ?)"),
                 {id, QString::fromUtf8(surname), QString::fromUtf8(name)});
    }
    void inventory(int id, int firm, const QDate& date, QList<int> owners)
    {
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (?, ?, ?)"), {id, firm, date});
        for (int o : owners)
            exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA) VALUES (?, ?, ?)"),
                 {id * 100 + o, id, o});
    }
    QStringList owners(int firm, const QDate& month)
    {
        QStringList t;
        for (const auto& p : qx::UdzialowcyFirmy(firm, month, month.addMonths(1).addDays(-1)))
            t << QStringLiteral("%1 %2").arg(p.Id).arg(p.Tytul);
        return t;
    }
};

TEST_P(ContextSubmenusTest, TheLatestInventoryUpToTheMonthGivesTheOwners)
{
    inventory(1, 10, QDate(2024, 1, 10), {3});
    inventory(2, 10, QDate(2024, 3, 15), {1, 2});
    inventory(3, 11, QDate(2024, 4, 1), {3});
    EXPECT_EQ(owners(10, QDate(2024, 5, 1)), (QStringList{"1 Nowak Jan", "2 Kowalska Anna"}));
    EXPECT_EQ(owners(10, QDate(2024, 2, 1)), QStringList{QString::fromUtf8("3 Wiśniewski Piotr")});
    EXPECT_TRUE(owners(10, QDate(2023, 12, 1)).isEmpty());
}

TEST_P(ContextSubmenusTest, EveryInventoryDatedInTheMonthCountsToo)
{
    inventory(1, 10, QDate(2024, 3, 5), {1});
    inventory(2, 10, QDate(2024, 3, 20), {2});
    EXPECT_EQ(owners(10, QDate(2024, 3, 1)), (QStringList{"1 Nowak Jan", "2 Kowalska Anna"}));
    EXPECT_EQ(owners(10, QDate(2024, 4, 1)), QStringList{"2 Kowalska Anna"});
}

TEST_P(ContextSubmenusTest, RegistersInNameOrderWithTheirPictures)
{
    exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES "
                        "(1, 10, 'Zakupy', 5), (2, 10, 'Sprzedaż', 3), (3, 10, 'Import', 1), (4, 11, 'Obcy', 1)"));
    const auto r = qx::RejestryVatFirmy(10);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].Tytul, QStringLiteral("Import"));
    EXPECT_EQ(r[0].Obrazek, 0);
    EXPECT_EQ(r[1].Tytul, QStringLiteral("Sprzedaż"));
    EXPECT_EQ(r[1].Obrazek, 1);
    EXPECT_EQ(r[2].Obrazek, 2);
    EXPECT_EQ(r[2].IkonaWstazki, 403);
}

TEST_P(ContextSubmenusTest, ActivitiesComeFromTheProcedureAndAFailedReadListsNothing)
{
    // The owners' subsystem registers the procedure: an owner without shares
    // has no item.
    ASSERT_FALSE(qx::ProceduraProgramu(QStringLiteral("RV_DzialalnosciPobierz")).isEmpty());
    EXPECT_TRUE(qx::DzialalnosciUdzialowca(1, QDate(2024, 3, 1)).isEmpty());
    QVariantList asked;
    bool fails = false;
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_DzialalnosciPobierz"), [&](qx::db::Connection&, const QVariantList& args) {
            asked = args;
            if (fails)
                throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("awaria"));
            return qx::db::Result::fromRows({QStringLiteral("ID"), QStringLiteral("Nazwa")},
                                            {{10, QStringLiteral("Sklep")}, {11, QStringLiteral("Warsztat")}});
        });
    qx::PodstawionaProcedura zastepca(QStringLiteral("RV_DzialalnosciPobierz"),
                                     QStringLiteral("QX_TEST_DzialalnosciPobierz"));
    const auto a = qx::DzialalnosciUdzialowca(1, QDate(2024, 3, 1));
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[1].Id, 11);
    EXPECT_EQ(a[1].Tytul, QStringLiteral("Warsztat"));
    EXPECT_EQ(asked.value(0).toInt(), 1);
    EXPECT_EQ(asked.value(1).toString(), QStringLiteral("20240301"));
    fails = true;
    EXPECT_TRUE(qx::DzialalnosciUdzialowca(1, QDate(2024, 3, 1)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, ContextSubmenusTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
