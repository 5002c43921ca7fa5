// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/xml_validation.h"
#include <QFile>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace qx::declarations {

namespace {

struct TBledy {
    QList<TKomunikatFormularza> Lista;
};

void zapiszBlad(void* dane, xmlErrorPtr blad)
{
    if (!blad || !blad->message)
        return;
    auto* b = static_cast<TBledy*>(dane);
    const QString tekst = QString::fromUtf8(blad->message).trimmed();
    b->Lista.append({QStringLiteral("XSD"), QStringLiteral("V"), QStringLiteral("BladSchematu"),
                     tekst, QStringLiteral("Wiersz %1").arg(blad->line), {}, {}, {}});
}

} // namespace

QList<TKomunikatFormularza> WalidujXml(const QByteArray& xml, const QString& plikSchematu, const QString& plikRoboczy)
{
    TBledy bledy;
    if (QFile roboczy(plikRoboczy); !plikRoboczy.isEmpty() && roboczy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        roboczy.write(xml);
    const QByteArray schemat = QFile::encodeName(plikSchematu);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(schemat.constData());
    xmlSchemaSetParserStructuredErrors(parser, zapiszBlad, &bledy);
    xmlSchemaPtr xsd = parser ? xmlSchemaParse(parser) : nullptr;
    xmlSchemaFreeParserCtxt(parser);
    if (!xsd) {
        if (bledy.Lista.isEmpty())
            bledy.Lista.append({QStringLiteral("XSD"), QStringLiteral("V"), QStringLiteral("BladSchematu"),
                                QStringLiteral("Nie można odczytać schematu ") + plikSchematu, {}, {}, {}, {}});
        return bledy.Lista;
    }
    xmlSchemaValidCtxtPtr walidacja = xmlSchemaNewValidCtxt(xsd);
    xmlSchemaSetValidStructuredErrors(walidacja, zapiszBlad, &bledy);
    xmlDocPtr dokument = xmlReadMemory(xml.constData(), int(xml.size()), "xmlToValidate.xml", "UTF-8",
                                       XML_PARSE_NONET);
    if (dokument)
        xmlSchemaValidateDoc(walidacja, dokument);
    else if (bledy.Lista.isEmpty())
        bledy.Lista.append({QStringLiteral("XSD"), QStringLiteral("V"), QStringLiteral("BladXML"),
                            QStringLiteral("Dokument XML jest nieprawidłowy."), {}, {}, {}, {}});
    xmlFreeDoc(dokument);
    xmlSchemaFreeValidCtxt(walidacja);
    xmlSchemaFree(xsd);
    return bledy.Lista;
}

} // namespace qx::declarations
