// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/prints/book_reports.h"
#include "parts.h"
#include "platform/db/connection.h"

namespace qx::book_browse {

void registerBookReports()
{
    DodajRaportTabeli(QStringLiteral("Ksiega"), TabelaKsiegi, false, KolumnyWydrukuKsiegi(true));
    DodajRaportTabeli(QStringLiteral("KsiegaRok"), TabelaKsiegiRok);
    DodajRaportTabeli(QStringLiteral("ListaTransakcji"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaKwot); });
    DodajRaportTabeli(QStringLiteral("ListaTransakcjiKK"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaKK); });
    DodajRaportTabeli(QStringLiteral("ListaTransakcjiPR"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaPR); });
    DodajRaportTabeli(QStringLiteral("EwidencjaPiR"), TabelaEwidencjiPiR);
    DodajRaportTabeli(QStringLiteral("EwidencjaPrzychodow"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaEwidencjiPrzychodow(c, p, false); });
    DodajRaportTabeli(QStringLiteral("EwidencjaPrzychodowRok"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaEwidencjiPrzychodow(c, p, true); });
    DodajRaportTabeli(QStringLiteral("ZestawienieFVATSprzedazy"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaZestawieniaFVAT(c, p, false); });
    DodajRaportTabeli(QStringLiteral("ZestawienieFVATSprzedazy_201101"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaZestawieniaFVAT(c, p, true); });
    DodajRaportTabeli(QStringLiteral("SpisZNatury"), TabelaSpisuZNatury);
}

void registerPrints()
{
    registerBookReports();
}

} // namespace qx::book_browse
