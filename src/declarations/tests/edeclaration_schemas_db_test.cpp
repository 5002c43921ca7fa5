// SPDX-License-Identifier: GPL-3.0-or-later
// The e-declaration schema preparation on each engine: when it runs, what
// it rewrites, the option and the serial it writes, its progress lines, and
// that a document validates without the network once it ran. The archives
// are made by Python's zipfile, a writer outside the program.
#include "core/data/zip_archive.h"
#include "core/errors/exception.h"
#include "core/settings/user_files.h"
#include "declarations/edeclaration_schemas.h"
#include "declarations/xml_validation.h"
#include "framework/progress/progress.h"
#include "rights_fixture.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace qx::test {
namespace edeclaration_schemas_db_test {
namespace {

using namespace qx::declarations;

const char* const kWpisKodow = "crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/KodyKrajow_v13-0E.xsd";
const char* const kWpisDeklaracji = "crd.gov.pl/wzor/2024/01/01/1/schemat.xsd";

QByteArray zawartosc(const QString& sciezka)
{
    QFile f(sciezka);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    return f.readAll();
}

// The official country codes, KodyKrajow_v13-0E.xsd of the Ministry of
// Finance, as the program ships it (a public copy; an official document is
// free of copyright).
QByteArray kodyKrajow()
{
    return zawartosc(QStringLiteral(QX_DECLARATIONS_SCHEMAS "/") + QLatin1String(kWpisKodow));
}

// A declaration's schema importing it by its address.
const char* const kDeklaracja =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"http://crd.gov.pl/wzor/2024/01/01/1/\" "
    "xmlns:kck=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/\" "
    "targetNamespace=\"http://crd.gov.pl/wzor/2024/01/01/1/\" elementFormDefault=\"qualified\">\r\n"
    "<xsd:import namespace=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/\" "
    "schemaLocation=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/KodyKrajow_v13-0E.xsd\"/>\r\n"
    "<xsd:annotation><xsd:documentation>PIT/O https://www.podatki.gov.pl/</xsd:documentation></xsd:annotation>\r\n"
    "<xsd:element name=\"Deklaracja\"><xsd:complexType><xsd:sequence>"
    "<xsd:element name=\"KodKraju\" type=\"kck:TKodKraju\"/></xsd:sequence></xsd:complexType></xsd:element>\r\n"
    "</xsd:schema>\r\n";

class Widok final : public WidokPostepu {
public:
    void Pokazany(const StanPostepu& s) override { tytuly << s.Tytul + u'|' + s.Opis1; }
    void Zmieniony(const StanPostepu& s) override
    {
        if (s.Opis2.startsWith(QStringLiteral("Postęp")) && (kroki.isEmpty() || kroki.last() != s.Opis2))
            kroki << s.Opis2;
    }
    void Ukryty() override { ++ukryty; }
    QStringList tytuly, kroki;
    int ukryty = 0;
};

class SchemaPreparation : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        cel = folder.filePath(QStringLiteral("Dane programu/OR-TUS"));
        Postep().UstawOpis2(QString());
        Postep().UstawWidok(&widok);
    }
    void TearDown() override
    {
        Postep().UstawWidok(nullptr);
        UserIni.SetFileName(QString());
        RightsDbTest::TearDown();
    }
    // An archive with that comment and entries (name, content).
    QString archiwum(const QString& nazwa, const QString& komentarz, const QList<std::pair<QString, QByteArray>>& wpisy)
    {
        QStringList argumenty{QStringLiteral("-c"),
                              QStringLiteral("import sys, zipfile\n"
                                             "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                             "z.comment = sys.argv[2].encode()\n"
                                             "for i in range(3, len(sys.argv), 2):\n"
                                             "    z.writestr(sys.argv[i], open(sys.argv[i + 1], 'rb').read())\n"
                                             "z.close()\n"),
                              folder.filePath(nazwa), komentarz};
        int n = 0;
        for (const auto& [wpis, tresc] : wpisy) {
            const QString plik = folder.filePath(QStringLiteral("wpis%1").arg(++n));
            QFile f(plik);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(tresc);
            argumenty << wpis << plik;
        }
        QProcess p;
        p.start(QStringLiteral("python3"), argumenty);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return folder.filePath(nazwa);
    }
    QString zwykle(const QString& wersja)
    {
        return archiwum(QStringLiteral("crd.gov.pl.dat"), wersja,
                        {{QLatin1String(kWpisKodow), kodyKrajow()}, {QLatin1String(kWpisDeklaracji), kDeklaracja}});
    }
    QString folderWzorcow() const { return QDir(cel).filePath(QStringLiteral("crd.gov.pl")); }
    QByteArray plik(const QString& sciezka) const
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray seria() const { return plik(QDir(folderWzorcow()).filePath(QStringLiteral("serial.txt"))); }
    QString opcja() { return scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'crd.gov.pl.dat'")).toString(); }
    QTemporaryDir folder;
    QString cel;
    Widok widok;
};

TEST_P(SchemaPreparation, RewritesOnlyTheAuthoritysSchemaLocations)
{
    const QByteArray wynik = PrzetworzWzorzecXSD(kDeklaracja, QStringLiteral("/dane/A B/crd.gov.pl"));
    QByteArray oczekiwany(kDeklaracja);
    oczekiwany.replace("schemaLocation=\"http://crd.gov.pl/xml/", "schemaLocation=\"file:///dane/A%20B/crd.gov.pl/xml/");
    EXPECT_EQ(wynik, oczekiwany);
    const QByteArray inny = "<x schemaLocation='http://www.w3.org/2001/xml.xsd' a=\"http://crd.gov.pl/x\"/>";
    EXPECT_EQ(PrzetworzWzorzecXSD(inny, QStringLiteral("/d")), inny);
}

TEST_P(SchemaPreparation, RunsByVersionAndForceAsThePartSays)
{
    // No serial: a version that sorts after "0" runs, an empty one does not.
    EXPECT_FALSE(PrzygotujWzorceEDeklaracji(*dm, zwykle(QString()), cel, false));
    EXPECT_FALSE(QFileInfo::exists(folderWzorcow()));
    EXPECT_TRUE(PrzygotujWzorceEDeklaracji(*dm, zwykle(QStringLiteral("2024.1")), cel, false));
    EXPECT_EQ(seria(), QByteArray("2024.1\n"));
    EXPECT_EQ(opcja(), QStringLiteral("2024.1"));
    ASSERT_FALSE(widok.tytuly.isEmpty());
    for (const QString& t : widok.tytuly)
        EXPECT_EQ(t, QStringLiteral("Trwa przygotowywanie wzorców e-deklaracji.|Trwa przygotowywanie wzorców "
                                    "e-deklaracji"));
    EXPECT_EQ(widok.kroki, (QStringList{QStringLiteral("Postęp : 1 z 2"), QStringLiteral("Postęp : 2 z 2")}));
    EXPECT_GE(widok.ukryty, 1);
    const QString deklaracja = QDir(folderWzorcow()).filePath(QStringLiteral("wzor/2024/01/01/1/schemat.xsd"));
    EXPECT_TRUE(plik(deklaracja).contains("schemaLocation=\"file://"));

    // The same version or an older one: nothing unless forced.
    QFile::remove(deklaracja);
    EXPECT_FALSE(PrzygotujWzorceEDeklaracji(*dm, zwykle(QStringLiteral("2024.1")), cel, false));
    EXPECT_FALSE(PrzygotujWzorceEDeklaracji(*dm, zwykle(QStringLiteral("2023.9")), cel, false));
    EXPECT_FALSE(QFileInfo::exists(deklaracja));
    EXPECT_EQ(seria(), QByteArray("2024.1\n"));
    EXPECT_TRUE(PrzygotujWzorceEDeklaracji(*dm, zwykle(QStringLiteral("2024.1")), cel, true));
    EXPECT_TRUE(plik(deklaracja).contains("schemaLocation=\"file://"));
    EXPECT_EQ(seria(), QByteArray("2024.1\n"));
    EXPECT_TRUE(PrzygotujWzorceEDeklaracji(*dm, zwykle(QStringLiteral("2024.2")), cel, false));
    EXPECT_EQ(opcja(), QStringLiteral("2024.2"));
}

TEST_P(SchemaPreparation, DocumentValidatesWithoutTheNetworkOnlyAfterThePreparation)
{
    const QByteArray dokument = "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2024/01/01/1/\"><KodKraju>PL</KodKraju>"
                                "</Deklaracja>";
    const QString surowy = folder.filePath(QStringLiteral("schemat.xsd"));
    {
        QFile f(surowy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDeklaracja);
    }
    EXPECT_FALSE(WalidujXml(dokument, surowy, QString()).isEmpty()) << "the import is fetched from the network";
    ASSERT_TRUE(PrzygotujWzorceEDeklaracji(*dm, zwykle(QStringLiteral("2024.1")), cel, false));
    const QString zainstalowany = QDir(folderWzorcow()).filePath(QStringLiteral("wzor/2024/01/01/1/schemat.xsd"));
    const auto bledy = WalidujXml(dokument, zainstalowany, QString());
    EXPECT_TRUE(bledy.isEmpty()) << (bledy.isEmpty() ? std::string() : bledy[0].Tekst.toStdString());
    EXPECT_FALSE(WalidujXml(QByteArray(dokument).replace(">PL<", ">XX<"), zainstalowany, QString()).isEmpty());
}

TEST_P(SchemaPreparation, ShippedArchiveInstallsItsSchemasForAnOfflineDocument)
{
    const QString dostarczone = QStringLiteral(QX_SHIPPED_SCHEMA_ARCHIVE);
    const QByteArray dokument = "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2024/01/01/1/\"><KodKraju>PL</KodKraju>"
                                "</Deklaracja>";
    // The declaration's schema pointing at the installed copies: nothing
    // there to read until the preparation ran.
    const QString schemat = folder.filePath(QStringLiteral("schemat.xsd"));
    {
        QFile f(schemat);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PrzetworzWzorzecXSD(kDeklaracja, folderWzorcow()));
    }
    EXPECT_FALSE(WalidujXml(dokument, schemat, QString()).isEmpty());

    ASSERT_TRUE(PrzygotujWzorceEDeklaracji(*dm, dostarczone, cel, false));
    const QString wersja = PobierzKomentarzArchiwumZip(dostarczone);
    EXPECT_FALSE(wersja.isEmpty());
    EXPECT_EQ(seria(), wersja.toUtf8() + '\n');
    EXPECT_EQ(opcja(), wersja);
    // Every shipped schema installed, rewritten as the preparation rewrites.
    const QString zrodla = QStringLiteral(QX_DECLARATIONS_SCHEMAS "/crd.gov.pl");
    QStringList wzorce, zainstalowane;
    ZnajdzPliki(wzorce, zrodla, QStringLiteral("xsd"));
    ZnajdzPliki(zainstalowane, folderWzorcow(), QStringLiteral("xsd"));
    ASSERT_FALSE(wzorce.isEmpty());
    ASSERT_EQ(zainstalowane.size(), wzorce.size());
    for (const QString& w : wzorce) {
        const QString cel = QDir(folderWzorcow()).filePath(QDir(zrodla).relativeFilePath(w));
        EXPECT_EQ(plik(cel), PrzetworzWzorzecXSD(zawartosc(w), folderWzorcow())) << cel.toStdString();
    }
    const auto bledy = WalidujXml(dokument, schemat, QString());
    EXPECT_TRUE(bledy.isEmpty()) << (bledy.isEmpty() ? std::string() : bledy[0].Tekst.toStdString());
    EXPECT_FALSE(WalidujXml(QByteArray(dokument).replace(">PL<", ">XX<"), schemat, QString()).isEmpty());
}

TEST_P(SchemaPreparation, BadArchivesInstallNothing)
{
    ASSERT_TRUE(PrzygotujWzorceEDeklaracji(*dm, zwykle(QStringLiteral("2024.1")), cel, false));
    const auto odmowa = [&](const QString& plikArchiwum, const QString& nazwa) {
        try {
            PrzygotujWzorceEDeklaracji(*dm, plikArchiwum, cel, true);
            ADD_FAILURE() << nazwa.toStdString() << " was taken";
        } catch (const qx::Exception& e) {
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(plikArchiwum))) << e.message().toStdString();
        }
        EXPECT_EQ(seria(), QByteArray("2024.1\n")) << nazwa.toStdString();
        EXPECT_EQ(opcja(), QStringLiteral("2024.1")) << nazwa.toStdString();
    };
    const QString zly = archiwum(QStringLiteral("zly.dat"), QStringLiteral("2025.1"),
                                 {{QStringLiteral("crd.gov.pl/a.xsd"), "<a/>"}, {QStringLiteral("../x"), "x"}});
    odmowa(zly, QStringLiteral("../x"));
    EXPECT_FALSE(QFileInfo::exists(QDir(cel).filePath(QStringLiteral("../x"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(folderWzorcow()).filePath(QStringLiteral("a.xsd"))));
    odmowa(folder.filePath(QStringLiteral("brak.dat")), QStringLiteral("a missing archive"));
    QByteArray uszkodzony = plik(zwykle(QStringLiteral("2025.1")));
    uszkodzony.chop(30);
    const QString plikUszkodzony = folder.filePath(QStringLiteral("uszkodzony.dat"));
    {
        QFile f(plikUszkodzony);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(uszkodzony);
    }
    odmowa(plikUszkodzony, QStringLiteral("a damaged archive"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SchemaPreparation, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace edeclaration_schemas_db_test
} // namespace qx::test
