// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over a fixture menu: the context switch shows and hides
// items by object name, fills the status bar, closes the child windows but
// the document search list, keeps the history menus, and the working month
// reaches every open list window.
#include "core/settings/user_files.h"
#include "framework/browser/browser.h"
#include "framework/grid/db_grid.h"
#include "shell/main_window.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gmock/gmock.h>

namespace qx::test {
namespace {

// A list window that counts its month changes.
class OknoMiesieczne : public TFBrowser {
public:
    explicit OknoMiesieczne(int typ)
    {
        UstawTypObiektu(typ);
        setAttribute(Qt::WA_DeleteOnClose);
    }
    void PoZmianieMiesiaca() override { ++zmiany; }
    int zmiany = 0;
};

void zbudujMenuTestowe(TFMain& okno)
{
    QMenuBar* pasek = okno.menuBar();
    const auto menu = [&](const char* nazwa, const char* opis) {
        QMenu* m = pasek->addMenu(QString::fromUtf8(opis));
        m->setObjectName(QString::fromLatin1(nazwa));
        return m;
    };
    QMenu* program = menu("mQXPelto", "QX-PeLtO");
    QMenu* firma = menu("mFirma", "Działalność");
    QMenu* osoba = menu("mOsoba", "Osoba");
    const auto akcja = [](QMenu* m, const char* nazwa) {
        QAction* a = m->addAction(QString::fromLatin1(nazwa));
        a->setObjectName(QString::fromLatin1(nazwa));
        return a;
    };
    akcja(program, "mDoPrzodu3");
    for (const char* n : {"mWstecz", "mDoPrzodu1", "mPit8A", "mZapisy", "mSamochody", "mRenumeracja"})
        akcja(firma, n);
    akcja(osoba, "mDoTylu2");
    akcja(osoba, "mDoPrzodu2");
    for (const char* n : {"ToolNav", "ToolPerson", "ToolCompany"})
        okno.addToolBar(QString::fromLatin1(n))->setObjectName(QString::fromLatin1(n));
    okno.findChild<QToolBar*>(QStringLiteral("ToolPerson"))->setProperty("Tag", 4);
}

class MainWindowTest : public ShellContextDbTest {
protected:
    void SetUp() override
    {
        ShellContextDbTest::SetUp();
        kontekst.reset();
        // Closing a list window keeps its position in the user's files.
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        TFMain::DomyslneHaki().ZbudujMenu.dodaj(QStringLiteral("Test.Menu"), 0, zbudujMenuTestowe);
        okno = std::make_unique<TFMain>();
        okno->UstawModulDanych(dm.get());
        UslugiOknaGlownego.RodzajKontekstu.podmien([this] { return okno->RodzajKontekstu(); });
    }
    void TearDown() override
    {
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TFMain::DomyslneHaki() = {};
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        ShellContextDbTest::TearDown();
    }
    bool widoczna(const char* nazwa) { return okno->Pozycja(QString::fromLatin1(nazwa))->isVisible(); }
    bool dostepna(const char* nazwa) { return okno->Pozycja(QString::fromLatin1(nazwa))->isEnabled(); }
    int tag(const char* pasek) { return okno->findChild<QToolBar*>(QString::fromLatin1(pasek))->property("Tag").toInt(); }
    OknoMiesieczne* otworz(int typ)
    {
        auto* o = new OknoMiesieczne(typ);
        okno->ObszarMdi()->addSubWindow(o)->show();
        return o;
    }

    QTemporaryDir folder;
    std::unique_ptr<TFMain> okno;
};

TEST_P(MainWindowTest, SwitchesSetMenusPanelsAndToolbarTags)
{
    firma(5, QStringLiteral("Alfa"), QDate(2003, 10, 1), 2);
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 1);
    okno->show();
    ASSERT_TRUE(okno->ZmienKontekst(2, 0, false));
    EXPECT_TRUE(widoczna("mQXPelto"));
    EXPECT_FALSE(widoczna("mFirma"));
    EXPECT_FALSE(widoczna("mOsoba"));
    EXPECT_TRUE(okno->Pozycja(QStringLiteral("mQXPelto"))->font().bold());
    EXPECT_EQ(tag("ToolPerson"), 4);

    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    EXPECT_FALSE(widoczna("mQXPelto"));
    EXPECT_TRUE(widoczna("mFirma"));
    EXPECT_EQ(okno->Pozycja(QStringLiteral("mFirma"))->text(), QStringLiteral("Alfa [5]"));
    EXPECT_TRUE(okno->Pozycja(QStringLiteral("mFirma"))->font().bold());
    EXPECT_TRUE(widoczna("mPit8A"));      // 2003
    EXPECT_FALSE(widoczna("mSamochody"));   // rental
    EXPECT_EQ(okno->Pozycja(QStringLiteral("mZapisy"))->text(), QStringLiteral("Ewidencja przychodów i rozchodów"));
    EXPECT_EQ(okno->TekstyPaneliStatusu(),
              (QStringList{QStringLiteral("Aktualny miesiąc "), QStringLiteral("październik 2003"), {},
                           QStringLiteral("NAJEM "), QStringLiteral("Alfa"), {}, {}}));
    EXPECT_TRUE(okno->PanelStatusu(2)->isVisible());   // a VAT payer: 140 wide
    EXPECT_GE(okno->PanelStatusu(2)->width(), 140);
    EXPECT_EQ(tag("ToolPerson"), 4);
    EXPECT_EQ(tag("ToolCompany"), 1);
    EXPECT_TRUE(okno->MenuMiesiecy()->actions().at(9)->isChecked());

    ASSERT_TRUE(okno->ZmienKontekst(4, 7, true));
    EXPECT_TRUE(widoczna("mOsoba"));
    EXPECT_FALSE(widoczna("mFirma"));
    EXPECT_EQ(okno->Pozycja(QStringLiteral("mOsoba"))->text(), QStringLiteral("Nowak Jan [7]"));
    EXPECT_EQ(tag("ToolPerson"), 5);
    EXPECT_EQ(tag("ToolCompany"), 0);
    EXPECT_FALSE(okno->PanelStatusu(2)->isVisible());
    EXPECT_EQ(okno->PanelStatusu(4)->text(), QStringLiteral("Nowak Jan"));
}

TEST_P(MainWindowTest, ChildWindowsCloseButTheDocumentSearchList)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    okno->show();
    QPointer<OknoMiesieczne> lista = otworz(8);
    QPointer<OknoMiesieczne> szukanie = otworz(138);
    auto* zwykle = new QWidget;
    zwykle->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> ramka = okno->ObszarMdi()->addSubWindow(zwykle);
    ramka->show();
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lista.isNull());
    EXPECT_TRUE(ramka.isNull());
    ASSERT_FALSE(szukanie.isNull());
    ASSERT_TRUE(okno->ZmienKontekst(2, 0, true));
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    EXPECT_FALSE(szukanie.isNull());
    EXPECT_EQ(okno->OknaList().size(), 1);
}

TEST_P(MainWindowTest, EveryOpenListWindowFollowsTheMonth)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    okno->show();
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, false));
    OknoMiesieczne* a = otworz(8);
    OknoMiesieczne* b = otworz(102);
    // "Marzec" of the month popup.
    okno->MenuMiesiecy()->actions().at(2)->trigger();
    EXPECT_EQ(a->zmiany, 1);
    EXPECT_EQ(b->zmiany, 1);
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 3, 1));
    EXPECT_EQ(okno->PanelStatusu(1)->text(), QStringLiteral("marzec 2011"));
    EXPECT_TRUE(okno->MenuMiesiecy()->actions().at(2)->isChecked());
    okno->UstawMiesiacAktualny(2011, 10);
    EXPECT_EQ(a->zmiany, 2);
    EXPECT_EQ(b->zmiany, 2);
    // Exactly "Październik" and "2011" are checked.
    QStringList zaznaczone;
    for (QMenu* m : {okno->MenuMiesiecy(), okno->MenuLat()})
        for (QAction* x : m->actions())
            if (x->isChecked())
                zaznaczone << x->text();
    EXPECT_EQ(zaznaczone, (QStringList{QStringLiteral("Październik"), QStringLiteral("2011")}));
}

TEST_P(MainWindowTest, RefusedYearItemKeepsTheWorkingYearChecked)
{
    firma(5, QStringLiteral("Alfa"), QDate(2013, 4, 1), 1, 2013);
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, false));
    QAction* rok2012 = okno->findChild<QAction*>(QStringLiteral("mRok2012"));
    ASSERT_NE(rok2012, nullptr);
    rok2012->trigger();
    EXPECT_FALSE(rok2012->isChecked());
    EXPECT_EQ(OkresRoboczy.Rok, 2013);
    EXPECT_EQ(komunikaty.messages().size(), 1);
}

// Runs the quick month dialog with keys typed once it is up.
void wpiszWSzybkimMiesiacu(const QList<Qt::Key>& klawisze)
{
    QTimer::singleShot(0, [klawisze] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        for (Qt::Key k : klawisze)
            QTest::keyClick(w, k);
    });
}

TEST_P(MainWindowTest, QuickMonthDialogKeys)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 5, 1), 1);
    okno->show();
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, false));
    OknoMiesieczne* lista = otworz(8);
    QPointer<OknoMiesieczne> straz = lista;

    wpiszWSzybkimMiesiacu({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    okno->PrzesunMiesiac();
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 7, 1));
    ASSERT_FALSE(straz.isNull());   // no reload: the list stays
    EXPECT_EQ(lista->zmiany, 1);

    wpiszWSzybkimMiesiacu({Qt::Key_Up, Qt::Key_Down, Qt::Key_Return});
    okno->PrzesunMiesiac();
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 7, 1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(straz.isNull());

    wpiszWSzybkimMiesiacu({Qt::Key_Up, Qt::Key_Return});
    okno->PrzesunMiesiac();
    EXPECT_EQ(OkresRoboczy.Data, QDate(2012, 7, 1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(straz.isNull());   // another year reloads the context

    wpiszWSzybkimMiesiacu({Qt::Key_PageUp, Qt::Key_Escape});
    okno->PrzesunMiesiac();
    EXPECT_EQ(OkresRoboczy.Data, QDate(2012, 7, 1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT RV_MIESIAC_AKTUALNY FROM FIRMA WHERE ID_FIRMY = 5")).toDate(),
              QDate(2012, 7, 1));
}

TEST_P(MainWindowTest, QuickMonthDialogLabelsAndHome)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 2, 1), 1);
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, false));
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        auto* biezacy = w->findChild<QLabel*>(QStringLiteral("lbBiezacy"));
        ASSERT_NE(biezacy, nullptr);
        EXPECT_EQ(biezacy->text(), QStringLiteral("02.2011\r\n I .kw"));
        QTest::keyClick(w, Qt::Key_PageUp);
        EXPECT_EQ(biezacy->text(), QStringLiteral("04.2011\r\n II .kw"));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbNastepnyRok"))->text(), QStringLiteral("04.2012"));
        QTest::keyClick(w, Qt::Key_Home);
        EXPECT_TRUE(biezacy->text().startsWith(QDate::currentDate().toString(QStringLiteral("MM.yyyy"))));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    okno->PrzesunMiesiac();
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 2, 1));
}

TEST_P(MainWindowTest, HistoryMenusShowNinePerSideOfTwentyOne)
{
    for (int i = 1; i <= 3; ++i)
        firma(i, QStringLiteral("F%1").arg(i), QDate(2011, 1, 1), 1);
    QAction* wstecz = okno->findChild<QAction*>(QStringLiteral("mWstecz"));
    QAction* doPrzodu = okno->findChild<QAction*>(QStringLiteral("mDoPrzodu3"));
    EXPECT_FALSE(wstecz->isEnabled());
    EXPECT_FALSE(doPrzodu->isEnabled());
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(okno->ZmienKontekst(8, i % 3 + 1, true));
    EXPECT_EQ(okno->Historia().Opisy().size(), 21);
    EXPECT_EQ(okno->BackMenu()->actions().size(), 9);
    EXPECT_TRUE(okno->ForwardMenu()->actions().isEmpty());
    EXPECT_TRUE(wstecz->isEnabled());
    EXPECT_FALSE(doPrzodu->isEnabled());
    for (QAction* a : okno->BackMenu()->actions())
        EXPECT_LE(a->property("idPolecenia").toInt(), 64);

    // The tenth back: 9 more back and 9 forward; "Wyjście" is not yet in reach.
    okno->CofnijWHistorii(10);
    EXPECT_EQ(okno->Historia().Pozycja(), 10);
    EXPECT_EQ(okno->BackMenu()->actions().size(), 9);
    EXPECT_EQ(okno->ForwardMenu()->actions().size(), 9);
    EXPECT_EQ(okno->BackMenu()->actions().first()->property("idPolecenia").toInt(), 44 + 9);
    EXPECT_EQ(okno->ForwardMenu()->actions().first()->property("idPolecenia").toInt(), 44 + 11);
    EXPECT_TRUE(doPrzodu->isEnabled());
    EXPECT_EQ(okno->Historia().Opisy().size(), 21);
    // The third item of the forward list moves three entries on.
    okno->ForwardMenu()->actions().at(2)->trigger();
    EXPECT_EQ(okno->Historia().Pozycja(), 13);
    // Back to "Wyjście" through the items: program level, no reset.
    okno->CofnijWHistorii(13);
    EXPECT_EQ(okno->RodzajKontekstu(), 2);
    EXPECT_EQ(okno->Historia().Opisy().size(), 21);
    EXPECT_FALSE(wstecz->isEnabled());
    EXPECT_EQ(okno->ForwardMenu()->actions().size(), 9);
}

TEST_P(MainWindowTest, PickerWithoutAListWindowChoosesFromTheTable)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 1, 1), 1);
    firma(6, QStringLiteral("Beta"), QDate(2011, 1, 1), 1);
    AktualnaFirma.Id = 6;
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        // The last firm is preselected; Enter chooses it.
        QTest::keyClick(w, Qt::Key_Return);
    });
    okno->WybierzFirme();
    EXPECT_EQ(okno->RodzajKontekstu(), 8);
    EXPECT_EQ(AktualnaFirma.Nazwa, QStringLiteral("Beta"));
    EXPECT_FALSE(okno->WyborAnulowany);
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    okno->WybierzUdzialowca();
    EXPECT_TRUE(okno->WyborAnulowany);
    EXPECT_EQ(okno->RodzajKontekstu(), 8);
}

int kolorowObszaru(TFMain& okno)
{
    const QImage img = okno.ObszarMdi()->viewport()->grab().toImage();
    QSet<QRgb> kolory;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            kolory.insert(img.pixel(x, y));
    return int(kolory.size());
}

TEST_P(MainWindowTest, WallpaperAndLogoOnlyWhileSwitchedOn)
{
    okno->resize(900, 600);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    EXPECT_GT(kolorowObszaru(*okno), 30);   // the gradient and the logo's text
    OpcjeProgramu.PokazTapete = 0;
    EXPECT_LT(kolorowObszaru(*okno), 4);    // the MDI area's own plain background
}

TEST_P(MainWindowTest, CloseQueryCanKeepTheWindowOpen)
{
    bool zgoda = false;
    int zamkniecia = 0;
    THakiOknaGlownego& haki = okno->Haki();
    haki.ZapytanieOZamkniecie.podmien([&](TFMain&) { return zgoda; });
    haki.PrzyZamknieciu.podmien([&](TFMain&) { ++zamkniecia; });
    okno->show();
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(okno->Zamykanie);
    zgoda = true;
    EXPECT_TRUE(okno->close());
    EXPECT_TRUE(okno->Zamykanie);
    EXPECT_EQ(zamkniecia, 1);
}

INSTANTIATE_TEST_SUITE_P(Db, MainWindowTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
