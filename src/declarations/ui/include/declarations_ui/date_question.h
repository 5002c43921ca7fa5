// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QWidget;

// The dates of a new declaration: the start proposed for a registration or
// update form, the range of a yearly employee information, or one date for
// the declarations list.
namespace qx::declarations_ui {

class TFDateQuestion : public QDialog {
public:
    explicit TFDateQuestion(QWidget* owner = nullptr);
    // Esc and the close box answer "Anuluj" (2).
    void reject() override { done(2); }

    // Type not 0: the as-of date and the proposed start; type 0: the range
    // of the working year (and the as-of date without an employee).
    void Przygotuj(int idPracownika, int typ, int idUdzialowca, int idFirmy);
    // The declarations list's single date, today at first.
    void PokazJednaDate(const QString& opis);

    QLabel* Label2;
    QDateEdit* wfdtDataOd;
    QLabel* Label3;
    QDateEdit* wfdtDataDo;
    QWidget* pnNaDzien;
    QLabel* Label1;
    QDateEdit* wfdtNaDzien;
    QLabel* lbPoprzednia;
    QDateEdit* wfdtPoprzednia;
    QWidget* pnJednaData;
    QLabel* lbOpisDaty;
    QDateEdit* dtPojedynczaData;
    QPushButton* BOK;
    QPushButton* BAnuluj;

private:
    QWidget* zakres_;
};

// The single date asked modally: the date on OK, else 1900-01-01.
QDate ZapytajODate(QWidget* owner, const QString& opis);

} // namespace qx::declarations_ui
