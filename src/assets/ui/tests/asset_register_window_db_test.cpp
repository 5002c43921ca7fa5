// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-asset register window and the acceptance wizard's run: its
// transaction, its finish and its cancel.
#include "app/registration_windows.h"
#include "assets/records.h"
#include "assets_ui/acceptance_wizard.h"
#include "assets_ui/depreciation_totals_window.h"
#include "assets_ui/asset_register_window.h"
#include "assets_ui/purchase_frame.h"
#include "assets_ui/registration.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "reports/results/wyniki.h"
#include "reports/wybierz_wydruk.h"
#include "vat/entries/model.h"
#include "register_window_fixture.h"
#include "rights_fixture.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::test {
namespace {

using assets_ui::TFSrodekTrwalyB;
using assets_ui::TFWizSTPrzyjecie;

class AssetRegisterWindow : public RegisterWindowTest {
protected:
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        assets_ui::registerObjectTypes(ObjectTypeRegistry::instance());
    }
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
    // The four conditions as automatic filters under "Wszystkie".
    for (QAction* a : okno.mAutoFilterPro->actions()) {
        okno.Filtry.DrzewoFiltrow.SelectOnly(okno.Filtry.DrzewoFiltrow.Wszystkie());
        okno.mFiltrAutomatycznyClick(a);
    }
    QStringList wezly;
    for (QTreeWidgetItem* i : okno.ProTree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        wezly << i->text(0);
    for (const char* w : {"Klasyfikacje ŚT", "Miejsce", "Status", "Rodzaj", "Nieaktywny", "Wykreślony",
                          "Wartości niematerialne lub prawne"})
        EXPECT_TRUE(wezly.contains(QString::fromUtf8(w))) << w << ": " << wezly.join(u'|').toStdString();
    zachowajObraz(&okno, QStringLiteral("asset_register.png"));
    // The month change keeps the row and reads the values anew.
    AktualnyMiesiac = QDate(2024, 2, 1);
    okno.PoZmianieMiesiaca();
    QApplication::processEvents();
    EXPECT_EQ(m->index(0, m->ColumnIndex(QStringLiteral("Wartosc_poczatkowa_biezaca"))).data().toString(),
              QStringLiteral("0,00"));
}

TEST_P(AssetRegisterWindow, EditAsksAboutAnAssetBeingSettledAndNoKeepsTheCardShut)
{
    srodek(1, "Koparka");
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU = 600 WHERE ID_SRODKA = 1"));
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA) VALUES (9, 1, 600, 10000)"));
    TFSrodekTrwalyB okno;
    okno.resize(1100, 600);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    // A card opened anyway is closed by the guard and counted.
    bool karta = false;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            karta = true;
            w->close();
        }
    });
    straz.start(200);
    RecordingPresenter presenter({IDOK, IDNO});
    okno.BUpdateClick();
    straz.stop();
    EXPECT_FALSE(karta);
    QStringList teksty;
    for (const auto& m : presenter.messages())
        teksty << m.text;
    EXPECT_TRUE(std::any_of(teksty.begin(), teksty.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Ten środek jest w trakcie rozliczania."));
    })) << teksty.join(QStringLiteral(" | ")).toStdString();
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
        okno.resize(1000, 600);
        WriteIni(okno.SekcjaPozycjiOkna(), QStringLiteral("BWyksiegowania"), QStringLiteral("1"));
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        QApplication::processEvents();
        EXPECT_EQ(okno.BWyksiegowania->isVisible(), p.Widoczny);
        EXPECT_EQ(okno.BWyksiegowania->isEnabled(), p.Dostepny);
        EXPECT_EQ(okno.BWyksiegowania->isChecked(), p.Wcisniety);
        EXPECT_EQ(okno.Panel3->isVisible(), p.Wcisniety);
        QApplication::processEvents();
        EXPECT_EQ(okno.Panel3->height() > 100, p.Wcisniety) << okno.Panel3->height();
        if (p.Wcisniety)
            zachowajObraz(&okno, QStringLiteral("asset_register_24d.png"));
        okno.close();
    }
}

TEST_P(AssetRegisterWindow, TheOperationsMenuNamesTheAssetAndStartsTheModernisation)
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
    QString otwarte;
    QTimer::singleShot(0, [&otwarte] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            otwarte = w->objectName();
            static_cast<QDialog*>(w)->reject();
        }
    });
    RecordingPresenter presenter;
    okno.mModernizacja->trigger();
    EXPECT_EQ(otwarte, QStringLiteral("FWizSTModernizacja"));
    EXPECT_TRUE(presenter.messages().isEmpty());
}

TEST_P(AssetRegisterWindow, TheTotalsWindowByTheFirmsWriteOffs)
{
    RecordingPresenter presenter;
    {
        assets_ui::TFSumowanieAmortyzacji okno;
        okno.show();
        QApplication::processEvents();
        EXPECT_EQ(okno.EDataOd->Data(), QDate(1900, 1, 1)) << "a firm without write-offs";
        EXPECT_EQ(okno.EDataDo->Data(), QDate(1900, 1, 1));
        okno.PokazSumy();
        ASSERT_EQ(presenter.messages().size(), 1);
        EXPECT_EQ(presenter.messages()[0].text, QStringLiteral("Brak zaksięgowanych rat amortyzacyjnych w zadanym okresie"));
    }
    srodek(1, "Koparka");
    for (const auto& [d, k] : {std::pair{QDate(2023, 11, 30), 10000000}, {QDate(2023, 12, 31), 10000000},
                               {QDate(2024, 1, 31), 12000000}})
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES (1, ?, 3, ?)"),
             {d, -k});
    assets_ui::TFSumowanieAmortyzacji okno;
    okno.show();
    QApplication::processEvents();
    EXPECT_EQ(okno.EDataOd->Data(), QDate(2023, 11, 30));
    EXPECT_EQ(okno.EDataDo->Data(), QDate(2024, 1, 31));
    EXPECT_TRUE(okno.cbOdPoczatku->isChecked());
    okno.EDataOd->UstawDate(QDate(2023, 12, 1));
    EXPECT_FALSE(okno.cbOdPoczatku->isChecked());
    QString raport, tytul;
    QTimer::singleShot(0, [&raport, &tytul] {
        raport = Wyniki().Memo->toPlainText();
        tytul = Wyniki().windowTitle();
        zachowajObraz(&Wyniki(), QStringLiteral("depreciation_totals.png"));
        Wyniki().reject();
    });
    okno.PokazSumy();
    EXPECT_TRUE(raport.contains(QStringLiteral("   2023.12                1 000,00           1 000,00"))) << raport.toStdString();
    EXPECT_FALSE(raport.contains(QStringLiteral("2023.11")));
    EXPECT_TRUE(raport.contains(QStringLiteral("             Ogółem       2 200,00")));
    EXPECT_EQ(tytul, QStringLiteral("Sumowanie amortyzacji"));
    // "Od pierwszej raty" brings back the computation's first date.
    okno.EDataOd->UstawDate(QDate(2023, 1, 1));
    okno.cbOdPoczatku->click();
    EXPECT_EQ(okno.EDataOd->Data(), QDate(2023, 12, 1));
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
            for (int i = 0; i < k->WizPageControl->count(); ++i) {
                QWidget* strona = k->WizPageControl->widget(i);
                strona->resize(k->WizPageControl->currentWidget()->size());
                strona->setEnabled(true);
                zachowajObraz(strona, QStringLiteral("acceptance_page_%1.png").arg(i));
            }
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

// The register page's first registration: one fixed-asset register goes
// straight to the entry form with it; a cancelled entry form, or a
// cancelled register chooser, ticks the box.
TEST_P(AcceptanceRun, TheRegisterChoiceOfTheFirstRegistration)
{
    qx::registerProgramWindows();
    AktualnaFirma.PlatnikVAT = true;
    exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (20, 1, 'Zakupy ŚT', 3),"
                        " (21, 1, 'Sprzedaż', 1), (22, 2, 'Obca firma', 4)"));
    for (const bool dwa : {false, true}) {
        SCOPED_TRACE(dwa ? "two registers" : "one register");
        if (dwa)
            exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (23, 1, 'Import ŚT', 4)"));
        auto* k = new TFWizSTPrzyjecie;
        QString okno, nazwa;
        int wybory = -1;
        QTimer::singleShot(0, [&] {
            EXPECT_FALSE(k->BNieKsieguj->isChecked());
            QTimer::singleShot(0, [&] {
                QWidget* w = QApplication::activeModalWidget();
                ASSERT_TRUE(w);
                okno = w->objectName();
                if (auto* wybor = dynamic_cast<TFWybierzWydruk*>(w))
                    wybory = wybor->Drzewo()->topLevelItemCount();
                nazwa = TListaParametrow::Pobierz(QStringLiteral("Rejestr_Nazwa")).toString();
                static_cast<QDialog*>(w)->reject();
            });
            k->BNext->click();
            EXPECT_TRUE(k->BNieKsieguj->isChecked());
            EXPECT_EQ(k->WizPageControl->currentWidget(), k->TSTWartosc);
            k->reject();
        });
        k->Uruchom();
        if (dwa) {
            EXPECT_EQ(wybory, 2) << "the firm's registers of variants 3 and 4";
        } else {
            EXPECT_EQ(okno, QStringLiteral("FZapisRejestr"));
            EXPECT_EQ(nazwa, QStringLiteral("Zakupy ŚT"));
            EXPECT_EQ(vat::RejestrBiezacy.Id, 20);
            EXPECT_EQ(vat::RejestrBiezacy.TrybOdliczenia, 7);
            EXPECT_EQ(vat::RejestrBiezacy.RodzajDokumentu, 3);
        }
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, AssetRegisterWindow, ::testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Db, AcceptanceRun, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
