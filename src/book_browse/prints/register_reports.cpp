// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/prints/book_reports.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "parts.h"
#include "platform/db/connection.h"
#include "reports/column_widths.h"
#include "reports/report_registry.h"
#include <QTextDocument>

namespace qx::book_browse {

namespace {

using Uklad = std::function<TabelaRaportu(qx::db::Connection&, const QVariantList&)>;

qx::db::Connection& polaczenie()
{
    return DataM->BrowseConnection.Physical();
}

void dodaj(const QString& nazwa, const Uklad& uklad, const std::vector<KolumnaTabeli>& kolumny = {})
{
    ReportDefinition r;
    r.name = nazwa;
    r.documentWithSettings = [uklad](QTextDocument& d, int, const QVariantList& p, const QVariantList& s) {
        if (DataM)
            DokumentTabeli(d, uklad(polaczenie(), p), s);
    };
    r.lines = [uklad, nazwa](int, const QVariantList& p, const QVariantList& s) {
        if (!DataM)
            return LinieSzerokie{};
        const QMap<QString, int> szerokosci =
            SzerokosciRaportu(polaczenie(), AktualnyUzytkownik.Id, nazwa, s.value(UwDrukarka).toString());
        return LinieTabeli(uklad(polaczenie(), p), s, szerokosci);
    };
    for (const KolumnaTabeli& k : kolumny)
        r.columns << ReportColumn{k.nazwa, k.naglowek.join(u' ').simplified()};
    Reports().add(std::move(r));
}

} // namespace

void registerBookReports()
{
    dodaj(QStringLiteral("Ksiega"), TabelaKsiegi, KolumnyWydrukuKsiegi(true));
    dodaj(QStringLiteral("KsiegaRok"), TabelaKsiegiRok);
    dodaj(QStringLiteral("ListaTransakcji"),
          [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaKwot); });
    dodaj(QStringLiteral("ListaTransakcjiKK"),
          [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaKK); });
    dodaj(QStringLiteral("ListaTransakcjiPR"),
          [](qx::db::Connection& c, const QVariantList& p) { return TabelaListyTransakcji(c, p, ListaPR); });
    dodaj(QStringLiteral("EwidencjaPiR"), TabelaEwidencjiPiR);
    dodaj(QStringLiteral("EwidencjaPrzychodow"),
          [](qx::db::Connection& c, const QVariantList& p) { return TabelaEwidencjiPrzychodow(c, p, false); });
    dodaj(QStringLiteral("EwidencjaPrzychodowRok"),
          [](qx::db::Connection& c, const QVariantList& p) { return TabelaEwidencjiPrzychodow(c, p, true); });
    dodaj(QStringLiteral("ZestawienieFVATSprzedazy"),
          [](qx::db::Connection& c, const QVariantList& p) { return TabelaZestawieniaFVAT(c, p, false); });
    dodaj(QStringLiteral("ZestawienieFVATSprzedazy_201101"),
          [](qx::db::Connection& c, const QVariantList& p) { return TabelaZestawieniaFVAT(c, p, true); });
    dodaj(QStringLiteral("SpisZNatury"), TabelaSpisuZNatury);
}

void registerPrints()
{
    registerBookReports();
}

} // namespace qx::book_browse
