// SPDX-License-Identifier: GPL-3.0-or-later
// RV_ResolveImportZdarzenie: copies an event template into another firm
// unless the firm holds an equal one.
#include "book/events/events.h"
#include "events/event_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace qx::book {

namespace {

using qx::db::Connection;
using qx::db::DbError;
using qx::db::ErrorKind;
using qx::db::Params;
using qx::db::Result;

const QString kProcedura = QStringLiteral("RV_ResolveImportZdarzenie");

// The import's advisory lock: its kind in the top half, the firm below.
constexpr qlonglong kBlokadaImportuZdarzen = 0x7153;

qlonglong argumentLiczby(const QVariantList& a, int i)
{
    bool ok = false;
    const qlonglong n = i < a.size() ? a[i].toString().trimmed().toLongLong(&ok) : 0;
    if (!ok)
        throw DbError(ErrorKind::Syntax,
                      QStringLiteral("Procedura ") + kProcedura + QStringLiteral(": argument nie jest liczbą całkowitą."));
    return n;
}

// Two imports into one firm run one after the other: the second sees the
// first one's copy. SQLite has a single writer already.
void zablokujFirme(Connection& c, int firma)
{
    if (c.engine() != qx::db::Engine::PostgreSQL)
        return;
    Params p(QVariantList{(kBlokadaImportuZdarzen << 32) | qlonglong(quint32(firma))});
    p.bounded = true;
    c.exec(QStringLiteral("select pg_advisory_xact_lock(?)"), p);
}

bool rowne(const std::optional<int>& a, const std::optional<int>& b)
{
    return a == b;
}

// (database, event, target firm) -> one row: the event in the target firm
// and 1 when it was copied now, 0 when an equal one existed.
Result resolveImport(Connection& c, const QVariantList& a)
{
    // The database name serves a cross-database call elsewhere; one
    // database here.
    const qlonglong zrodlo = argumentLiczby(a, 1);
    const int firma = int(argumentLiczby(a, 2));
    const QStringList kolumny{QStringLiteral("ID"), QStringLiteral("NOWY")};
    qx::db::Transaction t(c);
    zablokujFirme(c, firma);
    const std::optional<ZdarzenieGospodarcze> z = WczytajZdarzenie(c, zrodlo);
    if (!z)
        return Result::fromRows(kolumny, {});
    // Equal: the same description, column, VAT type and rate.
    Result r = c.exec(QStringLiteral("select ID, KOLUMNA, TYP_VAT, STAWKA_VAT, OPIS from RV_ZDARZENIE_GOSPODARCZE"
                                     " where ID_FIRMY = :f and ") +
                          (z->Opis.isNull() ? QStringLiteral("OPIS is null") : QStringLiteral("OPIS = :o"))
                          + QStringLiteral(" order by ID"),
                      QVariantMap{{QStringLiteral("f"), firma}, {QStringLiteral("o"), z->Opis}});
    for (; !r.eof(); r.next()) {
        const std::optional<int> typ =
            r.value(2).isNull() ? std::nullopt : std::optional<int>(r.value(2).toInt());
        if (r.value(1).toInt() == z->Kolumna && rowne(typ, z->TypVAT)
            && r.value(3).toString() == z->StawkaVAT && r.value(3).isNull() == z->StawkaVAT.isNull())
            return Result::fromRows(kolumny, {{r.value(0).toLongLong(), 0}});
    }
    r = Result();
    // The counterparty and the classifications belong to the source firm.
    ZdarzenieGospodarcze kopia = *z;
    kopia.Id = NowyIdZdarzenia(c);
    kopia.IdFirmy = firma;
    kopia.IdKontrahenta.reset();
    kopia.TypKontrahenta.clear();
    c.exec(DodanieZdarzenia(), ParametryZdarzenia(kopia));
    return Result::fromRows(kolumny, {{kopia.Id, 1}});
}

} // namespace

void registerEventProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_ResolveImportZdarzenie"), resolveImport);
}

std::optional<qlonglong> ImportujZdarzenie(qx::db::Connection& c, const QString& baza, qlonglong idZdarzenia,
                                           int idFirmy)
{
    Result r = c.exec(QStringLiteral("exec RV_ResolveImportZdarzenie :baza, :id, :firma"),
                      QVariantMap{{QStringLiteral("baza"), baza},
                                  {QStringLiteral("id"), idZdarzenia},
                                  {QStringLiteral("firma"), idFirmy}});
    if (r.eof() || r.value(1).toInt() == 0)
        return std::nullopt;
    return r.value(0).toLongLong();
}

QString KomunikatImportuZdarzen(int wybranych, int zaimportowanych)
{
    if (zaimportowanych >= wybranych)
        return {};
    if (zaimportowanych > 0)
        return QStringLiteral("Liczba zdarzeń zaimportowanych : ") + QString::number(zaimportowanych)
               + QStringLiteral("\nReszta nie została zaimportowana, bo już istnieją w tej firmie");
    if (wybranych == 1)
        return QStringLiteral("Takie Zdarzenie gospodarcze już istnieje w tej firmie !");
    return QStringLiteral("Takie zdarzenia gospodarcze już istnieją w tej firmie !");
}

} // namespace qx::book
