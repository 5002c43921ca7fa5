// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"

#include <QObject>
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Messages, PlainBoxesUseTheirTitlesAndFlags)
{
    RecordingPresenter rec({IDCANCEL});
    EXPECT_EQ(PokazKomunikat(QStringLiteral("Brak browsera ID = 7"), QStringLiteral("Błąd"),
                             MB_ICONSTOP | MB_OKCANCEL),
              IDCANCEL);
    PokazUwage(QStringLiteral("Uwaga na to"));
    ASSERT_EQ(rec.messages().size(), 2);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Brak browsera ID = 7"));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(rec.messages()[0].flags, 17);
    EXPECT_EQ(rec.messages()[1].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(rec.messages()[1].flags, 48);
}

struct QuestionCase {
    int answer;
    bool expected;
};

TEST(Messages, QuestionTrueOnlyForYes)
{
    const QuestionCase cases[] = {{IDYES, true}, {IDNO, false}, {IDCANCEL, false}, {IDOK, false}};
    for (const QuestionCase& c : cases) {
        RecordingPresenter rec({c.answer});
        EXPECT_EQ(ZadajPytanie(QStringLiteral("Usunąć?")), c.expected) << c.answer;
        ASSERT_EQ(rec.messages().size(), 1);
        EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Pytanie"));
        EXPECT_EQ(rec.messages()[0].flags, 36);
    }
}

TEST(Messages, DiagnosticHookShowsNothing)
{
    RecordingPresenter rec({IDOK});
    EXPECT_EQ(PokazKomunikatTestowy(QStringLiteral("menu klasyczne"), QStringLiteral("Informacja"), 64), 0);
    EXPECT_TRUE(rec.messages().isEmpty());
}

TEST(Messages, EMessOutWithEmptyMessageOnlyMovesFocus)
{
    RecordingPresenter rec;
    QObject control;
    QObject page;
    PokazEMessOut(EMessOut(&control, &page, QString(), QString(), 0));
    EXPECT_TRUE(rec.messages().isEmpty());
    ASSERT_EQ(rec.focusRequests().size(), 1);
    EXPECT_EQ(rec.focusRequests()[0].tabSheet, &page);
    EXPECT_EQ(rec.focusRequests()[0].control, &control);
}

TEST(Messages, MessageOnlyEMessOutShowsEmptyTitleAndWarning)
{
    RecordingPresenter rec;
    PokazEMessOut(EMessOut(QStringLiteral("Brak uprawnień")));
    EXPECT_TRUE(rec.focusRequests().isEmpty());
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Brak uprawnień"));
    EXPECT_TRUE(rec.messages()[0].caption.isEmpty());
    EXPECT_EQ(rec.messages()[0].flags, 48);
}

class ThrowingFocus final : public MessagePresenter {
public:
    int show(const QString&, const QString&, int) override { return IDOK; }
    void focus(QObject*, QObject*) override { throw std::runtime_error("hidden control"); }
};

TEST(Messages, FocusFailureStillShowsTheMessage)
{
    ThrowingFocus throwing;
    MessagePresenter* before = setMessagePresenter(&throwing);
    {
        RecordingPresenter rec;
        QObject control;
        PokazEMessOut(EMessOut(&control, nullptr, QStringLiteral("Podaj kwotę"), QString(), 0));
        ASSERT_EQ(rec.messages().size(), 1);
        EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Uwaga !"));
    }
    EXPECT_EQ(setMessagePresenter(before), &throwing);
}

TEST(Messages, NobodyThereNeverAnswersYes)
{
    struct Case {
        int flags;
        int answer;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONWARNING, IDOK}, {MB_OKCANCEL, IDOK}, {MB_YESNO | MB_ICONQUESTION, IDNO},
        {MB_YESNOCANCEL, IDCANCEL}, {MB_RETRYCANCEL, IDCANCEL}, {MB_ABORTRETRYIGNORE, IDABORT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OdpowiedzBezUzytkownika(c.flags), c.answer) << c.flags;
        EXPECT_EQ(messagePresenter().show(QStringLiteral("test"), QStringLiteral("Test"), c.flags), c.answer)
            << c.flags;
    }
    EXPECT_FALSE(ZadajPytanie(QStringLiteral("Kontynuować?")));
}

TEST(Messages, RecorderRestoresThePresenterItReplaced)
{
    MessagePresenter* outer = &messagePresenter();
    {
        RecordingPresenter first;
        {
            RecordingPresenter second;
            EXPECT_EQ(&messagePresenter(), &second);
            PokazUwage(QStringLiteral("a"));
            EXPECT_TRUE(first.messages().isEmpty());
        }
        EXPECT_EQ(&messagePresenter(), &first);
    }
    EXPECT_EQ(&messagePresenter(), outer);
}

} // namespace
} // namespace qx
