// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

// The frame list windows dock below their grid: the current row's entry (or,
// with "Su&muj" down, the marked entries) summed by VAT rate, with the
// entry's register or book number, deduction, tax-point date or deduction
// month and its markers, all from RV_StawkiZapisu. It rebuilds 350 ms after
// the host first reports a row and 450 ms after it last reported a new one,
// so moving quickly through a list does not query for every row passed. It
// reads only for a real entry (an id above 0) and only while its host is
// shown; a tick while the host is hidden waits for the host to be shown.
namespace qx::vat_ui {

class TFrPodsumowaniaWStawkach : public QFrame {
public:
    explicit TFrPodsumowaniaWStawkach(QWidget* parent = nullptr);

    QFrame* Panel2;
    QTreeWidget* FTV;
    QFrame* Panel1;
    QFrame* Panel3;
    QLabel* Pn[6];          // markers 0-5: Pn1 ... Pn6
    QFrame* Pn7;
    QLabel* imBuforowana;
    QFrame* Panel4;
    QLabel* LBOdliczenieVAT;
    QLabel* LOdliczenie;
    QFrame* pnRejestrVAT;
    QLabel* lbEwidencja;
    QLabel* lbNazwaRejestru;
    QFrame* Panel5;
    QLabel* LMiesiacVATTxt;
    QLabel* LMiesiacVAT;
    QFrame* pnZaznaczone;
    QToolButton* sbZaznaczone;
    QTimer* tmStawki;

    QString IdZapisu = QStringLiteral("-1");
    QString IdZaznaczonych = QStringLiteral("-1");
    bool PokazNrKsiegi = false;
    // 1, or 2 when the rates table has a "Razem" column to keep in view.
    int KolumnyStale = 0;

    // Unchanged texts and no force: nothing. Otherwise stores them (empty is
    // "-1") and restarts the countdown.
    void UstawZapis(const QString& zaznaczone, const QString& biezacy, bool wymus);
    // Rebuilds the frame now; the procedure's errors reach the caller.
    void Odswiez();
    void UstawKolory(const QColor& stale, const QColor& linie);
    void PrzygotujKolumny(int n);
    // The timer's tick: Odswiez (put off while the host is hidden); on a
    // failure the timer stops and the error goes on.
    void tmStawkiTimer();
    void sbZaznaczoneClick() { Odswiez(); }

    // The text of a cell (row 0 Netto, 1 VAT, 2 Brutto) and a column's caption.
    QString Komorka(int wiersz, int kolumna) const;
    QString Naglowek(int kolumna) const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool Odlozone = false;   // a tick came while the host was hidden
};

// Alt+M in the grid: the frame sums the marked entries instead of the
// current one (or back again); the focus stays in the grid and the summary
// is built again.
void SumujZaznaczoneKlawiszem(QAbstractItemView* siatka, TFrPodsumowaniaWStawkach* ramka);

} // namespace qx::vat_ui
