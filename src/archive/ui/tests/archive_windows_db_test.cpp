// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/container.h"
#include "archive_ui/archive_window.h"
#include "archive_ui/hints.h"
#include "archive_ui/history_frame.h"
#include "archive_ui/restore_window.h"
#include "archive_ui/run_archive.h"
#include "archive_ui/settings_frame.h"
#include "archive_ui/upload_frame.h"
#include "archive_ui/wizard.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/program_options.h"
#include "framework/progress/progress.h"
#include "ftp_stand_in.h"
#include "firms_ui/configuration_window.h"
#include "shell/closing/closing.h"
#include "support/qt_printers.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "support/window_data_module.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUuid>

namespace qx::test {
namespace {

using namespace qx::archive_ui;

class ArchiveWindowsDbTest : public WindowDataModuleTest {
protected:
    void SetUp() override
    {
        WindowDataModuleTest::SetUp();
        opcje = OpcjeProgramu;
        dm->DatabaseName = QStringLiteral("KSIEGI");
        dm->ConnectionStrings.Set(1, testDatabase().profileText());
        katalog = folder.filePath(QStringLiteral("archiwa"));
        QDir().mkpath(katalog);
    }
    void TearDown() override
    {
        OpcjeProgramu = opcje;
        QSettings().remove(QStringLiteral("SerwerFTPArchiwum"));
        WindowDataModuleTest::TearDown();
    }
    QString opcja(const QString& klucz)
    {
        auto r = edit().exec(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = ?"),
                             qx::db::Params(QVariantList{klucz}));
        return r.eof() ? QStringLiteral("(brak)") : r.value(0).toString();
    }
    qlonglong liczba(const QString& sql)
    {
        auto r = edit().exec(sql);
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    bool postgres() const { return GetParam() == qx::db::Engine::PostgreSQL; }
    // The settings the window's archive action reads: this folder, a
    // password, no time in the name.
    void ustawieniaArchiwum()
    {
        OpcjeProgramu.KatalogArchiwum = katalog;
        OpcjeProgramu.CzescStalaArchiwum = QStringLiteral("kopia");
        OpcjeProgramu.NIPWNazwieArchiwum = 0;
        OpcjeProgramu.DataICzasWNazwieArchiwum = 0;
        OpcjeProgramu.NazwaBazyWArchiwum = 1;
        OpcjeProgramu.Kompresja = 6;
        OpcjeProgramu.HasloArchiwum = QStringLiteral("Hasło archiwum");
    }
    void zapisy(int n)
    {
        for (int i = 1; i <= n; ++i)
            edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KIERUNEK, WARTOSC) VALUES (?, 3, ?, "
                                       "1, ?)"),
                        qx::db::Params(QVariantList{i, QStringLiteral("F/%1").arg(i), i * 1000}));
    }
    static QByteArray zapisyBazy(qx::db::Database& d)
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        auto r = d.connection(qx::db::LogicalConnection::Browse)
                     .exec(QStringLiteral("SELECT ID, NR_DOKUMENTU, WARTOSC FROM RV_ZAPIS ORDER BY ID"));
        for (; !r.eof(); r.next())
            h.addData(QStringLiteral("%1|%2|%3;").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString()).toUtf8());
        return h.result();
    }
    // The server's databases a restore into the name worked in.
    QStringList robocze(const QString& nazwa)
    {
        QStringList w;
        for (auto r = edit().exec(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE ? ORDER BY 1"),
                                  qx::db::Params(QVariantList{archive::RoboczaNazwaOdtwarzanejBazy(nazwa) + u'%'}));
             !r.eof(); r.next())
            w << r.value(0).toString();
        return w;
    }
    void usunBaze(const QString& nazwa)
    {
        qx::db::ConnectionProfile serwer = testDatabase().profile();
        serwer.database = QStringLiteral("postgres");
        auto s = qx::db::Database::open(serwer, testDatabase().options());
        s->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("DROP DATABASE IF EXISTS \"") + nazwa + u'"');
        s->close();
    }
    TOpcjeProgramu opcje;
    QString katalog;
};

TEST_P(ArchiveWindowsDbTest, AnArchiveMadeInTheWindowIsListedInItsHistoryAndItsManagementList)
{
    ustawieniaArchiwum();
    TFArchiwizacjaWysylanie okno;
    okno.show();
    QTest::qWait(50);
    EXPECT_EQ(okno.HistoriaArchiwizacji->LV->topLevelItemCount(), 0);
    EXPECT_EQ(okno.KonfiguracjaArchiwizacji->HistoriaArchiwizacji->LV->topLevelItemCount(), 0);
    RecordingPresenter komunikaty;
    okno.btArchiwizuj->click();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Archiwizacja zakończona pomyślnie"));
    const QString plik = katalog + QStringLiteral("/kopia_KSIEGI.zip");
    EXPECT_EQ(okno.SciezkaArchiwum, plik);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 1);
    // The history tab and the management tab's list both show it at once.
    for (TFHistoriaArchiwizacjiFr* lista : {okno.HistoriaArchiwizacji, okno.KonfiguracjaArchiwizacji->HistoriaArchiwizacji}) {
        ASSERT_EQ(lista->LV->topLevelItemCount(), 1) << lista->TrybUsuwania;
        EXPECT_EQ(lista->LV->topLevelItem(0)->text(3), plik);
        EXPECT_EQ(lista->LV->topLevelItem(0)->text(0), QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
    }
    // A second archive under another name joins both lists.
    okno.KonfiguracjaArchiwizacji->edCzescStalaArchiwum->setText(QStringLiteral("druga"));
    okno.btArchiwizuj->click();
    EXPECT_EQ(okno.HistoriaArchiwizacji->LV->topLevelItemCount(), 2);
    EXPECT_EQ(okno.KonfiguracjaArchiwizacji->HistoriaArchiwizacji->LV->topLevelItemCount(), 2);
}

// The captions the progress display was shown with, and its hiding.
class PokazanyPostep : public WidokPostepu {
public:
    PokazanyPostep() : poprzedni_(Postep().Widok()) { Postep().UstawWidok(this); }
    ~PokazanyPostep() override { Postep().UstawWidok(poprzedni_); }
    void Pokazany(const StanPostepu& stan) override { Tytuly << stan.Tytul; }
    void Zmieniony(const StanPostepu&) override {}
    void Ukryty() override { ++Ukryto; }
    QStringList Tytuly;
    int Ukryto = 0;

private:
    WidokPostepu* poprzedni_;
};

// The archive restored by the window's own command, from the history's row,
// into a new database, under the progress window; the restored book is the
// archived one.
TEST_P(ArchiveWindowsDbTest, TheWindowsRestoreCommandRestoresTheArchiveIntoANewDatabase)
{
    PokazanyPostep postep;
    ustawieniaArchiwum();
    zapisy(30);
    const QByteArray przed = zapisyBazy(db());
    TFArchiwizacjaWysylanie okno;
    okno.show();
    RecordingPresenter komunikaty;
    okno.btArchiwizuj->click();
    ASSERT_EQ(okno.HistoriaArchiwizacji->LV->topLevelItemCount(), 1);
    // Entries booked after the archive are not in it.
    edit().exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID > 10"));
    okno.pcMain->setCurrentIndex(1);
    okno.pcArchiwizacja->setCurrentWidget(okno.tsArchiwa);
    okno.HistoriaArchiwizacji->LV->setCurrentItem(okno.HistoriaArchiwizacji->LV->topLevelItem(0));
    const QString nowaBaza = QStringLiteral("qx_odtworzona_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString nowyPlik = folder.filePath(QStringLiteral("odtworzona.qxdb"));
    QString rodzaj;
    bool zaproponowana = false;
    gdyOtwarte<TFOdtworzenieArchiwum>([&](TFOdtworzenieArchiwum* o) {
        rodzaj = o->lbRodzajArchiwum->text();
        zaproponowana = !(postgres() ? o->edNazwaBazy : o->edPlikBazy)->text().isEmpty();
        o->edHasloArchiwum->setText(QStringLiteral("Hasło archiwum"));
        if (postgres())
            o->edNazwaBazy->setText(nowaBaza);
        else
            o->edPlikBazy->setText(nowyPlik);
        o->btOdtworz->click();
    });
    okno.HistoriaArchiwizacji->LV->findChild<QAction*>(QStringLiteral("OdtworzTenPlik"))->trigger();
    EXPECT_EQ(rodzaj, postgres() ? QStringLiteral("Archiwum bazy PostgreSQL") : QStringLiteral("Archiwum bazy SQLite"));
    EXPECT_EQ(postep.Tytuly, (QStringList{QStringLiteral("Archiwizacja bazy danych ..."),
                                          QStringLiteral("Odtwarzanie archiwum bazy danych ...")}));
    EXPECT_EQ(postep.Ukryto, 2);
    EXPECT_FALSE(Postep().Stan().Widoczny);
    EXPECT_TRUE(zaproponowana);
    ASSERT_EQ(komunikaty.messages().size(), 2);
    const QString cel = postgres() ? nowaBaza + QStringLiteral(" na serwerze ") + testDatabase().profile().serverName()
                                   : nowyPlik;
    EXPECT_EQ(komunikaty.messages()[1].text, QStringLiteral("Archiwum zostało odtworzone do nowej bazy danych ") + cel
                                                 + QStringLiteral(".\r\nAby z niej korzystać, zaloguj się do tej bazy."));
    qx::db::ConnectionProfile profil = testDatabase().profile();
    if (postgres())
        profil.database = nowaBaza;
    else
        profil.sqlitePath = nowyPlik;
    {
        auto odtworzona = qx::db::Database::open(profil, testDatabase().options());
        EXPECT_EQ(zapisyBazy(*odtworzona), przed);
        odtworzona->close();
    }
    if (postgres()) {
        EXPECT_TRUE(robocze(nowaBaza).isEmpty());
        usunBaze(nowaBaza);
    } else {
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral(".odtworzona*")}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
}

// A restore over a database that exists is refused before anything is
// written: the window's message, the database as it was.
TEST_P(ArchiveWindowsDbTest, TheRestoreWindowRefusesAnExistingDatabase)
{
    ustawieniaArchiwum();
    zapisy(3);
    QString sciezka;
    {
        RecordingPresenter komunikaty;
        auto p = ParametryZUstawien(false);
        ASSERT_TRUE(UtworzArchiwum(p, sciezka));
    }
    const QString istniejacy = folder.filePath(QStringLiteral("istniejaca.qxdb"));
    QFile f(istniejacy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("baza, której nie wolno zastąpić");
    f.close();
    const QString nazwa = testDatabase().profile().database;
    TFOdtworzenieArchiwum o;
    o.UstawArchiwum(sciezka);
    o.edHasloArchiwum->setText(QStringLiteral("Hasło archiwum"));
    o.edPlikBazy->setText(istniejacy);
    if (postgres())
        o.edNazwaBazy->setText(nazwa);
    RecordingPresenter komunikaty;
    o.btOdtworzClick();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              (postgres() ? QStringLiteral("Baza danych %1 już istnieje na serwerze %2.").arg(nazwa, testDatabase().profile().serverName())
                          : QStringLiteral("Plik %1 już istnieje.").arg(istniejacy))
                  + (postgres() ? QStringLiteral(" Archiwum odtwarza się tylko do nowej bazy danych: wpisz nazwę, której "
                                                 "na serwerze nie ma.\r\n")
                                : QStringLiteral(" Archiwum odtwarza się tylko do nowej bazy danych: wskaż plik, którego "
                                                 "nie ma.\r\n")));
    EXPECT_TRUE(o.OdtworzonaBaza.isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("baza, której nie wolno zastąpić"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")), 3);
    if (postgres())
        EXPECT_TRUE(robocze(nazwa).isEmpty());
}

TEST_P(ArchiveWindowsDbTest, SwitchedOffReminderIsStoredNegativeAndShownAbsoluteDisabled)
{
    TFrKonfiguracjaArchiwizacji r;
    OpcjeProgramu.UruchomArchiwizator = 1;
    OpcjeProgramu.InterwalArchiwizacji = 7;
    OpcjeProgramu.InterwalArchiwizacjiN = 100;
    r.WczytajUstawienia();
    r.cbUruchomArchiwizator->click();
    EXPECT_EQ(OpcjeProgramu.UruchomArchiwizator, 0);   // at once, before saving
    r.btZapiszUstawienia->click();
    EXPECT_EQ(opcja(QStringLiteral("InterwalArchiwizacji")), QStringLiteral("-7"));
    EXPECT_EQ(opcja(QStringLiteral("InterwalArchiwizacjiN")), QStringLiteral("-100"));
    TFrKonfiguracjaArchiwizacji drugi;
    drugi.WczytajUstawienia();
    EXPECT_EQ(drugi.csArchiwum->value(), 7);
    EXPECT_EQ(drugi.csArchiwumN->value(), 100);
    EXPECT_FALSE(drugi.csArchiwum->isEnabled());
    EXPECT_FALSE(drugi.csArchiwumN->isEnabled());
    EXPECT_EQ(drugi.FrIloscOperacjiDoArchiwizacji1->lbOperacjeDoArchiwizacji->text(), QStringLiteral("ARCHIWIZACJA"));
    drugi.cbUruchomArchiwizator->click();
    drugi.btZapiszUstawienia->click();
    EXPECT_EQ(opcja(QStringLiteral("InterwalArchiwizacji")), QStringLiteral("7"));
    EXPECT_EQ(opcja(QStringLiteral("InterwalArchiwizacjiN")), QStringLiteral("100"));
}

TEST_P(ArchiveWindowsDbTest, FixedPartTakesNoForbiddenCharacterAndThePreviewSaysZip)
{
    TFrKonfiguracjaArchiwizacji r;
    r.WczytajUstawienia();
    r.cbDataICzasWNazwieArchiwum->setChecked(false);
    r.cbNIPWNazwieArchiwum->setChecked(false);
    r.csKompresja->setValue(0);
    r.edCzescStalaArchiwum->clear();
    QTest::keyClicks(r.edCzescStalaArchiwum, QStringLiteral("a b:c'd-e_f"));
    EXPECT_EQ(r.edCzescStalaArchiwum->text(), QStringLiteral("abcd-e_f"));
    EXPECT_EQ(r.gbNazwaArchiwum->title(), QStringLiteral("Nazwa archiwum : abcd-e_f_KSIEGI.zip"));
    EXPECT_EQ(r.lbKompresja->parentWidget() ? r.lbKompresja->text() : QString(), QStringLiteral("Stopień kompresji : 0"));
    for (int i = 1; i <= 3; ++i)
        edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA) VALUES (?, ?)"),
                    qx::db::Params(QVariantList{900 + i, QStringLiteral("U%1").arg(i)}));
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_UZYTKOWNIK")), 3);
    r.btPrzywrocZalecane->click();
    EXPECT_EQ(r.csArchiwumN->value(), 180);
    EXPECT_EQ(r.csArchiwum->value(), 2);
    EXPECT_EQ(r.csKompresja->value(), 6);
}

TEST_P(ArchiveWindowsDbTest, HintsAreTheThirteenLinesEverywhere)
{
    const QStringList linie = LinieWskazowekArchiwizacji();
    ASSERT_EQ(linie.size(), 13);
    for (int i = 0; i < 13; i += 2)
        EXPECT_EQ(linie[i], QStringLiteral(" ")) << i;
    EXPECT_TRUE(linie[1].startsWith(QStringLiteral(" 1. Przed uruchomieniem wysyłania bazy danych do TARNEL ORTUS "
                                                   "należy upewnić się, czy zapora sieciowa (firewall)")));
    EXPECT_EQ(linie[11], QStringLiteral(" 6. Konfiguracji archiwizacji i zarządzania archiwami można dokonać "
                                        "uruchamiając asystenta konfiguracji, lub samodzielnie zmieniając ustawienia w "
                                        "konfiguracji interfejsu programu."));
    for (int i = 1; i < 13; i += 2)
        EXPECT_TRUE(linie[i].startsWith(QStringLiteral("%1. ").arg((i + 1) / 2, 2))) << i;
    // Nothing of another system's ways.
    for (const QString& l : linie)
        for (const char* obce : {"Windows", "MS SQL", "32 bit", "64 bit"})
            EXPECT_FALSE(l.contains(QLatin1String(obce))) << l.toStdString();
    TWskazowkiArchiwizacjiFr ramka;
    EXPECT_EQ(ramka.reObjasnienia->toPlainText(), linie.join(u'\n'));
    EXPECT_TRUE(ramka.reObjasnienia->isReadOnly());
    TFArchiwizacjaWysylanie okno;
    EXPECT_EQ(okno.Wskazowki->reObjasnienia->toPlainText(), linie.join(u'\n'));
}

TEST_P(ArchiveWindowsDbTest, WizardLeavesAMissingFolderUnmarkedAndFinishesIntoTheFrameOnly)
{
    OpcjeProgramu.KatalogArchiwum = folder.filePath(QStringLiteral("nie-ma"));
    TFrKonfiguracjaArchiwizacji ramka;
    ramka.WczytajUstawienia();
    auto* k = new TFWizArchiwizacja;
    k->ZwolnijPoZakonczeniu = false;
    k->RamkaKonfiguracji = &ramka;
    k->Uruchomiony = k->WizPageControl;
    auto pokaz = [k](int i) {
        k->WizPageControl->setCurrentIndex(i);
        k->TabSheetShow(k->WizPageControl->widget(i));
    };
    for (int i = 0; i < 12; ++i)
        pokaz(i);
    EXPECT_FALSE(k->KrokiWykonane.Wykonany(3));
    EXPECT_TRUE(k->KrokiWykonane.Wykonany(6));
    RecordingPresenter komunikaty;
    k->BNextClick();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Nie wykonałeś wszystkich")));
    EXPECT_TRUE(k->lbLast->text().startsWith(QStringLiteral(" Nie wykonałeś wszystkich niezbędnych operacji.")));
    k->edKatalogArchiwum->setText(katalog);
    k->csKompresja->setValue(3);
    pokaz(4);
    pokaz(11);
    EXPECT_EQ(k->lbLast->text(), QStringLiteral(" Gratulacje - konfiguracja archiwizacji i zarządzania archiwami baz "
                                                "danych została zakończona pomyślnie."));
    k->BNextClick();
    EXPECT_EQ(ramka.edKatalogArchiwum->text(), katalog);
    EXPECT_EQ(ramka.csKompresja->value(), 3);
    EXPECT_EQ(opcja(QStringLiteral("KatalogArchiwum")), QStringLiteral("(brak)"));
    delete k;
}

TEST_P(ArchiveWindowsDbTest, NothingDueWithoutAskingShowsNothing)
{
    OpcjeProgramu.UsuwajArchiwa = 1;
    RecordingPresenter komunikaty;
    ZaproponujUsuniecieArchiwow(false);
    ZaproponujUsuniecieArchiwow(true);
    EXPECT_TRUE(komunikaty.messages().isEmpty());
}

TEST_P(ArchiveWindowsDbTest, QuickSendArchivesWithTheTicketSavesTheNipAndDeletesATemporaryArchive)
{
    OpcjeProgramu.KatalogArchiwum.clear();
    OpcjeProgramu.CzescStalaArchiwum = QStringLiteral("Kopia");
    OpcjeProgramu.NIPWNazwieArchiwum = 0;
    OpcjeProgramu.Kompresja = 0;
    QSettings().setValue(QStringLiteral("SerwerFTPArchiwum"), QStringLiteral("127.0.0.1:1"));
    TFArchiwizacjaWysylanie okno;
    RecordingPresenter komunikaty;
    gdyOtwarte<TFWEKQuestion>([](TFWEKQuestion* q) { q->reject(); });
    okno.btSzybkieArchiwumIWysylka->click();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 0);
    EXPECT_EQ(opcja(QStringLiteral("NIPFirmy")), QStringLiteral("(brak)"));
    gdyOtwarte<TFWEKQuestion>([](TFWEKQuestion* q) {
        q->ENrZgloszenia->setText(QStringLiteral("WEK-345"));
        q->ENIPFirmy->setText(QStringLiteral("123-456-32-18"));
        q->BOK->click();
    });
    okno.btSzybkieArchiwumIWysylka->click();
    EXPECT_EQ(opcja(QStringLiteral("NIPFirmy")), QStringLiteral("123-456-32-18"));
    auto r = edit().exec(QStringLiteral("SELECT SCIEZKA FROM RV_HISTORIA_ARCHIWOW"));
    ASSERT_FALSE(r.eof());
    const QString zapisana = r.value(0).toString();
    EXPECT_TRUE(QFileInfo(zapisana).fileName().startsWith(QStringLiteral("NIP1234563218_[WEK345]_KOPIA_KSIEGI_")))
        << zapisana.toStdString();
    EXPECT_TRUE(zapisana.startsWith(dm->TempDir()));
    EXPECT_FALSE(QFileInfo::exists(zapisana.chopped(4) + QStringLiteral(".zip")));
    ASSERT_GE(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Archiwizacja zakończona pomyślnie"));
    EXPECT_EQ(komunikaty.messages()[1].text, QStringLiteral("Nie można połączyć się z serwerem."));
    EXPECT_EQ(komunikaty.messages().size(), 2);
}

TEST_P(ArchiveWindowsDbTest, AutomaticArchiveAtCloseAsksAndShowsNothing)
{
    OpcjeProgramu.UruchomArchiwizator = 1;
    OpcjeProgramu.AutoArchiwum = 1;
    OpcjeProgramu.InterwalArchiwizacji = 7;
    OpcjeProgramu.DataOstatniejArchiwizacji = QDate::currentDate().addDays(-10);
    OpcjeProgramu.KatalogArchiwum = katalog;
    OpcjeProgramu.CzescStalaArchiwum = QStringLiteral("zamkniecie");
    OpcjeProgramu.Kompresja = 0;
    OpcjeProgramu.UsuwajArchiwa = 0;
    RecordingPresenter komunikaty;
    // The close sequence's reminder: due, no question, the archive.
    ASSERT_TRUE(CzyArchiwizowac());
    EXPECT_TRUE(UslugiArchiwizacji.SprawdzParametryArchiwizacji.wywolaj().isEmpty());
    UruchomArchiwizacje();
    EXPECT_TRUE(komunikaty.messages().isEmpty()) << komunikaty.messages()[0].text.toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 1);
    EXPECT_EQ(QDir(katalog).entryList(QDir::Files).size(), 1);
}

TEST_P(ArchiveWindowsDbTest, SettingsErrorsAtCloseAreTheSavedSettingsText)
{
    OpcjeProgramu.UruchomArchiwizator = 1;
    OpcjeProgramu.AutoArchiwum = 1;
    OpcjeProgramu.DataOstatniejArchiwizacji = QDate::currentDate().addDays(-10);
    OpcjeProgramu.KatalogArchiwum = folder.filePath(QStringLiteral("nie-ma"));
    // What the close sequence shows before it refuses the close.
    ASSERT_TRUE(CzyArchiwizowac());
    EXPECT_EQ(UslugiArchiwizacji.SprawdzParametryArchiwizacji.wywolaj(),
              QStringList{QStringLiteral(" - wskazany katalog dla archiwum nie istnieje.\r\n\r\nPrzejdź do ustawień "
                                         "archiwizacji, skoryguj odpowiednie pola, KONIECZNIE zapisz konfigurację a "
                                         "następnie spróbuj ponownie.")});
}

TEST_P(ArchiveWindowsDbTest, QuickSendSavesTheNipEvenWhenTheArchiveFails)
{
    OpcjeProgramu.KatalogArchiwum = QStringLiteral("/proc");
    TFArchiwizacjaWysylanie okno;
    RecordingPresenter komunikaty;
    gdyOtwarte<TFWEKQuestion>([](TFWEKQuestion* q) {
        q->ENIPFirmy->setText(QStringLiteral("526-025-09-95"));
        q->BOK->click();
    });
    okno.btSzybkieArchiwumIWysylka->click();
    EXPECT_EQ(opcja(QStringLiteral("NIPFirmy")), QStringLiteral("526-025-09-95"));
    EXPECT_EQ(OpcjeProgramu.NIPFirmy, QStringLiteral("526-025-09-95"));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Brak praw do zapisu w katalogu")));
}

TEST_P(ArchiveWindowsDbTest, WizardOfTheArchiveWindowSavesTheSettings)
{
    TFArchiwizacjaWysylanie okno;
    okno.KonfiguracjaArchiwizacji->WczytajUstawienia();
    auto* k = new TFWizArchiwizacja;
    k->ZwolnijPoZakonczeniu = false;
    k->RamkaKonfiguracji = okno.KonfiguracjaArchiwizacji;
    k->ZapiszPoZakonczeniu = true;
    k->Uruchomiony = k->WizPageControl;
    k->edKatalogArchiwum->setText(katalog);
    for (int i = 0; i < 12; ++i) {
        k->WizPageControl->setCurrentIndex(i);
        k->TabSheetShow(k->WizPageControl->widget(i));
    }
    k->BNextClick();
    EXPECT_EQ(opcja(QStringLiteral("KatalogArchiwum")), katalog);
    EXPECT_EQ(OpcjeProgramu.KatalogArchiwum, katalog);
    delete k;
}

TEST_P(ArchiveWindowsDbTest, AnotherArchivesFileIsNeverDeletedFromTheList)
{
    const QString dane = folder.filePath(QStringLiteral("dane"));
    QFile d(dane);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("baza");
    d.close();
    archive::TBledyArchiwizatora bledy;
    archive::TNaglowekArchiwum n;
    n.Uuid = QStringLiteral("cudze");
    const QString ape = katalog + QStringLiteral("/a.ape");
    archive::ZapiszApe(ape, n, dane, bledy);
    edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_ARCHIWOW (UUID, BAZA, SCIEZKA, DATA_ZAKONCZENIA) VALUES "
                               "('moje', 'KSIEGI', ?, '2020-01-01 10:00:00')"),
                qx::db::Params(QVariantList{ape}));
    TFHistoriaArchiwizacjiFr lista;
    lista.WczytajHistorie();
    EXPECT_EQ(lista.LV->topLevelItemCount(), 0);
    lista.cbArchiwaUsuniete->click();
    ASSERT_EQ(lista.LV->topLevelItemCount(), 1);
    lista.LV->setCurrentItem(lista.LV->topLevelItem(0));
    RecordingPresenter komunikaty;
    lista.Usuarchiwumzdysku1Click();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("To archiwum jest niedostępne lub zostało usunięte."));
    EXPECT_TRUE(QFileInfo::exists(ape));
}

TEST_P(ArchiveWindowsDbTest, CounterAsksToArchiveWhenOverdue)
{
    OpcjeProgramu.UruchomArchiwizator = 1;
    OpcjeProgramu.InterwalArchiwizacji = 7;
    edit().exec(QStringLiteral("INSERT INTO RV_HISTORIA_ARCHIWOW (UUID, BAZA, SCIEZKA, DATA_ZAKONCZENIA) VALUES "
                               "('u', 'KSIEGI', '/x/a.ape', ?)"),
                qx::db::Params(QVariantList{QDateTime::currentDateTime().addDays(-10).toString(
                    QStringLiteral("yyyy-MM-dd HH:mm:ss"))}));
    TFrIloscOperacjiDoArchiwizacji licznik;
    licznik.PokazPozostalo();
    EXPECT_EQ(licznik.lbOperacjeDoArchiwizacji->text(), QStringLiteral("URUCHOM"));
    EXPECT_EQ(licznik.lbDniDoArchiwizacji->text(), QStringLiteral("ARCHIWIZACJĘ"));
}

TEST_P(ArchiveWindowsDbTest, StopInTheUploadFrameLeavesNothingSent)
{
    SerwerFTP serwer(64 * 1024);
    ASSERT_TRUE(serwer.gotowy);
    // The account's password is kept protected, with a key file of the test's.
    QSettings().setValue(QStringLiteral("Ustawienia/PlikKlucza"), folder.filePath(QStringLiteral("klucz")));
    archive::ZapiszUstawieniaWysylki(serwer.ustawienia());
    EXPECT_FALSE(QSettings().value(QStringLiteral("HasloFTPArchiwum")).toString().contains(QStringLiteral("tajne")));
    const QString plik = folder.filePath(QStringLiteral("NIP1234563218_duze.zip"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2 * 1024 * 1024, 'x'));
    f.close();
    TWysljDoOrtusFr ramka;
    QPushButton przycisk;
    ramka.UstawPlik(plik, {&przycisk});
    QTimer zegar;
    bool zablokowany = false;
    QObject::connect(&zegar, &QTimer::timeout, &ramka, [&] {
        if (ramka.CG->value() > 0 && ramka.btRozlacz->isEnabled()) {
            zablokowany = !przycisk.isEnabled();
            ramka.btRozlacz->click();
            zegar.stop();
        }
    });
    zegar.start(20);
    RecordingPresenter komunikaty;
    ramka.Polacz();
    for (const char* k : {"LoginFTPArchiwum", "HasloFTPArchiwum", "HasloAnonimoweFTPArchiwum", "DomenaSerwisu",
                          "WymagajTLSFTPArchiwum", "Ustawienia"})
        QSettings().remove(QString::fromLatin1(k));
    EXPECT_TRUE(zablokowany);
    EXPECT_TRUE(przycisk.isEnabled());
    EXPECT_FALSE(ramka.Wyslano);
    EXPECT_TRUE(ramka.SciezkaPliku.isEmpty());
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Przerwano transfer pliku"));
    for (int i = 0; i < 40 && QFile::exists(serwer.upload(QStringLiteral("NIP1234563218_duze.zip"))); ++i)
        QTest::qWait(50);
    EXPECT_FALSE(QFile::exists(serwer.upload(QStringLiteral("NIP1234563218_duze.zip"))));
}

TEST_P(ArchiveWindowsDbTest, Screenshots)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QX_SCREENSHOT_DIR not set";
    TFArchiwizacjaWysylanie okno;
    okno.show();
    QTest::qWait(300);
    EXPECT_TRUE(SaveScreenshot(okno, QStringLiteral("archive-quick.png")));
    okno.pcMain->setCurrentIndex(1);
    QTest::qWait(300);
    EXPECT_TRUE(SaveScreenshot(okno, QStringLiteral("archive-settings.png")));
    {
        TFOdtworzenieArchiwum odtworzenie;
        odtworzenie.UstawArchiwum(katalog + QStringLiteral("/NIP1234563218_kopia_KSIEGI.zip"));
        odtworzenie.show();
        QTest::qWait(300);
        EXPECT_TRUE(SaveScreenshot(odtworzenie, QStringLiteral("archive-restore.png")));
    }
    {
        firms_ui::TFKonfiguracja konfiguracja(nullptr, 11);
        konfiguracja.show();
        QTest::qWait(300);
        EXPECT_TRUE(SaveScreenshot(konfiguracja, QStringLiteral("archive-configuration.png")));
    }
    auto* k = new TFWizArchiwizacja;
    k->ZwolnijPoZakonczeniu = false;
    k->Uruchomiony = k->WizPageControl;
    k->WizPageControl->tabBar()->hide();
    k->WizPageControl->setCurrentIndex(6);
    k->TabSheetShow(k->WizPageControl->widget(6));
    k->show();
    QTest::qWait(300);
    EXPECT_TRUE(SaveScreenshot(*k, QStringLiteral("archive-wizard.png")));
    delete k;
}

INSTANTIATE_TEST_SUITE_P(Db, ArchiveWindowsDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
