// SPDX-License-Identifier: GPL-3.0-or-later
// The properties frame a list below the document search holds: the hook's
// frame when it is filled, else an empty one that asks nothing of the user.
#include "core/messages/hooks.h"
#include "core/messages/recording_presenter.h"
#include "framework/frames/object_properties_frame.h"
#include <gtest/gtest.h>
#include <memory>

namespace qx {
namespace {

class RamkaTestowa : public TRamkaWlasciwosciObiektu {
public:
    using TRamkaWlasciwosciObiektu::TRamkaWlasciwosciObiektu;
    void PokazObiekt(int typObiektu, qint64 id, bool) override { pokazane = {typObiektu, int(id)}; }
    std::pair<int, int> pokazane;
};

TEST(ObjectPropertiesFrame, UnfilledTheListGetsAnEmptyFrameAndNoBox)
{
    const auto zachowana = UslugiRamek.RamkaWlasciwosciObiektu.podmien({});
    RecordingPresenter boxes;
    QWidget okno;
    TRamkaWlasciwosciObiektu* r = NowaRamkaWlasciwosciObiektu(&okno);
    UslugiRamek.RamkaWlasciwosciObiektu.podmien(zachowana);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->parentWidget(), &okno);
    r->PokazObiekt(8, 5, true);
    r->UstawStanKategorii(QStringLiteral("0101"));
    EXPECT_EQ(r->PobierzStanKategorii(), QString());
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_TRUE(NiewypelnioneHaki().contains(QStringLiteral("UslugiRamek.RamkaWlasciwosciObiektu")));
}

TEST(ObjectPropertiesFrame, FilledTheListGetsTheOwnersFrame)
{
    RamkaTestowa* zrobiona = nullptr;
    const auto zachowana = UslugiRamek.RamkaWlasciwosciObiektu.podmien([&](QWidget* w) {
        zrobiona = new RamkaTestowa(w);
        return zrobiona;
    });
    QWidget okno;
    TRamkaWlasciwosciObiektu* r = NowaRamkaWlasciwosciObiektu(&okno);
    UslugiRamek.RamkaWlasciwosciObiektu.podmien(zachowana);
    ASSERT_EQ(r, zrobiona);
    EXPECT_EQ(r->parentWidget(), &okno);
    r->PokazObiekt(8, 5, true);
    EXPECT_EQ(zrobiona->pokazane, std::make_pair(8, 5));
}

} // namespace
} // namespace qx
