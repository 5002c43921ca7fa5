// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The captions of the declaration commands follow the working year: the
// income-tax forms were renamed in 2007.
namespace qx {

struct OpisyDeklaracji {
    QString SkladnikiFormularzaPIT;                // mSkladnikiFormularzaPIT caption
    QString ZaliczkaNaPodatekDochodowy;            // mZaliczkaNaPodatekDochodowy caption
    QString PodpowiedzBPit5;                       // BPit5 hint
    QString ZaliczkaNaPodatekOdDokonanychWyplat;   // mZaliczkaNaPodatekOdDokonanychWyplat caption
    QString DeklaracjeUdzialowca;                  // mDeklaracjeUdzialowca caption
    QString DeklaracjaB2;                          // mDeklaracjaB2 caption
};

// TFMain::UstawOpisyDeklaracji: the texts for the working year; the menu
// builder sets them at the end of every context switch.
OpisyDeklaracji UstawOpisyDeklaracji(int rokRoboczy);

} // namespace qx
