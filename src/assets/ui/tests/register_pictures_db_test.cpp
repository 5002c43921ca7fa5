// SPDX-License-Identifier: GPL-3.0-or-later
// The card's improvement-expenses page in a picture, with the year's
// expenses in its list.
#include "assets_ui/asset_card.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "asset_window_fixture.h"
#include "register_window_fixture.h"

#include <QApplication>

namespace qx::test {
namespace {

using assets_ui::TFSrodekTrwaly;

// Opens the asset card on its expenses page with two expenses inserted, saves a picture of it and
// checks that the grid lists both. The test body seeds the data, arms a callback for the card,
// then opens the card; the callback does the counting and the picture and closes the window.
class CardPagePictures : public AssetWindowTest {};

TEST_P(CardPagePictures, TheExpensesPage)
{
    // Skipping comes before any data is made, so the row count too is checked only when pictures
    // are asked for.
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR names no folder";
    dodajHale2023();
    for (const auto& [d, nr, kwota] : {std::tuple{QDate(2024, 3, 5), "F1", 60000000}, {QDate(2024, 5, 20), "F2", 45005000}})
        exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID_SRODKA, DATA_WYDATKU, NR_DOKUMENTU, KWOTA, OPIS)"
                            " VALUES (15, ?, ?, ?, 'Docieplenie')"),
             {d, QString::fromLatin1(nr), kwota});
    // -1 makes the final check fail if the callback never runs or the grid has no model.
    int wiersze = -1;
    gdyOtwarte<TFSrodekTrwaly>([&](TFSrodekTrwaly* f) {
        f->resize(900, 640);
        f->PokazStrone(3);
        QApplication::processEvents();
        if (BrowseModel* m = f->DBGWydatkiST->Model())
            wiersze = m->rowCount();
        zachowajObraz(f, QStringLiteral("asset_card_expenses.png"));
        f->reject();
    });
    // Opens asset 15, the one both expenses were inserted for.
    EditRecord(*dm, 31, nullptr, &dm->EditCommand, true, QStringLiteral("15"), true);
    EXPECT_EQ(wiersze, 2) << "the year's two expenses";
}

INSTANTIATE_TEST_SUITE_P(Db, CardPagePictures, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
