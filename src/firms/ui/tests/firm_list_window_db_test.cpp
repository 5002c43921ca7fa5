// SPDX-License-Identifier: GPL-3.0-or-later
// The firms list window as the main window's firm choice opens it: only a
// firm served here can be chosen, "Przydziel" follows the row, the
// product-flag list changes the view; and its picture for the docs.
#include "app/registration_windows.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/user_files.h"
#include "firms/firm_list.h"
#include "firms_ui/firm_card.h"
#include "firms_ui/firm_list_window.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/filter_node.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "rights_windows_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::firms_ui::TFFirmaB;

// Runs the step on the firms list once it shows modally with its rows.
void gdyListaFirm(std::function<void(TFFirmaB*)> krok)
{
    gdyOtwarte<TFFirmaB>(std::move(krok), [](TFFirmaB* okno) { return okno->DBGrid->CurrentId().has_value(); });
}

class FirmListWindow : public qx::test::RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, PELTO, PLATNIK_VAT, "
                            "RV_MIESIAC_AKTUALNY) VALUES "
                            "(1, 'Alfa', 'Alfa Jan Nowak', '5260001246', 0, 1, '2024-03-01'),"
                            "(2, 'Beta', 'Beta sp. j.', '7740001454', 1, 1, '2024-05-01'),"
                            "(3, 'Gamma', 'Gamma Anna Lis', '1130000126', 1, 0, '2023-12-01')"));
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES "
                            "(1, 1, 2020, 1), (2, 2, 2020, 3), (3, 3, 2021, 2)"));
    }
    void TearDown() override
    {
        RightsWindowsDbTest::TearDown();
    }
};

TEST_P(FirmListWindow, TheFirmChoiceTakesOnlyServedFirms)
{
    RecordingPresenter boxes;
    gdyListaFirm([&](TFFirmaB* okno) {
        EXPECT_EQ(okno->windowTitle().isEmpty(), false);
        EXPECT_EQ(okno->EObslugaFirm->currentIndex(), 0);
        EXPECT_TRUE(okno->EObslugaFirm->isEnabled());
        EXPECT_EQ(okno->DBGrid->CurrentId(), 2);
        EXPECT_TRUE(okno->BSelect->isEnabled());
        EXPECT_FALSE(okno->BPrzydziel->isEnabled());
        // "Nie obsługiwane przez QX-PeLtO": seen, not chosen, assignable.
        okno->EObslugaFirm->setCurrentIndex(1);
        okno->EObslugaFirmChange(true);
        QApplication::processEvents();
        EXPECT_EQ(okno->DBGrid->CurrentId(), 1);
        okno->DBGridChangeSelection();
        EXPECT_FALSE(okno->BSelect->isEnabled());
        EXPECT_TRUE(okno->BPrzydziel->isEnabled());
        okno->EObslugaFirm->setCurrentIndex(0);
        okno->EObslugaFirmChange(true);
        QApplication::processEvents();
        okno->DBGridChangeSelection();
        EXPECT_TRUE(okno->BSelect->isEnabled());
        okno->BSelect->click();
    });
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Kontekst"));
    EXPECT_EQ(SelectFromBrowser(3, QStringLiteral("0"), nullptr, false, 0, nullptr), QStringLiteral("2"));
}

// A firm added from the list and saved on its card gets its VAT registers
// in the add's transaction: a VAT payer is asked whether corrections get
// registers of their own, a firm that pays no VAT is asked nothing and
// gets none.
TEST_P(FirmListWindow, ANewFirmSavedOnItsCardGetsTheVatRegistersAsAnswered)
{
    const struct {
        const char* nazwa;
        bool platnik;
        QList<int> odpowiedzi;
        int pytan;
        int rejestrow;
    } przypadki[] = {
        {"Oddzielne", true, {IDYES}, 1, 10},
        {"Wspólne", true, {IDNO}, 1, 5},
        {"Bez VAT", false, {}, 0, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        RecordingPresenter boxes(p.odpowiedzi);
        QString nowa;
        gdyListaFirm([&](TFFirmaB* okno) {
            gdyOtwarte<firms_ui::TFFirma>([&](firms_ui::TFFirma* f) {
                const int id = f->PobierzIdObiektu();
                f->ENazwaKrotka->setText(QString::fromUtf8(p.nazwa));
                emit f->ENazwaKrotka->editingFinished();
                f->ENip->setText(QStringLiteral("5260001246"));
                auto& c = f->Polecenie->Connection->Physical();
                c.exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD) values (?, 'S', ?)"),
                       qx::db::Params(QVariantList{id, QDate(2024, 1, 1)}));
                c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) "
                                      "values (?, ?, 2000, 1)"),
                       qx::db::Params(QVariantList{100 + id, id}));
                f->frAdresy->DBGrid->Init();
                f->OdswiezRodzaj();
                f->CPlatnikVAT->setChecked(p.platnik);
                f->BOK->click();
            });
            okno->BInsert->click();
            nowa = okno->WynikOperacji;
            okno->reject();
        });
        SelectFromBrowser(3, QStringLiteral("0"), nullptr, false, 0, nullptr);
        ASSERT_FALSE(nowa.isEmpty()) << (boxes.messages().isEmpty() ? std::string() : boxes.messages()[0].text.toStdString());
        ASSERT_EQ(boxes.messages().size(), p.pytan) << boxes.messages().value(0).text.toStdString();
        if (p.pytan)
            EXPECT_EQ(boxes.messages()[0].text, firms::PytanieORejestryVat);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_REJESTR_VAT WHERE ID_FIRMY = ?"), {nowa.toInt()}).toInt(),
                  p.rejestrow);
    }
}

// The list with its filter tree, for the docs, when a folder is given.
TEST_P(FirmListWindow, Screenshot)
{
    if (ScreenshotFolder().isEmpty() || GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    RecordingPresenter boxes;
    gdyListaFirm([&](TFFirmaB* okno) {
        okno->resize(1100, 520);
        // The kind of records and the VAT payer groups, the lump sum chosen.
        auto& drzewo = okno->Filtry.DrzewoFiltrow;
        TFilterNode* ryczalt = nullptr;
        for (int id : {601, 603}) {
            TFilterComponent* k = okno->ZnajdzKomponent(id);
            TFilterNode* grupa = k->DodajWezelGrupy(drzewo.Wszystkie(), k->Nazwa, 0, 0);
            k->DodajWezlyWartosci(okno->Filtry, grupa, 0);
            if (id == 603)
                ryczalt = grupa->Children().back().get();
        }
        okno->EObslugaFirm->setCurrentIndex(3);
        okno->EObslugaFirmChange(false);
        drzewo.SelectOnly(ryczalt);
        okno->PokazDrzewo();
        okno->ProTree->expandAll();
        okno->ProTreeChange();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(*okno, QStringLiteral("firmlist-firms-list.png")));
        okno->reject();
    });
    SelectFromBrowser(3, QStringLiteral("0"), nullptr, false, 0, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Db, FirmListWindow, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
