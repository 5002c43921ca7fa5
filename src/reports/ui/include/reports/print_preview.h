// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The preview of a long report: one page of it at a time, read from the
// report's pages on disk when it is shown, so the window holds a page, not
// the report. It may show while the report is still being read: a page not
// made yet says so until it is, and Odswiez shows what came meanwhile.
// "Drukuj" hands the whole report to the printer, as the print dialog's own
// "Drukuj" would.
namespace qx {

class ZrodloStron;

class TFPodgladStron : public QDialog {
    Q_OBJECT
public:
    TFPodgladStron(const ZrodloStron& strony, const QString& tytul, std::function<void()> drukuj,
                   QWidget* parent = nullptr);

    QPlainTextEdit* Tekst;
    QLabel* LStrona;
    QPushButton* BPierwsza;
    QPushButton* BPoprzednia;
    QPushButton* BNastepna;
    QPushButton* BOstatnia;
    QPushButton* BDrukuj;
    QPushButton* BZamknij;
    // How far the pages are made, shown while the report is read.
    QProgressBar* PWczytane;

    void PokazStrone(int i);
    int Biezaca() const { return biezaca_; }
    // The pages made since: the page shown again when its text changed, the
    // count and the buttons brought up to date.
    void Odswiez();
    // While the report is read "Drukuj" waits and the progress shows.
    void UstawCzytanie(bool trwa);

private:
    void pokaz(int i, bool zawsze);

    const ZrodloStron& strony_;
    int biezaca_ = -1;
    bool czytanie_ = false;
};

} // namespace qx
