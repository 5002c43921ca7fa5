// SPDX-License-Identifier: GPL-3.0-or-later
// The sibling programs' argument vectors, the firm-entry procedures, the
// booking parameters and the SQL tracing switch.
#include "core/data/data_module.h"
#include "core/history/sql_recording.h"
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "platform/db/procedures.h"
#include "shell/maintenance/maintenance.h"
#include <gtest/gtest.h>

namespace {

using namespace qx;
using namespace qx::shell;

TEST(SiblingPrograms, ArgumentVectorsCarryNoPassword)
{
    const auto zolvar = LiniaImportuZapisow(7, QStringLiteral("sqlite:/dane/\"moja baza\".qxdb"));
    EXPECT_EQ(zolvar.argumenty, (QStringList{"7", "0", "sqlite:/dane/'moja baza'.qxdb"}));
    const auto morvel = LiniaKojarzeniaZapisow(QStringLiteral("srv"), QStringLiteral("ksiegi"), QStringLiteral("pelto"),
                                               QStringLiteral("QX-PeLtO dla Windows"), 7, 3);
    EXPECT_EQ(morvel.program, QStringLiteral("Morvel.exe"));
    EXPECT_EQ(morvel.argumenty, (QStringList{"PELTO", "srv,ksiegi,pelto,;APP=QX-PeLtO dla Windows", "7", "3"}));
    const auto krenio = LiniaImportuXML(QStringLiteral("my srv"), QStringLiteral("db"), QStringLiteral("u"), 7, 3);
    EXPECT_EQ(krenio.argumenty, (QStringList{"my srv", "db", "u", "", "7", "3"}));
    const auto dovrask = LiniaKsiegowaniaXML(7, 3, QStringLiteral("srv"), QStringLiteral("db"), QStringLiteral("u"));
    EXPECT_EQ(dovrask.argumenty.mid(0, 2), (QStringList{"7", "3"}));
    EXPECT_EQ(dovrask.argumenty.last(), QStringLiteral("0"));
    EXPECT_TRUE(dovrask.argumenty[5].isEmpty());
}

TEST(SiblingPrograms, MissingProgramIsToldAndNothingStarts)
{
    RecordingPresenter rec;
    int uruchomione = 0;
    registerMaintenanceServices();
    auto& u = UslugiKonserwacji;
    const auto stareU = u.UruchomProgram.podmien([&](const QString&, const QStringList&) { return ++uruchomione, true; });
    const auto stareZ = u.ZnajdzProgram.podmien([](const PolecenieProgramu&) { return QString(); });
    EXPECT_FALSE(UruchomProgramSiostrzany(LiniaImportuZapisow(1, {})));
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_TRUE(rec.messages()[0].text.startsWith(QStringLiteral("Program Zolvar.exe nie jest zainstalowany")));
    EXPECT_EQ(uruchomione, 0);
    QString sciezka;
    QStringList argumenty;
    u.ZnajdzProgram.podmien([](const PolecenieProgramu& p) { return QStringLiteral("/opt/siostry/") + p.program; });
    u.UruchomProgram.podmien([&](const QString& s, const QStringList& a) {
        sciezka = s;
        argumenty = a;
        return true;
    });
    EXPECT_TRUE(UruchomProgramSiostrzany(LiniaKsiegowaniaXML(7, 3, "s", "d", "u")));
    EXPECT_EQ(sciezka, QStringLiteral("/opt/siostry/Dovrask/Dovrask.exe"));
    EXPECT_EQ(argumenty.size(), 7);
    u.ZnajdzProgram.podmien(stareZ);
    u.UruchomProgram.podmien(stareU);
}

TEST(SqlTracing, ToggledTwiceIsOffAgain)
{
    EXPECT_EQ(PrzelaczSledzenieSQL(), QStringLiteral("Śledzenie SQL (włączone)"));
    EXPECT_TRUE(NagrywanieSQL().Wlaczone());
    EXPECT_EQ(PrzelaczSledzenieSQL(), QStringLiteral("Śledzenie SQL (wyłączone)"));
    EXPECT_FALSE(NagrywanieSQL().Wlaczone());
}

} // namespace
