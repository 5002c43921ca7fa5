// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vehicles' windows over a database of each engine: a user with every
// right in firm 5, the program's windows registered as main() makes them,
// settings files of the test's own, and the helpers that fill the next
// modal form and list the messages shown.
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/object_type_registry.h"
#include "rights_windows_fixture.h"
#include "shell/context/working_period.h"
#include "support/object_types_kept.h"
#include "support/screenshots.h"
#include "vehicles_ui/registration.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <optional>

namespace qx::test {

class VehiclesWindowTest : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        enterFirm(5);
        vehicles_ui::registerObjectTypes(ObjectTypeRegistry::instance());
        // A test's doubles leave with it: the program registers its types
        // once per process.
        typy_.emplace();
    }
    void TearDown() override
    {
        KontekstOkna = 0;
        UstawOkresRoboczy({});
        AktualnyUzytkownik.OperacjeBezposrednie = false;
        typy_.reset();
        RightsWindowsDbTest::TearDown();
    }
    std::optional<ZachowaneTypyObiektow> typy_;
    // Firm 5 keeping the book (1) or the lump-sum register (3) in 2024,
    // working in February, so that the program's book-entry form saves.
    void firmaKsiegowa(int rodzaj = 1)
    {
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_TRYB_NUMERACJI, RV_NUMER_STARTOWY, RV_ID_RODZAJU) "
                            "values (5, 'Firma 5', 1, 1, ?)"),
             {rodzaj});
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (5, 5, 2024, ?)"),
             {rodzaj});
        AktualnaFirma.IdRodzaju = rodzaj;
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        UstawOkresRoboczy(QDate(2024, 2, 1));
    }
    // Fills the form of that class that opens next (its add or edit runs
    // after this call).
    template <class F>
    static void nastepnaFormatka(const std::function<void(F&)>& wypelnij)
    {
        QTimer::singleShot(0, [wypelnij] {
            auto* f = dynamic_cast<F*>(QApplication::activeModalWidget());
            ASSERT_TRUE(f);
            wypelnij(*f);
        });
    }
    // A picture of the window into QX_SCREENSHOT_DIR, when it is given, on
    // the embedded engine only (one picture a window).
    void zdjecie(QWidget* okno, const char* nazwa) const
    {
        if (ScreenshotFolder().isEmpty() || GetParam() != qx::db::Engine::SQLite || !okno)
            return;
        QCoreApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(*okno, QString::fromLatin1(nazwa)));
    }
    static QStringList teksty(const RecordingPresenter& p)
    {
        QStringList t;
        for (const auto& m : p.messages())
            t << m.text;
        return t;
    }
};

} // namespace qx::test
