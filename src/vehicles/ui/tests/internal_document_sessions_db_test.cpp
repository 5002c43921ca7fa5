// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs on one PostgreSQL database: a document another user has open
// is refused at once with "Rekord jest w trakcie edycji !", even while his
// save is uncommitted, and the automatic numbers both draw meanwhile are
// distinct.
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/numbering/numbering.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_services.h"
#include "platform/db/connection.h"
#include "vehicles_ui/internal_document_form.h"
#include "window_fixture.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QSet>
#include <thread>

namespace qx::test {
namespace {

using qx::db::LogicalConnection;

// Another user's running program: a session of its own, started as the
// program starts it.
struct InnyProgram {
    InnyProgram(const TestDatabase& t, int u) : baza(t.openSession()), uzytkownik(u)
    {
        identyfikatory.Attach(baza);
        ZwolnijPorzuconeRezerwacje(identyfikatory, uzytkownik);
    }
    qx::db::Connection& edycja() { return baza->connection(LogicalConnection::Edit); }
    std::shared_ptr<qx::db::Database> baza;
    TConnection identyfikatory{LogicalConnection::MaxValues};
    int uzytkownik;
};

class InternalDocumentSessions : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        if (GetParam() != qx::db::Engine::PostgreSQL)
            GTEST_SKIP() << "one program at a time has an embedded database";
        ZwolnijPorzuconeRezerwacje(dm->MaxValuesConnection, AktualnyUzytkownik.Id);
        exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, RODZAJ) "
                            "values (21, 5, 1, '2024-02-05', 'DW 1', 2)"));
    }
};

TEST_P(InternalDocumentSessions, AnOpenDocumentIsRefusedAtOnceAndNumbersStayDistinct)
{
    InnyProgram inny(testDatabase(), 2);
    auto r = inny.edycja().exec(QStringLiteral("exec RV_DowodWewnetrznyRezerwuj :id, :u"),
                                QVariantMap{{QStringLiteral("id"), 21}, {QStringLiteral("u"), 2}});
    ASSERT_EQ(r.value(0).toInt(), 1);
    // His save is under way and not committed.
    inny.edycja().begin();
    inny.edycja().exec(QStringLiteral("update RV_DOWOD_WEWNETRZNY set OPIS1 = 'jego' where ID = 21"));

    // A form that opens anyway is closed and noted, for the test to end.
    bool otwarte = false;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&] {
        if (auto* f = dynamic_cast<vehicles_ui::TFDowodWewnetrzny*>(QApplication::activeModalWidget())) {
            otwarte = true;
            f->reject();
        }
    });
    straz.start(50);
    RecordingPresenter komunikaty;
    QElapsedTimer czas;
    czas.start();
    EXPECT_FALSE(EditRecordSimple(*dm, 23, nullptr, &dm->EditCommand, QStringLiteral("21"), true));
    EXPECT_LT(czas.elapsed(), 5000);
    straz.stop();
    EXPECT_FALSE(otwarte);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Rekord jest w trakcie edycji !"));

    // Both draw the source's counter meanwhile, at the same time.
    QList<int> jego, moje;
    std::thread druga([&] {
        for (int i = 0; i < 20; ++i)
            jego << PobierzWartoscLicznika(inny.baza->connection(LogicalConnection::MaxValues), 5, 1, 2024, 0);
    });
    for (int i = 0; i < 20; ++i)
        moje << PobierzWartoscLicznika(dm->MaxValuesConnection.Physical(), 5, 1, 2024, 0);
    druga.join();
    QSet<int> wszystkie(jego.begin(), jego.end());
    wszystkie.unite(QSet<int>(moje.begin(), moje.end()));
    EXPECT_EQ(wszystkie.size(), 40);
    EXPECT_EQ(*std::max_element(wszystkie.begin(), wszystkie.end()), 40);

    inny.edycja().rollback();
    EXPECT_EQ(scalar(QStringLiteral("select OPIS1 from RV_DOWOD_WEWNETRZNY where ID = 21")).toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentSessions, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
