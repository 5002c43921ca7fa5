// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's buttons follow the user's rights for one show.
#include "core/messages/recording_presenter.h"
#include "reports/results/wyniki.h"
#include "rights_fixture.h"
#include <QTimer>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class WynikiRightsTest : public RightsDbTest {};

TEST_P(WynikiRightsTest, ButtonsWithoutTheRightAreHiddenForOneShowOnly)
{
    addUser(2000, {2});
    login(2000);
    enterFirm(5);
    grant(2, QStringLiteral("RV.Test.Wyslij"), 1);
    RecordingPresenter messages;
    TFWyniki okno;

    struct Seen {
        bool send, sendLabel, save, print;
    };
    auto showAndLook = [&](auto show) {
        Seen seen{};
        QTimer::singleShot(0, &okno, [&] {
            seen = {okno.BSend->isVisible(), okno.LSend->isVisible(), okno.BSave->isVisible(),
                    okno.BDrukuj->isVisible()};
            okno.BOK->click();
        });
        show();
        return seen;
    };
    const Seen limited = showAndLook([&] {
        okno.UstawUprawnieniaIPokaz(QStringLiteral("RV.Test.Wyslij"), QStringLiteral("RV.Test.Zapisz"),
                                    QStringLiteral("RV.Test.Drukuj"));
    });
    EXPECT_TRUE(limited.send);
    EXPECT_TRUE(limited.sendLabel);
    EXPECT_FALSE(limited.save);
    EXPECT_FALSE(limited.print);
    EXPECT_TRUE(messages.messages().isEmpty()) << "asked without a message";

    const Seen next = showAndLook([&] { okno.Pokaz(); });
    EXPECT_TRUE(next.send);
    EXPECT_TRUE(next.save);
    EXPECT_TRUE(next.print);
}

INSTANTIATE_TEST_SUITE_P(Db, WynikiRightsTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
