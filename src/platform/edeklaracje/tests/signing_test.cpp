// SPDX-License-Identifier: GPL-3.0-or-later
// Signing: the signature verifies against the CA, the declaration keeps its
// bytes, a wrong password or an expired certificate signs nothing.
#include "platform/edeklaracje/signing.h"
#include "stand_in_gateway.h"
#include "test_certificates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qx::edeklaracje;
using qx::test::TestPki;

const QByteArray kDeklaracja =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2013/\">"
    "<Podmiot>Kowalski &amp; syn 'Ząb'</Podmiot><Opis a='x'>ó|</Opis></Deklaracja>";

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& b)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

class SigningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        put(dir.filePath(QStringLiteral("00000012.xml")), kDeklaracja);
        put(dir.filePath(QStringLiteral("00000013.xml")), "<nie>xml");
    }
    TestPki pki;
    QTemporaryDir dir;
};

TEST_F(SigningTest, SignsEachFileIntoAVerifiedXadesSignature)
{
    const QString p12 = pki.signerP12(QStringLiteral("jan"), "tajne");
    QByteArray haslo("tajne");
    const WynikPodpisywania w = PodpiszPliki(dir.path(), {QStringLiteral("00000012.xml"), QStringLiteral("00000013.xml")},
                                             p12, haslo);
    EXPECT_TRUE(haslo.isEmpty());
    ASSERT_EQ(w.blad, BladCertyfikatu::Brak);
    ASSERT_EQ(w.pliki.size(), 2);
    EXPECT_TRUE(w.pliki[0].podpisany) << w.pliki[0].powod.toStdString();
    EXPECT_FALSE(w.pliki[1].podpisany);
    EXPECT_FALSE(w.pliki[1].powod.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("00000013.xml.signed"))));

    const QByteArray podpisany = bytes(dir.filePath(QStringLiteral("00000012.xml.signed")));
    EXPECT_TRUE(qx::test::signatureVerifies(podpisany, pki.caPem()));
    EXPECT_TRUE(podpisany.contains("<Podmiot>Kowalski &amp; syn 'Ząb'</Podmiot>"));
    for (const char* part : {"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
                             "http://www.w3.org/TR/2001/REC-xml-c14n-20010315", "xades:SigningTime",
                             "xades:SigningCertificate", "<ds:X509SerialNumber>", "CN=QX Test CA",
                             "Type=\"http://uri.etsi.org/01903#SignedProperties\"", "<ds:Object Id=\"Object-1\">"})
        EXPECT_TRUE(podpisany.contains(part)) << part;

    // A changed declaration no longer verifies: the signature covers it.
    QByteArray zmieniony = podpisany;
    zmieniony.replace("Kowalski", "Nowakowsk");
    EXPECT_FALSE(qx::test::signatureVerifies(zmieniony, pki.caPem()));
    // Another CA's certificate is not trusted.
    TestPki obcy;
    EXPECT_FALSE(qx::test::signatureVerifies(podpisany, obcy.caPem()));
}

struct CertCase {
    const char* name;
    QByteArray password;
    int fromDays;
    int toDays;
    BladCertyfikatu blad;
    const char* message;
};

TEST_F(SigningTest, ACertificateThatCannotSignSignsNothing)
{
    const CertCase cases[] = {
        {"zle-haslo", "inne", -1, 30, BladCertyfikatu::Haslo, "Nieprawidłowe hasło certyfikatu."},
        {"wygasly", "tajne", -30, -1, BladCertyfikatu::Niewazny, "Certyfikat jest nieważny."},
        {"przyszly", "tajne", 2, 30, BladCertyfikatu::Niewazny, "Certyfikat jest nieważny."},
    };
    for (const CertCase& c : cases) {
        const QString p12 = pki.signerP12(QString::fromLatin1(c.name), "tajne", c.fromDays, c.toDays);
        QByteArray haslo = c.password;
        const WynikPodpisywania w = PodpiszPliki(dir.path(), {QStringLiteral("00000012.xml")}, p12, haslo);
        EXPECT_EQ(w.blad, c.blad) << c.name;
        EXPECT_EQ(w.komunikat, QString::fromUtf8(c.message)) << c.name;
        EXPECT_TRUE(w.pliki.isEmpty()) << c.name;
        EXPECT_TRUE(haslo.isEmpty()) << c.name;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("00000012.xml.signed")))) << c.name;
    }
}

TEST_F(SigningTest, AMissingCertificateFileSignsNothing)
{
    QByteArray haslo("x");
    const WynikPodpisywania w =
        PodpiszPliki(dir.path(), {QStringLiteral("00000012.xml")}, dir.filePath(QStringLiteral("brak.p12")), haslo);
    EXPECT_EQ(w.blad, BladCertyfikatu::Plik);
    EXPECT_TRUE(w.pliki.isEmpty());
}

} // namespace
