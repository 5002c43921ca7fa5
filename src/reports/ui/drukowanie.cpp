// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/drukowanie.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/ini_file.h"
#include "reports/results/printer_choice.h"
#include "reports/results/wyniki.h"
#include "reports/mail.h"
#include "reports/print_preview.h"
#include "reports/report_pages.h"
#include "reports/table_report.h"
#include "reports/report_output.h"
#include "reports/report_registry.h"
#include "reports/temp_files.h"
#include "reports/text_printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace qx {

TFDrukowanie* FDrukowanie = nullptr;

TFDrukowanie& Drukowanie()
{
    if (!FDrukowanie)
        FDrukowanie = new TFDrukowanie;
    return *FDrukowanie;
}

namespace {

constexpr const char* TagZakladki = "qxTag";

QComboBox* lista(QWidget* p, const QStringList& pozycje)
{
    auto* c = new QComboBox(p);
    c->addItems(pozycje);
    return c;
}

QSpinBox* liczba(QWidget* p, int od, int do_)
{
    auto* s = new QSpinBox(p);
    s->setRange(od, do_);
    return s;
}

// The printer's name as "Drukarka" shows it: cut before " on ".
QString nazwaDrukarki(const QString& nazwa)
{
    const qsizetype i = nazwa.indexOf(QStringLiteral(" on "));
    return i < 0 ? nazwa : nazwa.left(i);
}

} // namespace

TFDrukowanie::TFDrukowanie(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDrukowanie"));
    setWindowTitle(QStringLiteral("Parametry drukowania"));
    auto* uklad = new QVBoxLayout(this);
    auto* opis = new QLabel(QStringLiteral("Wybierz drukarkę, rodzaj wydruku i jego parametry"), this);
    uklad->addWidget(opis);
    LNazwa = new QLabel(this);
    QFont bold = LNazwa->font();
    bold.setBold(true);
    LNazwa->setFont(bold);
    uklad->addWidget(LNazwa);

    auto* gora = new QHBoxLayout;
    auto* ustawienia = new QGroupBox(QStringLiteral(" Ustawienia drukowania "), this);
    auto* u = new QFormLayout(ustawienia);
    auto* drukarka = new QHBoxLayout;
    EDrukarka = new QLineEdit(ustawienia);
    EDrukarka->setEnabled(false);
    auto* folder = new QToolButton(ustawienia);
    folder->setObjectName(QStringLiteral("BDrukarka"));
    folder->setText(QStringLiteral("..."));
    drukarka->addWidget(EDrukarka, 1);
    drukarka->addWidget(folder);
    u->addRow(QStringLiteral("Drukarka"), drukarka);
    EIloscKopii = liczba(ustawienia, 1, 1000);
    u->addRow(QStringLiteral("Ilość kopii"), EIloscKopii);
    gora->addWidget(ustawienia, 1);

    GBRodzaj = new QGroupBox(QStringLiteral(" Rodzaj "), this);
    auto* rodzaje = new QVBoxLayout(GBRodzaj);
    RBStandardowy = new QRadioButton(QStringLiteral("Standardowy"), GBRodzaj);
    RBElastyczny = new QRadioButton(QStringLiteral("Elastyczny"), GBRodzaj);
    RBStandardowy->setChecked(true);
    rodzaje->addWidget(RBStandardowy);
    rodzaje->addWidget(RBElastyczny);
    gora->addWidget(GBRodzaj);
    uklad->addLayout(gora);

    PageControl = new QTabWidget(this);
    budujZakladki();
    uklad->addWidget(PageControl, 1);

    auto* format = new QHBoxLayout;
    format->addWidget(new QLabel(QStringLiteral("Format pliku:"), this));
    CBFormat = new QComboBox(this);
    CBFormat->addItems({QStringLiteral("PDF"), QStringLiteral("Tekst")});
    format->addWidget(CBFormat, 1);
    uklad->addLayout(format);

    auto* przyciski = new QHBoxLayout;
    BDrukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    BAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BPodglad = new QPushButton(QStringLiteral("Podgląd"), this);
    BDoPliku = new QPushButton(QStringLiteral("Do pliku"), this);
    BEmail = new QPushButton(QStringLiteral("Wyślij e-mail"), this);
    BPodglad->setShortcut(Qt::Key_F9);
    BDoPliku->setShortcut(Qt::Key_F8);
    BEmail->setShortcut(Qt::Key_F7);
    for (QPushButton* b : {BDrukuj, BAnuluj, BPodglad, BDoPliku, BEmail}) {
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    BDrukuj->setDefault(true);
    uklad->addLayout(przyciski);

    // The two controls of the file format stay one choice.
    connect(CBFormat, &QComboBox::currentIndexChanged, this, [this](int i) { (i == 0 ? CPDF : CTXT)->setChecked(true); });
    connect(CPDF, &QRadioButton::toggled, this, [this](bool pdf) { CBFormat->setCurrentIndex(pdf ? 0 : 1); });
    connect(RBStandardowy, &QRadioButton::toggled, this, [this] { zmienRodzaj(); });
    connect(folder, &QToolButton::clicked, this, [this] {
        QPrinter printer;
        printer.setCopyCount(EIloscKopii->value());
        if (!WybierzDrukarke(printer, this))
            return;
        EDrukarka->setText(nazwaDrukarki(printer.printerName()));
        EIloscKopii->setValue(std::max(1, printer.copyCount()));
        if (RBElastyczny->isChecked())
            wczytajSzerokosci();
    });
    connect(BDrukuj, &QPushButton::clicked, this, [this] {
        TrybWydruku = TrybDruk;
        DrukBezposredni = true;
        accept();
    });
    connect(BPodglad, &QPushButton::clicked, this, [this] {
        TrybWydruku = TrybPodglad;
        DrukBezposredni = false;
        accept();
    });
    connect(BDoPliku, &QPushButton::clicked, this, [this] {
        const bool pdf = plikPdf();
        QString file;
        if (WybierzPlik) {
            file = WybierzPlik(this, pdf);
        } else {
            QFileDialog box(this, QStringLiteral("Wybierz nazwę pliku do zapisu"), TDataM::MyDocumentsDir(),
                            pdf ? QStringLiteral("Pliki PDF (*.pdf)") : QStringLiteral("Pliki Tekstowe (*.txt)"));
            box.setAcceptMode(QFileDialog::AcceptSave);
            box.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("txt"));
            box.selectFile(NazwaPliku);
            if (box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty())
                file = box.selectedFiles().first();
        }
        // Cancelling the save box keeps the print dialog open.
        if (file.isEmpty())
            return;
        NazwaPliku = file;
        TrybWydruku = pdf ? TrybPlikPdf : TrybPlikTekstowy;
        WyslijEmail = false;
        accept();
    });
    connect(BEmail, &QPushButton::clicked, this, [this] {
        TrybWydruku = plikPdf() ? TrybPlikPdf : TrybPlikTekstowy;
        WyslijEmail = true;
        accept();
    });
    connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    EDrukarka->setText(nazwaDrukarki(QPrinterInfo::defaultPrinterName()));
    zmienRodzaj();
}

QWidget* TFDrukowanie::zakladka(const QString& tytul, int tag)
{
    auto* w = new QWidget(PageControl);
    w->setProperty(TagZakladki, tag);
    w->setObjectName(tytul);
    PageControl->addTab(w, tytul);
    return w;
}

void TFDrukowanie::budujZakladki()
{
    auto* wydruk = new QFormLayout(zakladka(QStringLiteral("Wydruk"), 0));
    QWidget* p = wydruk->parentWidget();
    CTypDrukarki = lista(p, {QStringLiteral("Epson (tekstowa)"), QStringLiteral("IBM (tekstowa)"), QStringLiteral("Windows")});
    CPaperSize = lista(p, {QStringLiteral("A4 (orientacja pionowa)"), QStringLiteral("A4 (orientacja pozioma)"),
                           QStringLiteral("A3 (orientacja pozioma)")});
    CPolish = lista(p, {QStringLiteral("Brak"), QStringLiteral("Mazovia"), QStringLiteral("Latin 2"),
                        QStringLiteral("Znaki (emulacja)")});
    CHorDensity = lista(p, {QStringLiteral("17 zn/cal"), QStringLiteral("20 zn/cal")});
    CVertDensity = lista(p, {QStringLiteral("6 zn/cal"), QStringLiteral("8 zn/cal")});
    CApply = new QCheckBox(QStringLiteral("Ręczne zatwierdzanie wydruku kolejnej strony"), p);
    wydruk->addRow(QStringLiteral("Typ sterownika drukarki"), CTypDrukarki);
    wydruk->addRow(QStringLiteral("Rozmiar papieru"), CPaperSize);
    wydruk->addRow(QStringLiteral("Kodowanie polskich znaków"), CPolish);
    wydruk->addRow(QStringLiteral("Szerokość znaków zagęszczonych"), CHorDensity);
    wydruk->addRow(QStringLiteral("Wysokość linii"), CVertDensity);
    wydruk->addRow(CApply);

    auto* konf = new QVBoxLayout(zakladka(QStringLiteral("Konfiguracje"), 0));
    p = konf->parentWidget();
    CMakePages = new QCheckBox(QStringLiteral("Dzielenie na strony w pionie jeśli podgląd, lub eksport tekstowy"), p);
    CHideColumns = new QCheckBox(QStringLiteral("Ukryj nieużywane kolumny"), p);
    auto* typ = new QGroupBox(QStringLiteral(" Typ dokumentu przy email lub zapisie do pliku "), p);
    auto* typy = new QVBoxLayout(typ);
    CPDF = new QRadioButton(QStringLiteral("Portable data format (PDF)"), typ);
    CTXT = new QRadioButton(QStringLiteral("Tekstowy (txt)"), typ);
    CPDF->setChecked(true);
    typy->addWidget(CPDF);
    typy->addWidget(CTXT);
    CHideBrutto = new QCheckBox(QStringLiteral("Ukryj sumę netto + VAT"), p);
    for (QWidget* w : {static_cast<QWidget*>(CMakePages), static_cast<QWidget*>(CHideColumns), static_cast<QWidget*>(typ),
                       static_cast<QWidget*>(CHideBrutto)})
        konf->addWidget(w);
    konf->addStretch();

    auto* sekcje = new QFormLayout(zakladka(QStringLiteral("Sekcje"), 0));
    p = sekcje->parentWidget();
    CNumbers = lista(p, {QStringLiteral("Brak"), QStringLiteral("W ramce"), QStringLiteral("Małe"), QStringLiteral("Duże")});
    CTableHeaders = lista(p, {QStringLiteral("Ramka"), QStringLiteral("Numer kolumny w ramce"),
                              QStringLiteral("Duży numer kolumny"), QStringLiteral("Pełny")});
    CSums = lista(p, {QStringLiteral("Brak"), QStringLiteral("Na ostatniej stronie"), QStringLiteral("Na każdej stronie")});
    CSeparateSums = new QCheckBox(QStringLiteral("Oddzielanie sum za pomocą linii"), p);
    COptimizeHeader = new QCheckBox(QStringLiteral("Optymalizuj wysokość nagłówka"), p);
    sekcje->addRow(QStringLiteral("Numery kolumn"), CNumbers);
    sekcje->addRow(QStringLiteral("Nagłówek tabeli na następnych stronach"), CTableHeaders);
    sekcje->addRow(QStringLiteral("Sumowanie wartości"), CSums);
    sekcje->addRow(CSeparateSums);
    sekcje->addRow(COptimizeHeader);

    auto* strona = new QVBoxLayout(zakladka(QStringLiteral("Strona"), 0));
    p = strona->parentWidget();
    strona->addWidget(new QLabel(QStringLiteral("Drukuj strony :"), p));
    RBWszystkie = new QRadioButton(QStringLiteral("Wszystkie"), p);
    RBWszystkie->setChecked(true);
    strona->addWidget(RBWszystkie);
    auto* zakres = new QHBoxLayout;
    RBOd = new QRadioButton(QStringLiteral("Od"), p);
    EOd = liczba(p, 0, 1000);
    LDo = new QLabel(QStringLiteral("do"), p);
    EDo = liczba(p, 0, 1000);
    for (QWidget* w : {static_cast<QWidget*>(RBOd), static_cast<QWidget*>(EOd), static_cast<QWidget*>(LDo),
                       static_cast<QWidget*>(EDo)})
        zakres->addWidget(w);
    zakres->addStretch();
    strona->addLayout(zakres);
    auto* jedna = new QHBoxLayout;
    RBWybrana = new QRadioButton(QStringLiteral("Wybraną"), p);
    EStrona = new QLineEdit(p);
    jedna->addWidget(RBWybrana);
    jedna->addWidget(EStrona);
    jedna->addWidget(new QLabel(QStringLiteral("np: 1  lub  3/a"), p));
    strona->addLayout(jedna);
    strona->addStretch();
    connect(RBWszystkie, &QRadioButton::clicked, this, [this] { ustawStrony(); });
    connect(RBOd, &QRadioButton::clicked, this, [this] {
        ustawStrony();
        EOd->setFocus();
    });
    connect(RBWybrana, &QRadioButton::clicked, this, [this] {
        ustawStrony();
        EStrona->setFocus();
    });
    // Leaving "Od" raises "do" to it.
    connect(EOd, &QSpinBox::editingFinished, this, [this] {
        if (EDo->value() < EOd->value())
            EDo->setValue(EOd->value());
    });

    auto* marginesy = new QFormLayout(zakladka(QStringLiteral("Marginesy"), 0));
    p = marginesy->parentWidget();
    marginesy->addRow(new QLabel(QStringLiteral("Marginesy wydruku wyrażone w ilości znaków"), p));
    EGorny = liczba(p, 0, 300);
    ELewy = liczba(p, 0, 300);
    EDolny = liczba(p, 0, 300);
    EPrawy = liczba(p, 0, 300);
    marginesy->addRow(QStringLiteral("Górny"), EGorny);
    marginesy->addRow(QStringLiteral("Lewy"), ELewy);
    marginesy->addRow(QStringLiteral("Dolny"), EDolny);
    marginesy->addRow(QStringLiteral("Prawy"), EPrawy);

    auto* kolumny = new QVBoxLayout(zakladka(QStringLiteral("Szerokości kolumn"), 0));
    p = kolumny->parentWidget();
    lbUwaga = new QLabel(QStringLiteral("Aby program automatycznie dopasowywał szerokość kolumny do tekstu, który ma być "
                                        "drukowany, należy w kolumnie \"Szerokość\" wpisać liczbę 0 . \nWpisane wartości "
                                        "dotyczą danego użytkownika i drukarki wybranej w polu \"Drukarka\" "),
                         p);
    lbUwaga->setWordWrap(true);
    GridSzerokosci = new QTableWidget(0, 2, p);
    GridSzerokosci->setHorizontalHeaderLabels({QStringLiteral("Kolumna"), QStringLiteral("Szerokość")});
    GridSzerokosci->horizontalHeader()->setStretchLastSection(true);
    auto* rg = new QGroupBox(p);
    auto* rgUklad = new QHBoxLayout(rg);
    rgSzerokosciUstawione = new QRadioButton(QStringLiteral("Ustawione indywidualnie"), rg);
    rgSzerokosciAutomatyczne = new QRadioButton(QStringLiteral("Automatycznie dopasowane"), rg);
    rgSzerokosciUstawione->setChecked(true);
    rgUklad->addWidget(rgSzerokosciUstawione);
    rgUklad->addWidget(rgSzerokosciAutomatyczne);
    kolumny->addWidget(lbUwaga);
    kolumny->addWidget(GridSzerokosci, 1);
    kolumny->addWidget(rg);
    // Only the width is edited; it goes into the rows kept in memory.
    connect(GridSzerokosci, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 1 && item->row() < szerokosci_.size())
            szerokosci_[item->row()].Szerokosc = std::clamp(item->text().toInt(), 0, 5000);
    });

    auto* parametry = new QVBoxLayout(zakladka(QStringLiteral("Parametry drukowania"), 1));
    p = parametry->parentWidget();
    cbPodsumowaniaNaKoncu =
        new QCheckBox(QStringLiteral("Zamieść podsumowanie kwot tylko na  ostatniej stronie raportu"), p);
    cbWylaczWyszarzaniaWydruku = new QCheckBox(QStringLiteral("Włącz wyszarzenia na wydruku (jeśli dostępne)"), p);
    parametry->addWidget(cbPodsumowaniaNaKoncu);
    parametry->addWidget(cbWylaczWyszarzaniaWydruku);
    parametry->addStretch();
    ustawStrony();
}

void TFDrukowanie::ustawStrony()
{
    const bool od = RBOd->isChecked();
    EOd->setEnabled(od);
    EDo->setEnabled(od);
    LDo->setEnabled(od);
    if (!od) {
        EOd->setValue(0);
        EDo->setValue(0);
    }
    if (!RBWybrana->isChecked() || od)
        EStrona->clear();
    EStrona->setEnabled(RBWybrana->isChecked());
}

bool TFDrukowanie::formatPdf() const
{
    return CBFormat->currentIndex() == 0;
}

// A standard (graphic) report goes to a file or a mail only as PDF; the text
// format is the flexible report's.
bool TFDrukowanie::plikPdf() const
{
    if (GBRodzaj->isHidden() && DokumentTekstowy)
        return formatPdf();
    return !(RBElastyczny->isChecked() && !GBRodzaj->isHidden()) || formatPdf();
}

void TFDrukowanie::UstawTrybDialogu(int tryb)
{
    GBRodzaj->setHidden(tryb == 0);
    PageControl->setHidden(tryb == 0);
    RBStandardowy->setEnabled(tryb != 2);
    if (tryb == 2)
        RBElastyczny->setChecked(true);
    BEmail->setEnabled(true);
    CBFormat->setEnabled((!GBRodzaj->isHidden() && RBElastyczny->isChecked()) || (GBRodzaj->isHidden() && DokumentTekstowy));
}

void TFDrukowanie::zmienRodzaj()
{
    const bool elastyczny = RBElastyczny->isChecked();
    const int tag = elastyczny ? 0 : 1;
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->setTabVisible(i, PageControl->widget(i)->property(TagZakladki).toInt() == tag);
    EIloscKopii->setEnabled(!elastyczny);
    for (QWidget* w : {static_cast<QWidget*>(CTypDrukarki), static_cast<QWidget*>(CPaperSize),
                       static_cast<QWidget*>(CPolish), static_cast<QWidget*>(CHorDensity),
                       static_cast<QWidget*>(CVertDensity), static_cast<QWidget*>(CApply)})
        w->setEnabled(elastyczny);
    BDoPliku->setEnabled(true);
    BEmail->setEnabled(true);
    CBFormat->setEnabled((elastyczny && !GBRodzaj->isHidden()) || (GBRodzaj->isHidden() && DokumentTekstowy));
    if (elastyczny) {
        EIloscKopii->setValue(1);
        if (isVisible())
            wczytajSzerokosci();
        PageControl->setCurrentIndex(0);
    }
}

void TFDrukowanie::wczytajSzerokosci()
{
    szerokosci_.clear();
    qx::db::Connection* c = PolaczenieSzerokosci ? PolaczenieSzerokosci()
                                                 : (DataM ? &DataM->EditConnection.Physical() : nullptr);
    // Only a report that names its columns has widths to set.
    const ReportDefinition* raport = Reports().find(NazwaRaportu);
    if (c && raport && !raport->columns.isEmpty())
        szerokosci_ = WczytajSzerokosciKolumn(*c, AktualnyUzytkownik.Id, NazwaRaportu, EDrukarka->text());
    const QSignalBlocker blokada(GridSzerokosci);
    GridSzerokosci->setRowCount(int(szerokosci_.size()));
    for (int i = 0; i < szerokosci_.size(); ++i) {
        auto* nazwa = new QTableWidgetItem(szerokosci_[i].AkronimKolumny);
        nazwa->setFlags(nazwa->flags() & ~Qt::ItemIsEditable);
        GridSzerokosci->setItem(i, 0, nazwa);
        GridSzerokosci->setItem(i, 1, new QTableWidgetItem(QString::number(szerokosci_[i].Szerokosc)));
    }
    const int indeks = PageControl->indexOf(GridSzerokosci->parentWidget());
    PageControl->setTabVisible(indeks, RBElastyczny->isChecked() && !szerokosci_.isEmpty());
}

void TFDrukowanie::ustawOpcje(const OpcjeDrukowania& o)
{
    CTypDrukarki->setCurrentIndex(o.CTypDrukarki);
    CPaperSize->setCurrentIndex(o.CPaperSize);
    CPolish->setCurrentIndex(o.CPolish);
    CHorDensity->setCurrentIndex(o.CHorDensity);
    CVertDensity->setCurrentIndex(o.CVertDensity);
    CMakePages->setChecked(o.CMakePages);
    CApply->setChecked(o.CApply);
    CHideColumns->setChecked(o.CHideColumns);
    CHideBrutto->setChecked(o.CHideBrutto);
    (o.CPDF ? CPDF : CTXT)->setChecked(true);
    CNumbers->setCurrentIndex(o.CNumbers);
    CTableHeaders->setCurrentIndex(o.CTableHeaders);
    CSums->setCurrentIndex(o.CSums);
    CSeparateSums->setChecked(o.CSeparateSums);
    COptimizeHeader->setChecked(o.COptimizeHeader);
    ELewy->setValue(o.ELewy);
    EPrawy->setValue(o.EPrawy);
    EGorny->setValue(o.EGorny);
    EDolny->setValue(o.EDolny);
    (o.rgSzerokosciKolumn == 1 ? rgSzerokosciAutomatyczne : rgSzerokosciUstawione)->setChecked(true);
    // A grid printout stays "Elastyczny".
    if (RBStandardowy->isEnabled())
        (o.GRodzaj ? RBElastyczny : RBStandardowy)->setChecked(true);
}

OpcjeDrukowania TFDrukowanie::Opcje() const
{
    OpcjeDrukowania o;
    o.CTypDrukarki = CTypDrukarki->currentIndex();
    o.CPaperSize = CPaperSize->currentIndex();
    o.CPolish = CPolish->currentIndex();
    o.CHorDensity = CHorDensity->currentIndex();
    o.CVertDensity = CVertDensity->currentIndex();
    o.CMakePages = CMakePages->isChecked();
    o.CApply = CApply->isChecked();
    o.CHideColumns = CHideColumns->isChecked();
    o.CHideBrutto = CHideBrutto->isChecked();
    o.CPDF = CPDF->isChecked();
    o.CNumbers = CNumbers->currentIndex();
    o.CTableHeaders = CTableHeaders->currentIndex();
    o.CSums = CSums->currentIndex();
    o.CSeparateSums = CSeparateSums->isChecked();
    o.COptimizeHeader = COptimizeHeader->isChecked();
    o.ELewy = ELewy->value();
    o.EPrawy = EPrawy->value();
    o.EGorny = EGorny->value();
    o.EDolny = EDolny->value();
    o.rgSzerokosciKolumn = rgSzerokosciAutomatyczne->isChecked() ? 1 : 0;
    o.GRodzaj = RBElastyczny->isChecked();
    o.cbPodsumowaniaNaKoncu = cbPodsumowaniaNaKoncu->isChecked();
    o.cbWylaczWyszarzaniaWydruku = cbWylaczWyszarzaniaWydruku->isChecked();
    return o;
}

void TFDrukowanie::showEvent(QShowEvent* event)
{
    LNazwa->setText(Podpis());
    const bool rejestr = NazwaRaportu.toUpper().startsWith(QStringLiteral("REJESTR"));
    CHideColumns->setVisible(rejestr);
    CHideBrutto->setVisible(rejestr);
    if (!PageControl->isHidden()) {
        const QString plik = plikUstawien();
        OpcjeDrukowania o = plik.isEmpty() ? Opcje() : WczytajOpcjeDrukowania(IniFile(plik), NazwaRaportu);
        // The summary boxes keep what the report's parameters enabled.
        o.cbPodsumowaniaNaKoncu = cbPodsumowaniaNaKoncu->isEnabled() ? o.cbPodsumowaniaNaKoncu : false;
        o.cbWylaczWyszarzaniaWydruku =
            cbWylaczWyszarzaniaWydruku->isEnabled() ? o.cbWylaczWyszarzaniaWydruku : false;
        ustawOpcje(o);
        NazwaPliku = QStringLiteral("Eksport_") + NazwaRaportu;
        RBWszystkie->setChecked(true);
        ustawStrony();
    } else {
        RBStandardowy->setChecked(true);
    }
    zmienRodzaj();
    if (RBElastyczny->isChecked())
        wczytajSzerokosci();
    QDialog::showEvent(event);
}

void TFDrukowanie::done(int wynik)
{
    if (EDo->value() < EOd->value())
        EDo->setValue(EOd->value());
    WydrukTekstowy = !GBRodzaj->isHidden() && RBElastyczny->isChecked();
    if (wynik == QDialog::Accepted && !GBRodzaj->isHidden()) {
        qx::db::Connection* c = PolaczenieSzerokosci ? PolaczenieSzerokosci()
                                                     : (DataM ? &DataM->EditConnection.Physical() : nullptr);
        if (c && WydrukTekstowy)
            ZapiszSzerokosciKolumn(*c, szerokosci_);
        if (IniFile ini(plikUstawien()); !ini.FileName().isEmpty())
            ZapiszOpcjeDrukowania(ini, NazwaRaportu, Opcje(), WydrukTekstowy);
    }
    szerokosci_.clear();
    QDialog::done(wynik);
}

QString TFDrukowanie::plikUstawien() const
{
    return PlikUstawien.isEmpty() ? PlikKonfiguracjiWydrukow() : PlikUstawien;
}

QString TFDrukowanie::plikWyjscia() const
{
    return WyslijEmail ? PlikTymczasowy : NazwaPliku;
}

QVariantList TFDrukowanie::PobierzUstawieniaWydruku()
{
    if (WyslijEmail)
        PlikTymczasowy = qx::PlikTymczasowy(QStringLiteral("VAV_eksport") + AktualnePolaczenie.ProcesHosta
                                            + (TrybWydruku == TrybPlikTekstowy ? QStringLiteral(".txt")
                                                                               : QStringLiteral(".pdf")));
    WyjscieWydruku w;
    w.Tryb = TrybWydruku;
    w.Plik = plikWyjscia();
    w.Raport = NazwaRaportu;
    w.Od = EOd->value();
    w.Do = EDo->value();
    w.Strona = EStrona->text();
    w.Drukarka = EDrukarka->text();
    return UstawieniaWydruku(Opcje(), w);
}

void TFDrukowanie::UstawDostepnoscOpcjiPodsumowan(const QVariantList& parametry)
{
    auto ustaw = [&](QCheckBox* box, int slot) {
        const bool jest = slot < parametry.size() && parametry[slot].toBool();
        box->setEnabled(jest);
        if (!jest)
            box->setChecked(false);
        else
            box->setChecked(parametry[slot].toBool());
    };
    ustaw(cbPodsumowaniaNaKoncu, SlotPodsumowania1);
    ustaw(cbWylaczWyszarzaniaWydruku, SlotPodsumowania2);
}

void TFDrukowanie::ZapiszOpcjePodsumowan(QVariantList& parametry) const
{
    auto zapisz = [&](QCheckBox* box, int slot) {
        if (box->isEnabled() && slot < parametry.size())
            parametry[slot] = box->isChecked();
    };
    zapisz(cbPodsumowaniaNaKoncu, SlotPodsumowania1);
    zapisz(cbWylaczWyszarzaniaWydruku, SlotPodsumowania2);
}

void TFDrukowanie::ObsluzWynikRaportu(const QString& tekst)
{
    obsluzWynik(
        [&] { podgladTekstu(tekst); },
        [&](const QString& plik) { return ZapiszDokumentPdf(*DokumentTekstu(tekst), plik, Podpis()); },
        [&](const QString& plik) { return ZapiszTekst(tekst, plik); },
        [&](QPrinter& printer) { drukujLinie(printer, LinieTekstu(tekst)); },
        [&](int) { return tekst.split(u'\n'); });
}

void TFDrukowanie::ObsluzWynikRaportu(const LinieSzerokie& linie)
{
    const auto wszystkie = [&](int znakow) {
        QStringList l;
        linie.wypisz(znakow, [&l](const QString& line) { l << line; });
        return l;
    };
    const auto drukuj = [&](QPrinter& printer) { drukujLinie(printer, linie); };
    obsluzWynik(
        [&] {
            const int naStronie = WierszyNaStronie(Opcje());
            const std::unique_ptr<ZrodloStron> strony =
                linie.strony ? linie.strony(naStronie) : std::make_unique<StronyRaportu>(linie.Linie(0), naStronie);
            if (strony->Pusty()) {
                PokazKomunikat(QStringLiteral("Pusty raport"), QStringLiteral("Uwaga !"), MB_ICONWARNING);
                return;
            }
            TFPodgladStron podglad(*strony, Podpis(), [&] { naDrukarke(drukuj); }, parentWidget());
            podglad.exec();
        },
        [&](const QString& plik) { return ZapiszLiniePdf(linie, plik, Podpis()); },
        [&](const QString& plik) { return ZapiszLinieTekstu(linie.Linie(0), plik); },
        drukuj, wszystkie);
}

namespace {

// A preview of more pages than these, made while its rows are still read,
// shows before the rest are read.
constexpr int kStronPrzedPodgladem = 64;
// How often a preview shown while the lines are read is brought up to date.
constexpr int kOdswiezCoMs = 100;

} // namespace

void TFDrukowanie::ObsluzWynikRaportu(const LinieCzytane& linie)
{
    StanPodgladu stan;
    if (TrybWydruku != TrybPodglad) {
        ObsluzWynikRaportu(linie.czytaj(stan, [] {}));
        return;
    }
    const std::unique_ptr<ZrodloStron> strony = linie.strony(WierszyNaStronie(Opcje()));
    std::optional<LinieSzerokie> przeczytane;
    std::unique_ptr<TFPodgladStron> podglad;
    QElapsedTimer odOdswiezenia;
    const auto poPartii = [&] {
        if (stan.zamkniety)
            return;
        if (podglad) {
            if (odOdswiezenia.elapsed() >= kOdswiezCoMs) {
                podglad->Odswiez();
                odOdswiezenia.restart();
            }
            return;
        }
        if (strony->Gotowych() <= kStronPrzedPodgladem || strony->Pusty())
            return;
        const auto drukuj = [&](QPrinter& printer) { drukujLinie(printer, *przeczytane); };
        podglad = std::make_unique<TFPodgladStron>(
            *strony, NazwaRaportu,
            [this, &przeczytane, drukuj] {
                if (przeczytane)
                    naDrukarke(drukuj);
            },
            parentWidget());
        podglad->setWindowModality(Qt::ApplicationModal);
        podglad->UstawCzytanie(true);
        connect(podglad.get(), &QDialog::finished, podglad.get(), [&stan] { stan.zamkniety = true; });
        stan.pokazany = true;
        podglad->show();
        odOdswiezenia.start();
    };
    przeczytane = linie.czytaj(stan, poPartii);
    if (!podglad) {
        ObsluzWynikRaportu(*przeczytane);
        return;
    }
    if (stan.zamkniety)
        return;
    podglad->UstawCzytanie(false);
    QEventLoop petla;
    connect(podglad.get(), &QDialog::finished, &petla, &QEventLoop::quit);
    if (podglad->isVisible())
        petla.exec();
}

bool TFDrukowanie::nastepnaStrona() const
{
    return PokazKomunikat(QStringLiteral("Drukować następną stronę ?"), QStringLiteral("Pytanie"),
                          MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TFDrukowanie::drukujLinie(QPrinter& printer, const LinieSzerokie& linie) const
{
    // The margins of the text reports' printing, in twips.
    const double dpi = printer.resolution();
    std::function<bool()> pytaj;
    if (CApply->isChecked() && RBElastyczny->isChecked())
        pytaj = [this] { return nastepnaStrona(); };
    DrukujLinie(printer, 1000 / 1440.0 * dpi, 500 / 1440.0 * dpi, linie, pytaj);
}

void TFDrukowanie::podgladTekstu(const QString& t)
{
    if (t.trimmed().isEmpty()) {
        PokazKomunikat(QStringLiteral("Pusty raport"), QStringLiteral("Uwaga !"), MB_ICONWARNING);
        return;
    }
    TFWyniki& wyniki = Wyniki();
    if (pierwszyPodglad_) {
        wyniki.Memo->clear();
        pierwszyPodglad_ = false;
    }
    QFont f = wyniki.Memo->font();
    f.setBold(false);
    wyniki.Memo->setFont(f);
    wyniki.Panel1->hide();
    wyniki.setWindowTitle(QStringLiteral("Raport"));
    wyniki.Memo->setPlainText(t);
    wyniki.Pokaz();
    wyniki.Memo->clear();
}

void TFDrukowanie::naDrukarke(const std::function<void(QPrinter&)>& drukuj)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!WybierzDrukarke(printer, this))
        return;
    printer.setDocName(Podpis());
    printer.setCopyCount(EIloscKopii->value());
    try {
        drukuj(printer);
    } catch (...) {
        printer.abort();
        throw;
    }
}

void TFDrukowanie::obsluzWynik(const std::function<void()>& podglad,
                               const std::function<bool(const QString&)>& pdf,
                               const std::function<bool(const QString&)>& plikTekstowy,
                               const std::function<void(QPrinter&)>& drukuj,
                               const std::function<QStringList(int)>& linie)
{
    switch (TrybWydruku) {
    case TrybPodglad:
        podglad();
        break;
    case TrybPlikTekstowy:
    case TrybPlikPdf: {
        const bool jakoPdf = TrybWydruku == TrybPlikPdf;
        if (WyslijEmail)
            PobierzUstawieniaWydruku();
        const QString plik = plikWyjscia();
        if (plik.isEmpty())
            return;
        UsunWTle(plik);
        bool zapisany = false;
        try {
            zapisany = jakoPdf ? pdf(plik) : plikTekstowy(plik);
        } catch (...) {
            UsunWTle(plik);   // a stopped or failed report leaves no part of itself
            throw;
        }
        if (!zapisany) {
            PokazKomunikat(QStringLiteral("Błąd otwarcia pliku ") + plik, QStringLiteral("Błąd"), 16);
            return;
        }
        if (WyslijEmail) {
            // The correspondence address at the end of the working month;
            // without a database the firm's own address.
            const QString adres = DataM ? EmailKorespondencyjny(DataM->BrowseConnection.Physical(), AktualnaFirma.Id,
                                                                AktualnyKoniecMiesiaca)
                                        : AktualnaFirma.EMail;
            SendMail(plik, NazwaRaportu + (jakoPdf ? QStringLiteral(".pdf") : QStringLiteral(".txt")), adres);
        }
        else
            PokazKomunikat(QStringLiteral("Dokonano zapisu do pliku : \n") + plik, QStringLiteral("Informacja"),
                           MB_ICONINFORMATION);
        break;
    }
    case TrybDruk: {
        // A text printer takes its own bytes, raw.
        if (CTypDrukarki->currentIndex() != 2 && RBElastyczny->isChecked()) {
            // Confirmed by hand, each page goes out on its own after the
            // question.
            QList<QStringList> strony{{}};
            for (const QString& l : linie(ZnakowWLinii(Opcje()))) {
                if (CApply->isChecked() && l == QLatin1String("\f"))
                    strony.append(QStringList());
                else
                    strony.last() << l;
            }
            for (qsizetype i = 0; i < strony.size(); ++i) {
                if (i > 0 && !nastepnaStrona())
                    return;
                if (WyslijDoDrukarki(EDrukarka->text(), StrumienDrukarki(strony[i], Opcje())) != 0) {
                    PokazKomunikat(QStringLiteral("Nie udało się przekazać wydruku do drukarki ") + EDrukarka->text(),
                                   QStringLiteral("Błąd"), MB_ICONERROR);
                    return;
                }
            }
            return;
        }
        naDrukarke(drukuj);
        break;
    }
    default:
        break;
    }
}

} // namespace qx
