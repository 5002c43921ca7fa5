// SPDX-License-Identifier: GPL-3.0-or-later
// The information desktop, the about and the what's-new windows on screen.
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "reports/help.h"
#include "shell/info/desktop_links.h"
#include "shell/info/ui/co_nowego.h"
#include "shell/info/ui/o_programie.h"
#include "shell/info/ui/panel_informacyjny.h"
#include "core/ui/url_opener.h"
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace qx;

class InfoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PokazujPulpit = true;
        previous_ = UstawOtwieraczAdresow([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        delete FPanelInformacyjny;
        UstawObszarPulpitu(nullptr);
        UstawOtwieraczAdresow(previous_);
        PokazujPulpit = true;
    }
    QList<QUrl> opened;
    OtwieraczAdresow previous_;
};

bool pogrubiony(const QToolButton* b) { return b->font().bold(); }
bool podkreslony(const QToolButton* b) { return b->font().underline(); }

TEST_F(InfoWindowsTest, CreationOpensTheNewsLinkAndClosingClearsTheAutoOpenFlag)
{
    TFPanelInformacyjny* panel = UtworzPulpitInformacyjny();
    ASSERT_EQ(panel, FPanelInformacyjny);
    EXPECT_EQ(UtworzPulpitInformacyjny(), panel);
    // The news page is offered in the pane; the browser starts only on a click.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(panel->Przegladarka()->toHtml().contains(
        QStringLiteral("https://www.tarnel-ortus.pl/aktualnosci?opr=akt&amp;prg=2&amp;nw=8.00.0")));
    EXPECT_TRUE(panel->StronaAktualnosci);
    for (QToolButton* b : panel->PrzyciskiOdnosnikow())
        EXPECT_EQ(pogrubiony(b), b == panel->PrzyciskOKodzie(QStringLiteral("akt")))
            << b->objectName().toStdString();
    EXPECT_TRUE(panel->CheckBox1()->isChecked());
    EXPECT_EQ(panel->PrzyciskOKodzie(QStringLiteral("zbr"))->text(),
              QStringLiteral("Serwis dla biur rachunkowych"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Pulpit informacyjny"));

    QPointer<TFPanelInformacyjny> guard(panel);
    QTest::mouseClick(panel->PrzyciskZamknij(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(FPanelInformacyjny, nullptr);
    EXPECT_FALSE(PokazujPulpit);
    PokazPulpitPoZmianieKontekstu();
    EXPECT_EQ(FPanelInformacyjny, nullptr);
    PokazPulpitInformacyjny();
    EXPECT_NE(FPanelInformacyjny, nullptr);
}

TEST_F(InfoWindowsTest, LinkWithHideAfterChoiceHidesTheColumn)
{
    TFPanelInformacyjny* panel = UtworzPulpitInformacyjny();
    panel->show();
    panel->SpeedButton14()->setChecked(true);
    opened.clear();
    QTest::mouseClick(panel->PrzyciskOKodzie(QStringLiteral("wpr")), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded),
              QStringLiteral("https://www.tarnel-ortus.pl/aktualnosci?opr=wpr&prg=2&nw=8.00.0"));
    EXPECT_FALSE(panel->StronaAktualnosci);
    EXPECT_FALSE(panel->Panel1()->isVisible());
    EXPECT_EQ(panel->SpeedButton8()->text(), QStringLiteral(">>"));
    QTest::mouseClick(panel->SpeedButton8(), Qt::LeftButton);
    EXPECT_TRUE(panel->Panel1()->isVisible());
    EXPECT_EQ(panel->SpeedButton8()->text(), QStringLiteral("<<"));

    // Without the toggle the column stays.
    panel->SpeedButton14()->setChecked(false);
    opened.clear();
    OtworzOdnosnikPulpitu(QStringLiteral("zbr"));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(panel->Panel1()->isVisible());
    EXPECT_TRUE(opened.last().toString().contains(QStringLiteral("opr=zbr")));
}

TEST_F(InfoWindowsTest, HoverUnderlinesAndClickMakesBoldOnlyThatButton)
{
    TFPanelInformacyjny* panel = UtworzPulpitInformacyjny();
    QToolButton* sms = panel->PrzyciskOKodzie(QStringLiteral("sms"));
    QToolButton* ihd = panel->PrzyciskOKodzie(QStringLiteral("ihd"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(sms, &enter);
    EXPECT_TRUE(podkreslony(sms));
    QCoreApplication::sendEvent(ihd, &enter);
    EXPECT_TRUE(podkreslony(ihd));
    EXPECT_FALSE(podkreslony(sms));
    panel->BitBtn1Click(sms);
    EXPECT_TRUE(pogrubiony(sms));
    EXPECT_FALSE(pogrubiony(panel->PrzyciskOKodzie(QStringLiteral("akt"))));
    EXPECT_TRUE(podkreslony(ihd));
    EXPECT_TRUE(opened.last().toString(QUrl::FullyEncoded)
                    .startsWith(QStringLiteral("https://www.tarnel-ortus.pl/ortus/sms?opr=sms&prg=2"
                                               "&nw=8.00.0&companyName=")));
}

TEST_F(InfoWindowsTest, LoneChildIgnoresCtrlF4ButEscClosesIt)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    UstawObszarPulpitu(&area);
    TFPanelInformacyjny* panel = UtworzPulpitInformacyjny();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(area.subWindowList().first()->isMaximized());
    QTest::keyClick(panel->Przegladarka(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(FPanelInformacyjny, panel);
    QTest::keyClick(panel->Przegladarka(), Qt::Key_Escape);
    EXPECT_EQ(FPanelInformacyjny, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());

    // Beside another child window Ctrl+F4 closes the desktop.
    area.addSubWindow(new QWidget)->show();
    panel = UtworzPulpitInformacyjny();
    QTest::keyClick(panel->CheckBox1(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(FPanelInformacyjny, nullptr);
}

TEST_F(InfoWindowsTest, SmsPagesOpenInTheBrowserTheSignUpAsAPostedForm)
{
    const TAktualnaFirma saved = AktualnaFirma;
    AktualnaFirma = {};
    AktualnaFirma.NazwaPelna = QStringLiteral("Nowa Firma");
    AktualnaFirma.Miejscowosc = QStringLiteral("Łódź");
    OtworzStroneLogowaniaSMS();
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://portal.infobip.com/login")));

    OtworzStroneRejestracjiSMS();
    AktualnaFirma = saved;
    const QUrl page = opened.last();
    ASSERT_TRUE(page.isLocalFile());
    QFile file(page.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("action=\"https://www.infobip.com/tarnel/signup\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"companyName\" value=\"Nowa Firma\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"city\" value=\"Łódź\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"opr\" value=\"sms\"")));
}

TEST_F(InfoWindowsTest, PageLinksStayWithTheDesktopAndLocalPagesShowInThePane)
{
    TFPanelInformacyjny* panel = UtworzPulpitInformacyjny();
    emit panel->Przegladarka()->highlighted(QUrl(QStringLiteral("https://h/nowe")));
    EXPECT_EQ(panel->OstatniStatus, QStringLiteral("https://h/nowe"));
    opened.clear();
    emit panel->Przegladarka()->anchorClicked(QUrl(QStringLiteral("https://h/nowe")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://h/nowe")));

    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("strona.html"));
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><p>Lokalna</p></body></html>");
    f.close();
    panel->OtworzStrone(QUrl::fromLocalFile(local).toString());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(panel->Przegladarka()->source(), QUrl::fromLocalFile(local));
    EXPECT_TRUE(panel->Przegladarka()->toPlainText().contains(QStringLiteral("Lokalna")));
}

TEST_F(InfoWindowsTest, AboutWindowLinks)
{
    RecordingPresenter presenter;
    QList<QUrl> help;
    const HelpOpener previousHelp = SetHelpOpener([&](const QUrl& url) {
        help << url;
        return true;
    });
    UstawFolderPomocy(QStringLiteral("/nonexistent-help"));
    auto* about = new TFAbout;
    EXPECT_EQ(about->windowTitle(), QStringLiteral("QX-PeLtO - Informacje"));
    EXPECT_TRUE(about->LName()->text().startsWith(NazwaProgramu + QStringLiteral(" - wersja 8.00.0, wydanie nr ")));
    EXPECT_FALSE(about->LParametry()->isVisibleTo(about));

    about->BOrtusWWWCick(about->Odnosnik(QStringLiteral("MCzytaj")));
    EXPECT_EQ(help.size(), 1);
    EXPECT_EQ(FPanelInformacyjny, nullptr);

    opened.clear();
    about->BOrtusWWWCick(about->Odnosnik(QStringLiteral("MWersje")));
    TFPanelInformacyjny* panel = FPanelInformacyjny;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://www.tarnel-ortus.pl/ortus/ksiega-podatkowa")));
    EXPECT_EQ(about->Odnosnik(QStringLiteral("MWersje"))->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    about->BOrtusWWWCick(about->Odnosnik(QStringLiteral("MZasadyAktualizacji")));
    EXPECT_EQ(FPanelInformacyjny, panel);
    EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://www.tarnel-ortus.pl/ORTUS/pl/146")));

    about->MailToClick(about->Odnosnik(QStringLiteral("EMSprzedaz")));
    EXPECT_EQ(opened.last().toString(), QStringLiteral("mailto:sprzedaz@tarnel-ortus.pl"));
    about->MSerwisClick(about->Odnosnik(QStringLiteral("MPobrania")));
    EXPECT_EQ(opened.last(),
              QUrl(QStringLiteral("http://www.signform.pl/index.php?a=showInfo&cont=pack_access")));

    about->show();
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_TRUE(about->isVisible());
    delete about;
    SetHelpOpener(previousHelp);
    UstawFolderPomocy(QString());
}

TEST_F(InfoWindowsTest, WhatsNewWindowExportsTheWholeTree)
{
    RecordingPresenter presenter;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("eksport.txt"));
    const auto previousBox = TFCoNowego::UstawOknoZapisu([&](QWidget*) { return name; });
    TFCoNowego window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Co nowego w programie QX-PeLtO"));
    EXPECT_TRUE(window.Label1()->text().startsWith(u'\n' + NazwaProgramu + QStringLiteral("\n\nWersja 8.00.0, wydanie nr ")));
    ASSERT_EQ(window.FT()->topLevelItemCount(), 2);
    EXPECT_EQ(window.FT()->topLevelItem(1)->childCount(), 34);
    EXPECT_TRUE(window.cbNiePokazuj()->isChecked());

    // Any node selected: the export starts at the first root.
    window.FT()->setCurrentItem(window.FT()->topLevelItem(1)->child(3));
    window.mEksportujWezelClick();
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<b>NOWO\x8c" "CI</b>\r\n\t"));
    EXPECT_TRUE(bytes.contains("\r\n\tWersja 7.500 z dnia 02.11.2009\r\n"));
    file.close();
    EXPECT_TRUE(presenter.messages().isEmpty());

    ASSERT_TRUE(QFile::setPermissions(name, QFile::ReadOwner));
    window.mEksportujWezelClick();
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages()[0].text, QStringLiteral("Nie mogę utworzyć pliku : ") + name);
    EXPECT_EQ(presenter.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(presenter.messages()[0].flags, 16);
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);

    TFCoNowego::UstawOknoZapisu([](QWidget*) { return QString(); });
    window.mEksportujWezelClick();
    EXPECT_EQ(presenter.messages().size(), 1);
    TFCoNowego::UstawOknoZapisu(previousBox);

    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
