// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/progress/progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// The progress window: a small window on top of the others with the
// caption, two text lines (two-line mode only) and the bar. Created once at
// start-up; it attaches itself to Postep() and sets FProgress as soon as it
// exists.
namespace qx {

class TFProgress : public QDialog, public WidokPostepu {
public:
    explicit TFProgress(QWidget* parent = nullptr);
    ~TFProgress() override;

    // The same operations as Postep()'s, for callers that hold the window.
    void Pokaz(const QString& tytul, int maksimum, int skok) { Postep().Pokaz(tytul, maksimum, skok); }
    void PokazZOpisem(const QString& tytul, int maksimum, int skok)
    {
        Postep().PokazZOpisem(tytul, maksimum, skok);
    }
    void Krok() { Postep().Krok(); }
    void KrokZOpisem(const QString& tekst) { Postep().KrokZOpisem(tekst); }
    void Ukryj() { Postep().Ukryj(); }

    QLabel* P1() const { return p1_; }
    QLabel* P2() const { return p2_; }
    QProgressBar* ProgressBar() const { return bar_; }

    void Pokazany(const StanPostepu& stan) override;
    void Zmieniony(const StanPostepu& stan) override;
    void Ukryty() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void przepisz(const StanPostepu& stan);
    QLabel* p1_;
    QLabel* p2_;
    QProgressBar* bar_;
};

extern TFProgress* FProgress;

} // namespace qx
