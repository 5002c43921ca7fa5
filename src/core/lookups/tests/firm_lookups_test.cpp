// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/history.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "lookups_fixture.h"
#include <gmock/gmock.h>

namespace qx::test {
namespace {

class FirmLookupsTest : public LookupsDbTest {
protected:
    void TearDown() override
    {
        OpcjeProgramu = TOpcjeProgramu{};
        AktualnyRok = 0;
        LookupsDbTest::TearDown();
    }
    void entry(int id, int firm, const QDate& date, const QString& number = QString())
    {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU) VALUES (?, ?, ?, ?)"),
             {id, firm, date, number});
    }
    void owner(int id, int transferAccount)
    {
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_KONTA_FIRMY_DLA_PIT5) "
                            "VALUES (?, 'Nowak', 'Jan', ?)"),
             {id, transferAccount});
    }
    void setMonit(int type, int value)
    {
        for (std::size_t i = 0; i < TypyMonitorowane.size(); ++i)
            if (TypyMonitorowane[i] == type)
                OpcjeProgramu.Monit[i] = value;
    }
    void firmWithLayout(int kind, int choice)
    {
        AktualnaFirma.IdRodzaju = kind;
        AktualnaFirma.Ksiega2007 = choice;
    }
};

TEST_P(FirmLookupsTest, KindOfRecordsAndTaxationOfAYear)
{
    addFirm(5, QStringLiteral("Alfa"), 1, QDate(2021, 4, 1));
    addActivity(5, 2019, 3);
    addActivity(5, 2021, 2);
    EXPECT_EQ(RodzajEwidencji(5, 0, QStringLiteral("D")), 2);
    EXPECT_EQ(RodzajEwidencji(5, 2020, QStringLiteral("D")), 3);
    // Before the first row no kind is chosen, whatever the firm stores.
    EXPECT_EQ(RodzajEwidencji(5, 2018, QStringLiteral("D")), -1);
    EXPECT_EQ(RodzajEwidencji(99, 0, QStringLiteral("D")), 0);
    EXPECT_EQ(ZmianaDzialalnosci(5, 2019, 2020), 0);
    EXPECT_EQ(ZmianaDzialalnosci(5, 2020, 2021), 1);
    EXPECT_TRUE(JestHistoriaDzialalnosci(5, 2019));
    EXPECT_FALSE(JestHistoriaDzialalnosci(5, 2018));

    owner(7, 0);
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku) "
                        "VALUES (7, 2020, 2), (7, 2023, 3)"));
    EXPECT_EQ(SposobRozliczaniaPodatku(7, 2022), 2);
    AktualnyRok = 2024;
    EXPECT_EQ(SposobRozliczaniaPodatku(7, 0), 3);
    EXPECT_EQ(SposobRozliczaniaPodatku(7, 2019), 0);
    EXPECT_TRUE(JestHistoriaUdzialowca(7, 2020));
    EXPECT_FALSE(JestHistoriaUdzialowca(7, 2019));
    EXPECT_FALSE(JestHistoriaUdzialowca(8, 2030));
}

TEST_P(FirmLookupsTest, EntriesUpToAYearLeaveOutTheBuffer)
{
    entry(1, -5, QDate(2020, 3, 1));
    EXPECT_FALSE(SaZapisyDoRoku(5, 2024));
    entry(2, 5, QDate(2023, 12, 31));
    EXPECT_TRUE(SaZapisyDoRoku(5, 2023));
    EXPECT_FALSE(SaZapisyDoRoku(5, 2022));
    EXPECT_FALSE(SaZapisyDoRoku(6, 2023));
}

TEST_P(FirmLookupsTest, BookLayoutVariants)
{
    struct Case { int kind, choice, year, variant; bool newLayout; };
    const QList<Case> cases{
        {3, 1, 2007, 0, false}, {1, -1, 2007, 3, false}, {1, 1, 2007, 2, true}, {1, 0, 2007, 4, false},
        {1, 7, 2007, 0, false}, {1, 1, 2006, 1, false}, {1, 0, 2008, 5, true}, {1, -1, 2025, 5, true},
        {2, 0, 2025, 0, false},
    };
    for (const Case& c : cases) {
        firmWithLayout(c.kind, c.choice);
        EXPECT_EQ(WariantKPiR(c.year), c.variant) << c.kind << "/" << c.choice << "/" << c.year;
        EXPECT_EQ(NowyWzorKPiR(c.year), c.newLayout) << c.kind << "/" << c.choice << "/" << c.year;
    }

    firmWithLayout(1, 1);
    EXPECT_EQ(OpisWzoruKPiR(2, 2007), QStringLiteral("NOWY wzór KPiR (obowiązuje od 15 marca 2007)"));
    EXPECT_EQ(OpisWzoruKPiR(2, 2008), QStringLiteral(" wzór KPiR (obowiązuje od 15 marca 2007)"));
    EXPECT_EQ(OpisWzoruKPiR(1, 2007), QStringLiteral("NOWY wzór KPiR"));
    EXPECT_EQ(OpisWzoruKPiR(3, 2007), QStringLiteral("NOWY wzór"));
    firmWithLayout(1, 0);
    EXPECT_EQ(OpisWzoruKPiR(1, 2007), QStringLiteral("STARY wzór KPiR"));

    firmWithLayout(1, 1);
    EXPECT_EQ(NumerKolumnyKPiR(16, 2008), QStringLiteral("15"));
    EXPECT_EQ(NumerKolumnyKPiR(13, 2008), QStringLiteral("12"));
    EXPECT_EQ(NumerKolumnyKPiR(12, 2008), QStringLiteral("!12!"));
    EXPECT_EQ(NumerKolumnyKPiR(11, 2008), QStringLiteral("11"));
    for (int column : {11, 12, 16})
        EXPECT_EQ(NumerKolumnyKPiR(column, 2006), QString::number(column));
}

TEST_P(FirmLookupsTest, SettingsEventsAndSources)
{
    EXPECT_EQ(NazwaMonitu(102), QStringLiteral("Monit 102"));

    enterFirm(5);
    EXPECT_TRUE(FormatkaMaTabele(8));
    EXPECT_FALSE(FormatkaMaTabele(18));   // no table of its own
    EXPECT_FALSE(FormatkaMaTabele(9999));
    programLevel();
    EXPECT_FALSE(FormatkaMaTabele(8));

    exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, ID_ZDARZENIA_AMORTYZACJA, ID_ZDARZENIA_WPRZYCHODY) "
                        "VALUES (5, 31, 41)"));
    AktualnaFirma.Id = 5;
    EXPECT_EQ(IdZdarzeniaAutomatycznego(3), 31);
    EXPECT_EQ(IdZdarzeniaAutomatycznego(11, 5), 41);
    EXPECT_EQ(IdZdarzeniaAutomatycznego(6), 0);
    EXPECT_EQ(IdZdarzeniaAutomatycznego(3, 6), 0);

    exec(QStringLiteral("INSERT INTO RV_ZRODLO_DW (ID, Typ) VALUES (40, 7)"));
    EXPECT_EQ(IdZrodlaDW(7), 40);
    EXPECT_EQ(IdZrodlaDW(8), 1);
    EXPECT_EQ(TypZrodlaDW(40), 7);
    EXPECT_EQ(TypZrodlaDW(50), 1);
}

TEST_P(FirmLookupsTest, WarningAboutAMasterFirm)
{
    addFirm(5, QStringLiteral("Alfa"));
    addFirm(6, QStringLiteral("Matka"));
    exec(QStringLiteral("INSERT INTO RV_FIRMY_JEDNOOSOBOWE (ID_FIRMY, ID_FIRMA_MASTER) VALUES (5, 6), (7, 99)"));
    RecordingPresenter presenter;
    EXPECT_TRUE(OstrzezOFirmieNadrzednej(6));
    EXPECT_TRUE(presenter.messages().isEmpty());
    EXPECT_FALSE(OstrzezOFirmieNadrzednej(5));
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages().at(0).text,
              QStringLiteral("Zgodnie z aktualną konfiguracją dane deklaracji VAT z tej działalności są umieszczane "
                             "na deklaracjach z działalności\n\"Matka\"\nZmiana konfiguracji jest możliwa z "
                             "kontekstu tej działalności."));
    EXPECT_EQ(presenter.messages().at(0).caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(presenter.messages().at(0).flags, 48);
    EXPECT_FALSE(OstrzezOFirmieNadrzednej(7));   // master firm gone: an empty name
    EXPECT_TRUE(presenter.messages().at(1).text.contains(QStringLiteral("działalności\n\"\"\n")));
}

TEST_P(FirmLookupsTest, EntriesSetAsideAndBack)
{
    enterFirm(5);
    entry(1, 5, QDate(2024, 1, 2), QStringLiteral("FV 1/2024"));
    entry(2, 5, QDate(2024, 1, 3), QStringLiteral("FV 2/2024"));
    entry(3, 5, QDate(2024, 1, 4));
    auto firmOf = [this](int id) { return scalar(QStringLiteral("SELECT ID_FIRMY FROM RV_ZAPIS WHERE ID = ?"), {id}).toInt(); };
    auto history = [this] { return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA")).toInt(); };

    OdlozZapisy(QStringLiteral("1,2"), false, true);
    EXPECT_EQ(firmOf(1), -5);
    EXPECT_EQ(firmOf(2), -5);
    EXPECT_EQ(firmOf(3), 5);
    EXPECT_EQ(history(), 0);

    setMonit(102, 1);
    OdlozZapisy(QStringLiteral("1, 2,x"), true, false);
    EXPECT_EQ(firmOf(1), 5);
    EXPECT_EQ(firmOf(2), 5);
    auto r = edit().exec(QStringLiteral("SELECT IDTypu, TypOperacji, IDOryginalu, NrDokumentu, IDWlasciciela, "
                                        "ZapisDoBufora FROM RV_HISTORIA ORDER BY IDOryginalu"));
    QStringList rows;
    for (; !r.eof(); r.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(r.value(0).toInt()).arg(r.value(1).toInt())
                    .arg(r.value(2).toInt()).arg(r.value(3).toString()).arg(r.value(4).toInt()).arg(r.value(5).toInt());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("102 0 0  5 1"), QStringLiteral("102 0 1 FV 1/2024 5 1"),
                                 QStringLiteral("102 0 2 FV 2/2024 5 1")}));

    setMonit(8, 1);
    OdlozZapisy(QStringLiteral("3"), false, true);
    EXPECT_EQ(firmOf(3), -5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZapisDoBufora FROM RV_HISTORIA WHERE IDTypu = 8 AND IDOryginalu = 3")).toInt(), -1);

    // Nothing but text: nothing reaches the statement, the entries stay.
    OdlozZapisy(QStringLiteral("0) OR (1=1"), true, true);
    EXPECT_EQ(firmOf(3), -5);
}

INSTANTIATE_TEST_SUITE_P(Db, FirmLookupsTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
