// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/group_rights_procedure.h"
#include "platform/db/error.h"
#include "rights_fixture.h"

namespace qx::test {
namespace {

class GroupRightsProcedureTest : public RightsDbTest {};

TEST_P(GroupRightsProcedureTest, AnswersOneRowWithWynikThroughTheLayer)
{
    addUser(2000, {2});
    grant(2, QStringLiteral("RV.KartotOg.US"), 1);
    const struct {
        const char* code;
        int context;
        int user;
        int wynik;
    } cases[] = {
        {"RV.KartotOg.US", 0, 2000, 1},
        {"RV.KartotOg.US.Dod", 0, 2000, 0},
        {"RV.KartotOg.US", 0, 2001, 0},   // nobody's groups
        {"", 0, 2001, 1},                   // a type without a code
        {".Usu", 5, 2000, 1},
    };
    for (const auto& c : cases) {
        auto r = edit().exec(QStringLiteral("exec RV_DostepDoAkcjiZGrupami :kod, :ctx, :usr"),
                             qx::db::Params(QVariantMap{{QStringLiteral("kod"), QString::fromUtf8(c.code)},
                                                        {QStringLiteral("ctx"), c.context},
                                                        {QStringLiteral("usr"), c.user}}));
        ASSERT_FALSE(r.eof()) << c.code;
        EXPECT_EQ(r.value(QStringLiteral("WYNIK")).toInt(), c.wynik) << c.code << " " << c.user;
        r.next();
        EXPECT_TRUE(r.eof());
    }
}

TEST_P(GroupRightsProcedureTest, AQuoteInTheCodeStaysInsideTheLiteral)
{
    addUser(2000, {2});
    grant(2, QStringLiteral("RV.X' OR '1'='1"), 1);
    auto r = edit().exec(QStringLiteral("exec RV_DostepDoAkcjiZGrupami 'RV.X'' OR ''1''=''1', 0, 2000"));
    EXPECT_EQ(r.value(0).toInt(), 1);
    auto other = edit().exec(QStringLiteral("exec RV_DostepDoAkcjiZGrupami 'RV.X', 0, 2000"));
    EXPECT_EQ(other.value(0).toInt(), 0);
}

TEST_P(GroupRightsProcedureTest, WrongArgumentsAreASyntaxError)
{
    try {
        edit().exec(QStringLiteral("exec RV_DostepDoAkcjiZGrupami 'RV.Fm', 5"));
        FAIL() << "accepted";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::Syntax);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, GroupRightsProcedureTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test
