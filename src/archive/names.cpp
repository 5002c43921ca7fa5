// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/names.h"

#include "core/data/data_module.h"
#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace qx::archive {

QString UtworzNazweArchiwum(const QString& nip, bool nipWNazwie, const QString& czescStala, bool dataICzas,
                            bool nazwaBazy, const QString& baza, const QDateTime& czas)
{
    QStringList czesci;
    if (nipWNazwie && !nip.isEmpty())
        czesci << QStringLiteral("NIP") + QString(nip).remove(u'-');
    if (!czescStala.isEmpty())
        czesci << czescStala;
    if (nazwaBazy)
        czesci << baza;
    if (dataICzas)
        czesci << czas.toString(QStringLiteral("yyyyMMdd_HHmm"));
    return czesci.join(u'_');
}

QString NazwaBazyArchiwum(TDataM& dm)
{
    if (!dm.DatabaseName.isEmpty())
        return dm.DatabaseName;
    if (auto* db = dm.SessionDatabase())
        return db->profile().databaseName();
    return QString();
}

QString UtworzNazweArchiwum(TDataM& dm, const QString& nip, bool nipWNazwie, const QString& czescStala,
                            bool dataICzas, bool nazwaBazy)
{
    return UtworzNazweArchiwum(nip, nipWNazwie, czescStala, dataICzas, nazwaBazy, NazwaBazyArchiwum(dm),
                               dataICzas ? PobierzCzasSerwera(dm) : QDateTime());
}

QDateTime PobierzCzasSerwera(TDataM& dm)
{
    auto* db = dm.SessionDatabase();
    if (db && db->engine() == qx::db::Engine::PostgreSQL) {
        auto r = db->route(qx::db::LogicalConnection::Browse)
                     .exec(QStringLiteral("SELECT to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS')"));
        if (!r.eof())
            return QDateTime::fromString(r.value(0).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    QDateTime teraz = QDateTime::currentDateTime();
    return teraz.addMSecs(-teraz.time().msec());
}

bool SprawdzPrawoZapisuWKatalogu(const QString& katalog)
{
    QString k = katalog;
    if (!k.endsWith(u'/'))
        k += u'/';
    const QString plik =
        k + QStringLiteral("hn") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".tst");
    bool ok = false;
    {
        QFile f(plik);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(".\n") == 2 && f.flush()) {
            f.close();
            QFile r(plik);
            ok = r.open(QIODevice::ReadOnly) && r.readAll() == ".\n";
        }
    }
    if (QFileInfo::exists(plik) && !QFile::remove(plik))
        ok = false;
    return ok;
}

bool SprawdzNazweArchiwumDoWyslania(const QString& sciezka)
{
    const QString nazwa = QFileInfo(sciezka).fileName();
    auto liczba = [&](int od, int ile) {
        bool ok = false;
        const int n = nazwa.mid(od, ile).toInt(&ok);
        return ok ? n : 0;
    };
    return nazwa.left(3) == QLatin1String("NIP") && liczba(3, 5) != 0 && liczba(8, 4) != 0;
}

bool ZnakZabronionyWNazwie(QChar znak)
{
    return QStringLiteral("\\/<>|\":?*' ").contains(znak);
}

QString CzescStalaWysylki(const QString& zgloszenie, const QString& czescStala)
{
    QString w = zgloszenie.isEmpty() ? czescStala
                                     : QStringLiteral("[") + QString(zgloszenie).remove(u'-') + QStringLiteral("]_")
                                           + czescStala;
    for (QChar& z : w)
        if (z.unicode() < 128)
            z = z.toUpper();
    return w;
}

} // namespace qx::archive
