// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-asset register window and the acceptance wizard's run: its
// transaction, its finish and its cancel.
#include "assets/records.h"
#include "assets_ui/acceptance_wizard.h"
#include "assets_ui/asset_register_window.h"
#include "assets_ui/purchase_frame.h"
#include "assets_ui/registration.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace qx::test {
namespace {

using assets_ui::TFSrodekTrwalyB;
using assets_ui::TFWizSTPrzyjecie;

void zachowajObrazRejestru(QWidget* w, const QString& nazwa)
{
    const QString folder = qEnvironmentVariable("QX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        EXPECT_TRUE(w->grab().save(QDir(folder).filePath(nazwa)));
}

class AssetRegisterWindow : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        enterFirm(1);
        assets_ui::registerObjectTypes(ObjectTypeRegistry::instance());
        AktualnyMiesiac = QDate(2024, 3, 1);
        AktualnyRok = 2024;
        AktualnaFirma.Miesiac24d = QDate(2100, 1, 1);
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        dm->ConnectionStrings.Set(1, testDatabase().profileText());
    }
    void TearDown() override
    {
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        AktualnaFirma.Miesiac24d = {};
        RightsDbTest::TearDown();
    }
    QTemporaryDir folder;
    void srodek(int id, const char* nazwa)
    {
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, STATUS, RODZAJ)"
                            " VALUES (?, 1, ?, ?, 1, 1)"),
             {id, QString::fromUtf8(nazwa), QDate(2024, 3, 10)});
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI,"
                            " WARTOSC_POCZATKOWA) VALUES (?, ?, 1, 120000000, 120000000)"),
             {id, QDate(2024, 3, 10)});
    }
    qint64 liczba(const QString& sql) { return scalar(sql).toLongLong(); }
};

TEST_P(AssetRegisterWindow, ShowsTheValuesAndTheTextsOfTheCodes)
{
    srodek(1, "Koparka");
    TFSrodekTrwalyB okno;
    okno.resize(1100, 600);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    BrowseModel* m = okno.DBGrid->Model();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, m->ColumnIndex(QStringLiteral("Wartosc_poczatkowa_biezaca"))).data().toString(),
              QStringLiteral("12 000,00"));
    EXPECT_EQ(m->headerData(m->ColumnIndex(QStringLiteral("PozostaloDoUmorzenia")), Qt::Horizontal).toString(),
              QStringLiteral("Pozost. do zal. w koszty"));
    QString tekst = QStringLiteral("1");
    okno.DBGrid->OnDrawCell(m->index(0, m->ColumnIndex(QStringLiteral("status"))), nullptr, {}, tekst);
    EXPECT_EQ(tekst, QStringLiteral("Aktywny"));
    okno.DBGrid->OnDrawCell(m->index(0, m->ColumnIndex(QStringLiteral("rodzaj"))), nullptr, {}, tekst);
    EXPECT_EQ(tekst, QStringLiteral("Środek trwały"));
    for (const char* k : {"id", "PUSTE", "przyczyna_likwidacji", "RodzajST"})
        EXPECT_TRUE(okno.DBGrid->isColumnHidden(m->ColumnIndex(QString::fromLatin1(k)))) << k;
    EXPECT_FALSE(okno.DBGrid->isColumnHidden(m->ColumnIndex(QStringLiteral("LICZBA_PORZADKOWA"))));
    zachowajObrazRejestru(&okno, QStringLiteral("asset_register.png"));
    // The month change keeps the row and reads the values anew.
    AktualnyMiesiac = QDate(2024, 2, 1);
    okno.PoZmianieMiesiaca();
    QApplication::processEvents();
    EXPECT_EQ(m->index(0, m->ColumnIndex(QStringLiteral("Wartosc_poczatkowa_biezaca"))).data().toString(),
              QStringLiteral("0,00"));
}

TEST_P(AssetRegisterWindow, TheArt24dButtonByYearAndControlStart)
{
    srodek(1, "Koparka");
    struct Przypadek {
        const char* Nazwa;
        int Rok;
        QDate Start;
        bool Widoczny, Dostepny, Wcisniety;
    };
    const Przypadek przypadki[] = {
        {"before 2013", 2012, QDate(2013, 1, 1), false, true, false},
        {"no automatic control", 2024, QDate(2100, 1, 1), true, false, false},
        {"control on", 2024, QDate(2013, 1, 1), true, true, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        AktualnyRok = p.Rok;
        AktualnyMiesiac = QDate(p.Rok, 3, 1);
        AktualnaFirma.Miesiac24d = p.Start;
        TFSrodekTrwalyB okno;
        WriteIni(okno.SekcjaPozycjiOkna(), QStringLiteral("BWyksiegowania"), QStringLiteral("1"));
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        QApplication::processEvents();
        EXPECT_EQ(okno.BWyksiegowania->isVisible(), p.Widoczny);
        EXPECT_EQ(okno.BWyksiegowania->isEnabled(), p.Dostepny);
        EXPECT_EQ(okno.BWyksiegowania->isChecked(), p.Wcisniety);
        EXPECT_EQ(okno.Panel3->isVisible(), p.Wcisniety);
        if (p.Wcisniety)
            zachowajObrazRejestru(&okno, QStringLiteral("asset_register_24d.png"));
        okno.close();
    }
}

TEST_P(AssetRegisterWindow, TheOperationsMenuNamesTheAssetAndSaysNotYet)
{
    srodek(1, "Koparka");
    TFSrodekTrwalyB okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    okno.BOperacjeClick();
    okno.OperacjeMenu->close();
    EXPECT_EQ(okno.mModernizacja->text(), QStringLiteral("&Modernizacja  : Koparka"));
    EXPECT_TRUE(okno.mWykreslenie->isEnabled());
    RecordingPresenter presenter;
    okno.mModernizacja->trigger();
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages()[0].text, QStringLiteral("Ta funkcja nie jest jeszcze dostępna."));
}

// A wizard with an asset made on its command, its steps done: the finish
// commits the acceptance, a cancel leaves nothing.
class AcceptanceRun : public AssetRegisterWindow {
protected:
    TFWizSTPrzyjecie* kreator(bool zakoncz)
    {
        AktualnaFirma.PlatnikVAT = false;
        auto* k = new TFWizSTPrzyjecie;
        k->Komenda->Connection->Physical().exec(
            QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI)"
                           " VALUES (77, 1, 'Wózek', ?, 1)"),
            qx::db::Params(QVariantList{QDate(2024, 3, 15)}));
        assets::IdPrzyjetegoSrodka() = 77;
        QTimer::singleShot(0, [k, zakoncz] {
            EXPECT_TRUE(k->BNieKsieguj->isChecked()) << "not a VAT payer";
            EXPECT_FALSE(k->BNieKsieguj->isVisible());
            k->EWartosc->UstawKwote(Currency::fromWhole(5000));
            k->ENrDokumentu->setText(QStringLiteral("OT/5"));
            k->EData->UstawDate(QDate(2024, 3, 15));
            k->DataPrzyjecia = QDate(2024, 3, 15);
            k->WartoscPoczatkowa = Currency::fromWhole(5000);
            k->NrDowodu = QStringLiteral("OT/5");
            k->CBPlan->setChecked(false);
            for (int i = 0; i < 5; ++i)
                k->OznaczKrok(i);
            for (int i = 0; i < k->WizPageControl->count(); ++i)
                zachowajObrazRejestru(k->WizPageControl->widget(i), QStringLiteral("acceptance_page_%1.png").arg(i));
            if (zakoncz)
                k->Zakoncz();
            else
                k->reject();
        });
        return k;
    }
};

TEST_P(AcceptanceRun, TheFinishCommitsTheAcceptanceAndACancelLeavesNothing)
{
    for (const bool zakoncz : {false, true}) {
        SCOPED_TRACE(zakoncz ? "finished" : "cancelled");
        const bool anulowany = kreator(zakoncz)->Uruchom();
        EXPECT_EQ(anulowany, !zakoncz);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_SRODEK_TRWALY WHERE ID = 77")), zakoncz ? 1 : 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 77 AND RODZAJ = 1"
                                        " AND WARTOSC_OPERACJI = 50000000 AND ID_ZAPISU = 0")),
                  zakoncz ? 1 : 0);
        EXPECT_FALSE(assets::WartosciST().TrybKreatoraPrzyjecia);
    }
}

TEST_P(AcceptanceRun, AFailedFinishGoesBackAndASecondFinishWritesOnce)
{
    AktualnaFirma.PlatnikVAT = false;
    auto* k = new TFWizSTPrzyjecie;
    auto& c = k->Komenda->Connection->Physical();
    c.exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI)"
                          " VALUES (78, 1, 'Dźwig', ?, 1)"),
           qx::db::Params(QVariantList{QDate(2024, 3, 15)}));
    assets::IdPrzyjetegoSrodka() = 78;
    // The frame's own entry takes the id after the next one: a row there
    // makes its insert fail.
    const int zajety = dm->NewId(8) + 2;
    c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY) VALUES (?, 1)"), qx::db::Params(QVariantList{zajety}));
    QTimer::singleShot(0, [k, &c, zajety] {
        k->DataPrzyjecia = QDate(2024, 3, 15);
        k->WartoscPoczatkowa = Currency::fromWhole(100);
        k->CBPlan->setChecked(false);
        k->FrZapisST->UstawSposob(1, false);
        k->FrZapisST->EWartoscNabycia->UstawKwote(Currency::fromWhole(100));
        EXPECT_ANY_THROW(k->Zakoncz());
        EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 78")).value(0).toInt(), 0)
            << "the savepoint took the steps back";
        EXPECT_TRUE(k->isVisible());
        c.exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID = ?"), qx::db::Params(QVariantList{zajety}));
        k->Zakoncz();
    });
    EXPECT_FALSE(k->Uruchom());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 78 AND RODZAJ = 1")), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS z JOIN RV_ST_OPERACJA o ON o.ID_ZAPISU = z.ID"
                                    " WHERE o.ID_SRODKA = 78 AND z.STATUS = 128")),
              1)
        << "the frame's own entry, once";
}

INSTANTIATE_TEST_SUITE_P(Db, AssetRegisterWindow, ::testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Db, AcceptanceRun, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
