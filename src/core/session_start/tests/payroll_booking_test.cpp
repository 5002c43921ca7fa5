// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll booking type of the current firm.
#include "core/session_start/session_start.h"
#include "session_start_fixture.h"

namespace {

class PayrollBooking : public qx::test::SessionStartTest {
protected:
    void SetUp() override
    {
        SessionStartTest::SetUp();
        edit().exec(QStringLiteral("INSERT INTO rv_dane_firmy (id, typ_ksiegowania_plac) VALUES (5, 2)"));
        connect();
    }
};

TEST_P(PayrollBooking, AStoredTypeIsGivenWithoutAsking)
{
    qx::AktualnaFirma.Id = 5;
    int opened = 0;
    EXPECT_EQ(qx::PayrollBookingType(*dm, true, [&] { ++opened; }), 2);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(recorder->messages().isEmpty());
}

TEST_P(PayrollBooking, MissingTypeAsksOnceOpensTheParametersAndReadsAgain)
{
    qx::AktualnaFirma.Id = 6;
    int opened = 0;
    EXPECT_EQ(qx::PayrollBookingType(*dm, false, [&] { ++opened; }), 0);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(recorder->messages().isEmpty());

    // The user saves nothing: 0, asked once.
    EXPECT_EQ(qx::PayrollBookingType(*dm, true, [&] { ++opened; }), 0);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(recorder->messages().size(), 1);
    EXPECT_EQ(recorder->messages()[0].text, QStringLiteral("Wybierz sposób księgowania płac dla aktualnej firmy"));
    EXPECT_EQ(recorder->messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(recorder->messages()[0].flags, 64);

    // The user saves a type: that one comes back.
    recorder->clear();
    EXPECT_EQ(qx::PayrollBookingType(*dm, true, [&] {
                  ++opened;
                  dm->EditConnection.Execute(QStringLiteral("INSERT INTO rv_dane_firmy (id, typ_ksiegowania_plac) VALUES (6, 3)"));
              }),
              3);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(recorder->messages().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, PayrollBooking, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
