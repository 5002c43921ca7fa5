// SPDX-License-Identifier: GPL-3.0-or-later
// The procedures behind the per-type steps of the record operations and the
// schema steps of their tables.
#include "framework/browser/record_services.h"
#include "reservation_locks.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/sqltext.h"
#include "schema/schema.h"
#include <QList>
#include <QMutex>
#include <QPair>
#include <mutex>

namespace qx {

namespace {

using qx::db::Connection;
using qx::db::DbError;
using qx::db::ErrorKind;
using qx::db::Result;

qlonglong argument(const QString& procedura, const QVariantList& args, int i, int ile)
{
    bool ok = args.size() == ile;
    const qlonglong n = ok ? args.at(i).toLongLong(&ok) : 0;
    if (!ok)
        throw DbError(ErrorKind::Syntax, QStringLiteral("Procedura ") + procedura
                                             + QStringLiteral(" oczekuje argumentów liczbowych (")
                                             + QString::number(ile) + QStringLiteral(")."));
    return n;
}

qlonglong nowyId(Connection& c, int numerTabeli)
{
    Result r = c.exec(QStringLiteral("exec rv_max :n"), QVariantMap{{QStringLiteral("n"), numerTabeli}});
    return r.value(0).toLongLong();
}

Result jedenWiersz(qlonglong wartosc)
{
    return Result::fromRows({QStringLiteral("ID")}, {{wartosc}});
}

// Each table with the condition that picks the firm's rows (SQL of the
// program naming :firma).
using TabelaFirmy = QPair<QString, QString>;

struct TabeleFirmy {
    QMutex mutex;
    QList<TabelaFirmy> tabele{
        {QStringLiteral("RV_ROZRACHUNEK"), QStringLiteral("ID_FIRMY = :firma")},
        {QStringLiteral("RV_DOKUMENT_FINANSOWY"), QStringLiteral("ID_FIRMY = :firma")},
        {QStringLiteral("RV_DOWOD_WEWNETRZNY"), QStringLiteral("ID_FIRMY = :firma")},
        {QStringLiteral("RV_REMANENT"), QStringLiteral("ID_FIRMY = :firma")},
    };
    // Tables shared with the sibling products: they go with the FIRMA row.
    QList<TabelaFirmy> wspolne;
};

TabeleFirmy& tabeleFirmy()
{
    static TabeleFirmy t;
    return t;
}

void usunWiersze(Connection& c, const QList<TabelaFirmy>& tabele, const QVariantMap& p)
{
    for (const auto& [tabela, warunek] : tabele)
        c.exec(QStringLiteral("delete from ") + tabela + QStringLiteral(" where ") + warunek, p);
}

// The firm's rows of this program's tables; when no product of the family
// serves the firm any more, also its rows of the shared tables and its FIRMA
// row, so that nothing is left for a firm that may take its number later.
Result usunFirme(Connection& c, const QVariantList& args)
{
    const qlonglong firma = argument(QStringLiteral("RV_UsunFirme"), args, 0, 1);
    QList<TabelaFirmy> tabele;
    QList<TabelaFirmy> wspolne;
    {
        QMutexLocker lock(&tabeleFirmy().mutex);
        tabele = tabeleFirmy().tabele;
        wspolne = tabeleFirmy().wspolne;
    }
    const QVariantMap p{{QStringLiteral("firma"), firma}};
    qx::db::Transaction t(c);
    usunWiersze(c, tabele, p);
    const bool nikt = !c.exec(QStringLiteral("select 1 from FIRMA where ID_FIRMY = :firma"
                                             " and (PELTO = 2 or coalesce(PELTO, 0) = 0)"
                                             " and (coalesce(VERTA, 0) = 0 or VERTA = 2)"
                                             " and (coalesce(ZEMBO, 0) = 0 or ZEMBO = 2)"),
                              p)
                         .eof();
    if (nikt) {
        usunWiersze(c, wspolne, p);
        c.exec(QStringLiteral("delete from FIRMA where ID_FIRMY = :firma"), p);
    }
    t.commit();
    return {};
}

void dodaj(QList<TabelaFirmy>& lista, const QString& tabela, const QString& warunek)
{
    if (!qx::db::sql::isIdentifier(tabela) || !warunek.contains(QLatin1String(":firma")))
        throw std::invalid_argument("DodajTabeleDanychFirmy: not a table and a condition on :firma");
    QMutexLocker lock(&tabeleFirmy().mutex);
    // The newest first: a subsystem's rows go before the documents they
    // may refer to.
    lista.prepend({tabela, warunek});
}

} // namespace

// A new document of the firm, reserved for the user who adds it.
Result DodajDokumentZRezerwacja(Connection& c, const QString& nazwa, const QString& tabela, int numer,
                                const QVariantList& args)
{
    const qlonglong firma = argument(nazwa, args, 0, 2);
    const qlonglong uzytkownik = argument(nazwa, args, 1, 2);
    const qlonglong id = nowyId(c, numer);
    c.exec(QStringLiteral("insert into ") + tabela
               + QStringLiteral(" (ID, ID_FIRMY, ID_UZYTKOWNIKA, FLAGA) values (:id, :firma, :u, 1)"),
           QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("firma"), firma},
                       {QStringLiteral("u"), uzytkownik}});
    return jedenWiersz(id);
}

// 1 when the row is now reserved for the user: it was free, already his,
// or (PostgreSQL) held by a user with no program running.
Result RezerwujDokument(Connection& c, const QString& nazwa, const QString& tabela, const QVariantList& args)
{
    const qlonglong id = argument(nazwa, args, 0, 2);
    const qlonglong uzytkownik = argument(nazwa, args, 1, 2);
    const QString ustaw = QStringLiteral("update ") + tabela
                          + QStringLiteral(" set ID_UZYTKOWNIKA = :u, FLAGA = 1 where ID = :id and ");
    if (!c.exec(ustaw + QStringLiteral("(FLAGA = 0 or ID_UZYTKOWNIKA = :ten or ID_UZYTKOWNIKA = 0) returning ID"),
                QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("u"), uzytkownik},
                            {QStringLiteral("ten"), uzytkownik}})
             .eof())
        return jedenWiersz(1);
    // On SQLite the start of the session has freed everything reserved.
    if (c.engine() != qx::db::Engine::PostgreSQL)
        return jedenWiersz(0);

    qlonglong wlasciciel = 0;
    {
        Result r = c.exec(QStringLiteral("select ID_UZYTKOWNIKA from ") + tabela
                              + QStringLiteral(" where ID = :id and FLAGA <> 0"),
                          QVariantMap{{QStringLiteral("id"), id}});
        if (r.eof())
            return jedenWiersz(0);
        wlasciciel = r.value(0).toLongLong();
    }
    // Holding the owner's lock across the update keeps a program of his from
    // starting meanwhile and reserving the row again.
    const rezerwacje::WylacznaBlokada blokada(c, wlasciciel);
    if (!blokada)
        return jedenWiersz(0);
    const bool wolny = !c.exec(ustaw + QStringLiteral("FLAGA <> 0 and ID_UZYTKOWNIKA = :wlasciciel returning ID"),
                               QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("u"), uzytkownik},
                                           {QStringLiteral("wlasciciel"), wlasciciel}})
                            .eof();
    return jedenWiersz(wolny ? 1 : 0);
}

void DodajTabeleDanychFirmy(const QString& tabela, const QString& kolumnaFirmy)
{
    if (!qx::db::sql::isIdentifier(kolumnaFirmy))
        throw std::invalid_argument("DodajTabeleDanychFirmy: not an identifier");
    dodaj(tabeleFirmy().tabele, tabela, kolumnaFirmy + QStringLiteral(" = :firma"));
}

void DodajWarunekDanychFirmy(const QString& tabela, const QString& warunek)
{
    dodaj(tabeleFirmy().tabele, tabela, warunek);
}

void DodajTabeleWspolnaFirmy(const QString& tabela, const QString& warunek)
{
    dodaj(tabeleFirmy().wspolne, tabela, warunek);
}

void registerBrowserProcedures()
{
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_RemanentDodaj"), [](Connection& c, const QVariantList& a) {
        return DodajDokumentZRezerwacja(c, QStringLiteral("RV_RemanentDodaj"), QStringLiteral("RV_REMANENT"), 9, a);
    });
    r.add(QStringLiteral("RV_DokumentFinansowyDodaj"), [](Connection& c, const QVariantList& a) {
        const qlonglong firma = argument(QStringLiteral("RV_DokumentFinansowyDodaj"), a, 0, 1);
        const qlonglong id = nowyId(c, 36);
        c.exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY)"
                              " values (:id, :firma)"),
               QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("firma"), firma}});
        return jedenWiersz(id);
    });
    r.add(QStringLiteral("RV_RemanentRezerwuj"), [](Connection& c, const QVariantList& a) {
        return RezerwujDokument(c, QStringLiteral("RV_RemanentRezerwuj"), QStringLiteral("RV_REMANENT"), a);
    });
    r.add(QStringLiteral("RV_UsunFirme"), usunFirme);
    // No sibling program of the family shares this database, so none can
    // hold a shared card: the edit or delete goes on.
    r.add(QStringLiteral("ZQV_KartotekaSemaforSprawdz"), [](Connection&, const QVariantList& a) -> Result {
        if (a.size() != 3)
            throw DbError(ErrorKind::Syntax,
                          QStringLiteral("Procedura ZQV_KartotekaSemaforSprawdz oczekuje 3 argumentów."));
        return {};
    });
}

void registerBrowserSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::schema::StepRegistry::instance().add(
            {210, QStringLiteral("Dokumenty z procedur, rezerwacje, powiązania, kody PKD adresu"),
             QStringLiteral(":/qx/schema/session/0210_record_services.sql"), {}, {}, {}});
        qx::schema::StepRegistry::instance().add(
            {211, QStringLiteral("Indeksy rezerwacji"),
             QStringLiteral(":/qx/schema/session/0211_reservation_index.sql"), {}, {}, {}});
    });
}

} // namespace qx
