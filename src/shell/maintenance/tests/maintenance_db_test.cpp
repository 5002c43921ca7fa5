// SPDX-License-Identifier: GPL-3.0-or-later
// The sibling programs' argument vectors, the firm-entry procedures, the
// booking parameters and the SQL tracing switch.
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/history/sql_recording.h"
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "platform/db/procedures.h"
#include "shell/context/context_services.h"
#include "shell/maintenance/maintenance.h"
#include "rights_fixture.h"

namespace {

using namespace qx;
using namespace qx::shell;

// The four firm-entry procedures belong to later subsystems; doubles of
// their own names stand in for them.
const char* const ProceduryWejscia[] = {"RV_MP_Kontrola2013", "RV_ListaSTC212WRejestrzeSprzedazy",
                                        "RV_PrzeliczTrybKasowy", "RV_AktualizujRozrachunkiWielokrotne"};

class FirmEntry : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});   // an administrator
        addUser(2, {2});   // no rights
        login(1);
        AktualnaFirma.Id = 7;
        UslugiKontekstu = {};
        registerMaintenanceServices();
        registerMaintenanceServices();   // registrations are idempotent
        stary_ = UslugiKonserwacji.PokazWynikiKontroli.podmien([this](const QStringList& k, const QList<QStringList>& w) {
            kolumny = k;
            wiersze = w;
        });
    }
    void TearDown() override
    {
        zastepcy.clear();
        UslugiKontekstu = {};
        UslugiKonserwacji.PokazWynikiKontroli.podmien(stary_);
        RightsDbTest::TearDown();
    }
    // Doubles named QX_TEST_<procedure> run in place of the four procedures.
    void podstawProcedury()
    {
        auto& reg = qx::db::ProcedureRegistry::instance();
        for (const char* n : ProceduryWejscia) {
            const QString nazwa = QString::fromLatin1(n);
            const QString zastepca = QStringLiteral("QX_TEST_") + nazwa;
            reg.add(zastepca, [this, nazwa](qx::db::Connection&, const QVariantList& a) {
                QStringList t;
                for (const QVariant& v : a)
                    t << (v.metaType().id() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
                wywolania << nazwa + u' ' + t.join(u',');
                if (nazwa == QStringLiteral("RV_ListaSTC212WRejestrzeSprzedazy") && awaria)
                    throw std::runtime_error("awaria");
                if (nazwa == QStringLiteral("RV_MP_Kontrola2013"))
                    return qx::db::Result::fromRows({"Dokument", "Uwagi"}, wynikMP);
                return qx::db::Result();
            });
            zastepcy.push_back(std::make_unique<PodstawionaProcedura>(nazwa, zastepca));
        }
    }
    QStringList wywolania, kolumny;
    QList<QStringList> wiersze;
    std::vector<QVariantList> wynikMP;
    bool awaria = false;
    std::vector<std::unique_ptr<PodstawionaProcedura>> zastepcy;
    std::function<void(const QStringList&, const QList<QStringList>&)> stary_;
};

// Until their subsystems register them the steps are skipped, with no
// message and no error; check 5 of the consistency reports is registered
// and runs on the firm's entries as one of them, silently too.
TEST_P(FirmEntry, StepsWithoutTheirProceduresAreSkipped)
{
    for (const char* n : ProceduryWejscia) {
        const bool zarejestrowana = QLatin1String(n) == QLatin1String("RV_ListaSTC212WRejestrzeSprzedazy");
        ASSERT_EQ(ProceduraProgramu(QString::fromLatin1(n)).isEmpty(), !zarejestrowana) << n;
    }
    RecordingPresenter rec;
    EXPECT_NO_THROW(UslugiKontekstu.KontroleFirmy(*dm));
    EXPECT_TRUE(rec.messages().isEmpty());
    EXPECT_TRUE(wiersze.isEmpty());
}

TEST_P(FirmEntry, FourProceduresRunInOrderAndFailuresAreSwallowed)
{
    podstawProcedury();
    awaria = true;
    UslugiKontekstu.KontroleFirmy(*dm);
    EXPECT_EQ(wywolania, (QStringList{"RV_MP_Kontrola2013 7,1,0", "RV_ListaSTC212WRejestrzeSprzedazy 7",
                                      "RV_PrzeliczTrybKasowy 7,1899-01-01,2099-12-31,0",
                                      "RV_AktualizujRozrachunkiWielokrotne 7,1899-01-01,2099-12-31,0"}));
    EXPECT_TRUE(wiersze.isEmpty());   // no rows: no window
}

TEST_P(FirmEntry, RowsOfThe2013CheckAreShown)
{
    podstawProcedury();
    wynikMP = {{QStringLiteral("FV 1/2013"), QStringLiteral("brak MP")}};
    SprawdzMP2013(*dm);
    EXPECT_EQ(kolumny, (QStringList{"Dokument", "Uwagi"}));
    ASSERT_EQ(wiersze.size(), 1);
    EXPECT_EQ(wiersze[0], (QStringList{"FV 1/2013", "brak MP"}));
}

TEST_P(FirmEntry, BookingParametersAddWithoutARowAndReadTheMode)
{
    QList<std::pair<bool, int>> otwarte;
    const auto stare =
        UslugiKonserwacji.EdytujDaneFirmy.podmien([&](TDataM&, bool dodaj, int firma) { otwarte.append({dodaj, firma}); });
    AktualnaFirma.Rozliczanie = 5;
    mParametryKsiegowaniaClick(*dm);
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_TRUE(otwarte[0].first);
    EXPECT_EQ(otwarte[0].second, 7);
    EXPECT_EQ(AktualnaFirma.Rozliczanie, 0);   // cancelled: no row, mode 0
    // A refused right stops the command before anything opens.
    login(2);
    RecordingPresenter rec;
    EXPECT_THROW(mParametryKsiegowaniaClick(*dm), qx::EMessOut);
    EXPECT_EQ(otwarte.size(), 1);
    UslugiKonserwacji.EdytujDaneFirmy.podmien(stare);
}

TEST_P(FirmEntry, CommandsNotBuiltYetSayTheOneText)
{
    RecordingPresenter rec;
    const auto diagnostyka = UslugiKonserwacji.DiagnostykaZapisow.podmien({});
    mWysylanieSMSClick();
    mDiagnostykaZapisowClick();
    UslugiKonserwacji.DiagnostykaZapisow.podmien(diagnostyka);
    ASSERT_EQ(rec.messages().size(), 2);
    for (const auto& m : rec.messages())
        EXPECT_EQ(m.text, NiedostepnaFunkcja);
    // The SMS window's right is checked before it says so.
    login(2);
    EXPECT_THROW(mWysylanieSMSClick(), qx::EMessOut);
    EXPECT_EQ(rec.messages().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, FirmEntry, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
