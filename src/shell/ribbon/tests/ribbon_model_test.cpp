// SPDX-License-Identifier: GPL-3.0-or-later
// The ribbon's tables and model: layout, lists, mirroring, group visibility.
#include "core/messages/recording_presenter.h"
#include "shell/ribbon/ribbon_model.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace qx::shell;

// Checks the ribbon's tables and model without creating a window or widgets. Most tests build a
// fresh ModelWstazki, call ZbudujWstazke to fill in the layout, then feed it lists or menu states
// and look at the resulting controls, so no test depends on another. The classic menu is replaced
// by lambdas that take a command id or tab number and answer with a state made by this helper:
// visible, enabled and an optional caption. The table tests call the free lookup functions
// directly.
std::optional<ModelWstazki::StanMenu> stan(bool w, bool d, const QString& podpis = {})
{
    return ModelWstazki::StanMenu{w, d, podpis};
}

// Counts the control itself plus everything nested in its drop-down lists, at any depth. The ids
// go into a set shared by all calls, so a repeated id raises the count but not the size of the
// set.
int policzKontrolki(const KontrolkaWstazki& k, QSet<int>& id)
{
    id.insert(k.id);
    int n = 1;
    for (const auto& p : k.lista)
        n += policzKontrolki(*p, id);
    return n;
}

TEST(RibbonLayout, TwelveTabsTheirGroupsAnd104ControlsWithDistinctIds)
{
    ModelWstazki m;
    m.ZbudujWstazke();
    // The checks below dereference tabs without testing for null, so the test stops here if the
    // layout is incomplete.
    ASSERT_EQ(m.Zakladki().size(), 12u);
    EXPECT_EQ(m.Zakladka(4)->podpis, QStringLiteral("Kar&toteki"));
    EXPECT_EQ(m.Zakladka(1)->numerKit, 216);
    EXPECT_EQ(m.Zakladka(6)->numerKit, 701);
    int grup = 0, kontrolek = 0;
    QSet<int> id;
    for (auto* z : m.Zakladki())
        for (auto* g : z->grupy) {
            ++grup;
            // Each group stores its tab's number; this catches a group hung under one tab while
            // pointing to another.
            EXPECT_EQ(g->zakladka, z->numer);
            for (const auto& k : g->kontrolki)
                kontrolek += policzKontrolki(*k, id);
        }
    EXPECT_EQ(grup, 29);
    EXPECT_EQ(kontrolek, 104);
    // Equal to the number of controls only if no two of them share an id; a duplicate would leave
    // the set smaller than 104.
    EXPECT_EQ(id.size(), 104);
    // The administration tab is added before the schedules tab but keeps its number.
    EXPECT_EQ(m.Grupa(0)->zakladka, 9);
    EXPECT_EQ(m.Grupa(7)->zakladka, 8);
    // Drop-down items under their popup, no-break spaces where the layout has them.
    const KontrolkaWstazki* szczegoly = m.Kontrolka(104);
    // Must stop the test on failure, since the next line indexes the list.
    ASSERT_EQ(szczegoly->lista.size(), 2u);
    EXPECT_EQ(szczegoly->lista[0]->id, 120);
    EXPECT_EQ(m.Kontrolka(75)->rodzic, szczegoly);
    EXPECT_EQ(m.ZakladkaKontrolki(m.Kontrolka(12)), 7);
    EXPECT_TRUE(m.Kontrolka(6)->podpis.contains(QChar(0x00A0)));
    EXPECT_EQ(m.Kontrolka(112)->typ, PrzyciskZLista);
    EXPECT_EQ(m.Kontrolka(126)->typ, PrzyciskDzielony);
    EXPECT_TRUE(m.Kontrolka(4)->poczatekBloku);
    EXPECT_EQ(m.SlowaKluczowePolecenia(138), QStringLiteral("rejestr faktura VAT"));
    EXPECT_EQ(MenuSystemowe().size(), 7u);
    EXPECT_EQ(m.Kontrolka(109), nullptr);   // the system menu is not in rbControls
}

TEST(RibbonLayout, OutOfRangeIndexesAreReportedByTheMethodAndAddNothing)
{
    qx::RecordingPresenter rec;
    ModelWstazki m;
    // The indexes used are the first ones refused. Tabs run from 0 to 11, so 12 is out; command
    // ids end at 146, so 147 is out. The model is left unbuilt because the refusal does not depend
    // on the layout.
    EXPECT_EQ(m.InsertTab(12, QStringLiteral("x")), nullptr);
    EXPECT_EQ(m.InsertGroup(0, QStringLiteral("x"), 36), nullptr);
    EXPECT_EQ(m.InsertItem(0, QStringLiteral("x"), 1, false, 147, 1), nullptr);
    // One message per refused call, in call order, which is what the indexed checks below rely on.
    ASSERT_EQ(rec.messages().size(), 3);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("RibbonMenu::InsertTab(__RibbonTabs index,AnsiString Nazwa)"));
    EXPECT_EQ(rec.messages()[0].caption, QString());
    EXPECT_EQ(rec.messages()[1].text, QStringLiteral("RibbonMenu::InsertGroup"));
    EXPECT_EQ(rec.messages()[2].text, QStringLiteral("RibbonMenu::InsertItem"));
}

TEST(RibbonLists, OwnersAreNumberedFromOneWithTheirIdentifiers)
{
    ModelWstazki m;
    m.ZbudujWstazke();
    EXPECT_TRUE(m.Kontrolka(112)->lista.empty());   // a firm without owners
    // Ten owners, with identifiers 501 to 510, so that the numbering reaches two digits.
    for (int i = 1; i <= 10; ++i)
        m.Udzialowcy.append({QStringLiteral("Wspólnik %1").arg(i), 500 + i});
    m.ZbudujListeUdzialowcow();
    const auto& lista = m.Kontrolka(112)->lista;
    ASSERT_EQ(lista.size(), 10u);
    EXPECT_EQ(lista[0]->podpis, QStringLiteral("&1. Wspólnik 1"));
    EXPECT_EQ(lista[9]->podpis, QStringLiteral("&10. Wspólnik 10"));   // access key "1"
    // The parameter carries the owner's identifier as text, here 500 + 10, and not the position in
    // the list.
    EXPECT_EQ(lista[9]->parametr, QStringLiteral("510"));
    EXPECT_EQ(lista[9]->ikona, 103);
    // Looking up 113 gives the last entry of the list, compared here by address.
    EXPECT_EQ(m.Kontrolka(113), lista[9].get());
    // A refill replaces the items and leaves no entry pointing at the old ones.
    m.Udzialowcy.clear();
    m.ZbudujListeUdzialowcow();
    EXPECT_TRUE(m.Kontrolka(112)->lista.empty());
    EXPECT_EQ(m.Kontrolka(113), nullptr);
}

// A history entry's command id is 44 plus its zero-based position in the window list. Each
// direction lists at most nine positions, starting next to the current one, and the current one
// itself appears in neither list.
TEST(RibbonLists, HistoryListsNineNearestPositionsEachWay)
{
    struct Przypadek {
        int liczba, biezaca;
        std::vector<int> wstecz, naprzod;   // command ids, nearest first
    };
    // With 12 windows and position 11 current, going back lists positions 10 to 2, that is ids 54
    // to 46, and leaves out 1 and 0. With 21 windows and position 10 current, positions 0 and 20
    // both fall outside the nine.
    const Przypadek przypadki[] = {
        {3, 0, {}, {45, 46}},
        {12, 11, {54, 53, 52, 51, 50, 49, 48, 47, 46}, {}},
        {21, 10, {53, 52, 51, 50, 49, 48, 47, 46, 45}, {55, 56, 57, 58, 59, 60, 61, 62, 63}},
    };
    for (const auto& p : przypadki) {
        ModelWstazki m;
        m.ZbudujWstazke();
        QStringList podpisy;
        for (int i = 0; i < p.liczba; ++i)
            podpisy << QStringLiteral("Okno %1").arg(i);
        m.ZbudujListyHistorii(podpisy, p.biezaca);
        const auto ids = [](const KontrolkaWstazki* k) {
            std::vector<int> v;
            for (const auto& c : k->lista)
                v.push_back(c->id);
            return v;
        };
        // Control 126 holds the way back and 15 the way forward. Comparing whole vectors checks
        // the order as well as the ids.
        EXPECT_EQ(ids(m.Kontrolka(126)), p.wstecz) << p.liczba << "/" << p.biezaca;
        EXPECT_EQ(ids(m.Kontrolka(15)), p.naprzod) << p.liczba << "/" << p.biezaca;
        // The first case has nothing to go back to, and front() on an empty vector is undefined.
        // Subtracting 44 turns the id back into a position, so 54 must carry the caption "Okno
        // 10".
        if (!p.wstecz.empty())
            EXPECT_EQ(m.Kontrolka(p.wstecz.front())->podpis, podpisy[p.wstecz.front() - 44]);
    }
    // A rebuild clears the entries of the positions no longer listed.
    ModelWstazki m;
    m.ZbudujWstazke();
    m.ZbudujListyHistorii({"a", "b", "c"}, 2);
    // Proves that the entry existed after the first build; without this, the null checks below
    // would pass even if nothing had ever been listed.
    ASSERT_NE(m.Kontrolka(44), nullptr);
    m.ZbudujListyHistorii({"a"}, 0);
    EXPECT_EQ(m.Kontrolka(44), nullptr);
    EXPECT_EQ(m.Kontrolka(45), nullptr);
}

TEST(RibbonMirroring, ParametersFollowTheMenuAndDriveGroupVisibility)
{
    ModelWstazki m;
    m.ZbudujWstazke();
    m.Dzialalnosci.append({QStringLiteral("Najem"), 77});
    // The list has to exist before the refresh loop, so that control 23 is there with its own
    // parameter when the loop reaches it.
    m.ZbudujListeDzialalnosci();
    // Renumbering hidden, everything else visible; the tools' group 8 all hidden.
    const QSet<int> grupa8{22, 21, 145, 146};
    const auto menu = [&](int id) -> std::optional<ModelWstazki::StanMenu> {
        if (id == 88)
            return stan(false, true);
        if (grupa8.contains(id))
            return stan(false, false);
        if (id == 131)
            return stan(true, false);
        return stan(true, true);
    };
    // Runs over the whole id range, including ids such as 109 that have no control, so the refresh
    // must accept those too.
    for (int id = 0; id < LiczbaPolecen; ++id)
        m.OdswiezKontrolke(id, menu);
    // Comes after the loop because a group's visibility follows from the state its controls have
    // just received.
    m.UstawWidocznoscGrup();
    EXPECT_EQ(m.Kontrolka(88)->parametr, QStringLiteral("HE"));
    EXPECT_FALSE(m.Kontrolka(88)->widoczna);
    EXPECT_EQ(m.Kontrolka(131)->parametr, QStringLiteral("VD"));
    EXPECT_EQ(m.Kontrolka(22)->parametr, QStringLiteral("HD"));
    // The menu lambda answers visible and enabled for 23, yet the parameter must not become "VE":
    // it is what identifies the chosen list item.
    EXPECT_EQ(m.Kontrolka(23)->parametr, QStringLiteral("77"));   // list items keep their identifier
    EXPECT_FALSE(m.Grupa(8)->widoczna);
    EXPECT_TRUE(m.Grupa(0)->widoczna);   // one hidden command does not hide the group
    // A command without a menu item leaves its control alone.
    m.OdswiezKontrolke(5, [](int) { return std::nullopt; });
    // Still the value from the loop above; an empty answer from the menu must not reset it.
    EXPECT_EQ(m.Kontrolka(5)->parametr, QStringLiteral("VE"));
}

// The counterpart of the hidden group above: 146 is the only visible command, and that is enough
// to keep group 8, while group 22, with none, disappears.
TEST(RibbonMirroring, GroupWithOneVisibleCommandStays)
{
    ModelWstazki m;
    m.ZbudujWstazke();
    for (int id = 0; id < LiczbaPolecen; ++id)
        m.OdswiezKontrolke(id, [](int i) { return stan(i == 146, true); });
    m.UstawWidocznoscGrup();
    EXPECT_TRUE(m.Grupa(8)->widoczna);
    EXPECT_FALSE(m.Grupa(22)->widoczna);
}

TEST(RibbonMirroring, FirmAndOwnerTabsTakeTheMenuCaption)
{
    ModelWstazki m;
    m.ZbudujWstazke();
    // Tab 2 is hidden, tab 3 disabled, and tab 6 gets a different caption from the rest, so each
    // later check can be traced to one answer.
    const auto menu = [](int t) { return stan(t != 2, t != 3, t == 6 ? QStringLiteral("Jan Kowalski") : QStringLiteral("ABC Sp. z o.o.")); };
    for (int t = 0; t < LiczbaZakladek; ++t)
        m.OdswiezZakladke(t, menu);
    EXPECT_EQ(m.Zakladka(6)->podpis, QStringLiteral("UDZ&IAŁOWIEC : Jan Kowalski"));
    EXPECT_EQ(m.Zakladka(1)->podpis, QStringLiteral("F&IRMA : ABC Sp. z o.o."));
    EXPECT_FALSE(m.Zakladka(2)->widoczna);
    EXPECT_FALSE(m.Zakladka(3)->dostepna);
    // Tabs without a menu are never touched.
    EXPECT_EQ(m.Zakladka(0)->podpis, QStringLiteral("&Start"));
    EXPECT_TRUE(m.Zakladka(10)->widoczna);
}

TEST(RibbonTables, CommandContextsAndMenuItems)
{
    // Takes ids from both ends of each list in KontekstPolecenia, where a slip in editing is
    // likeliest, plus four unlisted ids that must fall through to 8.
    const std::pair<int, int> konteksty[] = {{0, 2}, {109, 2}, {143, 2}, {7, 4}, {139, 4}, {41, 0},
                                             {146, 0}, {36, 8}, {6, 8}, {145, 8}, {3, 8}};
    for (const auto& [id, k] : konteksty)
        EXPECT_EQ(KontekstPolecenia(id), k) << id;
    // Ids 18 and 6 deliberately share one menu item, so a name cannot be mapped back to a single
    // id.
    EXPECT_EQ(NazwaPozycjiMenu(18), QStringLiteral("mDaneFirmy"));
    EXPECT_EQ(NazwaPozycjiMenu(6), QStringLiteral("mDaneFirmy"));
    EXPECT_EQ(NazwaPozycjiMenu(134), QStringLiteral("mZaliczkaNaPodatekOdDokonanychWyplat"));
    // The last entry of the table; if an earlier one were lost or added, this name would no longer
    // sit at 146.
    EXPECT_EQ(NazwaPozycjiMenu(146), QStringLiteral("mZaksiegowanieZapisowZXMLa"));
    EXPECT_TRUE(NazwaPozycjiMenu(23).isEmpty());
    EXPECT_TRUE(NazwaPozycjiMenu(50).isEmpty());
    EXPECT_EQ(NazwaMenuZakladki(3), QStringLiteral("mZdefiniowaneRejestryVAT"));
    EXPECT_TRUE(NazwaMenuZakladki(10).isEmpty());
    EXPECT_EQ(ParametrStanu(false, false), QStringLiteral("HD"));
}

TEST(RibbonTables, MessageBarMarkup)
{
    // The text contains its own Bold element, which must come through unescaped. The comparison is
    // exact, so any change of spacing in the markup fails here.
    EXPECT_EQ(ZnacznikPaskaKomunikatu(QStringLiteral("T"), QStringLiteral("<Bold>x</Bold>"), 6000),
              QStringLiteral("<StackPanel Background = \"Yellow\" Orientation=\"Horizontal\"> <Image Source=\"6000\"/> "
                             "<TextBlock Padding=\"3, 0, 0, 0\" VerticalAlignment=\"Center\"><Bold>T</Bold></TextBlock> "
                             "<TextBlock Padding=\"20, 0, 50, 0\" VerticalAlignment=\"Center\" TextWrapping = \"Wrap\" "
                             "MaxWidth = \"1000\"><Bold>x</Bold></TextBlock></StackPanel>"));
}

TEST(RibbonTables, DefaultKeyBindingsEndWithClosingWithoutAKey)
{
    const auto& s = SkrotyDomyslne();
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s.back().id, 32);
    EXPECT_EQ(s.back().klawisz, 0);
    // 27 is the Windows key code of Esc, which no default binding may use.
    for (const auto& k : s)
        EXPECT_NE(k.klawisz, 27) << k.id;
    // Pins the position as well as the binding: a row inserted before the seventh one breaks this
    // check.
    EXPECT_EQ(s[6].id, 109);
    EXPECT_EQ(s[6].modyfikatory, ModCtrl);
}

} // namespace
