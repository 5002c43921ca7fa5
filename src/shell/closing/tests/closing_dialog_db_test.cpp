// SPDX-License-Identifier: GPL-3.0-or-later
#include "rights_fixture.h"

#include "shell/closing/closing.h"
#include "shell/closing/closing_dialog.h"

#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace qx::test {
namespace {

class ClosingDialogTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        savedIni = qx::UserIni.FileName();
        qx::UserIni.SetFileName(dir.filePath(QStringLiteral("pelto.ini")));
    }
    void TearDown() override
    {
        qx::UserIni.SetFileName(savedIni);
        qx::Zamykanie().Kroki = {};
        RightsDbTest::TearDown();
    }
    QTemporaryDir dir;
    QString savedIni;
};

TEST_P(ClosingDialogTest, YesKeepsTheLastFirmAndOwnerAndWritesAutostopFalseWithTheBoxHidden)
{
    qx::UserIni.WriteBool(QStringLiteral("DATABASE"), QStringLiteral("Autostop"), true);
    qx::AktualnaFirma.Id = 5;
    qx::AktualnyUdzialowiec.Id = 6;
    QMainWindow owner;
    qx::TFClosing d(&owner, 120);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Zamykanie systemu QX-PeLtO"));
    ASSERT_NE(d.findChild<QLabel*>(), nullptr);
    EXPECT_EQ(d.findChild<QLabel*>()->text(), QStringLiteral("Czy zakończyć pracę z systemem QX-PeLtO ?"));
    bool hidden = false;
    QTimer::singleShot(0, &d, [&] {
        hidden = !d.CZatrzymaj()->isVisible();
        d.BYes()->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(qx::UserIni.ReadBool(QStringLiteral("DATABASE"), QStringLiteral("Autostop"), true));
    EXPECT_EQ(qx::UserIni.ReadString(QStringLiteral("Inne"), QStringLiteral("ListaOkienSzerokosc"), {}),
              QStringLiteral("120"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_FIRMY FROM RV_UZYTKOWNIK WHERE ID = 1")).toInt(), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_UDZIALOWCA FROM RV_UZYTKOWNIK WHERE ID = 1")).toInt(), 6);
}

TEST_P(ClosingDialogTest, NoRefusesTheCloseAndTheChildrenStayOpen)
{
    QMainWindow window;
    auto* mdi = new QMdiArea(&window);
    window.setCentralWidget(mdi);
    mdi->addSubWindow(new QWidget)->show();
    qx::ZainstalujOknoZamykania(&window, [] { return 40; });
    qx::TZamykanie z;
    z.Kroki = qx::Zamykanie().Kroki;
    QTimer::singleShot(0, &window, [] {
        if (auto* d = dynamic_cast<qx::TFClosing*>(QApplication::activeModalWidget()))
            d->BNo()->click();
    });
    EXPECT_FALSE(z.FormCloseQuery());
    EXPECT_EQ(mdi->subWindowList().size(), 1);
    QTimer::singleShot(0, &window, [] {
        if (auto* d = dynamic_cast<qx::TFClosing*>(QApplication::activeModalWidget()))
            d->BYes()->click();
    });
    EXPECT_TRUE(z.FormCloseQuery());
    QCoreApplication::processEvents();
    EXPECT_TRUE(mdi->subWindowList().isEmpty() || !mdi->subWindowList()[0]->isVisible());
}

// Closing with broken archive settings: the closing window's error box
// with the errors, no closing question, the children left open.
TEST_P(ClosingDialogTest, BrokenArchiveSettingsShowTheErrorBoxAndNoQuestion)
{
    QMainWindow window;
    auto* mdi = new QMdiArea(&window);
    window.setCentralWidget(mdi);
    mdi->addSubWindow(new QWidget)->show();
    qx::ZainstalujOknoZamykania(&window, [] { return 40; });
    ASSERT_TRUE(qx::Zamykanie().Kroki.PokazBlad) << "the closing window fills the error box";
    const qx::TOpcjeProgramu opcje = qx::OpcjeProgramu;
    qx::OpcjeProgramu.UruchomArchiwizator = 1;
    qx::OpcjeProgramu.AutoArchiwum = 1;
    qx::OpcjeProgramu.UsuwajArchiwa = 0;
    auto& a = qx::UslugiArchiwizacji;
    a.ObliczPozostaloDoArchiwizacji.podmien([](int& d, int& o) { d = o = 0; });
    a.SprawdzParametryArchiwizacji.podmien([] { return QStringList{QStringLiteral("Brak katalogu archiwum")}; });
    bool pytanie = false;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&] {
        if (auto* d = dynamic_cast<qx::TFClosing*>(QApplication::activeModalWidget())) {
            pytanie = true;
            d->BNo()->click();
        }
    });
    straz.start(10);
    qx::WyczyscNiewypelnioneHaki();
    qx::RecordingPresenter komunikaty;
    qx::TZamykanie z;
    z.Kroki = qx::Zamykanie().Kroki;
    z.Polaczono = true;
    EXPECT_FALSE(z.FormCloseQuery());
    straz.stop();
    qx::UslugiArchiwizacji = {};
    qx::OpcjeProgramu = opcje;
    EXPECT_FALSE(pytanie);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(komunikaty.messages()[0].flags & MB_ICONERROR, MB_ICONERROR);
    EXPECT_TRUE(komunikaty.messages()[0].text.contains(QStringLiteral("Brak katalogu archiwum")));
    EXPECT_NE(komunikaty.messages()[0].text, qx::NiedostepnaFunkcja);
    EXPECT_FALSE(qx::NiewypelnioneHaki().contains(QStringLiteral("Zamykanie.PokazBlad")));
    EXPECT_EQ(mdi->subWindowList().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, ClosingDialogTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
