// SPDX-License-Identifier: GPL-3.0-or-later
// The program's list windows in the main window's area, in the classic
// menu's mode and under the ribbon: the keys shown beside the buttons work
// there and in a modal picker, Esc closes the list and never the program,
// closing takes the frame along, and each list keeps its own columns.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/ini_file.h"
#include "dictionaries/contractor_card.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka_edit.h"
#include "framework/grid/db_grid.h"
#include "rights_windows_fixture.h"
#include "shell/ribbon/ribbon_menu.h"
#include "support/when_modal.h"
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::dictionaries::TypKontrahenta;
constexpr int TypFirmy = 3;

enum class Menu { Klasyczne, Wstazka };

class ListWindowsInArea : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        // The picker adds in a transaction of its own, on a private connection.
        dm->ConnectionStrings.Set(2, testDatabase().profileText());
        exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values ('PL', 'Polska')"));
        exec(QStringLiteral("insert into waluty (sym_waluty, sym_kraju, nazwa) values ('PLN', 'PL', 'złoty')"));
        for (int f : {1, 2})
            exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NIP) values (?, ?, ?)"),
                 {f, QStringLiteral("Firma %1").arg(f), QStringLiteral("526-025-09-9%1").arg(f)});
        for (int k : {11, 12})
            exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, NIPL, "
                                "MIEJSCOWOSC, ODBIORCA, PLATNIK_VAT, SYM_KRAJU) values (?, 1, ?, ?, '', '', 'Łódź', 1, 0, 'PL')"),
                 {k, QStringLiteral("K%1").arg(k), QStringLiteral("Kontrahent %1").arg(k)});
        AktualnaFirma.Id = 1;
        okno.setCentralWidget(obszar);
        okno.resize(1000, 700);
        koniec = okno.menuBar()->addAction(QStringLiteral("&Koniec pracy z programem"));
        koniec->setObjectName(QStringLiteral("mKoniecPracyZProgramem"));
        QObject::connect(koniec, &QAction::triggered, [this] { ++konczono; });
        TFBrowser::ObszarOkien = obszar;
    }
    void TearDown() override
    {
        ribbon.reset();
        obszar->closeAllSubWindows();
        TFBrowser::ObszarOkien = nullptr;
        AktualnaFirma = {};
        RightsWindowsDbTest::TearDown();
    }
    void pokaz(Menu menu)
    {
        if (menu == Menu::Wstazka) {
            ribbon = std::make_unique<shell::RibbonMenu>(okno);
            ribbon->OdswiezStan();
        }
        okno.show();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    // The list of the type opened as the menu opens it, its rows read.
    TFBrowser* otworz(int typ)
    {
        auto* lista = dynamic_cast<TFBrowser*>(OpenBrowser(typ, 0, nullptr, -1));
        EXPECT_NE(lista, nullptr);
        if (!lista)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return lista->DBGrid->Active(); }));
        lista->DBGrid->setFocus();
        return lista;
    }
    // The title of the edit form a key opens from the list, cancelled.
    QString formularzKlawisza(QWidget* cel, Qt::Key klawisz)
    {
        QString tytul;
        gdyOtwarte<TFFormatkaEdit>([&](TFFormatkaEdit* f) {
            tytul = f->windowTitle();
            f->reject();
        });
        QTest::keyClick(cel, klawisz);
        // A key that opened nothing leaves the watch to fail and end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tytul.isEmpty(); }, 6000)) << "no form for the key";
        wroc(cel);
        return tytul;
    }
    // The window of the widget active again, as the window manager makes
    // it when a modal window over it closes, and the widget focused.
    static void wroc(QWidget* cel)
    {
        cel->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(cel->window()));
        cel->setFocus();
    }
    // 1 when the list shows the column, 0 when it hides it, -1 without it.
    static int widoczna(TFBrowser& lista, const char* kolumna)
    {
        const int i = lista.DBGrid->Model()->ColumnIndex(QString::fromLatin1(kolumna));
        return i < 0 ? -1 : !lista.DBGrid->isColumnHidden(i);
    }
    static QHeaderView* naglowek(TFBrowser& lista) { return lista.DBGrid->horizontalHeader(); }
    static int kolumna(TFBrowser& lista, const char* nazwa)
    {
        return lista.DBGrid->Model()->ColumnIndex(QString::fromLatin1(nazwa));
    }
    void zamknij(TFBrowser* lista)
    {
        lista->BClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMainWindow okno;
    QMdiArea* obszar = new QMdiArea;
    QAction* koniec = nullptr;
    int konczono = 0;
    std::unique_ptr<shell::RibbonMenu> ribbon;
};

TEST_P(ListWindowsInArea, TheListsKeysWorkInTheAreaInBothMenusAndEscClosesOnlyTheList)
{
    RecordingPresenter pytania;
    for (Menu menu : {Menu::Klasyczne, Menu::Wstazka}) {
        SCOPED_TRACE(menu == Menu::Wstazka ? "ribbon" : "classic menu");
        pokaz(menu);
        QPointer<TFBrowser> lista = otworz(TypKontrahenta);
        ASSERT_TRUE(lista);
        ASSERT_NE(qobject_cast<QMdiSubWindow*>(lista->parentWidget()), nullptr);
        EXPECT_EQ(formularzKlawisza(lista->DBGrid, Qt::Key_Insert), QStringLiteral("Dodawanie nowego kontrahenta"));
        lista->DBGrid->LocateId(12);
        EXPECT_EQ(formularzKlawisza(lista->DBGrid, Qt::Key_F2), QStringLiteral("Edycja danych kontrahenta K12"));
        {
            RecordingPresenter nie({IDNO});
            QTest::keyClick(lista->DBGrid, Qt::Key_Delete);
            wroc(lista->DBGrid);
            ASSERT_EQ(nie.messages().size(), 1);
            EXPECT_TRUE(nie.messages()[0].text.startsWith(QStringLiteral("Czy potwierdzasz usunięcie")))
                << nie.messages()[0].text.toStdString();
        }
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from KONTRAHENT")).toInt(), 2);

        QTest::keyClick(lista->DBGrid, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(lista.isNull());
        EXPECT_TRUE(obszar->subWindowList().isEmpty());
        EXPECT_EQ(konczono, 0);
        ribbon.reset();
        obszar->closeAllSubWindows();
    }
    for (const RecordedMessage& m : pytania.messages())
        ADD_FAILURE() << m.text.toStdString();
}

TEST_P(ListWindowsInArea, ThePickersKeysWorkInBothMenus)
{
    RecordingPresenter pytania;
    for (Menu menu : {Menu::Klasyczne, Menu::Wstazka}) {
        SCOPED_TRACE(menu == Menu::Wstazka ? "ribbon" : "classic menu");
        pokaz(menu);
        QString tytul;
        gdyOtwarte<TFBrowser>([&](TFBrowser* wybor) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return wybor->DBGrid->Active(); }));
            tytul = formularzKlawisza(wybor->DBGrid, Qt::Key_Insert);
            wybor->DBGrid->LocateId(12);
            QTest::keyClick(wybor->DBGrid, Qt::Key_Return);
        });
        EXPECT_EQ(SelectFromBrowser(TypKontrahenta, QStringLiteral("0"), nullptr, false, 0, nullptr),
                  QStringLiteral("12"));
        EXPECT_EQ(tytul, QStringLiteral("Dodawanie nowego kontrahenta"));
        gdyOtwarte<TFBrowser>([&](TFBrowser* wybor) { QTest::keyClick(wybor->DBGrid, Qt::Key_Escape); });
        EXPECT_EQ(SelectFromBrowser(TypKontrahenta, QStringLiteral("11"), nullptr, false, 0, nullptr),
                  QStringLiteral("0"));
        EXPECT_EQ(konczono, 0);
        ribbon.reset();
    }
    for (const RecordedMessage& m : pytania.messages())
        ADD_FAILURE() << m.text.toStdString();
}

TEST_P(ListWindowsInArea, ClosingTheListTakesItsFrameAlong)
{
    pokaz(Menu::Klasyczne);
    QPointer<TFBrowser> lista = otworz(TypKontrahenta);
    ASSERT_TRUE(lista);
    QPointer<QMdiSubWindow> ramka = qobject_cast<QMdiSubWindow*>(lista->parentWidget());
    ASSERT_TRUE(ramka);
    zamknij(lista);
    EXPECT_TRUE(lista.isNull());
    EXPECT_TRUE(ramka.isNull());
    EXPECT_TRUE(obszar->subWindowList().isEmpty());
}

// The first open of a list fills two thirds of the area's height, not the
// few rows it was designed with; the size the user left it at comes back.
TEST_P(ListWindowsInArea, AListOpenedForTheFirstTimeShowsManyRowsAndThenKeepsItsSize)
{
    okno.resize(1920, 1080);
    pokaz(Menu::Klasyczne);
    QPointer<TFBrowser> lista = otworz(TypKontrahenta);
    ASSERT_TRUE(lista);
    auto* ramka = qobject_cast<QMdiSubWindow*>(lista->parentWidget());
    ASSERT_TRUE(ramka);
    EXPECT_GE(ramka->height(), obszar->viewport()->height() * 2 / 3);
    EXPECT_LE(ramka->frameGeometry().bottom(), obszar->viewport()->rect().bottom());
    ramka->resize(700, 400);
    QCoreApplication::processEvents();
    zamknij(lista);
    lista = otworz(TypKontrahenta);
    ASSERT_TRUE(lista);
    ramka = qobject_cast<QMdiSubWindow*>(lista->parentWidget());
    ASSERT_TRUE(ramka);
    EXPECT_LT(ramka->height(), 450);
    zamknij(lista);
}

TEST_P(ListWindowsInArea, EachListKeepsItsOwnColumnsAndAStaleLayoutIsIgnored)
{
    pokaz(Menu::Klasyczne);
    TFBrowser* kontrahenci = otworz(TypKontrahenta);
    ASSERT_TRUE(kontrahenci);
    EXPECT_EQ(widoczna(*kontrahenci, "NIP"), 0);
    kontrahenci->DBGrid->setColumnHidden(kolumna(*kontrahenci, "miejscowosc"), true);
    zamknij(kontrahenci);

    TFBrowser* firmy = otworz(TypFirmy);
    ASSERT_TRUE(firmy);
    EXPECT_EQ(widoczna(*firmy, "NIP"), 1);
    EXPECT_EQ(widoczna(*firmy, "NAZWA"), 1);
    EXPECT_EQ(widoczna(*firmy, "ID_FIRMY"), 0);
    const QString sekcjaFirm = firmy->DBGrid->LayoutName();
    naglowek(*firmy)->resizeSection(kolumna(*firmy, "NIP"), 137);
    zamknij(firmy);

    kontrahenci = otworz(TypKontrahenta);
    ASSERT_TRUE(kontrahenci);
    EXPECT_NE(kontrahenci->DBGrid->LayoutName(), sekcjaFirm);
    EXPECT_EQ(widoczna(*kontrahenci, "miejscowosc"), 0);
    EXPECT_EQ(widoczna(*kontrahenci, "nazwa"), 1);
    zamknij(kontrahenci);

    firmy = otworz(TypFirmy);
    ASSERT_TRUE(firmy);
    EXPECT_EQ(naglowek(*firmy)->sectionSize(kolumna(*firmy, "NIP")), 137);
    zamknij(firmy);

    // A layout naming a column the firm list lacks was not made for it.
    IniFile siatki(TQXDBGrid::IniFileName);
    siatki.WriteString(sekcjaFirm, QStringLiteral("NIP"), QStringLiteral("0,50,1"));
    siatki.WriteString(sekcjaFirm, QStringLiteral("id_kontrahenta"), QStringLiteral("1,40,0"));
    firmy = otworz(TypFirmy);
    ASSERT_TRUE(firmy);
    EXPECT_EQ(widoczna(*firmy, "NIP"), 1);
    EXPECT_NE(naglowek(*firmy)->sectionSize(kolumna(*firmy, "NIP")), 50);
    zamknij(firmy);
}

INSTANTIATE_TEST_SUITE_P(Db, ListWindowsInArea, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
