// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program walked on a fresh database: registered as main()
// registers it, logged in through the real session start (the first start
// makes the administrator; an ordinary user logs in afterwards), in program
// level, a firm and an owner every reachable menu item and ribbon control is
// run, and every registered list window and edit form is opened (a new
// record, then cancelled). What to walk comes from the menu table, the
// ribbon tables and the object-type registry, so a later subsystem is
// walked as soon as it registers. Each user in each context is a shard, a
// test and a CTest entry of its own, so the shards run side by side; each
// prints its report lines and leaves them for ProgramWalkReports, which
// prints them summed per user as one walk did.
//
// A command fails the walk with a database error, a missing procedure, an
// exception that reaches the application handler or a top-level window left
// open. Modal windows and popups are closed as they come (their titles are
// printed); a command that does not come back in time ends the process.
#include "app/registration_windows.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/rights/main_window_services.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka.h"
#include "framework/object_type_registry.h"
#include "core/login/user_accounts.h"
#include "reports/help.h"
#include "session_start_fixture.h"
#include "core/ui/url_opener.h"
#include "shell/main_window.h"
#include "shell/menu/menu_items.h"
#include "shell/ribbon/ribbon_menu.h"
#include "shell/ribbon/ribbon_tables.h"
#include "support/program_database.h"
#include "support/captions.h"
#include "support/form_fit.h"
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include "walk_windows.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <typeinfo>

namespace qx::test {
namespace {

using qx::db::Engine;
using qx::db::Params;

constexpr int IdFirmy = 501;
constexpr int IdUdzialowca = 601;
constexpr int IdUdzialowcaRyczaltowego = 602;
constexpr int GrupaZwykla = 50;

// Faults of the program the walk knows about and lets pass, each by the
// text of what it reports (a statement, a message, an exception); every
// entry is a fault still to be fixed.
const QStringList ZnaneBledy = {
};

// Windows that do not fit their screen yet, by class and screen, each with
// its reason; any other window that does not fit fails the walk.
struct PozostaleOkno {
    const char* klasa;
    const char* ekran;
    const char* powod;
};
const QList<PozostaleOkno> PozostaleOkna = {
};

const char* pozostale(const QString& klasa, const QString& ekran)
{
    for (const PozostaleOkno& p : PozostaleOkna)
        if (klasa == QLatin1String(p.klasa) && ekran == QLatin1String(p.ekran))
            return p.powod;
    return nullptr;
}

// The two screens the walk measures its windows on; each engine's shards
// run on one (QX_TEST_SCREEN of their CTest entries).
bool ekranPomiaru(const QSize& s)
{
    return s == QSize(1024, 768) || s == QSize(1920, 1080);
}

bool znany(const QString& opis)
{
    for (const QString& z : ZnaneBledy)
        if (opis.contains(z))
            return true;
    return false;
}

// Ends the process when one command does not come back in time: a hung
// walk would otherwise hold the test run until its timeout says nothing.
class Straznik {
public:
    Straznik() : watek_([this] { pilnuj(); }) {}
    ~Straznik()
    {
        {
            std::lock_guard l(m_);
            koniec_ = true;
        }
        cv_.notify_all();
        watek_.join();
    }
    void start(const QString& polecenie)
    {
        std::lock_guard l(m_);
        polecenie_ = polecenie.toStdString();
        termin_ = std::chrono::steady_clock::now() + std::chrono::seconds(limitSekund());
        aktywny_ = true;
        cv_.notify_all();
    }
    void stop()
    {
        std::lock_guard l(m_);
        aktywny_ = false;
    }

private:
    static int limitSekund()
    {
        const int z = qEnvironmentVariableIntValue("QX_WALK_COMMAND_SECONDS");
        return z > 0 ? z : 120;
    }
    void pilnuj()
    {
        std::unique_lock l(m_);
        while (!koniec_) {
            if (aktywny_ && std::chrono::steady_clock::now() >= termin_) {
                std::fprintf(stderr, "walk: \"%s\" did not finish in %d s\n", polecenie_.c_str(), limitSekund());
                std::fflush(stderr);
                std::abort();
            }
            cv_.wait_for(l, std::chrono::milliseconds(200));
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool koniec_ = false;
    bool aktywny_ = false;
    std::string polecenie_;
    std::chrono::steady_clock::time_point termin_;
    std::thread watek_;
};

// Closes every popup and modal window as soon as it is up, as a user who
// cancels everything would, and remembers its title.
class Zamykacz : public QObject {
public:
    Zamykacz()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { zamknij(); });
        timer_.start();
    }
    QStringList Zamkniete;
    // The window whose buttons are being pressed: left open, while what it
    // opens is closed.
    QPointer<QWidget> Wnetrze;
    // Asked about each modal window while none is pressed; true when it
    // takes the window (and sets Wnetrze) instead of having it closed.
    std::function<bool(QWidget*)> Przejmij;
    // Shown each modal window before it is closed.
    std::function<void(QWidget*)> PrzedZamknieciem;
    bool CosOtwarte() const
    {
        QWidget* m = QApplication::activeModalWidget();
        return QApplication::activePopupWidget() || (m && m != Wnetrze);
    }

    static QString tytul(const QWidget* w)
    {
        QString t = w->windowTitle();
        if (t.isEmpty())
            t = QString::fromLatin1(w->metaObject()->className());
        return t;
    }

private:
    void zamknij()
    {
        if (QWidget* p = QApplication::activePopupWidget()) {
            Zamkniete << QStringLiteral("menu ") + tytul(p);
            p->close();
            return;
        }
        if (QWidget* m = QApplication::activeModalWidget()) {
            if (m == Wnetrze || (!Wnetrze && Przejmij && Przejmij(m)))
                return;
            Zamkniete << tytul(m);
            if (PrzedZamknieciem)
                PrzedZamknieciem(m);
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        }
    }
    QTimer timer_;
};

QString bezAkceleratora(QString s)
{
    s.replace(QChar(0x00A0), u' ');
    s.replace(u'\n', u' ');
    s.remove(u'&');
    return s.simplified();
}

bool zaczynaNiedostepna(const QString& tekst)
{
    // The menu's own text and the dispatcher's for a type without a window.
    return tekst.startsWith(QStringLiteral("Ta funkcja nie jest jeszcze dostępna"));
}

// An action a user can reach: it and every menu above it visible and enabled.
bool osiagalna(const QAction* a)
{
    if (!a || !a->isVisible() || !a->isEnabled())
        return false;
    for (const QObject* o = a->parent(); o; o = o->parent()) {
        const auto* m = qobject_cast<const QMenu*>(o);
        if (!m)
            break;
        if (!m->menuAction()->isVisible() || !m->menuAction()->isEnabled())
            return false;
    }
    return true;
}

struct Kontekst {
    int rodzaj;
    int id;
    QString nazwa;
};

// The contexts walked, in the order one user's walk took them.
const QList<Kontekst>& KontekstyPrzejscia()
{
    static const QList<Kontekst> k = {{KontekstProgramu, 0, QStringLiteral("program")},
                                      {KontekstFirmy, IdFirmy, QStringLiteral("firma")},
                                      {KontekstUdzialowca, IdUdzialowca, QStringLiteral("udziałowiec")},
                                      {KontekstUdzialowca, IdUdzialowcaRyczaltowego,
                                       QStringLiteral("udziałowiec ryczałtowy")}};
    return k;
}

// The walk's shards: a user in a context each, named by its test.
struct Odcinek {
    const char* test;
    bool administrator;
    int kontekst;   // in KontekstyPrzejscia()
};
constexpr Odcinek Odcinki[] = {
    {"AdministratorInProgramLevel", true, 0}, {"AdministratorInTheFirm", true, 1},
    {"AdministratorAsOwner", true, 2},        {"AdministratorAsLumpSumOwner", true, 3},
    {"OrdinaryUserInProgramLevel", false, 0}, {"OrdinaryUserInTheFirm", false, 1},
    {"OrdinaryUserAsOwner", false, 2},        {"OrdinaryUserAsLumpSumOwner", false, 3},
};

const Odcinek* ZnajdzOdcinek(const QString& test)
{
    for (const Odcinek& o : Odcinki)
        if (test == QLatin1String(o.test))
            return &o;
    return nullptr;
}

// What one shard saw, or the shards of one user summed.
struct RaportOdcinka {
    QString odcinek;
    QString kto;
    QString kontekst;
    int polecen = 0;
    int polecenWOknach = 0;
    int okien = 0;
    QStringList niedostepne;
    QStringList niedostepneTypy;
    QStringList niedostepneWOknach;
    QStringList niedostepneWOknach48;
    QStringList uciete;
    QStringList niedopasowane;
    QString ekran;   // the screen the shard measured on: "1024x768"
    QStringList haki;
    QStringList uruchomione;   // item names and control ids that ran
    QStringList bledy;
    double sekundy = 0;
};

// The reports' folder: the CTest entries give one per build folder, a run
// by hand uses its working folder.
QString katalogRaportow()
{
    const QString z = qEnvironmentVariable("QX_TEST_SHARD_REPORTS");
    return z.isEmpty() ? QDir::current().filePath(QStringLiteral("walk-reports")) : z;
}

QString plikRaportu(const QString& odcinek, Engine silnik)
{
    return QDir(katalogRaportow())
        .filePath(QString::fromStdString(engineName({silnik, 0})) + u'_' + odcinek + QStringLiteral(".json"));
}

void ZapiszRaport(const QString& plik, const RaportOdcinka& r)
{
    const auto lista = [](const QStringList& l) { return QJsonArray::fromStringList(l); };
    const QJsonObject o{{QStringLiteral("odcinek"), r.odcinek},
                        {QStringLiteral("kto"), r.kto},
                        {QStringLiteral("kontekst"), r.kontekst},
                        {QStringLiteral("polecen"), r.polecen},
                        {QStringLiteral("polecenWOknach"), r.polecenWOknach},
                        {QStringLiteral("okien"), r.okien},
                        {QStringLiteral("niedostepne"), lista(r.niedostepne)},
                        {QStringLiteral("niedostepneTypy"), lista(r.niedostepneTypy)},
                        {QStringLiteral("niedostepneWOknach"), lista(r.niedostepneWOknach)},
                        {QStringLiteral("niedostepneWOknach48"), lista(r.niedostepneWOknach48)},
                        {QStringLiteral("uciete"), lista(r.uciete)},
                        {QStringLiteral("niedopasowane"), lista(r.niedopasowane)},
                        {QStringLiteral("ekran"), r.ekran},
                        {QStringLiteral("haki"), lista(r.haki)},
                        {QStringLiteral("uruchomione"), lista(r.uruchomione)},
                        {QStringLiteral("bledy"), lista(r.bledy)},
                        {QStringLiteral("sekundy"), r.sekundy}};
    QDir().mkpath(QFileInfo(plik).path());
    QSaveFile f(plik);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(o).toJson());
        f.commit();
    }
}

std::optional<RaportOdcinka> CzytajRaport(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    if (o.isEmpty())
        return std::nullopt;
    const auto lista = [&o](const char* k) {
        QStringList l;
        for (const QJsonValue& v : o.value(QLatin1String(k)).toArray())
            l << v.toString();
        return l;
    };
    RaportOdcinka r;
    r.odcinek = o.value(QLatin1String("odcinek")).toString();
    r.kto = o.value(QLatin1String("kto")).toString();
    r.kontekst = o.value(QLatin1String("kontekst")).toString();
    r.polecen = o.value(QLatin1String("polecen")).toInt();
    r.polecenWOknach = o.value(QLatin1String("polecenWOknach")).toInt();
    r.okien = o.value(QLatin1String("okien")).toInt();
    r.niedostepne = lista("niedostepne");
    r.niedostepneTypy = lista("niedostepneTypy");
    r.niedostepneWOknach = lista("niedostepneWOknach");
    r.niedostepneWOknach48 = lista("niedostepneWOknach48");
    r.uciete = lista("uciete");
    r.niedopasowane = lista("niedopasowane");
    r.ekran = o.value(QLatin1String("ekran")).toString();
    r.haki = lista("haki");
    r.uruchomione = lista("uruchomione");
    r.bledy = lista("bledy");
    r.sekundy = o.value(QLatin1String("sekundy")).toDouble();
    return r;
}

// The walk's report lines; the last one only where every context was walked.
void DrukujRaport(const std::string& naglowek, const RaportOdcinka& r, const QStringList* nigdzie)
{
    const auto l = [](const QStringList& z) { return z.join(QStringLiteral(" | ")).toUtf8(); };
    const char* n = naglowek.c_str();
    std::printf("[%s] commands run: %d\n", n, r.polecen);
    std::printf("[%s] not available: %d commands: %s\n", n, int(r.niedostepne.size()), l(r.niedostepne).constData());
    std::printf("[%s] not available: %d object types: %s\n", n, int(r.niedostepneTypy.size()),
                l(r.niedostepneTypy).constData());
    std::printf("[%s] pressed in windows: %d commands in %d windows\n", n, r.polecenWOknach, r.okien);
    std::printf("[%s] not available in windows: %d: %s\n", n, int(r.niedostepneWOknach.size()),
                l(r.niedostepneWOknach).constData());
    std::printf("[%s] not available in windows of subsystems 4-8, calling no later one: %d: %s\n", n,
                int(r.niedostepneWOknach48.size()), l(r.niedostepneWOknach48).constData());
    std::printf("[%s] cut in windows: %d: %s\n", n, int(r.uciete.size()), l(r.uciete).constData());
    std::printf("[%s] not fitting the screen: %d windows: %s\n", n, int(r.niedopasowane.size()),
                l(r.niedopasowane).constData());
    std::printf("[%s] unfilled hooks: %d: %s\n", n, int(r.haki.size()), l(r.haki).constData());
    if (nigdzie)
        std::printf("[%s] not reachable in any context: %d menu items: %s\n", n, int(nigdzie->size()),
                    l(*nigdzie).constData());
}

// One login of one user: the main window and data module as main() makes
// them, the session start, and the walk of each context.
class Przebieg {
public:
    Przebieg(const DatabaseChoice& baza, const QString& login, const QString& haslo,
             const QList<AdministratorCredentials>& administrator)
    {
        dostawca_.choice = baza;
        dostawca_.login = login;
        dostawca_.password = haslo;
        dostawca_.administrator.answers = administrator;
        poprzedniDostawca_ = setLoginProvider(&dostawca_);
        poprzedniObserwator_ = UstawObserwatoraWyjatkow([this](const std::exception& e) {
            if (dynamic_cast<const EMessOut*>(&e))
                return;   // a refusal the user is told about
            wyjatki_ << QStringLiteral("wyjątek %1: %2").arg(QString::fromLatin1(typeid(e).name()),
                                                             QString::fromUtf8(e.what()));
        });
        // No browser starts: links and help are taken as opened.
        poprzedniAdres_ = UstawOtwieraczAdresow([](const QUrl&) { return true; });
        poprzedniaPomoc_ = SetHelpOpener([](const QUrl&) { return true; });
        okno_ = std::make_unique<TFMain>();
        dm_ = std::make_unique<TDataM>();
        installProgramWindows(*okno_, *dm_);
        // After the SQL recording set its part of the hooks.
        StatementHooks().executeFailed = [this](const QString& sql, const std::exception& e) {
            bledySql_ << QStringLiteral("SQL %1: %2").arg(sql.simplified().left(300), QString::fromUtf8(e.what()));
        };
        zamykacz_.Przejmij = [this](QWidget* m) { return przejmij(m); };
        zamykacz_.PrzedZamknieciem = [this](QWidget* m) {
            if (wPoleceniu_ && klasaOkna(m).startsWith(QStringLiteral("qx::")))
                zmierz(m, Zamykacz::tytul(m), false);   // the closer's turn: no page shown opens more
        };
        okno_->show();
    }
    ~Przebieg()
    {
        okno_.reset();
        dm_.reset();
        StatementHooks() = {};
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetHelpOpener(poprzedniaPomoc_);
        UstawOtwieraczAdresow(poprzedniAdres_);
        UstawObserwatoraWyjatkow(poprzedniObserwator_);
        setLoginProvider(poprzedniDostawca_);
    }

    QStringList Bledy;
    QStringList Niedostepne;          // captions, first time seen
    QStringList NiedostepneTypy;      // the object types' windows
    QSet<QString> Uruchomione;        // item names and control ids that ran somewhere
    QStringList NiedostepneWOknach;   // window › caption {subsystem class → what it called unfilled}
    QStringList NiedostepneWOknach48; // of them, what windows of subsystems 4–8 lack themselves
    int Polecen = 0;
    int Okien = 0;                    // windows whose commands were pressed
    int PolecenWOknach = 0;
    QStringList Uciete;               // window {class}: what it shows cut
    QStringList Niedopasowane;        // window {class}: what does not fit the screen
    double SekundyPomiaru = 0;        // spent measuring the windows

    // Runs one command and checks what it left behind.
    void uruchom(const QString& opis, const QString& podpis, const std::function<void()>& polecenie,
                 bool typ = false)
    {
        const qsizetype przed = komunikaty_.messages().size();
        const qsizetype zamknietePrzed = zamykacz_.Zamkniete.size();
        bledySql_.clear();
        wyjatki_.clear();
        const QSet<QWidget*> widoczne = widoczneOkna();
        const QList<QMdiSubWindow*> podoknaPrzed = okno_->ObszarMdi()->subWindowList();
        ++Polecen;
        straznik_.start(opis);
        opis_ = opis;
        wPoleceniu_ = !podpis.isEmpty();
        try {
            polecenie();
        } catch (const std::exception& e) {
            wyjatki_ << QStringLiteral("wyjątek poza obsługą programu: ") + QString::fromUtf8(e.what());
        }
        uspokoj();
        if (wPoleceniu_) {
            QList<QPointer<QWidget>> nowe;
            for (QMdiSubWindow* s : okno_->ObszarMdi()->subWindowList())
                if (!podoknaPrzed.contains(s) && s->widget())
                    nowe << s->widget();
            for (const QPointer<QWidget>& w : nowe)
                if (w && pierwszyRaz(w)) {
                    zamykacz_.Wnetrze = w;
                    przycisnij(w);
                    zamykacz_.Wnetrze = nullptr;
                }
        }
        wPoleceniu_ = false;
        QStringList okna;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || widoczne.contains(w) || w == okno_.get())
                continue;
            // A tool window (the task panel) stays beside the main window by design.
            if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup || w->windowType() == Qt::Tool)
                continue;
            okna << QStringLiteral("okno pozostało otwarte: %1 \"%2\"")
                        .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
            w->close();
        }
        // List windows the command opened belong to it; what their closing
        // does counts for it too.
        okno_->ObszarMdi()->closeAllSubWindows();
        uspokoj();
        straznik_.stop();

        QStringList problemy = bledySql_ + wyjatki_ + okna;
        bool niedostepna = false;
        for (qsizetype i = przed; i < komunikaty_.messages().size(); ++i) {
            if (odPrzycisku(i))
                continue;   // counted for the window's command
            const RecordedMessage& m = komunikaty_.messages()[i];
            if (zaczynaNiedostepna(m.text))
                niedostepna = true;
            if (m.text.contains(QStringLiteral("Brak procedury")))
                problemy << QStringLiteral("komunikat: ") + m.text;
        }
        QStringList& lista = typ ? NiedostepneTypy : Niedostepne;
        if (niedostepna && !podpis.isEmpty() && !lista.contains(podpis))
            lista << podpis;
        for (const QString& p : problemy)
            if (!znany(p))
                Bledy << opis + QStringLiteral(": ") + p;
        if (const QStringList z = zamykacz_.Zamkniete.mid(zamknietePrzed); !z.isEmpty())
            Zamkniete << opis + QStringLiteral(" -> ") + z.join(QStringLiteral(", "));
    }

    bool zaloguj()
    {
        bool udane = false;
        uruchom(QStringLiteral("logowanie ") + dostawca_.login, QString(), [&] { udane = okno_->BConnectClick(); });
        return udane && okno_->Polaczono && okno_->isVisible();
    }

    // Enters the context; true when the window stands in it.
    bool wejdz(const Kontekst& k)
    {
        if (!okno_->isVisible() || !dm_->EditConnection.Connected())
            return false;
        if (!wKontekscie(k))
            uruchom(QStringLiteral("wejście: ") + k.nazwa, QString(), [&] { okno_->ZmienKontekst(k.rodzaj, k.id, true); });
        return wKontekscie(k);
    }

    void przejdzMenu(const Kontekst& k)
    {
        for (const TPozycjaMenu& p : PozycjeMenu()) {
            if (!p.MaObsluge())
                continue;
            if (!wroc(k, p.NazwaQ()))
                return;
            QAction* a = okno_->Pozycja(p.NazwaQ());
            if (!osiagalna(a))
                continue;
            Uruchomione.insert(p.NazwaQ());
            uruchom(k.nazwa + QStringLiteral(" / menu ") + p.NazwaQ(), bezAkceleratora(p.TytulQ()),
                    [a = QPointer<QAction>(a)] {
                        if (a)
                            a->trigger();
                    });
        }
    }

    void przejdzWstazke(const Kontekst& k)
    {
        if (!shell::BiezacyRibbon()) {
            Bledy << k.nazwa + QStringLiteral(": brak wstążki");
            return;
        }
        // The ids first: a re-login builds the ribbon anew.
        QList<int> id;
        for (const shell::OpisKontrolki& o : shell::KontrolkiWstazki())
            id << o.id;
        for (const shell::OpisPozycjiSystemowej& o : shell::MenuSystemowe())
            id << o.id;
        for (int i : id) {
            if (!wroc(k, QStringLiteral("kontrolką %1").arg(i)))
                return;
            shell::RibbonMenu* r = shell::BiezacyRibbon();
            if (!r) {
                Bledy << k.nazwa + QStringLiteral(": wstążka zniknęła");
                return;
            }
            QString podpis;
            if (!dostepnaKontrolka(*r, i, podpis))
                continue;
            Uruchomione.insert(QStringLiteral("wstążka %1").arg(i));
            uruchom(k.nazwa + QStringLiteral(" / wstążka %1 %2").arg(i).arg(podpis), podpis, [i] {
                if (shell::RibbonMenu* w = shell::BiezacyRibbon())
                    w->Wykonaj(i);
            });
        }
    }

    void przejdzTypy(const Kontekst& k)
    {
        const ObjectTypeRegistry& r = ObjectTypeRegistry::instance();
        for (int typ : r.listWindowTypes()) {
            if (!wroc(k, QStringLiteral("listą typu %1").arg(typ)))
                return;
            uruchom(
                k.nazwa + QStringLiteral(" / lista typu %1").arg(typ), QStringLiteral("lista %1").arg(typ),
                [typ] { WykonajZKomunikatem([typ] { OpenBrowser(typ, 0, nullptr, -1); }); }, true);
        }
        QList<int> formatki = r.editFormTypes();
        for (int typ : r.editRunnerTypes())
            if (!formatki.contains(typ))
                formatki << typ;
        std::sort(formatki.begin(), formatki.end());
        for (int typ : formatki) {
            if (!wroc(k, QStringLiteral("formatką typu %1").arg(typ)))
                return;
            uruchom(
                k.nazwa + QStringLiteral(" / nowy obiekt typu %1").arg(typ), QStringLiteral("formatka %1").arg(typ),
                [this, typ] {
                    WykonajZKomunikatem(
                        [this, typ] { AddRecord(*dm_, typ, nullptr, &dm_->EditCommand, true, true); });
                },
                true);
        }
    }

    QStringList Zamkniete;
    QStringList Przycisniete;   // each window with the commands pressed in it
    QStringList Zmierzone;      // each window measured against the screen

private:
    // A command inside a window: a button or an action of one of its menus.
    struct Cel {
        QPointer<QAbstractButton> przycisk;
        QPointer<QAction> akcja;
        QString podpis;
        bool wspolny = false;   // the same base-window code in every window
    };

    bool odPrzycisku(qsizetype i) const
    {
        return std::any_of(komunikatyPrzyciskow_.begin(), komunikatyPrzyciskow_.end(),
                           [i](const auto& z) { return i >= z.first && i < z.second; });
    }

    static QSet<QWidget*> widoczneOkna()
    {
        QSet<QWidget*> w;
        for (QWidget* o : QApplication::topLevelWidgets())
            if (o->isVisible())
                w.insert(o);
        return w;
    }

    // Each window is pressed once per user and context, the first time a
    // command opens it.
    bool pierwszyRaz(const QWidget* w)
    {
        const QString klucz = opis_.section(QStringLiteral(" / "), 0, 0) + u'|' + klasaOkna(w) + u'|' + w->windowTitle();
        if (przycisniete_.contains(klucz))
            return false;
        przycisniete_.insert(klucz);
        return true;
    }

    // A program's modal window a command opened: its commands are pressed
    // in its own event loop, then it is closed.
    bool przejmij(QWidget* m)
    {
        if (!wPoleceniu_ || !klasaOkna(m).startsWith(QStringLiteral("qx::")) || !pierwszyRaz(m))
            return false;
        zamykacz_.Wnetrze = m;
        QTimer::singleShot(0, m, [this, w = QPointer<QWidget>(m)] {
            przycisnij(w);
            if (w) {
                zamykacz_.Zamkniete << Zamykacz::tytul(w);
                odmowa_.tryb = Odmawiajacy::Zamknij;
                if (auto* d = qobject_cast<QDialog*>(w.data()))
                    d->reject();
                else
                    w->close();
                odmowa_.tryb = Odmawiajacy::Zwykly;
            }
            zamykacz_.Wnetrze = nullptr;
        });
        return true;
    }

    // Parts of Qt's own controls (tab scrollers, clear buttons, calendar
    // arrows) are not the window's commands.
    static bool wewnetrzny(const QWidget* b, const QWidget* okno)
    {
        if (b->objectName().startsWith(QStringLiteral("qt_")))
            return true;
        for (const QWidget* p = b->parentWidget(); p && p != okno; p = p->parentWidget())
            if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QLineEdit*>(p) ||
                qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QCalendarWidget*>(p) ||
                qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
                return true;
        return false;
    }

    // The window's buttons, then the actions of its menus whose caption no
    // button has.
    // A list's own record commands need a selected row and are left out.
    static QList<Cel> cele(QWidget* okno)
    {
        QSet<const QObject*> wierszowe;
        if (auto* l = qobject_cast<TFBrowser*>(okno))
            wierszowe = {l->BUpdate, l->BDel, l->BSelect, l->BEDokumenty, l->mPopraw,
                         l->mUsun,   l->mPokaz, l->mPokazDalej, l->mEDokumenty};
        // The list and form bases' own commands (export, print of the view,
        // columns, snapshots) run the same code in every window.
        QSet<const QObject*> wspolne;
        if (auto* l = qobject_cast<TFBrowser*>(okno))
            wspolne = {l->EksportujWidok1, l->mDrukuj, l->mKolumny, l->mZdjecie};
        if (auto* f = dynamic_cast<TFFormatka*>(okno))
            wspolne.insert(f->sbPhoto);
        QList<Cel> c;
        QSet<QString> podpisy;
        for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
            if ((!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) || wewnetrzny(b, okno) ||
                wierszowe.contains(b))
                continue;
            QString p = bezAkceleratora(b->text());
            if (p.isEmpty())
                p = bezAkceleratora(b->toolTip().section(u'\n', 0, 0));
            if (p.isEmpty())
                continue;
            podpisy.insert(p);
            c << Cel{b, nullptr, p, wspolne.contains(b)};
        }
        for (QAction* a : okno->findChildren<QAction*>()) {
            if (a->isSeparator() || a->menu() || wierszowe.contains(a) || a->associatedObjects().isEmpty() ||
                a->objectName().startsWith(QStringLiteral("_q_")))
                continue;
            const QString p = bezAkceleratora(a->text());
            if (p.isEmpty() || podpisy.contains(p))
                continue;
            podpisy.insert(p);
            c << Cel{nullptr, a, p, wspolne.contains(a)};
        }
        return c;
    }

    // Shows the tab pages above a control, as a user clicking them would;
    // false when one of them cannot be shown.
    static bool pokazZakladki(QWidget* b, const QWidget* okno)
    {
        for (QWidget* p = b; p && p != okno; p = p->parentWidget()) {
            auto* stos = qobject_cast<QStackedWidget*>(p->parentWidget());
            auto* zakladki = stos ? qobject_cast<QTabWidget*>(stos->parentWidget()) : nullptr;
            if (!zakladki)
                continue;
            const int i = zakladki->indexOf(p);
            if (i < 0 || !zakladki->isTabEnabled(i) || !zakladki->isTabVisible(i))
                return false;
            zakladki->setCurrentIndex(i);
        }
        return true;
    }

    // Presses every command of the window a user could press, each checked
    // as a command of its own; dialogs they open are cancelled.
    void przycisnij(const QPointer<QWidget>& w)
    {
        if (auto* l = qobject_cast<TFBrowser*>(w.data()))
            for (int i = 0; i < 100 && w && l->InitTimer.isActive(); ++i)
                QTest::qWait(10);   // the deferred start of its grid
        if (!w)
            return;
        ++Okien;
        const QString okno = Zamykacz::tytul(w);
        const QString klasa = klasaOkna(w);
        zapiszUciete(w, okno);
        zmierz(w, okno);
        if (!w)
            return;
        odmowa_.tryb = Odmawiajacy::Anuluj;
        QStringList wcisniete;
        for (const Cel& c : cele(w)) {
            if (!w)
                break;
            const QString wspolny = opis_.section(QStringLiteral(" / "), 0, 0) + u'|' + c.podpis;
            if (c.wspolny && wspolnePrzycisniete_.contains(wspolny))
                continue;   // pressed in an earlier window of this context
            if (!pominiety(okno, c.podpis) && dostepny(c, w)) {
                if (c.wspolny)
                    wspolnePrzycisniete_.insert(wspolny);
                wcisniete << c.podpis;
                wcisnij(c, w, okno, klasa);
            }
        }
        odmowa_.tryb = Odmawiajacy::Zwykly;
        Przycisniete << opis_ + QStringLiteral(" › ") + okno + QStringLiteral(": ") + wcisniete.join(QStringLiteral(", "));
    }

    // What the window shows cut as it opens: captions, column headings and
    // the nodes of its navigation trees; a cut column heading is a fault.
    void zapiszUciete(QWidget* w, const QString& okno)
    {
        QStringList u = UcieteNapisy(w);
        // Column headings of the grids and of the trees that show theirs.
        QStringList naglowki;
        for (const QTableView* s : w->findChildren<QTableView*>())
            if (s->isVisibleTo(w))
                naglowki << UcieteNaglowki(s->horizontalHeader());
        for (const QTreeView* d : w->findChildren<QTreeView*>())
            if (d->isVisibleTo(w) && !d->isHeaderHidden())
                naglowki << UcieteNaglowki(d->header());
        u << naglowki;
        if (!naglowki.isEmpty())
            Bledy << opis_ + QStringLiteral(": ucięte nagłówki kolumn: ") + okno + QStringLiteral(" {") +
                         klasaOkna(w) + QStringLiteral("}: ") + naglowki.join(QStringLiteral("; "));
        for (const QTreeWidget* d : w->findChildren<QTreeWidget*>())
            if (d->isVisibleTo(w) && d->isHeaderHidden())
                u << UcieteWezly(d);
        if (!u.isEmpty())
            Uciete << okno + QStringLiteral(" {") + klasaOkna(w) + QStringLiteral("}: ") + u.join(QStringLiteral("; "));
    }

    // What of the window does not fit the screen, on each of its tab pages
    // (a window a pressed command opened: the page it shows); a fault unless
    // the window is among the ones left to fit.
    void zmierz(QWidget* w, const QString& okno, bool strony = true)
    {
        const QString klucz = opis_.section(QStringLiteral(" / "), 0, 0) + u'|' + klasaOkna(w) + u'|' + w->windowTitle();
        if (zmierzone_.contains(klucz))
            return;
        zmierzone_.insert(klucz);
        Zmierzone << opis_ + QStringLiteral(" › ") + okno;
        QElapsedTimer zegar;
        zegar.start();
        QStringList u;
        const QPointer<QWidget> ww(w);
        const auto pomiar = [&] {
            if (ww)
                u << NiedopasowanieOkna(ww);
        };
        if (strony)
            StronyZakladek(w, pomiar);
        else
            pomiar();
        u.removeDuplicates();
        SekundyPomiaru += zegar.nsecsElapsed() / 1e9;
        if (u.isEmpty())
            return;
        const QString ekran = w->screen() ? QStringLiteral("%1x%2").arg(w->screen()->size().width())
                                                .arg(w->screen()->size().height())
                                          : QString();
        const QString wpis = okno + QStringLiteral(" {") + klasaOkna(w) + QStringLiteral("} ") + ekran +
                             QStringLiteral(": ") + u.join(QStringLiteral("; "));
        Niedopasowane << wpis;
        if (!pozostale(klasaOkna(w), ekran))
            Bledy << opis_ + QStringLiteral(": nie mieści się na ekranie: ") + wpis;
    }

    static bool dostepny(const Cel& c, QWidget* okno)
    {
        if (c.przycisk)
            return pokazZakladki(c.przycisk, okno) && c.przycisk && c.przycisk->isVisible() &&
                   c.przycisk->isEnabled();
        if (!c.akcja)
            return false;
        // A menu sets its items up as it opens.
        for (QObject* o = c.akcja->parent(); o; o = o->parent())
            if (auto* m = qobject_cast<QMenu*>(o))
                Q_EMIT m->aboutToShow();
        return c.akcja && osiagalna(c.akcja);
    }

    void wcisnij(const Cel& c, QWidget* w, const QString& okno, const QString& klasa)
    {
        const QString opis = opis_ + QStringLiteral(" › ") + okno + QStringLiteral(" › ") + c.podpis;
        const qsizetype przed = komunikaty_.messages().size();
        const qsizetype sqlPrzed = bledySql_.size();
        const qsizetype wyjatkiPrzed = wyjatki_.size();
        const QStringList hakiPrzed = NiewypelnioneHaki();
        WyczyscNiewypelnioneHaki();
        const QSet<QWidget*> widoczne = widoczneOkna();
        ++PolecenWOknach;
        straznik_.start(opis);
        // As a click coming through the event loop: what it throws goes to
        // the application's handler.
        WykonajZKomunikatem([&] {
            if (c.przycisk)
                c.przycisk->click();
            else if (c.akcja)
                c.akcja->trigger();
        });
        uspokoj();
        straznik_.start(opis_);
        komunikatyPrzyciskow_ << std::pair{przed, komunikaty_.messages().size()};

        const QStringList haki = NiewypelnioneHaki();
        for (const QString& h : hakiPrzed + haki)
            detail::ZapiszNiewypelnionyHak(h);
        QStringList problemy = bledySql_.mid(sqlPrzed) + wyjatki_.mid(wyjatkiPrzed);
        bledySql_.resize(sqlPrzed);
        wyjatki_.resize(wyjatkiPrzed);
        for (QWidget* o : QApplication::topLevelWidgets()) {
            if (!o->isVisible() || widoczne.contains(o) || o == w || o == okno_.get() ||
                o->windowType() == Qt::ToolTip || o->windowType() == Qt::Popup || o->windowType() == Qt::Tool)
                continue;
            problemy << QStringLiteral("okno pozostało otwarte: %1 \"%2\"")
                            .arg(QString::fromLatin1(o->metaObject()->className()), o->windowTitle());
            o->close();
        }
        bool niedostepna = false;
        QStringList wywolane = haki;   // what the command called that is not there
        static const QRegularExpression typOkna(QStringLiteral(R"(\(typ obiektu (\d+))"));
        for (qsizetype i = przed; i < komunikaty_.messages().size(); ++i) {
            const QString& t = komunikaty_.messages()[i].text;
            niedostepna = niedostepna || zaczynaNiedostepna(t);
            if (const QRegularExpressionMatch m = typOkna.match(t); m.hasMatch())
                wywolane << QStringLiteral("okno typu ") + m.captured(1);
            if (t.contains(QStringLiteral("Brak procedury")))
                problemy << QStringLiteral("komunikat: ") + t;
        }
        for (const QString& p : problemy)
            if (!znany(p))
                Bledy << opis + QStringLiteral(": ") + p;
        const QString wpis = okno + QStringLiteral(" › ") + c.podpis;
        if (!niedostepna || std::any_of(NiedostepneWOknach.begin(), NiedostepneWOknach.end(),
                                        [&](const QString& n) { return n.startsWith(wpis + QStringLiteral(" {")); }))
            return;
        // A call into an unfilled hook or a type without a window goes to a
        // subsystem not built yet; otherwise the window's own is missing.
        const QString podsystem = podsystemKlasy(klasa);
        NiedostepneWOknach << wpis + QStringLiteral(" {") + podsystem + u' ' + klasa +
                                  (wywolane.isEmpty() ? QString() : QStringLiteral(" → ") + wywolane.join(u',')) + u'}';
        const int numer = podsystem.section(u' ', 0, 0).toInt();
        if (wywolane.isEmpty() && numer >= 4 && numer <= 8)
            NiedostepneWOknach48 << NiedostepneWOknach.last();
    }

    // Back in the context before the next command (one may have left it).
    bool wroc(const Kontekst& k, const QString& przed)
    {
        if (wejdz(k))
            return true;
        Bledy << k.nazwa + QStringLiteral(": nie można wrócić do kontekstu przed ") + przed;
        return false;
    }

    bool wKontekscie(const Kontekst& k) const
    {
        if (okno_->RodzajKontekstu() != k.rodzaj || okno_->ZmianaKontekstuTrwa())
            return false;
        if (k.rodzaj == KontekstFirmy)
            return AktualnaFirma.Id == k.id;
        if (k.rodzaj == KontekstUdzialowca)
            return AktualnyUdzialowiec.Id == k.id;
        return true;
    }

    // A control a user can click: it, its popup, its group and its tab shown
    // and enabled. The system menu's buttons always are.
    static bool dostepnaKontrolka(shell::RibbonMenu& r, int id, QString& podpis)
    {
        for (const shell::OpisPozycjiSystemowej& o : shell::MenuSystemowe())
            if (o.id == id) {
                podpis = bezAkceleratora(QString::fromUtf8(o.podpis));
                return r.PoleceniaWlaczone();
            }
        const shell::ModelWstazki& m = r.Model();
        const shell::KontrolkaWstazki* k = m.Kontrolka(id);
        if (!k)
            return false;
        podpis = bezAkceleratora(k->podpis);
        for (const shell::KontrolkaWstazki* c = k; c; c = c->rodzic)
            if (!c->widoczna || !c->dostepna)
                return false;
        const shell::KontrolkaWstazki* gora = k;
        while (gora->rodzic)
            gora = gora->rodzic;
        const shell::GrupaWstazki* g = m.Grupa(gora->grupa);
        if (!g || !g->widoczna)
            return false;
        const shell::ZakladkaWstazki* z = m.Zakladka(g->zakladka);
        return z && z->widoczna && z->dostepna && r.PoleceniaWlaczone();
    }

    // Lets what the command posted run (deferred popups included) until
    // nothing modal is left. Waits on the event loop, not on the clock: a
    // turn ends when a call queued behind everything posted so far has run,
    // and four quiet turns in a row cover what each turn posts for the next.
    void uspokoj()
    {
        int spokojne = 0;
        qsizetype zamkniete = zamykacz_.Zamkniete.size();
        for (int i = 0; i < 5000 && spokojne < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (zamykacz_.CosOtwarte()) {
                spokojne = 0;
                QTest::qWait(5);   // the closer's turn
                continue;
            }
            obrot();
            if (zamykacz_.Zamkniete.size() != zamkniete) {
                zamkniete = zamykacz_.Zamkniete.size();
                spokojne = 0;
            } else {
                ++spokojne;
            }
        }
    }
    static void obrot()
    {
        QEventLoop petla;
        QMetaObject::invokeMethod(&petla, &QEventLoop::quit, Qt::QueuedConnection);
        petla.exec();
    }

    RecordingPresenter komunikaty_;
    Odmawiajacy odmowa_{komunikaty_};
    Zamykacz zamykacz_;
    Straznik straznik_;
    ServiceLoginProvider dostawca_;
    LoginProvider* poprzedniDostawca_ = nullptr;
    ObserwatorWyjatkow poprzedniObserwator_;
    OtwieraczAdresow poprzedniAdres_;
    HelpOpener poprzedniaPomoc_;
    QStringList bledySql_;
    QStringList wyjatki_;
    QString opis_;             // the command running
    bool wPoleceniu_ = false;  // a walked command runs: the windows it opens are pressed
    QSet<QString> przycisniete_;
    QSet<QString> zmierzone_;   // as przycisniete_, the windows measured
    QSet<QString> wspolnePrzycisniete_;
    // The messages each window command gave: [from, to) in the recording.
    QList<std::pair<qsizetype, qsizetype>> komunikatyPrzyciskow_;
    std::unique_ptr<TFMain> okno_;
    std::unique_ptr<TDataM> dm_;
};

class ProgramWalk : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        // Settings and user files of the walk go to a folder of its own.
        ASSERT_TRUE(dane_.isValid());
        for (const char* zmienna : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(zmienna, dane_.path().toLocal8Bit() + '/' + zmienna);
        // The lists' snapshots go to the documents folder under the home.
        qputenv("HOME", dane_.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
        registerProgramWindows();
        baza_ = createProgramDatabase(GetParam());
        AktualnyUzytkownik = {};
        AktualnaFirma = {};
        AktualnyUdzialowiec = {};
    }
    void TearDown() override
    {
        AktualnyUzytkownik = {};
        AktualnaFirma = {};
        AktualnyUdzialowiec = {};
        OpcjeProgramu = TOpcjeProgramu{};
        baza_.reset();
    }

    qx::db::Connection& edit() { return baza_->db().connection(qx::db::LogicalConnection::Edit); }
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }

    // A book-keeping firm and a person taxed on general rules, with their
    // yearly records, as the firm and owner cards would store them.
    void firmaIUdzialowiec()
    {
        const QDate miesiac(2024, 3, 1);
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, RV_MIESIAC_AKTUALNY, PLATNIK_VAT, "
                            "RV_HISTORIA, NIP) VALUES (?, 'Alfa', 'Alfa sp. z o.o.', ?, 1, 1, '123-456-32-18')"),
             {IdFirmy, miesiac});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, 2000, 1)"),
             {IdFirmy});
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, MIESIAC_AKTUALNY, "
                            "SPOSOB_ROZLICZANIA_PODATKU, HISTORIA) VALUES (?, 'Nowak', 'Jan', ?, 1, 1)"),
             {IdUdzialowca, miesiac});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku) "
                            "VALUES (?, 2000, 1)"),
             {IdUdzialowca});
        // A person on the lump sum, whose menu holds the lump-sum items.
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, MIESIAC_AKTUALNY, "
                            "SPOSOB_ROZLICZANIA_PODATKU, HISTORIA) VALUES (?, 'Wiśniewska', 'Ewa', ?, 2, 1)"),
             {IdUdzialowcaRyczaltowego, miesiac});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku) "
                            "VALUES (?, 2000, 2)"),
             {IdUdzialowcaRyczaltowego});
    }

    // A user of an ordinary group (no rights granted), his password stored
    // by the login layer.
    void zwyklyUzytkownik(const QString& login, const QString& haslo)
    {
        exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA, AKTYWNA) VALUES (?, 'Księgowość', 1)"), {GrupaZwykla});
        exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (NAZWA, IMIE, NAZWISKO) VALUES (?, 'Anna', 'Zielińska')"),
             {login});
        const int id = edit().exec(QStringLiteral("SELECT ID FROM RV_UZYTKOWNIK WHERE NAZWA = ?"), Params({login}))
                           .value(0)
                           .toInt();
        exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (?, ?)"),
             {GrupaZwykla, id});
        StorePassword(edit(), id, haslo);
    }

    DatabaseChoice wybor() const { return {baza_->profile(), baza_->options().password}; }

    // One shard of the walk: one user in one context, logged in afresh.
    // Prints its lines, leaves its report for the summary (ProgramWalkReports)
    // and returns its faults.
    QStringList przejdz(const QString& testOdcinka, const QString& kto, const QString& login, const QString& haslo,
                        const QList<AdministratorCredentials>& administrator, const Kontekst& k)
    {
        QElapsedTimer zegar;
        zegar.start();
        QFile::remove(plikRaportu(testOdcinka, GetParam()));
        WyczyscNiewypelnioneHaki();
        Przebieg p(wybor(), login, haslo, administrator);
        if (const QScreen* e = QGuiApplication::primaryScreen(); !e || !ekranPomiaru(e->size()))
            p.Bledy << QStringLiteral("okna mierzy się na ekranie 1024x768 albo 1920x1080 (QX_TEST_SCREEN), nie %1x%2")
                           .arg(e ? e->size().width() : 0)
                           .arg(e ? e->size().height() : 0);
        if (!p.zaloguj())
            return p.Bledy << kto + QStringLiteral(": logowanie nieudane");
        // Through the contexts the whole walk took before this one, as a
        // user comes to it: what an earlier one leaves set (the firm of an
        // owner's context) stays.
        for (const Kontekst& wczesniej : KontekstyPrzejscia()) {
            if (wczesniej.nazwa == k.nazwa)
                break;
            if (!p.wejdz(wczesniej))
                p.Bledy << wczesniej.nazwa + QStringLiteral(": wejście nieudane");
        }
        if (p.wejdz(k)) {
            p.przejdzMenu(k);
            p.przejdzWstazke(k);
            p.przejdzTypy(k);
        } else {
            p.Bledy << k.nazwa + QStringLiteral(": wejście nieudane");
        }
        RaportOdcinka r;
        r.odcinek = testOdcinka;
        r.kto = kto;
        r.kontekst = k.nazwa;
        r.polecen = p.Polecen;
        r.polecenWOknach = p.PolecenWOknach;
        r.okien = p.Okien;
        r.niedostepne = p.Niedostepne;
        r.niedostepneTypy = p.NiedostepneTypy;
        r.niedostepneWOknach = p.NiedostepneWOknach;
        r.niedostepneWOknach48 = p.NiedostepneWOknach48;
        r.uciete = p.Uciete;
        r.niedopasowane = p.Niedopasowane;
        if (const QScreen* e = QGuiApplication::primaryScreen())
            r.ekran = QStringLiteral("%1x%2").arg(e->size().width()).arg(e->size().height());
        // What the commands called unfilled, and what is empty whether
        // called or not (the registry of hooks).
        r.haki = NiewypelnioneHaki();
        for (const QString& h : PusteHaki())
            if (!r.haki.contains(h))
                r.haki << h;
        r.haki.sort();
        r.uruchomione = QStringList(p.Uruchomione.begin(), p.Uruchomione.end());
        r.uruchomione.sort();
        r.bledy = p.Bledy;
        r.sekundy = zegar.elapsed() / 1000.0;
        const std::string naglowek =
            engineName({GetParam(), 0}) + " " + (kto + QStringLiteral(" / ") + k.nazwa).toStdString();
        DrukujRaport(naglowek, r, nullptr);
        if (qEnvironmentVariableIsSet("QX_WALK_VERBOSE"))
            for (const QString& z : p.Zamkniete)
                std::printf("[%s] closed: %s\n", naglowek.c_str(), z.toUtf8().constData());
        if (qEnvironmentVariableIsSet("QX_WALK_VERBOSE"))
            for (const QString& z : p.Przycisniete)
                std::printf("[%s] pressed: %s\n", naglowek.c_str(), z.toUtf8().constData());
        std::printf("[%s] measured against the screen: %d windows in %.2f s\n", naglowek.c_str(),
                    int(p.Zmierzone.size()), p.SekundyPomiaru);
        if (qEnvironmentVariableIsSet("QX_WALK_VERBOSE"))
            for (const QString& z : p.Zmierzone)
                std::printf("[%s] measured: %s\n", naglowek.c_str(), z.toUtf8().constData());
        std::fflush(stdout);
        ZapiszRaport(plikRaportu(testOdcinka, GetParam()), r);
        return p.Bledy;
    }

    // The shard of the table named by the running test.
    void przejdzOdcinek()
    {
        const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                 .section(u'/', 0, 0);
        const Odcinek* o = ZnajdzOdcinek(test);
        ASSERT_NE(o, nullptr) << test.toStdString() << " is not in the table of shards";
        const Kontekst k = KontekstyPrzejscia().at(o->kontekst);
        const QString haslo = QStringLiteral("Mocne#Haslo1");
        const QList<AdministratorCredentials> pierwszyStart{
            AdministratorCredentials{QStringLiteral("szef"), haslo, haslo}};
        firmaIUdzialowiec();
        baza_->close();   // the program's session opens the database itself
        QStringList bledy;
        if (o->administrator) {
            // The first start on a database without users makes the administrator.
            bledy = przejdz(test, QStringLiteral("administrator"), QStringLiteral("szef"), haslo, pierwszyStart, k);
        } else {
            // The administrator made by the first start, then the user he adds.
            {
                Przebieg start(wybor(), QStringLiteral("szef"), haslo, pierwszyStart);
                ASSERT_TRUE(start.zaloguj()) << start.Bledy.join(u'\n').toStdString();
            }
            baza_->reopen();
            zwyklyUzytkownik(QStringLiteral("anna"), QStringLiteral("Inne#Haslo2"));
            baza_->close();
            bledy = przejdz(test, QStringLiteral("ordinary user"), QStringLiteral("anna"),
                            QStringLiteral("Inne#Haslo2"), {}, k);
        }
        EXPECT_TRUE(bledy.isEmpty()) << bledy.join(u'\n').toStdString();
    }

    QTemporaryDir dane_;
    std::unique_ptr<TestDatabase> baza_;
};

// Every command of every context runs clean for the administrator and for an
// ordinary user; each user and context is a shard of its own, a CTest entry
// per engine (src/app/tests/CMakeLists.txt), summed by ProgramWalkReports.
TEST_P(ProgramWalk, AdministratorInProgramLevel) { przejdzOdcinek(); }
TEST_P(ProgramWalk, AdministratorInTheFirm) { przejdzOdcinek(); }
TEST_P(ProgramWalk, AdministratorAsOwner) { przejdzOdcinek(); }
TEST_P(ProgramWalk, AdministratorAsLumpSumOwner) { przejdzOdcinek(); }
TEST_P(ProgramWalk, OrdinaryUserInProgramLevel) { przejdzOdcinek(); }
TEST_P(ProgramWalk, OrdinaryUserInTheFirm) { przejdzOdcinek(); }
TEST_P(ProgramWalk, OrdinaryUserAsOwner) { przejdzOdcinek(); }
TEST_P(ProgramWalk, OrdinaryUserAsLumpSumOwner) { przejdzOdcinek(); }

INSTANTIATE_TEST_SUITE_P(Db, ProgramWalk, ::testing::ValuesIn(engines()), engineName);

// The shards' reports of one engine summed per user, in the lines the whole
// walk printed: run after every shard (CTest's fixture), it fails when a
// shard left no report.
class ProgramWalkReports : public ::testing::TestWithParam<Engine> {};

TEST_P(ProgramWalkReports, SumsTheShards)
{
    const std::string silnik = engineName({GetParam(), 0});
    QStringList brak;
    int bledow = 0;
    double sekund = 0;
    QStringList niedopasowane;
    // The screen its shards ran on, read from what they measured.
    QSet<QString> ekranOdcinkow;
    for (const bool administrator : {true, false}) {
        RaportOdcinka suma;
        QSet<QString> uruchomione;
        QSet<QString> wOknach;   // window › caption, as one user's walk counted them
        const auto dolacz = [](QStringList& do_, const QStringList& z) {
            for (const QString& s : z)
                if (!do_.contains(s))
                    do_ << s;
        };
        for (const Odcinek& o : Odcinki) {
            if (o.administrator != administrator)
                continue;
            const QString plik = plikRaportu(QString::fromLatin1(o.test), GetParam());
            std::optional<RaportOdcinka> r = CzytajRaport(plik);
            QFile::remove(plik);
            if (!r) {
                brak << QString::fromLatin1(o.test);
                continue;
            }
            std::printf("[%s] shard %s: %.1f s, %d commands, %d faults\n", silnik.c_str(), o.test, r->sekundy,
                        r->polecen + r->polecenWOknach, int(r->bledy.size()));
            suma.kto = r->kto;
            suma.polecen += r->polecen;
            suma.polecenWOknach += r->polecenWOknach;
            suma.okien += r->okien;
            dolacz(suma.niedostepne, r->niedostepne);
            dolacz(suma.niedostepneTypy, r->niedostepneTypy);
            for (const QString& n : r->niedostepneWOknach) {
                const QString wpis = n.section(QStringLiteral(" {"), 0, 0);
                if (wOknach.contains(wpis))
                    continue;
                wOknach.insert(wpis);
                suma.niedostepneWOknach << n;
                if (r->niedostepneWOknach48.contains(n))
                    suma.niedostepneWOknach48 << n;
            }
            dolacz(suma.uciete, r->uciete);
            dolacz(suma.niedopasowane, r->niedopasowane);
            if (!r->ekran.isEmpty())
                ekranOdcinkow.insert(r->ekran);
            dolacz(suma.haki, r->haki);
            for (const QString& u : r->uruchomione)
                uruchomione.insert(u);
            suma.bledy += r->bledy;
            sekund += r->sekundy;
        }
        if (suma.kto.isEmpty())
            continue;
        suma.haki.sort();
        // Items that have a handler and were reachable in none of the contexts.
        QStringList nigdzie;
        for (const TPozycjaMenu& m : PozycjeMenu())
            if (m.MaObsluge() && !uruchomione.contains(m.NazwaQ()))
                nigdzie << bezAkceleratora(m.TytulQ());
        DrukujRaport(silnik + " " + suma.kto.toStdString(), suma, &nigdzie);
        niedopasowane += suma.niedopasowane;
        bledow += int(suma.bledy.size());
    }
    // An entry of the windows left to fit that no shard of this engine's
    // screen saw unfitting any more is to be taken off the list.
    QStringList niepotrzebne;
    for (const PozostaleOkno& p : PozostaleOkna) {
        const QString wpis = QStringLiteral("{%1} %2:").arg(QLatin1String(p.klasa), QLatin1String(p.ekran));
        if (ekranOdcinkow.contains(QLatin1String(p.ekran)) &&
            std::none_of(niedopasowane.begin(), niedopasowane.end(), [&](const QString& n) { return n.contains(wpis); }))
            niepotrzebne << wpis;
    }
    EXPECT_TRUE(niepotrzebne.isEmpty()) << "windows left to fit that fit now: "
                                        << niepotrzebne.join(QStringLiteral(", ")).toStdString();
    std::printf("[%s] walk: %d shards, %.1f s in all, %d faults\n", silnik.c_str(),
                int(std::size(Odcinki)) - int(brak.size()), sekund, bledow);
    std::fflush(stdout);
    EXPECT_TRUE(brak.isEmpty()) << "shards without a report in " << katalogRaportow().toStdString() << ": "
                                << brak.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, ProgramWalkReports, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
