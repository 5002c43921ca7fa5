// SPDX-License-Identifier: GPL-3.0-or-later
#include "process.h"

#include "core/messages/emess_out.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

namespace qx::archive {

namespace {

const QString kZrzutNieudany = QStringLiteral("Archiwum nie zostało sporządzone");

QString escape(const QString& s)
{
    QString w = s;
    w.replace(u'\\', QStringLiteral("\\\\"));
    w.replace(u':', QStringLiteral("\\:"));
    return w;
}

// The password file of one run of a child; gone with the object.
class PlikHasel {
public:
    PlikHasel(const QString& tmp, const qx::db::ConnectionProfile& p, const QString& haslo)
        : sciezka_(tmp + QStringLiteral("pgpass-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QFile f(sciezka_);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw BladArchiwizatora(kZrzutNieudany);
        const QString linia = QStringLiteral("*:*:*:") + escape(p.user) + u':' + escape(haslo) + u'\n';
        f.write(linia.toUtf8());
    }
    ~PlikHasel() { QFile::remove(sciezka_); }
    const QString& sciezka() const { return sciezka_; }

private:
    QString sciezka_;
};

QProcessEnvironment srodowisko(const QString& plikHasel)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("PGPASSWORD"));
    if (!plikHasel.isEmpty())
        e.insert(QStringLiteral("PGPASSFILE"), plikHasel);
    return e;
}

QStringList polaczenie(const qx::db::ConnectionProfile& p)
{
    QStringList a;
    if (!p.host.isEmpty())
        a << QStringLiteral("--host=") + p.host;
    a << QStringLiteral("--port=") + QString::number(p.port);
    if (!p.user.isEmpty())
        a << QStringLiteral("--username=") + p.user;
    a << QStringLiteral("--no-password");
    return a;
}

// Runs the child to its end; its error lines go to the list. Throws on a
// failure to start, a crash or a non-zero exit.
void uruchom(const QString& program, const QStringList& argumenty, const QProcessEnvironment& e,
             TBledyArchiwizatora& bledy)
{
    QProcess p;
    p.setProcessEnvironment(e);
    p.start(program, argumenty);
    if (!p.waitForStarted(30000)) {
        bledy.Dodaj(2, QStringLiteral("Nie można uruchomić programu ") + program);
        throw BladArchiwizatora(kZrzutNieudany);
    }
    p.waitForFinished(-1);
    const QString bledyDziecka = QString::fromLocal8Bit(p.readAllStandardError());
    const int kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (kod == 0)
        return;
    for (const QString& l : bledyDziecka.split(u'\n', Qt::SkipEmptyParts))
        if (!l.trimmed().isEmpty())
            bledy.Dodaj(kod, l);
    if (p.exitStatus() != QProcess::NormalExit)
        bledy.Dodaj(kod, QFileInfo(program).fileName() + QStringLiteral(": proces został przerwany"));
    throw BladArchiwizatora(kZrzutNieudany);
}

// The database as a connection string of its own: a name holding "=" is
// never read as connection options.
QString bazaDanych(const QString& nazwa)
{
    QString w = nazwa;
    w.replace(u'\\', QStringLiteral("\\\\"));
    w.replace(u'\'', QStringLiteral("\\'"));
    return QStringLiteral("--dbname=dbname='") + w + u'\'';
}

QString pgRestore(const QString& pgDump)
{
    const QFileInfo f(pgDump);
    if (f.isAbsolute())
        return f.path() + QStringLiteral("/pg_restore");
    return QStringLiteral("pg_restore");
}

// "15.18" of "pg_dump (PostgreSQL) 15.18 (Debian 15.18-0+deb12u1)".
QString wersja(const QString& tekst)
{
    const auto m = QRegularExpression(QStringLiteral("(\\d+)(\\.\\d+)?")).match(tekst);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

void SprawdzPgDump(const QString& pgDump, const QString& wersjaSerwera)
{
    QProcess p;
    p.start(pgDump, {QStringLiteral("--version")});
    const bool ok = p.waitForStarted(30000) && p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit
                 && p.exitCode() == 0;
    if (!ok)
        throw EMessOut(QStringLiteral("Brak pliku \r\n") + pgDump + QStringLiteral(".\r\n Nie można uruchomić archiwizacji ."));
    // pg_dump's tail of the text is the Debian revision: " (Debian ...)".
    const QString tekst = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString narzedzie = wersja(tekst.mid(tekst.indexOf(u')') + 1));
    const QString serwer = wersja(wersjaSerwera);
    if (narzedzie.section(u'.', 0, 0).toInt() < serwer.section(u'.', 0, 0).toInt())
        throw EMessOut(QStringLiteral("Program pg_dump w wersji ") + narzedzie
                       + QStringLiteral(" jest starszy niż serwer PostgreSQL w wersji ") + serwer
                       + QStringLiteral(". Nie można uruchomić archiwizacji ."));
}

void ZrzutPostgres(const QString& pgDump, const qx::db::ConnectionProfile& profil, const QString& haslo,
                   const QString& tmp, const QString& cel, bool bezKompresji, TBledyArchiwizatora& bledy)
{
    PlikHasel plik(tmp, profil, haslo);
    QStringList a{QStringLiteral("--format=custom"), QStringLiteral("--file=") + cel};
    if (bezKompresji)
        a << QStringLiteral("--compress=0");
    uruchom(pgDump, a + polaczenie(profil) << bazaDanych(profil.database),
            srodowisko(plik.sciezka()), bledy);
}

void SprawdzZrzutPostgres(const QString& pgDump, const QString& zrzut, TBledyArchiwizatora& bledy)
{
    uruchom(pgRestore(pgDump), {QStringLiteral("--list"), zrzut}, srodowisko(QString()), bledy);
}

void OdtworzPostgres(const QString& pgDump, const qx::db::ConnectionProfile& profil, const QString& haslo,
                     const QString& tmp, const QString& zrzut, TBledyArchiwizatora& bledy)
{
    PlikHasel plik(tmp, profil, haslo);
    uruchom(pgRestore(pgDump),
            QStringList{QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error")} + polaczenie(profil)
                << bazaDanych(profil.database) << zrzut,
            srodowisko(plik.sciezka()), bledy);
}

} // namespace qx::archive
