// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vehicles' windows over a database of each engine: a user with every
// right in firm 5, the subsystem's windows registered, and the helpers that
// fill the next modal form and list the messages shown.
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"
#include "support/screenshots.h"
#include "vehicles_ui/registration.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace qx::test {

class VehiclesWindowTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        enterFirm(5);
        vehicles_ui::registerObjectTypes(ObjectTypeRegistry::instance());
    }
    void TearDown() override
    {
        KontekstOkna = 0;
        RightsDbTest::TearDown();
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
