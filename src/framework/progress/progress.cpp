// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/progress/progress.h"

#include <QCoreApplication>
#include <algorithm>

namespace qx {

// Keeps one program-wide progress state and passes changes to the attached view, if there is one.
// Showing resets the position, steps raise it up to the maximum, and hiding ends the display;
// TProgressWindow ties showing and hiding to a block. Opis1 and Opis2 survive a new showing.
void TPostep::Pokaz(const QString& tytul, int maksimum, int skok)
{
    stan_.ZOpisem = false;
    stan_.Tytul = tytul;
    stan_.Maksimum = std::max(0, maksimum);
    stan_.Skok = skok;
    stan_.Pozycja = 0;
    stan_.Widoczny = true;
    if (widok_)
        widok_->Pokazany(stan_);
}

void TPostep::PokazZOpisem(const QString& tytul, int maksimum, int skok)
{
    // Pokaz clears ZOpisem, so it is set afterwards and the view is told a second time.
    Pokaz(tytul, maksimum, skok);
    stan_.ZOpisem = true;
    if (widok_)
        widok_->Pokazany(stan_);
}

void TPostep::Krok()
{
    if (stan_.Pozycja >= stan_.Maksimum)
        return;
    // Clamped, so an uneven last step ends on the maximum: with 10 and step 4 the positions are 4,
    // 8, 10.
    stan_.Pozycja = std::min(stan_.Maksimum, stan_.Pozycja + stan_.Skok);
    zmieniony();
}

void TPostep::KrokZOpisem(const QString& tekst)
{
    if (stan_.Pozycja >= stan_.Maksimum)
        return;
    stan_.Pozycja = std::min(stan_.Maksimum, stan_.Pozycja + stan_.Skok);
    stan_.Opis2 = tekst;
    zmieniony();
}

void TPostep::UstawOpis1(const QString& tekst)
{
    stan_.Opis1 = tekst;
    zmieniony();
}

void TPostep::UstawOpis2(const QString& tekst)
{
    stan_.Opis2 = tekst;
    zmieniony();
}

void TPostep::Ukryj()
{
    // Runs while the state still says visible, so handlers called here see the display as shown.
    QCoreApplication::processEvents();
    stan_.Widoczny = false;
    if (widok_)
        widok_->Ukryty();
}

void TPostep::zmieniony()
{
    if (widok_)
        widok_->Zmieniony(stan_);
}

TPostep& Postep()
{
    static TPostep postep;
    return postep;
}

QPoint PolozenieOknaPostepu(const QSize& pulpit, const QSize& okno)
{
    return {std::max(0, (pulpit.width() - okno.width()) / 2),
            std::max(0, (pulpit.height() - okno.height()) / 3)};
}

TProgressWindow::TProgressWindow(bool zOpisem, const QString& tytul, int kroki)
{
    if (zOpisem)
        Postep().PokazZOpisem(tytul, kroki, 1);
    else
        Postep().Pokaz(tytul, kroki, 1);
}

TProgressWindow::~TProgressWindow()
{
    // There is a single display, so the end of a nested block hides the outer block's too.
    Postep().Ukryj();
}

void TProgressWindow::Krok()
{
    Postep().Krok();
}

void TProgressWindow::KrokZOpisem(const QString& tekst)
{
    Postep().KrokZOpisem(tekst);
}

} // namespace qx
