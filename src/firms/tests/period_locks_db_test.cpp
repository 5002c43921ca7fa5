// SPDX-License-Identifier: GPL-3.0-or-later
// The locking grid: what the procedure lists, the summary cells, the save
// of the working year of the context, a killed save, and the locked-period
// checks on what was saved.
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "firms/period_locks.h"
#include "killed_save.h"
#include "rights_fixture.h"
#include "support/test_database.h"
#include <QDate>

namespace qx::test {
namespace {

using qx::db::Engine;
using qx::firms::CzesciowoTekst;
using qx::firms::NieTekst;
using qx::firms::SiatkaBlokad;
using qx::firms::TakTekst;

class PeriodLocks : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (501, 'Beta', 1), (502, 'Alfa', 1), "
                            "(503, 'Obca', 0), (0, 'Zero', 1)"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_SZEFA) VALUES (601, 'Nowak', 'Jan', 0), "
                            "(602, 'Lis', 'Ola', NULL), (603, 'Pomocnik', 'Adam', 601)"));
    }
    void lock(int czyFirma, int id, const char* data)
    {
        exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (CzyFirma, IDFirmy, Data) VALUES (?, ?, ?)"),
             {czyFirma, id, QString::fromLatin1(data)});
    }
    QStringList locks()
    {
        QStringList out;
        for (auto r = edit().exec(QStringLiteral("SELECT CzyFirma, IDFirmy, Data FROM RV_BLOKOWANIE_OKRESOW "
                                                 "ORDER BY CzyFirma, IDFirmy, Data"));
             !r.eof(); r.next())
            out << QStringLiteral("%1/%2/%3").arg(r.value(0).toInt()).arg(r.value(1).toInt())
                       .arg(r.value(2).toDate().toString(Qt::ISODate));
        return out;
    }
    SiatkaBlokad grid(bool czyFirma, int biezacy = 0)
    {
        SiatkaBlokad s;
        s.Wczytaj(edit(), czyFirma, 2024, biezacy);
        return s;
    }
    QStringList names(const SiatkaBlokad& s)
    {
        QStringList out;
        for (const auto& w : s.Wiersze)
            out << w.Nazwa;
        return out;
    }
};

TEST_P(PeriodLocks, ListsServedEntitiesByNameAndEveryLockHolderOfTheYear)
{
    lock(1, 503, "2024-02-01");   // not served, but holds a lock
    lock(1, 777, "2023-02-01");   // another year only
    const auto firmy = grid(true, 501);
    EXPECT_EQ(names(firmy), (QStringList{qx::firms::NazwaPodsumowaniaBlokad(true), QStringLiteral("Alfa"),
                                         QStringLiteral("Beta"), QStringLiteral("Obca")}));
    EXPECT_EQ(firmy.WierszBiezacy, 2);
    EXPECT_EQ(firmy.Wiersze[3].Miesiace[1], 1);
    const auto ud = grid(false, 602);
    EXPECT_EQ(names(ud), (QStringList{qx::firms::NazwaPodsumowaniaBlokad(false), QStringLiteral("Lis Ola"),
                                      QStringLiteral("Nowak Jan")}));
    EXPECT_EQ(ud.WierszBiezacy, 1);
}

TEST_P(PeriodLocks, SummaryCellsShowTrueFalseAndGrayed)
{
    lock(1, 501, "2024-03-01");
    lock(1, 502, "2024-03-01");
    lock(1, 501, "2024-04-01");
    auto s = grid(true);
    struct Przypadek {
        int wiersz, kolumna;
        QString tekst;
    } przypadki[] = {
        {0, 3, TakTekst}, {0, 4, CzesciowoTekst}, {0, 5, NieTekst}, {0, 0, QString()},
        {1, 0, NieTekst},   // Alfa: one month -> "Grayed"? no: Alfa is 502 with March only
    };
    // Rows: summary, Alfa (502), Beta (501).
    przypadki[4] = {1, 0, CzesciowoTekst};
    for (const auto& p : przypadki)
        EXPECT_EQ(s.Komorka(p.wiersz, p.kolumna), p.tekst) << p.wiersz << "/" << p.kolumna;

    s.Edytuj(2, 0, TakTekst);   // Beta's whole year
    EXPECT_EQ(s.Komorka(2, 0), TakTekst);
    EXPECT_EQ(s.Komorka(0, 4), CzesciowoTekst);
    s.Edytuj(0, 4, TakTekst);   // April for everybody
    EXPECT_EQ(s.Komorka(0, 4), TakTekst);
    EXPECT_EQ(s.Komorka(1, 4), TakTekst);
    s.Edytuj(0, 3, NieTekst);
    EXPECT_EQ(s.Komorka(1, 3), NieTekst);
    EXPECT_EQ(s.Komorka(0, 3), NieTekst);
    EXPECT_EQ(s.Komorka(2, 0), CzesciowoTekst);
    s.Edytuj(0, 0, TakTekst);   // discarded
    EXPECT_EQ(s.Komorka(0, 0), QString());
}

TEST_P(PeriodLocks, SaveReplacesOnlyTheWorkingYearOfTheContext)
{
    lock(1, 501, "2023-12-01");
    lock(1, 501, "2024-06-01");
    lock(0, 601, "2024-06-01");
    auto s = grid(true);
    s.Edytuj(0, 6, NieTekst);
    s.Edytuj(1, 1, TakTekst);   // Alfa, January
    s.Zapisz(edit());
    EXPECT_EQ(locks(), (QStringList{QStringLiteral("0/601/2024-06-01"), QStringLiteral("1/501/2023-12-01"),
                                    QStringLiteral("1/502/2024-01-01")}));
    // Everything unticked: nothing of the year is left for firms.
    auto w = grid(true);
    for (int m = 1; m <= 12; ++m)
        w.Edytuj(0, m, NieTekst);
    w.Zapisz(edit());
    EXPECT_EQ(locks(), (QStringList{QStringLiteral("0/601/2024-06-01"), QStringLiteral("1/501/2023-12-01")}));
}

TEST_P(PeriodLocks, LockedPeriodChecksRefuseAMonthLockedHere)
{
    addUser(3002, {2});
    login(3002);
    enterFirm(501);
    auto s = grid(true);
    s.Edytuj(2, 5, TakTekst);   // Beta (501), May
    s.Zapisz(edit());
    EXPECT_THROW(qx::SprawdzBlokadeOkresow(501, QDate(2024, 5, 10), QDate(2024, 5, 10)), qx::EMessOut);
    EXPECT_NO_THROW(qx::SprawdzBlokadeOkresow(501, QDate(2024, 6, 10), QDate(2024, 6, 10)));
    EXPECT_FALSE(qx::OkresNiezablokowany(501, QDate(2024, 5, 31)));
}

TEST_P(PeriodLocks, KilledSaveLeavesTheOldLocks)
{
    lock(1, 501, "2024-06-01");
    lock(1, 502, "2024-07-01");
    const QStringList przed = locks();
    dm.reset();
    ASSERT_EQ(ZabijZapisWTrakcie(testDatabase(), QStringLiteral("blokady")), std::string());
    EXPECT_EQ(locks(), przed);
}

INSTANTIATE_TEST_SUITE_P(Db, PeriodLocks, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
