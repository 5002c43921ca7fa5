// SPDX-License-Identifier: GPL-3.0-or-later
// The protected form of the archive password.
#include "secret_box.h"
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qx::detail;

// Checks that text turned into its protected form can be read back with the same key file and not
// with another. Each test starts with a new folder and a key path inside it that names no file
// yet; ChronTekst makes the key there unless the test writes its own. ChronTekst gives the current
// form, prefixed QXP2:, while OdkryjTekst also reads the older QXP1: form and gives nullopt for
// what fails its check. The key path is shared state outside the fixture.
class SecretBoxTest : public ::testing::Test {
protected:
    void SetUp() override { UstawPlikKlucza(dir.filePath(QStringLiteral("klucz"))); }
    // Runs before dir is destroyed, so the shared path does not go on naming a file in a removed
    // folder.
    void TearDown() override { UstawPlikKlucza({}); }
    QTemporaryDir dir;
};

TEST_F(SecretBoxTest, RoundTripsAndHidesTheText)
{
    for (const QString& plain : {QString(), QStringLiteral("tajne"), QStringLiteral("Zażółć 'x'; --"),
                                QString(52, u'ą')}) {   // 104 bytes: the longest that fits
        const QString stored = ChronTekst(plain);
        EXPECT_TRUE(JestChroniony(stored));
        // The last case is 52 letters of two UTF-8 bytes each, 104 bytes. Of the 200 characters 5
        // go to the prefix, and 192 base64 characters hold 144 bytes, which leaves 40 for nonce
        // and tag.
        EXPECT_LE(stored.size(), 200) << "fits Wartosc";
        // Every string contains the empty string, so the check would fail for the first case.
        if (!plain.isEmpty()) {
            EXPECT_FALSE(stored.contains(plain));
        }
        EXPECT_EQ(OdkryjTekst(stored), plain);
    }
    // Equal texts must not give equal stored values, or a reader could tell that two passwords
    // match.
    EXPECT_NE(ChronTekst(QStringLiteral("a")), ChronTekst(QStringLiteral("a")));
    EXPECT_FALSE(WPierwszejPostaci(ChronTekst(QStringLiteral("a"))));
}

// A value the first form made with this key file, as the program wrote it.
const char kKeyV1[] = "QX-Pelto: klucz testowy 32 bajty";
const char kStoredV1[] = "QXP1:ubwJiKiR2TurKoVc9dYlR6DMPdXORQKHsmt7Du7WSuhcDUue2mr7zA48pYE=";

void writeKeyFile(const QString& path, const QByteArray& key)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(key), key.size());
}

TEST_F(SecretBoxTest, FirstFormIsStillRead)
{
    writeKeyFile(dir.filePath(QStringLiteral("klucz")), kKeyV1);
    const QString stored = QString::fromLatin1(kStoredV1);
    EXPECT_TRUE(JestChroniony(stored));
    EXPECT_TRUE(WPierwszejPostaci(stored));
    EXPECT_EQ(OdkryjTekst(stored), QStringLiteral("stare hasło"));
    // Its tag is still checked.
    QString altered = stored;
    // Puts in another letter of the base64 alphabet, here A for c, so the text still decodes and
    // the tag has to refuse it.
    altered[20] = altered[20] == u'A' ? u'B' : u'A';
    EXPECT_EQ(OdkryjTekst(altered), std::nullopt);
    // The same key file serves the current form.
    const QString current = ChronTekst(QStringLiteral("stare hasło"));
    EXPECT_EQ(OdkryjTekst(current), QStringLiteral("stare hasło"));
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("klucz"))).size(), 32) << "the key file was replaced";
}

// Any change of a stored value (nonce, tag or ciphertext) is refused, not
// decrypted to other text.
TEST_F(SecretBoxTest, EveryAlteredByteIsRefused)
{
    const QString stored = ChronTekst(QStringLiteral("tajne hasło"));
    const QByteArray box = QByteArray::fromBase64(stored.mid(5).toLatin1());
    for (qsizetype i = 0; i < box.size(); ++i) {
        QByteArray altered = box;
        altered[i] = static_cast<char>(altered[i] ^ 0x01);
        EXPECT_EQ(OdkryjTekst(QStringLiteral("QXP2:") + QString::fromLatin1(altered.toBase64())), std::nullopt)
            << "byte " << i;
    }
    EXPECT_EQ(OdkryjTekst(QStringLiteral("QXP2:") + QString::fromLatin1(box.left(box.size() - 1).toBase64())),
              std::nullopt);
    EXPECT_EQ(OdkryjTekst(QStringLiteral("QXP2:") + QString::fromLatin1(box.left(39).toBase64())), std::nullopt);
}

// A key file of another length gives a key of its own, the same every time.
TEST_F(SecretBoxTest, KeyFileOfAnotherLengthIsHashedToTheKey)
{
    writeKeyFile(dir.filePath(QStringLiteral("klucz")), "krótki klucz");
    const QString stored = ChronTekst(QStringLiteral("tajne"));
    EXPECT_EQ(OdkryjTekst(stored), QStringLiteral("tajne"));
    QFile f(dir.filePath(QStringLiteral("klucz")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("krótki klucz")) << "the key file was replaced";

    UstawPlikKlucza(dir.filePath(QStringLiteral("inny")));
    writeKeyFile(dir.filePath(QStringLiteral("inny")), "inny krótki klucz");
    EXPECT_EQ(OdkryjTekst(stored), std::nullopt);
}

TEST_F(SecretBoxTest, KeyFileIsTheOwnersOnly)
{
    ChronTekst(QStringLiteral("a"));
    // Qt reports the owner's rights and the current user's separately. The test runs as the owner,
    // so both pairs appear, while group and others have none.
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
    // Creates a key at the new path, so the refusal below comes from a wrong key and not from a
    // missing one.
    ChronTekst(QStringLiteral("x"));
    EXPECT_EQ(OdkryjTekst(stored), std::nullopt);
}

TEST_F(SecretBoxTest, AnOfficesKeyFileComesFromTheInstallationSetting)
{
    // With no path set by hand, the setting decides where the key lies. The biuro folder does not
    // exist yet, so it is created along with the key file.
    UstawPlikKlucza({});
    const QString biuro = dir.filePath(QStringLiteral("biuro/klucz"));
    QSettings().setValue(QStringLiteral("Ustawienia/PlikKlucza"), biuro);
    const QString stored = ChronTekst(QStringLiteral("hasło biura"));
    EXPECT_TRUE(QFile::exists(biuro));
    EXPECT_EQ(OdkryjTekst(stored), QStringLiteral("hasło biura"));
    QSettings().setValue(QStringLiteral("Ustawienia/PlikKlucza"), dir.filePath(QStringLiteral("inne/klucz")));
    ChronTekst(QStringLiteral("x"));
    EXPECT_EQ(OdkryjTekst(stored), std::nullopt);
    // The stored settings outlive the fixture, so without this a later test with no path of its
    // own would use this one.
    QSettings().remove(QStringLiteral("Ustawienia"));
}

TEST_F(SecretBoxTest, PlainTextIsNotTheProtectedForm)
{
    EXPECT_FALSE(JestChroniony(QStringLiteral("hasło")));
    EXPECT_EQ(OdkryjTekst(QStringLiteral("hasło")), std::nullopt);
}

} // namespace
