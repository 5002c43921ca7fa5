// SPDX-License-Identifier: GPL-3.0-or-later
// "Operacje zaawansowane": prepared for an entry's car, OK stays open with
// each of its two refusals and closes with the answers once car and
// register are chosen.
#include "core/messages/recording_presenter.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include "support/program_windows_database.h"
#include "support/when_modal.h"
#include "vat/entries/positions.h"
#include "vehicles_ui/advanced_postings_dialog.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace qx::test {
namespace {

using qx::vehicles_ui::TFKsiegowaniaRozszerzone;

// The firm's two cars and two purchase registers.
void samochodyIRejestry(qx::db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY) VALUES "
                          "(1, 1, 'Skoda', 'WE 1'), (2, 1, 'Audi', 'WE 2')"));
    c.exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, RODZAJ_DOKUMENTU) VALUES "
                          "(10, 1, 'Zakupy', 1), (11, 1, 'Zakupy 2', 1)"));
}

class AdvancedPostingsDialog : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        samochodyIRejestry(edit());
    }
};

TEST_P(AdvancedPostingsDialog, RefusalsKeepItOpen)
{
    qx::RecordingPresenter komunikaty;
    TFKsiegowaniaRozszerzone d(edit(), nullptr);
    qx::vehicles::UstawieniaKosztowSamochodu u;
    u.IdFirmy = 1;
    u.DataZapisu = QDate(2024, 3, 15);
    d.UstawKosztySamochodu(u);
    EXPECT_EQ(d.CSamochod->count(), 3);
    EXPECT_EQ(d.CRejestr->count(), 3);
    EXPECT_TRUE(d.rbArt23Nie->isChecked());
    EXPECT_FALSE(d.ELimit->isEnabled());

    d.open();
    d.accept();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text.toStdString(), "Nie dokonano wyboru samochodu");

    d.CSamochod->setCurrentIndex(d.CSamochod->findData(1));
    d.accept();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[1].text.toStdString(),
              "Nie wskazano rejestru VAT, w którym mają być zarejestrowane zapisy");

    d.CRejestr->setCurrentIndex(d.CRejestr->findData(11));
    d.EProcent->setText(QStringLiteral("40,5"));
    d.rbArt23Tak->setChecked(true);
    d.accept();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(komunikaty.messages().size(), 2);
    const auto o = d.Odpowiedz();
    EXPECT_EQ(o.IdSamochodu, 1);
    EXPECT_EQ(o.IdRejestruVAT, 11);
    EXPECT_EQ(o.MiesiacOdliczenia, QDate(2024, 3, 1));
    EXPECT_EQ(o.Procent, *Currency::parse(u"40.5"));
    EXPECT_EQ(o.Limit, Currency());
    EXPECT_EQ(o.PodlegaArt23, 1);
}

TEST_P(AdvancedPostingsDialog, AnEntrysCarIsChosenWithArt23)
{
    TFKsiegowaniaRozszerzone d(edit(), nullptr);
    qx::vehicles::UstawieniaKosztowSamochodu u;
    u.IdFirmy = 1;
    u.IdSamochodu = 2;
    u.IdRejestru = 10;
    u.DataZapisu = QDate(2024, 3, 15);
    d.UstawKosztySamochodu(u);
    EXPECT_EQ(d.CSamochod->currentText().toStdString(), "Audi WE 2");
    EXPECT_EQ(d.CRejestr->currentData().toInt(), 10);
    EXPECT_TRUE(d.rbArt23Tak->isChecked());
    // A picture of it when a folder is given.
    const QString folder = qEnvironmentVariable("QX_SCREENSHOT_DIR");
    if (!folder.isEmpty() && GetParam() == qx::db::Engine::SQLite) {
        d.adjustSize();
        EXPECT_TRUE(d.grab().save(QDir(folder).filePath(QStringLiteral("entrypos-operacje-zaawansowane.png"))));
    }
}

TEST_P(AdvancedPostingsDialog, ACarPurchaseKeepsTheEntrysRegisterAndMonth)
{
    TFKsiegowaniaRozszerzone d(edit(), nullptr);
    d.UstawZakupSamochodu(1, 11, QDate(2024, 3, 15), false, 1);
    EXPECT_EQ(d.CRejestr->currentData().toInt(), 11);
    EXPECT_FALSE(d.CRejestr->isEnabled());
    EXPECT_FALSE(d.EMiesiac->isEnabled());
    EXPECT_FALSE(d.ELimit->isEnabled());
    EXPECT_TRUE(d.gbArt23->isHidden());
    d.CSamochod->setCurrentIndex(d.CSamochod->findData(2));
    d.EProcent->setText(QStringLiteral("60"));
    const auto o = d.Odpowiedz();
    EXPECT_EQ(o.IdSamochodu, 2);
    EXPECT_EQ(o.IdRejestruVAT, 11);
    EXPECT_EQ(o.MiesiacOdliczenia, QDate(2024, 3, 1));
    EXPECT_EQ(o.Procent, Currency::fromWhole(60));
}

INSTANTIATE_TEST_SUITE_P(Db, AdvancedPostingsDialog, ::testing::ValuesIn(engines()), engineName);

// The register entry form reaches the dialog through the hook the
// program's window registration installs.
class AdvancedPostingsHook : public ProgramWindowsDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramWindowsDatabaseTest::SetUp();
        samochodyIRejestry(edit());
    }
};

TEST_P(AdvancedPostingsHook, OkGivesTheCarAndThePercentCancelGivesNothing)
{
    const qx::vat::OknoZakupuSamochodu& okno = qx::vat::OknoOperacjiZaawansowanych();
    ASSERT_TRUE(okno);
    const qx::vat::TZakupSamochodu z{1, 10, QDate(2024, 3, 15), false, 1};
    gdyOtwarte<TFKsiegowaniaRozszerzone>([](TFKsiegowaniaRozszerzone* d) {
        d->CSamochod->setCurrentIndex(d->CSamochod->findData(1));
        d->EProcent->setText(QStringLiteral("40"));
        d->accept();
    });
    const auto o = okno(edit(), z);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->IdSamochodu, 1);
    EXPECT_EQ(o->Procent, Currency::fromWhole(40));

    gdyOtwarte<TFKsiegowaniaRozszerzone>([](TFKsiegowaniaRozszerzone* d) { d->reject(); });
    EXPECT_FALSE(okno(edit(), z).has_value());
}

INSTANTIATE_TEST_SUITE_P(Db, AdvancedPostingsHook, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
