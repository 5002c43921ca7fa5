// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/print/register_print_window.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "reports/print_report.h"
#include "reports/report_output.h"
#include "reports/report_registry.h"
#include "reports/wybierz_wydruk.h"
#include "vat/print/register_print.h"
#include "vat/print/register_report.h"
#include <QTextDocument>

namespace qx::vat_ui {

namespace {

// Reports read what was committed, on the reading connection.
qx::db::Connection& polaczenieRaportu()
{
    return DataM->BrowseConnection.Physical();
}

void tekstDokumentu(QTextDocument& d, const qx::vat::TTabelaRaportu& t)
{
    d.setDefaultFont(CzcionkaTekstuRaportu());
    d.setPlainText(qx::vat::TekstTabeli(t));
}

} // namespace

bool DrukujRejestrVAT(QWidget* owner, const TWydrukListyRejestru& lista)
{
    qx::vat::TKontekstWydrukuRejestru k =
        qx::vat::KontekstBiezacy(polaczenieRaportu(), lista.IdRejestru, lista.Tag, lista.Miesiac);
    k.SqlListy = lista.Sql;
    k.WartosciListy = lista.Wartosci;
    k.OpisFiltru = lista.OpisFiltru;
    k.Podpis = lista.Podpis;

    TFWybierzWydruk wybor(owner);
    wybor.TrybDanych = qx::vat::WydrukOd2014(k);
    wybor.UstawNazwy(qx::vat::EtykietaWyboruWydruku(k.Tag), QString());
    for (const auto& p : qx::vat::PozycjeWyboruWydruku(k))
        wybor.DodajWydruk(p.Podpis, p.Id);
    if (wybor.exec() != QDialog::Accepted)
        return false;
    const int wybrany = wybor.TrybDanych ? wybor.Tag.toInt() : qx::vat::WyborPrzed2014(k, wybor.Tag.toInt());
    const auto wydruk = qx::vat::WydrukRejestru(k, wybrany);
    if (!wydruk)
        return false;
    SprawdzUprawnienie(wydruk->Prawo);
    return PrintReport(wydruk->Raport, wydruk->Tryb, wydruk->Parametry, true);
}

void ZarejestrujRaportyRejestrow()
{
    QStringList nazwy = qx::vat::RaportyRejestruSprzedazy();
    nazwy << qx::vat::RaportyRejestruZakupu();
    for (const QString& nazwa : nazwy) {
        ReportDefinition r;
        r.name = nazwa;
        r.plainTextDocument = true;
        r.document = [nazwa](QTextDocument& d, int, const QVariantList& p) {
            tekstDokumentu(d, qx::vat::RaportRejestruVAT(polaczenieRaportu(), nazwa, p));
        };
        Reports().add(std::move(r));
    }
    for (const bool kk : {false, true}) {
        ReportDefinition r;
        r.name = kk ? QStringLiteral("ListaTransakcjiVATKK") : QStringLiteral("ListaTransakcjiVAT");
        r.plainTextDocument = true;
        r.document = [kk](QTextDocument& d, int, const QVariantList& p) {
            tekstDokumentu(d, qx::vat::RaportListyTransakcji(polaczenieRaportu(), p, kk));
        };
        Reports().add(std::move(r));
    }
}

} // namespace qx::vat_ui
