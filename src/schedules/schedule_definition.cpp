// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/schedule_definition.h"
#include "platform/db/connection.h"

namespace qx::schedules {

namespace {

const QString Kolumny = QStringLiteral(
    "update RV_ZDARZENIE_ZAPLANOWANE set NAZWAAKCJI = :parNazwaAkcji, DATAPOCZATKOWA = :parDataPoczatkowa, "
    "DATAKONCOWA = :parDataKoncowa, TRYBURUCHAMIANIA = :parTrybUruchamiania, OMIJAJSBNDWOLNE = :parOmijajSbNdWolne, "
    "WYPRZEDZENIE = :parWyprzedzenie, MIESIACEWSTECZ = :parMiesiaceWstecz, CZYFIRMA = :parCzyFirma, OPIS = :parOpis, "
    "DZIENOKRESU = :parDzienOkresu, IDZDARZENIAWEWNETRZNEGO = :parIDZdarzeniaWewnetrznego, "
    "DLAWSZYSTKICH = :parDlaWszystkich where ID = :parID");

qx::db::Params tylkoId(qlonglong id)
{
    return qx::db::Params(QVariantList{id});
}

} // namespace

const QString PolecenieZapisuHarmonogramu = Kolumny;
const QString PolecenieDodaniaHarmonogramu = Kolumny + QStringLiteral(" returning ID");

qlonglong DodajPustyHarmonogram(qx::db::Connection& c)
{
    return c.exec(QStringLiteral("insert into RV_ZDARZENIE_ZAPLANOWANE (NAZWAAKCJI) values ('NazwaAkcji') returning ID"))
        .value(0)
        .toLongLong();
}

void ZapiszFirmyHarmonogramu(qx::db::Connection& c, qlonglong id, const QList<qint64>& firmy)
{
    c.exec(QStringLiteral("delete from RV_FIRMY_HARMONOGRAMU where IDHARMONOGRAMU = ?"), tylkoId(id));
    for (qint64 f : firmy)
        c.exec(QStringLiteral("insert into RV_FIRMY_HARMONOGRAMU (IDHARMONOGRAMU, IDFIRMYUDZIALOWCA) values (?, ?)"),
               qx::db::Params(QVariantList{id, f}));
}

QList<qint64> FirmyHarmonogramu(qx::db::Connection& c, qlonglong id)
{
    QList<qint64> l;
    for (auto r = c.exec(QStringLiteral("select IDFIRMYUDZIALOWCA from RV_FIRMY_HARMONOGRAMU where IDHARMONOGRAMU = ?"),
                         tylkoId(id));
         !r.eof(); r.next())
        l.append(r.value(0).toLongLong());
    return l;
}

void UsunPozycjeHarmonogramu(qx::db::Connection& c, qlonglong id)
{
    c.exec(QStringLiteral("delete from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU = ?"), tylkoId(id));
}

void OdnowPozycjeHarmonogramu(qx::db::Connection& c, qlonglong id)
{
    c.exec(QStringLiteral("delete from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU = ? and IDWYKONANIA = 0 "
                          "and RECZNIEMODYFIKOWANY = 0"),
           tylkoId(id), 1200);
    c.exec(QStringLiteral("exec RV_HarmonogramWgWiersza ?"), tylkoId(id), 1200);
}

int PoliczPozycjeHarmonogramu(qx::db::Connection& c, qlonglong id)
{
    return c.exec(QStringLiteral("select count(*) from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU = ?"), tylkoId(id))
        .value(0)
        .toInt();
}

} // namespace qx::schedules
