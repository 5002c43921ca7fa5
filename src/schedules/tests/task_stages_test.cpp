// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/task_stages.h"
#include "core/messages/emess_out.h"
#include <gtest/gtest.h>

namespace qx::schedules {
namespace {

enum Krok { Wyk, Spr, Zat, CWyk, CSpr, CZat };

QString krok(TEtapyZadania& e, Krok k)
{
    switch (k) {
    case Wyk: return e.Wykonaj();
    case Spr: return e.Sprawdz();
    case Zat: return e.Zatwierdz();
    case CWyk: return e.CofnijWykonanie();
    case CSpr: return e.CofnijSprawdzenie();
    case CZat: return e.CofnijZatwierdzenie();
    }
    return {};
}

TEST(TaskStages, StateMachineAnswersEachStepFromEachState)
{
    struct Przypadek {
        int p, c, a;   // the stages done before
        Krok k;
        const char* blad;
        int pPo, cPo, aPo;
    };
    const Przypadek przypadki[] = {
        {0, 0, 0, Wyk, "", 7, 0, 0},
        {0, 0, 0, Spr, "Zadanie nie zostało jeszcze wykonane", 0, 0, 0},
        {0, 0, 0, Zat, "Zadanie nie zostało jeszcze wykonane", 0, 0, 0},
        {3, 0, 0, Spr, "", 3, 7, 0},
        {3, 0, 0, CWyk, "", 0, 0, 0},
        {3, 0, 0, Zat, "Zadanie nie zostało jeszcze sprawdzone", 3, 0, 0},
        {3, 4, 0, Zat, "", 3, 4, 7},
        {3, 4, 0, CSpr, "", 3, 0, 0},
        {3, 4, 0, CWyk, "Nie można cofnąć wykonania zadania sprawdzonego", 3, 4, 0},
        {3, 4, 5, CZat, "", 3, 4, 0},
        {3, 4, 5, CSpr, "Nie można cofnąć wykonania zadania zatwierdzonego", 3, 4, 5},
        {3, 4, 5, CWyk, "Nie można cofnąć wykonania zadania sprawdzonego", 3, 4, 5},
        {3, 4, 0, Spr, "", 3, 7, 0},   // signed again by the current user
    };
    for (const Przypadek& p : przypadki) {
        TEtapyZadania e;
        e.IdWykonania = p.p;
        e.IdSprawdzenia = p.c;
        e.IdZatwierdzenia = p.a;
        e.Uzytkownik = 7;
        EXPECT_EQ(krok(e, p.k), QString::fromUtf8(p.blad)) << p.p << p.c << p.a << " step " << p.k;
        EXPECT_EQ(e.IdWykonania, p.pPo) << p.k;
        EXPECT_EQ(e.IdSprawdzenia, p.cPo) << p.k;
        EXPECT_EQ(e.IdZatwierdzenia, p.aPo) << p.k;
    }
}

TEST(TaskStages, RefusedRightChangesNothing)
{
    TEtapyZadania e;
    e.IdWykonania = 3;
    e.Uzytkownik = 7;
    QStringList pytane;
    e.SprawdzPrawo = [&](const QString& kod) {
        pytane << kod;
        if (kod == QLatin1String(PrawoSprawdzania))
            throw EMessOut(QStringLiteral("brak prawa"));
    };
    EXPECT_THROW(e.Sprawdz(), EMessOut);
    EXPECT_EQ(e.IdSprawdzenia, 0);
    e.IdSprawdzenia = 4;
    EXPECT_THROW(e.CofnijSprawdzenie(), EMessOut);
    EXPECT_EQ(e.IdSprawdzenia, 4);
    EXPECT_EQ(pytane, (QStringList{QStringLiteral("RV.Admin.Zad.Spr"), QStringLiteral("RV.Admin.Zad.Spr")}));
}

TEST(TaskStages, WithoutCheckingPerformingSignsAllThreeAndUndoClearsThem)
{
    TEtapyZadania e;
    e.Uzytkownik = 9;
    e.BezSprawdzania = true;
    EXPECT_EQ(e.Wykonaj(), QString());
    EXPECT_EQ(e.IdWykonania, 9);
    EXPECT_EQ(e.IdSprawdzenia, 9);
    EXPECT_EQ(e.IdZatwierdzenia, 9);
    EXPECT_EQ(e.CofnijWykonanie(), QString());
    EXPECT_EQ(e.IdWykonania + e.IdSprawdzenia + e.IdZatwierdzenia, 0);
}

TEST(TaskStages, DatesMustFollowTheStagesEqualDatesPass)
{
    TEtapyZadania e;
    e.IdWykonania = e.IdSprawdzenia = e.IdZatwierdzenia = 1;
    const QDate d(2024, 3, 10);
    EXPECT_EQ(SprawdzKolejnoscDat(e, d, d, d), QString());
    EXPECT_EQ(SprawdzKolejnoscDat(e, d, d.addDays(-1), d),
              QStringLiteral("Data wykonania zadania musi poprzedzać datę sprawdzenia"));
    EXPECT_EQ(SprawdzKolejnoscDat(e, d, d, d.addDays(-1)),
              QStringLiteral("Data sprawdzenia zadania musi poprzedzać datę zatwierdzania"));
    // Not approved: the approval picker's date is not checked.
    TEtapyZadania niezatwierdzone;
    niezatwierdzone.IdWykonania = niezatwierdzone.IdSprawdzenia = 1;
    EXPECT_EQ(SprawdzKolejnoscDat(niezatwierdzone, d, d, d.addDays(-5)), QString());
}

} // namespace
} // namespace qx::schedules
