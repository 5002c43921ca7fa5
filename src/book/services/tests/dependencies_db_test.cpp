// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of dependency check on one fixture, their set forms, a failed
// check, and the move of advances and settlements with the caller's
// transaction.
#include "book/services/dependencies.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include <QStringList>

namespace qx::book {
namespace dependencies_db_test {

using qx::db::Params;

// Any non-zero answer (kind 11 answers some entry's id).
constexpr int Niezerowy = 0x7fffffff;

class Dependencies : public qx::test::ProgramDatabaseTest {
protected:
    void wstaw(const char* tabela, QVariantMap kolumny)
    {
        edit().exec(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabela) + QStringLiteral(" (")
                        + kolumny.keys().join(u',') + QStringLiteral(") VALUES (:")
                        + kolumny.keys().join(QStringLiteral(",:")) + u')',
                    Params(kolumny));
    }
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        const auto d = [](int m, int day) { return QDate(2013, m, day); };
        // 100 a final invoice (booked, numbered, status bit 6, a vehicle);
        // 101 its advance; 102 (buffered) and 103 corrections of it; 104 its
        // VAT position; 105 an art. 89a correction of it.
        wstaw("RV_ZAPIS", {{"ID", 100}, {"ID_FIRMY", 1}, {"DATA_ZAPISU", d(3, 1)}, {"NR_ZAPISU_KSIEGI", 5}, {"STATUS", 64 + 1}, {"ID_SAMOCHODU", 3}});
        wstaw("RV_ZAPIS", {{"ID", 101}, {"ID_FIRMY", 1}, {"DATA_ZAPISU", d(2, 1)}, {"IDFRYKONCOWEJ", 100}, {"NIE_ROZLICZAJ", 1}, {"STATUS", 32}});
        wstaw("RV_ZAPIS", {{"ID", 102}, {"ID_FIRMY", -1}, {"DATA_ZAPISU", d(4, 1)}, {"ID_PIERWOTNEGO", 100}, {"KOREKTA", 1}});
        wstaw("RV_ZAPIS", {{"ID", 103}, {"ID_FIRMY", 1}, {"DATA_ZAPISU", d(5, 1)}, {"ID_PIERWOTNEGO", 100}, {"KOREKTA", 1}});
        wstaw("RV_ZAPIS", {{"ID", 104}, {"ID_FIRMY", 1}, {"DATA_ZAPISU", d(3, 1)}, {"IDDOKUMENTUNADRZEDNEGO", 100}, {"ID_SAMOCHODU", 3}});
        wstaw("RV_ZAPIS", {{"ID", 105}, {"ID_FIRMY", 1}, {"DATA_ZAPISU", d(6, 1)}, {"IDVAT150", 100}});
        // Entries of fixed assets: 106 an operation's (in a register), 107 an
        // operation's second entry (in a register), 108 an expense's, 111 an
        // operation's outside any register.
        wstaw("RV_ZAPIS", {{"ID", 106}, {"ID_FIRMY", 1}, {"ID_REJESTRU_VAT", 2}});
        wstaw("RV_ZAPIS", {{"ID", 107}, {"ID_FIRMY", 1}, {"ID_REJESTRU_VAT", 3}});
        wstaw("RV_ZAPIS", {{"ID", 108}, {"ID_FIRMY", 1}});
        wstaw("RV_ZAPIS", {{"ID", 111}, {"ID_FIRMY", 1}});
        // 109 a position of a deleted parent, 110 a correction of a deleted document.
        wstaw("RV_ZAPIS", {{"ID", 109}, {"ID_FIRMY", 1}, {"IDDOKUMENTUNADRZEDNEGO", 999}});
        wstaw("RV_ZAPIS", {{"ID", 110}, {"ID_FIRMY", 1}, {"ID_PIERWOTNEGO", 555}, {"KOREKTA", 1}});
        // 112 has no vehicle of its own, one of its positions has.
        wstaw("RV_ZAPIS", {{"ID", 112}, {"ID_FIRMY", 1}});
        wstaw("RV_ZAPIS", {{"ID", 113}, {"ID_FIRMY", 1}, {"IDDOKUMENTUNADRZEDNEGO", 112}, {"ID_SAMOCHODU", 3}});

        wstaw("RV_DOKUMENT_FINANSOWY", {{"ID_DOKUMENTU_FINANSOWEGO", 900}, {"ID_FIRMY", 1}, {"DATA", d(3, 20)}});
        wstaw("RV_DOKUMENT_FINANSOWY", {{"ID_DOKUMENTU_FINANSOWEGO", 901}, {"ID_FIRMY", 1}, {"DATA", d(3, 10)}});
        wstaw("RV_DOKUMENT_FINANSOWY", {{"ID_DOKUMENTU_FINANSOWEGO", 902}, {"ID_FIRMY", 1}, {"DATA", d(1, 1)}});
        wstaw("RV_DOKUMENT_FINANSOWY", {{"ID_DOKUMENTU_FINANSOWEGO", 903}, {"ID_FIRMY", 1}, {"DATA", d(5, 5)}});
        wstaw("RV_ROZRACHUNEK", {{"ID", 500}, {"ID_FIRMY", 1}, {"ID_DOKUMENTU_FINANSOWEGO", 900}, {"ID_ZAPISU", 100}, {"KWOTA", 1000000}});
        wstaw("RV_ROZRACHUNEK", {{"ID", 501}, {"ID_FIRMY", 1}, {"ID_DOKUMENTU_FINANSOWEGO", 901}, {"ID_ZAPISU", 100}, {"KWOTA", 500000}});
        // Not a document's settlement (MP90 1), though its document is the earliest.
        wstaw("RV_ROZRACHUNEK", {{"ID", 502}, {"ID_FIRMY", 1}, {"ID_DOKUMENTU_FINANSOWEGO", 902}, {"ID_ZAPISU", 106}, {"MP90", 1}});
        wstaw("RV_ROZRACHUNEK", {{"ID", 504}, {"ID_FIRMY", 1}, {"ID_DOKUMENTU_FINANSOWEGO", 902}, {"ID_ZAPISU", 100}, {"MP90", 1}});
        wstaw("RV_ROZRACHUNEK", {{"ID", 503}, {"ID_FIRMY", 1}, {"ID_DOKUMENTU_FINANSOWEGO", 903}, {"ID_ZAPISU", 103}});

        // Asset 1 unverified, with an acceptance, a depreciation instalment
        // and an expense; asset 2 verified, its acceptance with two entries.
        wstaw("RV_SRODEK_TRWALY", {{"ID", 1}, {"ID_FIRMY", 1}, {"ID_ZAPISU_ZWERYFIKOWANE", 0}});
        wstaw("RV_SRODEK_TRWALY", {{"ID", 2}, {"ID_FIRMY", 1}, {"ID_ZAPISU_ZWERYFIKOWANE", 111}});
        wstaw("RV_ST_OPERACJA", {{"ID", 1}, {"ID_SRODKA", 1}, {"RODZAJ", 1}, {"ID_ZAPISU", 106}});
        wstaw("RV_ST_OPERACJA", {{"ID", 2}, {"ID_SRODKA", 1}, {"RODZAJ", 3}});
        wstaw("RV_ST_OPERACJA", {{"ID", 3}, {"ID_SRODKA", 2}, {"RODZAJ", 1}, {"ID_ZAPISU", 111}, {"ID_ZAPISU_NODL", 107}});
        wstaw("RV_ST_WYDATEK", {{"ID", 1}, {"ID_SRODKA", 1}, {"ID_ZAPISU", 108}});

        wstaw("RV_24D", {{"ID", 1}, {"ID_FIRMY", 1}, {"ID_ZAPISU", 100}, {"TYP", 23}});
        wstaw("RV_24D", {{"ID", 2}, {"ID_FIRMY", 1}, {"ID_ZAPISU", 101}, {"TYP", 1001}});
        wstaw("RV_ZDARZENIE_GOSPODARCZE", {{"ID", 1}, {"TYP_VAT", 2}});
        wstaw("RV_ZDARZENIE_GOSPODARCZE", {{"ID", 2}, {"TYP_VAT", 0}});
        wstaw("RV_ZDARZENIE_GOSPODARCZE", {{"ID", 3}});
        wstaw("RV_ZAPIS_DEKLARACJI", {{"ID", 1}, {"ID_DEKLARACJI", 20}, {"ID_POLA", "UEKdoUEK"}, {"WARTOSC", "10"}});
        wstaw("RV_ZAPIS_DEKLARACJI", {{"ID", 2}, {"ID_DEKLARACJI", 21}, {"ID_POLA", "Inne"}, {"WARTOSC", "11"}});
        wstaw("RV_SAMOCHOD", {{"ID", 3}, {"ID_FIRMY", 1}});
    }
    int sprawdz(int rodzaj, int id) { return SprawdzZaleznoscZapisu(edit(), rodzaj, id); }
    int wartosc(const QString& sql)
    {
        auto r = edit().exec(sql);
        return r.eof() ? -1 : r.value(0).toInt();
    }
};

TEST_P(Dependencies, EveryKindOnOneFixture)
{
    struct {
        int rodzaj, id, wynik;
    } przypadki[] = {
        {1, 100, 101}, {1, 101, 0},
        {2, 103, 503}, {2, 106, 0}, {2, 101, 0},          // only MP90 0 rows
        {3, 102, 102}, {3, 110, 0}, {3, 100, 0},
        {4, 100, 102}, {4, 103, 0},
        {5, 103, 103}, {5, 102, 0},                       // another correction on the day or before
        {6, 102, 102}, {6, 103, 0},                       // ... on the day or after
        {7, 1, 1}, {7, 2, 0},
        {8, 1, 502}, {8, 2, 0},                           // any MP90
        {9, 100, 1}, {9, 101, 0},
        {10, 100, 100}, {10, 101, 0},
        {11, 107, Niezerowy}, {11, 108, Niezerowy}, {11, 106, Niezerowy}, {11, 100, 0},
        {12, 1, 106}, {12, 2, 0},                         // the single form skips the second entries
        {13, 100, 100}, {13, 101, 0},
        {14, 1, 1}, {14, 2, 0}, {14, 3, 0},
        {15, 1, 2}, {15, 2, 0},
        {16, 100, 100}, {16, 101, 0},
        {17, 102, -1}, {17, 100, 0},
        {18, 10, 20}, {18, 11, 0},
        {19, 100, 104}, {19, 101, 0},
        {20, 104, 100}, {20, 109, 0}, {20, 100, 0},
        {21, 100, 901}, {21, 104, 901}, {21, 103, 903}, {21, 101, 0}, {21, 109, 0},   // the earliest, the parent's for a position
        {22, 1, 3}, {22, 2, 0},
        {23, 100, 2}, {23, 104, 1}, {23, 112, 1}, {23, 101, 0},
        {24, 100, 105}, {24, 101, 0},
        {0, 100, 0}, {25, 100, 0}, {-1, 100, 0},
    };
    for (const auto& p : przypadki) {
        const int wynik = sprawdz(p.rodzaj, p.id);
        if (p.wynik == Niezerowy)
            EXPECT_NE(wynik, 0) << "kind " << p.rodzaj << " of " << p.id;
        else
            EXPECT_EQ(wynik, p.wynik) << "kind " << p.rodzaj << " of " << p.id;
    }
}

TEST_P(Dependencies, SetForms)
{
    struct {
        int rodzaj;
        QList<int> ids;
        int wynik;
    } przypadki[] = {
        {2, {101, 103}, 503}, {2, {101, 106}, 0}, {2, {}, 0},
        {8, {2, 1}, 502}, {8, {2}, 0},
        {11, {100, 107}, Niezerowy}, {11, {100, 101}, 0},
        {12, {2}, 107}, {12, {1}, 106},                   // the set form counts the second entries
        {13, {101, 100}, 100}, {13, {101}, 0},
        {19, {101, 100}, 104}, {19, {101}, 0},
        {20, {101, 104}, 100}, {20, {109}, 0},
        {24, {101, 100}, 105}, {24, {101}, 0},
        {3, {102}, 0}, {21, {100}, 0},                    // no set form
    };
    for (const auto& p : przypadki) {
        const int wynik = SprawdzZaleznosciZapisow(edit(), p.rodzaj, p.ids);
        if (p.wynik == Niezerowy)
            EXPECT_NE(wynik, 0) << "kind " << p.rodzaj;
        else
            EXPECT_EQ(wynik, p.wynik) << "kind " << p.rodzaj << " of " << p.ids.size();
    }
}

TEST_P(Dependencies, AdvancesAndSettlementsMoveWithTheCallersTransaction)
{
    // The correction 103 is bound to 100: moved and rolled back, then
    // moved and committed.
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET WARTOSC = 2000000 WHERE ID = 100"));
    edit().exec(QStringLiteral("UPDATE RV_ZAPIS SET WARTOSC = 1000000 WHERE ID = 103"));
    for (const bool zatwierdz : {false, true}) {
        edit().begin();
        PrzeniesPowiazaniaZapisu(edit(), 1, 100, 103);
        PrzeniesPowiazaniaZapisu(edit(), 2, 100, 103);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT IDFRYKONCOWEJ FROM RV_ZAPIS WHERE ID = 101")), 103);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 103")), 4);
        if (zatwierdz)
            edit().commit();
        else
            edit().rollback();
    }
    EXPECT_EQ(wartosc(QStringLiteral("SELECT IDFRYKONCOWEJ FROM RV_ZAPIS WHERE ID = 101")), 103);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 100")), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 103")), 4);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NIE_ROZLICZAJ FROM RV_ZAPIS WHERE ID = 100")), 1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NIE_ROZLICZAJ FROM RV_ZAPIS WHERE ID = 103")), 0);
    // The remaining amounts follow the moved settlements (200.00 with none
    // left; 100.00 less 150.00 by documents).
    EXPECT_EQ(wartosc(QStringLiteral("SELECT POZOSTALO FROM RV_ZAPIS WHERE ID = 100")), 2000000);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT POZOSTALO FROM RV_ZAPIS WHERE ID = 103")), -500000);
    // Other rows are left alone.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ID_ZAPISU FROM RV_ROZRACHUNEK WHERE ID = 502")), 106);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NIE_ROZLICZAJ FROM RV_ZAPIS WHERE ID = 101")), 1);
    EXPECT_THROW(PrzeniesPowiazaniaZapisu(edit(), 3, 100, 103), std::invalid_argument);
}

TEST_P(Dependencies, CancelledCorrectionLeavesTheSettlementsWhereTheyWere)
{
    // The correction is added inside the caller's transaction and cancelled.
    edit().begin();
    wstaw("RV_ZAPIS", {{"ID", 120}, {"ID_FIRMY", 1}, {"ID_PIERWOTNEGO", 100}, {"KOREKTA", 1}, {"NIE_ROZLICZAJ", 1}});
    ASSERT_NE(sprawdz(ZalRozliczenieDokumentem, 100), 0);
    PrzeniesPowiazaniaZapisu(edit(), 2, 100, 120);
    EXPECT_NE(sprawdz(ZalRozliczenieDokumentem, 120), 0);
    EXPECT_EQ(sprawdz(ZalRozliczenieDokumentem, 100), 0);
    EXPECT_EQ(sprawdz(ZalPodlegaRozliczeniu, 120), 120);
    edit().rollback();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = 100")), 3);
    EXPECT_EQ(sprawdz(ZalPodlegaRozliczeniu, 100), 100);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 120")), 0);
}

class DependenciesWithoutAssets : public qx::test::DatabaseTest {
protected:
    void SetUp() override { database_ = qx::test::createProgramDatabase(GetParam(), 1099); }
};

TEST_P(DependenciesWithoutAssets, AFailedCheckRaises)
{
    // The asset tables come with a later step: the read fails, and that is
    // not "nothing depends".
    EXPECT_THROW(SprawdzZaleznoscZapisu(edit(), ZalAmortyzacjaSrodka, 1), qx::db::DbError);
    EXPECT_THROW(SprawdzZaleznosciZapisow(edit(), ZalRozliczenieSrodka, {1}), qx::db::DbError);
    EXPECT_EQ(SprawdzZaleznoscZapisu(edit(), ZalPodzapisy, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, Dependencies, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, DependenciesWithoutAssets, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace dependencies_db_test
} // namespace qx::book
