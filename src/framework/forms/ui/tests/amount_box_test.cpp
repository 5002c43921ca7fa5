// SPDX-License-Identifier: GPL-3.0-or-later
// The amount box refuses typing or pasting past the largest amount.
#include "framework/forms/widgets.h"

#include <QTest>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Types amounts key by key into an amount box and checks what is left, then inserts whole texts at
// once. A refused key leaves the text before it standing: the ninth 9 of "999999999" is dropped
// and eight remain.
TEST(AmountBox, TypingPastTheLargestAmountIsRefused)
{
    struct Przypadek {
        const char* wpisane;
        const char* zostaje;
    } przypadki[] = {
        {"99999999,99", "99999999,99"},
        {"999999999", "99999999"},
        {"-100000000", "-10000000"},
        {"99 999 999,999", "99 999 999,99"},
    };
    for (const auto& p : przypadki) {
        TQXNumEdit e;
        e.clear();
        QTest::keyClicks(&e, QString::fromUtf8(p.wpisane));
        EXPECT_EQ(e.text(), QString::fromUtf8(p.zostaje)) << p.wpisane;
    }
    TQXNumEdit e;
    e.clear();
    // An insert is taken or refused as a whole, so nothing of the oversized amount stays; the
    // largest amount itself still fits.
    e.insert(QStringLiteral("1 000 000 000"));
    EXPECT_TRUE(e.text().isEmpty());
    e.insert(QStringLiteral("99 999 999,99"));
    EXPECT_EQ(e.Kwota(), NajwiekszaKwota);
}

} // namespace
} // namespace qx
