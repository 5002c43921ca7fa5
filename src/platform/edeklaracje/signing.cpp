// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/edeklaracje/signing.h"
#include "platform/edeklaracje/xmlsec_init.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <xmlsec/crypto.h>

#include <memory>

namespace qx::edeklaracje {

namespace {

const xmlChar* u(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

constexpr const char* kXadesNs = "http://uri.etsi.org/01903/v1.3.2#";
constexpr const char* kDsNs = "http://www.w3.org/2000/09/xmldsig#";

struct DocFree { void operator()(xmlDoc* d) const { xmlFreeDoc(d); } };
struct KeyFree { void operator()(xmlSecKey* k) const { xmlSecKeyDestroy(k); } };
struct CtxFree { void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); } };
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// What SigningCertificate names of the signer's certificate.
struct Podpisujacy {
    QByteArray skrot; // SHA-256 of the DER certificate, base64
    QByteArray wystawca;
    QByteArray numer;
};

void wipe(QByteArray& b)
{
    if (!b.isEmpty())
        OPENSSL_cleanse(b.data(), size_t(b.size()));
    b.clear();
}

// Opens the PKCS#12 file: the password and the certificate's validity are
// checked before anything is signed.
BladCertyfikatu otworz(const QByteArray& p12, const QByteArray& haslo, Podpisujacy& p)
{
    const unsigned char* in = reinterpret_cast<const unsigned char*>(p12.constData());
    PKCS12* pk = d2i_PKCS12(nullptr, &in, long(p12.size()));
    if (!pk)
        return BladCertyfikatu::Plik;
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    const bool ok = PKCS12_verify_mac(pk, haslo.constData(), int(haslo.size()))
                    && PKCS12_parse(pk, haslo.constData(), &key, &cert, nullptr) && key && cert;
    PKCS12_free(pk);
    EVP_PKEY_free(key);
    if (!ok) {
        X509_free(cert);
        return BladCertyfikatu::Haslo;
    }
    const bool wazny = X509_cmp_current_time(X509_get0_notBefore(cert)) < 0
                       && X509_cmp_current_time(X509_get0_notAfter(cert)) > 0;
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int mdLen = 0;
    X509_digest(cert, EVP_sha256(), md, &mdLen);
    p.skrot = QByteArray(reinterpret_cast<const char*>(md), int(mdLen)).toBase64();
    BIO* bio = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(bio, X509_get_issuer_name(cert), 0, XN_FLAG_RFC2253);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    p.wystawca = QByteArray(data, int(len));
    BIO_free(bio);
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
    char* dec = BN_bn2dec(bn);
    p.numer = dec;
    OPENSSL_free(dec);
    BN_free(bn);
    X509_free(cert);
    return wazny ? BladCertyfikatu::Brak : BladCertyfikatu::Niewazny;
}

xmlNode* dodaj(xmlNode* rodzic, xmlNs* ns, const char* nazwa, const QByteArray& tekst = {})
{
    return xmlNewTextChild(rodzic, ns, u(nazwa), tekst.isEmpty() ? nullptr : u(tekst.constData()));
}

// ds:Object with xades:QualifyingProperties/SignedProperties.
void dodajWlasciwosci(xmlNode* podpis, const Podpisujacy& p)
{
    xmlNode* obiekt = xmlSecTmplSignatureAddObject(podpis, nullptr, nullptr, nullptr);
    xmlNode* qp = xmlNewChild(obiekt, nullptr, u("QualifyingProperties"), nullptr);
    xmlNs* xades = xmlNewNs(qp, u(kXadesNs), u("xades"));
    xmlSetNs(qp, xades);
    xmlNewProp(qp, u("Target"), u("#Signature-1"));
    xmlNs* ds = xmlSearchNsByHref(podpis->doc, podpis, u(kDsNs));
    xmlNode* sp = dodaj(qp, xades, "SignedProperties");
    xmlAttr* id = xmlNewProp(sp, u("Id"), u("SignedProperties-1"));
    xmlAddID(nullptr, podpis->doc, u("SignedProperties-1"), id);
    xmlNode* ssp = dodaj(sp, xades, "SignedSignatureProperties");
    dodaj(ssp, xades, "SigningTime", QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8());
    xmlNode* cert = dodaj(dodaj(ssp, xades, "SigningCertificate"), xades, "Cert");
    xmlNode* digest = dodaj(cert, xades, "CertDigest");
    xmlNewProp(dodaj(digest, ds, "DigestMethod"), u("Algorithm"), u("http://www.w3.org/2001/04/xmlenc#sha256"));
    dodaj(digest, ds, "DigestValue", p.skrot);
    xmlNode* serial = dodaj(cert, xades, "IssuerSerial");
    dodaj(serial, ds, "X509IssuerName", p.wystawca);
    dodaj(serial, ds, "X509SerialNumber", p.numer);
}

// The declaration wrapped in a signature of its own document.
QString podpisz(const QByteArray& xml, xmlSecKey* klucz, const Podpisujacy& p, QByteArray& wynik)
{
    Doc dekl(xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
    if (!dekl || !xmlDocGetRootElement(dekl.get()))
        return QStringLiteral("Plik nie jest poprawnym dokumentem XML.");
    Doc doc(xmlNewDoc(u("1.0")));
    xmlNode* podpis = xmlSecTmplSignatureCreateNsPref(doc.get(), xmlSecTransformInclC14NId,
                                                      xmlSecTransformRsaSha256Id, u("Signature-1"), u("ds"));
    xmlDocSetRootElement(doc.get(), podpis);
    xmlNode* ref = xmlSecTmplSignatureAddReference(podpis, xmlSecTransformSha256Id, nullptr, u("#Object-1"), nullptr);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    ref = xmlSecTmplSignatureAddReference(podpis, xmlSecTransformSha256Id, nullptr, u("#SignedProperties-1"),
                                          u("http://uri.etsi.org/01903#SignedProperties"));
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    xmlNode* x509 = xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(podpis, nullptr));
    xmlSecTmplX509DataAddCertificate(x509);
    xmlNode* obiekt = xmlSecTmplSignatureAddObject(podpis, u("Object-1"), nullptr, nullptr);
    xmlAddID(nullptr, doc.get(), u("Object-1"), xmlHasProp(obiekt, u("Id")));
    xmlAddChild(obiekt, xmlDocCopyNode(xmlDocGetRootElement(dekl.get()), doc.get(), 1));
    dodajWlasciwosci(podpis, p);

    std::unique_ptr<xmlSecDSigCtx, CtxFree> ctx(xmlSecDSigCtxCreate(nullptr));
    ctx->signKey = xmlSecKeyDuplicate(klucz);
    if (!ctx->signKey || xmlSecDSigCtxSign(ctx.get(), podpis) < 0)
        return QStringLiteral("Podpisanie pliku nie powiodło się.");
    xmlChar* out = nullptr;
    int len = 0;
    xmlDocDumpMemoryEnc(doc.get(), &out, &len, "UTF-8");
    wynik = QByteArray(reinterpret_cast<const char*>(out), len);
    xmlFree(out);
    return {};
}

} // namespace

WynikPodpisywania PodpiszPliki(const QString& folder, const QStringList& nazwy, const QString& plikCertyfikatu,
                               QByteArray& haslo)
{
    WynikPodpisywania w;
    QFile f(plikCertyfikatu);
    QByteArray p12;
    if (f.open(QIODevice::ReadOnly))
        p12 = f.readAll();
    Podpisujacy p;
    w.blad = p12.isEmpty() ? BladCertyfikatu::Plik : otworz(p12, haslo, p);
    std::unique_ptr<xmlSecKey, KeyFree> klucz;
    if (w.blad == BladCertyfikatu::Brak) {
        initXmlSec();
        klucz.reset(xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(p12.constData()),
                                                 static_cast<xmlSecSize>(p12.size()), xmlSecKeyDataFormatPkcs12,
                                                 haslo.constData(), nullptr, nullptr));
        if (!klucz)
            w.blad = BladCertyfikatu::Plik;
    }
    wipe(haslo);
    switch (w.blad) {
    case BladCertyfikatu::Brak:
        break;
    case BladCertyfikatu::Plik:
        w.komunikat = QStringLiteral("Nie można odczytać pliku certyfikatu ") + plikCertyfikatu;
        return w;
    case BladCertyfikatu::Haslo:
        w.komunikat = QStringLiteral("Nieprawidłowe hasło certyfikatu.");
        return w;
    case BladCertyfikatu::Niewazny:
        w.komunikat = QStringLiteral("Certyfikat jest nieważny.");
        return w;
    }
    const QDir dir(folder);
    for (const QString& nazwa : nazwy) {
        PodpisanyPlik plik;
        plik.nazwa = nazwa;
        QFile in(dir.filePath(nazwa));
        QByteArray podpisany;
        if (!in.open(QIODevice::ReadOnly)) {
            plik.powod = QStringLiteral("Błąd otwarcia pliku ") + in.fileName();
        } else {
            plik.powod = podpisz(in.readAll(), klucz.get(), p, podpisany);
            if (plik.powod.isEmpty()) {
                QSaveFile out(dir.filePath(nazwa + QStringLiteral(".signed")));
                plik.podpisany = out.open(QIODevice::WriteOnly) && out.write(podpisany) == podpisany.size()
                                 && out.commit();
                if (!plik.podpisany)
                    plik.powod = QStringLiteral("Błąd otwarcia pliku ") + out.fileName();
            }
        }
        w.pliki.append(plik);
    }
    return w;
}

} // namespace qx::edeklaracje
