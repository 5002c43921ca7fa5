// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting book entries corrects the art. 24d documents that name them, on
// both engines, through the work the program registers for the delete of a
// book entry.
#include "art24d_fixture.h"
#include "framework/browser/record_services.h"
#include "platform/db/connection.h"

namespace qx::test::art24d {
namespace {

class Art24dDeleteTest : public Art24dDbTest {
protected:
    // The booked entry of a correction document, with its columns.
    void zapisDowodu(int id, int dowod, const char* kwota, QList<QPair<int, const char*>> kolumny)
    {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, STATUS, "
                            "IDDWROZLICZAJACEGO, KWOTA_ZAPISU, WARTOSC, POZOSTALO, KOLUMNA, WARTOSC_KOLUMNY1, "
                            "KOLUMNA2, WARTOSC_KOLUMNY2) VALUES (?, 1, '2013-02-28', 'KK', 2, 16, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, dowod, surowaKwota(kwota), surowaKwota(kwota), surowaKwota(kwota), kolumny.value(0).first,
              surowaKwota(kolumny.value(0).second), kolumny.size() > 1 ? QVariant(kolumny[1].first) : QVariant(),
              kolumny.size() > 1 ? QVariant(surowaKwota(kolumny[1].second)) : QVariant()});
    }
    static qlonglong surowaKwota(const char* t) { return t ? zl(t).raw() : 0; }

    void usun(const QList<qint64>& id)
    {
        qx::db::Transaction t(edit());
        WykonajPrzedUsunieciem(8, edit(), id);
        exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID = ?"), {id.value(0)});
        t.commit();
    }
    qlonglong liczba(const QString& sql, const QVariantList& v = {})
    {
        auto r = edit().exec(sql, qx::db::Params(v));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};

TEST_P(Art24dDeleteTest, TheDocumentsNamingADeletedEntryAndTheirBookedEntryFollow)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1000.00", "1000.00"});
    koszt({2, {2013, 1, 11}, {2013, 1, 25}, "500.00", "500.00"});
    exec(QStringLiteral("UPDATE RV_ZAPIS SET KOLUMNA = 13 WHERE ID = 2"));
    const int dowod = korekta(10, {2013, 2, 28}, {{1, "-500.00"}, {2, "-300.00"}});
    zapisDowodu(50, dowod, "-800.00", {{10, "-500.00"}, {13, "-300.00"}});
    // Another document naming only the entry that stays.
    const int inny = korekta(10, {2013, 3, 31}, {{2, "-100.00"}}, false);

    usun({1});

    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_ZAPISU = 1")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {dowod}), zl("-300.00").raw());
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {inny}), zl("-100.00").raw());
    auto z = edit().exec(QStringLiteral("SELECT KWOTA_ZAPISU, WARTOSC, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, "
                                        "WARTOSC_KOLUMNY2, KOLUMNA3 FROM RV_ZAPIS WHERE ID = 50"));
    ASSERT_FALSE(z.eof());
    EXPECT_EQ(z.value(0).toLongLong(), zl("-300.00").raw());
    EXPECT_EQ(z.value(1).toLongLong(), zl("-300.00").raw());
    EXPECT_EQ(z.value(2).toInt(), 10);
    EXPECT_EQ(z.value(3).toLongLong(), 0);
    EXPECT_EQ(z.value(4).toInt(), 13);
    EXPECT_EQ(z.value(5).toLongLong(), zl("-300.00").raw());
    EXPECT_TRUE(z.value(6).isNull());
}

TEST_P(Art24dDeleteTest, ADeletedConsequenceEntryTakesItsBookedDocument)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1000.00", "1000.00"});
    const int dowod = korekta(10, {2013, 2, 28}, {{1, "-500.00"}});
    zapisDowodu(50, dowod, "-500.00", {{10, "-500.00"}});
    const int inny = korekta(10, {2013, 3, 31}, {{1, "-200.00"}});

    usun({50});

    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {dowod}), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"), {dowod}),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"), {inny}),
              1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 1")), 1);
}

TEST_P(Art24dDeleteTest, NothingChangesWhenTheDeleteIsRolledBack)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1000.00", "1000.00"});
    const int dowod = korekta(10, {2013, 2, 28}, {{1, "-500.00"}});
    zapisDowodu(50, dowod, "-500.00", {{10, "-500.00"}});
    {
        qx::db::Transaction t(edit());
        WykonajPrzedUsunieciem(8, edit(), {1});
        t.rollback();
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_ZAPISU = 1")), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA_ZAPISU FROM RV_ZAPIS WHERE ID = 50")), zl("-500.00").raw());
}

INSTANTIATE_TEST_SUITE_P(Db, Art24dDeleteTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test::art24d
