// SPDX-License-Identifier: GPL-3.0-or-later
// The standard ZUS bases a new database holds, made from the program's steps
// alone on both engines: the rows of the years as published, the row a
// month's settlement takes, and the owner's contributions of the full base
// they give, as ZUS announced them.
#include "owners/zus_settlement.h"
#include "platform/db/connection.h"
#include "support/program_database.h"

namespace qx::test {
namespace standard_bases_db_test {
namespace {

using namespace qx::owners;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class StandardBases : public ProgramDatabaseTest {
protected:
    // The standard row in force on the first day of the month.
    std::optional<TPodstawyZUS> standardowe(const QDate& miesiac)
    {
        auto r = edit().exec(QStringLiteral("SELECT SPOLECZNE, ZDROWOTNE, CHOROBOWE_MAX FROM RV_PODSTAWA_ZUS_UDZIALOWCA "
                                            "WHERE ID_UDZIALOWCA = 0 AND DATA_OD <= ? ORDER BY DATA_OD DESC"),
                             qx::db::Params(QVariantList{miesiac}));
        if (r.eof())
            return std::nullopt;
        return TPodstawyZUS{Currency::fromStored(r.value(0)), Currency::fromStored(r.value(1)),
                            Currency::fromStored(r.value(2))};
    }
};

TEST_P(StandardBases, EachMonthOfTheYearsFindsItsBases)
{
    // 60 % and 250 % of the forecast average wage; the lowest health base of
    // the contribution year (February to January) of the general rules.
    const struct {
        QDate miesiac;
        const char *spoleczne, *zdrowotne, *chorobowe;
    } miesiace[] = {
        {{2021, 6, 1}, "3155.40", "4242.38", "13147.50"}, {{2022, 1, 1}, "3553.20", "4242.38", "14805.00"},
        {{2022, 2, 1}, "3553.20", "3010.00", "14805.00"}, {{2023, 1, 1}, "4161.00", "3010.00", "17337.50"},
        {{2023, 12, 1}, "4161.00", "3490.00", "17337.50"}, {{2024, 1, 1}, "4694.40", "3490.00", "19560.00"},
        {{2024, 3, 1}, "4694.40", "4242.00", "19560.00"}, {{2025, 1, 1}, "5203.80", "4242.00", "21682.50"},
        {{2025, 2, 1}, "5203.80", "3499.50", "21682.50"}, {{2025, 12, 1}, "5203.80", "3499.50", "21682.50"},
    };
    for (const auto& m : miesiace) {
        const auto p = standardowe(m.miesiac);
        ASSERT_TRUE(p) << m.miesiac.toString().toStdString();
        EXPECT_EQ(p->Spoleczne, zl(m.spoleczne)) << m.miesiac.toString().toStdString();
        EXPECT_EQ(p->Zdrowotne, zl(m.zdrowotne)) << m.miesiac.toString().toStdString();
        EXPECT_EQ(p->ChoroboweMax, zl(m.chorobowe)) << m.miesiac.toString().toStdString();
    }
    EXPECT_FALSE(standardowe({2020, 12, 1}));
    auto r = edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_PODSTAWA_ZUS_UDZIALOWCA WHERE ID_UDZIALOWCA <> 0"));
    EXPECT_EQ(r.value(0).toInt(), 0);
}

TEST_P(StandardBases, TheFullContributionsOfTheStandardBase)
{
    payroll::TStawkiZUS st;
    st.Emerytalne = zl("19.52");
    st.Rentowe_Platnik = zl("6.5");
    st.Rentowe_Ubezp = zl("1.5");
    st.Chorobowe = zl("2.45");
    st.FP = zl("2.45");
    TUbezpieczeniaUdzialowca u;
    u.Emerytalne = u.Rentowe = u.Chorobowe = u.Wypadkowe = true;
    const struct {
        QDate miesiac;
        const char* placaMinimalna;
        const char *emerytalne, *rentowe, *chorobowe, *wypadkowe, *fp;
    } lata[] = {
        {{2024, 3, 1}, "4242", "916.35", "375.55", "115.01", "78.40", "115.01"},
        {{2025, 3, 1}, "4666", "1015.78", "416.30", "127.49", "86.90", "127.49"},
    };
    for (const auto& l : lata) {
        const auto p = standardowe(l.miesiac);
        ASSERT_TRUE(p);
        st.Placa_Minimalna = zl(l.placaMinimalna);
        const TSkladkiUdzialowca s = ObliczSkladkiUdzialowca(p->Spoleczne, 0, u, *p, st, zl("1.67"));
        EXPECT_EQ(s.Emerytalne, zl(l.emerytalne)) << l.miesiac.year();
        EXPECT_EQ(s.Rentowe, zl(l.rentowe)) << l.miesiac.year();
        EXPECT_EQ(s.Chorobowe, zl(l.chorobowe)) << l.miesiac.year();
        EXPECT_EQ(s.Wypadkowe, zl(l.wypadkowe)) << l.miesiac.year();
        EXPECT_EQ(s.FP, zl(l.fp)) << l.miesiac.year();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StandardBases, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace standard_bases_db_test
} // namespace qx::test
