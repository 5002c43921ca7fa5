// SPDX-License-Identifier: GPL-3.0-or-later
// The users, rights and locking windows on a program database: the users
// window's guard, what the windows show and save. With QX_SHOTS set to a
// folder each window is also saved there as a picture.
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "firms/users_groups.h"
#include "firms_ui/users_lists.h"
#include "firms_ui/users_windows.h"
#include "firms_ui/configuration_window.h"
#include "core/settings/program_options.h"
#include "core/settings/ini_options.h"
#include "core/settings/user_files.h"
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include "rights_fixture.h"
#include "shell/menu/menu_commands.h"
#include "firms/configuration.h"
#include "framework/progress/progress.h"
#include "framework/browser/document_history.h"
#include "app/registration_windows.h"
#include <QDateTime>
#include "shell/ribbon/ribbon_menu.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace qx::test {
namespace {

// Drives the users, rights, locking, user card and configuration windows against a program
// database, once for each engine that engines() returns. The fixture sets up an administrator, an
// ordinary user, a named group and two firms; the tests then work the widgets as a user would and
// check widgets, recorded messages and stored rows. RecordingPresenter collects messages so that
// they can be compared with the expected text. ZapisPostepu takes the place of the progress
// display and ConfigurationFiles moves the settings files to a temporary folder, both for the
// length of a scope. Tests that change other globals, such as AktualnyRok, put them back at their
// end.
constexpr int Admin = 1000001;

// Row counts expected in the tests rest on this data: user Admin in group 1, user 2001 in group 2,
// firms 501 and 502. Another user, group or firm added here changes those counts.
class UsersWindows : public RightsDbTest {
protected:
    // The base set-up goes first because the statements below need its database. The login comes
    // after the inserts, so whatever it reads about the user and the groups is already there.
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(Admin, {1});
        addUser(2001, {2});
        exec(QStringLiteral("UPDATE RV_UZYTKOWNIK SET NAZWISKO = 'Kowalska', IMIE = 'Ewa' WHERE ID = 2001"));
        // An UPDATE, so group 2 must exist by now. Without that row nothing would change here and
        // the checks on the group's name would fail.
        exec(QStringLiteral("UPDATE RV_GRUPA SET NAZWA = 'Księgowość', OPIS = 'Biuro' WHERE ID = 2"));
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (501, 'Alfa sp. z o.o.', 1), "
                            "(502, 'Beta s.c.', 1)"));
        login(Admin);
        AktualnyUzytkownik.Login = QStringLiteral("u1000001");
    }
    // Pictures are taken for SQLite alone, so a run over several engines does not write the same
    // file again and again. The file name is prefix, name and .png: name "sms" with prefix
    // "config-" gives config-sms.png.
    void shot(QWidget& w, const char* name, const char* prefix = "users-")
    {
        const QByteArray folder = qgetenv("QX_SHOTS");
        if (folder.isEmpty() || GetParam() != qx::db::Engine::SQLite)
            return;
        // The window is shown and its pending events are handled before the grab, so the layout
        // has settled when the picture is taken.
        w.show();
        QApplication::processEvents();
        w.grab().save(QString::fromLocal8Bit(folder) + u'/' + QString::fromLatin1(prefix) + QString::fromLatin1(name)
                      + QStringLiteral(".png"));
        try {
            w.hide();
        } catch (const std::exception&) {
            // A resizable window keeps its place in a settings file tests lack.
        }
    }
};

TEST_P(UsersWindows, OnlyAdministratorsOpenTheUsersWindowWhateverTheWay)
{
    // Replaces the administrator's login from the fixture. User 2001 belongs to group 2 only, so
    // the guard must throw before the window is built; otherwise the modal exec() would be reached
    // and the test would wait there.
    login(2001);
    RecordingPresenter presenter;
    try {
        firms_ui::OtworzUzytkownikow(nullptr);
        ADD_FAILURE() << "okno otwarte";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), firms::KomunikatTylkoDlaAdministratora);
    }
}

TEST_P(UsersWindows, UsersWindowShowsUsersAndTheirGroups)
{
    firms_ui::TFUzytkownicy okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Definiowanie grup i użytkowników"));
    ASSERT_EQ(okno.Uzytkownicy->rowCount(), 2);
    // Moving to the user's row refills both group lists through the selection signal. Of the two
    // groups, 2 lands on the assigned side and 1 on the available side, hence one row in each.
    okno.Uzytkownicy->UstawNaId(2001);
    EXPECT_EQ(okno.GrupyPrzydzielone->rowCount(), 1);
    EXPECT_EQ(okno.GrupyPrzydzielone->item(0, 0)->text(), QStringLiteral("Księgowość"));
    EXPECT_EQ(okno.GrupyDostepne->rowCount(), 1);
    shot(okno, "window");
    // The group tab reads its member lists when it comes to the front. Group 1 has the
    // administrator as its single member.
    okno.Zakladki->setCurrentIndex(1);
    okno.Grupy->UstawNaId(1);
    EXPECT_EQ(okno.UzytkownicyPrzydzieleni->rowCount(), 1);
    shot(okno, "groups");
}

TEST_P(UsersWindows, RightsTreeRefusesAConditionalNodeWithoutAFirm)
{
    firms_ui::TFKonfiguracjaUprawnien okno(nullptr, 2, QStringLiteral("Księgowość"));
    auto* drzewo = okno.DrzewoProUprawnien;
    ASSERT_GT(drzewo->topLevelItemCount(), 0);
    // Znajdz gives an index into Drzewo.Wezly, and each tree item carries that index under
    // Qt::UserRole. The loop uses it to get from the model's node to its item in the widget.
    const int fm = okno.Drzewo.Znajdz(QStringLiteral("RV.Fm"));
    ASSERT_GE(fm, 0);
    QTreeWidgetItem* wezel = nullptr;
    for (int i = 0; i < drzewo->topLevelItemCount(); ++i)
        if (drzewo->topLevelItem(i)->data(0, Qt::UserRole).toInt() == fm)
            wezel = drzewo->topLevelItem(i);
    ASSERT_TRUE(wezel);
    drzewo->setCurrentItem(wezel);
    // The button is picked by its position among the window's radio buttons, so one created before
    // it would shift the index 2.
    okno.findChildren<QRadioButton*>()[2]->click();   // "Dostęp warunkowy"
    // Put in place before the selection moves, so a message about the refusal goes to the
    // recorder.
    RecordingPresenter presenter;
    // Any other top-level node serves as the target: item 1 when the node is itself item 0,
    // otherwise item 0. No firm is ticked yet, so the selection has to come back to the node.
    drzewo->setCurrentItem(drzewo->topLevelItem(0) == wezel ? drzewo->topLevelItem(1) : drzewo->topLevelItem(0));
    EXPECT_EQ(drzewo->currentItem(), wezel);
    auto* firmy = okno.findChildren<QListWidget*>()[0];
    ASSERT_EQ(firmy->count(), 2);
    firmy->item(0)->setCheckState(Qt::Checked);
    wezel->setExpanded(true);
    shot(okno, "rights");
    // The same kind of move succeeds once a firm is ticked, and leaving the node is what writes
    // the ticked ids to the model. Firm 501 is stored as the text "501".
    drzewo->setCurrentItem(wezel->child(0));
    EXPECT_EQ(okno.Drzewo.Wezly[size_t(fm)].Lista, QStringList{QStringLiteral("501")});
}

TEST_P(UsersWindows, LockingGridShowsTheSummaryAndSaves)
{
    // Firm 501 is locked for January and February 2024, firm 502 for January. The summary in row 0
    // therefore shows January as checked, both firms having it, and February as partly checked,
    // one of two.
    exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (CzyFirma, IDFirmy, Data) VALUES (1, 501, '2024-01-01'), "
                        "(1, 501, '2024-02-01'), (1, 502, '2024-01-01')"));
    // Month m stands in column m + 1, so month 3 puts the cursor in column 4. Firm 502 is in row
    // 2, below the summary and firm 501.
    firms_ui::TFBlokowanieOkresowG okno(nullptr, true, 2024, 502, 3);
    ASSERT_EQ(okno.ft->rowCount(), 3);
    EXPECT_EQ(okno.ft->horizontalHeaderItem(0)->text(), QStringLiteral("Firma"));
    EXPECT_EQ(okno.ft->item(0, 2)->checkState(), Qt::Checked);
    EXPECT_EQ(okno.ft->item(0, 3)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(okno.ft->currentRow(), 2);
    EXPECT_EQ(okno.ft->currentColumn(), 4);
    okno.ft->item(2, 13)->setCheckState(Qt::Checked);   // Beta, December
    // The summary must follow the tick at once, before any save: December is now locked for one
    // firm of two.
    EXPECT_EQ(okno.ft->item(0, 13)->checkState(), Qt::PartiallyChecked);
    shot(okno, "locks");
    okno.Zatwierdz();
    // January was there and December is new, which makes two rows for firm 502. A save that lost
    // either month would give one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_BLOKOWANIE_OKRESOW WHERE IDFirmy = 502")).toInt(), 2);
}

// The user card's "Historia logowań" reads the user's own logins and
// logouts when first shown, under the legend of logins and logouts.
class UserCardHistory : public UsersWindows {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        UsersWindows::SetUp();
    }
};

TEST_P(UserCardHistory, TheLoginHistoryTabShowsTheUsersOwnLoginsWhenFirstShown)
{
    // Adds one history row at eight o'clock on the given day of March 2026. The object is bound
    // twice, as the record concerned and as the acting user, because a login concerns the user who
    // makes it.
    const auto wpis = [&](int typ, int operacja, int obiekt, int dzien) {
        exec(QStringLiteral("INSERT INTO RV_HISTORIA (IDTypu, TypOperacji, IDOryginalu, IDUzytkownika, DataModyfikacji) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {typ, operacja, obiekt, obiekt, QDateTime(QDate(2026, 3, dzien), QTime(8, 0, 0))});
    };
    wpis(18, 0, 2001, 1);    // logged in
    wpis(18, -1, 2001, 1);   // logged out
    wpis(18, 0, Admin, 2);   // another user
    wpis(3, 0, 2001, 3);     // a firm of the same number
    firms_ui::TFUzytkownik karta(nullptr, 2001);
    // The tab is found by its title, so moving tabs about does not break the test; -1 means that
    // no tab has that title.
    int zakladka = -1;
    for (int i = 0; i < karta.Zakladki->count(); ++i)
        if (karta.Zakladki->tabText(i) == QStringLiteral("Historia logowań"))
            zakladka = i;
    ASSERT_GE(zakladka, 0);
    EXPECT_EQ(karta.Zakladki->widget(zakladka), karta.TabSheet1);
    // Checked before the tab changes, to show that building the card does not read the history.
    EXPECT_FALSE(karta.FrHistoriaDokumentu1->Wczytana());
    karta.Zakladki->setCurrentIndex(zakladka);
    EXPECT_TRUE(karta.FrHistoriaDokumentu1->Wczytana());
    EXPECT_EQ(karta.FrHistoriaDokumentu1->TypHistorii(), 18);
    // Two of the four rows fit: the row of the other user has a different object, and the row of
    // type 3 shares the number 2001 but not the type.
    EXPECT_EQ(karta.FrHistoriaDokumentu1->Wiersze(), 2);
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
    // child here, as the card has not been shown yet.
    EXPECT_TRUE(karta.FrHistoriaDokumentu1->LWprowadzenie->isHidden());
    EXPECT_TRUE(karta.FrHistoriaDokumentu1->IWprowadzenie->isHidden());
    EXPECT_EQ(karta.FrHistoriaDokumentu1->LModyfikacja->text(), QStringLiteral("Lgowanie"));
    EXPECT_EQ(karta.FrHistoriaDokumentu1->LUsuniecie->text(), QStringLiteral("Wylogowanie"));
    shot(karta, "card-history");
}

// Parameters are given per suite, so the derived fixture needs a line of its own; it runs its own
// test and not those of UsersWindows.
INSTANTIATE_TEST_SUITE_P(Db, UserCardHistory, ::testing::ValuesIn(engines()), engineName);

// What the progress display was asked to show during a save.
class ZapisPostepu : public WidokPostepu {
public:
    // Installs itself for its lifetime and remembers the view it replaced. Recorders that overlap
    // must be destroyed in the reverse order of their making, or the wrong view would be put back.
    ZapisPostepu() : poprzedni_(Postep().Widok()) { Postep().UstawWidok(this); }
    ~ZapisPostepu() override { Postep().UstawWidok(poprzedni_); }
    // A new display starts the step count again but leaves Ukryto alone, so Ukryto means hidden at
    // least once since this object was made.
    void Pokazany(const StanPostepu& stan) override
    {
        Tytul = stan.Tytul;
        Maksimum = stan.Maksimum;
        Krokow = 0;
    }
    // Keeps the latest position, not the number of calls.
    void Zmieniony(const StanPostepu& stan) override { Krokow = stan.Pozycja; }
    void Ukryty() override { Ukryto = true; }
    QString Tytul;
    // Stays -1 until the display is shown, so a save without a progress window cannot match an
    // expected maximum.
    int Maksimum = -1;
    int Krokow = 0;
    bool Ukryto = false;

private:
    // Borrowed: it has to outlive this object, which does not delete it.
    WidokPostepu* poprzedni_;
};

// The rights and the locks are saved under the progress window with their
// own texts: one step per tree node, one per firm with a lock; hidden after.
TEST_P(UsersWindows, RightsAndLocksAreSavedUnderTheProgressWindow)
{
    exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (CzyFirma, IDFirmy, Data) VALUES (1, 501, '2024-01-01')"));
    {
        firms_ui::TFKonfiguracjaUprawnien okno(nullptr, 2, QStringLiteral("Księgowość"));
        // Counted before the save, so the expected number of steps comes from the tree and not
        // from the progress display under test.
        const int wezly = int(okno.Drzewo.KolejnoscDrzewa().size());
        ASSERT_GT(wezly, 1);
        // Made after the window, so it records what Zatwierdz() shows and nothing from the
        // window's loading.
        ZapisPostepu postep;
        okno.Zatwierdz();
        EXPECT_EQ(postep.Tytul, QStringLiteral("Zapis struktur uprawnień w bazie..."));
        EXPECT_EQ(postep.Maksimum, wezly);
        EXPECT_EQ(postep.Krokow, wezly);
        EXPECT_TRUE(postep.Ukryto);
    }
    {
        firms_ui::TFBlokowanieOkresowG okno(nullptr, true, 2024, 502, 3);
        ASSERT_EQ(okno.ft->rowCount(), 3);
        okno.ft->item(2, 13)->setCheckState(Qt::Checked);   // Beta, December
        ZapisPostepu postep;
        okno.Zatwierdz();
        EXPECT_EQ(postep.Tytul, QStringLiteral("Trwa zapisywanie okresów blokowanych..."));
        // Firm 501 has a lock from the start and firm 502 gets one with the tick, so the save
        // takes two steps.
        EXPECT_EQ(postep.Maksimum, 2);
        EXPECT_EQ(postep.Krokow, 2);
        EXPECT_TRUE(postep.Ukryto);
    }
    // Read from the shared progress object after both recorders are gone, so it does not depend on
    // what they noted.
    EXPECT_FALSE(Postep().Stan().Widoczny);
}

// The configuration window's settings files in a folder of the test's own.
class ConfigurationFiles {
public:
    // The old variable is read in the initialiser, before the body overwrites it. The temporary
    // folder exists by then and is removed after the destructor's body, when UserIni no longer
    // names a file in it.
    ConfigurationFiles() : xdg_(qgetenv("XDG_CONFIG_HOME"))
    {
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    }
    ~ConfigurationFiles()
    {
        // Saving in the configuration window changes this global, so it goes back to its defaults
        // and the next test does not inherit the choices.
        OpcjeProgramu = {};
        UserIni.SetFileName(QString());
        // qgetenv gives an empty array both for a variable that is unset and for one that is
        // empty, so both end up unset.
        if (xdg_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", xdg_);
    }
    QTemporaryDir folder;

private:
    QByteArray xdg_;
};

TEST_P(UsersWindows, ConfigurationWindowOpensOnItsPageRefusesEqualSeparatorsAndStoresThePurgeDays)
{
    ConfigurationFiles pliki;
    // The options are read before the window is built; the test also takes the current icon set
    // from them.
    ReadSystemOptions(*dm);
    {
        firms_ui::TFKonfiguracja okno(nullptr, 13);
        EXPECT_EQ(okno.Strony->currentIndex(), 13);
        EXPECT_EQ(okno.ftDrzewoOpcji->currentItem()->text(0), QStringLiteral("Wysyłka SMS"));
        okno.PokazStrone(2);
        shot(okno, "configuration");
        okno.rgRodzajIkon->button(1)->click();
        shot(okno, "configuration-toolbars");
        // Goes back to the stored icon set after the picture, so the restart message looked for
        // below comes from the later, deliberate change.
        okno.rgRodzajIkon->button(OpcjeProgramu.NoweIkony)->click();
        RecordingPresenter presenter;
        // The same comma in both fields makes the save stop with a message. The window object
        // remains usable, and the second save below starts from it.
        okno.eSeparatorListy->setText(QStringLiteral(","));
        okno.eSeparatorDziesietny->setText(QStringLiteral(","));
        okno.Zatwierdz();
        ASSERT_FALSE(presenter.messages().isEmpty());
        EXPECT_EQ(presenter.messages().first().text,
                  QStringLiteral("Separatory przy eksporcie do pliku CSV nie mogą być takie same !"));
        okno.eSeparatorListy->setText(QStringLiteral(";"));
        okno.cbUsuwajZadania->setChecked(false);
        okno.seDniZadan->setValue(30);
        // Chooses a set that surely differs from the current one: 2 becomes 1, anything else
        // becomes 2. Without a real change there would be no reason for the restart message.
        okno.rgRodzajIkon->button(OpcjeProgramu.NoweIkony == 2 ? 1 : 2)->click();
        okno.Zatwierdz();
        EXPECT_EQ(okno.result(), mrOk);
        bool restart = false;
        // The recorder still holds the refusal from the first save, so the whole list is searched
        // and the position of the message does not matter.
        for (const auto& m : presenter.messages())
            restart = restart || m.text.startsWith(QStringLiteral("Musisz ponownie uruchomić program"));
        EXPECT_TRUE(restart);
    }
    // One option holds both the number of days and the switch: 30 days with the box cleared is
    // stored as -30, the minus sign meaning off.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE "
                                    "NazwaOpcji = 'UsuwajZadaniaZatwierdzonePoNDniach'")).toString(),
              QStringLiteral("-30"));
    // Reads the value back the other way: a fresh window must split -30 into a cleared box and 30
    // days.
    firms_ui::TFKonfiguracja znowu(nullptr, 9);
    EXPECT_FALSE(znowu.cbUsuwajZadania->isChecked());
    EXPECT_EQ(znowu.seDniZadan->value(), 30);
}

TEST_P(UsersWindows, ArchivingPagesShowTheirFramesOnceRegistered)
{
    {
        // With no factory registered, the slot of page 11 holds a label with the text for an
        // unavailable function.
        firms_ui::TFKonfiguracja okno(nullptr, 11);
        auto* tekst = dynamic_cast<QLabel*>(okno.RamkiStron[1]);
        ASSERT_TRUE(tekst);
        EXPECT_EQ(tekst->text(), qx::NiedostepnaFunkcja);
    }
    // Set between two windows, because the second one must pick it up while being built. It serves
    // page 11 and returns null for the rest, for which the window falls back to a label, as slot 0
    // shows.
    firms_ui::RamkiArchiwizacji.Utworz = [](int strona, QWidget* rodzic) -> QWidget* {
        if (strona != 11)
            return nullptr;
        auto* w = new QWidget(rodzic);
        w->setObjectName(QStringLiteral("RamkaParametrowArchiwizacji"));
        return w;
    };
    {
        firms_ui::TFKonfiguracja okno(nullptr, 11);
        EXPECT_EQ(okno.RamkiStron[1]->objectName(), QStringLiteral("RamkaParametrowArchiwizacji"));
        EXPECT_TRUE(dynamic_cast<QLabel*>(okno.RamkiStron[0]));
    }
    // The factory is global, so it is cleared for the tests that follow.
    firms_ui::RamkiArchiwizacji = {};
}

TEST_P(UsersWindows, ScreenshotFolderIsTakenOnlyWhereTheProgramMayWrite)
{
    ConfigurationFiles pliki;
    ReadSystemOptions(*dm);
    firms_ui::TFKonfiguracja okno(nullptr, 6);
    const QString dobry = pliki.folder.filePath(QStringLiteral("zrzuty"));
    QDir().mkpath(dobry);
    const QString zablokowany = pliki.folder.filePath(QStringLiteral("tylko-do-odczytu"));
    QDir().mkpath(zablokowany);
    QFile::setPermissions(zablokowany, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Found out by trying: true means that this account can write in spite of the missing
    // permission, and the case for that folder is then skipped.
    const bool rootPisze = qx::firms::SprawdzPrawoZapisuWKatalogu(zablokowany);
    okno.eKatalogZrzutow->setText(QStringLiteral("/stary"));
    QString tytul, start, odpowiedz;
    // Stands in for the folder dialog. It notes the title and the starting folder, and answers
    // with odpowiedz, captured by reference so that each case can set another answer before its
    // click.
    okno.WybierzFolder = [&](QWidget*, const QString& t, const QString& s) {
        tytul = t;
        start = s;
        return odpowiedz;
    };
    RecordingPresenter presenter;
    // The cases run in this order on one window, and each begins with the folder the one before it
    // left: the old path survives the cancel, then dobry is taken, and both refusals leave dobry
    // in place.
    struct Przypadek {
        QString wybrany, wynik, komunikat;
    } przypadki[] = {
        {QString(), QStringLiteral("/stary"), QString()},   // cancelled
        {dobry, dobry, QString()},
        {zablokowany, dobry, QStringLiteral("Brak wystarczających uprawnień do folderu ") + zablokowany},
        {pliki.folder.filePath(QStringLiteral("nie-ma")), dobry,
         QStringLiteral("Brak wystarczających uprawnień do folderu ") + pliki.folder.filePath(QStringLiteral("nie-ma"))},
    };
    for (const auto& p : przypadki) {
        if (rootPisze && p.wybrany == zablokowany)
            continue;   // permissions do not bind the superuser
        // Read before the click, since the dialog must start from the folder the field held at
        // that moment.
        const QString przed = okno.eKatalogZrzutow->text();
        presenter.clear();
        odpowiedz = p.wybrany;
        okno.bbKatalogZrzutow->click();
        EXPECT_EQ(tytul, QStringLiteral("Wskaż folder, w którym będą przechowywane zrzuty ekranów"));
        EXPECT_EQ(start, przed);
        EXPECT_EQ(okno.eKatalogZrzutow->text(), p.wynik) << p.wybrany.toStdString();
        if (p.komunikat.isEmpty()) {
            EXPECT_TRUE(presenter.messages().isEmpty());
        } else {
            ASSERT_EQ(presenter.messages().size(), 1);
            EXPECT_EQ(presenter.messages().first().text, p.komunikat);
            EXPECT_EQ(presenter.messages().first().caption, QStringLiteral("Błąd"));
        }
    }
    okno.eKatalogZrzutow->clear();
    odpowiedz.clear();
    okno.bbKatalogZrzutow->click();
    EXPECT_FALSE(start.isEmpty());   // an empty field starts in the user's documents
    okno.eKatalogZrzutow->setText(dobry);
    shot(okno, "monitoring", "config-");
    // Gives the write permission back before the temporary folder is removed with its contents.
    QFile::setPermissions(zablokowany, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_P(UsersWindows, SchemaAndInfoBipButtonsCallTheirSubsystemsOrSayTheyAreNotAvailable)
{
    ConfigurationFiles pliki;
    ReadSystemOptions(*dm);
    OpcjeProgramu.UzywajEDeklaracji = 1;
    // A copy to put back at the end. With the services emptied, each of the three buttons has to
    // say that its function is not available.
    auto uslugi = qx::firms::UslugiKonfiguracji;
    qx::firms::UslugiKonfiguracji = {};
    // In place before the window is built, so a message raised while opening would be caught by
    // the check that follows.
    RecordingPresenter presenter;
    {
        firms_ui::TFKonfiguracja okno(nullptr, 8);
        EXPECT_TRUE(presenter.messages().isEmpty());   // nothing to prepare on show, and no message
        EXPECT_TRUE(okno.btWymusTworzeniePlikow->isEnabled());
        for (QPushButton* b : {okno.btWymusTworzeniePlikow, okno.btnZalogujSieDoInfoBIP, okno.btnZarejestrujSieWInfoBIP}) {
            presenter.clear();
            b->click();
            ASSERT_EQ(presenter.messages().size(), 1) << b->text().toStdString();
            EXPECT_EQ(presenter.messages().first().text, qx::NiedostepnaFunkcja);
        }
        okno.cbUzywajEDeklaracji->click();
        EXPECT_FALSE(okno.btWymusTworzeniePlikow->isEnabled());
    }
    QList<bool> wymuszenia;
    QStringList strony;
    // The three callbacks refer to local variables of this test, so they must not stay registered
    // after it; the last line replaces them.
    qx::firms::UslugiKonfiguracji.PrzygotujWzorceEDeklaracji = [&](bool wymus) { wymuszenia << wymus; };
    qx::firms::UslugiKonfiguracji.OtworzStroneLogowaniaSMS = [&] { strony << QStringLiteral("logowanie"); };
    qx::firms::UslugiKonfiguracji.OtworzStroneRejestracjiSMS = [&] { strony << QStringLiteral("rejestracja"); };
    {
        firms_ui::TFKonfiguracja okno(nullptr, 13);
        // The window opens on page 13 here, yet the templates are prepared, so this does not wait
        // for page 8 to be visited.
        EXPECT_EQ(wymuszenia, QList<bool>{false});   // prepared on show, not forced
        okno.btWymusTworzeniePlikow->click();
        EXPECT_EQ(wymuszenia, (QList<bool>{false, true}));
        presenter.clear();
        okno.btnZalogujSieDoInfoBIP->click();
        okno.btnZarejestrujSieWInfoBIP->click();
        EXPECT_EQ(strony, (QStringList{QStringLiteral("logowanie"), QStringLiteral("rejestracja")}));
        ASSERT_EQ(presenter.messages().size(), 2);
        EXPECT_EQ(presenter.messages()[0].text, QStringLiteral("Strona logowania portalu InfoBIP otwiera się w panelu "
                                                               "infromacyjnym.\nZamknij konfigurację aby przejść do panelu."));
        EXPECT_EQ(presenter.messages()[1].text, QStringLiteral("Strona rejestracji portalu InfoBIP otwiera się w panelu "
                                                               "infromacyjnym.\nZamknij konfigurację aby przejść do panelu."));
        EXPECT_EQ(presenter.messages()[1].caption, QStringLiteral("Wysyłanie SMS"));
        shot(okno, "sms", "config-");
        okno.PokazStrone(8);
        shot(okno, "edeclarations", "config-");
    }
    qx::firms::UslugiKonfiguracji = uslugi;
}

TEST_P(UsersWindows, DeclarationPageKeepsThePaperStatusAndShowsThePit5BoxBefore2007)
{
    ConfigurationFiles pliki;
    ReadSystemOptions(*dm);
    // The window looks at the year while it is built, so the year is set before each of the two
    // windows and the first value is kept for the end.
    const auto rok = AktualnyRok;
    AktualnyRok = 2006;
    {
        firms_ui::TFKonfiguracja okno(nullptr, 7);
        EXPECT_FALSE(okno.cbAdresSiedziby->isHidden());
        EXPECT_EQ(okno.cbStatusPapierowych->count(), 5);
        EXPECT_EQ(okno.cbStatusPapierowych->itemText(2), QStringLiteral("Gotowa do zatwierdzenia"));
        // The position in the list is what gets stored: index 3 becomes "3". Reordering the five
        // entries would change the meaning of values already saved.
        okno.cbStatusPapierowych->setCurrentIndex(3);
        okno.cbAdresSiedziby->setChecked(true);
        shot(okno, "declarations", "config-");
        okno.Zatwierdz();
        EXPECT_EQ(okno.result(), mrOk);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = "
                                    "'StatusPapierowych'")).toString(),
              QStringLiteral("3"));
    // This choice ends up in OpcjeIni, while the status above goes to the settings table.
    EXPECT_TRUE(OpcjeIni.AdresSiedzibyNaPIT5);
    AktualnyRok = 2024;
    {
        firms_ui::TFKonfiguracja okno(nullptr, 7);
        EXPECT_TRUE(okno.cbAdresSiedziby->isHidden());
        EXPECT_EQ(okno.cbStatusPapierowych->currentIndex(), 3);
    }
    AktualnyRok = rok;
    OpcjeIni.AdresSiedzibyNaPIT5 = false;
}

TEST_P(UsersWindows, RibbonMinimisesAtOnceAndTheCopyBarsShowPictures)
{
    ConfigurationFiles pliki;
    ReadSystemOptions(*dm);
    {
        QMainWindow glowne;
        auto* wstazka = qx::shell::ZbudujRibbon(glowne, false);
        ASSERT_TRUE(wstazka);
        firms_ui::TFKonfiguracja okno(nullptr, 2);
        okno.rgRodzajIkon->button(2)->click();
        // setChecked() does not emit clicked(), so this fixes the starting state quietly and the
        // next click is sure to tick the box.
        okno.cbMinimalizujWstazke->setChecked(false);
        okno.cbMinimalizujWstazke->click();
        EXPECT_TRUE(wstazka->Zminimalizowana());
        okno.cbMinimalizujWstazke->click();
        EXPECT_FALSE(wstazka->Zminimalizowana());
        // The ribbon is taken down while its main window still exists.
        qx::shell::UsunRibbon();
    }
    firms_ui::TFKonfiguracja okno(nullptr, 2);
    okno.rgRodzajIkon->button(1)->click();
    okno.resize(1024, 768);
    // An entry with neither text nor picture would be blank to the user; the tool tip names the
    // culprit when the check fails.
    for (auto* bar : okno.KopiePaskow) {
        ASSERT_GT(bar->count(), 1);
        for (int r = 0; r < bar->count(); ++r) {
            const auto* e = bar->item(r);
            if (e->text().isEmpty())
                EXPECT_FALSE(e->icon().isNull()) << e->toolTip().toStdString();
        }
    }
    int zObrazkami = 0;
    for (int r = 0; r < okno.KopiePaskow[ToolCompany]->count(); ++r)
        zObrazkami += okno.KopiePaskow[ToolCompany]->item(r)->icon().isNull() ? 0 : 1;
    EXPECT_EQ(zObrazkami, okno.KopiePaskow[ToolCompany]->count());   // eleven buttons and the separator
    shot(okno, "toolbars", "config-");
}

INSTANTIATE_TEST_SUITE_P(Db, UsersWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
