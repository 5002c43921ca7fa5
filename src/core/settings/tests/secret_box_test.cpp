// SPDX-License-Identifier: GPL-3.0-or-later
// The protected form of the archive password.
#include "secret_box.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qx::detail;

class SecretBoxTest : public ::testing::Test {
protected:
    void SetUp() override { UstawPlikKlucza(dir.filePath(QStringLiteral("klucz"))); }
    void TearDown() override { UstawPlikKlucza({}); }
    QTemporaryDir dir;
};

TEST_F(SecretBoxTest, RoundTripsAndHidesTheText)
{
    for (const QString& plain : {QString(), QStringLiteral("tajne"), QStringLiteral("Zażółć 'x'; --"),
                                QString(56, u'ą')}) {   // 112 bytes: the longest that fits
        const QString stored = ChronTekst(plain);
        EXPECT_TRUE(JestChroniony(stored));
        EXPECT_LE(stored.size(), 200) << "fits Wartosc";
        if (!plain.isEmpty()) {
            EXPECT_FALSE(stored.contains(plain));
        }
        EXPECT_EQ(OdkryjTekst(stored), plain);
    }
    EXPECT_NE(ChronTekst(QStringLiteral("a")), ChronTekst(QStringLiteral("a")));
}

TEST_F(SecretBoxTest, KeyFileIsTheOwnersOnly)
{
    ChronTekst(QStringLiteral("a"));
    EXPECT_EQ(QFile::permissions(dir.filePath(QStringLiteral("klucz"))),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser);
}

TEST_F(SecretBoxTest, AlteredOrForeignTextGivesNothing)
{
    const QString stored = ChronTekst(QStringLiteral("tajne hasło"));
    QString altered = stored;
    altered[10] = altered[10] == u'A' ? u'B' : u'A';
    EXPECT_EQ(OdkryjTekst(altered), std::nullopt);
    EXPECT_EQ(OdkryjTekst(QStringLiteral("QXP1:***")), std::nullopt);

    UstawPlikKlucza(dir.filePath(QStringLiteral("inny-klucz")));
    ChronTekst(QStringLiteral("x"));
    EXPECT_EQ(OdkryjTekst(stored), std::nullopt);
}

TEST_F(SecretBoxTest, PlainTextIsNotTheProtectedForm)
{
    EXPECT_FALSE(JestChroniony(QStringLiteral("hasło")));
    EXPECT_EQ(OdkryjTekst(QStringLiteral("hasło")), std::nullopt);
}

} // namespace
