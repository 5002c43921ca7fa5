// SPDX-License-Identifier: GPL-3.0-or-later
// The program run as main() runs it, driven through its real windows: the
// first start on a new database file, the login, a firm, logging in again
// (accepted and cancelled), and each way out, in ribbon and in classic
// mode. Each run must end with exit code 0 and leave no window behind; under
// the sanitizers a fault in the teardown ends the test program itself.
#include "app/program.h"
#include "app/registration_windows.h"
#include "program_driver.h"
#include "core/data/data_module.h"
#include "core/common/run_folder.h"
#include "core/data/scoped.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka_edit.h"
#include "core/login/administrator_dialog.h"
#include "core/login/known_databases.h"
#include "core/login/login_service.h"
#include "core/login/login_dialog.h"
#include "shell/closing/closing_dialog.h"
#include "shell/info/ui/o_programie.h"
#include "shell/main_window.h"
#include "shell/ribbon/ribbon_menu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <QToolButton>

#include <functional>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qx::test {
namespace {

constexpr int IdFirmyUruchomienia = 501;

// A book-keeping firm, as its card would store it, with the opening
// inventory of its working year (entering it asks nothing).
void dodajFirme(int id)
{
    DataM->ExecSql(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, RV_MIESIAC_AKTUALNY, "
                                  "PLATNIK_VAT, RV_HISTORIA) VALUES (%1, 'Alfa', 'Alfa sp. z o.o.', "
                                  "'2024-03-01', 1, 1)")
                       .arg(id));
    DataM->ExecSql(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) "
                                  "VALUES (%1, 2000, 1)")
                       .arg(id));
    DataM->ExecSql(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (%1, %1, '2024-01-01')").arg(id));
}

enum class Tryb { Wstazka, Klasyczny };
enum class Wyjscie { Menu, Escape, PrzyciskZamkniecia, PonowneWejscieAnulowane };

struct Przypadek {
    Tryb tryb;
    Wyjscie wyjscie;
    const char* nazwa;
};



// Everything under the folder that anybody but its owner may read, write
// or enter; the folder's count of files is in the first entry.
QStringList dostepneInnym(const QString& katalog)
{
    QStringList wynik;
    int pliki = 0;
    QDirIterator it(katalog, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(sciezka).constData(), &st) != 0 || S_ISLNK(st.st_mode))
            continue;
        ++pliki;
        if ((st.st_mode & 077) != 0)
            wynik << QStringLiteral("%1 (%2)").arg(sciezka).arg(st.st_mode & 0777, 0, 8);
    }
    if (pliki < 4)
        wynik.prepend(QStringLiteral("za mało plików: %1").arg(pliki));
    return wynik;
}

class ProgramRun : public ::testing::TestWithParam<Przypadek> {};

TEST_P(ProgramRun, FromTheFirstStartToTheExitEndsWithCodeZero)
{
    const Przypadek przypadek = GetParam();
    Srodowisko srodowisko;
    RecordingPresenter komunikaty;
    const QString plik = srodowisko.katalog.filePath(QStringLiteral("ksiegi.qxdb"));
    QString loginWDialoguAdministratora;
    bool klasyczneMenu = false;
    bool wstazkaPoPonownymWejsciu = false;
    int kontekstPoWyborzeFirmy = 0;
    bool oknoPoEscape = false;
    QString tytul;

    Kierowca k;
    // First start: the name typed at the login goes on to the
    // administrator's dialog; the name is taken trimmed.
    k.kroki << zaloguj(plik, QStringLiteral("Anna"), QString())
            << administrator(QStringLiteral("Anna "), &loginWDialoguAdministratora) << polaczono();
    k.kroki << zrob([&] {
        dodajFirme(IdFirmyUruchomienia);
        if (przypadek.tryb == Tryb::Klasyczny) {
            OpcjeSystemowe o;
            ZapiszOpcjeSystemowa(*DataM, o, QStringLiteral("NoweIkony"), 1, int(TypWartosci::Calkowita), 0, 0,
                                 AktualnyUzytkownik.Id);
        }
        FMain->ZmienKontekst(8, IdFirmyUruchomienia, true);
    });
    k.kroki << polaczono() << zrob([&] {
        kontekstPoWyborzeFirmy = FMain->RodzajKontekstu();
        ponowneWejscie();
    });
    // Logging in again with the trimmed name, as the administrator's dialog stored it.
    k.kroki << zaloguj(plik, QStringLiteral(" Anna "), Haslo) << polaczono() << zrob([&] {
        klasyczneMenu = FMain->menuBar()->isVisible();
        tytul = FMain->windowTitle();
        wstazkaPoPonownymWejsciu = shell::BiezacyRibbon() != nullptr;
    });
    switch (przypadek.wyjscie) {
    case Wyjscie::Menu:
        k.kroki << zrob([] {
            polecenieSystemowe(QStringLiteral("&Koniec pracy z programem"), QStringLiteral("mKoniecPracyZProgramem"));
        }) << potwierdzZamkniecie();
        break;
    case Wyjscie::Escape:
        k.kroki << zrob([&] {
            FMain->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(FMain));
            QTest::keyClick(FMain, Qt::Key_Escape);
        });
        // Neither menu binds Escape: the window stays, and goes by its button.
        k.kroki << zrob([&] {
            oknoPoEscape = FMain && FMain->isVisible();
            FMain->close();
        });
        k.kroki << potwierdzZamkniecie();
        break;
    case Wyjscie::PrzyciskZamkniecia:
        k.kroki << zrob([] { FMain->close(); }) << potwierdzZamkniecie();
        break;
    case Wyjscie::PonowneWejscieAnulowane:
        // Giving up the login of a re-login ends the program without a question.
        k.kroki << zrob([] { ponowneWejscie(); }) << anulujLogowanie();
        break;
    }

    uruchomZeSkryptem(k, 90);
    EXPECT_EQ(FMain, nullptr);
    EXPECT_EQ(DataM, nullptr);
    EXPECT_EQ(shell::BiezacyRibbon(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " " << w->windowTitle().toStdString();
    EXPECT_EQ(loginWDialoguAdministratora, QStringLiteral("Anna"));
    EXPECT_EQ(kontekstPoWyborzeFirmy, 8);
    EXPECT_FALSE(tytul.isEmpty() || tytul.contains(QStringLiteral("Windows"))) << tytul.toStdString();
    EXPECT_EQ(klasyczneMenu, przypadek.tryb == Tryb::Klasyczny);
    EXPECT_EQ(wstazkaPoPonownymWejsciu, przypadek.tryb == Tryb::Wstazka);
    if (przypadek.wyjscie == Wyjscie::Escape)
        EXPECT_TRUE(oknoPoEscape);
    // What the program made holds the books and the password hashes: only
    // its user may read it.
    const QStringList zrobione = dostepneInnym(srodowisko.katalog.path());
    EXPECT_TRUE(zrobione.isEmpty()) << zrobione.join(u' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_FALSE(QDir(srodowisko.katalog.path()).entryList({QStringLiteral("*.lock")}).size());
    for (const RecordedMessage& m : komunikaty.messages())
        ADD_FAILURE() << "komunikat: " << m.caption.toStdString() << ": " << m.text.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Tryby, ProgramRun,
    ::testing::Values(Przypadek{Tryb::Wstazka, Wyjscie::Menu, "WstazkaMenu"},
                      Przypadek{Tryb::Wstazka, Wyjscie::Escape, "WstazkaEscape"},
                      Przypadek{Tryb::Wstazka, Wyjscie::PrzyciskZamkniecia, "WstazkaPrzycisk"},
                      Przypadek{Tryb::Wstazka, Wyjscie::PonowneWejscieAnulowane, "WstazkaAnulowanie"},
                      Przypadek{Tryb::Klasyczny, Wyjscie::Menu, "KlasyczneMenu"},
                      Przypadek{Tryb::Klasyczny, Wyjscie::Escape, "KlasyczneEscape"},
                      Przypadek{Tryb::Klasyczny, Wyjscie::PrzyciskZamkniecia, "KlasycznePrzycisk"},
                      Przypadek{Tryb::Klasyczny, Wyjscie::PonowneWejscieAnulowane, "KlasyczneAnulowanie"}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// What a window shows cut: a button or a label narrower than its text
// needs, or the ribbon pushed out of its bar. Tool bar buttons that do not
// fit go whole into the bar's extension menu.
QStringList przyciete(QWidget* okno)
{
    QStringList wynik;
    for (QToolButton* b : okno->findChildren<QToolButton*>()) {
        if (!b->isVisible() || b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        if (qobject_cast<QMenu*>(b->parentWidget()))
            continue;
        if (b->width() < b->sizeHint().width())
            wynik << QStringLiteral("przycisk \"%1\" %2 < %3").arg(b->text()).arg(b->width()).arg(b->sizeHint().width());
    }
    // The ribbon is never pushed into its bar's extension menu.
    for (QToolBar* pasek : okno->findChildren<QToolBar*>(QStringLiteral("PasekWstazki"))) {
        for (QAction* a : pasek->actions()) {
            QWidget* w = pasek->widgetForAction(a);
            if (pasek->isVisible() && w && !w->isVisible())
                wynik << QStringLiteral("wstążka poza paskiem");
        }
    }
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        // A name shortened in the middle shows whole in its tooltip.
        if (!l->isVisible() || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()
            || l->toolTip() == l->text())
            continue;
        if (l->width() < l->sizeHint().width() - 1)
            wynik << QStringLiteral("etykieta \"%1\" %2 < %3").arg(l->text()).arg(l->width()).arg(l->sizeHint().width());
    }
    return wynik;
}

void zrzut(QWidget* okno, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("QX_SHOTS_DIR");
    if (katalog.isEmpty())
        return;
    QDir().mkpath(katalog);
    okno->grab().save(katalog + QStringLiteral("/first-") + nazwa + QStringLiteral(".png"));
}

// Both modes at 1024x768 and at 1920x1080, in a firm: nothing is cut, and
// the window does not widen itself when a tab is switched.
TEST(ProgramScreens, AtBothSizesInBothModesEveryTextShowsWhole)
{
    Srodowisko srodowisko;
    RecordingPresenter komunikaty;
    // A folder of some length, as an office keeps its books in.
    const QString folder = srodowisko.katalog.filePath(QStringLiteral("Dokumenty/Księgowość biura rachunkowego/2024"));
    QDir().mkpath(folder);
    const QString plik = folder + QStringLiteral("/ksiegi.qxdb");
    QString login;
    QStringList bledy;
    const auto obejrzyj = [&](const QString& tryb) {
        for (const QSize rozmiar : {QSize(1024, 768), QSize(1920, 1080)}) {
            FMain->showNormal();
            FMain->setGeometry(QRect(QPoint(0, 0), rozmiar));
            QTest::qWait(100);
            const QString nazwa = QStringLiteral("%1-%2x%3").arg(tryb).arg(rozmiar.width()).arg(rozmiar.height());
            if (FMain->size() != rozmiar)
                bledy << QStringLiteral("%1: okno ma %2x%3").arg(nazwa).arg(FMain->width()).arg(FMain->height());
            for (const QString& p : przyciete(FMain))
                bledy << nazwa + QStringLiteral(": ") + p;
            if (shell::RibbonMenu* r = shell::BiezacyRibbon()) {
                // Unfolded, so that every page's captions are seen.
                r->UstawMinimalizacje(false);
                for (int t = 0; t < shell::LiczbaZakladek; ++t) {
                    r->WybierzZakladke(t);
                    QTest::qWait(20);
                    if (FMain->width() != rozmiar.width())
                        bledy << QStringLiteral("%1: zakładka %2 poszerza okno do %3").arg(nazwa).arg(t).arg(FMain->width());
                    for (const QString& p : przyciete(FMain))
                        bledy << QStringLiteral("%1 zakładka %2: %3").arg(nazwa).arg(t).arg(p);
                }
                r->WybierzZakladke(1);
                QTest::qWait(20);
            }
            zrzut(FMain, nazwa);
        }
        // The About window's connection line (the database's folder is long).
        auto* oknoInformacji = new TFAbout(FMain);
        oknoInformacji->show();
        QTest::qWait(50);
        QLabel* linia = oknoInformacji->LParametry();
        if (!linia->isVisible() || linia->heightForWidth(linia->width()) > linia->height()
            || !linia->text().contains(QFileInfo(plik).absolutePath()))
            bledy << tryb + QStringLiteral(": linia połączenia \"%1\" %2x%3").arg(linia->text()).arg(linia->width()).arg(linia->height());
        for (const QString& p : przyciete(oknoInformacji))
            bledy << tryb + QStringLiteral(" (informacje): ") + p;
        oknoInformacji->close();
    };

    Kierowca k;
    k.kroki << zaloguj(plik, QStringLiteral("Anna"), QString()) << administrator(QStringLiteral("Anna"), &login)
            << polaczono();
    k.kroki << zrob([&] {
        dodajFirme(IdFirmyUruchomienia);
        FMain->ZmienKontekst(8, IdFirmyUruchomienia, true);
    });
    k.kroki << polaczono() << zrob([&] {
        obejrzyj(QStringLiteral("wstazka"));
        OpcjeSystemowe o;
        ZapiszOpcjeSystemowa(*DataM, o, QStringLiteral("NoweIkony"), 1, int(TypWartosci::Calkowita), 0, 0,
                             AktualnyUzytkownik.Id);
        ponowneWejscie();
    });
    k.kroki << zaloguj(plik, QStringLiteral("Anna"), Haslo) << polaczono()
            << zrob([&] { FMain->ZmienKontekst(8, IdFirmyUruchomienia, true); }) << polaczono() << zrob([&] {
                   obejrzyj(QStringLiteral("klasyczne"));
                   FMain->close();
               })
            << potwierdzZamkniecie();
    uruchomZeSkryptem(k, 120);
    EXPECT_TRUE(bledy.isEmpty()) << bledy.join(u'\n').toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// A caption a user reads carries the program's name, while servers and
// folders keep the application's.
TEST(ProgramNames, CaptionsCarryTheProgramsName)
{
    UstawNazwyProgramu();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("QX-Pelto"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("qxpelto"));
}

// The main window opens maximised the first time, afterwards where and as
// large as it was when closed.
TEST(MainWindowGeometry, FirstTimeMaximisedThenAsItWasClosed)
{
    UstawNazwyProgramu();
    registerProgramWindows();
    QSettings().remove(QStringLiteral("OknoGlowne/Geometria"));
    const QRect gdzie(60, 40, 900, 640);
    {
        TFMain okno;
        okno.PokazPrzyStarcie();
        QTest::qWait(50);
        EXPECT_TRUE(okno.isMaximized());
        okno.showNormal();
        okno.setGeometry(gdzie);
        QTest::qWait(50);
        okno.WymuszoneZamkniecie = true;
        okno.close();
    }
    TFMain okno;
    okno.PokazPrzyStarcie();
    QTest::qWait(50);
    EXPECT_FALSE(okno.isMaximized());
    EXPECT_EQ(okno.geometry().size(), gdzie.size());
    okno.WymuszoneZamkniecie = true;
    okno.close();
    QSettings().remove(QStringLiteral("OknoGlowne/Geometria"));
}

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// The databases known from before the program had its organisation name
// are offered as before: their list moves with the configuration folder.
// A run killed in the middle leaves its temporary folder (a copy of a
// database in it) and a file named for that case; the program's next start
// removes both, and leaves a live run's folder alone.
TEST(ProgramTemporaryFolders, TheNextStartRemovesWhatAKilledRunLeft)
{
    Srodowisko srodowisko;
    const QString tmp = srodowisko.katalog.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QByteArray dawnyTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const QString archiwum = srodowisko.katalog.filePath(QStringLiteral(".kopia.zip.0123abcd.tmp"));
    {
        QFile f(archiwum);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto* przebieg = new TFolderTymczasowyPrzebiegu();
        QFile kopia(przebieg->sciezka() + QStringLiteral("dane-1"));
        if (przebieg->UsunPoAwarii(archiwum).isEmpty() || !kopia.open(QIODevice::WriteOnly))
            ::_exit(1);
        kopia.write("kopia bazy");
        kopia.close();
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto foldery = [&] {
        return QDir(tmp).entryList({QStringLiteral("qxpelto-*")}, QDir::Dirs | QDir::Hidden);
    };
    ASSERT_EQ(foldery().size(), 1);
    const TFolderTymczasowyPrzebiegu zywy(tmp);
    Kierowca k;
    k.kroki << [&] {
        auto* d = modalne<LoginDialog>();
        if (!d)
            return false;
        QTimer::singleShot(0, d->cancelButton(), &QPushButton::click);
        return true;
    };
    uruchomZeSkryptem(k, 60);
    qputenv("TMPDIR", dawnyTmp);
    EXPECT_EQ(foldery(), QStringList{QFileInfo(zywy.sciezka().chopped(1)).fileName()});
    EXPECT_FALSE(QFileInfo::exists(archiwum));
}

TEST(ProgramFolders, TheFormerConfigurationFolderMovesAndItsDatabasesAreOffered)
{
    Srodowisko srodowisko;
    const QString dawny = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/qxpelto");
    QDir().mkpath(dawny);
    const QString baza = srodowisko.katalog.filePath(QStringLiteral("stare/ksiegi.qxdb"));
    KnownDatabases(dawny + QStringLiteral("/bazy_danych.ini"))
        .remember(db::ConnectionProfile::parse(QStringLiteral("sqlite:") + baza));
    QString oferowany;
    Kierowca k;
    k.kroki << [&] {
        auto* d = modalne<LoginDialog>();
        if (!d)
            return false;
        oferowany = d->fileBox()->currentText();
        QTimer::singleShot(0, d->cancelButton(), &QPushButton::click);
        return true;
    };
    uruchomZeSkryptem(k, 60);
    EXPECT_EQ(oferowany, QDir::toNativeSeparators(baza));
    EXPECT_FALSE(QFileInfo::exists(dawny));
    EXPECT_TRUE(QFileInfo::exists(KnownDatabases::defaultFileName()));
}

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// Qt's own buttons and dialogs in Polish once its translations are there;
// a folder without them leaves Qt's texts as they were.
TEST(QtTranslations, InstalledWhenTheFileExists)
{
    const auto anuluj = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const QString przed = anuluj();
    QTemporaryDir pusty;
    EXPECT_FALSE(ZainstalujTlumaczeniaQt(pusty.path()));
    EXPECT_EQ(anuluj(), przed);

    const QString systemowy = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    ASSERT_TRUE(QFileInfo::exists(systemowy + QStringLiteral("/qtbase_pl.qm"))) << "scripts/deps.sh installs it";
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(systemowy + QStringLiteral("/qtbase_pl.qm"), folder.filePath(QStringLiteral("qtbase_pl.qm"))));
    EXPECT_TRUE(ZainstalujTlumaczeniaQt(folder.path()));
    EXPECT_EQ(anuluj(), QStringLiteral("Anuluj"));
    // The program's own start installs them from Qt's folder.
    EXPECT_TRUE(ZainstalujTlumaczeniaQt());
    EXPECT_EQ(anuluj(), QStringLiteral("Anuluj"));
}

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

class BezAdministratora : public AdministratorPrompt {
public:
    std::optional<AdministratorCredentials> askAdministrator(const QString&) override { return std::nullopt; }
};

// A desktop logout (SIGTERM) or a closed terminal (SIGHUP) while a firm's
// card is being changed: the change is cancelled without a question, the
// last firm and the window's place are kept, the database is free again,
// and the run ends with 0.
class ProgramSignal : public ::testing::TestWithParam<int> {};

TEST_P(ProgramSignal, EndsLikeACloseWithoutQuestions)
{
    Srodowisko srodowisko;
    RecordingPresenter komunikaty;
    const QString plik = srodowisko.katalog.filePath(QStringLiteral("ksiegi.qxdb"));
    QString login;
    bool formatka = false;
    Kierowca k;
    k.kroki << zaloguj(plik, QStringLiteral("Anna"), QString()) << administrator(QStringLiteral("Anna"), &login)
            << polaczono() << zrob([] {
                   dodajFirme(IdFirmyUruchomienia);
                   FMain->ZmienKontekst(8, IdFirmyUruchomienia, true);
               })
            << polaczono() << zrob([] {
                   EditRecord(*DataM, 3, nullptr, &DataM->EditCommand, true, QString::number(IdFirmyUruchomienia), true);
               });
    k.kroki << [&] {
        auto* f = modalne<TFFormatkaEdit>();
        if (!f || !f->isVisible())
            return false;
        for (QLineEdit* e : f->findChildren<QLineEdit*>())
            if (e->isEnabled() && !e->isReadOnly() && e->text() == QStringLiteral("Alfa")) {
                e->setFocus();
                QTest::keyClicks(e, QStringLiteral(" zmieniona"));
                formatka = e->text() == QStringLiteral("Alfa zmieniona");
                break;
            }
        ::raise(GetParam());
        return true;
    };
    uruchomZeSkryptem(k, 90);
    EXPECT_TRUE(formatka);
    EXPECT_EQ(FMain, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " " << w->windowTitle().toStdString();
    for (const RecordedMessage& m : komunikaty.messages())
        ADD_FAILURE() << "komunikat: " << m.caption.toStdString() << ": " << m.text.toStdString();
    EXPECT_TRUE(QSettings().contains(QStringLiteral("OknoGlowne/Geometria")));

    {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("po_sygnale"));
        baza.setDatabaseName(plik);
        ASSERT_TRUE(baza.open());
        QSqlQuery q(baza);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT u.ID_FIRMY, f.NAZWA FROM RV_UZYTKOWNIK u, FIRMA f "
                                          "WHERE u.NAZWA = 'Anna' AND f.ID_FIRMY = 501")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), IdFirmyUruchomienia);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("Alfa"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("po_sygnale"));
    DatabaseChoice wybor;
    wybor.profile.engine = db::Engine::SQLite;
    wybor.profile.sqlitePath = plik;
    BezAdministratora bez;
    const LoginResult r = LogIn(wybor, QStringLiteral("Anna"), Haslo, bez);
    EXPECT_EQ(r.status, LoginResult::Status::LoggedIn) << r.message.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, ProgramSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// A home folder that cannot be written: the login says so in Polish and
// the user chooses the folder of the new database; nothing is made in the
// current folder, and the close tells of the settings file once at most.
TEST(ProgramReadOnlyHome, TheUserChoosesTheDatabaseFolder)
{
    Srodowisko srodowisko;
    const QString dom = srodowisko.katalog.filePath(QStringLiteral("dom"));
    ASSERT_TRUE(QDir().mkpath(dom));
    for (const char* zmienna : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(zmienna);
    qputenv("HOME", dom.toLocal8Bit());
    ASSERT_TRUE(QFile::setPermissions(dom, QFile::ReadOwner | QFile::ExeOwner));
    const QString folder = srodowisko.katalog.filePath(QStringLiteral("wybrany"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList wBiezacym = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    RecordingPresenter komunikaty;
    QString oferowany;
    QString login;
    Kierowca k;
    k.kroki << [&] {
        auto* d = modalne<QFileDialog>();
        if (!d)
            return false;
        // The folder opened and nothing typed: the folder itself is chosen.
        d->setDirectory(folder);
        QTimer::singleShot(0, d, &QDialog::accept);
        return true;
    };
    k.kroki << [&] {
        // Once the folder dialog's loop has given its answer.
        auto* d = modalne<LoginDialog>();
        if (!d || d->fileBox()->currentText().isEmpty())
            return false;
        oferowany = QDir::fromNativeSeparators(d->fileBox()->currentText());
        return true;
    };
    k.kroki << zaloguj(folder + QStringLiteral("/qxpelto.qxdb"), QStringLiteral("Anna"), QString())
            << administrator(QStringLiteral("Anna"), &login) << polaczono() << zrob([] { FMain->close(); })
            << potwierdzZamkniecie();
    uruchomZeSkryptem(k, 90);
    QFile::setPermissions(dom, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(oferowany, folder + QStringLiteral("/qxpelto.qxdb"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/qxpelto.qxdb")));
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), wBiezacym);
    int folderDanych = 0;
    int plikUstawien = 0;
    for (const RecordedMessage& m : komunikaty.messages()) {
        if (m.text.startsWith(QStringLiteral("Nie można utworzyć folderu danych programu ")))
            ++folderDanych;
        else if (m.text.contains(QStringLiteral("Nie można zapisać pliku ustawień")))
            ++plikUstawien;
        else
            ADD_FAILURE() << "komunikat: " << m.caption.toStdString() << ": " << m.text.toStdString();
    }
    EXPECT_EQ(folderDanych, 1);
    EXPECT_LE(plikUstawien, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// The services' hourglass shows once the program's windows are registered,
// and a block nested in another puts back what the outer one set.
TEST(ProgramWaitCursor, TheServicesHourglassShowsAndComesOff)
{
    registerProgramWindows();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        const TWaitCursor kursor;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            const TWaitCursor wewnetrzny;
        }
        EXPECT_NE(QApplication::overrideCursor(), nullptr) << "an inner block puts back the outer one's";
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qx::test
