// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The preview of a long report: one page of it at a time, read from the
// report's pages on disk when it is shown, so the window holds a page, not
// the report.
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

    void PokazStrone(int i);
    int Biezaca() const { return biezaca_; }

private:
    const ZrodloStron& strony_;
    int biezaca_ = -1;
};

} // namespace qx
