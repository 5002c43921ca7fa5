// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/profile.h"
#include "platform/db/error.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

namespace qx::db {
namespace {

// Reads a connection profile from a one-line URL-like text or from a file of sections and keys,
// and writes a filled profile back as text. parse() and fromFile() both take the engine from
// engineFromName(), fill in that engine's fields and end with checkSqlite() or checkPostgres(), so
// both forms obey the same rules. A failed check leaves through bad(), which throws
// DbError(BadProfile) and never returns, so the lines after a check may rely on it. toString(),
// serverName() and databaseName() only derive strings from the fields and check nothing.
[[noreturn]] void bad(const QString& message)
{
    throw DbError(ErrorKind::BadProfile, message);
}

const QString kPasswordRefused = QStringLiteral(
    "Profil połączenia nie może zawierać hasła. Hasło podaje się przy logowaniu.");

void checkPostgres(const ConnectionProfile& p, const QString& where)
{
    if (p.host.isEmpty())
        bad(QStringLiteral("Profil połączenia %1 nie podaje serwera PostgreSQL.").arg(where));
    // Both readers can deliver a number out of range: toInt() in fromFile() accepts 70000 or -1 as
    // readily as 5432.
    if (p.port <= 0 || p.port > 65535)
        bad(QStringLiteral("Profil połączenia %1 podaje niepoprawny port serwera.").arg(where));
    if (p.database.isEmpty())
        bad(QStringLiteral("Profil połączenia %1 nie podaje nazwy bazy danych.").arg(where));
}

void checkSqlite(const ConnectionProfile& p, const QString& where)
{
    if (p.sqlitePath.isEmpty())
        bad(QStringLiteral("Profil połączenia %1 nie podaje pliku bazy danych.").arg(where));
    // A relative path would lead to a different file depending on the process's working directory.
    if (!QDir::isAbsolutePath(p.sqlitePath))
        bad(QStringLiteral("Ścieżka pliku bazy danych w profilu połączenia %1 musi być pełna "
                           "(zaczynać się od /): %2")
                .arg(where, p.sqlitePath));
}

// Keeps messages short: a text of 81 characters is shown as its first 80 followed by "…".
QString quoted(const QString& text)
{
    return QStringLiteral("„%1”").arg(text.size() > 80 ? text.left(80) + QStringLiteral("…") : text);
}

// Case and outer blanks do not matter, so " SQLite " is accepted, while the error message quotes
// the name as it was written. No return is needed after bad(), because it is [[noreturn]].
Engine engineFromName(const QString& name, const QString& where)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("sqlite"))
        return Engine::SQLite;
    if (n == QLatin1String("postgresql") || n == QLatin1String("postgres"))
        return Engine::PostgreSQL;
    bad(QStringLiteral("Nieznany rodzaj bazy danych %1 w profilu połączenia %2. "
                       "Dozwolone są: sqlite, postgresql.")
            .arg(quoted(name), where));
}

} // namespace

ConnectionProfile ConnectionProfile::parse(const QString& rawText)
{
    const QString text = rawText.trimmed();
    const QString where = quoted(text);
    if (text.isEmpty())
        bad(QStringLiteral("Profil połączenia jest pusty."));
    const qsizetype colon = text.indexOf(u':');
    // Covers both a missing colon (-1) and a text that begins with one (0), which would leave an
    // empty engine name.
    if (colon <= 0)
        bad(QStringLiteral("Niepoprawny profil połączenia %1: oczekiwano "
                           "„sqlite:/ścieżka/pliku” albo „postgresql://użytkownik@serwer:port/baza”.")
                .arg(where));
    ConnectionProfile p;
    p.engine = engineFromName(text.left(colon), where);
    if (p.engine == Engine::SQLite) {
        QString path = text.mid(colon + 1);
        if (path.startsWith(QLatin1String("//")))   // sqlite:///abs/path
            path = path.mid(2);
        p.sqlitePath = QDir::cleanPath(path);
        // Keeps an empty path empty whatever cleanPath() made of it, so "sqlite:" is reported as
        // naming no file.
        if (path.isEmpty())
            p.sqlitePath.clear();
        checkSqlite(p, where);
        return p;
    }
    // The colon + 3 below counts on these three characters being there.
    if (text.mid(colon, 3) != QLatin1String("://"))
        bad(QStringLiteral("Niepoprawny profil połączenia %1: po „postgresql:” oczekiwano „//”.")
                .arg(where));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        bad(QStringLiteral("Niepoprawny profil połączenia %1: %2").arg(where, url.errorString()));
    const QString authority = text.mid(colon + 3).section(u'/', 0, 0);
    if (!url.password().isEmpty()
        || (authority.contains(u'@') && authority.section(u'@', 0, 0).contains(u':')))
        bad(kPasswordRefused);
    if (url.hasQuery() || url.hasFragment())
        bad(QStringLiteral("Profil połączenia %1 zawiera nieobsługiwane dodatki po nazwie bazy "
                           "(„?” lub „#”).")
                .arg(where));
    p.host = url.host();
    p.port = url.port(5432);
    // Percent sequences are decoded here and written again by toString(): "a%40b" is the user
    // "a@b".
    p.user = url.userName(QUrl::FullyDecoded);
    QString db = url.path(QUrl::FullyDecoded);
    if (db.startsWith(u'/'))
        db = db.mid(1);
    // Only the leading slash belongs to the URL form, so both "/a/b" and "/a/" are refused.
    if (db.contains(u'/'))
        bad(QStringLiteral("Niepoprawna nazwa bazy danych w profilu połączenia %1.").arg(where));
    p.database = db;
    checkPostgres(p, where);
    return p;
}

ConnectionProfile ConnectionProfile::fromFile(const QString& path)
{
    const QString where = quoted(path);
    QFile file(path);
    if (!file.exists())
        bad(QStringLiteral("Plik profilu połączenia %1 nie istnieje.").arg(where));
    if (!file.open(QIODevice::ReadOnly))
        bad(QStringLiteral("Nie można odczytać pliku profilu połączenia %1: %2")
                .arg(where, file.errorString()));
    QByteArray bytes = file.readAll();
    // The UTF-8 byte order mark is dropped before decoding, so it cannot become part of the first
    // line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8() does not fail on bad bytes but puts U+FFFD in their place, so finding that
    // character means the file was not valid UTF-8. A zero byte is valid UTF-8 and needs its own
    // test.
    if (text.contains(QChar::ReplacementCharacter) || bytes.contains('\0'))
        bad(QStringLiteral("Plik profilu połączenia %1 nie jest plikiem tekstowym UTF-8.").arg(where));

    QHash<QString, QString> values;   // keys in lower case
    QString section;
    bool sawSection = false;
    int lineNo = 0;
    // One list serves both engines: a Host key in an sqlite profile is accepted and has no effect.
    const QStringList known = {QStringLiteral("engine"), QStringLiteral("path"),
                               QStringLiteral("host"),   QStringLiteral("port"),
                               QStringLiteral("database"), QStringLiteral("user")};
    for (const QString& raw : text.split(u'\n')) {
        ++lineNo;
        // Trimming also removes the "\r" that a CRLF file leaves at the end of each line.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                bad(QStringLiteral("Błąd w pliku profilu połączenia %1, wiersz %2: "
                                   "niezamknięta nazwa sekcji.")
                        .arg(where)
                        .arg(lineNo));
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            // Kept apart from section, which a later heading overwrites.
            if (section == QLatin1String("polaczenie"))
                sawSection = true;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            bad(QStringLiteral("Błąd w pliku profilu połączenia %1, wiersz %2: "
                               "oczekiwano „Klucz=wartość”.")
                    .arg(where)
                    .arg(lineNo));
        // Lines of other sections, and those before the first heading, are ignored, but only after
        // the "=" test: a malformed line fails the whole file wherever it stands.
        if (section != QLatin1String("polaczenie"))
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        // Tested before the list of known keys, so the user is told about the password rule and
        // not about an unknown key.
        if (key == QLatin1String("password") || key == QLatin1String("haslo")
            || key == QLatin1String("pwd"))
            bad(kPasswordRefused);
        if (!known.contains(key))
            bad(QStringLiteral("Nieznany klucz %1 w pliku profilu połączenia %2 (wiersz %3).")
                    .arg(quoted(line.left(eq).trimmed()), where)
                    .arg(lineNo));
        // A repeated key replaces the earlier value, so the last one counts.
        values.insert(key, value);
    }
    if (!sawSection)
        bad(QStringLiteral("W pliku profilu połączenia %1 brak sekcji [Polaczenie].").arg(where));
    if (!values.contains(QStringLiteral("engine")))
        bad(QStringLiteral("W pliku profilu połączenia %1 brak klucza Engine.").arg(where));

    ConnectionProfile p;
    p.engine = engineFromName(values.value(QStringLiteral("engine")), where);
    if (p.engine == Engine::SQLite) {
        p.sqlitePath = values.value(QStringLiteral("path"));
        if (!p.sqlitePath.isEmpty())
            p.sqlitePath = QDir::cleanPath(p.sqlitePath);
        checkSqlite(p, where);
        return p;
    }
    p.host = values.value(QStringLiteral("host"));
    p.database = values.value(QStringLiteral("database"));
    p.user = values.value(QStringLiteral("user"));
    // Without a Port key the field keeps the value it was constructed with. A key with an empty
    // value is an error, since toInt() fails on it.
    if (values.contains(QStringLiteral("port"))) {
        bool ok = false;
        p.port = values.value(QStringLiteral("port")).toInt(&ok);
        if (!ok)
            bad(QStringLiteral("Niepoprawny port %1 w pliku profilu połączenia %2.")
                    .arg(quoted(values.value(QStringLiteral("port"))), where));
    }
    checkPostgres(p, where);
    return p;
}

// Gives the form parse() reads: "sqlite:/data/a.db", or a postgresql URL in which the port is
// written out even when it is the usual one and the user is left out when empty.
QString ConnectionProfile::toString() const
{
    if (engine == Engine::SQLite)
        return QStringLiteral("sqlite:") + sqlitePath;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setHost(host);
    url.setPort(port);
    if (!user.isEmpty())
        url.setUserName(user);
    url.setPath(u'/' + database);
    return url.toString(QUrl::FullyEncoded);
}

QString ConnectionProfile::serverName() const
{
    if (engine == Engine::SQLite)
        return QFileInfo(sqlitePath).absolutePath();
    return QStringLiteral("%1:%2").arg(host).arg(port);
}

// Together with serverName() this splits an SQLite path: "/data/a.db" gives "/data" there and
// "a.db" here.
QString ConnectionProfile::databaseName() const
{
    if (engine == Engine::SQLite)
        return QFileInfo(sqlitePath).fileName();
    return database;
}

} // namespace qx::db
