// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/task_stages.h"

namespace qx::schedules {

namespace {

// Moves a task through three stages, performed, checked and approved, storing the current user's
// id for a stage when it is reached and 0 when it is undone. Each stage method returns an empty
// string on success and a message on refusal, so callers must test the result. Checking needs a
// performed task and approving a checked one, while undoing runs in the reverse order.
const QString NieWykonane = QStringLiteral("Zadanie nie zostało jeszcze wykonane");

// Calls the permission callback if one is set. Its result is not used, so it can stop a stage only
// by throwing.
void prawo(const TEtapyZadania& e, const char* kod)
{
    if (e.SprawdzPrawo)
        e.SprawdzPrawo(QString::fromLatin1(kod));
}

} // namespace

QString TEtapyZadania::Wykonaj()
{
    // Set before the check because Sprawdz() asks Wykonane(); it stays set if a later stage
    // returns a message.
    IdWykonania = Uzytkownik;
    if (!BezSprawdzania)
        return {};
    if (QString blad = Sprawdz(); !blad.isEmpty())
        return blad;
    return Zatwierdz();
}

QString TEtapyZadania::Sprawdz()
{
    prawo(*this, PrawoSprawdzania);
    if (!Wykonane())
        return NieWykonane;
    IdSprawdzenia = Uzytkownik;
    return {};
}

QString TEtapyZadania::Zatwierdz()
{
    prawo(*this, PrawoZatwierdzania);
    if (!Wykonane())
        return NieWykonane;
    if (!Sprawdzone())
        return QStringLiteral("Zadanie nie zostało jeszcze sprawdzone");
    IdZatwierdzenia = Uzytkownik;
    return {};
}

QString TEtapyZadania::CofnijWykonanie()
{
    // Approval is undone first, as CofnijSprawdzenie() refuses while the task is approved.
    if (BezSprawdzania) {
        if (QString blad = CofnijZatwierdzenie(); !blad.isEmpty())
            return blad;
        if (QString blad = CofnijSprawdzenie(); !blad.isEmpty())
            return blad;
    }
    if (Sprawdzone())
        return QStringLiteral("Nie można cofnąć wykonania zadania sprawdzonego");
    IdWykonania = 0;
    return {};
}

QString TEtapyZadania::CofnijSprawdzenie()
{
    prawo(*this, PrawoSprawdzania);
    if (Zatwierdzone())
        return QStringLiteral("Nie można cofnąć wykonania zadania zatwierdzonego");
    IdSprawdzenia = 0;
    return {};
}

QString TEtapyZadania::CofnijZatwierdzenie()
{
    prawo(*this, PrawoZatwierdzania);
    IdZatwierdzenia = 0;
    return {};
}

QString SprawdzKolejnoscDat(const TEtapyZadania& e, const QDate& wykonanie, const QDate& sprawdzenie,
                            const QDate& zatwierdzenie)
{
    // Two dates are compared only when both of their stages are reached; equal dates pass.
    if (e.Wykonane() && e.Sprawdzone() && sprawdzenie < wykonanie)
        return QStringLiteral("Data wykonania zadania musi poprzedzać datę sprawdzenia");
    if (e.Sprawdzone() && e.Zatwierdzone() && zatwierdzenie < sprawdzenie)
        return QStringLiteral("Data sprawdzenia zadania musi poprzedzać datę zatwierdzania");
    return {};
}

} // namespace qx::schedules
