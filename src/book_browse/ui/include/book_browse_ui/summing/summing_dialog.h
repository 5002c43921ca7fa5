// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Sumowanie miesięczne": the date range of a monthly summing, which then
// runs it and shows its report in the results window, or a plain date-range
// question for other windows. One dialog per use.
#include "book_browse/summing/report_lines.h"
#include "framework/forms/formatka.h"
#include <QDate>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QTextEdit;

namespace qx::book_browse_ui {

class TFZapisyKonfiguracjaSum : public TFFormatka {
public:
    explicit TFZapisyKonfiguracjaSum(QWidget* owner = nullptr);

    QGroupBox* GSumowanie;
    QDateEdit* EDataOd;
    QDateEdit* EDataDo;
    QGroupBox* rgJakieSumowac;     // "Sumuj dokumenty"
    QButtonGroup* bgJakieSumowac;  // 0 "zaksięgowane", 1 "niezaksięgowane (w buforze)"
    QGroupBox* GVAT;
    QRadioButton* BNalezny;
    QRadioButton* BNaliczony;

    // 0 the book, a VAT register's id, -1 the date-range question.
    int IdRejestru = 0;
    int WariantVat7 = 0;
    QString NazwaRejestru;

    // The modal result: 1 when the report was shown, 2 on "Zamknij" or
    // closing, 0 when the book summing refused the range.
    int WykonajSumowanie(const QString& caption, int idRejestru);
    // The modal result; both dates are written back whatever it is.
    int WybierzZakresDat(const QString& caption, QDate& od, QDate& doDnia);

    // The book summing into the results window; false after a refusal,
    // which leaves the window untouched.
    bool SumujKsiege();
    // One row of a register summing by its layout code.
    static void DrukujWiersz(QTextEdit* edit, const QString& stawka, const std::array<Currency, 3>& netto,
                             const std::array<Currency, 3>& vat, int maVat, int jakDrukowac);

    int JakieSumowac() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
};

// The "Sumuj dokumenty" choice of both summing windows: 0 "zaksięgowane"
// (checked), 1 "niezaksięgowane (w buforze)"; its buttons' group in grupa.
QGroupBox* UtworzWyborSumowanychDokumentow(QWidget* rodzic, QButtonGroup*& grupa);
// The hidden " Sumowanie dla " choice of both summing windows: "VAT
// należny" (checked) or "VAT naliczony", side by side or one above the other.
QGroupBox* UtworzWyborVAT(QWidget* rodzic, Qt::Orientation kierunek, QRadioButton*& nalezny,
                          QRadioButton*& naliczony);
// A date of the summed range, "dd.MM.yyyy" with its calendar.
QDateEdit* UtworzPoleDatySumowania(const char* nazwa, QWidget* rodzic);
// The "Sumowanie" range of both summing windows on a grid: "Od" and "Do"
// side by side, or "Do" below "Od".
QGroupBox* UtworzZakresSumowania(QWidget* rodzic, Qt::Orientation kierunek, QDateEdit*& od, QDateEdit*& doDnia);
// The range a summing window opens with: the working period's quarter for
// a register of a firm with quarterly VAT, else its month.
void UstawZakresRoboczy(QDateEdit* od, QDateEdit* doDnia, int idRejestru);

// The lines appended to (or put in place of the last line of) the text.
void DopiszLinie(QTextEdit* edit, const QList<qx::book_browse::LiniaRaportu>& linie);

// The entry points for other windows: a dialog of their own for the one use.
// The book list calls WykonajSumowanie(owner, caption, 0).
int WykonajSumowanie(QWidget* owner, const QString& caption, int idRejestru);
int WybierzZakresDat(QWidget* owner, const QString& caption, QDate& od, QDate& doDnia);

} // namespace qx::book_browse_ui
