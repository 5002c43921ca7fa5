// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <functional>

// The stages of one task (performed, checked, approved) as the task dialog
// edits them before OK: the transitions of the state machine, each refused
// with its own text, and the date order OK checks. A stage is done when
// its user is not 0.
namespace qx::schedules {

inline const char* const PrawoSprawdzania = "RV.Admin.Zad.Spr";
inline const char* const PrawoZatwierdzania = "RV.Admin.Zad.Zatw";

struct TEtapyZadania {
    int IdWykonania = 0;
    int IdSprawdzenia = 0;
    int IdZatwierdzenia = 0;
    bool Odrzucony = false;
    // WylaczSprawdzanieIZatwierdzanie: performing checks and approves too.
    bool BezSprawdzania = false;
    int Uzytkownik = 0;
    // Checks a right for the task's firm or owner; throws EMessOut when
    // refused (nothing of the step has changed then).
    std::function<void(const QString& kod)> SprawdzPrawo;

    // Each returns the refusal text shown in the error box, empty when the
    // step was done. A refused right throws from SprawdzPrawo.
    QString Wykonaj();
    QString Sprawdz();
    QString Zatwierdz();
    QString CofnijWykonanie();
    QString CofnijSprawdzenie();
    QString CofnijZatwierdzenie();

    bool Wykonane() const { return IdWykonania != 0; }
    bool Sprawdzone() const { return IdSprawdzenia != 0; }
    bool Zatwierdzone() const { return IdZatwierdzenia != 0; }
};

// The checks of OK: performing ≤ checking ≤ approval for the stages done;
// the message, or empty.
QString SprawdzKolejnoscDat(const TEtapyZadania& e, const QDate& wykonanie, const QDate& sprawdzenie,
                            const QDate& zatwierdzenie);

} // namespace qx::schedules
