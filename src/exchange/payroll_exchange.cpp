// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/payroll_exchange.h"
#include "platform/db/connection.h"
#include "platform/db/row_lock.h"
#include <QStringList>

namespace qx::exchange {

QString SkladnikiPozycji(const QString& konfiguracja)
{
    QString t = konfiguracja;
    t.replace(QStringLiteral(" + "), QStringLiteral("\n + ")).replace(QStringLiteral(" - "), QStringLiteral("\n - "));
    QStringList linie;
    for (const QString& l : t.split(u'\n'))
        if (!l.trimmed().isEmpty())
            linie << l;
    return linie.join(u'\n');
}

QList<TKodStatusu> KodyStatusow(qx::db::Connection& c)
{
    QList<TKodStatusu> w;
    for (auto r = c.exec(QStringLiteral("select IDStatusu, Opis, RULEN, PELTO from RV_RULEN_STATUSY order by IDStatusu"));
         !r.eof(); r.next())
        w.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toInt() != 0, r.value(3).toInt() != 0});
    return w;
}

QList<TGrupaKodow> GrupyKodow(const QList<TKodStatusu>& kody)
{
    QList<TGrupaKodow> w;
    int grupa = 0;
    for (const TKodStatusu& k : kody) {
        if (!k.Pelto)
            continue;
        if (!w.isEmpty() && k.Id / 100 == grupa / 100) {
            w.last().Podrzedne.append(k);
            continue;
        }
        w.append({k, {}});
        grupa = k.Id;
    }
    return w;
}

QString NazwaWlasciciela(qx::db::Connection& c, bool firma, const QString& nip)
{
    const QString sql = firma ? QStringLiteral("select NAZWA from FIRMA where REPLACE(NIP, '-', '') = :nip")
                              : QStringLiteral("select NAZWISKO || ' ' || IMIE_1 from RV_UDZIALOWIEC "
                                               "where REPLACE(NIP, '-', '') = :nip");
    auto r = c.exec(sql, qx::db::Params(QVariantMap{{QStringLiteral("nip"), QString(nip).remove(u'-')}}));
    return r.eof() ? QString() : r.value(0).toString();
}

QString NazwaObiektu(qx::db::Connection& c, const QString& typObiektu)
{
    auto r = c.exec(QStringLiteral("select Opis from RV_RULEN_OBIEKTY where TypObiektu = :typ"),
                    qx::db::Params(QVariantMap{{QStringLiteral("typ"), typObiektu}}));
    return r.eof() ? QString() : r.value(0).toString();
}

void ZapiszPozycjeRulena(qx::db::Connection& rulen, int id, const QString& uwagi, int status)
{
    qx::db::Transaction t(rulen);
    rulen.lockRow(QStringLiteral("RULEN_PELTO"), QStringLiteral("ID"), id, qx::db::RowLockWaitSeconds);
    rulen.exec(QStringLiteral("update RULEN_PELTO set UwagiPelto = :uwagi, StatusPelto = :status where ID = :id"),
               qx::db::Params(QVariantMap{{QStringLiteral("uwagi"), uwagi},
                                          {QStringLiteral("status"), status},
                                          {QStringLiteral("id"), id}}));
    t.commit();
}

TDrzewoImportuRulena DrzewoImportuRulena(qx::db::Connection& rulen, const QString& nipFirmy)
{
    static const QStringList typy{QStringLiteral("LP"), QStringLiteral("LU"), QStringLiteral("RU"), QStringLiteral("ZUS")};
    const auto cyfry = [](const QString& t) {
        QString c;
        for (const QChar z : t)
            if (z.isDigit())
                c += z;
        return c;
    };
    TDrzewoImportuRulena drzewo;
    const QString nip = cyfry(nipFirmy);
    if (nip.isEmpty())
        return drzewo;
    auto r = rulen.exec(QStringLiteral("select ID, TypObiektu, NazwaObiektu, Kwota, StatusPelto, IDWlasciciela "
                                       "from RULEN_PELTO where TypWlasciciela = 'F' order by ID"));
    for (; !r.eof(); r.next()) {
        const int galaz = int(typy.indexOf(r.value(1).toString().trimmed().toUpper()));
        if (galaz < 0 || cyfry(r.value(5).toString()) != nip)
            continue;
        drzewo[size_t(galaz)].append({r.value(0).toInt(), r.value(2).toString(),
                                      Currency::parse(r.value(3).toString().trimmed()).value_or(Currency()),
                                      r.value(4).toInt() == 0});
    }
    return drzewo;
}

} // namespace qx::exchange
