// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/report_output.h"
#include <QDialog>
#include <QVariantList>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

// The print dialog (TFDrukowanie): the user picks how a report comes out.
// "Drukuj" (mode 0, print flag 1), "Podgląd" (1, print flag 0), "Do pliku"
// (2 text or 3 PDF by the file format, after the save box) and "Wyślij
// e-mail" (3, or 2 for a flexible report in text format; e-mail flag set)
// close it with OK.
namespace qx {

class TFDrukowanie : public QDialog {
    Q_OBJECT
public:
    explicit TFDrukowanie(QWidget* parent = nullptr);

    enum { TrybDruk = 0, TrybPodglad = 1, TrybPlikTekstowy = 2, TrybPlikPdf = 3, TrybEmail = 4 };
    // The slots of PobierzUstawieniaWydruku that the program's text reports
    // read; the array has 37.
    enum { UstawienieTrybWyjscia = 6, UstawieniePlikWyjscia = 7, UstawienieNazwaRaportu = 8,
           LiczbaUstawien = 37 };
    // The report parameters' slots of the two summary options.
    enum { SlotPodsumowania1 = 30, SlotPodsumowania2 = 31 };

    QString NazwaRaportu;
    QString NazwaPliku;       // the save box's file name
    int TrybWyjscia = TrybDruk;
    int Drukuj = 1;
    bool Email = false;
    // "Elastyczny" chosen while the kind group is shown.
    bool Elastyczny() const;

    // 0 graphic report only, 1 also the flexible text kind, 2 grid report
    // ("Elastyczny" chosen, "Standardowy" disabled).
    void UstawTrybDialogu(int tryb);
    QVariantList PobierzUstawieniaWydruku() const;
    // The summary boxes are enabled for the slots the parameters hold (not
    // null), and checked by their values.
    void UstawDostepnoscOpcjiPodsumowan(const QVariantList& parametry);
    void ZapiszOpcjePodsumowan(QVariantList& parametry) const;
    // Previews, saves, mails or prints the text of a flexible report as the
    // dialog says; an empty text previews as "Pusty raport".
    void ObsluzWynikRaportu(const QString& tekst);
    // The same for a text handed over line by line (a long list): files,
    // mail and the printer take the lines page by page as they come, the PDF
    // and the printer fitted to the page (DopasujStrony); only the preview, a
    // window showing the whole text, gathers them.
    void ObsluzWynikRaportu(const LinieSzerokie& linie);

    // The save box of "Do pliku": the file for the format (true PDF), empty
    // when cancelled. Unset: the file dialog.
    std::function<QString(QWidget* parent, bool pdf)> WybierzPlik;

    QLabel* LNazwa;
    QGroupBox* GBRodzaj;
    QRadioButton* RBStandardowy;
    QRadioButton* RBElastyczny;
    QComboBox* CBFormat;      // "PDF", "Tekst"
    QCheckBox* CBPodsumowanie1;
    QCheckBox* CBPodsumowanie2;
    QPushButton* BDrukuj;
    QPushButton* BPodglad;
    QPushButton* BDoPliku;
    QPushButton* BEmail;
    QPushButton* BAnuluj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool formatPdf() const;
    void obsluzWynik(const std::function<QString()>& tekst, const std::function<bool(const QString&)>& pdf,
                     const std::function<bool(const QString&)>& plikTekstowy,
                     const std::function<void(QPrinter&)>& drukuj);
};

// The dialog of the whole run; Drukowanie() creates it on first use.
extern TFDrukowanie* FDrukowanie;
TFDrukowanie& Drukowanie();

} // namespace qx
