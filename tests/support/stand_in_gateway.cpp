// SPDX-License-Identifier: GPL-3.0-or-later
#include "stand_in_gateway.h"
#include "test_certificates.h"
#include "platform/edeklaracje/xmlsec_init.h"

#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <xmlsec/crypto.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace qx::test {

namespace {

const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kBramkaNs = QStringLiteral("https://bramka.e-deklaracje.mf.gov.pl/xsd");

// The request's operation (the SOAP body's first element) against the
// gateway's published schema.
bool zgodneZeSchematem(const QByteArray& soap)
{
    xmlDocPtr doc = xmlReadMemory(soap.constData(), int(soap.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc)
        return false;
    xmlNodePtr operacja = nullptr;
    const xmlNodePtr koperta = xmlDocGetRootElement(doc);
    for (xmlNodePtr n = koperta ? koperta->children : nullptr; n && !operacja; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "Body"))
            for (xmlNodePtr m = n->children; m && !operacja; m = m->next)
                if (m->type == XML_ELEMENT_NODE)
                    operacja = m;
    bool zgodne = false;
    if (operacja) {
        xmlDocPtr sama = xmlNewDoc(BAD_CAST "1.0");
        xmlDocSetRootElement(sama, xmlDocCopyNode(operacja, sama, 1));
        xmlReconciliateNs(sama, xmlDocGetRootElement(sama));
        if (xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(QX_GATE_SERVICE_XSD)) {
            if (xmlSchemaPtr schemat = xmlSchemaParse(pc)) {
                if (xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schemat)) {
                    zgodne = xmlSchemaValidateDoc(vc, sama) == 0;
                    xmlSchemaFreeValidCtxt(vc);
                }
                xmlSchemaFree(schemat);
            }
            xmlSchemaFreeParserCtxt(pc);
        }
        xmlFreeDoc(sama);
    }
    xmlFreeDoc(doc);
    return zgodne;
}

QByteArray soapAnswer(const QString& operation, const StandInGateway::Answer& a)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeNamespace(kSoapNs, QStringLiteral("soapenv"));
    x.writeStartElement(kSoapNs, QStringLiteral("Envelope"));
    x.writeStartElement(kSoapNs, QStringLiteral("Body"));
    if (a.kind == StandInGateway::Answer::Fault) {
        x.writeStartElement(kSoapNs, QStringLiteral("Fault"));
        x.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soapenv:Client"));
        x.writeTextElement(QStringLiteral("faultstring"), a.statusOpis);
        x.writeEndElement();
    } else {
        x.writeStartElement(kBramkaNs, operation + QStringLiteral("Response"));
        if (operation == u"sendDocument" && !a.refId.isNull())
            x.writeTextElement(kBramkaNs, QStringLiteral("refId"), a.refId);
        if (operation == u"requestUPO") {
            // A carriage return goes as a reference, or the reader's line-end
            // rule would drop it.
            x.writeStartElement(kBramkaNs, QStringLiteral("upo"));
            const QStringList parts = QString::fromUtf8(a.upo).split(u'\r');
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i)
                    x.writeEntityReference(QStringLiteral("#13"));
                x.writeCharacters(parts[i]);
            }
            x.writeEndElement();
        }
        x.writeTextElement(kBramkaNs, QStringLiteral("status"), a.status);
        x.writeTextElement(kBramkaNs, QStringLiteral("statusOpis"), a.statusOpis);
    }
    x.writeEndDocument();
    return out;
}

} // namespace

bool signatureVerifies(const QByteArray& signedXml, const QByteArray& caPem)
{
    edeklaracje::initXmlSec();
    xmlDoc* doc = xmlReadMemory(signedXml.constData(), int(signedXml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc)
        return false;
    xmlNode* root = xmlDocGetRootElement(doc);
    static const xmlChar* ids[] = {reinterpret_cast<const xmlChar*>("Id"), nullptr};
    xmlSecAddIDs(doc, root, ids);
    xmlSecKeysMngr* mngr = xmlSecKeysMngrCreate();
    bool ok = mngr && xmlSecCryptoAppDefaultKeysMngrInit(mngr) >= 0
              && xmlSecCryptoAppKeysMngrCertLoadMemory(mngr, reinterpret_cast<const xmlSecByte*>(caPem.constData()),
                                                       static_cast<xmlSecSize>(caPem.size()), xmlSecKeyDataFormatPem,
                                                       xmlSecKeyDataTypeTrusted) >= 0;
    xmlNode* sig = xmlSecFindNode(root, xmlSecNodeSignature, xmlSecDSigNs);
    xmlSecDSigCtx* ctx = ok && sig ? xmlSecDSigCtxCreate(mngr) : nullptr;
    ok = ctx && xmlSecDSigCtxVerify(ctx, sig) >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
    if (ctx)
        xmlSecDSigCtxDestroy(ctx);
    if (mngr)
        xmlSecKeysMngrDestroy(mngr);
    xmlFreeDoc(doc);
    return ok;
}

StandInGateway::StandInGateway(const TestPki& pki) : server_(std::make_unique<QSslServer>()), caPem_(pki.caPem())
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(QSslCertificate(pki.serverCertPem()));
    conf.setPrivateKey(QSslKey(pki.serverKeyPem(), QSsl::Rsa));
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->setSslConfiguration(conf);
    QObject::connect(server_.get(), &QSslServer::pendingConnectionAvailable, this, [this] {
        while (server_->hasPendingConnections())
            serve(static_cast<QSslSocket*>(server_->nextPendingConnection()));
    });
    server_->listen(QHostAddress::LocalHost, 0);
}

StandInGateway::~StandInGateway() = default;

QString StandInGateway::address() const
{
    return QStringLiteral("https://127.0.0.1:%1/uslugi/dokumenty").arg(server_->serverPort());
}

int StandInGateway::count(const QString& operation) const
{
    int n = 0;
    for (const Request& r : requests_)
        n += r.operation == operation;
    return n;
}

void StandInGateway::serve(QSslSocket* s)
{
    s->setParent(this);
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(s, &QSslSocket::readyRead, this, [this, s, buffer] {
        buffer->append(s->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer->left(end);
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer->size() < end + 4 + length)
            return;
        bool silent = false;
        const QByteArray reply = answer(head, buffer->mid(end + 4, length), silent);
        buffer->clear();
        if (!silent) {
            s->write(reply);
            s->disconnectFromHost();
        }
    });
    QObject::connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
}

QByteArray StandInGateway::answer(const QByteArray& head, const QByteArray& body, bool& silent)
{
    if (onRequest)
        onRequest();
    Request r;
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith("soapaction:"))
            r.soapAction = line.mid(11).trimmed();
    QByteArray status = "200 OK";
    QByteArray reply;
    if (head.startsWith("GET ")) {
        r.operation = QStringLiteral("wsdl");
        reply = wsdl;
    } else {
        QXmlStreamReader x(body);
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (x.namespaceUri() == kBramkaNs && r.operation.isEmpty())
                r.operation = x.name().toString();
            else if (x.name() == u"document")
                r.document = QByteArray::fromBase64(x.readElementText().toLatin1());
            else if (x.name() == u"refId")
                r.refId = x.readElementText();
            else if (x.name() == u"language")
                r.language = x.readElementText();
        }
        if (r.operation == u"sendDocument")
            r.signatureValid = signatureVerifies(r.document, caPem_);
        r.schemaValid = zgodneZeSchematem(body);
        Answer a;
        if (!r.schemaValid) {
            // What the gateway's schema refuses never reaches the script.
            a.kind = Answer::Fault;
            a.statusOpis = QStringLiteral("Niezgodne ze schematem");
        } else if (!script_.isEmpty()) {
            a = script_.takeFirst();
        } else if (r.operation == u"sendDocument") {
            a.refId = QStringLiteral("ref%1").arg(++refs_);
            a.status = QStringLiteral("303");
            a.statusOpis = QStringLiteral("Weryfikacja podpisu");
        } else {
            a.status = QStringLiteral("300");
            a.statusOpis = QStringLiteral("Brak dokumentu");
        }
        silent = a.kind == Answer::Silence;
        if (a.kind == Answer::Fault)
            status = "500 Internal Server Error";
        if (a.kind == Answer::Raw) {
            status = a.httpStatus;
            reply = a.body;
        } else {
            reply = soapAnswer(r.operation, a);
        }
    }
    requests_.append(r);
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
           + QByteArray::number(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply;
}

} // namespace qx::test
