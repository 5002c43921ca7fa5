// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/edeklaracje/gateway.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace qx::edeklaracje {

const QString kOpisLimituCzasu = QStringLiteral("Upłynął limit czasu operacji");

namespace {

const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kBramkaNs = QStringLiteral("https://bramka.e-deklaracje.mf.gov.pl/xsd");

struct Wynik {
    bool limitCzasu = false;
    QString blad; // transport or TLS error
    int http = 0;
    QByteArray tresc;
};

QNetworkRequest zadanie(const QString& adres, const UstawieniaBramek& u)
{
    QNetworkRequest r{QUrl(adres)};
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!u.plikCA.isEmpty())
        ssl.addCaCertificates(u.plikCA);
    r.setSslConfiguration(ssl);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return r;
}

// One request, waited for within the time limit.
Wynik wykonaj(const QNetworkRequest& r, const QByteArray* tresc, int ms)
{
    QNetworkAccessManager nam;
    QNetworkReply* reply = tresc ? nam.post(r, *tresc) : nam.get(r);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    Wynik w;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        w.limitCzasu = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(ms);
    if (!reply->isFinished())
        loop.exec();
    if (w.limitCzasu) {
        reply->abort();
    } else {
        w.http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        w.tresc = reply->readAll();
        // A SOAP fault comes with HTTP 500: its body is read, not the error.
        if (reply->error() != QNetworkReply::NoError && w.http == 0)
            w.blad = reply->errorString();
    }
    delete reply;
    return w;
}

QByteArray koperta(const QString& operacja, const QList<std::pair<QString, QString>>& pola)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeNamespace(kSoapNs, QStringLiteral("soapenv"));
    x.writeNamespace(kBramkaNs, QStringLiteral("xsd"));
    x.writeStartElement(kSoapNs, QStringLiteral("Envelope"));
    x.writeStartElement(kSoapNs, QStringLiteral("Body"));
    x.writeStartElement(kBramkaNs, operacja);
    for (const auto& [nazwa, wartosc] : pola)
        x.writeTextElement(kBramkaNs, nazwa, wartosc);
    x.writeEndDocument();
    return out;
}

// The answer's fields by local name; a fault's faultstring as status 100
// (it comes with HTTP 500). Anything else that is no readable answer with a
// numeric status is a connection problem (950) saying what the server did,
// so that nothing is taken for sent.
OdpowiedzBramki odczytaj(const QByteArray& tresc, int http, const QString& adres)
{
    OdpowiedzBramki o;
    QXmlStreamReader x(tresc);
    bool fault = false;
    QString faultString;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView n = x.name();
        if (n == u"Fault") {
            fault = true;
        } else if (n == u"faultstring") {
            faultString = x.readElementText();
        } else if (n == u"refId") {
            o.refId = x.readElementText();
        } else if (n == u"status") {
            o.status = x.readElementText();
        } else if (n == u"statusOpis") {
            o.statusOpis = x.readElementText();
        } else if (n == u"upo") {
            o.upo = x.readElementText().toUtf8();
        }
    }
    // A reference number that came back stays: the gateway holds the
    // document, whose receipt is asked for instead of sending it again.
    const auto problem = [&](const QString& opis) {
        o.status = QString::number(kStatusPolaczenia);
        o.statusOpis = opis;
        o.upo.clear();
    };
    bool liczba = false;
    o.status.trimmed().toInt(&liczba);
    if (fault) {
        o = {};
        o.status = QString::number(kStatusSoap);
        o.statusOpis = faultString;
    } else if (http != 200) {
        problem(QStringLiteral("Serwer %1 odpowiedział kodem HTTP %2.").arg(adres).arg(http));
    } else if (x.hasError() && o.status.isEmpty()) {
        problem(QStringLiteral("Nie można odczytać odpowiedzi serwera %1: %2").arg(adres, x.errorString()));
    } else if (!liczba) {
        problem(QStringLiteral("Odpowiedź serwera %1 nie zawiera statusu dokumentu.").arg(adres));
    } else {
        o.status = o.status.trimmed();
    }
    return o;
}

OdpowiedzBramki soap(const QString& operacja, const QList<std::pair<QString, QString>>& pola, Bramka b, int ms,
                     const UstawieniaBramek& u)
{
    const QString adres = u.adres(b);
    QNetworkRequest r = zadanie(adres, u);
    r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    r.setRawHeader("SOAPAction", "urn:" + operacja.toLatin1());
    const QByteArray tresc = koperta(operacja, pola);
    const Wynik w = wykonaj(r, &tresc, ms);
    OdpowiedzBramki o;
    if (w.limitCzasu) {
        o.status = QString::number(kStatusPolaczenia);
        o.statusOpis = kOpisLimituCzasu;
    } else if (!w.blad.isEmpty()) {
        o.status = QString::number(kStatusPolaczenia);
        o.statusOpis = w.blad;
    } else {
        o = odczytaj(w.tresc, w.http, adres);
    }
    return o;
}

} // namespace

OdpowiedzBramki WyslijPlik(const QString& sciezka, Bramka bramka, int ms, const UstawieniaBramek& u)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        OdpowiedzBramki o;
        o.status = QString::number(kStatusPolaczenia);
        o.statusOpis = QStringLiteral("Błąd otwarcia pliku ") + sciezka;
        return o;
    }
    const QString dokument = QString::fromLatin1(f.readAll().toBase64());
    return soap(QStringLiteral("sendDocument"), {{QStringLiteral("document"), dokument}}, bramka, ms, u);
}

OdpowiedzBramki OdbierzUPO(const QString& refId, Bramka bramka, int ms, const UstawieniaBramek& u)
{
    return soap(QStringLiteral("requestUPO"),
                {{QStringLiteral("refId"), refId}, {QStringLiteral("language"), QStringLiteral("pl")}}, bramka, ms, u);
}

bool SprawdzWysylanieOdbieranieUPO(int bramka, int usluga, int ms, const UstawieniaBramek& u)
{
    const QString adres = u.adres(bramka == 1 ? Bramka::Produkcyjna : Bramka::Testowa) + QStringLiteral("?wsdl");
    const Wynik w = wykonaj(zadanie(adres, u), nullptr, ms);
    if (w.limitCzasu || !w.blad.isEmpty() || w.http != 200)
        return false;
    const QString operacja = usluga == 1 ? QStringLiteral("sendDocument") : QStringLiteral("requestUPO");
    QXmlStreamReader x(w.tresc);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"operation" && x.attributes().value(QStringLiteral("name")) == operacja)
            return true;
    }
    return false;
}

bool JestPolaczenieZInternetem()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace qx::edeklaracje
