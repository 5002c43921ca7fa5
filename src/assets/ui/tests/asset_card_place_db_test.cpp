// SPDX-License-Identifier: GPL-3.0-or-later
// The place a new asset card starts with: the firm's only place, or, for a
// firm without any, the seat the card makes for it; saved without the
// place's warning.
#include "assets/asset_dictionaries.h"
#include "assets_ui/asset_card.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "asset_window_fixture.h"

#include <QLabel>
#include <QLineEdit>

namespace qx::test {
namespace {

using assets_ui::TFSrodekTrwaly;

class AssetCardPlace : public AssetWindowTest {
protected:
    // A new card saved as it proposes its place; the id of the place saved.
    int zapisanyNowy(const QString& oczekiwane)
    {
        RecordingPresenter presenter;
        gdyOtwarte<TFSrodekTrwaly>([&](TFSrodekTrwaly* f) {
            EXPECT_EQ(f->PMiejsce->text(), oczekiwane);
            f->ENazwa->setText(QStringLiteral("Tokarka"));
            f->EKRST->setText(QStringLiteral("491"));
            f->EDataZakupu->UstawDate({2020, 1, 5});
            f->EDataWprowadzenia->UstawDate({2020, 1, 10});
            f->EDataAktualizacji->UstawDate({2020, 1, 10});
            f->Zatwierdz();
        });
        const QString id = AddRecord(*dm, 31, nullptr, &dm->EditCommand, true, true);
        EXPECT_FALSE(id.isEmpty());
        EXPECT_TRUE(teksty(presenter).isEmpty()) << teksty(presenter).join(u'|').toStdString();
        return scalar(QStringLiteral("SELECT ID_MIEJSCA FROM RV_SRODEK_TRWALY WHERE ID = ?"), {id.toInt()}).toInt();
    }
};

TEST_P(AssetCardPlace, TheFirmsOnlyPlaceIsProposed)
{
    EXPECT_EQ(zapisanyNowy(QStringLiteral("Hala")), miejsce);
}

TEST_P(AssetCardPlace, AFirmWithoutAPlaceGetsItsSeat)
{
    exec(QStringLiteral("DELETE FROM RV_ST_MIEJSCE"));
    const int id = zapisanyNowy(assets::MiejsceDomyslne);
    EXPECT_GT(id, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAZWA_MIEJSCA FROM RV_ST_MIEJSCE WHERE ID = ? AND ID_FIRMY = 1"), {id})
                  .toString(),
              QStringLiteral("Siedziba firmy"));
    // The next asset finds the same one.
    EXPECT_EQ(zapisanyNowy(QStringLiteral("Siedziba firmy")), id);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ST_MIEJSCE")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, AssetCardPlace, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
