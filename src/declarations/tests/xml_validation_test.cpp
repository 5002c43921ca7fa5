// SPDX-License-Identifier: GPL-3.0-or-later
// An e-declaration's XML checked against its form's schema after each
// computation: faults as messages of kind "V" and "PCzymWalidowane" "1";
// without the schema file no check and an empty "PCzymWalidowane".
#include "declarations/own_forms_engine.h"
#include "declarations/xml_validation.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx::test {
namespace xml_validation_test {
namespace {

using namespace qx::declarations;

constexpr const char* Schemat = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:qx:test" xmlns="urn:qx:test"
           elementFormDefault="qualified">
  <xs:element name="Deklaracja">
    <xs:complexType><xs:sequence>
      <xs:element name="Kwota" type="xs:decimal"/>
    </xs:sequence></xs:complexType>
  </xs:element>
</xs:schema>)";

class ModulXml final : public ModulFormularza {
public:
    QList<TPoleFormularza> Pola() const override { return {}; }
    void Oblicz(const TKontekstFormularza&, TWartosciFormularza&, QList<TKomunikatFormularza>&) const override {}
    QByteArray Xml(const TKontekstFormularza&, const TWartosciFormularza& w) const override
    {
        return "<Deklaracja xmlns=\"urn:qx:test\"><Kwota>" + w.value(QStringLiteral("Kwota")).toUtf8()
               + "</Kwota></Deklaracja>";
    }
    QString PlikSchematu() const override { return QStringLiteral("qx_test.xsd"); }
};

class XmlValidation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZarejestrujModulFormularza(QStringLiteral("QX_TEST_Xml"), [] { return std::make_unique<ModulXml>(); });
        s.formsSetBCBExternalProcedure([this](const QString& p, const QString&, const QString&, QByteArray& o) {
            o = p == QStringLiteral("GetAppPath") ? folder.toUtf8() : QByteArray();
        });
    }
    QList<TKomunikatFormularza> oblicz(const char* kwota)
    {
        s.formsInit(0, 0);
        s.formsAddModule("QX_TEST_Xml");
        s.formsAddValue("Kwota", kwota);
        s.Oblicz();
        return s.Komunikaty();
    }
    QString walidowane() { return s.Moduly()[0].Wartosci.value(QStringLiteral("PCzymWalidowane"), QStringLiteral("?")); }
    SilnikFormularzy s;
    QString folder;
};

TEST_F(XmlValidation, FaultsBecomeVMessagesOnlyWhereTheSchemaIs)
{
    QTemporaryDir katalog;
    folder = katalog.path() + u'/';
    EXPECT_TRUE(oblicz("abc").isEmpty());
    EXPECT_EQ(walidowane(), QString());

    QFile plik(katalog.filePath(QStringLiteral("qx_test.xsd")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(Schemat);
    plik.close();
    const auto bledy = oblicz("abc");
    ASSERT_EQ(bledy.size(), 1);
    EXPECT_EQ(bledy[0].Rodzaj, QStringLiteral("V"));
    EXPECT_TRUE(bledy[0].Tekst.contains(QStringLiteral("Kwota"))) << bledy[0].Tekst.toStdString();
    EXPECT_EQ(walidowane(), QStringLiteral("1"));
    EXPECT_TRUE(oblicz("12.50").isEmpty());
    EXPECT_EQ(walidowane(), QStringLiteral("1"));
}

TEST(XmlValidationFile, AnUnreadableSchemaAndTheWorkingFile)
{
    QTemporaryDir katalog;
    const QString roboczy = katalog.filePath(QStringLiteral("xmlToValidate.xml"));
    const auto bledy = WalidujXml("<a/>", katalog.filePath(QStringLiteral("brak.xsd")), roboczy);
    ASSERT_FALSE(bledy.isEmpty());
    EXPECT_EQ(bledy[0].Rodzaj, QStringLiteral("V"));
    QFile f(roboczy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArrayLiteral("<a/>"));
}

} // namespace
} // namespace xml_validation_test
} // namespace qx::test
