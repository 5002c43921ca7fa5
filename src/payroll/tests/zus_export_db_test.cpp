// SPDX-License-Identifier: GPL-3.0-or-later
// The registrations file: one ZUA, ZZA and ZWUA by the dates in the range,
// Windows-1250 bytes, the refusal of a character outside it.
#include "core/common/cp1250.h"
#include "core/messages/emess_out.h"
#include "payroll/zus_export.h"
#include "support/program_database.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qx::test {
namespace {

using payroll::EksportujZgloszenieZUS;

class ZusExportDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NIP) values (3, 'Firma z Łodzi', '725-000-00-00')"));
    }
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, qx::db::Params(p)); }
    void pracownik(int id, const QString& nazwisko, const QString& pesel, const QVariant& zua, const QVariant& zza,
                   const QVariant& zwua)
    {
        exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1, PESEL, RV_DATA_URODZENIA) "
                            "values (?, 3, ?, 'Jan', ?, '1985-04-07')"),
             {id, nazwisko, pesel});
        exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, TYTUL_UBEZPIECZENIA_KOD, OEMERYTALNE, "
                            "ORENTOWE, OCHOROBOWE, OWYPADKOWE, ZUA_DATA, ZZA_DATA, ZWUA_DATA, WEMERYTALNE_KOD) "
                            "values (?, '011000', 1, 1, 1, 1, ?, ?, ?, '100')"),
             {id, zua, zza, zwua});
    }
};

const char* const Wzorzec =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
    "<KEDU wersja_schematu=\"1\">\n"
    "    <naglowek.KEDU>\n"
    "        <program>\n"
    "            <producent>QX-PeLtO</producent>\n"
    "            <symbol>19</symbol>\n"
    "            <wersja>8.00.0</wersja>\n"
    "        </program>\n"
    "    </naglowek.KEDU>\n"
    "    <ZUSZUA id_dokumentu=\"1\">\n"
    "        <II>\n"
    "            <p1>7250000000</p1>\n"
    "            <p6>Firma z Łodzi</p6>\n"
    "        </II>\n"
    "        <III>\n"
    "            <p1>85040701458</p1>\n"
    "            <p2></p2>\n"
    "            <p5>Łódź</p5>\n"
    "            <p6>Jan</p6>\n"
    "            <p7>1985-04-07</p7>\n"
    "        </III>\n"
    "        <IV>\n"
    "            <p1>011000</p1>\n"
    "            <p2>T</p2>\n"
    "            <p3>T</p3>\n"
    "            <p4>T</p4>\n"
    "            <p5>T</p5>\n"
    "            <p6>2024-05-02</p6>\n"
    "        </IV>\n"
    "    </ZUSZUA>\n"
    "    <ZUSZZA id_dokumentu=\"2\">\n"
    "        <II>\n"
    "            <p1>7250000000</p1>\n"
    "            <p6>Firma z Łodzi</p6>\n"
    "        </II>\n"
    "        <III>\n"
    "            <p1>44051401458</p1>\n"
    "            <p2></p2>\n"
    "            <p5>Nowak</p5>\n"
    "            <p6>Jan</p6>\n"
    "            <p7>1985-04-07</p7>\n"
    "        </III>\n"
    "        <IV>\n"
    "            <p1>011000</p1>\n"
    "            <p6>2024-05-06</p6>\n"
    "        </IV>\n"
    "    </ZUSZZA>\n"
    "    <ZUSZWUA id_dokumentu=\"3\">\n"
    "        <II>\n"
    "            <p1>7250000000</p1>\n"
    "            <p6>Firma z Łodzi</p6>\n"
    "        </II>\n"
    "        <III>\n"
    "            <p1>00000000000</p1>\n"
    "            <p2></p2>\n"
    "            <p5>Zając</p5>\n"
    "            <p6>Jan</p6>\n"
    "            <p7>1985-04-07</p7>\n"
    "        </III>\n"
    "        <IV>\n"
    "            <p1>2024-05-07</p1>\n"
    "            <p2>100</p2>\n"
    "        </IV>\n"
    "    </ZUSZWUA>\n"
    "</KEDU>\n";

TEST_P(ZusExportDbTest, OneDocumentPerDateInTheRange)
{
    pracownik(1, QStringLiteral("Łódź"), QStringLiteral("85040701458"), QDate(2024, 5, 2), QVariant(), QDate(2024, 6, 1));
    pracownik(2, QStringLiteral("Nowak"), QStringLiteral("44051401458"), QVariant(), QDate(2024, 5, 6), QVariant());
    pracownik(3, QStringLiteral("Zając"), QStringLiteral("00000000000"), QDate(2020, 1, 1), QVariant(), QDate(2024, 5, 7));
    const QString tekst = EksportujZgloszenieZUS(edit(), 3, QDate(2024, 5, 1), QDate(2024, 5, 7));
    EXPECT_EQ(tekst, QString::fromUtf8(Wzorzec));
    // "Łódź" in Windows-1250.
    EXPECT_TRUE(DoCp1250(tekst).contains(QByteArrayLiteral("<p5>\xA3\xF3\x64\x9F</p5>")));

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (!xmllint.isEmpty()) {
        QTemporaryDir katalog;
        QFile plik(katalog.filePath(payroll::NazwaPlikuZgloszen(QDate(2024, 5, 7))));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(DoCp1250(tekst));
        plik.close();
        EXPECT_EQ(QProcess::execute(xmllint, {QStringLiteral("--noout"), plik.fileName()}), 0);
    }

    // Nobody in the range, and a range that starts after its end.
    EXPECT_TRUE(EksportujZgloszenieZUS(edit(), 3, QDate(2023, 1, 1), QDate(2023, 12, 31)).isEmpty());
    EXPECT_TRUE(EksportujZgloszenieZUS(edit(), 3, QDate(2024, 5, 7), QDate(2024, 5, 1)).isEmpty());
    EXPECT_TRUE(EksportujZgloszenieZUS(edit(), 4, QDate(2024, 5, 1), QDate(2024, 5, 7)).isEmpty());
}

TEST_P(ZusExportDbTest, ACharacterOutsideTheCodePageIsRefusedNamingTheEmployee)
{
    pracownik(1, QStringLiteral("Jørgensen"), QStringLiteral("85040701458"), QDate(2024, 5, 2), QVariant(), QVariant());
    try {
        EksportujZgloszenieZUS(edit(), 3, QDate(2024, 5, 1), QDate(2024, 5, 7));
        ADD_FAILURE() << "no refusal";
    } catch (const EMessOut& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Jørgensen Jan"))) << e.message().toStdString();
    }
}

// A character XML does not allow never vanishes from the file: refused,
// naming the employee and the field. An emoji outside the code page is
// shown whole, not half of its pair.
TEST_P(ZusExportDbTest, ACharacterXmlDoesNotAllowOrAnEmojiIsRefusedWhole)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct {
        QString nazwisko;
        QString pesel;
        QString komunikat;
    } przypadki[] = {
        {QStringLiteral("Ab") + QChar(0x01) + QStringLiteral("cd"), QStringLiteral("85040701458"),
         QStringLiteral("Dane pracownika Ab?cd Jan zawierają w polu „nazwisko” znak U+0001, którego nie można zapisać w "
                        "pliku zgłoszeń (XML).")},
        {QStringLiteral("Nowak"), QStringLiteral("8504070145") + QChar(0x1F),
         QStringLiteral("Dane pracownika Nowak Jan zawierają w polu „PESEL” znak U+001F, którego nie można zapisać w "
                        "pliku zgłoszeń (XML).")},
        {QStringLiteral("Nowak") + emoji, QStringLiteral("85040701458"),
         QStringLiteral("Dane pracownika Nowak") + emoji
             + QStringLiteral(" Jan zawierają znak „") + emoji
             + QStringLiteral("”, którego nie można zapisać w pliku zgłoszeń (strona kodowa Windows-1250).")},
    };
    for (const auto& p : przypadki) {
        exec(QStringLiteral("delete from RV_DANE_PRACOWNIKA"));
        exec(QStringLiteral("delete from PRACOWNIK"));
        pracownik(1, p.nazwisko, p.pesel, QDate(2024, 5, 2), QVariant(), QVariant());
        try {
            EksportujZgloszenieZUS(edit(), 3, QDate(2024, 5, 1), QDate(2024, 5, 7));
            ADD_FAILURE() << "no refusal: " << p.komunikat.toStdString();
        } catch (const EMessOut& e) {
            EXPECT_EQ(e.message(), p.komunikat);
        }
    }
    exec(QStringLiteral("delete from RV_DANE_PRACOWNIKA"));
    exec(QStringLiteral("delete from PRACOWNIK"));
    pracownik(1, QStringLiteral("Nowak"), QStringLiteral("85040701458"), QDate(2024, 5, 2), QVariant(), QVariant());
    exec(QStringLiteral("update FIRMA set NAZWA = ? where ID_FIRMY = 3"), {QStringLiteral("Firma") + QChar(0x0B)});
    try {
        EksportujZgloszenieZUS(edit(), 3, QDate(2024, 5, 1), QDate(2024, 5, 7));
        ADD_FAILURE() << "no refusal of the firm";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Dane firmy zawierają znak U+000B, którego nie można zapisać w pliku "
                                              "zgłoszeń (XML)."));
    }
}

TEST(NazwaPlikuZgloszen, TheDaysName)
{
    EXPECT_EQ(payroll::NazwaPlikuZgloszen(QDate(2024, 5, 7)), QStringLiteral("Zgl_20240507.KDU"));
}

INSTANTIATE_TEST_SUITE_P(Db, ZusExportDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
