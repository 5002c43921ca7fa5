// SPDX-License-Identifier: GPL-3.0-or-later
// Declaration templates on each engine: the library names as a golden
// table, the choice of an engine template by period with the option off
// and on (the version dialog a stand-in here), and the dialog's node texts.
#include "core/settings/program_options.h"
#include "declarations/templates.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"

namespace qx::test {
namespace templates_db_test {
namespace {

using namespace qx::declarations;

TEST(DeclarationLibraries, NamesOfTheLibraryTemplates)
{
    const QMap<int, QString> nazwy{
        {3, "Vat7200001"},    {4, "pit5200101"},   {6, "pit4200101"},   {7, "pit8A200101"},  {8, "pit8B200101"},
        {9, "pit11200101"},   {10, "pit40200101"}, {11, "pit5200201"},  {13, "pit4200201"},  {14, "pit8A200201"},
        {15, "pit8B200201"},  {16, "pit11200201"}, {17, "pit5200301"},  {19, "pit4200301"},  {20, "pit8A200301"},
        {21, "pit8B200301"},  {22, "pit11200301"}, {23, "Vat7200301"},  {24, "pit5200401"},  {25, "pit5L200401"},
        {27, "pit4200401"},   {28, "pit11200401"}, {29, "Vat7200401"},  {30, "VatUE200401"}, {33, "VatUEK200401"},
        {35, "PIT5200501"},   {36, "Pit5L200501"}, {37, "Pit4200501"},  {38, "Vat7200501"},  {39, "VatUE200501"},
        {42, "VatUEK200501"}, {44, "Vat7200502"},  {45, "PIT4200502"},  {46, "PIT11200501"}, {47, "PIT5200502"},
        {48, "PIT5L200502"}};
    ASSERT_EQ(nazwy.size(), 36);
    for (int id = -1; id <= 60; ++id)
        EXPECT_EQ(NazwaBibliotekiDeklaracji(id), nazwy.value(id)) << id;
}

TEST(DeclarationVersions, NodeTexts)
{
    struct Przypadek {
        const char* wariant;
        TWersjaDeklaracji w;
        const char* tekst;
        const char* uwagi;
    };
    const QDate brak;
    for (const Przypadek& p :
         {Przypadek{"VAT7K", {64, QStringLiteral("VAT-7 (14) …"), QDate(2014, 1, 1), brak, 14, QString()},
                    " VAT-7 K w wersji 8 obowiązującej od 01.01.2014 ", " [64]"},
          Przypadek{"", {64, QStringLiteral("VAT-7 (14) …"), QDate(2014, 1, 1), brak, 14, QStringLiteral("Nowa")},
                    " VAT-7  w wersji 14 obowiązującej od 01.01.2014 ", "Nowa [64]"},
          Przypadek{"", {70, QStringLiteral("PIT-36 (20)"), QDate(2013, 1, 1), QDate(2013, 12, 31), 20, QString()},
                    " PIT-36  w wersji 20 obowiązującej od 01.01.2013 do 31.12.2013", " [70]"},
          Przypadek{"", {71, QStringLiteral("ZAP3"), QDate(1900, 1, 1), QDate(2200, 12, 31), 3, QString()},
                    "  w wersji 3 ", " [71]"},
          Przypadek{"VAT7K", {72, QStringLiteral("ZAP3"), brak, QDate(2020, 6, 30), 9, QString()},
                    " K w wersji 3 do 30.06.2020", " [72]"}}) {
        EXPECT_EQ(TekstWersjiDeklaracji(p.w, QLatin1String(p.wariant)), QString::fromUtf8(p.tekst)) << p.w.Id;
        EXPECT_EQ(UwagiWersjiDeklaracji(p.w), QString::fromUtf8(p.uwagi)) << p.w.Id;
    }
}

class TemplateChoice : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // Template rows are data of the installation: the test brings its own.
        exec(QStringLiteral(
            "INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWAWZORCA, NAZWAPROCEDURY, DATAOD, DATADO, NUMERWERSJI, "
            "UWAGI) VALUES "
            "(23, 3, 'VAT-7 (3)', NULL, NULL, '2003-01-01', '2004-04-30', 3, NULL), "
            "(60, 3, 'VAT-7 (11) a', 'VAT7_11', 'Licz11', '2010-01-01', '2012-12-31', 11, NULL), "
            "(61, 3, 'VAT-7 (99) b', 'VAT7_X', 'LiczX', NULL, NULL, 99, NULL), "
            "(70, 3, 'VAT-7 (14) c', 'VAT7_14', 'Licz14', '2014-01-01', NULL, 14, 'pierwsza'), "
            "(71, 3, 'VAT-7 (16) d', 'VAT7_16', 'Licz16', '2016-02-01', NULL, 16, 'druga')"));
        hak_ = UslugiDeklaracji.WybierzWersje.podmien([this](const QList<TWersjaDeklaracji>& w, const QString& wariant) {
            pokazane << w;
            this->wariant = wariant;
            return odpowiedz;
        });
    }
    void TearDown() override
    {
        UslugiDeklaracji.WybierzWersje.podmien(hak_);
        OpcjeProgramu.WyborDeklaracji = 0;
        RightsDbTest::TearDown();
    }
    QString wybierz(const QDate& okres, const QString& wariantWywolania = {})
    {
        int id = -1;
        QString wzorzec = QStringLiteral("?"), procedura = QStringLiteral("?");
        pokazane.clear();
        WybierzWzorzecDeklaracji(dm->EditConnection.Physical(), 3, okres, wariantWywolania, id, wzorzec, procedura);
        return QStringLiteral("%1 %2 %3").arg(id).arg(wzorzec, procedura);
    }
    QList<TWersjaDeklaracji> pokazane;
    QString wariant;
    int odpowiedz = -1;
    decltype(UslugiDeklaracji.WybierzWersje)::Funkcja hak_;
};

// The newest template starting on or before the period, whatever its end
// and id; a row without a start never.
TEST_P(TemplateChoice, OptionOffTakesTheNewestStart)
{
    EXPECT_EQ(wybierz(QDate(2013, 5, 1)), QStringLiteral("60 VAT7_11 Licz11"));
    EXPECT_EQ(wybierz(QDate(2005, 1, 1)), QStringLiteral("23  "));
    EXPECT_EQ(wybierz(QDate(2002, 1, 1)), QStringLiteral("-1 ? ?"));
    EXPECT_EQ(wybierz(QDate(2016, 2, 1)), QStringLiteral("71 VAT7_16 Licz16"));
    EXPECT_TRUE(pokazane.isEmpty());
}

TEST_P(TemplateChoice, OptionOnAsksOnlyBetweenSeveral)
{
    OpcjeProgramu.WyborDeklaracji = 1;
    // Only engine templates valid on the period; one is taken at once.
    EXPECT_EQ(wybierz(QDate(2015, 1, 1)), QStringLiteral("70 VAT7_14 Licz14"));
    EXPECT_TRUE(pokazane.isEmpty());
    EXPECT_EQ(wybierz(QDate(2013, 5, 1)), QStringLiteral("-1 ? ?"));
    EXPECT_EQ(wybierz(QDate(2005, 1, 1)), QStringLiteral("-1 ? ?"));

    odpowiedz = 70;
    EXPECT_EQ(wybierz(QDate(2016, 6, 1), QStringLiteral("VAT7K")), QStringLiteral("70 VAT7_14 Licz14"));
    ASSERT_EQ(pokazane.size(), 2);
    EXPECT_EQ(pokazane.at(0).Id, 71);
    EXPECT_EQ(pokazane.at(1).Id, 70);
    EXPECT_EQ(pokazane.at(0).Uwagi, QStringLiteral("druga"));
    EXPECT_EQ(pokazane.at(1).DataOd, QDate(2014, 1, 1));
    EXPECT_FALSE(pokazane.at(1).DataDo.isValid());
    EXPECT_EQ(wariant, QStringLiteral("VAT7K"));

    odpowiedz = -1;
    EXPECT_EQ(wybierz(QDate(2016, 6, 1)), QStringLiteral("-1 ? ?"));
    EXPECT_EQ(pokazane.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, TemplateChoice, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace templates_db_test
} // namespace qx::test
