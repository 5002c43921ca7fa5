// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/day_numbers.h"
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/locked_periods.h"
#include "rights_fixture.h"
#include <functional>
#include <gmock/gmock.h>
#include <stdexcept>

namespace qx::test {
namespace {

const QString Zmiana = QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego");
const QString Usuwanie = QStringLiteral("Wybrany do usunięcia zapis znajduje się w okresie zablokowanym");
const QString UsuwanieZakresu = QStringLiteral("Nie można usuwać danych z okresu zablokowanego");
const QString Zaznaczone = QStringLiteral(
    "Wśród zaznaczonych zapisów znaleziono takie, których data znajduje się w okresie zablokowanym");
const QString Biezacy = QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym");

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// A grid with marked keys, or none and a current row.
class FakeGrid : public ISiatkaZaznaczonych {
public:
    QString checked;
    QVariant currentDate;
    mutable QString askedField;
    bool synced = false;
    QString CheckedString() const override { return checked; }
    void Synchronizuj() override { synced = true; }
    QVariant PoleBiezacegoWiersza(const QString& name) const override
    {
        askedField = name;
        return currentDate;
    }
};

class LockedPeriodsTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(2000, {2});
        addUser(2001, {3});
        grant(3, PrawoEdycjiOkresowZablokowanych, 1);
        login(2000);
        lock(5, 1, d(2024, 3, 1));   // March of firm 5
        lock(7, 1, d(2024, 2, 1));   // February of firm 7
        lock(9, 0, d(2024, 6, 1));   // June of owner 9
        lock(9, 0, d(2024, 1, 1));   // January of owner 9
    }
    void lock(int id, int firm, const QDate& month)
    {
        exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (?, ?, ?)"),
             {id, firm, month});
    }
    // The message thrown, or "" when the check passed.
    static QString outcome(const std::function<void()>& check)
    {
        try {
            check();
            return {};
        } catch (const EMessOut& e) {
            return e.message();
        }
    }
};

struct LockCase {
    const char* name;
    int contextKind;
    int id;
    std::function<void(int)> check;
    QString message;   // empty: passes
};

TEST_P(LockedPeriodsTest, ChecksFindTheLockedMonthsOfTheirFirmOrOwner)
{
    const std::vector<LockCase> cases = {
        {"first of March, firm 5", 8, 5, [](int id) { SprawdzBlokadeDat(id, d(2024, 3, 1), d(2024, 3, 1)); }, Zmiana},
        {"31 March, firm 5", 8, 5, [](int id) { SprawdzBlokadeDat(id, d(2024, 3, 31), d(2024, 3, 31)); }, Zmiana},
        {"moving out of March", 8, 5, [](int id) { SprawdzBlokadeDat(id, d(2024, 3, 10), d(2024, 4, 2)); }, Zmiana},
        {"moving into March", 8, 5, [](int id) { SprawdzBlokadeDat(id, d(2024, 4, 2), d(2024, 3, 10)); }, Zmiana},
        {"29 February and 1 April", 8, 5, [](int id) { SprawdzBlokadeDat(id, d(2024, 2, 29), d(2024, 4, 1)); }, {}},
        {"March of another year", 8, 5, [](int id) { SprawdzBlokadeDat(id, d(2023, 3, 15), d(2023, 3, 15)); }, {}},
        {"another firm", 8, 6, [](int id) { SprawdzBlokadeDat(id, d(2024, 3, 15), d(2024, 3, 15)); }, {}},
        {"owner 5 is not firm 5", 4, 5, [](int id) { SprawdzBlokadeDat(id, d(2024, 3, 15), d(2024, 3, 15)); }, {}},
        {"owner 9 in June", 4, 9, [](int id) { SprawdzBlokadeDat(id, d(2024, 6, 30), d(2024, 6, 30)); }, Zmiana},
        {"firm 9 in June", 8, 9, [](int id) { SprawdzBlokadeDat(id, d(2024, 6, 30), d(2024, 6, 30)); }, {}},
        {"range over February", 8, 7, [](int id) { SprawdzBlokadeOkresow(id, d(2024, 1, 15), d(2024, 3, 10)); }, Zmiana},
        {"range ending in January", 8, 7, [](int id) { SprawdzBlokadeOkresow(id, d(2023, 12, 1), d(2024, 1, 31)); }, {}},
        {"second range over February", 8, 7,
         [](int id) { SprawdzBlokadeOkresow(id, d(2023, 1, 1), d(2023, 2, 1), d(2024, 2, 29), d(2024, 2, 29)); }, Zmiana},
        {"range starting in March", 8, 7, [](int id) { SprawdzBlokadeOkresow(id, d(2024, 3, 1), d(2024, 12, 31)); }, {}},
        {"deleting in March", 8, 5, [](int id) { SprawdzBlokadeUsuwania(id, d(2024, 3, 20)); }, Usuwanie},
        {"deleting in April", 8, 5, [](int id) { SprawdzBlokadeUsuwania(id, d(2024, 4, 20)); }, {}},
        {"deleting a range over March", 8, 5,
         [](int id) { SprawdzBlokadeUsuwaniaZakresu(QStringLiteral("2024-01-15"), QStringLiteral("15.03.2024"), id); },
         UsuwanieZakresu},
        {"deleting a range after March", 8, 5,
         [](int id) { SprawdzBlokadeUsuwaniaZakresu(QStringLiteral("2024-04-01"), QStringLiteral("2024-12-31 12:00"), id); },
         {}},
    };
    for (const bool override : {false, true}) {
        login(override ? 2001 : 2000);
        for (const LockCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (override ? " (override)" : ""));
            contextKind = c.contextKind;
            EXPECT_EQ(outcome([&] { c.check(c.id); }), override ? QString() : c.message);
        }
    }
}

TEST_P(LockedPeriodsTest, OkresNiezablokowanyAnswersWithoutAMessage)
{
    RecordingPresenter presenter;
    enterFirm(5);
    EXPECT_FALSE(OkresNiezablokowany(5, d(2024, 3, 17)));
    EXPECT_TRUE(OkresNiezablokowany(5, d(2024, 4, 1)));
    EXPECT_TRUE(OkresNiezablokowany(7, d(2024, 3, 17)));
    login(2001);
    EXPECT_TRUE(OkresNiezablokowany(5, d(2024, 3, 17)));
    EXPECT_TRUE(presenter.messages().isEmpty());
}

TEST_P(LockedPeriodsTest, ARangeTextThatIsNoDateFailsBeforeAnyQuery)
{
    enterFirm(5);
    EXPECT_THROW(SprawdzBlokadeUsuwaniaZakresu(QStringLiteral("jutro"), QStringLiteral("2024-03-01"), 5),
                 std::invalid_argument);
    login(2001);
    EXPECT_THROW(SprawdzBlokadeUsuwaniaZakresu(QStringLiteral("2024-03-01"), QStringLiteral("32.13.2024"), 5),
                 std::invalid_argument);
}

TEST_P(LockedPeriodsTest, MarkedRowsAreCheckedByTheDefaultKeyAndFirmColumns)
{
    exec(QStringLiteral("CREATE TABLE QXT_ZAPIS (ID INTEGER PRIMARY KEY, ID_FIRMY INTEGER, DATA_ZAPISU DATE)"));
    exec(QStringLiteral("INSERT INTO QXT_ZAPIS VALUES (1, 5, '2024-02-10')"));
    exec(QStringLiteral("INSERT INTO QXT_ZAPIS VALUES (2, 5, '2024-03-10')"));
    exec(QStringLiteral("INSERT INTO QXT_ZAPIS VALUES (3, 6, '2024-03-10')"));
    exec(QStringLiteral("INSERT INTO QXT_ZAPIS VALUES (4, 5, '2024-04-30')"));
    enterFirm(5);
    const struct {
        const char* marked;
        const QString message;
    } cases[] = {
        {"(1,4)", {}},
        {"(1,2)", Zaznaczone},
        {"(2)", Zaznaczone},
        {"(3)", {}},   // another firm's row
    };
    for (const auto& c : cases) {
        FakeGrid grid;
        grid.checked = QString::fromUtf8(c.marked);
        EXPECT_EQ(outcome([&] { SprawdzBlokadeZaznaczonych(grid, QStringLiteral("DATA_ZAPISU"),
                                                           QStringLiteral("QXT_ZAPIS"), 5); }),
                  c.message)
            << c.marked;
        EXPECT_FALSE(grid.synced);
    }
}

TEST_P(LockedPeriodsTest, WithoutMarkedRowsTheCurrentRowIsChecked)
{
    enterFirm(5);
    FakeGrid grid;
    grid.currentDate = d(2024, 3, 5);
    EXPECT_EQ(outcome([&] { SprawdzBlokadeZaznaczonych(grid, QStringLiteral("DATA_ZAPISU"), QStringLiteral("QXT"), 5); }),
              Biezacy);
    EXPECT_TRUE(grid.synced);
    EXPECT_EQ(grid.askedField, QStringLiteral("DATA_ZAPISU"));
    grid.currentDate = d(2024, 5, 5);
    EXPECT_EQ(outcome([&] { SprawdzBlokadeZaznaczonych(grid, QStringLiteral("DATA_ZAPISU"), QStringLiteral("QXT"), 5); }),
              QString());
    login(2001);
    grid.currentDate = d(2024, 3, 5);
    EXPECT_EQ(outcome([&] { SprawdzBlokadeZaznaczonych(grid, QStringLiteral("DATA_ZAPISU"), QStringLiteral("QXT"), 5); }),
              QString());
}

TEST_P(LockedPeriodsTest, AMarkedListThatIsNotKeysIsRefused)
{
    enterFirm(5);
    FakeGrid grid;
    grid.checked = QStringLiteral("(1) or 1=1 --");
    EXPECT_THROW(SprawdzBlokadeZaznaczonych(grid, QStringLiteral("DATA_ZAPISU"), QStringLiteral("QXT"), 5),
                 std::invalid_argument);
}

TEST_P(LockedPeriodsTest, MonthListsHoldTheFirstDaysOfTheLockedMonths)
{
    enterOwner(9);
    QList<qint64> list;
    PobierzZablokowaneMiesiace(9, list);
    EXPECT_EQ(list, (QList<qint64>{DniOd1900(d(2024, 1, 1)), DniOd1900(d(2024, 6, 1))}));
    EXPECT_TRUE(MiesiacZablokowany(list, d(2024, 6, 30)));
    EXPECT_FALSE(MiesiacZablokowany(list, d(2024, 7, 1)));
    EXPECT_EQ(outcome([&] { SprawdzMiesiaceNaLiscie(list, d(2024, 5, 31), d(2024, 6, 1)); }), Zmiana);
    EXPECT_FALSE(SprawdzMiesiaceNaLiscie(list, d(2024, 5, 31), d(2024, 7, 1)));

    QList<qint64> empty;
    enterFirm(9);   // firm 9 has no locks, owner 9 has
    PobierzZablokowaneMiesiace(9, empty);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(SprawdzMiesiaceNaLiscie(empty, d(2024, 6, 1), d(2024, 1, 1)));
}

INSTANTIATE_TEST_SUITE_P(Engines, LockedPeriodsTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
