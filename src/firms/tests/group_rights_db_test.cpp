// SPDX-License-Identifier: GPL-3.0-or-later
// The rights tree of a group and its save as a whole: what the rights check
// then answers, a save killed half way, two sessions saving one group.
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "firms/group_rights.h"
#include "killed_save.h"
#include "rights_fixture.h"
#include "support/test_database.h"
#include <thread>

namespace qx::test {
namespace {

using qx::db::Engine;
using qx::firms::DrzewoUprawnien;

// One group and one user carry every test here. SetUp puts the user into this group, so a right
// saved for the group is one the check can find for the signed-in user.
constexpr int Grupa = 7;
constexpr int Uzytkownik = 3001;

// Saves a group's rights tree and then asks the rights check as a member of that group, so a test
// compares what was stored with what a user is really allowed.
class GroupRights : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(Uzytkownik, {Grupa});
        login(Uzytkownik);
        // 503 differs from the other two only in PELTO = 0, which is what keeps it off the
        // checklist of firms.
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (501, 'Alfa', 1), (502, 'Beta', 1), "
                            "(503, 'Gamma', 0)"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (601, 'Nowak', 'Jan'), "
                            "(602, 'Lis', 'Ola')"));
    }
    // Each call reads a new tree from the database. A second call after a save therefore shows
    // what was written, not what the first tree still holds in memory.
    DrzewoUprawnien drzewo()
    {
        DrzewoUprawnien d;
        d.Wczytaj(edit(), Grupa);
        return d;
    }
    // Turns a right's code into its index in Wezly. ASSERT macros cannot be used in a function
    // that returns a value, so an unknown code is reported by EXPECT_GE and the index is still
    // returned.
    int wezel(const DrzewoUprawnien& d, const char* kod)
    {
        const int w = d.Znajdz(QString::fromLatin1(kod));
        EXPECT_GE(w, 0) << kod;
        return w;
    }
    // Sets the program level, firm or owner before asking, because the answer to a conditional
    // right depends on which one is entered. At program level the id is not used. The context
    // stays as set after the call.
    bool dostep(const char* kod, int kontekst, int id)
    {
        if (kontekst == KontekstFirmy)
            enterFirm(id);
        else if (kontekst == KontekstUdzialowca)
            enterOwner(id);
        else
            programLevel();
        return qx::SprawdzUprawnienie(QString::fromLatin1(kod), false);
    }
    int wierszy(int grupa)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DOSTEP WHERE ID_GRUPY = ?"), {grupa}).toInt();
    }
};

TEST_P(GroupRights, TreeFollowsTheCatalogue)
{
    const auto d = drzewo();
    // The catalogue decides the number of nodes, so rights the group does not hold are in the tree
    // too, with access kind 0.
    EXPECT_EQ(int(d.Wezly.size()),
              scalar(QStringLiteral("SELECT COUNT(*) FROM RV_UPRAWNIENIE")).toInt());
    const int w = wezel(d, "RV.Fm.Edy.RachBank");
    EXPECT_EQ(d.Sciezka(w), QStringLiteral("Firma\\Dane firmy\\Rachunki bankowe"));
    // A node that cannot be reached from a root would make this order shorter than the node list.
    EXPECT_EQ(d.KolejnoscDrzewa().size(), int(d.Wezly.size()));
    EXPECT_EQ(d.Wezly[size_t(w)].RodzajDostepu, 0);
}

TEST_P(GroupRights, SavedKeysAreHonouredByTheRightsCheck)
{
    auto d = drzewo();
    d.UstawRodzaj(wezel(d, "RV.Narz.BlokOkres"), 1);
    const int fm = wezel(d, "RV.Fm.Edy");
    // Kind 2 is conditional and needs a list. Opusc takes the ticked owners and the ticked firms,
    // with null for the list that does not apply to the node, and returns an empty text when it
    // accepts them.
    d.UstawRodzaj(fm, 2);
    const QStringList firmy{QStringLiteral("502")};
    EXPECT_EQ(d.Opusc(fm, nullptr, &firmy), QString());
    const int ud = wezel(d, "RV.Ud.Edy");
    d.UstawRodzaj(ud, 2);
    // An empty owner list is answered with a message. The node can still be completed afterwards,
    // as the second call with 601 shows.
    const QStringList nikt;
    EXPECT_EQ(d.Opusc(ud, &nikt, nullptr), qx::firms::KomunikatBrakUdzialowca);
    const QStringList udzialowcy{QStringLiteral("601")};
    EXPECT_EQ(d.Opusc(ud, &udzialowcy, nullptr), QString());
    // The calls above change only the tree in memory. This one writes it, so it has to come before
    // the access checks.
    qx::firms::ZapiszUprawnienia(edit(), d);

    struct Przypadek {
        const char* kod;
        int kontekst, id;
        bool wynik;
    } przypadki[] = {
        {"RV.Narz.BlokOkres", KontekstFirmy, 501, true},   // full
        {"RV.Fm.Edy", KontekstFirmy, 502, true},           // conditional, listed firm
        {"RV.Fm.Edy", KontekstFirmy, 501, false},          // conditional, other firm
        {"RV.Ud.Edy", KontekstUdzialowca, 601, true},
        {"RV.Ud.Edy", KontekstUdzialowca, 602, false},
        {"RV.Fm.Dod", KontekstFirmy, 502, false},          // none
    };
    // RV.Fm.Dod was never set, so it is refused even for 502, the firm listed under RV.Fm.Edy: a
    // list counts for its own key only.
    for (const auto& p : przypadki)
        EXPECT_EQ(dostep(p.kod, p.kontekst, p.id), p.wynik) << p.kod << " " << p.id;

    // Loaded again, the tree shows what was saved.
    const auto znowu = drzewo();
    EXPECT_EQ(znowu.Wezly[size_t(wezel(znowu, "RV.Fm.Edy"))].RodzajDostepu, 2);
    EXPECT_EQ(znowu.Wezly[size_t(wezel(znowu, "RV.Fm.Edy"))].Lista, firmy);
    EXPECT_EQ(znowu.Wezly[size_t(wezel(znowu, "RV.Narz.BlokOkres"))].RodzajDostepu, 1);
}

TEST_P(GroupRights, BranchCommandsAndTheirMarkers)
{
    auto d = drzewo();
    const int fm = wezel(d, "RV.Fm");
    // The command is given on RV.Fm and checked on RV.Fm.Edy.RachBank, two levels lower, to show
    // that it reaches the whole depth of the branch.
    d.PrzydzielPelnyDostepGalezi(fm);
    qx::firms::ZapiszUprawnienia(edit(), d);
    EXPECT_TRUE(dostep("RV.Fm.Edy.RachBank", KontekstFirmy, 501));
    // SetUp adds firms 501 to 503 only, so the 1 in ID_FIRMY is a marker stored with full access
    // and not one of those firms.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(ID_FIRMY) FROM RV_DOSTEP WHERE ID_GRUPY = ?"), {Grupa}).toInt(), 1);

    d.OdbierzDostepGalezi(fm);
    qx::firms::ZapiszUprawnienia(edit(), d);
    EXPECT_FALSE(dostep("RV.Fm.Edy.RachBank", KontekstFirmy, 501));
    // No access is stored as no row at all, so taking the branch back empties the group's set.
    EXPECT_EQ(wierszy(Grupa), 0);
    // Saving twice writes the same rows.
    d.UstawRodzaj(wezel(d, "RV.Narz.BlokOkres"), 1);
    qx::firms::ZapiszUprawnienia(edit(), d);
    qx::firms::ZapiszUprawnienia(edit(), d);
    // A save replaces the group's rows. If it only added them, the second save would leave two.
    EXPECT_EQ(wierszy(Grupa), 1);
}

TEST_P(GroupRights, ChecklistsListServedFirmsAndOwners)
{
    const auto firmy = qx::firms::FirmyDoUprawnien(edit());
    // Alfa and Beta remain of the three firms, as Gamma has PELTO = 0.
    ASSERT_EQ(firmy.size(), 2);
    EXPECT_EQ(firmy[0].second, QStringLiteral("Alfa"));
    const auto ud = qx::firms::UdzialowcyDoUprawnien(edit());
    ASSERT_EQ(ud.size(), 2);
    // Owners are sorted by surname, not by id: Lis (602) comes before Nowak (601).
    EXPECT_EQ(ud[0].second, QStringLiteral("Lis Ola"));
}

TEST_P(GroupRights, SaveKilledHalfWayLeavesThePreviousRights)
{
    // This single row is the earlier set that has to survive the interrupted save.
    grant(Grupa, QStringLiteral("RV.Narz.BlokOkres"), 1);
    // dm is released before the helper runs, since the helper closes an SQLite database for the
    // child and opens it again.
    dm.reset();
    // An empty text means the child was killed in the middle of its save. With any other result
    // the rows below would prove nothing, hence ASSERT.
    ASSERT_EQ(ZabijZapisWTrakcie(testDatabase(), QStringLiteral("prawa")), std::string());
    // Taken only now, because the database may have been reopened during the kill.
    auto& c = db().connection(qx::db::LogicalConnection::Edit);
    auto r = c.exec(QStringLiteral("SELECT KOD, RODZAJ_DOSTEPU FROM RV_DOSTEP WHERE ID_GRUPY = ?"), qx::db::Params({Grupa}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("RV.Narz.BlokOkres"));
    r.next();
    // A second row would be a leftover of the killed save.
    EXPECT_TRUE(r.eof());
}

TEST_P(GroupRights, TwoSessionsSavingOneGroupLeaveOneCompleteSet)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "one program holds an embedded database";
    auto pierwsza = drzewo();
    for (int k : pierwsza.Korzenie)
        pierwsza.PrzydzielPelnyDostepGalezi(k);
    auto druga = drzewo();
    druga.UstawRodzaj(wezel(druga, "RV.Narz.BlokOkres"), 1);
    // The two trees give clearly different row counts, all rows of the full tree against one. Any
    // other count after the threads end means that rows of both saves were mixed.
    const int calosc = int(qx::firms::WierszeDostepu(pierwsza).size());
    // Each thread has its own session and its own tree, so the two saves meet only in the
    // database.
    auto sesjaA = testDatabase().openSession();
    auto sesjaB = testDatabase().openSession();
    for (int runda = 0; runda < 5; ++runda) {
        std::thread a([&] {
            qx::firms::ZapiszUprawnienia(sesjaA->connection(qx::db::LogicalConnection::Edit), pierwsza);
        });
        std::thread b([&] {
            qx::firms::ZapiszUprawnienia(sesjaB->connection(qx::db::LogicalConnection::Edit), druga);
        });
        // Both saves must have ended before the rows are counted. Either may finish last, so both
        // counts are accepted.
        a.join();
        b.join();
        const int n = wierszy(Grupa);
        EXPECT_TRUE(n == calosc || n == 1) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Db, GroupRights, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
