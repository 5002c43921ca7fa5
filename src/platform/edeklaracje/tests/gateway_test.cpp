// SPDX-License-Identifier: GPL-3.0-or-later
// The gateway client against the stand-in: the SOAP requests, the answers
// read into structures, time-out, TLS refusal and SOAP fault statuses.
#include "platform/edeklaracje/gateway.h"
#include "stand_in_gateway.h"
#include "test_certificates.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace qx::edeklaracje;
using qx::test::StandInGateway;
using qx::test::TestPki;

class GatewayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ustawienia.adresTestowy = bramka.address();
        ustawienia.adresProdukcyjny = QStringLiteral("https://127.0.0.1:1/nic");
        ustawienia.plikCA = pki.caFile();
        plik = dir.filePath(QStringLiteral("00000007.xml.signed"));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<a>'x'\r\n</a>");
    }
    TestPki pki;
    StandInGateway bramka{pki};
    UstawieniaBramek ustawienia;
    QTemporaryDir dir;
    QString plik;
};

TEST_F(GatewayTest, SendsTheDocumentAndReadsTheAnswer)
{
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, QStringLiteral("abc123"), QStringLiteral("303"),
                   QStringLiteral("Weryfikacja podpisu")));
    const OdpowiedzBramki o = WyslijPlik(plik, Bramka::Testowa, 5000, ustawienia);
    EXPECT_EQ(o.refId, QStringLiteral("abc123"));
    EXPECT_EQ(o.status, QStringLiteral("303"));
    EXPECT_EQ(o.statusOpis, QStringLiteral("Weryfikacja podpisu"));
    ASSERT_EQ(bramka.requests().size(), 1);
    EXPECT_EQ(bramka.requests()[0].operation, QStringLiteral("sendDocument"));
    EXPECT_EQ(bramka.requests()[0].soapAction, QByteArray("urn:sendDocument"));
    EXPECT_EQ(bramka.requests()[0].document, QByteArray("<a>'x'\r\n</a>"));
}

// The stand-in holds every request to the gateway's published schema: a
// body the schema refuses gets the fault and is recorded as refused.
TEST_F(GatewayTest, TheStandInRefusesABodyOutsideTheGatewaysSchema)
{
    struct Przypadek {
        const char* cialo;
        bool zgodne;
    };
    const Przypadek przypadki[] = {
        {"<b:sendDocument><b:document>PGEvPg==</b:document></b:sendDocument>", true},
        {"<b:sendDocument><b:document>PGEvPg==</b:document><b:inne/></b:sendDocument>", false},
        {"<b:requestUPO><b:language>pl</b:language></b:requestUPO>", false},
        {"<b:requestUPO><b:refId>r</b:refId><b:language>fr</b:language></b:requestUPO>", false},
        {"<b:requestUPO><b:refId>r</b:refId><b:language>pl</b:language></b:requestUPO>", true},
    };
    QNetworkAccessManager siec;
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setCaCertificates(QSslCertificate::fromPath(pki.caFile()));
    for (const Przypadek& p : przypadki) {
        QNetworkRequest z{QUrl(bramka.address())};
        z.setSslConfiguration(ssl);
        z.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml; charset=utf-8"));
        z.setRawHeader("SOAPAction", "urn:sendDocument");
        const QByteArray koperta = QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                              "xmlns:b=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\"><s:Body>")
                                   + p.cialo + "</s:Body></s:Envelope>";
        std::unique_ptr<QNetworkReply> o(siec.post(z, koperta));
        QEventLoop petla;
        QObject::connect(o.get(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
        QTimer::singleShot(10000, &petla, &QEventLoop::quit);
        petla.exec();
        ASSERT_TRUE(o->isFinished()) << p.cialo;
        EXPECT_EQ(o->readAll().contains("Niezgodne ze schematem"), !p.zgodne) << p.cialo;
        ASSERT_FALSE(bramka.requests().isEmpty());
        EXPECT_EQ(bramka.requests().last().schemaValid, p.zgodne) << p.cialo;
    }
}

TEST_F(GatewayTest, ReceiptAnswerKeepsTheUpoByteForByte)
{
    const QByteArray upo = "<UPO a='1'>O'Brian\r\n|x&#xF3;</UPO>";
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Reply, {}, QStringLiteral("200"),
                   QStringLiteral("Przetwarzanie zakończone"), upo));
    const OdpowiedzBramki o = OdbierzUPO(QStringLiteral("abc123"), Bramka::Testowa, 5000, ustawienia);
    EXPECT_EQ(o.status, QStringLiteral("200"));
    EXPECT_EQ(o.statusOpis, QStringLiteral("Przetwarzanie zakończone"));
    EXPECT_EQ(o.upo, upo);
    ASSERT_EQ(bramka.requests().size(), 1);
    EXPECT_EQ(bramka.requests()[0].refId, QStringLiteral("abc123"));
    EXPECT_EQ(bramka.requests()[0].language, QStringLiteral("pl"));
    EXPECT_EQ(bramka.requests()[0].soapAction, QByteArray("urn:requestUPO"));
}

TEST_F(GatewayTest, FailuresBecomeStatuses)
{
    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Silence));
    OdpowiedzBramki o = WyslijPlik(plik, Bramka::Testowa, 300, ustawienia);
    EXPECT_EQ(o.status, QStringLiteral("950"));
    EXPECT_EQ(o.statusOpis, QStringLiteral("Upłynął limit czasu operacji"));
    EXPECT_TRUE(o.refId.isEmpty());

    bramka.script(StandInGateway::scripted(StandInGateway::Answer::Fault, {}, {}, QStringLiteral("Niepoprawny komunikat")));
    o = WyslijPlik(plik, Bramka::Testowa, 5000, ustawienia);
    EXPECT_EQ(o.status, QStringLiteral("100"));
    EXPECT_EQ(o.statusOpis, QStringLiteral("Niepoprawny komunikat"));

    // Without the test CA the server is not trusted: nothing is sent.
    const int before = bramka.count(QStringLiteral("sendDocument"));
    UstawieniaBramek bezCA = ustawienia;
    bezCA.plikCA.clear();
    o = WyslijPlik(plik, Bramka::Testowa, 5000, bezCA);
    EXPECT_EQ(o.status, QStringLiteral("950"));
    EXPECT_FALSE(o.statusOpis.isEmpty());
    EXPECT_EQ(bramka.count(QStringLiteral("sendDocument")), before);

    o = WyslijPlik(plik, Bramka::Produkcyjna, 5000, ustawienia);
    EXPECT_EQ(o.status, QStringLiteral("950"));
}

// What is not a SOAP answer with a numeric status is never taken for one:
// a connection problem that names the server and what came back.
TEST_F(GatewayTest, AnAnswerWithoutAReadableStatusIsAConnectionProblemNamingTheServer)
{
    const QString adres = bramka.address();
    const QByteArray soap200 = "<?xml version=\"1.0\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/"
                               "envelope/\" xmlns:b=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\"><soapenv:Body>"
                               "<b:sendDocumentResponse><b:refId>R-1</b:refId><b:status>200</b:status>"
                               "<b:statusOpis>ok</b:statusOpis></b:sendDocumentResponse></soapenv:Body></soapenv:Envelope>";
    struct Przypadek {
        const char* nazwa;
        StandInGateway::Answer odpowiedz;
        QString opis; // the description, or its beginning with "*" at its end
        QString refId = {};
    };
    const Przypadek przypadki[] = {
        {"HTML with 500", StandInGateway::raw("500 Internal Server Error", "<html><body>Awaria</body></html>"),
         QStringLiteral("Serwer %1 odpowiedział kodem HTTP 500.").arg(adres)},
        {"empty 404", StandInGateway::raw("404 Not Found", ""),
         QStringLiteral("Serwer %1 odpowiedział kodem HTTP 404.").arg(adres)},
        {"a status under 502", StandInGateway::raw("502 Bad Gateway", soap200),
         QStringLiteral("Serwer %1 odpowiedział kodem HTTP 502.").arg(adres), QStringLiteral("R-1")},
        {"garbage with 200", StandInGateway::raw("200 OK", "\xff\xfe<<<"),
         QStringLiteral("Nie można odczytać odpowiedzi serwera %1: *").arg(adres)},
        {"empty with 200", StandInGateway::raw("200 OK", ""),
         QStringLiteral("Nie można odczytać odpowiedzi serwera %1: *").arg(adres)},
        {"no status", StandInGateway::scripted(StandInGateway::Answer::Reply, QStringLiteral("R-2"), QString(), QStringLiteral("?")),
         QStringLiteral("Odpowiedź serwera %1 nie zawiera statusu dokumentu.").arg(adres), QStringLiteral("R-2")},
        {"a status that is no number",
         StandInGateway::scripted(StandInGateway::Answer::Reply, QStringLiteral("R-3"), QStringLiteral("OK"), QStringLiteral("?")),
         QStringLiteral("Odpowiedź serwera %1 nie zawiera statusu dokumentu.").arg(adres), QStringLiteral("R-3")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        bramka.script(p.odpowiedz);
        const OdpowiedzBramki o = WyslijPlik(plik, Bramka::Testowa, 5000, ustawienia);
        EXPECT_EQ(o.status, QStringLiteral("950"));
        // A reference number the gateway gave is kept: the document is there.
        EXPECT_EQ(o.refId, p.refId);
        if (p.opis.endsWith(u'*')) {
            EXPECT_TRUE(o.statusOpis.startsWith(p.opis.chopped(1))) << o.statusOpis.toStdString();
            EXPECT_GT(o.statusOpis.size(), p.opis.size()) << "the parser's own text follows";
        } else {
            EXPECT_EQ(o.statusOpis, p.opis);
        }
    }
    // The same on the receipt's way.
    bramka.script(StandInGateway::raw("503 Service Unavailable", "<html/>"));
    const OdpowiedzBramki o = OdbierzUPO(QStringLiteral("R-1"), Bramka::Testowa, 5000, ustawienia);
    EXPECT_EQ(o.status, QStringLiteral("950"));
    EXPECT_EQ(o.statusOpis, QStringLiteral("Serwer %1 odpowiedział kodem HTTP 503.").arg(adres));
    EXPECT_TRUE(o.upo.isEmpty());
}

TEST_F(GatewayTest, TheServiceCheckReadsTheWsdl)
{
    EXPECT_TRUE(SprawdzWysylanieOdbieranieUPO(2, 1, 5000, ustawienia));
    EXPECT_TRUE(SprawdzWysylanieOdbieranieUPO(2, 2, 5000, ustawienia));
    EXPECT_FALSE(SprawdzWysylanieOdbieranieUPO(1, 1, 2000, ustawienia));
    bramka.wsdl = "<definitions><operation name=\"sendDocument\"/></definitions>";
    EXPECT_TRUE(SprawdzWysylanieOdbieranieUPO(2, 1, 5000, ustawienia));
    EXPECT_FALSE(SprawdzWysylanieOdbieranieUPO(2, 2, 5000, ustawienia));
}

} // namespace
