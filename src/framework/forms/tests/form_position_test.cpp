// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/ini_file.h"
#include "framework/forms/form_position.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

class FormPosition : public ::testing::Test {
protected:
    QTemporaryDir dir;
    IniFile ini{dir.filePath(QStringLiteral("pelto.ini"))};
};

TEST_F(FormPosition, NormalWindowRoundTrip)
{
    ZapiszPozycje(ini, QStringLiteral("FKontrahent"), {QRect(10, 20, 300, 200), 0});
    EXPECT_EQ(ini.ReadString(QStringLiteral("FORM_POS FKontrahent"), QStringLiteral("Left"), {}),
              QStringLiteral("10"));
    const TPozycjaOkna p = CzytajPozycje(ini, QStringLiteral("FKontrahent"), {QRect(0, 0, 1, 1), 0});
    EXPECT_EQ(p.Granice, QRect(10, 20, 300, 200));
    EXPECT_EQ(p.Stan, 0);
}

TEST_F(FormPosition, MaximizedKeepsTheLastNormalBounds)
{
    ZapiszPozycje(ini, QStringLiteral("FKontrahent"), {QRect(10, 20, 300, 200), 0});
    ZapiszPozycje(ini, QStringLiteral("FKontrahent"), {QRect(0, 0, 1920, 1080), 2});
    const TPozycjaOkna p = CzytajPozycje(ini, QStringLiteral("FKontrahent"), {QRect(0, 0, 1, 1), 0});
    EXPECT_EQ(p.Granice, QRect(10, 20, 300, 200));
    EXPECT_EQ(p.Stan, 2);
}

TEST_F(FormPosition, MissingAndMalformedValuesKeepTheCurrentOnes)
{
    ini.WriteString(QStringLiteral("FORM_POS FInny"), QStringLiteral("Width"), QStringLiteral("abc"));
    ini.WriteString(QStringLiteral("FORM_POS FInny"), QStringLiteral("Top"), QStringLiteral("33"));
    const TPozycjaOkna p = CzytajPozycje(ini, QStringLiteral("FInny"), {QRect(5, 6, 70, 80), 2});
    EXPECT_EQ(p.Granice, QRect(5, 33, 70, 80));
    EXPECT_EQ(p.Stan, 0);   // the state's default is 0, not the current state
}

} // namespace
} // namespace qx
