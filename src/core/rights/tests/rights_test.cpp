// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "rights_fixture.h"
#include <gmock/gmock.h>

namespace qx::test {
namespace {

using ::testing::ElementsAre;

constexpr int Zwykly = 2000;
constexpr int Admin = 1000001;

class RightsTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(Admin, {1});
        addUser(Zwykly, {2});
        login(Zwykly);
        UslugiOknaGlownego.ZliczUzycieUprawnienia.podmien([this](const QString& code) { counted << code; });
    }
    // The message of the window check, or "" when it passed.
    QString refusal(int type, const QString& suffix, int context = 0)
    {
        try {
            SprawdzUprawnienieFormatki(type, suffix, context);
            return {};
        } catch (const EMessOut& e) {
            EXPECT_TRUE(e.Caption.isEmpty());
            EXPECT_EQ(e.Flags, 48);
            return e.message();
        }
    }
    QStringList counted;
};

TEST_P(RightsTest, OrdinaryUserIsRefusedWhatHisGroupsLackWithTheRightNamed)
{
    enterFirm(5);
    grant(2, QStringLiteral("RV.Fm.Op.KPiR.Edy"), 1);
    EXPECT_EQ(refusal(8, QStringLiteral(".Dod")),
              QStringLiteral("Brak uprawnień do wykonania operacji :\n\r\""
                             "Firma - księga przychodów i rozchodów - dodawanie\""));
    EXPECT_EQ(refusal(8, QStringLiteral(".Edy")), QString());
}

TEST_P(RightsTest, ARightMissingFromTheCatalogueGivesTheGenericText)
{
    EXPECT_EQ(KomunikatOdmowy(QStringLiteral("RV.Nie.Ma.Takiego")),
              QStringLiteral("Brak uprawnień do wykonania tej operacji!"));
    try {
        SprawdzUprawnienie(QStringLiteral("RV.Nie.Ma.Takiego"));
        FAIL() << "not refused";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Brak uprawnień do wykonania tej operacji!"));
    }
}

// A code that looks like SQL is only a code: its text and the access are
// looked up by the code as it is.
TEST_P(RightsTest, ACodeThatLooksLikeSqlIsLookedUpAsItIs)
{
    enterFirm(5);
    const QStringList codes = {QStringLiteral("RV.O'Brien"), QStringLiteral("RV.x'; drop table RV_DOSTEP; --"),
                               QStringLiteral("RV.\\'"), QStringLiteral("RV.' or '1'='1"), QStringLiteral("RV.Łódź_%")};
    for (int i = 0; i < codes.size(); ++i)
        exec(QStringLiteral("INSERT INTO RV_UPRAWNIENIE (KOD, OPIS, RODZAJ, KODTREE, POZIOMTREE, TEKST, LICZNIK) "
                            "VALUES (?, ?, '', ?, 3, ?, 0)"),
             {codes[i], codes[i], QStringLiteral("999%1").arg(i), QStringLiteral("Tekst ") + codes[i]});
    grant(2, codes[0], 1);
    for (int i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i].toStdString());
        EXPECT_EQ(KomunikatOdmowy(codes[i]),
                  QStringLiteral("Brak uprawnień do wykonania operacji :\n\r\"Tekst ") + codes[i] + u'"');
        EXPECT_EQ(SprawdzUprawnienie(codes[i], false), i == 0);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DOSTEP WHERE KOD = ?"), {codes[0]}).toInt(), 1);
}

TEST_P(RightsTest, TheAdministratorPassesEverything)
{
    login(Admin);
    enterFirm(5);
    EXPECT_EQ(refusal(8, QStringLiteral(".Usu")), QString());
    EXPECT_TRUE(SprawdzUprawnienie(QStringLiteral("RV.Nie.Ma.Takiego"), false));
    EXPECT_TRUE(MoznaEdytowac(8));
}

TEST_P(RightsTest, AGrantedRightPassesOnlyThroughTheUsersOwnActiveGroups)
{
    addGroup(3);
    addGroup(4, false);
    exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (4, ?)"), {Zwykly});
    grant(3, QStringLiteral("RV.KartotOg.US.Dod"), 1);   // a group he is not in
    grant(4, QStringLiteral("RV.KartotOg.US.Usu"), 1);   // his group, but switched off
    grant(2, QStringLiteral("RV.KartotOg.US.Konf"), 1);
    EXPECT_NE(refusal(5, QStringLiteral(".Dod")), QString());
    EXPECT_NE(refusal(5, QStringLiteral(".Usu")), QString());
    EXPECT_EQ(refusal(5, QStringLiteral(".Konf")), QString());
}

TEST_P(RightsTest, ATypeWithoutACodeOfItsOwnNeedsNoRight)
{
    EXPECT_EQ(refusal(2, QStringLiteral(".Dod")), QString());   // banks: KOD NULL
    EXPECT_THAT(counted, ElementsAre(QStringLiteral(".Dod")));
}

struct AskCase {
    const char* name;
    int type;
    int contextKind;   // 2, 4, 8
    int context;       // the check's own argument
    const char* suffix;
    std::vector<const char*> asked;
};

TEST_P(RightsTest, EachSpecialTypeAsksItsRulesThenItsOwnCode)
{
    const AskCase cases[] = {
        {"trips list", 19, 8, 1, "", {"RV.Fm.Op.Jazd", "RV.Fm.KartotFirm.Sam"}},
        {"vehicle cards", 19, 8, 0, "", {"RV.Fm.KartotFirm.Sam", "RV.Fm.KartotFirm.Sam"}},
        {"adding a vehicle", 19, 8, -1, ".Dod", {"RV.Fm.KartotFirm.Sam.Dod"}},
        {"declarations in a firm", 30, 8, 0, ".Edy", {"RV.Fm.Op.PrzeglDekl.Edy"}},
        {"declarations of an owner", 30, 4, 0, ".Edy", {"RV.Ud.Op.PrzeglDekl.Edy"}},
        {"declarations at program level", 30, 2, 0, ".Edy", {"RV.Fm.Op.PrzeglDekl.Edy"}},
        {"ZUS bases of one owner", 66, 4, 0, ".Dod", {"RV.Ud.Op.PodstZUSUd.Dod", ".Dod"}},
        {"book entries", 8, 8, 0, ".Usu", {"RV.Fm.Op.KPiR.Usu"}},
    };
    login(Admin);   // everything held, so every step is reached
    for (const AskCase& c : cases) {
        SCOPED_TRACE(c.name);
        contextKind = c.contextKind;
        KontekstOkna = c.type == 66 ? 9 : 0;
        ProcedureSpy spy;
        counted.clear();
        SprawdzUprawnienieFormatki(c.type, QString::fromUtf8(c.suffix), c.context);
        QStringList expected;
        for (const char* code : c.asked)
            expected << QString::fromUtf8(code);
        EXPECT_EQ(spy.codes, expected);
        // Only the general rule counts, once.
        if (c.type == 30 && c.contextKind != 2)
            EXPECT_TRUE(counted.isEmpty());
        else
            EXPECT_THAT(counted, ElementsAre(expected.last()));
    }
}

TEST_P(RightsTest, ZusBasesOfTheStandardListAskTheStandardRight)
{
    login(Admin);
    KontekstOkna = 0;
    ProcedureSpy spy;
    SprawdzUprawnienieFormatki(66, QStringLiteral(".Edy"));
    EXPECT_THAT(spy.codes, ElementsAre(QStringLiteral("RV.Ud.Op.ZUSStd.Edy"), QStringLiteral(".Edy")));
}

TEST_P(RightsTest, TheWindowCheckAsksForTheCurrentContext)
{
    const struct {
        int kind;
        int firm;
        int owner;
        int expected;
    } cases[] = {{8, 5, 0, 5}, {4, 0, 7, 7}, {2, 0, 0, 0}};
    for (const auto& c : cases) {
        contextKind = c.kind;
        AktualnaFirma.Id = c.firm;
        AktualnyUdzialowiec.Id = c.owner;
        ProcedureSpy spy;
        refusal(8, QString());
        EXPECT_THAT(spy.contexts, ElementsAre(c.expected)) << c.kind;
    }
}

TEST_P(RightsTest, SprawdzUprawnienieTakesItsContextAsGiven)
{
    enterFirm(5);
    AktualnyUdzialowiec.Id = 3;
    ProcedureSpy spy;
    RecordingPresenter presenter;
    EXPECT_FALSE(SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR"), false, -7));
    EXPECT_FALSE(SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR"), false, 0));
    enterOwner(3);
    EXPECT_FALSE(SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR"), false, 0));
    EXPECT_FALSE(SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR"), false, 12));
    EXPECT_THAT(spy.contexts, ElementsAre(7, 5, 3, 12));
    EXPECT_TRUE(presenter.messages().isEmpty());
    EXPECT_TRUE(counted.isEmpty());
}

TEST_P(RightsTest, MoznaEdytowacAnswersWithoutMessageOrCounting)
{
    enterFirm(5);
    RecordingPresenter presenter;
    EXPECT_FALSE(MoznaEdytowac(8));
    grant(2, QStringLiteral("RV.Fm.Op.KPiR.Edy"), 1);
    EXPECT_TRUE(MoznaEdytowac(8));
    {
        ProcedureSpy spy;
        spy.fail = true;
        EXPECT_FALSE(MoznaEdytowac(8));
        EXPECT_THAT(spy.codes, ElementsAre(QStringLiteral("RV.Fm.Op.KPiR.Edy")));
    }
    EXPECT_TRUE(presenter.messages().isEmpty());
    EXPECT_TRUE(counted.isEmpty());
}

TEST_P(RightsTest, AFailingProcedureReadsAsRefused)
{
    login(Admin);
    ProcedureSpy spy;
    spy.fail = true;
    EXPECT_FALSE(SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR"), false));
    EXPECT_NE(refusal(8, QString()), QString());
}

TEST_P(RightsTest, EveryWindowCheckCountsOneUseHeldOrRefused)
{
    enterFirm(5);
    grant(2, QStringLiteral("RV.Fm.Op.KPiR"), 1);
    refusal(8, QString());
    refusal(8, QStringLiteral(".Dod"));
    refusal(8, QString());
    EXPECT_THAT(counted, ElementsAre(QStringLiteral("RV.Fm.Op.KPiR"), QStringLiteral("RV.Fm.Op.KPiR.Dod"),
                                     QStringLiteral("RV.Fm.Op.KPiR")));
}

TEST_P(RightsTest, FinancialDocumentsOfAnOwnerFollowTheOwnersAccountRule)
{
    enterOwner(7);
    QList<std::pair<int, QString>> asked;
    UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca.podmien([&](int owner, const QString& suffix) {
        asked << std::make_pair(owner, suffix);
        if (suffix == QLatin1String(".Usu"))
            throw EMessOut(QStringLiteral("odmowa"));
    });
    ProcedureSpy spy;
    EXPECT_EQ(refusal(36, QStringLiteral(".Dod")), QString());
    EXPECT_EQ(refusal(36, QStringLiteral(".Usu")), QStringLiteral("odmowa"));
    EXPECT_TRUE(MoznaEdytowac(36));
    EXPECT_TRUE(spy.codes.isEmpty());
    EXPECT_EQ(asked, (QList<std::pair<int, QString>>{{7, ".Dod"}, {7, ".Usu"}, {7, ".Edy"}}));
}

TEST_P(RightsTest, ConditionalAccessByFirmHoldsOnlyInTheListedFirms)
{
    // RV.Fm.Op.KPiR is a key by firms ("FW").
    grant(2, QStringLiteral("RV.Fm.Op.KPiR"), 2);
    grant(2, QStringLiteral("RV.Fm.Op.KPiR"), 2, 5);
    grant(2, QStringLiteral("RV.Fm.Op.KPiR"), 2, 9);
    const struct {
        int firm;
        bool held;
    } cases[] = {{5, true}, {9, true}, {6, false}, {0, false}};
    for (const auto& c : cases) {
        c.firm ? enterFirm(c.firm) : programLevel();
        EXPECT_EQ(refusal(8, QString()).isEmpty(), c.held) << c.firm;
    }
}

TEST_P(RightsTest, ConditionalAccessByOwnerHoldsOnlyForTheListedOwners)
{
    grant(2, QStringLiteral("RV.Ud"), 2);   // owners' key ("UW")
    grant(2, QStringLiteral("RV.Ud"), 2, 7);
    enterOwner(7);
    EXPECT_EQ(refusal(1, QString()), QString());
    enterOwner(8);
    EXPECT_NE(refusal(1, QString()), QString());
}

TEST_P(RightsTest, AllFirmsMarkerGrantsEveryFirm)
{
    grant(2, QStringLiteral("RV.Fm.Op.KPiR"), 2);
    grant(2, QStringLiteral("RV.Fm.Op.KPiR"), 2, -1);
    enterFirm(123);
    EXPECT_EQ(refusal(8, QString()), QString());
}

TEST_P(RightsTest, ListedFirmsWithoutTheMainRowGrantNothing)
{
    grant(2, QStringLiteral("RV.Fm.Op.KPiR"), 2, 5);
    enterFirm(5);
    EXPECT_NE(refusal(8, QString()), QString());
}

TEST_P(RightsTest, AConditionalKeyWithoutFirmsOrOwnersIsHeld)
{
    exec(QStringLiteral("INSERT INTO RV_UPRAWNIENIE (KOD, OPIS, RODZAJ, KODTREE, POZIOMTREE, TEKST) "
                        "VALUES ('RV.Test.W', 'Test', 'W', '999001', 1, 'Test')"));
    grant(2, QStringLiteral("RV.Test.W"), 2);
    enterFirm(5);
    EXPECT_TRUE(SprawdzUprawnienie(QStringLiteral("RV.Test.W"), false));
}

TEST_P(RightsTest, AccessConditionKeepsTheUserInsideThePermittedFirms)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (5, 'Alfa', 1)"));
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (6, 'Beta', 0)"));
    const struct {
        int id;
        const char* condition;
        bool allowed;
    } cases[] = {
        {5, "(5,7)", true},
        {7, "(5,7)", true},
        {6, "(5,7)", false},
        {6, "", true},
        {5, "(select ID_FIRMY from FIRMA where PELTO = 1)", true},
        {6, "(select ID_FIRMY from FIRMA where PELTO = 1)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        try {
            SprawdzWarunekDostepu(c.id, QString::fromUtf8(c.condition));
            EXPECT_TRUE(c.allowed) << c.id;
        } catch (const EMessOut& e) {
            EXPECT_FALSE(c.allowed) << c.id;
            EXPECT_EQ(e.message(), QStringLiteral("Brak uprawnień do wykonania tej operacji"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RightsTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
