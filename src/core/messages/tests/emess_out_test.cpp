// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/emess_out.h"

#include <QObject>
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(EMessOut, MessageOnly)
{
    const EMessOut e(QStringLiteral("Brak prawa"));
    EXPECT_EQ(e.message(), QStringLiteral("Brak prawa"));
    EXPECT_STREQ(e.what(), "Brak prawa");
    EXPECT_TRUE(e.Control.isNull());
    EXPECT_TRUE(e.TabSheet.isNull());
    EXPECT_TRUE(e.Caption.isEmpty());
    EXPECT_EQ(e.Flags, 48);
}

struct FiveArgCase {
    const char* name;
    const char* message;
    const char* caption;
    int flags;
    const char* expectedCaption;
    int expectedFlags;
};

void PrintTo(const FiveArgCase& c, std::ostream* os) { *os << c.name; }

class EMessOutFiveArgs : public ::testing::TestWithParam<FiveArgCase> {};

TEST_P(EMessOutFiveArgs, CaptionAndFlags)
{
    const FiveArgCase& c = GetParam();
    QObject control;
    QObject page;
    const EMessOut e(&control, &page, QString::fromUtf8(c.message), QString::fromUtf8(c.caption), c.flags);
    EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    EXPECT_EQ(e.Caption, QString::fromUtf8(c.expectedCaption));
    EXPECT_EQ(e.Flags, c.expectedFlags);
    EXPECT_EQ(e.Control.data(), &control);
    EXPECT_EQ(e.TabSheet.data(), &page);
}

const FiveArgCase kCases[] = {
    {"DefaultsFilledIn", "Podaj nazwę", "", 0, "Uwaga !", 48},
    {"OwnCaptionAndFlagsKept", "Podaj nazwę", "Błąd", 16, "Błąd", 16},
    {"OwnCaptionDefaultFlags", "Podaj nazwę", "Błąd", 0, "Błąd", 48},
    {"DefaultCaptionOwnFlags", "Podaj nazwę", "", 64, "Uwaga !", 64},
    {"EmptyMessageKeepsZeroFlags", "", "", 0, "", 0},
    {"EmptyMessageKeepsGiven", "", "Tytuł", 36, "Tytuł", 36},
};
INSTANTIATE_TEST_SUITE_P(Cases, EMessOutFiveArgs, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EMessOut, CopiesCarryEveryMemberAndDoNotOwnTheObjects)
{
    auto control = std::make_unique<QObject>();
    QObject page;
    EMessOut copy(QStringLiteral("x"));
    try {
        throw EMessOut(control.get(), &page, QStringLiteral("Zła data"), QStringLiteral("Daty"), 64);
    } catch (const EMessOut& caught) {
        copy = caught;
    }
    EXPECT_EQ(copy.message(), QStringLiteral("Zła data"));
    EXPECT_EQ(copy.Caption, QStringLiteral("Daty"));
    EXPECT_EQ(copy.Flags, 64);
    EXPECT_EQ(copy.Control.data(), control.get());
    EXPECT_EQ(copy.TabSheet.data(), &page);
    control.reset();  // a window closed before the catch: no dangling pointer
    EXPECT_TRUE(copy.Control.isNull());
}

} // namespace
} // namespace qx
