// SPDX-License-Identifier: GPL-3.0-or-later
// Categories, classifications and links on both engines: the card's
// writes, deletes that leave no child and no link, the record's links with
// upward closure and markers, the copy from a parent document, the import,
// and the assignment to many entries in one transaction.
#include "dictionaries/classifications.h"
#include "support/program_database.h"
#include <QSqlError>
#include <QSqlQuery>

namespace qx::test {
namespace {

using namespace qx::dictionaries;
using qx::db::Params;
using S = StanyKlasyfikacji;

class Classifications : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // Firm 501: category 7 "Koszty" (1 > 2 > 3, and 4), category 8
        // "Projekty" (10), inactive 9 "Stara" (20); firm 502: 11 "Koszty" (30).
        run(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES "
                           "(7, 'Koszty', 501, 1), (8, 'Projekty', 501, 1), (9, 'Stara', 501, 0), (11, 'Koszty', 502, 1)"));
        run(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) VALUES "
                           "(3, 2, 7, 'Paliwo', 3), (1, 0, 7, 'Auto', 1), (2, 1, 7, 'Eksploatacja', 2), "
                           "(4, 0, 7, 'Biuro', 1), (10, 0, 8, 'Alfa', 1), (20, 0, 9, 'Dawna', 1), (30, 0, 11, 'Inne', 1)"));
        // The rows above stand for ones drawn from the identifier counter.
        run(QStringLiteral("INSERT INTO QX_ID_COUNTER (TABLE_NO, LAST_ID) VALUES (10, 1000), (11, 1000)"));
    }
    void run(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }
    int liczba(const QString& sql, const QVariantList& p = {}) { return edit().exec(sql, Params(p)).value(0).toInt(); }
    // The record's rows of a link table as "id:classification", sorted.
    QStringList linki(const QString& tabela = TabelaKlasyfikacjiZapisu)
    {
        QStringList out;
        for (auto r = edit().exec(QStringLiteral("SELECT ID, ID_KLASYFIKACJI FROM ") + tabela
                                  + QStringLiteral(" ORDER BY ID, ID_KLASYFIKACJI"));
             !r.eof(); r.next())
            out << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
        return out;
    }
    void linkuj(const QString& tabela, const QList<QPair<int, int>>& pary)
    {
        for (const auto& [id, k] : pary)
            run(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (ID, ID_KLASYFIKACJI) VALUES (?, ?)"), {id, k});
    }
    S stanyFirmy(const QList<qint64>& zapisy)
    {
        S s;
        for (const auto& k : WczytajAktywneKategorie(edit(), 501))
            for (const auto& x : k.Klasyfikacje)
                s.Dodaj(k.Id, x);
        const auto ile = IleZapisowMaKlasyfikacje(edit(), 501, zapisy);
        for (auto it = ile.cbegin(); it != ile.cend(); ++it)
            s.UstawWczytany(it.key(), StanDlaLiczby(it.value(), int(zapisy.size())));
        return s;
    }
};

TEST_P(Classifications, ASeriesUnderTheCategoryIsTopLevelAndACancelledCardLeavesNothing)
{
    edit().begin();
    const int kategoria = NowyIdKategorii(edit());
    QList<int> ids;
    for (const QString& n : NazwySerii(QStringLiteral("Koszty, Przychody, , Inne"))) {
        ids << NowyIdKlasyfikacji(edit());
        WstawKlasyfikacje(edit(), ids.last(), 0, kategoria, n, 1);
    }
    // The classifications before their category's row, as the card writes them.
    run(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES (?, 'Nowa', 501, 1)"),
        {kategoria});
    KategoriaKlasyfikacji k;
    ASSERT_TRUE(WczytajKategorie(edit(), kategoria, k));
    ASSERT_EQ(k.Klasyfikacje.size(), 3);
    EXPECT_EQ(k.Klasyfikacje[0].Nazwa, QStringLiteral("Inne"));
    EXPECT_EQ(k.Klasyfikacje[2].Nazwa, QStringLiteral("Koszty"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI = ? AND "
                                    "POZIOM = 1 AND ID_KORZENIA = 0"),
                     {kategoria}),
              3);
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), 3);
    EXPECT_GT(ids.first(), 0);   // drawn from the counter
    edit().rollback();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA_KLASYFIKACJI WHERE ID = ?"), {kategoria}), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI = ?"), {kategoria}), 0);
}

TEST_P(Classifications, DeletedClassificationLeavesNoChildNoLinkAndNoEmptyMarker)
{
    linkuj(TabelaKlasyfikacjiZapisu, {{100, 1}, {100, 2}, {100, 3}, {100, -7}, {101, 4}, {101, 1}, {101, -7},
                                      {102, 10}, {102, -8}});
    linkuj(TabelaKlasyfikacjiZdarzenia, {{200, 1}, {200, 2}, {200, -7}});
    const auto uzycie = SprawdzUzycie(edit(), 2);
    EXPECT_TRUE(uzycie.Zapisy);
    EXPECT_TRUE(uzycie.Zdarzenia);
    EXPECT_FALSE(SprawdzUzycie(edit(), 4).Zdarzenia);
    EXPECT_FALSE(SprawdzUzycie(edit(), 20).Zapisy);
    UsunKlasyfikacje(edit(), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA WHERE ID IN (1, 2, 3)")), 0);
    EXPECT_EQ(linki(), (QStringList{QStringLiteral("101:-7"), QStringLiteral("101:4"), QStringLiteral("102:-8"),
                                    QStringLiteral("102:10")}));
    EXPECT_TRUE(linki(TabelaKlasyfikacjiZdarzenia).isEmpty());
    KategoriaKlasyfikacji k;
    WczytajKategorie(edit(), 7, k);
    EXPECT_EQ(k.Klasyfikacje, (QList<Klasyfikacja>{{4, 0, QStringLiteral("Biuro")}}));   // nothing comes back
}

TEST_P(Classifications, DeletedCategoriesAndAFirmsCategoriesTakeTheirTreesAndLinks)
{
    linkuj(TabelaKlasyfikacjiZapisu, {{100, 4}, {100, -7}, {102, 10}, {102, -8}, {103, 30}, {103, -11}});
    linkuj(TabelaKlasyfikacjiZdarzenia, {{200, 2}, {200, 1}, {200, -7}});
    UsunKategorie(edit(), {7});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA_KLASYFIKACJI WHERE ID = 7")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI = 7")), 0);
    EXPECT_EQ(linki(), (QStringList{QStringLiteral("102:-8"), QStringLiteral("102:10"), QStringLiteral("103:-11"),
                                    QStringLiteral("103:30")}));
    EXPECT_TRUE(linki(TabelaKlasyfikacjiZdarzenia).isEmpty());
    edit().exec(QStringLiteral("exec RV_UsunFirme 501"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA_KLASYFIKACJI WHERE ID_FIRMY = 501")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA")), 1);   // firm 502's
    EXPECT_EQ(linki(), (QStringList{QStringLiteral("103:-11"), QStringLiteral("103:30")}));
}

TEST_P(Classifications, RecordLinksAreClosedUpwardsWithTheMarkerOneCategoryAtATime)
{
    for (const QString& t : {TabelaKlasyfikacjiZapisu, TabelaKlasyfikacjiZdarzenia}) {
        linkuj(t, {{100, 10}, {100, -8}});
        ZapiszKlasyfikacjeRekordu(edit(), QStringLiteral("rv_") + t.mid(3).toLower(), 100, 7, {3});
        EXPECT_EQ(linki(t), (QStringList{QStringLiteral("100:-8"), QStringLiteral("100:-7"), QStringLiteral("100:1"),
                                         QStringLiteral("100:2"), QStringLiteral("100:3"), QStringLiteral("100:10")}))
            << t.toStdString();
        EXPECT_EQ(KlasyfikacjeRekorduWKategorii(edit(), t, 100, 7), (QList<int>{1, 2, 3}));
        const auto drzewo = WczytajKlasyfikacjeRekordu(edit(), t, 100);
        ASSERT_EQ(drzewo.size(), 2);
        EXPECT_EQ(drzewo[0].Nazwa, QStringLiteral("Koszty"));
        EXPECT_EQ(drzewo[0].Klasyfikacje.size(), 3);
        ZapiszKlasyfikacjeRekordu(edit(), t, 100, 7, {});
        EXPECT_EQ(linki(t), (QStringList{QStringLiteral("100:-8"), QStringLiteral("100:10")})) << t.toStdString();
    }
    EXPECT_ANY_THROW(ZapiszKlasyfikacjeRekordu(edit(), QStringLiteral("RV_ZAPIS"), 100, 7, {1}));
}

TEST_P(Classifications, CopyFromTheParentDocumentReplacesTheTargetsLinksInTheSourcesCategories)
{
    linkuj(TabelaKlasyfikacjiZapisu, {{100, 1}, {100, 2}, {100, -7},     // the source: category 7 only
                                      {300, 4}, {300, -7}, {300, 10}, {300, -8}});
    edit().exec(QStringLiteral("exec RV_KopiujKlasyfikacjeDoZapisu 100, 300, 0"));
    EXPECT_EQ(KlasyfikacjeRekorduWKategorii(edit(), TabelaKlasyfikacjiZapisu, 300, 7), (QList<int>{1, 2}));
    EXPECT_EQ(KlasyfikacjeRekorduWKategorii(edit(), TabelaKlasyfikacjiZapisu, 300, 8), (QList<int>{10}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 300 AND "
                                    "ID_KLASYFIKACJI IN (-7, -8)")),
              2);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = 100")), 3);
    // A target without links gets the source's with the marker.
    edit().exec(QStringLiteral("exec RV_KopiujKlasyfikacjeDoZapisu 100, 301, 0"));
    EXPECT_EQ(linki().filter(QStringLiteral("301:")),
              (QStringList{QStringLiteral("301:-7"), QStringLiteral("301:1"), QStringLiteral("301:2")}));
}

TEST_P(Classifications, ImportCopiesTheTreeUnderNewIdsAndNamesTheConflicts)
{
    auto r = edit().exec(QStringLiteral("exec RV_KopiujKlasyfikacje 7, 503"));
    const int nowa = r.value(0).toInt();
    ASSERT_GT(nowa, 0);
    KategoriaKlasyfikacji k;
    ASSERT_TRUE(WczytajKategorie(edit(), nowa, k));
    EXPECT_EQ(k.Nazwa, QStringLiteral("Koszty"));
    ASSERT_EQ(k.Klasyfikacje.size(), 4);
    QHash<QString, Klasyfikacja> poNazwie;
    for (const auto& x : k.Klasyfikacje)
        poNazwie.insert(x.Nazwa, x);
    EXPECT_EQ(poNazwie[QStringLiteral("Paliwo")].IdKorzenia, poNazwie[QStringLiteral("Eksploatacja")].Id);
    EXPECT_EQ(poNazwie[QStringLiteral("Eksploatacja")].IdKorzenia, poNazwie[QStringLiteral("Auto")].Id);
    EXPECT_FALSE(QList<int>({1, 2, 3, 4}).contains(poNazwie[QStringLiteral("Auto")].Id));
    EXPECT_EQ(liczba(QStringLiteral("SELECT POZIOM FROM RV_KLASYFIKACJA WHERE ID = ?"),
                     {poNazwie[QStringLiteral("Paliwo")].Id}),
              3);
    EXPECT_EQ(liczba(QStringLiteral("SELECT ID_FIRMY FROM RV_GRUPA_KLASYFIKACJI WHERE ID = ?"), {nowa}), 503);

    // Firm 502 has an active "Koszty"; an inactive "Projekty" is added.
    run(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES (12, 'Projekty', 502, 0)"));
    EXPECT_EQ(KonfliktyImportu(edit(), 502, {7, 8}), QStringList{QStringLiteral("Koszty")});
    EXPECT_TRUE(KonfliktyImportu(edit(), 502, {8, 9}).isEmpty());   // the inactive name does not count here
    EXPECT_EQ(KategorieONazwie(edit(), 502, 8), 1);                 // ... but does for a single pick
    EXPECT_EQ(KomunikatKonfliktuImportu({QStringLiteral("Koszty")}),
              QStringLiteral("Wśród kategorii zaznaczonych do zaimportowania kategoria Koszty znajduje się już w "
                             "bieżącej firmie"));
    EXPECT_EQ(KomunikatKonfliktuImportu({QStringLiteral("A"), QStringLiteral("B")}),
              QStringLiteral("Wśród kategorii zaznaczonych do zaimportowania kategorie:\n A,B\nznajdują się już w "
                             "bieżącej firmie"));
    ZmienAktywnoscKategorii(edit(), {7, 8}, false);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA_KLASYFIKACJI WHERE ID_FIRMY = 501 AND AKTYWNA = 0")), 3);
}

TEST_P(Classifications, AssignmentToManyEntriesKeepsPartlyStatesAndMarkers)
{
    // Entries 100 and 101 hold "Biuro" (4); 101 also "Auto" (1); 102 nothing.
    linkuj(TabelaKlasyfikacjiZapisu, {{100, 4}, {100, -7}, {101, 4}, {101, 1}, {101, -7}, {900, 20}, {900, -9}});
    const QList<qint64> zapisy{100, 101, 102};
    S s = stanyFirmy(zapisy);
    EXPECT_EQ(s.Stan(4), S::Czesciowy);
    EXPECT_EQ(s.Stan(1), S::Czesciowy);
    EXPECT_EQ(s.Stan(10), S::Czysty);
    EXPECT_FALSE(s.Jest(20));   // inactive category
    EXPECT_FALSE(s.Jest(30));   // another firm's
    const QStringList przed = linki();
    ZapiszPrzypisania(edit(), zapisy, s);
    EXPECT_EQ(linki(), przed);   // saved unchanged: nothing moves

    s.Zmien(4, S::Zaznaczony);
    ZapiszPrzypisania(edit(), zapisy, s);
    EXPECT_EQ(linki(), (QStringList{QStringLiteral("100:-7"), QStringLiteral("100:4"), QStringLiteral("101:-7"),
                                    QStringLiteral("101:1"), QStringLiteral("101:4"), QStringLiteral("102:-7"),
                                    QStringLiteral("102:4"), QStringLiteral("900:-9"), QStringLiteral("900:20")}));
    s.Zmien(4, S::Czysty);
    ZapiszPrzypisania(edit(), zapisy, s);
    EXPECT_EQ(linki(), (QStringList{QStringLiteral("101:-7"), QStringLiteral("101:1"), QStringLiteral("900:-9"),
                                    QStringLiteral("900:20")}));
    // A sub-classification of a clear parent ticks the parent too.
    s = stanyFirmy(zapisy);
    s.Zmien(3, S::Zaznaczony);
    EXPECT_EQ(s.Stan(1), S::Zaznaczony);
    ZapiszPrzypisania(edit(), zapisy, s);
    for (int z : {100, 101, 102})
        EXPECT_EQ(KlasyfikacjeRekorduWKategorii(edit(), TabelaKlasyfikacjiZapisu, z, 7), (QList<int>{1, 2, 3})) << z;
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU WHERE ID_KLASYFIKACJI = -7")), 3);
}

TEST_P(Classifications, AFailureInsideTheAssignmentLeavesEveryCategoryAsItWas)
{
    linkuj(TabelaKlasyfikacjiZapisu, {{100, 4}, {100, -7}});
    const QList<qint64> zapisy{100, 101};
    S s = stanyFirmy(zapisy);
    s.Zmien(1, S::Zaznaczony);    // category 7, written first
    s.Zmien(10, S::Zaznaczony);   // category 8, whose marker fails
    const QStringList przed = linki();
    // A failing insert of category 8's marker, for this test only.
    QSqlQuery q(edit().qt());
    const bool sqlite = GetParam() == qx::db::Engine::SQLite;
    ASSERT_TRUE(q.exec(sqlite ? QStringLiteral("CREATE TEMP TRIGGER qxt_awaria BEFORE INSERT ON RV_KLASYFIKACJA_ZAPISU "
                                               "WHEN NEW.ID_KLASYFIKACJI = -8 BEGIN SELECT RAISE(ABORT, 'awaria'); END")
                              : QStringLiteral("CREATE FUNCTION qxt_awaria() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                               "BEGIN IF NEW.ID_KLASYFIKACJI = -8 THEN RAISE EXCEPTION 'awaria'; END IF; "
                                               "RETURN NEW; END $$")))
        << q.lastError().text().toStdString();
    if (!sqlite)
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER qxt_awaria BEFORE INSERT ON RV_KLASYFIKACJA_ZAPISU FOR EACH "
                                          "ROW EXECUTE FUNCTION qxt_awaria()")))
            << q.lastError().text().toStdString();
    EXPECT_ANY_THROW(ZapiszPrzypisania(edit(), zapisy, s));
    EXPECT_EQ(edit().transactionDepth(), 0);
    q.exec(sqlite ? QStringLiteral("DROP TRIGGER qxt_awaria") : QStringLiteral("DROP TRIGGER qxt_awaria ON RV_KLASYFIKACJA_ZAPISU"));
    EXPECT_EQ(linki(), przed);
    // Nothing of the failed save stays in the session to trip the next one.
    ZapiszPrzypisania(edit(), zapisy, s);
    EXPECT_EQ(linki(), (QStringList{QStringLiteral("100:-8"), QStringLiteral("100:-7"), QStringLiteral("100:1"),
                                    QStringLiteral("100:4"), QStringLiteral("100:10"), QStringLiteral("101:-8"),
                                    QStringLiteral("101:-7"), QStringLiteral("101:1"), QStringLiteral("101:10")}));
}

INSTANTIATE_TEST_SUITE_P(Db, Classifications, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
