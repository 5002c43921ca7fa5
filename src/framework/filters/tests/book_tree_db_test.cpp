// SPDX-License-Identifier: GPL-3.0-or-later
// The book conditions in a filter tree: where the walk goes on from their
// values, the classification and contractor nodes read from the database,
// the pickers, and a saved tree read back.
#include "book_fixture.h"
#include "framework/filters/saved_trees.h"
#include "framework/filters/tree_filter.h"
#include "framework/parameter_list.h"
#include "schema/schema.h"

namespace {

using qx::TFilterNode;
using qx::test::Wezly;
using L = QList<int>;

// Records menu items as "caption=tag" in call order, so one list comparison checks the captions,
// the tags and the sorting together.
class Menu : public qx::TFilterMenuSink {
public:
    void DodajPozycjeFiltruAutomatycznego(const QString& caption, int tag) override
    {
        Lista << caption + u'=' + QString::number(tag);
    }
    QStringList Lista;
};

class BookTree : public qx::test::BookFixture {
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        host.TypObiektu = 8;
        // The fixture keeps plain pointers to conditions created through host. They are valid
        // while host holds the conditions, and no test frees them.
        pr = &host.DodajKomponent<qx::TFCPR>();
        typ = &host.DodajKomponent<qx::TFCZapisTypVAT>(true);
        okresy = &host.DodajKomponent<qx::TFCOkresy>(QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), 105);
        kategoria = &host.DodajKomponent<qx::TFCZapisKlasyfikacja>();
        kontrahent = &host.DodajKomponent<qx::TFCZapisKontrahent>();
        rozliczenie = &host.DodajKomponent<qx::TFCRozliczenie>();
    }
    // A caption node of the condition under the parent, with its values.
    TFilterNode* grupa(qx::TFilterComponent* c, TFilterNode* parent, int tag = 0)
    {
        // A null parent puts the group at the top of the tree, under Wszystkie().
        TFilterNode* g = c->DodajWezelGrupy(parent ? parent : host.DrzewoFiltrow.Wszystkie(), c->Nazwa, 0, 0);
        // This call may also change g itself. For kategoria with tag 1, the node created as
        // c->Nazwa comes back with the text "Kategoria Koszty" and the value -1.
        c->DodajWezlyWartosci(host, g, tag);
        return g;
    }
    // Finds a node below the parent by its text, or returns null. Direct children are compared
    // before any subtree is entered, so a near node wins over a deeper one with the same caption:
    // from the period group, "Marzec" is found a level lower, under "Dowolny miesiąc". The parent
    // itself is not compared and must not be null.
    static TFilterNode* dziecko(TFilterNode* parent, const QString& text)
    {
        for (const auto& c : parent->Children())
            if (c->Text == text)
                return c.get();
        for (const auto& c : parent->Children())
            if (TFilterNode* hit = dziecko(c.get(), text))
                return hit;
        return nullptr;
    }
    // The rows the list shows with that node selected.
    L lista(TFilterNode* node)
    {
        // Replaces the selection left by an earlier call, so consecutive calls in one test do not
        // add up.
        host.DrzewoFiltrow.SelectOnly(node);
        const auto filtr = qx::ZbudujFiltrListy(host, QStringLiteral("ID"), {}, {}, {});
        SQLInfo w;
        w.Where = filtr.SqlFilter;
        // The condition text may hold named placeholders such as :w_1, so the values have to
        // travel with it.
        w.Parametry = filtr.Parametry;
        return ids(w);
    }

    qx::TFilterHost host;
    qx::TFCPR* pr = nullptr;
    qx::TFCZapisTypVAT* typ = nullptr;
    qx::TFCOkresy* okresy = nullptr;
    qx::TFCZapisKlasyfikacja* kategoria = nullptr;
    qx::TFCZapisKontrahent* kontrahent = nullptr;
    qx::TFCRozliczenie* rozliczenie = nullptr;
};

TEST_P(BookTree, EachValueSendsTheWalkAboveItsGroup)
{
    TFilterNode* g = grupa(pr, nullptr);
    TFilterNode* rozchod = dziecko(g, QStringLiteral("Rozchód"));
    TFilterNode* t = grupa(typ, rozchod);
    TFilterNode* o = grupa(okresy, rozchod);
    TFilterNode* r = grupa(rozliczenie, rozchod);
    // Each case gives a value node and the node where the walk should go on. "Zakup krajowy" sits
    // in group t under rozchod, so its next node is rozchod: the caption t is skipped. Where the
    // group itself is expected, the walk stops at the caption first.
    const struct {
        qx::TFilterComponent* c;
        TFilterNode* node;
        TFilterNode* next;
    } cases[] = {
        {pr, rozchod, host.DrzewoFiltrow.Wszystkie()},
        {typ, dziecko(t, QStringLiteral("Zakup krajowy")), rozchod},
        {typ, dziecko(t, QStringLiteral("w tym art.28b")), t},                 // the caption adds nothing
        {okresy, dziecko(o, QStringLiteral("Bieżący tydzień")), rozchod},
        {okresy, dziecko(o, QStringLiteral("Marzec")), rozchod},               // under "Dowolny miesiąc"
        {okresy, dziecko(o, QStringLiteral("Wszystkie")), rozchod},
        {rozliczenie, dziecko(r, QStringLiteral("Przeterminowane")), r},
    };
    for (const auto& c : cases) {
        qx::SQLInfo info;
        // dziecko gives null for a caption it does not find. The assertion ends the test here,
        // before the next line dereferences the node.
        ASSERT_NE(c.node, nullptr);
        EXPECT_EQ(c.c->WarunekSQL(c.node, c.node->Data()->Wartosc, info), c.next) << c.node->Text.toStdString();
    }
    // A code no value stands for restricts nothing and goes to the parent.
    qx::SQLInfo info;
    TFilterNode* tydzien = dziecko(o, QStringLiteral("Bieżący tydzień"));
    // The code is passed apart from the node, so a real node can be tried with a foreign value.
    // With its own value this node led to rozchod; with 77 it leads to the caption o.
    EXPECT_EQ(okresy->WarunekSQL(tydzien, 77, info), o);
    EXPECT_TRUE(info.Where.isEmpty());
}

TEST_P(BookTree, ValuesUnderValuesNarrowTheList)
{
    TFilterNode* g = grupa(pr, nullptr);
    TFilterNode* rozchod = dziecko(g, QStringLiteral("Rozchód"));
    TFilterNode* przychod = dziecko(g, QStringLiteral("Przychód"));
    TFilterNode* t = grupa(typ, rozchod);
    // The sale type's OR does not reach the direction above it.
    EXPECT_EQ(lista(dziecko(t, QStringLiteral("Sprzedaż krajowa"))), L());
    EXPECT_EQ(lista(dziecko(t, QStringLiteral("Zakup krajowy"))), L({5, 6}));
    EXPECT_EQ(lista(dziecko(t, QStringLiteral("w tym art.28b"))), L({7}));
    TFilterNode* o = grupa(okresy, przychod);
    EXPECT_EQ(lista(dziecko(o, QStringLiteral("Marzec"))), L({1, 2, 3, 4, 12, 13}));
    EXPECT_EQ(lista(dziecko(o, QStringLiteral("Styczeń"))), L({9}));
    // These are the rows of March and January together: {1, 2, 3, 4, 12, 13} and {9}.
    EXPECT_EQ(lista(dziecko(o, QStringLiteral("Dowolny miesiąc"))), L({1, 2, 3, 4, 9, 12, 13}));
    // Two siblings OR-ed, under the direction.
    host.DrzewoFiltrow.SelectOnly(dziecko(o, QStringLiteral("Styczeń")));
    // SetSelected extends the selection, while lista() would start it anew, so the filter is built
    // by hand below. January alone gives {9}; the other months add no rows. Joined with AND, the
    // months would exclude each other and the list would be empty.
    host.DrzewoFiltrow.SetSelected(dziecko(o, QStringLiteral("Luty")), true);
    host.DrzewoFiltrow.SetSelected(dziecko(o, QStringLiteral("Grudzień")), true);
    const auto filtr = qx::ZbudujFiltrListy(host, QStringLiteral("ID"), {}, {}, {});
    SQLInfo w;
    w.Where = filtr.SqlFilter;
    w.Parametry = filtr.Parametry;
    EXPECT_EQ(ids(w), L({9}));
    // "Wszystkie" and the caption restrict nothing below the direction.
    EXPECT_EQ(lista(o), L({1, 2, 3, 4, 9, 12, 13}));
}

TEST_P(BookTree, ACategoryBecomesItsOwnValueWithItsClassificationsUnderIt)
{
    Menu menu;
    kategoria->WypelnijMenu(menu);
    EXPECT_EQ(menu.Lista, QStringList({"Działy=4", "Koszty=1"}));   // active, of this firm, by name

    TFilterNode* przychod = dziecko(grupa(pr, nullptr), QStringLiteral("Przychód"));
    // Tag 1 is the one the menu gave for "Koszty".
    TFilterNode* k = grupa(kategoria, przychod, 1);
    EXPECT_EQ(k->Text, QStringLiteral("Kategoria Koszty"));
    // A category's code is its number negated: 1 becomes -1 and 4 becomes -4. Classifications keep
    // positive codes, so both kinds fit in one value without clashing.
    EXPECT_EQ(k->Data()->Wartosc, -1);
    EXPECT_EQ(k->Data()->Rodzaj, qx::WezelGrupyZWartoscia);
    EXPECT_TRUE(k->Data()->JestGrupa());
    // Indentation shows depth: "A4" lies under "Papier", which lies under "Biuro".
    EXPECT_EQ(Wezly(k), QStringList({"Biuro=10", "  Papier=11", "    A4=12", "Transport=13"}));
    // Its parent read after it, "Sierota" waits at the top of the tree.
    TFilterNode* sierota = dziecko(host.DrzewoFiltrow.Wszystkie(), QStringLiteral("Sierota"));
    ASSERT_NE(sierota, nullptr);
    EXPECT_EQ(sierota->Parent(), host.DrzewoFiltrow.Wszystkie());
    EXPECT_TRUE(k->Expanded && dziecko(k, QStringLiteral("Papier"))->Expanded);

    // The category's marker rows; a nested classification climbs to the
    // category node and goes on above it.
    EXPECT_EQ(lista(k), L({1}));
    // Without the direction above it, code 10 selects {1, 6}, as the loop below shows. Entry 6
    // belongs to "Rozchód", so under "Przychód" only 1 is left.
    EXPECT_EQ(lista(dziecko(k, QStringLiteral("Biuro"))), L({1}));
    EXPECT_EQ(lista(dziecko(k, QStringLiteral("A4"))), L());
    qx::SQLInfo info;
    // From "A4" the walk passes "Papier", "Biuro" and the category node in one step. If it stopped
    // at an outer classification, that one's condition would be added as well.
    EXPECT_EQ(kategoria->WarunekSQL(dziecko(k, QStringLiteral("A4")), 12, info), przychod);
    for (const auto& [code, expected] : {std::pair{-1, L{1, 5, 6, 7}}, std::pair{10, L{1, 6}}, std::pair{11, L{1}},
                                         std::pair{13, L{5}}, std::pair{5, L{7}}, std::pair{-4, L{2}}})
        EXPECT_EQ(wybrane(*kategoria, code), expected) << code;

    // A saved tree stores the category's code; read back, the same nodes.
    const QStringList before = Wezly(host.DrzewoFiltrow.Wszystkie());
    qx::ZapiszDrzewoNazwane(*dm, host, QStringLiteral("Kategorie"), false, false);
    // The tree is emptied so that the comparison sees nodes built by the read, not ones left from
    // before the save.
    host.DrzewoFiltrow.WyczyscFiltry();
    ASSERT_TRUE(qx::OdczytajDrzewoNazwane(*dm, host, QStringLiteral("Kategorie"), false, false));
    EXPECT_EQ(Wezly(host.DrzewoFiltrow.Wszystkie()), before);
}

TEST_P(BookTree, TheLumpSumBookListNamesItsView)
{
    // The kind of firm stays 3 for the whole test, so the change of prefix further down comes from
    // the window's name alone.
    qx::AktualnaFirma.IdRodzaju = 3;
    host.NazwaKomponentu = QStringLiteral("FZapisKPVatB");
    const qx::SQLInfo w = warunek(*kategoria, -1);
    EXPECT_TRUE(w.Where.startsWith(QStringLiteral("rv_v_zapis_ryczalt.id in"))) << w.Where.toStdString();
    // The condition names the view in its column prefix, so it has to be run against that view.
    // The rows are the same as for code -1 on the ordinary list.
    EXPECT_EQ(ids(w, QStringLiteral("RV_V_ZAPIS_RYCZALT")), L({1, 5, 6, 7}));
    host.NazwaKomponentu = QStringLiteral("FRejestrVATB");
    EXPECT_TRUE(warunek(*kategoria, -1).Where.startsWith(QStringLiteral("id in")));
}

TEST_P(BookTree, AFailedReadKeepsTheCategoryNode)
{
    // Renamed, not dropped: views of other subsystems read the table.
    exec("alter table RV_KLASYFIKACJA rename to RV_KLASYFIKACJA_BRAK");
    TFilterNode* k = nullptr;
    // The tag is negative here, as in a saved tree; -1 and 1 both lead to the category "Koszty".
    // The name survives the failed read because it does not come from the renamed table, and only
    // the child nodes are lost.
    EXPECT_NO_THROW(k = grupa(kategoria, nullptr, -1));
    EXPECT_EQ(k->Text, QStringLiteral("Kategoria Koszty"));
    EXPECT_EQ(k->Data()->Wartosc, -1);
    EXPECT_TRUE(k->Children().empty());
    // An unknown category keeps an empty name.
    EXPECT_EQ(grupa(kategoria, nullptr, 99)->Text, QStringLiteral("Kategoria "));
}

TEST_P(BookTree, ContractorsOfTheFirmAndTheirKind)
{
    EXPECT_FALSE(kontrahent->MaWartosci);
    EXPECT_EQ(kontrahent->TypObiektu, 4);
    // The "all" entry comes first, then the contractors by name: 502 stands before 501.
    EXPECT_EQ(Wezly(grupa(kontrahent, nullptr)), QStringList({"Wszyscy=-1", "Adam Nowak=502", "Zenon O'Hara=501"}));
    // Entry 3 has an employee of the same number.
    EXPECT_EQ(wybrane(*kontrahent, 501), L({1}));
    EXPECT_EQ(wybrane(*kontrahent, 502), L({2}));
    EXPECT_EQ(warunek(*kontrahent, -1).Where, QString());
    host.TypObiektu = qx::TypListyDokumentowFinansowych;
    // The number goes in as the parameter w_1, not as text. The payer's kind is tested beside it,
    // because a number alone does not tell a contractor from an employee.
    const qx::SQLInfo platnik = warunek(*kontrahent, 501);
    EXPECT_EQ(platnik.Where, QStringLiteral("(upper(typ_platnika) = 'K' and df.id_platnika=:w_1)"));
    EXPECT_EQ(platnik.Parametry, (QVariantMap{{QStringLiteral("w_1"), 501}}));
}

TEST_P(BookTree, PickersKeepOrClearAsTheirConditionSays)
{
    // Logs the record type and the current value of each picker call; the whole sequence is
    // compared at the end of the test.
    std::vector<std::pair<int, int>> asked;
    int answer = 0;
    QVariant tylkoAktywne;
    host.WybierzRekord = [&](int type, int current) {
        asked.emplace_back(type, current);
        // Read inside the callback, because the parameter is stored under the number of the next
        // window and must already be there when the picker opens.
        tylkoAktywne = qx::TListaParametrow::Pobierz(QStringLiteral("TylkoAktywne"), qx::LicznikFormatek + 1);
        return answer;
    };

    QString text = QStringLiteral("poprzedni");
    answer = 502;
    EXPECT_EQ(kontrahent->WybierzWartosc(501, text), 502);
    EXPECT_EQ(text, QStringLiteral("Adam Nowak"));
    answer = 0;   // cancelled: the contractor stays
    EXPECT_EQ(kontrahent->WybierzWartosc(501, text), 501);
    // Cancelling still refreshes the caption: the name of 501 replaces "Adam Nowak", left by the
    // previous pick.
    EXPECT_EQ(text, QStringLiteral("Zenon O'Hara"));

    answer = 11;
    EXPECT_EQ(kategoria->WybierzWartosc(0, text), 11);
    EXPECT_EQ(text, QStringLiteral("Koszty: Papier"));
    EXPECT_EQ(tylkoAktywne.toInt(), 1);
    answer = -1;
    // A whole category can be picked too. Its caption is the category name alone, without the
    // "Koszty: " prefix used for a classification.
    EXPECT_EQ(kategoria->WybierzWartosc(11, text), -1);
    EXPECT_EQ(text, QStringLiteral("Koszty"));
    answer = 0;   // cancelled: the value is cleared
    EXPECT_EQ(kategoria->WybierzWartosc(-1, text), 0);
    EXPECT_EQ(text, QString());
    // The parameters are shared static state, so they are removed before another window with this
    // number could read them.
    qx::TListaParametrow::UsunKontekst(qx::LicznikFormatek + 1);

    // This condition is not added to host; the owner pointer is enough for it to reach the picker
    // callback.
    qx::TFCZapisOpis opis(&host);
    answer = 7;
    EXPECT_EQ(opis.WybierzWartosc(0, text), 7);
    EXPECT_EQ(text, QStringLiteral("Zakup paliwa"));
    answer = 0;
    text = QStringLiteral("bez zmian");
    // Unlike the contractor, a cancelled description leaves the caption untouched as well as the
    // value.
    EXPECT_EQ(opis.WybierzWartosc(7, text), 7);
    EXPECT_EQ(text, QStringLiteral("bez zmian"));

    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{4, 501}, {4, 501}, {11, 0}, {11, 11}, {11, -1}, {12, 0}, {12, 7}}));
}

INSTANTIATE_TEST_SUITE_P(Engines, BookTree, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace

namespace {

// Has no common fixture, because the test has to create its database in an older state itself.
class BookSchemaUpgrade : public ::testing::TestWithParam<qx::db::Engine> {};

// A database made before the book columns keeps its entries and gets the
// columns with their defaults, the firm without the buffer sign and the
// lump-sum view over the old rows.
TEST_P(BookSchemaUpgrade, EntriesOfAnOlderDatabaseGetTheNewColumns)
{
    auto t = qx::test::createProgramDatabase(GetParam(), 230);
    auto& c = t->db().connection(qx::db::LogicalConnection::Edit);
    // Inserted before the upgrade, so it may name only columns the old table has. After the
    // upgrade it would test defaults for new rows, not the filling of existing ones.
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU) values (1, -5, '2024-03-01', 'FV/1')"));
    qx::schema::upgrade(t->db());
    auto r = c.exec(QStringLiteral("select ID_FIRMY_ABS, RENUMERUJ, KOLUMNA, POZOSTALO, NR_DOKUMENTU from RV_ZAPIS"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 5);
    EXPECT_EQ(r.value(1).toInt(), 1);
    EXPECT_EQ(r.value(2).toInt(), 0);
    EXPECT_EQ(r.value(3).toLongLong(), 0);
    EXPECT_EQ(r.value(4).toString(), QStringLiteral("FV/1"));
    // The old row has firm -5 and is found under 5, so the view must expose the unsigned number.
    auto v = c.exec(QStringLiteral("select ID, ST1 from RV_V_ZAPIS_RYCZALT where ID_FIRMY_ABS = 5"));
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(v.value(0).toInt(), 1);
    EXPECT_TRUE(v.value(1).isNull());
    // The database keeps it when the entry changes firm.
    c.exec(QStringLiteral("update RV_ZAPIS set ID_FIRMY = -6 where ID = 1"));
    EXPECT_EQ(c.exec(QStringLiteral("select ID_FIRMY_ABS from RV_ZAPIS where ID = 1")).value(0).toInt(), 6);
}

INSTANTIATE_TEST_SUITE_P(Engines, BookSchemaUpgrade, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
