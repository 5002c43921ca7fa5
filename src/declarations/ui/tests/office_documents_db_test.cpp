// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the documents due to one tax office, on each engine: only
// the proper declarations of the month, of the chosen types, of holders
// assigned to that office.
#include "app/registration_windows.h"
#include "declarations_ui/types_list.h"
#include "reports/report_registry.h"
#include "rights_fixture.h"
#include <QTextDocument>

namespace qx::test {
namespace office_documents_db_test {
namespace {

class OfficeDocuments : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        qx::registerProgramWindows();
    }
};

TEST_P(OfficeDocuments, TheMonthsProperDeclarationsOfTheChosenTypes)
{
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU) VALUES (150, 3, 'VAT-7'), "
                        "(151, 4, 'ZPIT-4'), (152, 1, 'ZPIT-5X')"));
    exec(QStringLiteral("INSERT INTO RV_URZAD_DEKLARACJI (ID_NAGLOWKA, ID_TYPU_DEKLARACJI, ID_URZEDU) VALUES "
                        "(3, 3, 40), (3, 4, 40), (5, 1, 40), (6, 3, 41)"));
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA_DO, NAZWA, WLASCIWA, "
                        "PODATNIK, STATUS) VALUES "
                        "(1, 3, 150, '2015-03-01', NULL, 'marzec', 1, 'Zeta', 'Robocza'), "
                        "(2, 3, 150, '2015-03-01', NULL, 'korekta', 0, 'Zeta', 'Robocza'), "
                        "(3, 3, 151, '2015-03-01', NULL, 'pit4', 1, 'Zeta', ''), "
                        "(4, 5, 152, '2015-01-01', '2015-03-31', 'kwartał', 1, 'Nowak Anna', ''), "
                        "(5, 5, 152, '2015-03-01', '2015-03-31', 'marzec5', 1, 'Nowak Anna', 'Zatwierdzona'), "
                        "(6, 6, 150, '2015-03-01', NULL, 'inny urząd', 1, 'Beta', ''), "
                        "(7, 3, 150, '2015-04-01', NULL, 'kwiecień', 1, 'Zeta', '')"));
    const ReportDefinition* r = Reports().find(QStringLiteral("DokumentyDoUS"));
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->document);
    QTextDocument d;
    r->document(d, 1, declarations_ui::ParametryDokumentowDoUS(40, QDate(2015, 3, 17), QStringLiteral("US Wola\nul. A"),
                                                             QStringLiteral("(0,1,3)")));
    const QString t = d.toPlainText();
    EXPECT_TRUE(t.contains(QStringLiteral("US Wola"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("marzec 2015")));
    for (const char* jest : {"marzec", "marzec5", "01.03.2015 - 31.03.2015", "Zatwierdzona"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(jest))) << jest;
    for (const char* brak : {"korekta", "pit4", "kwartał", "inny urząd", "kwiecień"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(brak))) << brak;
    r->document(d, 1, declarations_ui::ParametryDokumentowDoUS(40, QDate(2015, 3, 1), {}, QStringLiteral("(0)")));
    EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("Brak dokumentów.")));
}

INSTANTIATE_TEST_SUITE_P(Engines, OfficeDocuments, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace office_documents_db_test
} // namespace qx::test
