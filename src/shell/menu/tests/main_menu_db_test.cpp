// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_test_fixture.h"

#include "shell/menu/context_submenus.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_commands.h"

#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/data/program_procedures.h"
#include "platform/db/procedures.h"
#include "platform/db/result.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace qx::test {
namespace {

class MainMenuTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        addUser(1, {1});
        login(1);
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QMdiArea(window.get()));
        menu = qx::ZainstalujMenuGlowne(window.get());
        qx::UslugiMenu.ZmienKontekst.podmien([this](int k, int id, bool h) {
            log << QStringLiteral("context %1 %2 %3").arg(k).arg(id).arg(h);
        });
        qx::AktualnyMiesiac = QDate(2024, 3, 1);
        qx::AktualnyKoniecMiesiaca = QDate(2024, 3, 31);
    }
    void TearDown() override
    {
        window.reset();
        qx::UslugiMenu = {};
        ShellDbTest::TearDown();
    }
    QStringList captions(const char* menuName) const
    {
        QStringList c;
        for (QAction* a : menu->Menu(QString::fromLatin1(menuName))->actions())
            c << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return c;
    }

    std::unique_ptr<QMainWindow> window;
    qx::TMenuGlowne* menu = nullptr;
};

TEST_P(MainMenuTest, TheBarHoldsTheTopMenusInOrderWithNamedActions)
{
    QStringList top;
    for (QAction* a : window->menuBar()->actions())
        top << a->objectName();
    EXPECT_EQ(top, (QStringList{"mQXPelto", "mFirma", "mUdzialowcyFirmy", "mPlace", "mZdefiniowaneRejestryVAT",
                                "mKartoteki", "mKonfiguracja", "mOsoba", "mInneDzialalnosci", "mAdministracja",
                                "mNarzedzia", "mHarmonogramy", "mOkna", "mPomoc", "mHN"}));
    EXPECT_FALSE(menu->Akcja(QStringLiteral("mHN"))->isVisible());
    EXPECT_EQ(menu->Akcja(QStringLiteral("Aktualnymiesic1"))->shortcut(), QKeySequence(QStringLiteral("Shift+F8")));
    EXPECT_EQ(menu->Akcja(QStringLiteral("mQXPeltoPomoc"))->shortcut(), QKeySequence(Qt::Key_F1));
    // Ctrl with the Windows key, written so that a person can read it, and
    // bound to the key X11 reports for it too.
    QAction* przesun = menu->Akcja(QStringLiteral("mPrzesunMiesiac"));
    EXPECT_EQ(przesun->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Meta"));
    EXPECT_TRUE(przesun->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Super_L)));
    EXPECT_TRUE(menu->Akcja(QStringLiteral("Przesumiesic1"))->shortcuts().isEmpty());
    EXPECT_EQ(qx::IndeksObrazkaAkcji(menu->Akcja(QStringLiteral("mZapisy"))), 3);
    EXPECT_EQ(menu->Polecenie(36), menu->Akcja(QStringLiteral("mZapisy")));
    EXPECT_EQ(menu->Polecenie(18), menu->Akcja(QStringLiteral("mDaneFirmy")));
    EXPECT_EQ(menu->Polecenie(113), nullptr);
    EXPECT_EQ(captions("mUdzialowcyFirmy"), (QStringList{"-", "Wybierz.."}));
}

TEST_P(MainMenuTest, AClickRunsTheHandlerAndShowsARefusal)
{
    addUser(2, {5});
    login(2);
    enterFirm(10);
    qx::RecordingPresenter boxes;
    menu->Akcja(QStringLiteral("mUrzedy"))->trigger();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga !"));
    menu->Akcja(QStringLiteral("mWyjscie1"))->trigger();
    EXPECT_EQ(log, QStringList{QStringLiteral("context 2 -1 1")});
}

TEST_P(MainMenuTest, OwnersOfTheFirmComeBeforeTheTailAndSwitchWithHistory)
{
    for (auto [id, surname, name] : {std::tuple{1, "Nowak", "Jan"}, std::tuple{2, "Kowalska", "Anna"}})
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (?, ?, ?)"),
             {id, QString::fromLatin1(surname), QString::fromLatin1(name)});
    exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (1, 10, ?)"), {QDate(2024, 3, 15)});
    exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA) VALUES (1, 1, 1), (2, 1, 2)"));
    enterFirm(10);
    menu->ZbudujMenuUdzialowcowFirmy();
    menu->ZbudujMenuUdzialowcowFirmy();   // a rebuild replaces, never adds
    EXPECT_EQ(captions("mUdzialowcyFirmy"), (QStringList{"Kowalska Anna", "Nowak Jan", "-", "Wybierz.."}));
    EXPECT_EQ(menu->Polecenie(113)->text(), QStringLiteral("Kowalska Anna"));
    menu->Menu(QStringLiteral("mUdzialowcyFirmy"))->actions()[1]->trigger();
    EXPECT_EQ(log, QStringList{QStringLiteral("context 4 1 1")});
}

TEST_P(MainMenuTest, RegistersInNameOrderAboveTheVatItemsAndAgainInTheButtonsPopup)
{
    fakeLists({102});
    exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES "
                        "(7, 10, 'Zakupy', 5), (8, 10, 'Sprzedaż', 3)"));
    enterFirm(10);
    qx::AktualnaFirma.PlatnikVAT = false;
    int after = 0;
    menu->PoZbudowaniuRejestrow = [&] { ++after; };
    menu->ZbudujMenuRejestrowVAT();
    const QStringList c = captions("mZdefiniowaneRejestryVAT");
    EXPECT_EQ(c.mid(0, 3), (QStringList{QString::fromUtf8("Sprzedaż"), "Zakupy", "-"}));
    EXPECT_FALSE(menu->Akcja(QStringLiteral("mVAT7"))->isVisible());
    ASSERT_EQ(menu->RejestryMenu()->actions().size(), 2);
    EXPECT_EQ(menu->RejestryMenu()->actions()[1]->text(), QStringLiteral("Zakupy"));
    EXPECT_EQ(qx::IndeksObrazkaAkcji(menu->RejestryMenu()->actions()[1]), 2);
    EXPECT_EQ(after, 1);
    menu->RejestryMenu()->actions()[1]->trigger();
    EXPECT_EQ(qx::NazwaBiezacegoRejestruVAT, QStringLiteral("Zakupy"));
    EXPECT_EQ(log, QStringList{QStringLiteral("list 102 context 7 image 6")});
}

TEST_P(MainMenuTest, OwnerWithoutActivitiesKeepsTheTailAndTheKindOfSettlementPicksTheItems)
{
    enterOwner(1);
    qx::AktualnyUdzialowiec.SposobRozliczania = 2;
    int kind = 0;
    menu->PoZmianieMenuOsoby = [&](int k) { kind = k; };
    menu->ZbudujMenuInnychDzialalnosci();
    EXPECT_EQ(captions("mInneDzialalnosci"), (QStringList{"-", "Wybierz..."}));
    EXPECT_TRUE(menu->Akcja(QStringLiteral("mObliczenieRyczaltu"))->isVisible());
    EXPECT_TRUE(menu->Akcja(QStringLiteral("mOdliczeniaOdRyczaltu"))->isVisible());
    EXPECT_FALSE(menu->Akcja(QStringLiteral("mSkladnikiFormularzaPIT"))->isVisible());
    EXPECT_EQ(kind, 2);
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_DzialalnosciPobierz"), [](qx::db::Connection&, const QVariantList&) {
            return qx::db::Result::fromRows({QStringLiteral("ID"), QStringLiteral("Nazwa")},
                                            {{10, QStringLiteral("Sklep")}, {11, QStringLiteral("Warsztat")}});
        });
    qx::PodstawionaProcedura zastepca(QStringLiteral("RV_DzialalnosciPobierz"),
                                     QStringLiteral("QX_TEST_DzialalnosciPobierz"));
    qx::AktualnyUdzialowiec.SposobRozliczania = 1;
    menu->ZbudujMenuInnychDzialalnosci();
    EXPECT_EQ(captions("mInneDzialalnosci"), (QStringList{"Warsztat", "Sklep", "-", "Wybierz..."}));
    EXPECT_FALSE(menu->Akcja(QStringLiteral("mObliczenieRyczaltu"))->isVisible());
    menu->Menu(QStringLiteral("mInneDzialalnosci"))->actions()[0]->trigger();
    EXPECT_EQ(log, QStringList{QStringLiteral("context 8 11 1")});
}

TEST_P(MainMenuTest, TheWindowMenuListsAndArrangesTheChildren)
{
    auto* mdi = static_cast<QMdiArea*>(window->centralWidget());
    window->resize(800, 600);
    window->show();
    for (const char* t : {"Kontrahenci", "Banki"})
        mdi->addSubWindow(new QWidget)->setWindowTitle(QString::fromLatin1(t));
    for (QMdiSubWindow* w : mdi->subWindowList())
        w->show();
    QMenu* okna = menu->Menu(QStringLiteral("mOkna"));
    emit okna->aboutToShow();
    EXPECT_EQ(captions("mOkna"), (QStringList{"Sąsiadująco w poziomie", "Sąsiadująco w pionie", "Kaskada", "-",
                                              "&1 Kontrahenci", "&2 Banki"}));
    menu->Akcja(QStringLiteral("mOknaWPionie"))->trigger();
    const auto w = mdi->subWindowList();
    EXPECT_EQ(w[0]->geometry().top(), w[1]->geometry().top());
    EXPECT_LT(w[0]->geometry().left(), w[1]->geometry().left());
    menu->Akcja(QStringLiteral("mOknaWPoziomie"))->trigger();
    EXPECT_EQ(w[0]->geometry().left(), w[1]->geometry().left());
    EXPECT_LT(w[0]->geometry().top(), w[1]->geometry().top());
}

INSTANTIATE_TEST_SUITE_P(Db, MainMenuTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
