// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/message_box_flags.h"
#include "core/ui/message_box_presenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx {
namespace {

struct SeenBox {
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    QString title;
    QString text;
};

// Shows a box and, once it is up, records what it looks like and presses the
// button with the given text (or closes the box when the text is empty).
int showAndPress(int flags, const QString& press, SeenBox& seen)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        for (QAbstractButton* b : box->buttons())
            seen.buttons.append(b->text());
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        seen.icon = box->icon();
        seen.modality = box->windowModality();
        seen.title = box->windowTitle();
        seen.text = box->text();
        if (press.isEmpty()) {
            box->close();
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press)
                b->click();
    });
    poll.start();
    MessageBoxPresenter presenter;
    return presenter.show(QStringLiteral("Treść <b>komunikatu</b>"), QStringLiteral("Tytuł"), flags);
}

struct BoxCase {
    const char* name;
    int flags;
    const char* press;
    int answer;
    QStringList buttons;
    QMessageBox::Icon icon;
    const char* defaultButton;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxPresenterTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxPresenterTest, ButtonsIconAndAnswer)
{
    const BoxCase& c = GetParam();
    SeenBox seen;
    EXPECT_EQ(showAndPress(c.flags, QString::fromUtf8(c.press), seen), c.answer);
    // The order on screen is the button box's layout policy; the set is ours.
    QStringList expected = c.buttons;
    expected.sort();
    seen.buttons.sort();
    EXPECT_EQ(seen.buttons, expected);
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.defaultButton, QString::fromUtf8(c.defaultButton));
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.title, QStringLiteral("Tytuł"));
    EXPECT_EQ(seen.text, QStringLiteral("Treść <b>komunikatu</b>"));
}

const BoxCase kBoxCases[] = {
    {"WarningOk", 48, "OK", IDOK, {"OK"}, QMessageBox::Warning, "OK"},
    {"WarningClosed", 48, "", IDOK, {"OK"}, QMessageBox::Warning, "OK"},
    {"QuestionYes", 36, "Tak", IDYES, {"Tak", "Nie"}, QMessageBox::Question, "Tak"},
    {"QuestionNo", 36, "Nie", IDNO, {"Tak", "Nie"}, QMessageBox::Question, "Tak"},
    {"QuestionClosedIsNo", 36, "", IDNO, {"Tak", "Nie"}, QMessageBox::Question, "Tak"},
    {"QuestionDefaultNo", 36 | MB_DEFBUTTON2, "Tak", IDYES, {"Tak", "Nie"}, QMessageBox::Question, "Nie"},
    {"ErrorOkCancel", 17, "Anuluj", IDCANCEL, {"OK", "Anuluj"}, QMessageBox::Critical, "OK"},
    {"ErrorOkCancelClosed", 17, "", IDCANCEL, {"OK", "Anuluj"}, QMessageBox::Critical, "OK"},
    {"InformationOk", 64, "OK", IDOK, {"OK"}, QMessageBox::Information, "OK"},
    {"YesNoCancel", 35, "Anuluj", IDCANCEL, {"Tak", "Nie", "Anuluj"}, QMessageBox::Question, "Tak"},
    {"NoIcon", 0, "OK", IDOK, {"OK"}, QMessageBox::NoIcon, "OK"},
};
INSTANTIATE_TEST_SUITE_P(Flags, MessageBoxPresenterTest, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qx
