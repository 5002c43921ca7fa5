// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/drukowanie.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "framework/results/printer_choice.h"
#include "framework/results/wyniki.h"
#include "reports/mail.h"
#include "reports/report_output.h"
#include "reports/temp_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qx {

TFDrukowanie* FDrukowanie = nullptr;

TFDrukowanie& Drukowanie()
{
    if (!FDrukowanie)
        FDrukowanie = new TFDrukowanie;
    return *FDrukowanie;
}

TFDrukowanie::TFDrukowanie(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDrukowanie"));
    setWindowTitle(QStringLiteral("Drukowanie"));
    auto* layout = new QVBoxLayout(this);
    LNazwa = new QLabel(this);
    QFont bold = LNazwa->font();
    bold.setBold(true);
    LNazwa->setFont(bold);
    layout->addWidget(LNazwa);

    GBRodzaj = new QGroupBox(QStringLiteral("Rodzaj wydruku"), this);
    auto* kinds = new QHBoxLayout(GBRodzaj);
    RBStandardowy = new QRadioButton(QStringLiteral("Standardowy"), GBRodzaj);
    RBElastyczny = new QRadioButton(QStringLiteral("Elastyczny"), GBRodzaj);
    RBStandardowy->setChecked(true);
    kinds->addWidget(RBStandardowy);
    kinds->addWidget(RBElastyczny);
    layout->addWidget(GBRodzaj);

    auto* options = new QGroupBox(QStringLiteral("Opcje"), this);
    auto* optionsLayout = new QVBoxLayout(options);
    CBPodsumowanie1 = new QCheckBox(QStringLiteral("Podsumowania stron"), options);
    CBPodsumowanie2 = new QCheckBox(QStringLiteral("Podsumowanie raportu"), options);
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(QStringLiteral("Format pliku:"), options));
    CBFormat = new QComboBox(options);
    CBFormat->addItems({QStringLiteral("PDF"), QStringLiteral("Tekst")});
    formatRow->addWidget(CBFormat, 1);
    optionsLayout->addWidget(CBPodsumowanie1);
    optionsLayout->addWidget(CBPodsumowanie2);
    optionsLayout->addLayout(formatRow);
    layout->addWidget(options);

    auto* buttons = new QHBoxLayout;
    BDrukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    BPodglad = new QPushButton(QStringLiteral("Podgląd"), this);
    BDoPliku = new QPushButton(QStringLiteral("Do pliku"), this);
    BEmail = new QPushButton(QStringLiteral("Wyślij e-mail"), this);
    BAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    for (QPushButton* b : {BDrukuj, BPodglad, BDoPliku, BEmail, BAnuluj}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    BDrukuj->setDefault(true);
    layout->addLayout(buttons);

    connect(BDrukuj, &QPushButton::clicked, this, [this] {
        TrybWyjscia = TrybDruk;
        Drukuj = 1;
        accept();
    });
    connect(BPodglad, &QPushButton::clicked, this, [this] {
        TrybWyjscia = TrybPodglad;
        Drukuj = 0;
        accept();
    });
    connect(BDoPliku, &QPushButton::clicked, this, [this] {
        const bool pdf = formatPdf();
        QString file;
        if (WybierzPlik) {
            file = WybierzPlik(this, pdf);
        } else {
            file = QFileDialog::getSaveFileName(
                this, QStringLiteral("Zapisz raport"), NazwaRaportu + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".txt")),
                pdf ? QStringLiteral("Pliki PDF (*.pdf)") : QStringLiteral("Pliki tekstowe (*.txt)"));
        }
        if (file.isEmpty())
            return;
        NazwaPliku = file;
        TrybWyjscia = pdf ? TrybPlikPdf : TrybPlikTekstowy;
        Email = false;
        accept();
    });
    connect(BEmail, &QPushButton::clicked, this, [this] {
        // A graphic report is mailed only as PDF.
        TrybWyjscia = Elastyczny() && !formatPdf() ? TrybPlikTekstowy : TrybPlikPdf;
        Email = true;
        accept();
    });
    connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFDrukowanie::formatPdf() const
{
    // A graphic report is mailed and saved as PDF or as its plain text; only
    // a flexible one is text by nature, so the format box decides for both.
    return CBFormat->currentIndex() == 0;
}

bool TFDrukowanie::Elastyczny() const
{
    return RBElastyczny->isChecked() && !GBRodzaj->isHidden();
}

void TFDrukowanie::UstawTrybDialogu(int tryb)
{
    GBRodzaj->setHidden(tryb == 0);
    RBStandardowy->setEnabled(tryb != 2);
    if (tryb == 2)
        RBElastyczny->setChecked(true);
    else if (tryb == 0)
        RBStandardowy->setChecked(true);
    BEmail->setEnabled(true);
}

void TFDrukowanie::showEvent(QShowEvent* event)
{
    LNazwa->setText(NazwaRaportu);
    QDialog::showEvent(event);
}

QVariantList TFDrukowanie::PobierzUstawieniaWydruku() const
{
    QVariantList s(LiczbaUstawien);
    s[UstawienieTrybWyjscia] = TrybWyjscia;
    s[UstawieniePlikWyjscia] =
        Email ? PlikTymczasowy(QStringLiteral("PLT_eksport") + AktualnePolaczenie.ProcesHosta
                               + (TrybWyjscia == TrybPlikTekstowy ? QStringLiteral(".txt") : QStringLiteral(".pdf")))
              : NazwaPliku;
    s[UstawienieNazwaRaportu] = NazwaRaportu;
    return s;
}

void TFDrukowanie::UstawDostepnoscOpcjiPodsumowan(const QVariantList& parametry)
{
    auto ustaw = [&](QCheckBox* box, int slot) {
        const bool jest = slot < parametry.size() && !parametry[slot].isNull();
        box->setEnabled(jest);
        box->setChecked(jest && parametry[slot].toBool());
    };
    ustaw(CBPodsumowanie1, SlotPodsumowania1);
    ustaw(CBPodsumowanie2, SlotPodsumowania2);
}

void TFDrukowanie::ZapiszOpcjePodsumowan(QVariantList& parametry) const
{
    auto zapisz = [&](QCheckBox* box, int slot) {
        if (box->isEnabled() && slot < parametry.size())
            parametry[slot] = box->isChecked();
    };
    zapisz(CBPodsumowanie1, SlotPodsumowania1);
    zapisz(CBPodsumowanie2, SlotPodsumowania2);
}

void TFDrukowanie::ObsluzWynikRaportu(const QString& tekst)
{
    obsluzWynik(
        [&] { return tekst; },
        [&](const QString& plik) { return ZapiszDokumentPdf(*DokumentTekstu(tekst), plik, NazwaRaportu); },
        [&](const QString& plik) { return ZapiszTekst(tekst, plik); },
        [&](QPrinter& printer) { DrukujDokument(*DokumentTekstu(tekst), printer, 1000, 500); });
}

void TFDrukowanie::ObsluzWynikRaportu(const LinieSzerokie& linie)
{
    obsluzWynik(
        [&] {
            QString tekst;
            linie.wypisz(0, [&tekst](const QString& line) { tekst += line + u'\n'; });
            return tekst;
        },
        [&](const QString& plik) { return ZapiszLiniePdf(linie, plik, NazwaRaportu); },
        [&](const QString& plik) { return ZapiszLinieTekstu(linie.Linie(0), plik); },
        [&](QPrinter& printer) {
            // The margins of the text reports' printing, in twips.
            const double dpi = printer.resolution();
            DrukujLinie(printer, 1000 / 1440.0 * dpi, 500 / 1440.0 * dpi, linie);
        });
}

void TFDrukowanie::obsluzWynik(const std::function<QString()>& tekst,
                               const std::function<bool(const QString&)>& pdf,
                               const std::function<bool(const QString&)>& plikTekstowy,
                               const std::function<void(QPrinter&)>& drukuj)
{
    switch (TrybWyjscia) {
    case TrybPodglad: {
        const QString t = tekst();
        TFWyniki& wyniki = Wyniki();
        wyniki.setWindowTitle(NazwaRaportu);
        wyniki.Memo->setPlainText(t.isEmpty() ? QStringLiteral("Pusty raport") : t);
        wyniki.Pokaz();
        break;
    }
    case TrybPlikTekstowy:
    case TrybPlikPdf: {
        const bool jakoPdf = TrybWyjscia == TrybPlikPdf;
        const QString plik = PobierzUstawieniaWydruku()[UstawieniePlikWyjscia].toString();
        if (plik.isEmpty())
            return;
        QFile::remove(plik);
        const bool zapisany = jakoPdf ? pdf(plik) : plikTekstowy(plik);
        if (!zapisany) {
            PokazKomunikat(QStringLiteral("Błąd otwarcia pliku ") + plik, QStringLiteral("Błąd"), 16);
            return;
        }
        if (Email)
            SendMail(plik, jakoPdf ? QStringLiteral("eksport.pdf") : QStringLiteral("eksport.txt"), AktualnaFirma.EMail);
        break;
    }
    case TrybDruk: {
        QPrinter printer(QPrinter::HighResolution);
        if (!WybierzDrukarke(printer, this))
            return;
        printer.setDocName(NazwaRaportu);
        drukuj(printer);
        break;
    }
    default:
        break;
    }
}

} // namespace qx
