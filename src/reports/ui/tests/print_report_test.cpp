// SPDX-License-Identifier: GPL-3.0-or-later
// The report calls through the print dialog: PDF, preview, print, e-mail,
// the flexible text kind and the failures, with a test report.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "reports/results/printer_choice.h"
#include "reports/results/wyniki.h"
#include "reports/drukowanie.h"
#include "reports/mail.h"
#include "reports/print_report.h"
#include "reports/print_settings.h"
#include "reports/report_output.h"
#include "reports/report_registry.h"
#include "reports/temp_files.h"
#include "reports/text_printer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx {
namespace {

QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readFile(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files left in the private temporary folder, the mail folder aside.
QStringList tempFiles()
{
    QStringList files = QDir(FolderTymczasowy()).entryList(QDir::Files);
    return files;
}

class PrintReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReportDefinition r;
        r.name = QStringLiteral("test.zestawienie");
        r.document = [this](QTextDocument& d, int variant, const QVariantList& p) {
            ++documents;
            seenVariant = variant;
            seenParameters = p;
            d.setHtml(QStringLiteral("<h1>Zestawienie %1</h1><p>Kontrahent: %2</p><p>Kwota: %3 zł</p>")
                          .arg(variant)
                          .arg(p.value(0).toString().toHtmlEscaped(), p.value(1).toString()));
        };
        Reports().add(r);
        savedFirm = AktualnaFirma;
        savedConnection = AktualnePolaczenie;
        AktualnaFirma.EMail = QStringLiteral("biuro@firma.pl");
        AktualnePolaczenie.ProcesHosta = QStringLiteral("321");
        previousMail = SetMailClient([this](const MailMessage& m) {
            mails.append(m);
            attachmentText = pdfText(m.attachment);
            if (attachmentText.isEmpty())
                attachmentText = QString::fromUtf8(readFile(m.attachment));
            return mailResult;
        });
        previousPrinter = SetPrinterChooser([this](QPrinter& p, QWidget*) {
            ++printerAsked;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(folder.filePath(QStringLiteral("drukarka.pdf")));
            return true;
        });
        TFDrukowanie& d = Drukowanie();
        d.TrybWydruku = TFDrukowanie::TrybDruk;
        d.WyslijEmail = false;
        d.PlikUstawien = folder.filePath(QStringLiteral("Konfiguracje.ini"));
        d.CBFormat->setCurrentIndex(0);
        d.RBStandardowy->setChecked(true);
        d.WybierzPlik = [this](QWidget*, bool pdf) {
            chosenPdf = pdf;
            return chosenFile;
        };
        before = tempFiles();
    }
    void TearDown() override
    {
        Reports().remove(QStringLiteral("test.zestawienie"));
        Reports().remove(QStringLiteral("test.tekst"));
        Reports().remove(QStringLiteral("test.wlasny"));
        AktualnaFirma = savedFirm;
        AktualnePolaczenie = savedConnection;
        SetMailClient(previousMail);
        SetPrinterChooser(previousPrinter);
        Drukowanie().WybierzPlik = {};
        Drukowanie().PlikUstawien.clear();
        UsunZalacznikiPoczty();
    }
    // Clicks the dialog's button once it is shown.
    void press(QPushButton* TFDrukowanie::*button, std::function<void(TFDrukowanie&)> before = {})
    {
        QTimer::singleShot(0, [button, before] {
            TFDrukowanie& d = Drukowanie();
            if (!d.isVisible())
                return;
            if (before)
                before(d);
            (d.*button)->click();
        });
    }
    QVariantList parameters() const
    {
        QVariantList p(32);
        p[0] = QStringLiteral("Łódzka Spółka \"Żuraw\"");
        p[1] = QStringLiteral("1 234,56");
        p[30] = true;
        return p;
    }

    QTemporaryDir folder;
    RecordingPresenter messages;
    int documents = 0;
    int seenVariant = 0;
    QVariantList seenParameters;
    QList<MailMessage> mails;
    QString attachmentText;
    int mailResult = 0;
    int printerAsked = 0;
    QString chosenFile;
    bool chosenPdf = false;
    QStringList before;
    MailClient previousMail;
    PrinterChooser previousPrinter;
    TAktualnaFirma savedFirm;
    TAktualnePolaczenie savedConnection;
};

TEST_F(PrintReportTest, ToPdfFileHoldsTheValuesPassedAndTheSummaryOptionGoesBack)
{
    chosenFile = folder.filePath(QStringLiteral("zestawienie.pdf"));
    press(&TFDrukowanie::BDoPliku, [](TFDrukowanie& d) {
        EXPECT_TRUE(d.cbPodsumowaniaNaKoncu->isEnabled());
        EXPECT_FALSE(d.cbWylaczWyszarzaniaWydruku->isEnabled()) << "slot 31 is not given";
        EXPECT_TRUE(d.GBRodzaj->isHidden()) << "no flexible kind for a graphic-only report";
        d.cbPodsumowaniaNaKoncu->setChecked(true);
    });
    EXPECT_TRUE(PrintReport(QStringLiteral("TEST.Zestawienie"), 2, parameters()));
    EXPECT_TRUE(chosenPdf);
    EXPECT_EQ(Drukowanie().TrybWydruku, TFDrukowanie::TrybPlikPdf);
    EXPECT_EQ(documents, 1);
    EXPECT_EQ(seenVariant, 2);
    EXPECT_EQ(seenParameters.value(30), QVariant(true));
    const QString text = pdfText(chosenFile);
    EXPECT_TRUE(text.contains(QStringLiteral("Zestawienie 2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Łódzka Spółka \"Żuraw\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 234,56 zł")));
    EXPECT_TRUE(mails.isEmpty());
    EXPECT_EQ(tempFiles(), before);
}

// A table report's document is laid out by the text settings the dialog
// holds for it, though "Standardowy" hides their tabs.
TEST_F(PrintReportTest, TheGraphicKindOfATableGetsTheDialogsTextSettings)
{
    ReportDefinition r;
    r.name = QStringLiteral("test.tabela");
    QVariantList seen;
    r.documentWithSettings = [&seen](QTextDocument& d, int, const QVariantList&, const QVariantList& s) {
        seen = s;
        d.setPlainText(QStringLiteral("Tabela dokumentu"));
    };
    r.text = [](int, const QVariantList&, const QVariantList&) { return QStringLiteral("tekst"); };
    Reports().add(r);
    chosenFile = folder.filePath(QStringLiteral("tabela.pdf"));
    press(&TFDrukowanie::BDoPliku, [](TFDrukowanie& d) {
        d.RBStandardowy->setChecked(true);
        d.ELewy->setValue(6);
        d.EGorny->setValue(2);
        d.CNumbers->setCurrentIndex(0);
    });
    EXPECT_TRUE(PrintReport(QStringLiteral("test.tabela"), 1, parameters()));
    Reports().remove(QStringLiteral("test.tabela"));
    EXPECT_FALSE(Drukowanie().WydrukTekstowy);
    EXPECT_EQ(seen.value(UwMarginesLewy).toInt(), 6);
    EXPECT_EQ(seen.value(UwMarginesGorny).toInt(), 2);
    EXPECT_EQ(seen.value(UwNumeryKolumn).toInt(), 0);
    EXPECT_EQ(seen.value(UwNazwaRaportu).toString(), QStringLiteral("test.tabela"));
    EXPECT_EQ(Drukowanie().TrybWydruku, TFDrukowanie::TrybPlikPdf);
    EXPECT_TRUE(pdfText(chosenFile).contains(QStringLiteral("Tabela dokumentu")));
}

// A graphic report has no text form: to a file it goes as PDF, whatever
// the format box last held.
TEST_F(PrintReportTest, AGraphicReportGoesToAFileAsPdfWhateverTheFormat)
{
    chosenFile = folder.filePath(QStringLiteral("zestawienie.pdf"));
    press(&TFDrukowanie::BDoPliku, [](TFDrukowanie& d) { d.CBFormat->setCurrentIndex(1); });
    EXPECT_TRUE(PrintReport(QStringLiteral("test.zestawienie"), 1, parameters()));
    EXPECT_TRUE(chosenPdf);
    EXPECT_EQ(Drukowanie().TrybWydruku, TFDrukowanie::TrybPlikPdf);
    EXPECT_TRUE(pdfText(chosenFile).contains(QStringLiteral("Łódzka Spółka"))) << pdfText(chosenFile).toStdString();
}

TEST_F(PrintReportTest, CancelledDialogOrSaveBoxProducesNothing)
{
    press(&TFDrukowanie::BAnuluj);
    EXPECT_FALSE(PrintReport(QStringLiteral("test.zestawienie"), 1, parameters()));
    EXPECT_EQ(documents, 0);

    // "Do pliku" with the save box cancelled keeps the dialog open.
    chosenFile.clear();
    QTimer::singleShot(0, [] {
        TFDrukowanie& d = Drukowanie();
        d.BDoPliku->click();
        EXPECT_TRUE(d.isVisible());
        d.BAnuluj->click();
    });
    EXPECT_FALSE(PrintReport(QStringLiteral("test.zestawienie"), 1, parameters()));
    EXPECT_EQ(documents, 0);
}

TEST_F(PrintReportTest, PreviewOpens)
{
    bool previewSeen = false;
    QString previewTitle;
    press(&TFDrukowanie::BPodglad);
    QTimer* watch = new QTimer;
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, [&, watch] {
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            previewSeen = true;
            previewTitle = p->windowTitle();
            watch->stop();
            p->reject();
        }
    });
    watch->start();
    EXPECT_TRUE(PrintReport(QStringLiteral("test.zestawienie"), 1, parameters()));
    delete watch;
    EXPECT_TRUE(previewSeen);
    EXPECT_EQ(previewTitle, QStringLiteral("test.zestawienie"));
    EXPECT_FALSE(Drukowanie().DrukBezposredni);
    EXPECT_EQ(documents, 1);
}

// The report's caption, never its name: the dialog's label, the preview's
// title and the PDF's; a sheet paints its own pages in each mode.
TEST_F(PrintReportTest, TheDialogThePreviewAndThePdfShowTheReportsCaption)
{
    ReportDefinition r;
    r.name = QStringLiteral("test.RejestrArkusz_201401");
    r.caption = QStringLiteral("Rejestr próbny");
    int stron = 0;
    r.sheet = [&stron](QPagedPaintDevice& d, int, const QVariantList&, const QVariantList&) {
        ++stron;
        QPainter p(&d);
        p.drawText(QPointF(100, 100), QStringLiteral("Arkusz próbny"));
        return true;
    };
    Reports().add(r);
    QString etykieta, tytul;
    press(&TFDrukowanie::BPodglad, [&etykieta](TFDrukowanie& d) { etykieta = d.LNazwa->text(); });
    QTimer* watch = new QTimer;
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, [&, watch] {
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            tytul = p->windowTitle();
            watch->stop();
            p->reject();
        }
    });
    watch->start();
    EXPECT_TRUE(PrintReport(r.name, 1, parameters()));
    delete watch;
    EXPECT_EQ(etykieta, QStringLiteral("Rejestr próbny"));
    EXPECT_EQ(tytul, QStringLiteral("Rejestr próbny"));
    EXPECT_GE(stron, 1);

    chosenFile = folder.filePath(QStringLiteral("arkusz.pdf"));
    press(&TFDrukowanie::BDoPliku);
    EXPECT_TRUE(PrintReport(r.name, 1, parameters()));
    Reports().remove(r.name);
    EXPECT_TRUE(pdfText(chosenFile).contains(QStringLiteral("Arkusz próbny")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {chosenFile});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral(
        R"(Title:\s+Rejestr próbny)"))));
}

TEST_F(PrintReportTest, PrintGoesToTheChosenPrinter)
{
    press(&TFDrukowanie::BDrukuj);
    EXPECT_TRUE(PrintReport(QStringLiteral("test.zestawienie"), 1, parameters()));
    EXPECT_EQ(printerAsked, 1);
    EXPECT_TRUE(Drukowanie().DrukBezposredni);
    EXPECT_TRUE(pdfText(folder.filePath(QStringLiteral("drukarka.pdf"))).contains(QStringLiteral("1 234,56 zł")));
}

TEST_F(PrintReportTest, WithoutTheDialogTheLastChoiceIsUsed)
{
    Drukowanie().TrybWydruku = TFDrukowanie::TrybDruk;
    EXPECT_TRUE(PrintReport(QStringLiteral("test.zestawienie"), 1, parameters(), false));
    EXPECT_EQ(printerAsked, 1);
}

TEST_F(PrintReportTest, EmailSendsThePdfToTheFirmAndLeavesNoFileWhetherSentOrCancelled)
{
    for (int result : {0, 1}) {
        mails.clear();
        mailResult = result;
        press(&TFDrukowanie::BEmail);
        EXPECT_TRUE(PrintReport(QStringLiteral("test.zestawienie"), 1, parameters()));
        ASSERT_EQ(mails.size(), 1) << result;
        EXPECT_EQ(mails[0].recipient, QStringLiteral("biuro@firma.pl"));
        EXPECT_EQ(mails[0].attachmentName, QStringLiteral("e_ksport.pdf"));
        EXPECT_TRUE(attachmentText.contains(QStringLiteral("Łódzka Spółka"))) << attachmentText.toStdString();
        EXPECT_FALSE(QFile::exists(PlikTymczasowy(QStringLiteral("eksport321.pdf"))));
        EXPECT_EQ(tempFiles(), before);
        EXPECT_TRUE(messages.messages().isEmpty());
    }
    UsunZalacznikiPoczty();
    EXPECT_FALSE(QDir(FolderZalacznikowPoczty()).exists());

    // The text format does not apply to a graphic report: still a PDF.
    mails.clear();
    press(&TFDrukowanie::BEmail, [](TFDrukowanie& d) { d.CBFormat->setCurrentIndex(1); });
    EXPECT_TRUE(PrintReport(QStringLiteral("test.zestawienie"), 1, parameters()));
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].attachmentName, QStringLiteral("e_ksport.pdf"));
    EXPECT_TRUE(attachmentText.contains(QStringLiteral("1 234,56 zł")));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PrintReportTest, AReportNotLaidOutYetIsNotAvailableAndNamed)
{
    EXPECT_FALSE(PrintReport(QStringLiteral("nie.ma.takiego"), 1, parameters()));
    ReportDefinition chartOnly;
    chartOnly.name = QStringLiteral("test.wlasny");
    chartOnly.chart = [](const QVariant&) {};
    Reports().add(chartOnly);
    EXPECT_FALSE(PrintReport(QStringLiteral("test.wlasny"), 1, parameters()));
    ShowChart(QStringLiteral("nie.ma.takiego"), {});
    ASSERT_EQ(messages.messages().size(), 3);
    const QStringList nazwy{QStringLiteral("nie.ma.takiego"), QStringLiteral("test.wlasny"),
                            QStringLiteral("nie.ma.takiego")};
    for (int i = 0; i < 3; ++i) {
        const auto& m = messages.messages()[i];
        EXPECT_EQ(m.text, QStringLiteral("Ta funkcja nie jest jeszcze dostępna.\nRaport: ") + nazwy[i]);
        EXPECT_EQ(m.caption, QStringLiteral("Błąd podczas ładowania raportu"));
        EXPECT_EQ(m.flags, MB_ICONWARNING);
    }
}

TEST_F(PrintReportTest, FlexibleKindHandsTheTextToTheResultsWindow)
{
    ReportDefinition r;
    r.name = QStringLiteral("test.tekst");
    r.document = [](QTextDocument& d, int, const QVariantList&) { d.setPlainText(QStringLiteral("graficzny")); };
    QVariantList settingsSeen;
    r.text = [&](int, const QVariantList& p, const QVariantList& s) {
        settingsSeen = s;
        return p.value(0).toString().isEmpty() ? QString() : QStringLiteral("Wiersz: ") + p.value(0).toString();
    };
    Reports().add(r);

    QString shown;
    QString caption;
    auto previewAndLook = [&](const QVariantList& p) {
        press(&TFDrukowanie::BPodglad, [](TFDrukowanie& d) {
            EXPECT_FALSE(d.GBRodzaj->isHidden());
            d.RBElastyczny->setChecked(true);
        });
        QTimer* watch = new QTimer;
        watch->setInterval(20);
        QObject::connect(watch, &QTimer::timeout, [&, watch] {
            if (FWyniki && FWyniki->isVisible()) {
                shown = FWyniki->Memo->toPlainText();
                caption = FWyniki->windowTitle();
                watch->stop();
                FWyniki->BOK->click();
            }
        });
        watch->start();
        EXPECT_TRUE(PrintReport(QStringLiteral("test.tekst"), 1, p));
        delete watch;
    };
    previewAndLook(parameters());
    EXPECT_EQ(shown, QStringLiteral("Wiersz: Łódzka Spółka \"Żuraw\""));
    EXPECT_EQ(caption, QStringLiteral("Raport"));
    ASSERT_EQ(settingsSeen.size(), LiczbaUstawienWydruku);
    EXPECT_EQ(settingsSeen[UwTrybWydruku], QVariant(TFDrukowanie::TrybPodglad));
    EXPECT_EQ(settingsSeen[UwNazwaRaportu], QVariant(QStringLiteral("test.tekst")));
    for (int slot = 0; slot < LiczbaUstawienWydruku; ++slot)
        EXPECT_EQ(settingsSeen[slot].isValid(), slot <= UwDrukarka) << slot;

    // An empty text: "Pusty raport" and no window.
    shown.clear();
    press(&TFDrukowanie::BPodglad, [](TFDrukowanie& d) { d.RBElastyczny->setChecked(true); });
    EXPECT_TRUE(PrintReport(QStringLiteral("test.tekst"), 1, QVariantList(32)));
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().back().text, QStringLiteral("Pusty raport"));
    EXPECT_EQ(messages.messages().back().caption, QStringLiteral("Uwaga !"));
    EXPECT_TRUE(shown.isEmpty());

    // Mailed as text: the temporary text file goes to the firm.
    mails.clear();
    press(&TFDrukowanie::BEmail, [](TFDrukowanie& d) {
        d.RBElastyczny->setChecked(true);
        d.CBFormat->setCurrentIndex(1);
    });
    EXPECT_TRUE(PrintReport(QStringLiteral("test.tekst"), 1, parameters()));
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].attachmentName, QStringLiteral("test.tekst.txt"));
    EXPECT_EQ(attachmentText, QStringLiteral("Wiersz: Łódzka Spółka \"Żuraw\""));
    EXPECT_EQ(mails[0].recipient, QStringLiteral("biuro@firma.pl"));
    EXPECT_EQ(tempFiles(), before);

    // Printed: the text in the fixed-pitch font on the chosen printer.
    press(&TFDrukowanie::BDrukuj, [](TFDrukowanie& d) { d.RBElastyczny->setChecked(true); });
    EXPECT_TRUE(PrintReport(QStringLiteral("test.tekst"), 1, parameters()));
    EXPECT_EQ(printerAsked, 1);
    EXPECT_TRUE(pdfText(folder.filePath(QStringLiteral("drukarka.pdf"))).contains(QStringLiteral("Wiersz: Łódzka Spółka")));
}

TEST_F(PrintReportTest, ATextPrinterGetsItsOwnBytesRawPageByPageWhenConfirmed)
{
    ReportDefinition r;
    r.name = QStringLiteral("test.tekst");
    r.document = [](QTextDocument& d, int, const QVariantList&) { d.setPlainText(QStringLiteral("graficzny")); };
    r.text = [](int, const QVariantList&, const QVariantList&) { return QStringLiteral("Żuraw\n\f\nstrona 2"); };
    Reports().add(r);
    QList<QByteArray> sent;
    QString printer;
    auto previous = UstawWysylaczSurowy([&](const QString& p, const QByteArray& d) {
        printer = p;
        sent << d;
        return 0;
    });
    for (bool confirm : {false, true}) {
        sent.clear();
        messages.clear();
        messages.answer(IDNO);
        press(&TFDrukowanie::BDrukuj, [confirm](TFDrukowanie& d) {
            d.RBElastyczny->setChecked(true);
            d.CTypDrukarki->setCurrentIndex(0);
            d.CPolish->setCurrentIndex(1);
            d.CApply->setChecked(confirm);
            d.EDrukarka->setText(QStringLiteral("Epson"));
        });
        EXPECT_TRUE(PrintReport(QStringLiteral("test.tekst"), 1, parameters()));
        EXPECT_EQ(printer, QStringLiteral("Epson"));
        EXPECT_EQ(printerAsked, 0) << "no printer dialog for a text printer";
        if (!confirm) {
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0], QByteArray("\x1B@\x1BM\x0F\x1B" "0" "\xA1uraw\r\n\x0C" "strona 2\r\n\x0C"));
            EXPECT_TRUE(messages.messages().isEmpty());
        } else {
            ASSERT_EQ(sent.size(), 1) << "the second page waits for the answer";
            EXPECT_EQ(sent[0], QByteArray("\x1B@\x1BM\x0F\x1B" "0" "\xA1uraw\r\n\x0C"));
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Drukować następną stronę ?"));
        }
    }
    UstawWysylaczSurowy(previous);
}

TEST_F(PrintReportTest, AReportWithItsOwnDialogIsMailedWhenItAsksFor)
{
    ReportDefinition r;
    r.name = QStringLiteral("test.wlasny");
    QString pdfGiven;
    r.ownDialog = [&](int, const QVariantList& p, int& mode, const QString& pdf) {
        pdfGiven = pdf;
        EXPECT_EQ(mode, 0);
        QTextDocument d;
        d.setPlainText(p.value(0).toString());
        QFile::remove(pdf);
        ZapiszDokumentPdf(d, pdf, QStringLiteral("wlasny"));
        mode = 4;
    };
    Reports().add(r);
    press(&TFDrukowanie::BDrukuj);
    EXPECT_TRUE(PrintReport(QStringLiteral("test.wlasny"), 1, parameters()));
    EXPECT_EQ(pdfGiven, PlikTymczasowy(QStringLiteral("eksport321.pdf")));
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].attachmentName, QStringLiteral("eksport.pdf"));
    EXPECT_TRUE(attachmentText.contains(QStringLiteral("Żuraw")));
    EXPECT_EQ(tempFiles(), before);
}

} // namespace
} // namespace qx
