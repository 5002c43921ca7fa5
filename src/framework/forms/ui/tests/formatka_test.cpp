// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/user_files.h"
#include "core/ui/message_box_presenter.h"
#include "framework/forms/formatka_edit.h"
#include "framework/forms/snapshot_name.h"
#include "test_forms.h"

#include <QImageReader>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qx {
namespace {

using test::runModal;

// An edit form with one field; its save is not exercised here.
class KeyForm final : public TFFormatkaEdit {
public:
    KeyForm()
    {
        auto* l = new QVBoxLayout(Klient);
        pole = new QLineEdit(Klient);
        l->addWidget(pole);
        ZwolnijPoUzyciu = false;
    }
    QLineEdit* pole;

protected:
    void PrepareForm(bool) override {}
    // An empty save counts as a success, so F10 still ends with mrOk.
    void ApplyChanges(TCommand&) override {}
};

// One key press and its expected outcome. In the rows below, tryb 1 is add mode and 2 is edit
// mode.
struct KeyCase {
    const char* name;
    int tryb;
    Qt::Key key;
    int result;          // modal result, -1: still open
    bool repeatToggled;  // BPrzywolajFormatke after the key
};

class FormKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FormKeys, KeyGivesResult)
{
    const KeyCase& c = GetParam();
    KeyForm form;
    form.Tryb = c.tryb;
    // When the key leaves the window open, runModal itself closes it with -1, which is how "still
    // open" reaches the comparison below.
    const int r = runModal(form, [&] {
        form.pole->setFocus();
        // The key goes to the field and not to the form, so the case also covers its way up from
        // the focused child.
        QTest::keyClick(form.pole, c.key);
    });
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(form.BPrzywolajFormatke->isChecked(), c.repeatToggled);
}

// The mode decides what a key means: F11 with tryb 1 checks the repeat button and leaves the form
// open, while with tryb 2 it closes with mrNo. The last argument turns each row's name into the
// test's suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, FormKeys,
    ::testing::Values(KeyCase{"F10Saves", 1, Qt::Key_F10, mrOk, false},
                      KeyCase{"EscCancels", 2, Qt::Key_Escape, mrCancel, false},
                      KeyCase{"F11InAddTogglesRepeat", 1, Qt::Key_F11, -1, true},
                      KeyCase{"F12InAddDoesNothing", 1, Qt::Key_F12, -1, false},
                      KeyCase{"F11InEditGoesBack", 2, Qt::Key_F11, mrNo, false},
                      KeyCase{"F12InEditGoesOn", 2, Qt::Key_F12, mrYes, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormHeader, DialogShowsNoButtonWithoutModeZeroTag)
{
    TFFormatka dialog;
    runModal(dialog, [&] {
        for (QToolButton* b : dialog.PrzyciskiBelki)
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        // Guards the loop above, which would pass on an empty list without looking at a single
        // button.
        EXPECT_EQ(dialog.PrzyciskiBelki.size(), 6);
    });
}

TEST(FormHeader, AddModeShowsRepeatAndPhotoRightToLeft)
{
    KeyForm form;
    form.Tryb = 1;
    runModal(form, [&] {
        EXPECT_FALSE(form.BPrzywolajFormatke->isHidden());
        EXPECT_FALSE(form.sbPhoto->isHidden());
        EXPECT_TRUE(form.BNastepnyRekord->isHidden());
        // The first visible button is rightmost.
        EXPECT_GT(form.BPrzywolajFormatke->x(), form.sbPhoto->x());
        // The button's right edge lies exactly on the edge of the bar, with no margin left.
        EXPECT_EQ(form.BPrzywolajFormatke->x() + form.BPrzywolajFormatke->width(),
                  form.Belka->width());
    });
}

TEST(FormHeader, ALongNameWidensTheWindowUntilItShowsWhole)
{
    KeyForm form;
    form.Tryb = 1;
    form.LName->setText(QStringLiteral("Wpis określający przejście firmy na inny sposób rozliczania podatku VAT"));
    runModal(form, [&] {
        // In add mode the photo button lies to the left of the repeat button, so its x is where
        // the room for the name ends.
        const int doPrzyciskow = form.sbPhoto->x();
        EXPECT_GT(form.width(), 435);
        EXPECT_LE(form.LName->geometry().right(), doPrzyciskow);
        // A label as wide as its size hint shows its whole text; a narrower one would cut it.
        EXPECT_EQ(form.LName->width(), form.LName->sizeHint().width());
    });
}

TEST(FormClose, QuestionAfterAnEdit)
{
    struct Row {
        int answer;
        int result;
    };
    // No drops the edit and closes with mrCancel, Cancel keeps the form open so that runModal ends
    // it with -1, and Yes saves and gives mrOk.
    for (const Row row : {Row{IDNO, mrCancel}, Row{IDCANCEL, -1}, Row{IDYES, mrOk}}) {
        SCOPED_TRACE(row.answer);
        // The answer is handed over in advance, so the question returns at once instead of waiting
        // for a user.
        RecordingPresenter boxes({row.answer});
        KeyForm form;
        form.Tryb = 2;
        const int r = runModal(form, [&] {
            form.pole->setFocus();
            // Typed after the show, so it counts as an edit, unlike a text set before it.
            QTest::keyClicks(form.pole, QStringLiteral("x"));
            QTest::keyClick(form.pole, Qt::Key_Escape);
        });
        EXPECT_EQ(r, row.result);
        // One question even after IDCANCEL: runModal then calls QDialog::done by its qualified
        // name, which goes past any override in the form and so does not ask again.
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Czy chcesz zapisać zmiany ?"));
        EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(boxes.messages()[0].flags, MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
    }
}

TEST(FormClose, NoQuestionWithoutAnEdit)
{
    RecordingPresenter boxes;
    KeyForm form;
    form.Tryb = 2;
    form.pole->setText(QStringLiteral("z PrepareForm"));   // before the show: not an edit
    EXPECT_EQ(runModal(form, [&] { QTest::keyClick(form.pole, Qt::Key_F12); }), mrYes);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// A form whose check fails for a field on its second page.
class CheckedForm final : public TFFormatkaEdit {
public:
    CheckedForm()
    {
        auto* l = new QVBoxLayout(Klient);
        strony = new QTabWidget(Klient);
        l->addWidget(strony);
        strona1 = new QWidget;
        strona2 = new QWidget;
        new QLineEdit(strona1);
        nazwa = new QLineEdit(strona2);
        // The page added first becomes the current one, so strona2 stays hidden until the failed
        // check brings it forward.
        strony->addTab(strona1, QStringLiteral("&Ogólne"));
        strony->addTab(strona2, QStringLiteral("&Kwoty"));
    }
    QTabWidget* strony;
    QWidget *strona1, *strona2;
    QLineEdit* nazwa;

protected:
    void PrepareForm(bool) override {}
    void ApplyChanges(TCommand&) override {}
    // Throws while the name is empty, passing the field and the page it lies on. Returning
    // normally is enough to accept the form: the closing with mrOk is not done here.
    void BOKClick() override
    {
        if (nazwa->text().isEmpty())
            throw EMessOut(nazwa, strona2, QStringLiteral("Podaj nazwę"), QString(), 0);
    }
};

TEST(FormValidation, EMessOutShowsThePageFocusesTheFieldAndKeepsTheFormOpen)
{
    MessageBoxPresenter real;
    MessagePresenter* previous = setMessagePresenter(&real);
    {
        RecordingPresenter boxes;
        CheckedForm form;
        form.Tryb = 1;
        bool focused = false;
        const int r = runModal(form, [&] {
            // The first F10 meets the empty name. The exception is dealt with inside the form, so
            // control comes back here with the window still open.
            QTest::keyClick(&form, Qt::Key_F10);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.strony->currentWidget(), form.strona2);
            // Read now, because the second F10 closes the window and the focus could no longer be
            // checked afterwards.
            focused = form.nazwa->hasFocus();
            form.nazwa->setText(QStringLiteral("Jest"));
            QTest::keyClick(form.nazwa, Qt::Key_F10);
        });
        EXPECT_EQ(r, mrOk);
        EXPECT_TRUE(focused);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Podaj nazwę"));
        EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga !"));
        ASSERT_EQ(boxes.focusRequests().size(), 1);
        EXPECT_EQ(boxes.focusRequests()[0].control, form.nazwa);
    }
    setMessagePresenter(previous);
}

// Points UserIni at a file in a temporary folder for the length of one test, so that stored window
// positions reach neither the user's own settings nor the next test.
class FormPositionMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the name is changed, or TearDown would restore the temporary one.
        savedIni = UserIni.FileName();
        UserIni.SetFileName(dir.filePath(QStringLiteral("pelto.ini")));
    }
    void TearDown() override { UserIni.SetFileName(savedIni); }
    QTemporaryDir dir;
    QString savedIni;
};

TEST_F(FormPositionMemory, ResizableWindowReopensWhereItWasClosed)
{
    {
        TFFormatka a;
        // The object name forms the ini section, "FORM_POS FTestowa", so the second window finds
        // the stored position only under the same name.
        a.setObjectName(QStringLiteral("FTestowa"));
        a.Rozciagliwa = true;
        runModal(a, [&] {
            a.setGeometry(40, 50, 500, 300);
            // Lets the new geometry take effect before done() leads to its being stored.
            QApplication::processEvents();
            a.done(mrCancel);
        });
    }
    // The default is an empty string, so a key that was never written cannot pass for 500.
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("Width"), {}),
              QStringLiteral("500"));
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("State"), {}),
              QStringLiteral("0"));
    TFFormatka b;
    b.setObjectName(QStringLiteral("FTestowa"));
    b.Rozciagliwa = true;
    QRect seen;
    // A separate instance that was never moved: its bounds can come only from the ini file.
    runModal(b, [&] { seen = b.geometry(); });
    EXPECT_EQ(seen, QRect(40, 50, 500, 300));
}

TEST_F(FormPositionMemory, MaximizedWindowKeepsItsNormalBoundsUnderneath)
{
    UserIni.WriteString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("Left"), QStringLiteral("30"));
    UserIni.WriteString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("Top"), QStringLiteral("30"));
    UserIni.WriteString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("Width"), QStringLiteral("400"));
    UserIni.WriteString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("Height"), QStringLiteral("250"));
    // State 2 stands for a maximized window; the test above gets 0 for a normal one.
    UserIni.WriteString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("State"), QStringLiteral("2"));
    TFFormatka a;
    a.setObjectName(QStringLiteral("FTestowa"));
    a.Rozciagliwa = true;
    bool maximized = false;
    runModal(a, [&] {
        // Read while the window is shown, since the check itself runs after it has closed.
        maximized = a.isMaximized();
        a.done(mrCancel);
    });
    EXPECT_TRUE(maximized);
    // Closed maximized: the normal bounds stay as they were.
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("Width"), {}),
              QStringLiteral("400"));
    EXPECT_EQ(UserIni.ReadString(QStringLiteral("FORM_POS FTestowa"), QStringLiteral("State"), {}),
              QStringLiteral("2"));
}

TEST(FormSnapshot, WritesAJpegIntoTheFolder)
{
    QTemporaryDir dir;
    TFFormatka a;
    a.setWindowTitle(QStringLiteral("Kontrahent"));
    QString plik;
    runModal(a, [&] { plik = a.WykonajFotografieDo(dir.path()); });
    ASSERT_FALSE(plik.isEmpty());
    EXPECT_TRUE(plik.startsWith(dir.path() + QStringLiteral("/Program_Kontrahent_")));
    EXPECT_TRUE(plik.endsWith(QStringLiteral(".jpg")));
    QImageReader reader(plik);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    // Decoding the file shows that it holds an image and not just the right name.
    EXPECT_FALSE(reader.read().isNull());
}

TEST(FormSnapshot, MissingFolderIsReportedAndNothingSaved)
{
    RecordingPresenter boxes;
    TFFormatka a;
    // An empty name is the failure result; the user learns the reason from the message.
    EXPECT_EQ(a.WykonajFotografieDo(QStringLiteral("/nie/ma/takiego")), QString());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text,
              QStringLiteral("Folder /nie/ma/takiego nie istnieje; nie można zapisać obrazu formatki. "));
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Informacja"));
}

TEST(FormSnapshot, NameStaysInsideTheFolder)
{
    // Slashes and backslashes in both names become underscores, so neither name can lead into
    // another folder: A/B gives A_B and ..\x/y gives .._x_y. Dots stay as they are. The time
    // follows from year to second, 6 May 2024 07:08:09 giving 20240506070809.
    EXPECT_EQ(NazwaPlikuZrzutu(QStringLiteral("/tmp/z"), QStringLiteral("A/B"),
                               QStringLiteral("..\\x/y"), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))),
              QStringLiteral("/tmp/z/A_B_.._x_y_20240506070809.jpg"));
}

} // namespace
} // namespace qx
