// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QSize>
#include <QString>

// The one progress display of the program (TFProgress) as services see it:
// the caption, the two text lines, the bar's maximum, step and position.
// Long operations anywhere show it, step it and hide it, directly through
// Postep() or for the life of a block through TProgressWindow. The window
// library attaches the window as the view; without one the state is kept
// and nothing is shown, so services run the same without a screen.
// GUI thread only.
namespace qx {

struct StanPostepu {
    QString Tytul = QStringLiteral("Proszę czekać ...");
    QString Opis1;          // P1, set by callers directly
    QString Opis2;          // P2, set by KrokZOpisem or directly
    bool ZOpisem = false;   // two-line mode (text panels shown)
    int Maksimum = 0;
    int Skok = 1;
    int Pozycja = 0;
    bool Widoczny = false;
};

// What shows the state; the window implements it.
class WidokPostepu {
public:
    virtual ~WidokPostepu() = default;
    virtual void Pokazany(const StanPostepu& stan) = 0;
    // After a step or a text change: repaint at once.
    virtual void Zmieniony(const StanPostepu& stan) = 0;
    virtual void Ukryty() = 0;
};

class TPostep {
public:
    // Small mode: text lines hidden; caption, maximum and step; position 0.
    // A caller showing it while visible takes it over.
    void Pokaz(const QString& tytul, int maksimum, int skok);
    // Two-line mode, otherwise as Pokaz.
    void PokazZOpisem(const QString& tytul, int maksimum, int skok);
    // One step unless the position is at the maximum already.
    void Krok();
    // One step and the second line; at the maximum nothing changes.
    void KrokZOpisem(const QString& tekst);
    void UstawOpis1(const QString& tekst);
    void UstawOpis2(const QString& tekst);
    // Lets pending events run, then hides.
    void Ukryj();

    const StanPostepu& Stan() const { return stan_; }
    // Not owned; null detaches.
    void UstawWidok(WidokPostepu* widok) { widok_ = widok; }
    WidokPostepu* Widok() const { return widok_; }

private:
    void zmieniony();
    StanPostepu stan_;
    WidokPostepu* widok_ = nullptr;
};

// The program's progress display.
TPostep& Postep();

// Where the window stands on the desktop: centred across, in the upper
// third down, never left of or above the desktop's corner.
QPoint PolozenieOknaPostepu(const QSize& pulpit, const QSize& okno);

// Shows the display for the life of the block with maximum = step count and
// step 1; hides it at the end, also when an exception leaves the block.
class TProgressWindow {
public:
    TProgressWindow(bool zOpisem, const QString& tytul, int kroki);
    ~TProgressWindow();
    TProgressWindow(const TProgressWindow&) = delete;
    TProgressWindow& operator=(const TProgressWindow&) = delete;
    void Krok();
    void KrokZOpisem(const QString& tekst);
};

} // namespace qx
