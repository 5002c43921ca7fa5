// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "assets/records.h"
#include "assets_ui/registration.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QDate>
#include <QStringList>
#include <QTimer>
#include <exception>
#include <functional>
#include <gtest/gtest.h>

namespace qx::test {

// Under Xvfb with QX_SCREENSHOT_DIR set, the window's picture goes to a
// file there.
inline void zachowajZrzut(QWidget* w, const QString& nazwa)
{
    EXPECT_TRUE(SavedIfAsked(*w, nazwa));
}

// Runs the step on the window once it is the modal one: the lists a form
// opens may turn the event loop before the form shows.
template <class Okno>
void gdyOtwarte(std::function<void(Okno*)> krok, int proby = 500)
{
    QTimer::singleShot(10, [krok, proby] {
        auto* f = dynamic_cast<Okno*>(QApplication::activeModalWidget());
        if (!f || !f->isVisible()) {
            ASSERT_GT(proby, 0) << "the window did not open";
            gdyOtwarte<Okno>(krok, proby - 1);
            return;
        }
        try {
            krok(f);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        if (f->isVisible())
            f->reject();
    });
}

// The fixed-asset windows' tests: a user in the firm, the types registered
// as main() registers them, and one place of keeping.
class AssetWindowTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        enterFirm(1);
        assets_ui::registerObjectTypes(ObjectTypeRegistry::instance());
        exec(QStringLiteral("INSERT INTO RV_ST_MIEJSCE (ID_FIRMY, NAZWA_MIEJSCA) VALUES (1, 'Hala')"));
        miejsce = scalar(QStringLiteral("SELECT MAX(ID) FROM RV_ST_MIEJSCE")).toInt();
        // An expenses threshold in force whatever the working year, so that
        // opening a card says nothing of it; the tests' own yearly values
        // in place of the new database's.
        exec(QStringLiteral("DELETE FROM RV_ST_WARTOSC"));
        exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ID, ROK, WARTOSC) VALUES (900, 0, 35000000)"));
    }
    void TearDown() override
    {
        assets::WartosciST() = {};
        RightsDbTest::TearDown();
    }
    // What the windows said; the pickers' position memory may find no
    // settings file here.
    static QStringList teksty(const RecordingPresenter& p)
    {
        QStringList t;
        for (const auto& m : p.messages())
            if (!m.text.startsWith(QStringLiteral("Nie można zapisać pliku ustawień")))
                t << m.text;
        return t;
    }
    // Asset 15, the hall taken in on 10 January 2023 at 10 000 000,00 zł,
    // with the 2023 expenses threshold of 1 000 000,00 zł; working year 2024.
    void dodajHale2023()
    {
        AktualnyRok = 2024;
        exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ROK, WARTOSC) VALUES (2023, 100000000)"));
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, KOD_KST, ID_MIEJSCA,"
                            " DATA_ZAKUPU, DATA_WPROWADZENIA, DATA_AKTUALIZACJI, DATA_ZBYCIA, STATUS)"
                            " VALUES (15, 1, 'Hala', 1, '101', ?, ?, ?, ?, ?, 1)"),
             {miejsce, QDate(2023, 1, 5), QDate(2023, 1, 10), QDate(2023, 1, 10), QDate(1899, 12, 30)});
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES"
                            " (15, ?, 1, 1000000000)"),
             {QDate(2023, 1, 10)});
    }
    int miejsce = 0;
};

} // namespace qx::test
