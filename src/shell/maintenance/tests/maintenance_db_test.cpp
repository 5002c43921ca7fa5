// SPDX-License-Identifier: GPL-3.0-or-later
// The sibling programs' argument vectors, the firm-entry procedures, the
// booking parameters and the SQL tracing switch.
#include "core/data/data_module.h"
#include "core/history/sql_recording.h"
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "platform/db/procedures.h"
#include "shell/maintenance/maintenance.h"
#include "support/test_database.h"

namespace {

using namespace qx;
using namespace qx::shell;

class FirmEntry : public qx::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm_ = std::make_unique<TDataM>();
        dm_->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        AktualnaFirma.Id = 7;
        auto& reg = qx::db::ProcedureRegistry::instance();
        for (const char* n : {"RV_MP_Kontrola2013", "RV_ListaSTC212WRejestrzeSprzedazy", "RV_PrzeliczTrybKasowy",
                              "RV_AktualizujRozrachunkiWielokrotne"}) {
            const QString nazwa = QString::fromLatin1(n);
            reg.add(nazwa, [this, nazwa](qx::db::Connection&, const QVariantList& a) {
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
        }
        reg.add(QStringLiteral("RV_DostepDoAkcjiZGrupami"), [this](qx::db::Connection&, const QVariantList&) {
            return qx::db::Result::fromRows({"WYNIK"}, {{dozwolone ? 1 : 0}});
        });
        DataM = dm_.get();
        stary_ = PokazWynikiKontroli;
        PokazWynikiKontroli = [this](const QStringList& k, const QList<QStringList>& w) {
            kolumny = k;
            wiersze = w;
        };
    }
    void TearDown() override
    {
        PokazWynikiKontroli = stary_;
        dm_.reset();
        AktualnaFirma = {};
        DatabaseTest::TearDown();
    }
    std::unique_ptr<TDataM> dm_;
    QStringList wywolania, kolumny;
    QList<QStringList> wiersze;
    std::vector<QVariantList> wynikMP;
    bool awaria = false;
    bool dozwolone = true;
    std::function<void(const QStringList&, const QList<QStringList>&)> stary_;
};

TEST_P(FirmEntry, FourProceduresRunInOrderAndFailuresAreSwallowed)
{
    awaria = true;
    KrokiWejsciaDoFirmy(*dm_);
    EXPECT_EQ(wywolania, (QStringList{"RV_MP_Kontrola2013 7,1,0", "RV_ListaSTC212WRejestrzeSprzedazy 7",
                                      "RV_PrzeliczTrybKasowy 7,1899-01-01,2099-12-31,0",
                                      "RV_AktualizujRozrachunkiWielokrotne 7,1899-01-01,2099-12-31,0"}));
    EXPECT_TRUE(wiersze.isEmpty());   // no rows: no window
}

TEST_P(FirmEntry, RowsOfThe2013CheckAreShown)
{
    wynikMP = {{QStringLiteral("FV 1/2013"), QStringLiteral("brak MP")}};
    SprawdzMP2013(*dm_);
    EXPECT_EQ(kolumny, (QStringList{"Dokument", "Uwagi"}));
    ASSERT_EQ(wiersze.size(), 1);
    EXPECT_EQ(wiersze[0], (QStringList{"FV 1/2013", "brak MP"}));
}

TEST_P(FirmEntry, BookingParametersAddWithoutARowAndReadTheMode)
{
    const auto stare = EdytujDaneFirmy;
    QList<std::pair<bool, int>> otwarte;
    EdytujDaneFirmy = [&](TDataM&, bool dodaj, int firma) { otwarte.append({dodaj, firma}); };
    AktualnaFirma.Rozliczanie = 5;
    mParametryKsiegowaniaClick(*dm_);
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_TRUE(otwarte[0].first);
    EXPECT_EQ(otwarte[0].second, 7);
    EXPECT_EQ(AktualnaFirma.Rozliczanie, 0);   // cancelled: no row, mode 0
    // A refused right stops the command before anything opens.
    dozwolone = false;
    RecordingPresenter rec;
    EXPECT_THROW(mParametryKsiegowaniaClick(*dm_), qx::EMessOut);
    EXPECT_EQ(otwarte.size(), 1);
    EdytujDaneFirmy = stare;
}

INSTANTIATE_TEST_SUITE_P(Engines, FirmEntry, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
