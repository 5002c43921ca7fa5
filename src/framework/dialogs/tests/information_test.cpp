// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/information.h"

#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// odpowiedz is what the scripted message box returns and wynik what the caller gets; they differ
// when the box's answer belongs to a button that has no caption. flagi is the set of flags the box
// must be asked with.
struct InformacjaCase {
    const char* name;
    QString b1, b3, b4;
    int flagi;
    int odpowiedz;
    int wynik;
};

class InformacjaPrzezPrezentera : public ::testing::TestWithParam<InformacjaCase> {};

TEST_P(InformacjaPrzezPrezentera, AnswersWithAShownButton)
{
    const InformacjaCase& c = GetParam();
    // Must exist before the call, as it takes the box and answers it from this list.
    RecordingPresenter boxes({c.odpowiedz});
    EXPECT_EQ(PokazInformacje(QStringLiteral("Decyzja"), QStringLiteral("Archiwizacja"),
                              QStringLiteral("Wykonać?"), QString(), c.b1, QString(), c.b3, c.b4, 0),
              c.wynik);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Decyzja"));
    // The title and the text are joined by an empty line; the empty second text adds nothing.
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Archiwizacja\n\nWykonać?"));
    EXPECT_EQ(boxes.messages()[0].flags, c.flagi);
}

// The first caption maps to Cancel, the third to Yes and the fourth to No. With "Nie" and "Jutro"
// the box still has a No button, but no fourth caption stands behind it, so IDNO comes back as
// IDCANCEL.
INSTANTIATE_TEST_SUITE_P(
    Buttons, InformacjaPrzezPrezentera,
    ::testing::Values(
        InformacjaCase{"OnlyOk", {}, {}, {}, MB_ICONINFORMATION | MB_OK, IDOK, IDOK},
        InformacjaCase{"OkAndCancel", "Nie", {}, {}, MB_ICONQUESTION | MB_OKCANCEL, IDCANCEL, IDCANCEL},
        InformacjaCase{"ThirdButton", "Nie", "Jutro", {}, MB_ICONQUESTION | MB_YESNOCANCEL, IDYES, IDYES},
        InformacjaCase{"HiddenFourthCountsAsClosing", "Nie", "Jutro", {},
                       MB_ICONQUESTION | MB_YESNOCANCEL, IDNO, IDCANCEL},
        InformacjaCase{"FourthWithoutFirst", {}, {}, "Inna", MB_ICONQUESTION | MB_YESNO, IDNO, IDNO},
        InformacjaCase{"NobodyThere", {}, "Tak", "Nie", MB_ICONQUESTION | MB_YESNO,
                       OdpowiedzBezUzytkownika(MB_YESNO), IDNO}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Informacja, InstalledWindowTakesTheQuestion)
{
    struct Okno final : TOknoInformacji {
        TPytanieInformacji ostatnie;
        int Pokaz(const TPytanieInformacji& p) override
        {
            // Keeps a copy, so the question can be checked after the call has returned.
            ostatnie = p;
            return IDYES;
        }
    } okno;
    // The window is a local object, so the previous one is put back before the test ends.
    TOknoInformacji* poprzednie = UstawOknoInformacji(&okno);
    RecordingPresenter boxes;
    EXPECT_EQ(PokazInformacje(QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("a"),
                              QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("4"), 3),
              IDYES);
    // An installed window takes the question completely; no message box follows.
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(okno.ostatnie.B4, QStringLiteral("4"));
    EXPECT_EQ(okno.ostatnie.Focus, 3);
    // The setter returns the window it replaces, here the local one.
    EXPECT_EQ(UstawOknoInformacji(poprzednie), &okno);
}

} // namespace
} // namespace qx
