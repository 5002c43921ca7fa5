// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/ui/application_exception.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qx {
namespace {

struct HandlerCase {
    const char* name;
    const char* message;
    bool shown;
    const char* text;
};

void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }

class ApplicationExceptionTest : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(ApplicationExceptionTest, ShowsTranslatedTextUnderUwaga)
{
    const HandlerCase& c = GetParam();
    RecordingPresenter rec;
    ApplicationException(std::runtime_error(c.message));
    if (!c.shown) {
        EXPECT_TRUE(rec.messages().isEmpty());
        return;
    }
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(rec.messages()[0].flags, 48);
}

const HandlerCase kHandlerCases[] = {
    {"OperationAbortedDropped", "Operation aborted by user", false, ""},
    {"OperationAbortedBehindPrefix",
     "[Microsoft][ODBC SQL Server Driver][SQL Server]Operation aborted", false, ""},
    {"KeyViolationTranslated",
     "[Microsoft][ODBC SQL Server Driver][SQL Server]Violation of UNIQUE KEY constraint 'AK_KRAJE_NAZWA_KRAJE'",
     true, "Istnieje już kraj z taką nazwą !"},
    {"LockTimeoutTranslated", "canceling statement: Upłynął limit czasu blokady", true,
     "Rekord jest aktualnie zablokowany"},
    {"InformationPassedThrough", "[INFORMACJA]Okres jest zamknięty", true, "Okres jest zamknięty"},
    {"UnknownShownWithoutPrefix",
     "[Microsoft][ODBC SQL Server Driver][SQL Server]Invalid object name 'RV_X'.", true,
     "Invalid object name 'RV_X'."},
};
INSTANTIATE_TEST_SUITE_P(Cases, ApplicationExceptionTest, ::testing::ValuesIn(kHandlerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ApplicationException, EMessOutShowsItsOwnTextUnderUwaga)
{
    RecordingPresenter rec;
    try {
        throw EMessOut(nullptr, nullptr, QStringLiteral("Brak prawa do tej operacji"),
                       QStringLiteral("Prawa"), 16);
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Brak prawa do tej operacji"));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(rec.messages()[0].flags, 48);
}

TEST(ApplicationException, ObserverSeesEveryExceptionBeforeItIsShown)
{
    RecordingPresenter rec;
    QStringList seen;
    const ObserwatorWyjatkow poprzedni = UstawObserwatoraWyjatkow([&](const std::exception& e) {
        seen << QString::fromUtf8(e.what());
        EXPECT_TRUE(rec.messages().isEmpty());
    });
    ApplicationException(std::runtime_error("Operation aborted"));
    EXPECT_TRUE(WykonajZKomunikatem([] { throw std::runtime_error("awaria"); }) == false);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Operation aborted"), QStringLiteral("awaria")}));
    EXPECT_TRUE(UstawObserwatoraWyjatkow(poprzedni));
    seen.clear();
    rec.clear();
    ApplicationException(std::runtime_error("awaria"));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(rec.messages().size(), 1);
}

} // namespace
} // namespace qx
