// SPDX-License-Identifier: GPL-3.0-or-later
// "Operacje zaawansowane": the option tree leads between the car-cost and
// the car-purchase pages and each mode hides the other; the car frames take
// the firm's cars (one is chosen by itself), a picked car brings its
// percent, a cleared one 0; OK stays open with each refusal and closes with
// the answers of the page shown.
#include "core/messages/recording_presenter.h"
#include "framework/browser/browser.h"
#include "framework/frames/month_year_combo.h"
#include "framework/frames/select_clear_frame.h"
#include "framework/grid/db_grid.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat/entries/positions.h"
#include "vehicles_ui/advanced_postings_dialog.h"
#include "vehicles_ui/vehicles_windows.h"
#include "window_fixture.h"
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::test {
namespace {

using qx::vehicles_ui::TFKsiegowaniaRozszerzone;

class AdvancedPostingsDialog : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, RODZAJ_DOKUMENTU) VALUES "
                            "(10, 5, 'Zakupy', 1), (11, 5, 'Zakupy 2', 1)"));
    }
    void samochody(bool dwa)
    {
        exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, PROCODLVAT) VALUES "
                            "(1, 5, 'Skoda', 'WE 1', 200000)"));
        if (dwa)
            exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, PROCODLVAT) VALUES "
                                "(2, 5, 'Audi', 'WE 2', 1000000)"));
    }
    static qx::vehicles::UstawieniaKosztowSamochodu koszty(int samochod = 0)
    {
        qx::vehicles::UstawieniaKosztowSamochodu u;
        u.IdFirmy = 5;
        u.IdSamochodu = samochod;
        u.DataZapisu = QDate(2024, 3, 15);
        return u;
    }
    // Picks the car in the cars' list the frame's select button opens.
    static void wybierzSamochod(TFrWybierzUsun* ramka, int id)
    {
        gdyOtwarte<vehicles_ui::TFSamochodB>([id](vehicles_ui::TFSamochodB* l) {
            EXPECT_TRUE(l->DBGrid->LocateId(id));
            l->BSelect->click();
        });
        ramka->BSelect->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(AdvancedPostingsDialog, EachModeShowsItsOwnPageAndTheTreeLeads)
{
    samochody(true);
    TFKsiegowaniaRozszerzone d(edit(), nullptr);
    d.UstawKosztySamochodu(koszty());
    EXPECT_EQ(d.pcStrony->currentWidget(), d.tbKosztySamochodu);
    EXPECT_FALSE(d.ftDrzewoOpcji->topLevelItem(0)->isHidden());
    EXPECT_TRUE(d.ftDrzewoOpcji->topLevelItem(1)->isHidden());
    EXPECT_EQ(d.ftDrzewoOpcji->topLevelItem(0)->text(0), QStringLiteral("Koszty samochodu"));
    EXPECT_TRUE(d.rbArt23Tak->isChecked());
    EXPECT_TRUE(d.frMiesiacOdliczeniaVATKoszty->cbOkreslony->isHidden());
    EXPECT_EQ(d.frMiesiacOdliczeniaVATKoszty->PobierzDate(), QDate(2024, 3, 1));
    // Two cars: nothing chosen, both buttons offered.
    EXPECT_EQ(d.WybierzUsunSamochodKoszty->PobierzId(), QStringLiteral("0"));
    EXPECT_TRUE(d.WybierzUsunSamochodKoszty->BSelect->isEnabled());

    TFKsiegowaniaRozszerzone z(edit(), nullptr);
    z.UstawZakupSamochodu(5, 11, QDate(2024, 4, 20), false, 1);
    EXPECT_EQ(z.pcStrony->currentWidget(), z.tbZakupSamochodu);
    EXPECT_TRUE(z.ftDrzewoOpcji->topLevelItem(0)->isHidden());
    EXPECT_EQ(z.WybierzUsunRejestrVATZakup->PobierzId(), QStringLiteral("11"));
    EXPECT_TRUE(z.WybierzUsunRejestrVATZakup->BSelect->isHidden());
    EXPECT_EQ(z.edVATDoOdliczeniaZakup->text(), QStringLiteral("50,00"));
    EXPECT_TRUE(z.LimitKwotyOdliczeniaZakupu->isHidden());
    EXPECT_EQ(z.LimitKwotyOdliczeniaZakupu->text(), QStringLiteral("8 000,00"));
    // The pages follow the tree's node, the node the page.
    z.ftDrzewoOpcji->topLevelItem(0)->setHidden(false);
    z.ftDrzewoOpcji->setCurrentItem(z.ftDrzewoOpcji->topLevelItem(0));
    EXPECT_EQ(z.pcStrony->currentWidget(), z.tbKosztySamochodu);
    z.pcStrony->setCurrentWidget(z.tbZakupSamochodu);
    EXPECT_TRUE(z.ftDrzewoOpcji->topLevelItem(1)->isSelected());
    EXPECT_FALSE(z.ftDrzewoOpcji->topLevelItem(0)->isSelected());
}

TEST_P(AdvancedPostingsDialog, OneCarIsChosenByItselfWithoutButtons)
{
    samochody(false);
    TFKsiegowaniaRozszerzone d(edit(), nullptr);
    d.UstawKosztySamochodu(koszty());
    for (TFrWybierzUsun* f : {d.WybierzUsunSamochodKoszty, d.WybierzUsunSamochodZakup}) {
        EXPECT_EQ(f->PobierzId(), QStringLiteral("1"));
        EXPECT_EQ(f->EOpisObiektu->text(), QStringLiteral("Skoda nr rej.:WE 1"));
        EXPECT_FALSE(f->BSelect->isEnabled());
        EXPECT_FALSE(f->BDelete->isEnabled());
    }
    // The costs page shows the preselected car's percent; the purchase page
    // keeps its 50.
    EXPECT_EQ(d.edVATDoOdliczeniaKoszty->text(), QStringLiteral("20,00"));
    EXPECT_TRUE(d.edVATDoOdliczeniaKoszty->isReadOnly());
    EXPECT_EQ(d.edVATDoOdliczeniaZakup->text(), QStringLiteral("50,00"));
}

TEST_P(AdvancedPostingsDialog, APickedCarBringsItsPercentAClearedOneZero)
{
    samochody(true);
    TFKsiegowaniaRozszerzone z(edit(), nullptr);
    z.UstawZakupSamochodu(5, 11, QDate(2024, 4, 20), false, 1);
    wybierzSamochod(z.WybierzUsunSamochodZakup, 2);
    EXPECT_EQ(z.WybierzUsunSamochodZakup->PobierzId(), QStringLiteral("2"));
    EXPECT_EQ(z.edVATDoOdliczeniaZakup->text(), QStringLiteral("100,00"));
    z.WybierzUsunSamochodZakup->BDelete->click();
    EXPECT_EQ(z.edVATDoOdliczeniaZakup->text(), QStringLiteral("0,00"));

    TFKsiegowaniaRozszerzone d(edit(), nullptr);
    d.UstawKosztySamochodu(koszty());
    wybierzSamochod(d.WybierzUsunSamochodKoszty, 1);
    EXPECT_EQ(d.edVATDoOdliczeniaKoszty->text(), QStringLiteral("20,00"));
    d.WybierzUsunSamochodKoszty->BDelete->click();
    EXPECT_EQ(d.edVATDoOdliczeniaKoszty->text(), QStringLiteral("0,00"));
}

TEST_P(AdvancedPostingsDialog, TheEntrysCarAndItsSignChooseArt23)
{
    samochody(true);
    struct {
        int samochod;
        bool tak;
    } const przypadki[] = {{2, true}, {-2, false}, {0, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.samochod);
        TFKsiegowaniaRozszerzone d(edit(), nullptr);
        d.UstawKosztySamochodu(koszty(p.samochod));
        EXPECT_EQ(d.rbArt23Tak->isChecked(), p.tak);
        EXPECT_EQ(d.rbArt23Nie->isChecked(), !p.tak);
    }
    TFKsiegowaniaRozszerzone d(edit(), nullptr);
    d.UstawKosztySamochodu(koszty(2));
    EXPECT_EQ(d.WybierzUsunSamochodKoszty->EOpisObiektu->text(), QStringLiteral("Audi nr rej.:WE 2"));
    EXPECT_EQ(d.edVATDoOdliczeniaKoszty->text(), QStringLiteral("100,00"));
    if (!ScreenshotFolder().isEmpty() && GetParam() == qx::db::Engine::SQLite) {
        d.adjustSize();
        EXPECT_TRUE(SaveScreenshot(d, QStringLiteral("entrypos-operacje-zaawansowane.png")));
    }
}

TEST_P(AdvancedPostingsDialog, RefusalsKeepItOpenAndOkGivesThePagesAnswers)
{
    samochody(true);
    qx::RecordingPresenter komunikaty;
    TFKsiegowaniaRozszerzone d(edit(), nullptr);
    d.UstawKosztySamochodu(koszty());
    d.open();
    d.accept();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text.toStdString(), "Nie dokonano wyboru samochodu");

    d.WybierzUsunSamochodKoszty->UstawId(QStringLiteral("2"));
    d.accept();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[1].text.toStdString(),
              "Nie wskazano rejestru VAT, w którym mają być zarejestrowane zapisy");

    d.WybierzUsunRejestrVATKoszty->UstawId(QStringLiteral("11"));
    d.edVATDoOdliczeniaKoszty->setText(QStringLiteral("40,5"));
    d.accept();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto o = d.Odpowiedz();
    EXPECT_EQ(o.IdSamochodu, 2);
    EXPECT_EQ(o.IdRejestruVAT, 11);
    EXPECT_EQ(o.MiesiacOdliczenia, QDate(2024, 3, 1));
    EXPECT_EQ(o.Procent, *Currency::parse(u"40.5"));
    EXPECT_EQ(o.Limit, Currency());
    EXPECT_EQ(o.PodlegaArt23, 1);

    TFKsiegowaniaRozszerzone z(edit(), nullptr);
    z.UstawZakupSamochodu(5, 11, QDate(2024, 4, 20), false, 1);
    z.WybierzUsunSamochodZakup->UstawId(QStringLiteral("1"));
    const auto oz = z.Odpowiedz();
    EXPECT_EQ(oz.IdSamochodu, 1);
    EXPECT_EQ(oz.IdRejestruVAT, 11);
    EXPECT_EQ(oz.MiesiacOdliczenia, QDate(2024, 4, 1));
    EXPECT_EQ(oz.Procent, Currency::fromWhole(50));
    EXPECT_EQ(oz.Limit, Currency::fromWhole(8000));
    EXPECT_EQ(oz.PodlegaArt23, 0);
}

// The register entry form reaches the dialog through the hook the
// subsystem's window registration installs.
TEST_P(AdvancedPostingsDialog, TheHookGivesTheCarAndThePercentCancelGivesNothing)
{
    samochody(true);
    const qx::vat::OknoZakupuSamochodu& okno = qx::vat::OknoOperacjiZaawansowanych();
    ASSERT_TRUE(okno);
    const qx::vat::TZakupSamochodu z{5, 10, QDate(2024, 3, 15), false, 1};
    gdyOtwarte<TFKsiegowaniaRozszerzone>([](TFKsiegowaniaRozszerzone* d) {
        d->WybierzUsunSamochodZakup->UstawId(QStringLiteral("1"));
        d->edVATDoOdliczeniaZakup->setText(QStringLiteral("40"));
        d->accept();
    });
    const auto o = okno(edit(), z);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->IdSamochodu, 1);
    EXPECT_EQ(o->Procent, Currency::fromWhole(40));

    gdyOtwarte<TFKsiegowaniaRozszerzone>([](TFKsiegowaniaRozszerzone* d) { d->reject(); });
    EXPECT_FALSE(okno(edit(), z).has_value());
}

INSTANTIATE_TEST_SUITE_P(Db, AdvancedPostingsDialog, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
