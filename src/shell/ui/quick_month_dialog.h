// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/context/month_year.h"

#include <QDialog>

class QLabel;

namespace qx {

// The quick month dialog (TFSzybkiMiesiac with its frame): the month shown
// in the centre, a month before and after, a year before and after. Keys:
// PgUp/PgDn a quarter, Up/Down a year, Left/Right a month, Home this month,
// Enter OK, Esc Cancel.
class TFSzybkiMiesiac : public QDialog {
    Q_OBJECT
public:
    explicit TFSzybkiMiesiac(QWidget* parent = nullptr);
    TMiesiacRok& Ramka() { return ramka_; }
    void OdswiezEtykiety();
    // The season picture shown behind the labels.
    QString ObrazPoryRoku() const { return obraz_; }
    QLabel* Etykieta(const QString& nazwa) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    TMiesiacRok ramka_;
    QString obraz_;
    QLabel* biezacy_;
    QLabel* poprzedniMiesiac_;
    QLabel* nastepnyMiesiac_;
    QLabel* nastepnyRok_;
    QLabel* poprzedniRok_;
};

} // namespace qx
