// SPDX-License-Identifier: GPL-3.0-or-later
// The book column an internal document is posted to.
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "framework/dispatch/special_forms.h"
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(BookColumn, OfAnInternalDocumentsPosting)
{
    struct {
        const char* tekst;
        bool nowyWzor;
        int kolumna;
    } const przypadki[] = {
        {"12", true, 13}, {"11", true, 11}, {"16", true, 17}, {"12", false, 12},
        {"x", true, 0},   {"", false, 0},   {" 7 ", true, 7},
    };
    RecordingPresenter komunikaty;
    for (const auto& p : przypadki)
        EXPECT_EQ(KolumnaKsiegowania(QString::fromLatin1(p.tekst), p.nowyWzor), p.kolumna) << p.tekst;
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    EXPECT_EQ(KolumnaKsiegowania(QStringLiteral("!12!"), true), -1);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("To zdarzenie gospodarcze jest przypisane do kolumny, która nie istnieje w nowym "
                             "wzorze KPiR. Wybierz inną kolumnę."));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(komunikaty.messages()[0].flags, MB_ICONWARNING | MB_OK);
}

} // namespace
} // namespace qx
