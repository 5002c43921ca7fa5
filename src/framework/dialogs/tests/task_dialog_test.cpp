// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/task_dialog.h"

#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// A control that keeps what it was given and reports a scripted button.
class FakeDialog final : public TXTaskDialog {
public:
    // The id that ShowDialog reports; it stays in force for later showings until a test changes
    // it.
    int odpowiedz = 0;
    int pokazan = 0;
    int ShowDialog() override
    {
        ++pokazan;
        // Copies just the dialog properties at the moment of showing, so the tests look at what
        // the user would have seen, whatever happens to the dialog afterwards. The cast selects
        // the assignment of the base class, which leaves the counter and the scripted answer out.
        static_cast<TXTaskDialog&>(kopia) = *this;
        return odpowiedz;
    }
    // Serves as a store of properties; its own ShowDialog is not called by these tests.
    struct Kopia final : TXTaskDialog {
        int ShowDialog() override { return 0; }
    } kopia;
};

// One expected button: the flag that asks for it, the caption with its "&" access key, and the id
// the control reports when it is pressed.
struct PrzyciskCase {
    int flaga;
    QString podpis;
    int id;
};

TEST(TaskDialog, EveryFlagAddsItsButtonInOrder)
{
    // The row order is the expected button order. Cancel and Close share IDCANCEL, so a caller
    // cannot tell them apart by the answer.
    const QList<PrzyciskCase> tabela = {
        {TD_OK, QStringLiteral("&OK"), IDOK},          {TD_TAK, QStringLiteral("&Tak"), IDYES},
        {TD_NIE, QStringLiteral("&Nie"), IDNO},        {TD_ANULUJ, QStringLiteral("&Anuluj"), IDCANCEL},
        {TD_POWTORZ, QStringLiteral("&Powtórz"), IDRETRY}, {TD_ZAMKNIJ, QStringLiteral("&Zamknij"), IDCANCEL},
    };
    FakeDialog d;
    // 63 has its six lowest bits set, and the test expects one button for each of the six rows.
    PokazTaskDialog(d, 64, 63, {}, {}, {}, {}, {});
    // Has to stop the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(d.kopia.Buttons.size(), tabela.size());
    for (int i = 0; i < tabela.size(); ++i) {
        EXPECT_EQ(d.kopia.Buttons[i].Caption, tabela[i].podpis);
        EXPECT_EQ(d.kopia.Buttons[i].Id, tabela[i].id);
    }
    // Each flag alone: its button, and pressing it gives its answer.
    for (const PrzyciskCase& c : tabela) {
        SCOPED_TRACE(c.flaga);
        d.odpowiedz = c.id;
        EXPECT_EQ(PokazTaskDialog(d, 64, c.flaga, {}, {}, {}, {}, {}), c.id);
        // The same dialog object is shown again and again, so a count of one also proves that the
        // buttons of the earlier showing are gone.
        ASSERT_EQ(d.kopia.Buttons.size(), 1);
        EXPECT_EQ(d.kopia.Buttons[0].Caption, c.podpis);
    }
}

TEST(TaskDialog, AnswerOfNoButtonGivesMinusOne)
{
    FakeDialog d;
    // 0 stands for no button, IDYES is a real id but was not offered beside OK and Cancel, and 99
    // belongs to no button. An answer counts only if its button was shown.
    for (const int odpowiedz : {0, IDYES, 99}) {
        d.odpowiedz = odpowiedz;
        EXPECT_EQ(PokazTaskDialog(d, 48, TD_OK | TD_ANULUJ, {}, {}, {}, {}, {}), -1) << odpowiedz;
    }
    d.odpowiedz = IDOK;
    // Without flags there is no button at all, so even IDOK, accepted from a dialog that offers
    // OK, gives -1.
    EXPECT_EQ(PokazTaskDialog(d, 48, 0, {}, {}, {}, {}, {}), -1);
    EXPECT_TRUE(d.kopia.Buttons.isEmpty());
}

struct IkonaCase {
    int ikona;
    QString tytul;
    int mainIcon;
};

TEST(TaskDialog, PropertiesOfAShowing)
{
    // The icon code is compared as a whole, not bit by bit: 33 contains the bit of 32, yet it gets
    // neither the question title nor an icon.
    const QList<IkonaCase> tabela = {{16, QStringLiteral("Błąd"), TD_IKONA_BLAD},
                                     {32, QStringLiteral("Pytanie"), TD_IKONA_PYTANIE},
                                     {48, QStringLiteral("Ostrzeżenie"), TD_IKONA_OSTRZEZENIE},
                                     {64, QStringLiteral("Informacja"), TD_IKONA_INFORMACJA},
                                     {0, QString(), TD_IKONA_BRAK},
                                     {33, QString(), TD_IKONA_BRAK}};
    FakeDialog d;
    for (const IkonaCase& c : tabela) {
        SCOPED_TRACE(c.ikona);
        d.DialogWidth = 123;  // left from an earlier showing: Reset clears it
        // The window title is passed empty, so the expected titles are the ones derived from the
        // icon code.
        PokazTaskDialog(d, c.ikona, TD_OK, QStringLiteral("treść"), {}, {}, QStringLiteral("Więcej"),
                        QStringLiteral("<TextBlock>x</TextBlock>"), 0);
        const TXTaskDialog& k = d.kopia;
        EXPECT_EQ(k.WindowTitle, c.tytul);
        EXPECT_EQ(k.MainIcon, c.mainIcon);
        EXPECT_EQ(k.CommonButtons, 0);
        EXPECT_TRUE(k.ExpandFooterArea);
        EXPECT_TRUE(k.MessageBoxStyle);
        EXPECT_EQ(k.DialogWidth, 0);
        EXPECT_EQ(k.ContentText, QStringLiteral("treść"));
        EXPECT_EQ(k.ExpandedControlText, QStringLiteral("Więcej"));
        EXPECT_EQ(k.ExpandedInformationText, QStringLiteral("<TextBlock>x</TextBlock>"));
        // The empty instruction still is the blue text block.
        EXPECT_EQ(k.MainInstructionText,
                  QStringLiteral("<TextBlock FontSize=\"14\" TextWrapping=\"Wrap\" "
                                 "Foreground =\"#2492FF\"></TextBlock>"));
    }
    // A title given by the caller wins over the "Pytanie" that code 32 would supply, and the last
    // argument becomes the dialog width.
    PokazTaskDialog(d, 32, TD_TAK, {}, QStringLiteral("Własny"), QStringLiteral("Czy?"), {}, {}, 400);
    EXPECT_EQ(d.kopia.WindowTitle, QStringLiteral("Własny"));
    EXPECT_EQ(d.kopia.DialogWidth, 400);
    EXPECT_EQ(d.kopia.MainInstructionText,
              QStringLiteral("<TextBlock FontSize=\"14\" TextWrapping=\"Wrap\" "
                             "Foreground =\"#2492FF\">Czy?</TextBlock>"));
}

TEST(TaskDialog, MainDialogIsTheInstalledOne)
{
    FakeDialog d;
    d.odpowiedz = IDRETRY;
    // The installed pointer refers to a local object, so the previous dialog has to be put back
    // before the test ends; otherwise later callers would use a destroyed one.
    TXTaskDialog* poprzedni = UstawGlownyTaskDialog(&d);
    EXPECT_EQ(PokazTaskDialogGlowny(16, TD_POWTORZ | TD_ANULUJ, {}, {}, {}, {}, {}), IDRETRY);
    EXPECT_EQ(d.pokazan, 1);
    // Restores the previous dialog and, through the returned pointer, proves that the fake was the
    // installed one until now.
    EXPECT_EQ(UstawGlownyTaskDialog(poprzedni), &d);
    EXPECT_NE(&GlownyTaskDialog(), static_cast<TXTaskDialog*>(&d));
}

// Without a window on the screen the messages are message boxes of the
// presenter; the table is what a service's test sees and answers.
struct KomunikatOknaCase {
    const char* name;
    int ikona;
    QString tytul;
    int flagi;
    // What the scripted message box answers. It differs from the expected result when that answer
    // fits no button of the dialog.
    int odpowiedz;
    int wynik;
};

class PrzezPrezentera : public ::testing::TestWithParam<KomunikatOknaCase> {};

TEST_P(PrzezPrezentera, AnswersLikeAMessageBox)
{
    const KomunikatOknaCase& c = GetParam();
    // The presenter is not handed to the call below: constructing it is enough to receive the
    // message box.
    RecordingPresenter boxes({c.odpowiedz});
    EXPECT_EQ(PokazKomunikatTaskDialog(c.ikona, QStringLiteral("Treść"), QStringLiteral("Instrukcja")),
              c.wynik);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].caption, c.tytul);
    EXPECT_EQ(boxes.messages()[0].flags, c.flagi);
    // A message box has a single text, so the instruction comes first and the content follows
    // after an empty line.
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Instrukcja\n\nTreść"));
}

// Code 32 offers Yes and No, 48 OK and Cancel, 16 and 64 just OK. An OK answer to a question
// therefore gives -1. Code 0 still shows a box with OK, but the dialog behind it has no button, so
// its OK gives -1 too.
INSTANTIATE_TEST_SUITE_P(
    Codes, PrzezPrezentera,
    ::testing::Values(
        KomunikatOknaCase{"QuestionYes", 32, QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO, IDYES, IDYES},
        KomunikatOknaCase{"QuestionNo", 32, QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO, IDNO, IDNO},
        KomunikatOknaCase{"QuestionUnanswerable", 32, QStringLiteral("Pytanie"),
                      MB_ICONQUESTION | MB_YESNO, IDOK, -1},
        KomunikatOknaCase{"WarningOk", 48, QStringLiteral("Ostrzeżenie"), MB_ICONWARNING | MB_OKCANCEL, IDOK, IDOK},
        KomunikatOknaCase{"WarningCancel", 48, QStringLiteral("Ostrzeżenie"), MB_ICONWARNING | MB_OKCANCEL,
                      IDCANCEL, IDCANCEL},
        KomunikatOknaCase{"Error", 16, QStringLiteral("Błąd"), MB_ICONERROR | MB_OK, IDOK, IDOK},
        KomunikatOknaCase{"Information", 64, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK, IDOK, IDOK},
        KomunikatOknaCase{"OtherCodeHasNoButton", 0, QString(), MB_OK, IDOK, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaskDialog, PresenterButtonsAndText)
{
    // The three answers are used up in order, one for each call below.
    RecordingPresenter boxes({IDCANCEL, IDOK, IDYES});
    // "&Zamknij" alone takes whatever the single-button box answers.
    EXPECT_EQ(PokazTaskDialogGlowny(64, TD_ZAMKNIJ, {}, {}, QStringLiteral("I"), {}, {}), IDCANCEL);
    // This time the box answers IDOK, and the result is still IDCANCEL, the id of the Close
    // button.
    EXPECT_EQ(PokazTaskDialogGlowny(64, TD_ZAMKNIJ, {}, {}, QStringLiteral("I"), {}, {}), IDCANCEL);
    EXPECT_EQ(PokazTaskDialogGlowny(32, TD_TAK | TD_NIE | TD_ANULUJ, QStringLiteral("a < b"), {},
                                    QStringLiteral("Czy?"), QStringLiteral("Więcej"),
                                    QStringLiteral("<TextBlock>x<LineBreak/>y</TextBlock>")),
              IDYES);
    ASSERT_EQ(boxes.messages().size(), 3);
    EXPECT_EQ(boxes.messages()[2].flags, MB_ICONQUESTION | MB_YESNOCANCEL);
    // The content is kept as typed, while the details are flattened from markup, their line break
    // becoming a new line. The caption of the details switch does not appear in the text.
    EXPECT_EQ(boxes.messages()[2].text, QStringLiteral("Czy?\n\na < b\n\nx\ny"));
}

} // namespace
} // namespace qx
