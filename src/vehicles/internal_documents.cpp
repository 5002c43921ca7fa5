// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/internal_documents.h"
#include "core/common/text_helpers.h"
#include "platform/db/connection.h"

namespace qx::vehicles {

using qx::db::Params;

QDate DataZParametru24d(const QVariant& numerDnia)
{
    const qint64 n = numerDnia.toLongLong();
    return n > 0 ? QDate(1900, 1, 1).addDays(n) : QDate();
}

Currency PrzeliczKwoteDowodu(qx::db::Connection& c, int idDowodu)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(SUM(KWOTA), 0) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU = ?"),
                    Params(QVariantList{idDowodu}));
    const Currency suma = Currency::fromRaw(r.eof() ? 0 : r.value(0).toLongLong());
    c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET KWOTA = ? WHERE ID = ?"),
           Params(QVariantList{qlonglong(suma.raw()), idDowodu}));
    return suma;
}

Currency ZapiszPozycjeZKontekstu(qx::db::Connection& c, int idDowodu, TKontekstNowegoDW& kontekst)
{
    qx::db::Transaction t(c);
    for (const TPozycjeOpis& p : kontekst.MyCreator.ListaOpisow)
        c.exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU, TEKST, KWOTA, ID_ZAPISU) "
                              "VALUES (?, ?, ?, ?)"),
               Params(QVariantList{idDowodu, UtnijTekst(p.Opis, 99), qlonglong(p.Kwota.raw()), p.IdZapisu}));
    kontekst.MyCreator.ListaOpisow.clear();
    return PrzeliczKwoteDowodu(c, idDowodu);
}

void ZapiszNaglowekDowodu(qx::db::Connection& c, const NaglowekDowodu& n)
{
    auto r = c.exec(QStringLiteral("SELECT Typ FROM RV_ZRODLO_DW WHERE ID = ?"), Params(QVariantList{n.IdZrodla}));
    const int typ = r.eof() ? 1 : r.value(0).toInt();
    const int status = typ == 10 || typ == 11 ? 2 : typ == 3 ? 4 : 0;
    c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET NUMER = ?, DATA = ?, ID_ZRODLA = ?, ID_ZDARZENIA = ?, "
                          "RODZAJ = ?, OPIS1 = ?, STATUS = ?, FLAGA = 0, ID_UZYTKOWNIKA = 0 WHERE ID = ?"),
           Params(QVariantList{n.Numer.trimmed(), n.Data.isValid() ? QVariant(n.Data) : QVariant(), n.IdZrodla,
                               n.IdZdarzenia, n.Rodzaj, UtnijTekst(n.Opis1, 120), status, n.Id}));
    PrzeliczKwoteDowodu(c, n.Id);
}

void UsunDowod(qx::db::Connection& c, int idDowodu)
{
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU = ?"), Params(QVariantList{idDowodu}));
    c.exec(QStringLiteral("DELETE FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), Params(QVariantList{idDowodu}));
}

} // namespace qx::vehicles
