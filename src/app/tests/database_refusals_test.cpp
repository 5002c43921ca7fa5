// SPDX-License-Identifier: GPL-3.0-or-later
// Databases that cannot be used are refused at the login, in Polish, before
// the administrator is asked for, and nothing on disk changes: a read-only
// file, a missing or read-only folder, an over-long name, an empty file
// whose first start is given up, a damaged file, a server that is not
// there.
#include "app/registration.h"
#include "core/login/login_service.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qx::test::odmowy {
namespace {

using Status = LoginResult::Status;

const QString Haslo = QStringLiteral("Mocne#Haslo1");

class Administrator : public AdministratorPrompt {
public:
    bool daj = false;
    int pytania = 0;
    std::optional<AdministratorCredentials> askAdministrator(const QString&) override
    {
        ++pytania;
        if (!daj)
            return std::nullopt;
        return AdministratorCredentials{QStringLiteral("admin"), Haslo, Haslo};
    }
};

// Every file under the folder with its size and digest.
QMap<QString, QByteArray> stan(const QString& katalog)
{
    QMap<QString, QByteArray> s;
    QDir d(katalog);
    for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (f.isDir()) {
            s.insert(f.fileName() + u'/', QByteArray::number(f.permissions()));
            for (auto [nazwa, opis] : stan(f.filePath()).asKeyValueRange())
                s.insert(f.fileName() + u'/' + nazwa, opis);
            continue;
        }
        QFile plik(f.filePath());
        QByteArray opis = QByteArray::number(f.size()) + ' ';
        if (plik.open(QIODevice::ReadOnly))
            opis += QCryptographicHash::hash(plik.readAll(), QCryptographicHash::Sha256).toHex();
        s.insert(f.fileName(), opis);
    }
    return s;
}

struct Przypadek {
    const char* nazwa;
    // Prepares the folder and gives the database file to log into.
    std::function<QString(const QString& katalog)> przygotuj;
    const char* komunikat;         // a part of the Polish refusal; null: given up without one
    bool pytaOAdministratora;      // asked (and cancelled) before anything is decided
};

DatabaseChoice plik(const QString& sciezka)
{
    DatabaseChoice c;
    c.profile.engine = db::Engine::SQLite;
    c.profile.sqlitePath = sciezka;
    return c;
}

// A database made by the program's own first start.
QString prawdziwaBaza(const QString& katalog)
{
    const QString sciezka = katalog + QStringLiteral("/ksiegi.qxdb");
    Administrator a;
    a.daj = true;
    const LoginResult r = LogIn(plik(sciezka), QString(), QString(), a);
    EXPECT_EQ(r.status, Status::LoggedIn) << r.message.toStdString();
    return sciezka;
}

void zapisz(const QString& sciezka, const QByteArray& tresc, qint64 od = 0)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(od);
    f.write(tresc);
}

const Przypadek kPrzypadki[] = {
    {"PlikTylkoDoOdczytu",
     [](const QString& k) {
         const QString s = prawdziwaBaza(k);
         ::chmod(QFile::encodeName(s).constData(), 0444);
         return s;
     },
     "jest tylko do odczytu", false},
    {"BrakFolderu", [](const QString& k) { return k + QStringLiteral("/brak/ksiegi.qxdb"); }, "nie istnieje",
     false},
    {"FolderTylkoDoOdczytu",
     [](const QString& k) {
         QDir(k).mkdir(QStringLiteral("zamkniety"));
         ::chmod(QFile::encodeName(k + QStringLiteral("/zamkniety")).constData(), 0555);
         return k + QStringLiteral("/zamkniety/ksiegi.qxdb");
     },
     "folder tylko do odczytu", false},
    {"FolderTylkoDoOdczytuZIstniejacaBaza",
     [](const QString& k) {
         QDir(k).mkdir(QStringLiteral("zamkniety"));
         const QString s = prawdziwaBaza(k + QStringLiteral("/zamkniety"));
         ::chmod(QFile::encodeName(k + QStringLiteral("/zamkniety")).constData(), 0555);
         return s;
     },
     "folder tylko do odczytu", false},
    {"ZaDlugaNazwa", [](const QString& k) { return k + u'/' + QString(300, u'k') + QStringLiteral(".qxdb"); },
     "za długa", false},
    {"PustyPlikIAnuluj",
     [](const QString& k) {
         const QString s = k + QStringLiteral("/pusty.qxdb");
         zapisz(s, {});
         return s;
     },
     nullptr, true},
    {"NieBazaDanych",
     [](const QString& k) {
         const QString s = k + QStringLiteral("/notatki.qxdb");
         zapisz(s, QByteArray("To nie jest baza danych, tylko notatki.\n").repeated(200));
         return s;
     },
     "Plik bazy danych jest uszkodzony", false},
    {"UszkodzonaBaza",
     [](const QString& k) {
         const QString s = prawdziwaBaza(k);
         QFile::remove(s + QStringLiteral("-wal"));
         QFile::remove(s + QStringLiteral("-shm"));
         // The header stays, the schema's page behind it does not.
         zapisz(s, QByteArray(3000, '\xA5'), 100);
         return s;
     },
     "Plik bazy danych jest uszkodzony", false},
};

class DatabaseRefusal : public ::testing::TestWithParam<Przypadek> {
protected:
    static void SetUpTestSuite() { registerProgramServices(); }
};

TEST_P(DatabaseRefusal, IsToldInPolishAndNothingChangesOnDisk)
{
    const Przypadek& p = GetParam();
    QTemporaryDir katalog;
    const QString sciezka = p.przygotuj(katalog.path());
    const QMap<QString, QByteArray> przed = stan(katalog.path());

    Administrator administrator;
    const LoginResult r = LogIn(plik(sciezka), QStringLiteral("admin"), Haslo, administrator);

    if (p.komunikat) {
        EXPECT_EQ(r.status, Status::Refused);
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(p.komunikat))) << r.message.toStdString();
    } else {
        EXPECT_EQ(r.status, Status::FirstStartAbandoned) << r.message.toStdString();
    }
    EXPECT_TRUE(r.connectionString.isEmpty());
    EXPECT_EQ(administrator.pytania, p.pytaOAdministratora ? 1 : 0);
    EXPECT_EQ(stan(katalog.path()), przed);
    // The test's folder may be removed again.
    ::chmod(QFile::encodeName(katalog.path() + QStringLiteral("/zamkniety")).constData(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, DatabaseRefusal, ::testing::ValuesIn(kPrzypadki),
                         [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// An empty file chosen for a database gets it once the administrator is given.
TEST(DatabaseRefusalEmptyFile, BecomesTheDatabaseWhenTheAdministratorIsGiven)
{
    registerProgramServices();
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("pusty.qxdb"));
    zapisz(sciezka, {});
    Administrator administrator;
    administrator.daj = true;
    const LoginResult r = LogIn(plik(sciezka), QString(), QString(), administrator);
    ASSERT_EQ(r.status, Status::LoggedIn) << r.message.toStdString();
    EXPECT_EQ(administrator.pytania, 1);
    EXPECT_GT(QFileInfo(sciezka).size(), 0);
    EXPECT_EQ(LogIn(plik(sciezka), QStringLiteral("admin"), Haslo, administrator).status, Status::LoggedIn);
}

// A server nobody listens on: the Polish sentence, the driver's text below.
TEST(DatabaseRefusalServer, NoServerListeningIsToldInPolish)
{
    DatabaseChoice c;
    c.profile.engine = db::Engine::PostgreSQL;
    c.profile.host = QStringLiteral("127.0.0.1");
    c.profile.port = 1;
    c.profile.database = QStringLiteral("ksiegi");
    c.profile.user = QStringLiteral("ksiegowa");
    Administrator administrator;
    const LoginResult r = LogIn(c, QStringLiteral("admin"), Haslo, administrator);
    EXPECT_EQ(r.status, Status::Refused);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Brak połączenia z serwerem bazy danych."))) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("Connection refused"))) << r.message.toStdString();
    EXPECT_EQ(administrator.pytania, 0);
}

} // namespace
} // namespace qx::test::odmowy
