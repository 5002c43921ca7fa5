// SPDX-License-Identifier: GPL-3.0-or-later
// The start on an empty new database end to end: the login (through the
// real login service, the dialog replaced) creates the database and its
// administrator, the session starts and the main window stands at program
// level. With QX_SCREENSHOT_DIR set the window's picture is kept there.
#include "app/registration.h"
#include "core/data/program_procedures.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "shell/closing/closing.h"
#include "core/session_start/session_start.h"
#include "core/settings/system_options.h"
#include "session_start_fixture.h"
#include "shell/main_window.h"
#include "support/screenshots.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace qx::test {
namespace {

using qx::db::Engine;

class StartNaNowejBazie : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        qx::registerProgramServices();
        if (GetParam() == Engine::SQLite) {
            ASSERT_TRUE(folder_.isValid());
            profile_.engine = Engine::SQLite;
            profile_.sqlitePath = QDir(folder_.path()).filePath(QStringLiteral("nowa.qxdb"));
        } else {
            // An empty database: no table at all.
            baza_ = TestDatabase::create(Engine::PostgreSQL, 0);
            baza_->close();
            profile_ = baza_->profile();
        }
        AktualnyUzytkownik = {};
        AktualnaFirma = {};
        AktualnyUdzialowiec = {};
        dm = std::make_unique<TDataM>();
        provider.choice = {profile_, {}};
        provider.administrator.answers << AdministratorCredentials{QStringLiteral("szef"), haslo, haslo};
        provider.login = QStringLiteral("szef");
        provider.password = haslo;
        poprzedni_ = setLoginProvider(&provider);
    }
    void TearDown() override
    {
        okno.reset();
        setLoginProvider(poprzedni_);
        dm.reset();
        TFMain::DomyslneHaki() = {};
        AktualnyUzytkownik = {};
        baza_.reset();
    }

    // A start of the program on the same database, as the user's next one.
    bool zacznijOdNowa()
    {
        okno.reset();
        dm = std::make_unique<TDataM>();
        okno = std::make_unique<TFMain>();
        okno->UstawModulDanych(dm.get());
        okno->show();
        return okno->BConnectClick();
    }
    int opcjaPoprawki(const QString& nazwa)
    {
        OpcjeSystemowe o;
        return PobierzOpcjeSystemowa(*dm, o, nazwa, -1, 1, 0, 0, 0).toInt();
    }
    void ustawOpcjePoprawki(const QString& nazwa, int wartosc)
    {
        OpcjeSystemowe o;
        ZapiszOpcjeSystemowa(*dm, o, nazwa, wartosc, 1, 0, 0, 0);
    }

    const QString haslo = QStringLiteral("Mocne#Haslo1");
    RecordingPresenter komunikaty;
    std::unique_ptr<TDataM> dm;
    ServiceLoginProvider provider;
    std::unique_ptr<TFMain> okno;

private:
    QTemporaryDir folder_;
    qx::db::ConnectionProfile profile_;
    std::unique_ptr<TestDatabase> baza_;
    LoginProvider* poprzedni_ = nullptr;
};

int kolorow(const QImage& img)
{
    QSet<QRgb> kolory;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            kolory.insert(img.pixel(x, y));
    return int(kolory.size());
}

TEST_P(StartNaNowejBazie, CreatesTheDatabaseLogsTheAdministratorInAndShowsProgramLevel)
{
    okno = std::make_unique<TFMain>();
    okno->UstawModulDanych(dm.get());
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    ASSERT_TRUE(okno->BConnectClick());
    EXPECT_TRUE(okno->Polaczono);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->RodzajKontekstu(), 2);
    EXPECT_EQ(AktualnyUzytkownik.Id, 1000001);
    EXPECT_TRUE(AktualnyUzytkownik.Administrator);
    EXPECT_TRUE(provider.administrator.answers.isEmpty());   // the first start asked for him
    EXPECT_EQ(okno->PanelStatusu(0)->text(), QStringLiteral("Aktualny miesiąc "));
    EXPECT_EQ(okno->PanelStatusu(5)->text(), dm->DatabaseName);
    EXPECT_EQ(okno->PanelStatusu(6)->text(), dm->ServerName);
    EXPECT_FALSE(dm->DatabaseName.isEmpty());
    EXPECT_EQ(okno->Historia().Opisy(), QStringList{QStringLiteral("Wyjście")});
    // The shell's own tables came with the new database.
    EXPECT_NO_THROW(dm->EditConnection.Execute(QStringLiteral("SELECT COUNT(*) FROM RV_STAWKA_RYCZALTU")));
    EXPECT_TRUE(komunikaty.messages().isEmpty());

    okno->resize(1024, 700);
    QTest::qWait(50);
    const QImage obraz = okno->grab().toImage();
    EXPECT_GT(kolorow(obraz), 40);
    EXPECT_TRUE(SavedIfAsked(obraz, QStringLiteral("main_window.png")));
}

// The firm-access rebuild belongs to the firms' subsystem: until it is
// registered the start skips it (the test above); once there it runs for
// the user, and its failure does not stop the start.
TEST_P(StartNaNowejBazie, TheFirmAccessRebuildRunsForTheUserAndItsErrorsAreIgnored)
{
    QList<QVariantList> wywolania;
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_OdbudujDostepDoFirm"), [&](qx::db::Connection&, const QVariantList& a) -> qx::db::Result {
            wywolania << a;
            throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("awaria"));
        });
    PodstawionaProcedura zastepca(QStringLiteral("RV_OdbudujDostepDoFirm"), QStringLiteral("QX_TEST_OdbudujDostepDoFirm"));
    okno = std::make_unique<TFMain>();
    okno->UstawModulDanych(dm.get());
    okno->show();
    ASSERT_TRUE(okno->BConnectClick());
    EXPECT_TRUE(okno->Polaczono);
    ASSERT_EQ(wywolania.size(), 1);
    EXPECT_EQ(wywolania[0], QVariantList{1000001});
    EXPECT_TRUE(komunikaty.messages().isEmpty());
}

TEST_P(StartNaNowejBazie, CancelledLoginClosesTheWindowWithoutTheClosingQuestion)
{
    int pytania = 0;
    TFMain::DomyslneHaki().ZapytanieOZamkniecie.podmien([&](TFMain&) {
        ++pytania;
        return false;
    });
    provider.cancel = true;
    okno = std::make_unique<TFMain>();
    okno->UstawModulDanych(dm.get());
    okno->show();
    EXPECT_FALSE(okno->BConnectClick());
    EXPECT_TRUE(okno->WymuszoneZamkniecie);
    EXPECT_FALSE(okno->Polaczono);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(pytania, 0);
    EXPECT_TRUE(komunikaty.messages().isEmpty());
}

// The program of the user died with an inventory reserved (its
// connections closed, nothing released): the next start frees it, and on
// PostgreSQL holds the user's lock on a connection of the session; logging
// in again moves the lock to the new session.
TEST_P(StartNaNowejBazie, TheNextStartFreesWhatTheDeadProgramLeftReserved)
{
    const bool postgres = GetParam() == Engine::PostgreSQL;
    okno = std::make_unique<TFMain>();
    okno->UstawModulDanych(dm.get());
    okno->show();
    ASSERT_TRUE(okno->BConnectClick());
    const int uzytkownik = AktualnyUzytkownik.Id;
    dm->EditConnection.Execute(
        QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, ID_UZYTKOWNIKA, FLAGA) values (1, 1, ?, 1)"),
        qx::db::Params(QVariantList{uzytkownik}));

    // PostgreSQL: the sessions holding the user's lock, as another session
    // sees them; a closed connection's session ends a moment after it (the
    // login's own short session among them), so the checks wait for it.
    std::unique_ptr<qx::db::Database> podglad;
    if (postgres)
        podglad = qx::db::Database::open(dm->SessionDatabase()->profile(), dm->BrowseConnection.Options);
    const auto posiadacze = [&] {
        QList<int> pid;
        for (auto r = podglad->connection(qx::db::LogicalConnection::Browse)
                          .exec(QStringLiteral("select pid from pg_locks where locktype = 'advisory' and granted"
                                               " and classid = 7152 and objid = ? and objsubid = 2"
                                               " and mode = 'ShareLock'"
                                               // Other test databases on the server lock their users too.
                                               " and database = (select oid from pg_database"
                                               " where datname = current_database())"),
                                qx::db::Params(QVariantList{uzytkownik}));
             !r.eof(); r.next())
            pid << r.value(0).toInt();
        return pid;
    };
    const auto czekajNa = [&](const QList<int>& pid) {
        QDeadlineTimer termin(20000);
        while (posiadacze() != pid && !termin.hasExpired())
            QTest::qWait(20);
        return posiadacze();
    };
    const auto identyfikatory = [&] {
        auto r = dm->MaxValuesConnection.Execute(QStringLiteral("select pg_backend_pid()"));
        return r.value(0).toInt();
    };
    if (postgres) {
        EXPECT_EQ(czekajNa({identyfikatory()}), QList<int>{identyfikatory()});
    }

    okno.reset();
    dm.reset();
    if (postgres) {
        ASSERT_EQ(czekajNa({}), QList<int>{});
    }

    dm = std::make_unique<TDataM>();
    okno = std::make_unique<TFMain>();
    okno->UstawModulDanych(dm.get());
    okno->show();
    ASSERT_TRUE(okno->BConnectClick());
    EXPECT_EQ(AktualnyUzytkownik.Id, uzytkownik);
    auto flaga = dm->BrowseConnection.Execute(QStringLiteral("select FLAGA from RV_REMANENT where ID = 1"));
    EXPECT_EQ(flaga.value(0).toInt(), 0);
    flaga = {};
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    if (!postgres)
        return;

    // Logging in again: the new session holds the lock, the old one not.
    const int przed = identyfikatory();
    EXPECT_EQ(czekajNa({przed}), QList<int>{przed});
    TKrokiPonownegoWejscia kroki;
    kroki.StartSesji = [this] { EXPECT_TRUE(okno->BConnectClick()); };
    PonowneWejscie(*dm, kroki);
    const int po = identyfikatory();
    EXPECT_NE(po, przed);
    EXPECT_EQ(czekajNa({po}), QList<int>{po});
}

// The declarations' one-time fix: at the start after its option went back
// to 0 it clears the EXTRA of exactly the qualifying e-declarations and sets
// the option to 1; at the next start, with the option at 1, it leaves the
// data alone.
TEST_P(StartNaNowejBazie, TheDeclarationsOneTimeFixRunsWhileItsOptionReadsZero)
{
    ASSERT_TRUE(zacznijOdNowa());
    const auto opcja = [this] { return opcjaPoprawki(QStringLiteral("TriggerDeklaracji")); };
    EXPECT_EQ(opcja(), 1) << "the new database's first start ran the fix";
    const auto sql = [this](const QString& s, const QVariantList& v = {}) {
        dm->EditConnection.Execute(s, qx::db::Params(v));
    };
    sql(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, CZYEDEKLARACJA) VALUES (49, 1), (60, 1), (61, 0)"));
    struct Przypadek {
        int id, wzorzec;
        const char* data;
        int kod, puid;
        bool czyszczona;
    };
    const Przypadek przypadki[] = {
        {1, 60, "2014-03-01", 903, 2, true},  {2, 60, nullptr, 903, 2, false},      // no date counts as 2001
        {3, 49, "2014-03-01", 903, 2, false}, {4, 61, "2014-03-01", 903, 2, false}, // paper template
        {5, 60, "2014-03-01", 0, 2, false},   {6, 60, "2014-03-01", 903, 1, false},
        {7, 60, "2009-01-01", 903, 2, false}, {8, 60, "2009-01-02", 200, 3, true},
    };
    int pole = 0;
    const auto wypelnij = [&] {
        for (const Przypadek& p : przypadki)
            sql(QStringLiteral("UPDATE RV_DEKLARACJA SET EXTRA = 'x' WHERE ID = ?"), {p.id});
    };
    for (const Przypadek& p : przypadki) {
        sql(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, DATA, STATUS_KOD, EXTRA) VALUES (?, ?, ?, ?, 'x')"),
            {p.id, p.wzorzec, p.data ? QVariant(QDate::fromString(QLatin1String(p.data), Qt::ISODate)) : QVariant(),
             p.kod});
        for (int i = 0; i < p.puid; ++i)
            sql(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (?, ?, 'PUID', 'u')"),
                {++pole, p.id});
        sql(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (?, ?, 'P1', 'u')"),
            {++pole, p.id});
    }
    const auto extra = [this](int id) {
        auto r = dm->BrowseConnection.Execute(QStringLiteral("SELECT EXTRA FROM RV_DEKLARACJA WHERE ID = ?"),
                                              qx::db::Params(QVariantList{id}));
        return r.value(0).toString();
    };
    ustawOpcjePoprawki(QStringLiteral("TriggerDeklaracji"), 0);
    ASSERT_TRUE(zacznijOdNowa());
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(extra(p.id), p.czyszczona ? QString() : QStringLiteral("x")) << p.id;
    EXPECT_EQ(opcja(), 1);

    wypelnij();
    ASSERT_TRUE(zacznijOdNowa());
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(extra(p.id), QStringLiteral("x")) << p.id;
    EXPECT_EQ(opcja(), 1);
    EXPECT_TRUE(komunikaty.messages().isEmpty());
}

// The receipts' one-time fix: at a start with its option at 0 the receipt
// columns are read again from each stored receipt; a declaration without
// one, or with one of blanks, keeps its columns; the option goes to 1 and
// the next start changes nothing.
TEST_P(StartNaNowejBazie, TheReceiptsOneTimeFixReadsTheReceiptColumnsAgainWhileItsOptionReadsZero)
{
    ASSERT_TRUE(zacznijOdNowa());
    const auto opcja = [this] { return opcjaPoprawki(QStringLiteral("RebuiltUPOS")); };
    EXPECT_EQ(opcja(), 1) << "the new database's first start ran the fix";
    const auto sql = [this](const QString& s, const QVariantList& v = {}) {
        dm->EditConnection.Execute(s, qx::db::Params(v));
    };
    const QString upo = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Potwierdzenie>"
        "<NazwaPodmiotuPrzyjmujacego> Ministerstwo Finans&#xF3;w </NazwaPodmiotuPrzyjmujacego>"
        "<KodUrzedu>1471</KodUrzedu><KodFormularza kodSystemowy=\"VAT-7 (14)\">VAT-7</KodFormularza>"
        "<DataWplyniecia>2013-02-20T10:15:30.123</DataWplyniecia><Przyjeto>1</Przyjeto></Potwierdzenie>");
    sql(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, CZYEDEKLARACJA) VALUES (60, 1)"));
    sql(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, UPO, KODURZEDU, PRZYJETO, NAZWAPODMIOTU) VALUES "
                       "(1, 60, ?, 'x', 'x', 'x'), (2, 60, NULL, 'x', 'x', 'x'), (3, 60, '  ', 'x', 'x', 'x')"),
        {upo});
    const auto kolumny = [this](int id) {
        auto r = dm->BrowseConnection.Execute(
            QStringLiteral("SELECT NAZWAPODMIOTU, KODURZEDU, KODFORMULARZA, DATAPRZYJECIA, GODZINAPRZYJECIA, PRZYJETO "
                           "FROM RV_DEKLARACJA WHERE ID = ?"),
            qx::db::Params(QVariantList{id}));
        QStringList w;
        for (int i = 0; i < 6; ++i)
            w << r.value(i).toString();
        return w.join(u'|');
    };
    const QString odczytane = QStringLiteral("Ministerstwo Finansów|1471|VAT-7|2013-02-20|10:15:30.12|TAK");
    const QString nietkniete = QStringLiteral("x|x||||x");
    ustawOpcjePoprawki(QStringLiteral("RebuiltUPOS"), 0);
    ASSERT_TRUE(zacznijOdNowa());
    EXPECT_EQ(kolumny(1), odczytane);
    EXPECT_EQ(kolumny(2), nietkniete);
    EXPECT_EQ(kolumny(3), nietkniete);
    EXPECT_EQ(opcja(), 1);

    sql(QStringLiteral("UPDATE RV_DEKLARACJA SET KODURZEDU = 'y' WHERE ID = 1"));
    ASSERT_TRUE(zacznijOdNowa());
    EXPECT_EQ(kolumny(1), QString(odczytane).replace(QStringLiteral("1471"), QStringLiteral("y")));
    EXPECT_TRUE(komunikaty.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, StartNaNowejBazie, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
