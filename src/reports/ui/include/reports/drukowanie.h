// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/column_widths.h"
#include "reports/print_settings.h"
#include "reports/report_output.h"
#include <QDialog>
#include <QVariantList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

// The print dialog (TFDrukowanie, "Parametry drukowania"): the user picks
// how a report comes out. "Drukuj" (mode 0, direct print), "Podgląd" (1),
// "Do pliku" (2 text or 3 PDF by the file format, after the save box) and
// "Wyślij e-mail" (the same modes, e-mail flag set) close it with OK. The
// options are kept per report in Konfiguracje.ini (print_settings.h).
namespace qx {

class ZrodloStron;

// What a read behind its preview is told between its batches: the preview
// shows (a progress window of the read's own stays hidden), or was closed
// (the read stops).
struct StanPodgladu {
    bool pokazany = false;
    bool zamkniety = false;
};

// A report's lines still to be read (a long list): `strony` gives the
// preview's pages of that many lines as far as they are read
// (ZrodloStron::Gotowych), `czytaj` reads the lines, calling `poPartii`
// between its batches and stopping by throwing once `stan.zamkniety`, and
// gives them.
struct LinieCzytane {
    std::function<std::unique_ptr<ZrodloStron>(int wierszyNaStronie)> strony;
    std::function<LinieSzerokie(const StanPodgladu& stan, const std::function<void()>& poPartii)> czytaj;
};

class TFDrukowanie : public QDialog {
    Q_OBJECT
public:
    explicit TFDrukowanie(QWidget* parent = nullptr);

    enum { TrybDruk = 0, TrybPodglad = 1, TrybPlikTekstowy = 2, TrybPlikPdf = 3, TrybEmail = 4 };
    // The report parameters' slots of the two summary options.
    enum { SlotPodsumowania1 = 30, SlotPodsumowania2 = 31 };

    QString NazwaRaportu;
    // The report's caption as the dialog, the preview and the files show
    // it; empty: the name.
    QString PodpisRaportu;
    QString Podpis() const { return PodpisRaportu.isEmpty() ? NazwaRaportu : PodpisRaportu; }
    QString NazwaPliku;       // the save box's file name
    int TrybWydruku = TrybDruk;
    bool DrukBezposredni = true;
    bool WyslijEmail = false;
    // The report's document is a plain-text table: to a file it may also go
    // as text. Set before UstawTrybDialogu.
    bool DokumentTekstowy = false;
    // The flexible kind was chosen when the dialog last closed with OK.
    bool WydrukTekstowy = false;
    QString PlikTymczasowy;
    // The settings file; unset: Konfiguracje.ini of the data folder.
    QString PlikUstawien;

    // 0 graphic report only, 1 also the flexible text kind, 2 grid report
    // ("Elastyczny" chosen, "Standardowy" disabled).
    void UstawTrybDialogu(int tryb);
    // The text-printing settings block (print_settings.h).
    QVariantList PobierzUstawieniaWydruku();
    // The options as the controls hold them.
    OpcjeDrukowania Opcje() const;
    // The summary boxes are enabled for the slots that hold true.
    void UstawDostepnoscOpcjiPodsumowan(const QVariantList& parametry);
    void ZapiszOpcjePodsumowan(QVariantList& parametry) const;
    // Previews, saves, mails or prints the text of a flexible report as the
    // dialog says; an empty text previews as "Pusty raport".
    void ObsluzWynikRaportu(const QString& tekst);
    // The same for a text handed over line by line (a long list): files,
    // mail and the printer take the lines page by page as they come, and the
    // preview shows a page at a time from the pages kept on disk.
    void ObsluzWynikRaportu(const LinieSzerokie& linie);
    // The same for lines read here. The preview of a report longer than a
    // few dozen pages shows as soon as those are made, the rest following
    // behind it, its "Drukuj" once all are read, and closing it stops the
    // read; a shorter one is read first and shown whole. The other ways
    // read the lines first.
    void ObsluzWynikRaportu(const LinieCzytane& linie);

    // The save box of "Do pliku": the file for the format (true PDF), empty
    // when cancelled. Unset: the file dialog.
    std::function<QString(QWidget* parent, bool pdf)> WybierzPlik;
    // The connection of the column widths; unset: the data module's editing
    // connection (none without a data module: the tab stays hidden).
    std::function<qx::db::Connection*()> PolaczenieSzerokosci;

    QLabel* LNazwa;
    QLineEdit* EDrukarka;
    QSpinBox* EIloscKopii;
    QGroupBox* GBRodzaj;
    QRadioButton* RBStandardowy;
    QRadioButton* RBElastyczny;
    QTabWidget* PageControl;
    QComboBox *CTypDrukarki, *CPaperSize, *CPolish, *CHorDensity, *CVertDensity;
    QCheckBox *CApply, *CMakePages, *CHideColumns, *CHideBrutto;
    QRadioButton *CPDF, *CTXT;
    QComboBox *CNumbers, *CTableHeaders, *CSums;
    QCheckBox *CSeparateSums, *COptimizeHeader;
    QRadioButton *RBWszystkie, *RBOd, *RBWybrana;
    QSpinBox *EOd, *EDo;
    QLabel* LDo;
    QLineEdit* EStrona;
    QSpinBox *EGorny, *ELewy, *EDolny, *EPrawy;
    QLabel* lbUwaga;
    QTableWidget* GridSzerokosci;
    QRadioButton *rgSzerokosciUstawione, *rgSzerokosciAutomatyczne;
    QCheckBox* cbPodsumowaniaNaKoncu;
    QCheckBox* cbWylaczWyszarzaniaWydruku;
    QComboBox* CBFormat;      // "PDF", "Tekst": the file format of a flexible report
    QPushButton* BDrukuj;
    QPushButton* BPodglad;
    QPushButton* BDoPliku;
    QPushButton* BEmail;
    QPushButton* BAnuluj;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int wynik) override;

private:
    QWidget* zakladka(const QString& tytul, int tag);
    void budujZakladki();
    void zmienRodzaj();
    void ustawStrony();
    void ustawOpcje(const OpcjeDrukowania& o);
    void wczytajSzerokosci();
    bool formatPdf() const;
    bool plikPdf() const;
    QString plikWyjscia() const;
    QString plikUstawien() const;
    void obsluzWynik(const std::function<void()>& podglad, const std::function<bool(const QString&)>& pdf,
                     const std::function<bool(const QString&)>& plikTekstowy,
                     const std::function<void(QPrinter&)>& drukuj, const std::function<QStringList(int)>& linie);
    // Pages after the first asked for one by one when "Ręczne zatwierdzanie
    // wydruku kolejnej strony" is checked; false: stop.
    bool nastepnaStrona() const;
    void drukujLinie(QPrinter& printer, const LinieSzerokie& linie) const;
    // The preview of a text in the results window.
    void podgladTekstu(const QString& tekst);
    // The printer the user picks, then the report onto it.
    void naDrukarke(const std::function<void(QPrinter&)>& drukuj);

    QList<SzerokoscKolumny> szerokosci_;
    bool pierwszyPodglad_ = true;
};

// The dialog of the whole run; Drukowanie() creates it on first use.
extern TFDrukowanie* FDrukowanie;
TFDrukowanie& Drukowanie();

} // namespace qx
