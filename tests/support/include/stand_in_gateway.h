// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSslServer;
class QSslSocket;

namespace qx::test {

class TestPki;

// The tax authority's gateway for tests: HTTPS on 127.0.0.1 with a random
// port and the test CA's server certificate. It answers sendDocument and
// requestUPO from a script, validates each request's body against the
// gateway's published GateService.xsd (a body it refuses gets a SOAP fault),
// verifies each sent document's signature against the test CA and records
// every request. Serves while the test's event loop
// runs (the client waits in one).
class StandInGateway final : public QObject {
public:
    struct Answer {
        // Raw: the HTTP status and the body below as they are, no SOAP.
        enum Kind { Reply, Silence, Fault, Raw } kind = Reply;
        QString refId;
        QString status;
        QString statusOpis;
        QByteArray upo;
        QByteArray httpStatus; // Raw: "500 Internal Server Error"
        QByteArray body;       // Raw
    };
    struct Request {
        QString operation; // sendDocument, requestUPO, wsdl
        QByteArray soapAction;
        QByteArray document;     // sendDocument's decoded document
        QString refId;           // requestUPO's
        QString language;        // requestUPO's
        bool signatureValid = false;
        bool schemaValid = false; // the body against GateService.xsd
    };

    // One scripted answer.
    static Answer scripted(Answer::Kind kind, const QString& refId = {}, const QString& status = {},
                           const QString& statusOpis = {}, const QByteArray& upo = {})
    {
        Answer a;
        a.kind = kind;
        a.refId = refId;
        a.status = status;
        a.statusOpis = statusOpis;
        a.upo = upo;
        return a;
    }

    // An answer outside SOAP: an HTTP status and a body of any kind.
    static Answer raw(const QByteArray& httpStatus, const QByteArray& body)
    {
        Answer a;
        a.kind = Answer::Raw;
        a.httpStatus = httpStatus;
        a.body = body;
        return a;
    }

    explicit StandInGateway(const TestPki& pki);
    ~StandInGateway() override;

    QString address() const; // https://127.0.0.1:PORT/uslugi/dokumenty
    void script(const Answer& a) { script_.append(a); }
    const QList<Request>& requests() const { return requests_; }
    int count(const QString& operation) const;

    // Run at each request before it is answered, inside the client's wait.
    std::function<void()> onRequest;

    // The WSDL's text for "?wsdl".
    QByteArray wsdl = "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\"><portType>"
                      "<operation name=\"sendDocument\"/><operation name=\"requestUPO\"/></portType></definitions>";

private:
    void serve(QSslSocket* s);
    QByteArray answer(const QByteArray& head, const QByteArray& body, bool& silent);

    std::unique_ptr<QSslServer> server_;
    QByteArray caPem_;
    QList<Answer> script_;
    QList<Request> requests_;
    int refs_ = 0;
};

// Whether the signed XML's signature verifies against the CA (PEM).
bool signatureVerifies(const QByteArray& signedXml, const QByteArray& caPem);

} // namespace qx::test
