// SPDX-License-Identifier: GPL-3.0-or-later
// Salted PBKDF2 hashes of passwords and their constant-time comparison.
#include "core/login/password_hash.h"
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <gtest/gtest.h>
#include <functional>

namespace {

using qx::EncodePWD;
using qx::IsCorrectPWD;
using qx::StoredPassword;

// Few iterations where the count is not what a test is about.
constexpr int kFast = 1000;

TEST(PasswordHash, AcceptsExactlyThePasswordEncodedForThatUser)
{
    const StoredPassword stored = EncodePWD(QStringLiteral("Zażółć gęślą jaźń 1"), 1000001, kFast);
    EXPECT_TRUE(IsCorrectPWD(QStringLiteral("Zażółć gęślą jaźń 1"), stored, 1000001));
    EXPECT_FALSE(IsCorrectPWD(QStringLiteral("Zażółć gęślą jaźń 2"), stored, 1000001));
    EXPECT_FALSE(IsCorrectPWD(QStringLiteral("zażółć gęślą jaźń 1"), stored, 1000001));
    EXPECT_FALSE(IsCorrectPWD(QString(), stored, 1000001));
    // The same hash on another user's row does not log him in.
    EXPECT_FALSE(IsCorrectPWD(QStringLiteral("Zażółć gęślą jaźń 1"), stored, 1000002));
}

TEST(PasswordHash, AnEmptyPasswordIsHashedLikeAnyOther)
{
    const StoredPassword stored = EncodePWD(QString(), 7, kFast);
    EXPECT_TRUE(IsCorrectPWD(QString(), stored, 7));
    EXPECT_FALSE(IsCorrectPWD(QStringLiteral(" "), stored, 7));
}

TEST(PasswordHash, DefaultIsPbkdf2Sha256WithARandomSaltAndStoredCount)
{
    const StoredPassword a = EncodePWD(QStringLiteral("tajne"), 5);
    const StoredPassword b = EncodePWD(QStringLiteral("tajne"), 5);
    EXPECT_GE(a.iterations, 100000);
    EXPECT_EQ(a.iterations, qx::PasswordIterations);
    const QByteArray salt = QByteArray::fromBase64(a.salt);
    EXPECT_GE(salt.size(), 16);
    EXPECT_NE(a.salt, b.salt);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_FALSE(a.hash.contains("tajne"));

    // Recomputed independently from what is stored: the hash is the
    // digestor's over the salt and the user id, nothing weaker.
    const QByteArray expected = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, QByteArrayLiteral("tajne"), salt + ":5", a.iterations, 32);
    EXPECT_EQ(QByteArray::fromBase64(a.hash), expected);
}

TEST(PasswordHash, TheStoredCountIsTheOneUsed)
{
    StoredPassword stored = EncodePWD(QStringLiteral("abc"), 3, kFast);
    ASSERT_TRUE(IsCorrectPWD(QStringLiteral("abc"), stored, 3));
    stored.iterations = kFast + 1;
    EXPECT_FALSE(IsCorrectPWD(QStringLiteral("abc"), stored, 3));
}

struct Damage {
    const char* name;
    std::function<void(StoredPassword&)> apply;
    bool checkable = false;   // still a well-formed hash, only not this one
};

class DamagedHash : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedHash, MatchesNoPassword)
{
    StoredPassword stored = EncodePWD(QStringLiteral("haslo"), 11, kFast);
    GetParam().apply(stored);
    EXPECT_FALSE(IsCorrectPWD(QStringLiteral("haslo"), stored, 11));
    EXPECT_FALSE(IsCorrectPWD(QString(), stored, 11));
}

// A value that cannot be checked costs the one derivation a real check of
// the program's own hashes costs, not less.
TEST_P(DamagedHash, CostsExactlyOneDerivation)
{
    StoredPassword stored = EncodePWD(QStringLiteral("haslo"), 11, kFast);
    GetParam().apply(stored);
    const qx::PasswordDerivationTally before = qx::PasswordDerivations();
    EXPECT_FALSE(IsCorrectPWD(QStringLiteral("haslo"), stored, 11));
    const qx::PasswordDerivationTally after = qx::PasswordDerivations();
    EXPECT_EQ(after.count - before.count, 1u);
    EXPECT_EQ(after.iterations - before.iterations,
              quint64(GetParam().checkable ? kFast : qx::PasswordIterations));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHash,
    ::testing::Values(
        Damage{"NoHash", [](StoredPassword& s) { s.hash.clear(); }},
        Damage{"NoSalt", [](StoredPassword& s) { s.salt.clear(); }},
        Damage{"ZeroIterations", [](StoredPassword& s) { s.iterations = 0; }},
        Damage{"NegativeIterations", [](StoredPassword& s) { s.iterations = -5; }},
        Damage{"HashNotBase64", [](StoredPassword& s) { s.hash = "%%%%"; }},
        Damage{"HashCut", [](StoredPassword& s) {
                   s.hash = QByteArray::fromBase64(s.hash).left(31).toBase64();
               }},
        Damage{"HashOneBitOff", [](StoredPassword& s) {
                   QByteArray raw = QByteArray::fromBase64(s.hash);
                   raw[31] = char(raw[31] ^ 1);
                   s.hash = raw.toBase64();
               }, true},
        Damage{"OtherSalt", [](StoredPassword& s) { s.salt = QByteArray(16, 'x').toBase64(); }, true},
        Damage{"SaltNotBase64", [](StoredPassword& s) { s.salt = "%%%%"; }},
        Damage{"Nothing", [](StoredPassword& s) { s = StoredPassword{}; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConstantTimeEquals, ComparesLengthAndEveryByte)
{
    EXPECT_TRUE(qx::ConstantTimeEquals(QByteArray(), QByteArray()));
    EXPECT_TRUE(qx::ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(qx::ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(qx::ConstantTimeEquals("xbc", "abc"));
    EXPECT_FALSE(qx::ConstantTimeEquals("abc", "abcd"));
    EXPECT_FALSE(qx::ConstantTimeEquals("", "a"));
    EXPECT_FALSE(qx::ConstantTimeEquals(QByteArray("a\0b", 3), QByteArray("a\0c", 3)));
}

} // namespace
