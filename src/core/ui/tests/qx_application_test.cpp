// SPDX-License-Identifier: GPL-3.0-or-later
// Runs under the program's own application object.
#include "core/messages/recording_presenter.h"
#include "core/ui/message_box_presenter.h"
#include "core/ui/qx_application.h"

#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qx {
namespace {

class ThrowingReceiver : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Timeout expired");
        return QObject::event(e);
    }
};

TEST(QxApplication, InstallsTheMessageBoxPresenter)
{
    EXPECT_NE(dynamic_cast<MessageBoxPresenter*>(&messagePresenter()), nullptr);
}

TEST(QxApplication, ExceptionInASlotBecomesOneMessage)
{
    RecordingPresenter rec;
    bool after = false;
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("violation of KEY_IDFIR_ROK"); });
    QTimer::singleShot(20, qApp, [&] { after = true; QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_TRUE(after);  // the loop went on after the exception
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text,
              QStringLiteral("Współczynniki częściowego odliczenia VAT dla tego roku zostały już wprowadzone."));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(rec.messages()[0].flags, 48);
}

TEST(QxApplication, ExceptionInAnEventHandlerIsCaughtAtDelivery)
{
    RecordingPresenter rec;
    ThrowingReceiver receiver;
    QEvent sent(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &sent));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.messages().size(), 2);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Rekord jest aktualnie zablokowany"));
    EXPECT_EQ(rec.messages()[1].text, QStringLiteral("Rekord jest aktualnie zablokowany"));
}

TEST(QxApplication, NonStandardExceptionIsNotSilent)
{
    RecordingPresenter rec;
    QTimer::singleShot(0, qApp, [] { throw 42; });
    QTimer::singleShot(20, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Uwaga !"));
}

TEST(QxApplication, OperationAbortedShowsNothing)
{
    RecordingPresenter rec;
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("Operation aborted"); });
    QTimer::singleShot(20, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_TRUE(rec.messages().isEmpty());
}

} // namespace
} // namespace qx

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qx::QxApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
