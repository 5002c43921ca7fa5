// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations_frame_fixture.h"
#include "core/data/data_module.h"
#include "core/messages/message_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include <QCoreApplication>
#include <QElapsedTimer>

namespace qx::test::art24d {

// Prepares the global state the frame relies on and offers helpers to load it. SetUp points DataM
// at the test's data module and the user settings at a temporary folder; TearDown undoes this
// before the base class closes the database. wczytaj forces a load at once, while
// czekajNaWczytanie lets the real timer run.
void OperationsFrameTest::SetUp()
{
    Art24dDbTest::SetUp();
    qx::DataM = dm.get();
    ASSERT_TRUE(folder.isValid());
    qx::UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
    presenter = std::make_unique<RecordingPresenter>();
    AktualnaFirma.NazwaPelna = QStringLiteral("Firma Testowa Sp. z o.o.");
}

void OperationsFrameTest::TearDown()
{
    presenter.reset();
    qx::UserIni.SetFileName(QString());
    qx::DataM = nullptr;
    Art24dDbTest::TearDown();
}

void OperationsFrameTest::wczytaj(qx::book_ui::TFrWyksiegowania& f, int id, bool srodek, bool tryb)
{
    f.PokazOperacje(QString::number(id), srodek, true, tryb);
    f.tmWyksiegowaniaTimer();
}

void OperationsFrameTest::czekajNaWczytanie(qx::book_ui::TFrWyksiegowania& f)
{
    QElapsedTimer t;
    t.start();
    // Gives up after 3 seconds without failing, so callers must check the result themselves.
    while (f.tmWyksiegowania.isActive() && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Half of 1230.00 is paid, leaving 500.00 of the cost to write off.
void OperationsFrameTest::zapisWzorcowy()
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    zaplata(1, {2013, 2, 10}, "615.00");
    exec(QStringLiteral("exec RV_24D_PREPARE_ForFirma 1"));
    exec(QStringLiteral("UPDATE RV_24D SET DATAWYKONANIA = ?"), {QDateTime(QDate(2013, 3, 5), QTime(10, 11, 12))});
}

} // namespace qx::test::art24d
