// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QHash>
#include <QString>

class QLineEdit;
class QTableWidget;
class QPushButton;

namespace qx::declarations {
class SilnikFormularzy;
}

// The one forms window of the program's own engine: each module's sections
// of numbered boxes, the computed ones read-only, the messages below, and
// the save answers the run acts on.
namespace qx::declarations_ui {

class TFFormularzDeklaracji : public QDialog {
public:
    explicit TFFormularzDeklaracji(declarations::SilnikFormularzy& silnik, QWidget* owner = nullptr);
    // Esc and "Zamknij" save nothing (2).
    void reject() override { done(2); }

    // The typed inputs into the engine, every module computed (off the
    // window's thread: ObliczPozaWatkiemOkna), shown again.
    void Oblicz();
    // 6 "Zapisz", 7 "Zapisz jako nową", 9 "Zapisz jako nową i drukuj",
    // 10 "Zapisz i drukuj": the inputs taken and remembered, then done.
    void Zapisz(int odpowiedz);

    // The box of the module's field, or none.
    QLineEdit* Pole(int modul, const QString& id) const;
    QTableWidget* Komunikaty;
    QPushButton* BOblicz;

private:
    void pokaz();
    void przejmij();
    declarations::SilnikFormularzy& silnik_;
    QHash<QString, QLineEdit*> pola_; // "module index/field id"
};

// The engine's computation reads the year's book: it runs on the session's
// background reader (committed rows), the progress window shown once it
// takes a while, the window's events going on and its input held back
// until it ends. Inside an edit transaction, whose rows no other session
// sees, or without a reader it runs here. A failure is thrown here.
void ObliczPozaWatkiemOkna(declarations::SilnikFormularzy& silnik);

// The engine's forms window, modally: its answer.
int PokazFormularzeDeklaracji(declarations::SilnikFormularzy& silnik);

// The printout of the loaded declaration: 0 to a printer chosen in the
// print dialog under the title, 7 to the PDF file of that path.
void DrukujFormularzDeklaracji(declarations::SilnikFormularzy& silnik, int rodzaj, const QString& tekst);

} // namespace qx::declarations_ui
