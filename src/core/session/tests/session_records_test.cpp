// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/session_records.h"
#include <gtest/gtest.h>

namespace {

TEST(SessionRecords, StartEmptyWithNullWorkingMonth)
{
    EXPECT_EQ(qx::AktualnaFirma.Id, 0);
    EXPECT_EQ(qx::AktualnyUdzialowiec.Id, 0);
    EXPECT_TRUE(qx::AktualnyMiesiac.isNull());
    EXPECT_TRUE(qx::AktualnyKoniecMiesiaca.isNull());
    EXPECT_TRUE(qx::AktualnaFirma.DataZakonczeniaDzialalnosci.isNull());
    EXPECT_TRUE(qx::AktualnePolaczenie.ProcesHosta.isEmpty());
}

TEST(SessionRecords, VatCaptionsByPosition)
{
    ASSERT_EQ(qx::NazwyWariantowVAT7.size(), 6);
    EXPECT_EQ(qx::NazwyWariantowVAT7.at(3), QStringLiteral("Nabycie ŚT - krajowy"));
    EXPECT_EQ(qx::NazwyWariantowVAT7.at(5), QStringLiteral("Nabycie - odwrotne obciążenie"));
    ASSERT_EQ(qx::NazwyTypowVAT.size(), 11);
    EXPECT_EQ(qx::NazwyTypowVAT.at(0), QStringLiteral("Brak"));
    EXPECT_EQ(qx::NazwyTypowVAT.at(7), QStringLiteral("Dostawa towarów (C2.12)"));
    EXPECT_EQ(qx::NazwyTypowVAT.at(9), QStringLiteral("Import towarów (art.33a)"));
    EXPECT_EQ(qx::NazwyTypowVAT.at(10), QStringLiteral("Wiele pozycji VAT"));
}

TEST(SessionRecords, ProgramConstants)
{
    EXPECT_EQ(qx::ProgramTitle, QStringLiteral("QX-PeLtO dla Windows"));
    EXPECT_EQ(qx::ProgramVersion, QStringLiteral("8.00.0"));
    EXPECT_EQ(qx::KodProgramu, QStringLiteral("19"));
    EXPECT_EQ(qx::NazwaPlikuUstawien, QStringLiteral("pelto.ini"));
    EXPECT_EQ(qx::NazwaPlikuSiatek, QStringLiteral("pilto.ini"));
    EXPECT_EQ(qx::ProceduraNowegoId, QStringLiteral("rv_max"));
}

} // namespace
