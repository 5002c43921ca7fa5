// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's firm under the program's windows: an administrator working in
// the firm, the month's sale typed into the entry form, list windows opened
// in a main window's area and their pictures saved when QX_SCREENSHOT_DIR
// names a folder.
#include "book_ui/entry_form/entry_window.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "rights_windows_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat_ui/vat_line_frame.h"
#include "year_program.h"
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <functional>

namespace qx::test::year {

// The sale typed each month: whole złoty at 23 %.
inline std::int64_t nettoOkna(int m)
{
    return (500 + m) * 100;
}

class YearWindows : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        DodajFirme(edit());
        DodajSrodki(edit());
        DodajPracownikow(edit());
        DodajUdzialowca(edit());
        AktualnaFirma.Id = Firma;
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.PlatnikVAT = true;
        AktualnaFirma.Rozliczanie = 63;
        AktualnyUzytkownik.OperacjeBezposrednie = true;
    }
    void TearDown() override
    {
        TFBrowser::ObszarOkien = nullptr;
        AktualnaFirma = {};
        RightsWindowsDbTest::TearDown();
    }

    // The month's sale as the user types it into a new entry; any message
    // fails the test.
    void sprzedazWOknie(int m)
    {
        bool otwarte = false;
        gdyOtwarte<book_ui::TFZapisKPVat>([&](book_ui::TFZapisKPVat* f) {
            otwarte = true;
            const auto wpisz = [](QLineEdit* e, const QString& t) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, t);
            };
            wpisz(f->ENumerDowodu, QStringLiteral("FV/W/%1").arg(m));
            f->CKolumna->setCurrentIndex(0);
            emit f->CKolumna->activated(0);
            const int stawka = f->CStawkaVAT->findText(QStringLiteral("23 %"));
            ASSERT_GE(stawka, 0);
            f->CStawkaVAT->setCurrentIndex(stawka);
            emit f->CStawkaVAT->activated(stawka);
            wpisz(f->FrMainLiniaVAT->ENetto, QString::number(nettoOkna(m) / 100));
            f->BOK->click();
            if (f->isVisible()) {
                ADD_FAILURE() << "the form stayed open";
                f->QDialog::done(QDialog::Rejected);
            }
        });
        RecordingPresenter komunikaty;
        const QString id = AddRecord(*dm, 8, nullptr, &dm->EditCommand, true, true);
        for (const auto& k : komunikaty.messages())
            ADD_FAILURE() << k.text.toStdString();
        EXPECT_TRUE(otwarte);
        EXPECT_FALSE(id.isEmpty()) << m;
    }

    // The main window of the pictures' size, shown: its area for list windows.
    QMdiArea* pokazGlowne(QMainWindow& glowne)
    {
        auto* obszar = new QMdiArea(&glowne);
        glowne.setCentralWidget(obszar);
        glowne.resize(1280, 800);
        glowne.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&glowne));
        return obszar;
    }

    // A list window opened in an area of the main window's size; its grid.
    QTableView* lista(QMainWindow& glowne, QMdiArea* obszar, const std::function<void()>& otworz)
    {
        TFBrowser::ObszarOkien = obszar;
        RecordingPresenter komunikaty;
        otworz();
        for (const auto& k : komunikaty.messages())
            ADD_FAILURE() << k.text.toStdString();
        if (obszar->subWindowList().size() != 1) {
            ADD_FAILURE() << "no list window";
            return nullptr;
        }
        obszar->subWindowList().front()->showMaximized();
        QTest::qWait(300);   // the grid starts after the window shows
        for (QTableView* t : obszar->subWindowList().front()->findChildren<QTableView*>())
            if (t->isVisibleTo(&glowne))
                return t;
        return nullptr;
    }
    void zachowaj(QWidget* w, const char* nazwa)
    {
        EXPECT_TRUE(SavedIfAsked(*w, QString::fromLatin1(nazwa)));
    }
};

} // namespace qx::test::year
