// SPDX-License-Identifier: GPL-3.0-or-later
// The text results window: size, font question, saving, mailing, printing
// and what the hide puts back.
#include "core/messages/recording_presenter.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "reports/results/printer_choice.h"
#include "reports/results/wyniki.h"
#include "reports/mail.h"
#include "reports/temp_files.h"

#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace qx {
namespace {

QString tekstPdfWynikow(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray zawartoscPliku(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WynikiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        okno = std::make_unique<TFWyniki>();
        previousMail = SetMailClient([this](const MailMessage& m) {
            mails.append(m);
            attachmentBytes = zawartoscPliku(m.attachment);
            return mailResult;
        });
        previousPrinter = SetPrinterChooser([this](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(folder.filePath(QStringLiteral("wydruk.pdf")));
            return true;
        });
        savedServices = UslugiOknaGlownego;
        savedFirm = AktualnaFirma;
        savedOwner = AktualnyUdzialowiec;
        savedConnection = AktualnePolaczenie;
    }
    void TearDown() override
    {
        okno.reset();
        SetMailClient(previousMail);
        SetPrinterChooser(previousPrinter);
        UslugiOknaGlownego = savedServices;
        AktualnaFirma = savedFirm;
        AktualnyUdzialowiec = savedOwner;
        AktualnePolaczenie = savedConnection;
        UserIni.SetFileName(QString());
        UsunZalacznikiPoczty();
    }

    QTemporaryDir folder;
    std::unique_ptr<TFWyniki> okno;
    RecordingPresenter messages;
    QList<MailMessage> mails;
    QByteArray attachmentBytes;
    int mailResult = 0;
    MailClient previousMail;
    PrinterChooser previousPrinter;
    TUslugiOknaGlownego savedServices;
    TAktualnaFirma savedFirm;
    TAktualnyUdzialowiec savedOwner;
    TAktualnePolaczenie savedConnection;
};

TEST(WynikiRozmiar, EmptyTextGivesThirtyPixelsWideNinetyPercentHighCentred)
{
    const QRect screen(0, 0, 1024, 768);
    const QRect r = TFWyniki::Rozmiar({QString()}, QFont(QStringLiteral("DejaVu Sans Mono"), 8), screen, 17);
    EXPECT_EQ(r, QRect((1024 - 30) / 2, (768 - 691) / 2, 30, 691));
}

TEST(WynikiRozmiar, TwoHundredLinesOfTwelvePointMakeItWiderByAScrollBar)
{
    const QRect screen(0, 0, 1024, 768);
    const QFont font(QStringLiteral("DejaVu Sans Mono"), 12);
    QStringList few(3, QStringLiteral("abc"));
    QStringList many(200, QStringLiteral("abc"));
    const QRect a = TFWyniki::Rozmiar(few, font, screen, 17);
    const QRect b = TFWyniki::Rozmiar(many, font, screen, 17);
    EXPECT_EQ(b.width(), a.width() + 17);
    EXPECT_EQ(b.height(), 691);
    EXPECT_EQ(a.width(), QFontMetrics(font).horizontalAdvance(QStringLiteral("YyY")) + 30);
}

TEST(WynikiRozmiar, ALongLineStopsAtNinetyPercentOfTheScreen)
{
    const QRect r = TFWyniki::Rozmiar({QString(2000, u'x')}, QFont(QStringLiteral("DejaVu Sans Mono"), 8),
                                      QRect(0, 0, 1000, 700), 17);
    EXPECT_EQ(r.width(), 900);
    EXPECT_EQ(r.left(), 50);
}

TEST(WynikiNazwa, OnlyNamesOfFiveOrMoreEndingInRtfAreRichText)
{
    const std::pair<const char*, bool> cases[] = {
        {"raport.RTF", true}, {"a.rtf", true}, {"wynik.Rtf", true}, {"wynik.txt", false},
        {"wynik.rtfx", false}, {"rtf", false}, {"xrtf", false}, {"wynikrtf", true},
    };
    for (const auto& [name, rtf] : cases)
        EXPECT_EQ(TFWyniki::NazwaRtf(QString::fromUtf8(name)), rtf) << name;
}

TEST_F(WynikiTest, SaveWritesRtfOrPlainTextByTheChosenName)
{
    okno->setWindowTitle(QStringLiteral("Zestawienie"));
    okno->Memo->setPlainText(QStringLiteral("Pozycja 1  zażółć\nPozycja 2"));
    QString proposed;
    QString chosen = folder.filePath(QStringLiteral("wynik.RTF"));
    okno->WybierzPlik = [&](QWidget*, const QString& p) {
        proposed = p;
        return chosen;
    };
    okno->BSave->click();
    EXPECT_EQ(proposed, QStringLiteral("Zestawienie.rtf"));
    const QByteArray rtf = zawartoscPliku(chosen);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.left(40).toStdString();
    EXPECT_TRUE(rtf.contains("\\u380?"));

    chosen = folder.filePath(QStringLiteral("wynik.rtfx"));
    okno->BSave->click();
    EXPECT_EQ(QString::fromUtf8(zawartoscPliku(chosen)), QStringLiteral("Pozycja 1  zażółć\nPozycja 2\n"));

    // A cancelled save box writes nothing.
    chosen.clear();
    okno->BSave->click();
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WynikiTest, CtrlPAnywhereInTheWindowPressesDoPliku)
{
    int asked = 0;
    okno->WybierzPlik = [&](QWidget*, const QString&) {
        ++asked;
        return QString();
    };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::sendEvent(okno->Memo, &press);
    EXPECT_EQ(asked, 1);
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier);
    QCoreApplication::sendEvent(okno->Memo, &plain);
    EXPECT_EQ(asked, 1);
}

TEST_F(WynikiTest, SendMailsTheRtfToTheFirmInFirmContextAndToTheOwnerOtherwise)
{
    AktualnaFirma.EMail = QStringLiteral("biuro@firma.pl");
    AktualnyUdzialowiec.EMail = QStringLiteral("jan@kowalski.pl");
    AktualnePolaczenie.ProcesHosta = QStringLiteral("4711");
    okno->setWindowTitle(QStringLiteral("Rozrachunki"));

    const std::pair<int, const char*> cases[] = {
        {KontekstFirmy, "biuro@firma.pl"}, {KontekstUdzialowca, "jan@kowalski.pl"}};
    for (const auto& [kind, address] : cases) {
        mails.clear();
        UslugiOknaGlownego.RodzajKontekstu.podmien([kind = kind] { return kind; });
        okno->Memo->setPlainText(QStringLiteral("Saldo 12,50 zł"));
        okno->BSend->click();
        ASSERT_EQ(mails.size(), 1);
        EXPECT_EQ(mails[0].recipient, QString::fromUtf8(address));
        EXPECT_EQ(mails[0].attachmentName, QStringLiteral("Rozrachunki.rtf"));
        EXPECT_EQ(mails[0].subject, QStringLiteral("Eksport"));
        EXPECT_TRUE(attachmentBytes.startsWith("{\\rtf1"));
        EXPECT_TRUE(attachmentBytes.contains("Saldo 12,50 z\\u322?"));
        // The file under its temporary name is gone; the handed-over copy
        // lives in the mail folder of the private temporary folder.
        EXPECT_FALSE(QFile::exists(PlikTymczasowy(QStringLiteral("PLT_wyniki4711.rtf"))));
        EXPECT_TRUE(mails[0].attachment.startsWith(FolderTymczasowy()));
    }
    UsunZalacznikiPoczty();
    EXPECT_FALSE(QDir(FolderZalacznikowPoczty()).exists());
}

TEST_F(WynikiTest, PrintPutsTheTextOnThePrinterInLandscapeWhenAskedAndClearsTheRequest)
{
    okno->setWindowTitle(QStringLiteral("Deklaracja"));
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Wiersz %1 kwota %2,00 zł").arg(i).arg(i * 3);
    okno->Memo->setPlainText(lines.join(u'\n'));
    okno->OrientacjaWydruku = 1;
    okno->BDrukuj->click();
    EXPECT_EQ(okno->OrientacjaWydruku, 0);
    const QString pdf = folder.filePath(QStringLiteral("wydruk.pdf"));
    const QString text = tekstPdfWynikow(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Wiersz 1 kwota 3,00 zł")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wiersz 150 kwota 450,00 zł")));
    EXPECT_GE(text.count(u'\f'), 2) << "the text runs over several pages";

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Deklaracja"))) << out.toStdString();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(out);
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "landscape";
}

TEST_F(WynikiTest, ProportionalFontAsksAndNoKeepsTheTextAndTheBoxOnThePreviousFont)
{
    okno->PrzygotujPrzyStarcie();
    okno->Memo->setPlainText(QStringLiteral("tekst"));
    okno->show();
    ASSERT_EQ(okno->TrybCzcionki(), 1);
    const QString before = okno->Memo->font().family();

    messages.answer(7);   // No
    okno->FontBox->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text,
              QStringLiteral("Wydruk przy użyciu tej czcionki może być nieczytelny.\n"
                             "Zalecane jest używanie czcionek o stałej szerokości takich jak np. "
                             "Courier lub Courier New.\nCzy mimo to użyć czcionki  DejaVu Sans ?"));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Pytanie"));
    EXPECT_EQ(okno->Memo->font().family(), before);
    EXPECT_EQ(okno->FontBox->currentFont().family(), before);

    messages.answer(6);   // Yes
    okno->FontBox->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    EXPECT_EQ(okno->Memo->font().family(), QStringLiteral("DejaVu Sans"));

    // A fixed-pitch font is applied without a question.
    messages.clear();
    okno->FontBox->setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(okno->Memo->font().family(), QStringLiteral("DejaVu Sans Mono"));
    okno->HeightSpin->setValue(14);
    EXPECT_EQ(okno->Memo->font().pointSize(), 14);
    okno->hide();
}

TEST_F(WynikiTest, HideStoresTheFontClearsTheTextAndPutsTheWindowBack)
{
    okno->PrzygotujPrzyStarcie();
    okno->FFonts->show();   // a caller's editable document
    okno->Memo->setReadOnly(false);
    okno->Memo->setPlainText(QStringLiteral("dokument"));
    okno->BSend->hide();
    okno->LSend->hide();
    okno->OrientacjaWydruku = 1;
    okno->show();
    EXPECT_EQ(okno->TrybCzcionki(), 0) << "selection mode when the caller showed the font bar";
    okno->BBold->setChecked(true);
    okno->HeightSpin->setValue(11);
    okno->hide();

    EXPECT_TRUE(okno->Memo->toPlainText().isEmpty());
    EXPECT_TRUE(okno->Memo->isReadOnly());
    EXPECT_TRUE(okno->FFonts->isHidden());
    EXPECT_FALSE(okno->BBold->isChecked());
    EXPECT_FALSE(okno->BSend->isHidden());
    EXPECT_FALSE(okno->LSend->isHidden());
    EXPECT_EQ(okno->OrientacjaWydruku, 0);
    EXPECT_EQ(okno->Memo->font().pointSize(), 11);
    QString value;
    EXPECT_EQ(ReadIni(QStringLiteral("FWyniki"), QStringLiteral("FRozmiar"), value, {}), QStringLiteral("11"));
    EXPECT_EQ(ReadIni(QStringLiteral("FWyniki"), QStringLiteral("FNazwa"), value, {}),
              okno->FontBox->currentFont().family());
}

TEST_F(WynikiTest, StartUpTakesTheFontFromTheSettingsAndASizeThatIsNoNumberGivesEight)
{
    WriteIni(QStringLiteral("FWyniki"), QStringLiteral("FNazwa"), QStringLiteral("DejaVu Sans Mono"));
    WriteIni(QStringLiteral("FWyniki"), QStringLiteral("FRozmiar"), QStringLiteral("duzy"));
    okno->HeightSpin->setValue(20);
    okno->PrzygotujPrzyStarcie();
    EXPECT_EQ(okno->Memo->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(okno->HeightSpin->value(), 8);
    EXPECT_EQ(okno->Memo->font().pointSize(), 8);
}

TEST_F(WynikiTest, WithoutASettingTheFontIsAFixedPitchOneTheSystemHas)
{
    okno->PrzygotujPrzyStarcie();
    const QString rodzina = okno->Memo->font().family();
    EXPECT_TRUE(QFontDatabase::families().contains(rodzina)) << rodzina.toStdString();
    EXPECT_TRUE(QFontInfo(okno->Memo->font()).fixedPitch()) << rodzina.toStdString();
}

} // namespace
} // namespace qx

namespace qx {
namespace {

TEST_F(WynikiTest, InWholeTextModeTheFontControlsFollowTheTextAtTheCaret)
{
    okno->PrzygotujPrzyStarcie();
    QTextCursor c(okno->Memo->document());
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
    plain.setFontPointSize(9);
    c.insertText(QStringLiteral("zwykły "), plain);
    QTextCharFormat header = plain;
    header.setFontWeight(QFont::Bold);
    header.setFontPointSize(16);
    c.insertText(QStringLiteral("NAGŁÓWEK"), header);
    okno->show();
    ASSERT_EQ(okno->TrybCzcionki(), 1);

    QTextCursor at = okno->Memo->textCursor();
    at.setPosition(10);
    okno->Memo->setTextCursor(at);
    EXPECT_TRUE(okno->BBold->isChecked());
    EXPECT_EQ(okno->HeightSpin->value(), 16);
    at.setPosition(3);
    okno->Memo->setTextCursor(at);
    EXPECT_FALSE(okno->BBold->isChecked());
    EXPECT_EQ(okno->HeightSpin->value(), 9);
    EXPECT_TRUE(messages.messages().isEmpty()) << "following the caret changes no font";
    EXPECT_EQ(okno->Memo->toPlainText(), QStringLiteral("zwykły NAGŁÓWEK"));
    okno->hide();
}

} // namespace
} // namespace qx
