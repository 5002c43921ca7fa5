// SPDX-License-Identifier: GPL-3.0-or-later
// Filter trees saved and read back on both engines, also by a fresh data
// module (a restart), with their sharing between users and firms.
#include "filters_fixture.h"
#include "framework/filters/saved_trees.h"
#include "framework/filters/tree_filter.h"

namespace {

using qx::TFilterNode;

class SavedTrees : public qx::test::FiltersTest {
protected:
    // A window of type 4 with the two test conditions.
    std::unique_ptr<qx::TFilterHost> window(qx::TDataM* module)
    {
        // Each call gives a new host with just the two fixed nodes, so whatever a test reads into
        // it came from the database. The conditions are found later by number: 402 for Typ and 104
        // for Kategoria.
        auto host = std::make_unique<qx::TFilterHost>();
        host->TypObiektu = 4;
        host->DodajKomponent<qx::test::TFCTestTyp>();
        host->DodajKomponent<qx::test::TFCTestKategoria>(module);
        return host;
    }
    // Wszystkie > Typ > Dostawca > Kategoria > (Biuro, Paliwo > own "Mój 'filtr'")
    void build(qx::TFilterHost& host)
    {
        auto* typ = host.ZnajdzKomponent(402);
        auto* kat = host.ZnajdzKomponent(104);
        // The group has to exist before its values, which are added as its children.
        TFilterNode* g = typ->DodajWezelGrupy(host.DrzewoFiltrow.Wszystkie(), typ->Nazwa, 0, 0);
        typ->DodajWezlyWartosci(host, g, 0);
        // Child 0 is the value "Wszystkie", 1 is Dostawca and 2 is Odbiorca; the index depends on
        // that order.
        TFilterNode* dostawca = g->Children()[1].get();
        TFilterNode* k = kat->DodajWezelGrupy(dostawca, kat->Nazwa, 0, 0);
        kat->DodajWezlyWartosci(host, k, 0);
        TFilterNode* own = host.DrzewoFiltrow.DodajWezelWlasnegoFiltra(
            k->Children()[1].get(), QStringLiteral("Mój 'filtr'"), QStringLiteral("Mój 'filtr'"), 1);
        // The apostrophes and the "--" would end or cut short a statement if they were pasted into
        // its text, so they come back unchanged only when saved as plain data.
        own->Data()->Warunki = {{0, 402, 0, QStringLiteral("1"), 0}, {1, 104, 1, QStringLiteral("x' --"), 2}};
    }
    static QStringList shape(const qx::TFilterHost& host)
    {
        // One dot per level and then the text, in pre-order, so comparing two lists compares
        // nesting and order. The lines of an own filter are not in it and need checks of their
        // own.
        QStringList out;
        for (const TFilterNode* n : host.DrzewoFiltrow.PreOrder())
            out << QString(n->Level(), u'.') + n->Text;
        return out;
    }
    // Drops the data module and reads with a new one on a new session.
    void restart()
    {
        // The module goes before the session it was attached to, since assigning the new session
        // destroys the old one. Nothing held in the old module can then help the reading.
        dm.reset();
        session = testDatabase().openSession();
        dm = std::make_unique<qx::TDataM>();
        attach(*dm, session.get());
        qx::AktualnyUzytkownik.Id = 7;   // the same user logs in again
    }
    int count(const char* table)
    {
        // A table name cannot be a bound parameter, so it is put into the text; the callers pass
        // literals.
        auto r = edit().exec(QStringLiteral("select count(*) from ") + QString::fromUtf8(table));
        return r.value(0).toInt();
    }
    std::unique_ptr<qx::db::Database> session;
};

TEST_P(SavedTrees, TheAutomaticTreeComesBackAfterARestartWithItsOwnFilterLines)
{
    auto first = window(dm.get());
    // A reading that finds nothing returns false and leaves the host with its two fixed nodes.
    EXPECT_FALSE(qx::OdczytajDrzewoAutomatyczne(*dm, *first, true));   // never saved: nothing read
    EXPECT_EQ(first->DrzewoFiltrow.PreOrder().size(), 2u);
    build(*first);
    const QStringList saved = shape(*first);
    // Pre-order positions are Zaznaczone 0, Wszystkie 1, Typ 2, its Wszystkie 3, Dostawca 4,
    // Kategoria 5, Biuro 6, Paliwo 7, the own filter 8 and Odbiorca 9.
    TFilterNode* paliwo = first->DrzewoFiltrow.NodeAt(7);
    ASSERT_EQ(paliwo->Text, QStringLiteral("Paliwo"));
    first->DrzewoFiltrow.SelectOnly(paliwo);
    qx::ZapiszDrzewoAutomatyczne(*dm, *first, true);
    // The host goes before restart() because its category condition was given the pointer of the
    // module that restart() destroys.
    first.reset();

    restart();
    auto second = window(dm.get());
    ASSERT_TRUE(qx::OdczytajDrzewoAutomatyczne(*dm, *second, true));
    EXPECT_EQ(shape(*second), saved);
    EXPECT_EQ(second->DrzewoFiltrow.Focused()->Text, QStringLiteral("Paliwo"));
    EXPECT_FALSE(second->Wczytywanie);
    const TFilterNode* own = second->DrzewoFiltrow.NodeAt(8);
    ASSERT_EQ(own->Data()->Rodzaj, qx::WezelWlasnegoFiltra);
    EXPECT_EQ(own->Data()->Nazwa, QStringLiteral("Mój 'filtr'"));
    ASSERT_EQ(own->Data()->Warunki.size(), 2u);
    EXPECT_EQ(own->Data()->Warunki[1].Wartosc, QStringLiteral("x' --"));
    EXPECT_EQ(own->Data()->Warunki[1].IdRekordu, 2);
    EXPECT_EQ(own->Data()->Warunki[1].Log, 1);
    EXPECT_EQ(own->Data()->Warunki[1].Operator, 1);
    // The read tree filters as the saved one did: Paliwo under Dostawca.
    EXPECT_EQ(ids(qx::WarunekDrzewa(*second, QStringLiteral("t.id"), {})), QList<int>{3});

    // Without keeping the position the selection returns to "Wszystkie".
    auto third = window(dm.get());
    // The position was saved, but the last argument of the reading decides whether it is used.
    ASSERT_TRUE(qx::OdczytajDrzewoAutomatyczne(*dm, *third, false));
    EXPECT_EQ(third->DrzewoFiltrow.Focused(), third->DrzewoFiltrow.Wszystkie());
}

TEST_P(SavedTrees, ClosingAgainReplacesTheAutomaticTreeWithoutLeavingRows)
{
    auto host = window(dm.get());
    build(*host);
    qx::ZapiszDrzewoAutomatyczne(*dm, *host, false);
    qx::ZapiszDrzewoAutomatyczne(*dm, *host, false);
    // Two saves leave the rows of one tree. Of its ten nodes only three are stored: value nodes
    // get no rows, since the conditions supply them again on reading.
    EXPECT_EQ(count("RV_drzewo_filtrow"), 1);
    EXPECT_EQ(count("RV_filtr"), 3);           // two groups and the own filter
    EXPECT_EQ(count("RV_pozycja_filtra"), 2);
    // Another firm has its own automatic tree; the firms list (key 3) one per user.
    qx::AktualnaFirma.Id = 12;
    auto other = window(dm.get());
    EXPECT_FALSE(qx::OdczytajDrzewoAutomatyczne(*dm, *other, false));
    auto firms = window(dm.get());
    // The tree for type 3 is saved while firm 12 is current and must be found under firm 11,
    // unlike that of type 4.
    firms->TypObiektu = 3;
    build(*firms);
    qx::ZapiszDrzewoAutomatyczne(*dm, *firms, false);
    qx::AktualnaFirma.Id = 11;
    auto firmsAgain = window(dm.get());
    firmsAgain->TypObiektu = 3;
    EXPECT_TRUE(qx::OdczytajDrzewoAutomatyczne(*dm, *firmsAgain, false));
    // Another user sees none of them.
    qx::AktualnyUzytkownik.Id = 8;
    EXPECT_FALSE(qx::OdczytajDrzewoAutomatyczne(*dm, *window(dm.get()), false));
    // The current user is a global, so it is set back to the one the other tests expect.
    qx::AktualnyUzytkownik.Id = 7;
}

TEST_P(SavedTrees, NamedTreesAreSharedByScopeAndReplacedWithinIt)
{
    auto host = window(dm.get());
    build(*host);
    // The two flags mean for all users and for all firms. A shared side is stored as 0 in place of
    // the id, so "Moje" for user 7 and "Moje" for all users are two rows of firm 11.
    qx::ZapiszDrzewoNazwane(*dm, *host, QStringLiteral("Moje"), false, false);
    qx::ZapiszDrzewoNazwane(*dm, *host, QStringLiteral("Moje"), false, false);   // replaced
    qx::ZapiszDrzewoNazwane(*dm, *host, QStringLiteral("Moje"), true, false);    // second row
    qx::ZapiszDrzewoNazwane(*dm, *host, QStringLiteral("Wspólne"), true, true);
    // The list depends on the current user and firm at the moment of the call, so changing those
    // globals between the expectations changes the answer. Each entry reads name/user/firm.
    auto names = [&] {
        QStringList out;
        for (const auto& t : qx::DrzewaNazwane(*dm, 4))
            out << t.Nazwa + u'/' + QString::number(t.IdUzytkownika) + u'/' + QString::number(t.IdFirmy);
        return out;
    };
    EXPECT_EQ(names(), (QStringList{"Moje/7/11", "Moje/0/11", "Wspólne/0/0"}));
    qx::AktualnaFirma.Id = 12;   // another firm: only what is for all firms
    EXPECT_EQ(names(), QStringList{"Wspólne/0/0"});
    qx::AktualnaFirma.Id = 11;
    qx::AktualnyUzytkownik.Id = 8;   // another user: only what is for all users
    EXPECT_EQ(names(), (QStringList{"Moje/0/11", "Wspólne/0/0"}));
    auto read = window(dm.get());
    EXPECT_TRUE(qx::OdczytajDrzewoNazwane(*dm, *read, QStringLiteral("Wspólne"), true, true));
    EXPECT_EQ(shape(*read), shape(*host));
    // With both flags off the search is for a tree of user 8, and "Moje" without sharing belongs
    // to user 7.
    EXPECT_FALSE(qx::OdczytajDrzewoNazwane(*dm, *read, QStringLiteral("Moje"), false, false));
    qx::AktualnyUzytkownik.Id = 7;
    // Three trees with two lines each remain. Lines left from the replaced one would make it 8.
    EXPECT_EQ(count("RV_pozycja_filtra"), 6);   // the replaced tree left no lines behind

    const int id = qx::ZnajdzDrzewoNazwane(*dm, 4, QStringLiteral("Wspólne"), true, true);
    // Renamed and deleted as the record operations of type 25 do it.
    edit().exec(QStringLiteral("update RV_drzewo_filtrow set NAZWA = :n where ID = :id"),
                QVariantMap{{QStringLiteral("n"), QStringLiteral("Nowa 'nazwa'")}, {QStringLiteral("id"), id}});
    // The row keeps its id, so the new name, apostrophes included, has to lead to the same number.
    EXPECT_EQ(qx::ZnajdzDrzewoNazwane(*dm, 4, QStringLiteral("Nowa 'nazwa'"), true, true), id);
    // The foreign keys take the nodes and lines with the tree row.
    edit().exec(QStringLiteral("delete from RV_drzewo_filtrow where ID = :id"), QVariantMap{{QStringLiteral("id"), id}});
    // Six lines less the two of the deleted tree.
    EXPECT_EQ(count("RV_pozycja_filtra"), 4);
}

TEST_P(SavedTrees, ANamedTreeCalledAutoReplacesTheAutomaticTree)
{
    auto host = window(dm.get());
    // The tree saved here is still empty; the full one comes under the name "Auto" below.
    qx::ZapiszDrzewoAutomatyczne(*dm, *host, false);
    build(*host);
    qx::ZapiszDrzewoNazwane(*dm, *host, QStringLiteral("Auto"), false, false);
    // An unshared "Auto" takes the place of the automatic tree of the same user, firm and type, so
    // one row remains. It does not count as automatic, and the reading below returns false.
    EXPECT_EQ(count("RV_drzewo_filtrow"), 1);
    EXPECT_FALSE(qx::OdczytajDrzewoAutomatyczne(*dm, *window(dm.get()), false));
}

TEST_P(SavedTrees, AGroupUnderAValueThatNoLongerExistsIsSkippedWithItsSubtree)
{
    auto host = window(dm.get());
    auto* kat = host->ZnajdzKomponent(104);
    auto* typ = host->ZnajdzKomponent(402);
    // Kategoria is on top this time, so that a group can hang under each of its values. Only the
    // one under Biuro holds an own filter.
    TFilterNode* k = kat->DodajWezelGrupy(host->DrzewoFiltrow.Wszystkie(), kat->Nazwa, 0, 0);
    kat->DodajWezlyWartosci(*host, k, 0);
    TFilterNode* underBiuro = typ->DodajWezelGrupy(k->Children()[0].get(), typ->Nazwa, 0, 0);
    host->DrzewoFiltrow.DodajWezelWlasnegoFiltra(underBiuro, QStringLiteral("F"), QStringLiteral("F"), 1);
    typ->DodajWezelGrupy(k->Children()[1].get(), typ->Nazwa, 0, 0);
    qx::ZapiszDrzewoAutomatyczne(*dm, *host, false);

    // Row 1 is Biuro. Its group and the own filter inside lose their place in the tree, but the
    // reading must go on to the group under Paliwo.
    exec("delete from qxt_kat where id = 1");
    auto read = window(dm.get());
    ASSERT_TRUE(qx::OdczytajDrzewoAutomatyczne(*dm, *read, false));
    EXPECT_EQ(shape(*read), (QStringList{"Zaznaczone", "Wszystkie", ".Kategoria", "..Paliwo", "...Typ", "....Wszystkie",
                             "....Dostawca", "....Odbiorca"}));
}

TEST_P(SavedTrees, AConditionTheWindowLacksEndsTheReadingKeepingWhatWasRead)
{
    auto host = window(dm.get());
    build(*host);
    qx::ZapiszDrzewoAutomatyczne(*dm, *host, false);
    // This window has Typ but not Kategoria, so the second stored group names a condition that
    // cannot be found.
    auto read = std::make_unique<qx::TFilterHost>();
    read->TypObiektu = 4;
    read->DodajKomponent<qx::test::TFCTestTyp>();
    ASSERT_TRUE(qx::OdczytajDrzewoAutomatyczne(*dm, *read, false));
    // The reading still counts as successful. Odbiorca is there although it comes after the failed
    // group in pre-order, because the values of Typ are added together with their group.
    EXPECT_EQ(shape(*read), (QStringList{"Zaznaczone", "Wszystkie", ".Typ", "..Wszystkie", "..Dostawca", "..Odbiorca"}));
}

TEST_P(SavedTrees, AFailedSaveKeepsTheTreeThatWasThere)
{
    auto host = window(dm.get());
    build(*host);
    const int id = qx::ZapiszDrzewoAutomatyczne(*dm, *host, false);
    // Without the table for the lines, the second save has to fail on the lines of the own filter.
    exec("drop table RV_pozycja_filtra");
    EXPECT_ANY_THROW(qx::ZapiszDrzewoAutomatyczne(*dm, *host, false));
    auto r = edit().exec(QStringLiteral("select id from RV_drzewo_filtrow"));
    ASSERT_FALSE(r.eof());
    // The same id shows that the old row survived and was not written anew, so a save must take
    // effect as a whole or not at all.
    EXPECT_EQ(r.value(0).toInt(), id);
    EXPECT_EQ(count("RV_filtr"), 3);
}

// Every test above runs once for each engine that engines() returns.
INSTANTIATE_TEST_SUITE_P(Engines, SavedTrees, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
