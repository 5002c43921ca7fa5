// SPDX-License-Identifier: GPL-3.0-or-later
// The program's most used windows on a small (1024×768) and a large
// (1920×1080) screen: every button caption shows whole and the window stays
// inside what it opens in. With QX_SCREENSHOT_DIR set the pictures are kept
// there.
#include "core/messages/recording_presenter.h"
#include "entry_window_fixture.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka_edit.h"
#include "shell/menu/menu_commands.h"
#include "support/captions.h"
#include "support/screenshots.h"
#include "support/when_modal.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

struct Ekran {
    int szerokosc;
    int wysokosc;
};
constexpr Ekran Ekrany[] = {{1024, 768}, {1920, 1080}};

// What the main window's menus, bars and status line leave of the screen
// to its window area.
constexpr int Obramowanie = 170;

void zachowajObraz(QWidget* w, const QString& nazwa)
{
    EXPECT_TRUE(SavedIfAsked(*w, nazwa));
}

class ProgramScreens : public entry_window_fixture::OknoZapisuDbTest {
protected:
    void SetUp() override
    {
        OknoZapisuDbTest::SetUp();
        if (HasFatalFailure())
            return;
        przygotujFirme(1, QDate(2024, 3, 1));
    }
    void TearDown() override
    {
        TFBrowser::ObszarOkien = nullptr;
        OknoZapisuDbTest::TearDown();
    }
};

TEST_P(ProgramScreens, ListsOpenedFromTheMenuShowEveryCaptionInsideTheArea)
{
    const struct {
        const char* pozycja;
        const char* obraz;
    } listy[] = {{"mKontrahenci", "contractors_list"}, {"mZapisy", "book_list"}};
    for (const auto& l : listy) {
        for (const Ekran e : Ekrany) {
            const QString gdzie = QStringLiteral("%1 %2x%3").arg(QLatin1String(l.pozycja)).arg(e.szerokosc).arg(e.wysokosc);
            QMainWindow glowne;
            auto* obszar = new QMdiArea(&glowne);
            glowne.setCentralWidget(obszar);
            glowne.resize(e.szerokosc, e.wysokosc - Obramowanie);
            glowne.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&glowne));
            TFBrowser::ObszarOkien = obszar;
            RecordingPresenter komunikaty;
            ASSERT_TRUE(UruchomPozycjeMenu(QString::fromLatin1(l.pozycja))) << gdzie.toStdString();
            for (const auto& m : komunikaty.messages())
                ADD_FAILURE() << gdzie.toStdString() << ": " << m.text.toStdString();
            ASSERT_EQ(obszar->subWindowList().size(), 1) << gdzie.toStdString();
            QMdiSubWindow* ramka = obszar->subWindowList().front();
            QTest::qWait(300);   // the grid starts after the window shows
            EXPECT_EQ(UcieteNapisy(ramka), QStringList()) << gdzie.toStdString();
            for (const QTableView* s : ramka->findChildren<QTableView*>())
                if (s->isVisibleTo(ramka))
                    EXPECT_EQ(UcieteNaglowki(s->horizontalHeader()), QStringList()) << gdzie.toStdString();
            EXPECT_TRUE(obszar->viewport()->rect().contains(ramka->geometry()))
                << gdzie.toStdString() << " " << ramka->width() << "x" << ramka->height();
            zachowajObraz(&glowne, QStringLiteral("%1_%2x%3.png").arg(QLatin1String(l.obraz)).arg(e.szerokosc).arg(e.wysokosc));
            obszar->closeAllSubWindows();
            TFBrowser::ObszarOkien = nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A new firm's card and a new book entry, as the record operations open
// them: inside what the screen leaves to windows (the test platform's screen
// is smaller than 1024×768), every caption whole.
TEST_P(ProgramScreens, TheFirmCardAndTheEntryFormOpenInsideTheScreenWithEveryCaptionWhole)
{
    const struct {
        int typ;
        const char* obraz;
    } formatki[] = {{3, "firm_card"}, {8, "entry_form"}};
    for (const auto& f : formatki) {
        bool otwarta = false;
        gdyOtwarte<TFFormatkaEdit>([&](TFFormatkaEdit* okno) {
            otwarta = true;
            QTest::qWait(100);
            const QRect ekran = okno->screen()->availableGeometry();
            const QRect g = okno->frameGeometry();
            EXPECT_TRUE(ekran.contains(g)) << f.typ << ": " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height()
                                           << " na " << ekran.width() << "x" << ekran.height();
            EXPECT_EQ(UcieteNapisy(okno), QStringList()) << f.typ;
            for (const QTreeWidget* d : okno->findChildren<QTreeWidget*>())
                if (d->isVisibleTo(okno) && d->isHeaderHidden())
                    EXPECT_EQ(UcieteWezly(d), QStringList()) << f.typ << " " << d->objectName().toStdString();
            zachowajObraz(okno, QStringLiteral("%1_%2x%3.png")
                                    .arg(QLatin1String(f.obraz))
                                    .arg(okno->screen()->size().width())
                                    .arg(okno->screen()->size().height()));
            // The header's caption and name whole, side by side.
            okno->LName->setText(QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe ABC"));
            QCoreApplication::processEvents();
            EXPECT_GE(okno->LabelName->width(), okno->LabelName->sizeHint().width()) << f.typ;
            EXPECT_GE(okno->LName->width(), okno->LName->sizeHint().width()) << f.typ;
            EXPECT_GT(okno->LName->x(), okno->LabelName->geometry().right()) << f.typ;
            EXPECT_TRUE(okno->LName->parentWidget()->rect().contains(okno->LName->geometry())) << f.typ;
            okno->BAnuluj->click();
        });
        RecordingPresenter komunikaty;
        AddRecord(*dm, f.typ, nullptr, &dm->EditCommand, true, true);
        EXPECT_TRUE(otwarta) << f.typ;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ProgramScreens, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
