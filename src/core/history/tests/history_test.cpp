// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/main_window_services.h"
#include "core/settings/program_options.h"
#include "history_fixture.h"
#include "platform/db/error.h"
#include <QDateTime>
#include <gmock/gmock.h>

namespace qx::test {
namespace {

class Form : public IFormatkaHistorii {
public:
    explicit Form(QByteArray bytes) : bytes_(std::move(bytes)) {}
    QByteArray ObrazFormatki() const override { return bytes_; }
private:
    QByteArray bytes_;
};

class HistoryTest : public HistoryDbTest {
protected:
    void TearDown() override
    {
        OpcjeProgramu = TOpcjeProgramu{};
        HistoryDbTest::TearDown();
    }
    int entries() { return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA")).toInt(); }
    void addEntryAt(int id, const QDateTime& when)
    {
        exec(QStringLiteral("INSERT INTO RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, IDUzytkownika, "
                            "DataModyfikacji) VALUES (?, 8, 1, ?, 2000, ?)"),
             {id, id, when});
    }
    QList<int> ids()
    {
        QList<int> out;
        for (auto r = edit().exec(QStringLiteral("SELECT ID FROM RV_HISTORIA ORDER BY ID")); !r.eof(); r.next())
            out << r.value(0).toInt();
        return out;
    }
};

TEST_P(HistoryTest, AnEntryKeepsWhatTheSaveGaveIt)
{
    enterFirm(5);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QByteArray image("\x00\x01TPF0\xff", 7);
    const Form vat(image);
    DodajHistorie(*dm, 102, 1, 77, QStringLiteral("FV 1/2024"), 5, -1, QStringLiteral("Alfa sp. z o.o."), &vat);
    DodajHistorie(*dm, 8, 2, 78, QString(), 5, 1, QString(), nullptr);

    auto r = edit().exec(QStringLiteral("SELECT IDTypu, TypOperacji, IDOryginalu, NrDokumentu, IDWlasciciela, "
                                        "TypWlasciciela, NazwaWlasciciela, ZapisDoBufora, IDUzytkownika, "
                                        "DataModyfikacji, Formatka FROM RV_HISTORIA ORDER BY IDOryginalu"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 102);
    EXPECT_EQ(r.value(1).toInt(), 1);
    EXPECT_EQ(r.value(2).toInt(), 77);
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("FV 1/2024"));
    EXPECT_EQ(r.value(4).toInt(), 5);
    EXPECT_EQ(r.value(5).toInt(), 1);
    EXPECT_EQ(r.value(6).toString(), QStringLiteral("Alfa sp. z o.o."));
    EXPECT_EQ(r.value(7).toInt(), -1);
    EXPECT_EQ(r.value(8).toInt(), 2000);
    EXPECT_GE(r.value(9).toDateTime(), before);
    EXPECT_EQ(r.value(10).toByteArray(), image);
    r.next();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 8);
    EXPECT_EQ(r.value(1).toInt(), 0);
    EXPECT_TRUE(r.value(10).isNull());   // no form right after one with a form
}

TEST_P(HistoryTest, TheKindOfTheSaveIsStoredAsAddedOrChanged)
{
    const struct {
        int given;
        int stored;
    } cases[] = {{1, 1}, {2, 0}, {0, 0}};
    for (const auto& c : cases) {
        DodajHistorie(*dm, 3, c.given, 100 + c.given, QString(), 0, 0, QString(), nullptr);
        EXPECT_EQ(scalar(QStringLiteral("SELECT TypOperacji FROM RV_HISTORIA WHERE IDOryginalu = ?"),
                         {100 + c.given}).toInt(),
                  c.stored)
            << c.given;
    }
}

TEST_P(HistoryTest, AnOwnersEntryIsMarkedAsAnOwners)
{
    enterOwner(9);
    DodajHistorie(*dm, 1, 1, 9, QString(), 9, 0, QStringLiteral("Kowalski Jan"), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TypWlasciciela FROM RV_HISTORIA")).toInt(), 0);
}

TEST_P(HistoryTest, TheEntryBelongsToTheSavesTransaction)
{
    {
        qx::db::Transaction save(edit());
        DodajHistorie(*dm, 8, 1, 1, QStringLiteral("A"), 5, 0, QString(), nullptr);
        EXPECT_EQ(entries(), 1);   // the save sees its own entry
        save.rollback();
    }
    EXPECT_EQ(entries(), 0);
    {
        qx::db::Transaction save(edit());
        DodajHistorie(*dm, 8, 1, 2, QStringLiteral("B"), 5, 0, QString(), nullptr);
    }
    EXPECT_EQ(entries(), 1);
    // A second session sees only the committed entry.
    auto other = testDatabase().openSession();
    auto r = other->connection(qx::db::LogicalConnection::Browse)
                 .exec(QStringLiteral("SELECT NrDokumentu FROM RV_HISTORIA"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("B"));
}

TEST_P(HistoryTest, AFailingEntryReachesTheCaller)
{
    // The history list's view stands on the table.
    exec(QStringLiteral("DROP VIEW IF EXISTS RV_V_HISTORIA"));
    exec(QStringLiteral("DROP TABLE RV_HISTORIA"));
    EXPECT_THROW(DodajHistorie(*dm, 8, 1, 1, QString(), 5, 0, QString(), nullptr), qx::db::DbError);
}

class ProgressLog : public IPostepUsuwania {
public:
    QStringList log;
    void Ukryj() override { log << QStringLiteral("ukryj"); }
    void UstawOpisDolny(const QString& t) override { log << QStringLiteral("opis:") + t; }
    void PokazZOpisem(const QString& t, int max, int step) override
    {
        log << QStringLiteral("pokaz:%1/%2/%3").arg(t).arg(max).arg(step);
    }
    void KrokZOpisem(const QString& t) override { log << QStringLiteral("krok:") + t; }
};

TEST_P(HistoryTest, ThePurgeDeletesEntriesOlderThanTheConfiguredDays)
{
    const QDate today = QDate::currentDate();
    addEntryAt(1, QDateTime(today.addDays(-365), QTime(0, 0, 1)));     // stays
    addEntryAt(2, QDateTime(today.addDays(-366), QTime(23, 59, 59)));  // goes
    addEntryAt(3, QDateTime(today.addDays(-800), QTime(12, 0)));       // goes
    addEntryAt(4, QDateTime::currentDateTime());                       // stays
    OpcjeProgramu.UsuwajHistorie = 1;
    OpcjeProgramu.PoIluDniachUsunac = 365;
    ProgressLog progress;
    EXPECT_EQ(UsunStaraHistorie(*dm, &progress), 2);
    EXPECT_THAT(ids(), ::testing::ElementsAre(1, 4));
    EXPECT_THAT(progress.log,
                ::testing::ElementsAre(QStringLiteral("ukryj"), QStringLiteral("opis:Trwa usuwanie 2 zapisów z historii "),
                                       QStringLiteral("pokaz:Usuwanie zapisów z historii dokumentów./2/2"),
                                       QStringLiteral("krok:Postęp : 2 z 2"), QStringLiteral("ukryj")));
}

TEST_P(HistoryTest, ThePurgeDeletesInBatchesAStepEach)
{
    const QDate today = QDate::currentDate();
    for (int id = 1; id <= 7; ++id)
        addEntryAt(id, QDateTime(today.addDays(id == 4 ? -10 : -400 - id), QTime(9, 0)));   // 4 stays
    OpcjeProgramu.UsuwajHistorie = 1;
    OpcjeProgramu.PoIluDniachUsunac = 365;
    ProgressLog progress;
    EXPECT_EQ(UsunStaraHistorie(*dm, &progress, 4), 6);
    EXPECT_THAT(ids(), ::testing::ElementsAre(4));
    EXPECT_THAT(progress.log,
                ::testing::ElementsAre(QStringLiteral("ukryj"), QStringLiteral("opis:Trwa usuwanie 6 zapisów z historii "),
                                       QStringLiteral("pokaz:Usuwanie zapisów z historii dokumentów./6/4"),
                                       QStringLiteral("krok:Postęp : 4 z 6"), QStringLiteral("krok:Postęp : 6 z 6"),
                                       QStringLiteral("ukryj")));
}

TEST_P(HistoryTest, ThePurgeDoesNothingWhenSwitchedOffOrWithNothingOld)
{
    addEntryAt(1, QDateTime(QDate::currentDate().addDays(-1000), QTime(8, 0)));
    OpcjeProgramu.UsuwajHistorie = 0;
    ProgressLog progress;
    EXPECT_EQ(UsunStaraHistorie(*dm, &progress), 0);
    EXPECT_EQ(entries(), 1);
    OpcjeProgramu.UsuwajHistorie = 1;
    OpcjeProgramu.PoIluDniachUsunac = 2000;
    EXPECT_EQ(UsunStaraHistorie(*dm, &progress), 0);
    EXPECT_EQ(entries(), 1);
    EXPECT_TRUE(progress.log.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, HistoryTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
