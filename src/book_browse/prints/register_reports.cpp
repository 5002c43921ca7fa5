// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/prints/book_reports.h"
#include "parts.h"
#include "platform/db/connection.h"

namespace qx::book_browse {

void registerBookReports()
{
    DodajRaportTabeli(QStringLiteral("Ksiega"), QStringLiteral("Księga Przychodów i Rozchodów"), TabelaKsiegi, false,
                      KolumnyWydrukuKsiegi(WzorKsiegi2016));
    DodajRaportTabeli(QStringLiteral("KsiegaRok"), QStringLiteral("Rozliczenie księgi - dawne Zestawienie Roczne"),
                      TabelaKsiegiRok);
    DodajRaportTabeli(QStringLiteral("ListaTransakcji"), QStringLiteral("Księga uproszczona - kwota"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaKwot); });
    DodajRaportTabeli(QStringLiteral("ListaTransakcjiKK"),
                      QStringLiteral("Księga uproszczona - kwota z uwzględnieniem klasyfikacji i kategorii"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaKK); });
    DodajRaportTabeli(QStringLiteral("ListaTransakcjiPR"), QStringLiteral("Księga uproszczona - przychody i rozchody"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaPR); });
    DodajRaportTabeli(QStringLiteral("EwidencjaPiR"), QStringLiteral("Ewidencja przychodów i rozchodów"),
                      TabelaEwidencjiPiR);
    DodajRaportTabeli(QStringLiteral("EwidencjaPrzychodow"), QStringLiteral("Ewidencja przychodów"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaEwidencjiPrzychodow(c, p, false); });
    DodajRaportTabeli(QStringLiteral("EwidencjaPrzychodowRok"),
                      QStringLiteral("Ewidencja przychodów w rozbiciu na miesiące"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaEwidencjiPrzychodow(c, p, true); });
    DodajRaportTabeli(QStringLiteral("ZestawienieFVATSprzedazy"), QStringLiteral("Zestawienie faktur sprzedaży VAT"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaZestawieniaFVAT(c, p, false); });
    DodajRaportTabeli(QStringLiteral("ZestawienieFVATSprzedazy_201101"),
                      QStringLiteral("Zestawienie faktur sprzedaży VAT"),
                      [](qx::db::Connection& c, const QVariantList& p) { return TabelaZestawieniaFVAT(c, p, true); });
    DodajRaportTabeli(QStringLiteral("SpisZNatury"), QStringLiteral("Spis z natury"), TabelaSpisuZNatury);
}

void registerPrints()
{
    registerBookReports();
}

} // namespace qx::book_browse
