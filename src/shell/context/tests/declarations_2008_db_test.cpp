// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/declarations_2008.h"
#include "shell_fixture.h"

#include <gmock/gmock.h>

namespace qx::test {
namespace {

// Checks the warning that KomunikatDeklaracji2008 builds about tax declarations for 2008. Each
// test puts people and RV_DEKLARACJA rows into the database, calls the function and looks at the
// lines it returns. teksty drops the styling of the lines and keeps their order, so that the
// matchers can work on plain strings.
class Deklaracje2008Test : public ShellContextDbTest {
protected:
    QStringList teksty(const QList<TLiniaKomunikatu>& l)
    {
        QStringList t;
        for (const auto& x : l)
            t << x.Tekst;
        return t;
    }
};

TEST_P(Deklaracje2008Test, NothingWithoutDeclarationsOrWithoutWrongTemplates)
{
    EXPECT_TRUE(KomunikatDeklaracji2008().isEmpty());
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 1);
    // Each row meets half of the condition: the first has a template that is reported elsewhere
    // but a month in 2009, the second a month in 2008 but another template. Neither may give a
    // line.
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK) VALUES (1, 7, 69, '2009-12-01'), (2, 7, 12, '2008-12-01')"));
    EXPECT_TRUE(KomunikatDeklaracji2008().isEmpty());
}

TEST_P(Deklaracje2008Test, OnlyEmployeesGiveOnlyTheSecondBlock)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 3, 1), 1);
    exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1) VALUES (30, 5, 'Lis', 'Ewa')"));
    // ID_UDZIALOWCA holds the employee's id 30 here, and template 71 leads to the PIT-40 block.
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK) VALUES (1, 30, 71, '2008-12-01')"));
    const QList<TLiniaKomunikatu> l = KomunikatDeklaracji2008();
    const QStringList t = teksty(l);
    EXPECT_THAT(t, ::testing::Contains(QStringLiteral("Program wykrył deklaracje podatkowe PIT-40 za rok 2008")));
    EXPECT_THAT(t, ::testing::Contains(QStringLiteral("Proszę usunąć te deklaracje i sporządzić je ponownie.")));
    EXPECT_THAT(t, ::testing::Contains(QStringLiteral("  -  w firmie Alfa pracownik Lis Ewa")));
    // Contains on the list compares whole lines; joining them first lets one search find the text
    // inside a line.
    EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("PIT-36")));
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[1].Tekst, QStringLiteral("UWAGA !"));
    EXPECT_TRUE(l[1].Czerwona && l[1].Pogrubiona && l[1].Podkreslona);
}

TEST_P(Deklaracje2008Test, OwnersFirstInNameOrder)
{
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 1);
    udzialowiec(8, QStringLiteral("Adamski"), QStringLiteral("Piotr"), QDate(2011, 3, 1), 1);
    // Nowak has the lower id, the earlier row and the earlier month, so Adamski can come first by
    // name alone. The two months are the ends of 2008.
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK) VALUES (1, 7, 69, '2008-01-01'), (2, 8, 70, '2008-12-01')"));
    const QStringList t = teksty(KomunikatDeklaracji2008());
    const int a = int(t.indexOf(QStringLiteral("  -  Adamski Piotr")));
    const int n = int(t.indexOf(QStringLiteral("  -  Nowak Jan")));
    // indexOf gives -1 for a missing line, so this check and the next together prove that both
    // lines are there.
    EXPECT_GE(a, 0);
    EXPECT_GT(n, a);
    EXPECT_THAT(t, ::testing::Contains(QStringLiteral("Program wykrył deklaracje podatkowe PIT-36 lub PIT-36L za rok 2008")));
}

INSTANTIATE_TEST_SUITE_P(Db, Deklaracje2008Test, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
