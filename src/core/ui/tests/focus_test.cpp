// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/ui/message_box_presenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qx {
namespace {

// A form with two tab pages and a field on the second, first page showing.
class EMessOutFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = setMessagePresenter(&boxes);
        auto* layout = new QVBoxLayout(&window);
        tabs = new QTabWidget;
        layout->addWidget(tabs);
        firstPage = new QWidget;
        new QLineEdit(firstPage);
        secondPage = new QWidget;
        field = new QLineEdit(secondPage);
        tabs->addTab(firstPage, QStringLiteral("Ogólne"));
        tabs->addTab(secondPage, QStringLiteral("Kwoty"));
        tabs->setCurrentIndex(0);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override { setMessagePresenter(previous); }

    MessageBoxPresenter boxes;
    MessagePresenter* previous = nullptr;
    QWidget window;
    QTabWidget* tabs = nullptr;
    QWidget* firstPage = nullptr;
    QWidget* secondPage = nullptr;
    QLineEdit* field = nullptr;
};

TEST_F(EMessOutFocus, HiddenPageBecomesCurrentAndFieldGetsFocus)
{
    RecordingPresenter rec;
    ASSERT_FALSE(field->isVisible());
    PokazEMessOut(EMessOut(field, secondPage, QStringLiteral("Podaj kwotę"), QString(), 0));
    EXPECT_EQ(tabs->currentWidget(), secondPage);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(window.focusWidget(), field);
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Podaj kwotę"));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(rec.messages()[0].flags, 48);
}

TEST_F(EMessOutFocus, EmptyMessageOnlyMovesFocus)
{
    RecordingPresenter rec;
    PokazEMessOut(EMessOut(field, secondPage, QString(), QString(), 0));
    EXPECT_EQ(tabs->currentWidget(), secondPage);
    EXPECT_EQ(window.focusWidget(), field);
    EXPECT_TRUE(rec.messages().isEmpty());
}

TEST_F(EMessOutFocus, ObjectsThatAreNoPageOrNoWidgetAreIgnored)
{
    RecordingPresenter rec;
    QObject notAWidget;
    QWidget loosePage;
    PokazEMessOut(EMessOut(&notAWidget, &loosePage, QStringLiteral("Błąd"), QString(), 0));
    EXPECT_EQ(tabs->currentWidget(), firstPage);
    EXPECT_EQ(rec.messages().size(), 1);
}

TEST_F(EMessOutFocus, DisabledControlStillGetsTheMessage)
{
    RecordingPresenter rec;
    field->setEnabled(false);
    PokazEMessOut(EMessOut(field, secondPage, QStringLiteral("Pole zablokowane"), QString(), 0));
    EXPECT_EQ(tabs->currentWidget(), secondPage);
    EXPECT_NE(window.focusWidget(), field);
    EXPECT_EQ(rec.messages().size(), 1);
}

TEST_F(EMessOutFocus, ControlDestroyedBeforeTheCatch)
{
    RecordingPresenter rec;
    auto* doomed = new QLineEdit(secondPage);
    EMessOut e(doomed, secondPage, QStringLiteral("Za późno"), QString(), 0);
    delete doomed;
    PokazEMessOut(e);
    EXPECT_EQ(tabs->currentWidget(), secondPage);
    ASSERT_EQ(rec.focusRequests().size(), 1);
    EXPECT_EQ(rec.focusRequests()[0].control, nullptr);
    EXPECT_EQ(rec.messages().size(), 1);
}

} // namespace
} // namespace qx
