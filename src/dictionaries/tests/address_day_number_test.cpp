// SPDX-License-Identifier: GPL-3.0-or-later
// The day number the shared address tables keep beside a first day, and the
// variants of the address card.
#include "dictionaries/address_card.h"
#include <gtest/gtest.h>

namespace {

// Checks the address card's functions that need no database: the day number of a date, the object
// type and variant an address opens as, and the generated insert and update texts.
struct DzienDataOd {
    QDate data;
    qint64 numer;
};

TEST(AddressDayNumber, IsCountedFrom28December1800)
{
    // 28 December 1800 is day 0 and each day adds one: 2024-02-29 is 81512 and 2024-03-01 is
    // 81513.
    const DzienDataOd przypadki[] = {
        {QDate(2000, 1, 1), 72687},
        {QDate(2024, 3, 1), 81513},
        {QDate(1900, 1, 1), 36163},
        {QDate(1800, 12, 28), 0},
        {QDate(2024, 2, 29), 81512},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(qx::DataOdAdresu(p.data), p.numer) << p.data.toString(Qt::ISODate).toStdString();
}

TEST(AddressDayNumber, AnInvalidDateIsRefused)
{
    EXPECT_THROW(qx::DataOdAdresu(QDate()), std::invalid_argument);
}

TEST(AddressVariants, OpenAsTheirObjectTypes)
{
    EXPECT_EQ(qx::TypObiektuWariantuAdresu(87), 15);
    EXPECT_EQ(qx::TypObiektuWariantuAdresu(14), 14);
    EXPECT_EQ(qx::TypObiektuWariantuAdresu(3), 0);
    // The caller's variant counts only for its own type.
    EXPECT_EQ(qx::WariantDlaTypu(15, 87), 87);
    // Variant 87 opens as type 15 and is therefore kept for it; 14 does not, so type 15 falls back
    // to its own number.
    EXPECT_EQ(qx::WariantDlaTypu(15, 14), 15);
    EXPECT_EQ(qx::WariantDlaTypu(86, 15), 86);
}

TEST(AddressVariants, EveryInsertedColumnHasItsParameter)
{
    for (int w : {14, 15, 50, 86, 87}) {
        const QString sql = qx::PolecenieWstawieniaAdresu(w);
        // The name must be followed by a comma or end the text. A plain search for :parID would
        // also succeed inside :parID_FIRMY and hide a missing parameter.
        for (const QString& k : qx::KolumnyWstawianiaAdresu(w))
            EXPECT_TRUE(sql.contains(QStringLiteral(":par") + k + u',') || sql.endsWith(QStringLiteral(":par") + k))
                << w << " " << k.toStdString();
        const QString update = qx::PolecenieAktualizacjiAdresu(w);
        // The text must end with the key condition, so that the update is limited to the row of
        // that identifier.
        EXPECT_TRUE(update.endsWith(QStringLiteral(" = :parID"))) << update.toStdString();
    }
}

} // namespace
