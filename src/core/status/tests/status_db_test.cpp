// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/messages/recording_presenter.h"
#include "core/status/status.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "support/program_database.h"
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {
namespace {

class StatusTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    }
    void TearDown() override
    {
        StatementHooks() = {};
        dm.reset();
        ProgramDatabaseTest::TearDown();
    }
    // The view's rows as "type/object/message/kind/text".
    QStringList attached()
    {
        QStringList out;
        for (auto r = edit().exec(QStringLiteral("SELECT ID_TYPU_OBIEKTU, IDDeklaracji, ID_KOMUNIKATU, Typ, Tekst "
                                                 "FROM RV_V_KOMUNIKATY ORDER BY 1, 2, 3"));
             !r.eof(); r.next())
            out << QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toInt())
                       .arg(r.value(2).toInt())
                       .arg(r.value(3).toString(), r.value(4).toString());
        return out;
    }
    QStringList dictionary()
    {
        QStringList out;
        for (auto r = edit().exec(QStringLiteral("SELECT ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis "
                                                 "FROM RV_SRC_KOMUNIKATOW ORDER BY 1, 2"));
             !r.eof(); r.next())
            out << QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toInt())
                       .arg(r.value(2).toString(), r.value(3).toString(), r.value(4).toString());
        return out;
    }
    std::unique_ptr<TDataM> dm;
};

TEST_P(StatusTest, AttachingRunsTheProcedureWithTheObjectSecond)
{
    QStringList statements;
    StatementHooks().willExecute = [&](const QString& sql, const qx::db::Params& p) {
        statements << sql + QStringLiteral(" = %1,%2,%3").arg(p.named.value(QStringLiteral("typ")).toInt())
                                .arg(p.named.value(QStringLiteral("obiekt")).toInt())
                                .arg(p.named.value(QStringLiteral("komunikat")).toInt());
    };
    UstawStatusObiektu(TypSrodkaTrwalego, KomunikatPlanAmortyzacji, 17);
    UsunStatusObiektu(TypSrodkaTrwalego, 3, 18);
    EXPECT_EQ(statements, (QStringList{QStringLiteral(" exec RV_UstawStatusObiektu :typ, :obiekt, :komunikat = 31,17,1"),
                                       QStringLiteral(" exec RV_UsunStatusObiektu :typ, :obiekt, :komunikat = 31,18,3")}));
    EXPECT_EQ(attached(), QStringList{QStringLiteral("31/17/1/W/Konieczne sporządzenie planu amortyzacji")});
}

TEST_P(StatusTest, AMessageIsAttachedOnceAndRemovedFromThatObjectOnly)
{
    RecordingPresenter rec;
    UstawStatusObiektu(31, 1, 17);
    UstawStatusObiektu(31, 1, 17);
    UstawStatusObiektu(31, 1, 18);
    UstawStatusObiektu(31, 4, 17);
    UstawStatusObiektu(8, 1, 17);
    EXPECT_EQ(attached(), (QStringList{QStringLiteral("8/17/1/I/Dokument zaimportowany z VERTA DOS"),
                                       QStringLiteral("31/17/1/W/Konieczne sporządzenie planu amortyzacji"),
                                       QStringLiteral("31/17/4/I/Nie zweryfikowano przypisania dokumentu do "
                                                      "operacji środka trwałego"),
                                       QStringLiteral("31/18/1/W/Konieczne sporządzenie planu amortyzacji")}));
    UsunStatusObiektu(31, 1, 17);
    UsunStatusObiektu(31, 1, 17);   // no longer there
    UsunStatusObiektu(31, 2, 99);   // never was
    EXPECT_EQ(attached(), (QStringList{QStringLiteral("8/17/1/I/Dokument zaimportowany z VERTA DOS"),
                                       QStringLiteral("31/17/4/I/Nie zweryfikowano przypisania dokumentu do "
                                                      "operacji środka trwałego"),
                                       QStringLiteral("31/18/1/W/Konieczne sporządzenie planu amortyzacji")}));
    EXPECT_TRUE(rec.messages().isEmpty());
}

TEST_P(StatusTest, ThePanelsOlderCodesAreTheDictionarysMessages)
{
    const struct {
        int kod;
        int komunikat;
    } cases[] = {{-498, 2}, {-497, 3}, {-496, 4}, {-495, 5}};
    for (const auto& c : cases)
        UstawStatusObiektu(31, c.kod, 40);
    UstawStatusObiektu(31, 2, 40);
    QStringList numbers;
    for (auto r = edit().exec(QStringLiteral("SELECT ID_KOMUNIKATU, Tekst FROM RV_V_KOMUNIKATY ORDER BY 1"));
         !r.eof(); r.next()) {
        numbers << r.value(0).toString();
        EXPECT_FALSE(r.value(1).toString().isEmpty());
    }
    EXPECT_EQ(numbers, (QStringList{"2", "3", "4", "5"}));
    UsunStatusObiektu(31, -495, 40);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_V_KOMUNIKATY WHERE ID_KOMUNIKATU = 5"))
                  .value(0).toInt(), 0);
}

TEST_P(StatusTest, AFailureIsNotReportedAndTheEditGoesOn)
{
    RecordingPresenter rec;
    dm->EditConnection.Physical().begin();
    UstawStatusObiektu(31, 1, 17);
    PodstawionaProcedura awaria(QStringLiteral("RV_UstawStatusObiektu"), QStringLiteral("QX_TEST_StatusZBledem"));
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_StatusZBledem"), [](qx::db::Connection& c, const QVariantList&) -> qx::db::Result {
            c.exec(QStringLiteral("SELECT * FROM RV_BRAK_TAKIEJ_TABELI"));
            return {};
        });
    EXPECT_NO_THROW(UstawStatusObiektu(31, 2, 17));
    EXPECT_TRUE(rec.messages().isEmpty());
    // The edit's transaction is not spoilt: its own change is still there
    // and goes with its commit.
    EXPECT_EQ(attached().size(), 1);
    dm->EditConnection.Physical().commit();
    EXPECT_EQ(attached(), QStringList{QStringLiteral("31/17/1/W/Konieczne sporządzenie planu amortyzacji")});
}

TEST_P(StatusTest, AnAttachmentGoesWithTheEditsRollback)
{
    dm->EditConnection.Physical().begin();
    UstawStatusObiektu(31, 1, 17);
    EXPECT_EQ(attached().size(), 1);
    dm->EditConnection.Physical().rollback();
    EXPECT_TRUE(attached().isEmpty());
}

TEST_P(StatusTest, TheProceduresRefuseArgumentsThatAreNotThreeNumbers)
{
    for (const char* sql : {"exec RV_UstawStatusObiektu 31, 17", "exec RV_UsunStatusObiektu 31, 'x', 1",
                            "exec RV_UstawStatusObiektu 31, NULL, 1"}) {
        try {
            edit().exec(QString::fromUtf8(sql));
            ADD_FAILURE() << sql;
        } catch (const qx::db::DbError& e) {
            EXPECT_EQ(e.kind(), qx::db::ErrorKind::Syntax) << sql;
        }
    }
}

TEST_P(StatusTest, TheRefillScriptGivesTheDictionaryANewDatabaseHas)
{
    const QStringList fresh = dictionary();
    ASSERT_EQ(fresh.size(), 10);
    EXPECT_EQ(fresh.first(), QStringLiteral("8/1/I/Dokument zaimportowany z VERTA DOS/"));
    edit().exec(QStringLiteral("UPDATE RV_SRC_KOMUNIKATOW SET Tekst = 'zmieniony'"));
    for (const QString& linia : SkryptKomunikatow())
        edit().exec(linia);
    EXPECT_EQ(dictionary(), fresh);
}

INSTANTIATE_TEST_SUITE_P(Engines, StatusTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
