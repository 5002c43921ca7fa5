// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/print/register_print_window.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "reports/print_report.h"
#include "reports/report_registry.h"
#include "reports/table_sheet.h"
#include "reports/wybierz_wydruk.h"
#include "vat/print/register_print.h"
#include "vat/print/register_report.h"
#include <memory>

namespace qx::vat_ui {

namespace {

// Reports read what was committed, on the reading connection.
qx::db::Connection& polaczenieRaportu()
{
    return DataM->BrowseConnection.Physical();
}

// The register's table laid out for its columns on the printed sheet.
TabelaRaportu arkusz(const qx::vat::TTabelaRaportu& r)
{
    TabelaRaportu t;
    t.tytul = r.Naglowek.value(0);
    t.naglowek = r.Naglowek.mid(1);
    for (qsizetype i = 0; i < r.Kolumny.size(); ++i) {
        KolumnaTabeli k;
        k.nazwa = QStringLiteral("K%1").arg(i + 1);
        k.naglowek = {r.Kolumny[i]};
        k.doPrawej = std::size_t(i) < r.DoPrawej.size() && r.DoPrawej[std::size_t(i)];
        k.wCalosci = std::size_t(i) < r.Daty.size() && r.Daty[std::size_t(i)];
        k.opis = r.Podpisy.value(i);
        k.grupa = r.Grupy.value(i);
        t.kolumny.push_back(k);
    }
    const auto wiersz = [](const QStringList& l) {
        WierszTabeli w;
        for (const QString& s : l)
            w.push_back(s);
        return w;
    };
    auto wiersze = std::make_shared<const std::vector<QStringList>>(r.Wiersze);
    t.wiersze = [wiersze, wiersz](const std::function<void(const WierszTabeli&)>& f) {
        for (const QStringList& l : *wiersze)
            f(wiersz(l));
    };
    for (const QStringList& l : r.Sumy)
        t.sumy.push_back(wiersz(l));
    t.stopka = r.Stopka;
    return t;
}

void dodajRaport(const QString& nazwa, std::function<qx::vat::TTabelaRaportu(const QVariantList&)> tabela)
{
    ReportDefinition r;
    r.name = nazwa;
    r.caption = qx::vat::PodpisRaportuRejestru(nazwa);
    // Its text form is the register's fixed-pitch table.
    r.plainTextDocument = true;
    r.sheet = [tabela](QPagedPaintDevice& d, int, const QVariantList& p, const QVariantList& s) {
        return DataM && DrukujArkusz(d, arkusz(tabela(p)), s);
    };
    r.sheetText = [tabela](int, const QVariantList& p, const QVariantList&) {
        return DataM ? qx::vat::TekstTabeli(tabela(p)) : QString();
    };
    Reports().add(std::move(r));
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
    for (const QString& nazwa : nazwy)
        dodajRaport(nazwa, [nazwa](const QVariantList& p) {
            return qx::vat::RaportRejestruVAT(polaczenieRaportu(), nazwa, p);
        });
    for (const bool kk : {false, true})
        dodajRaport(kk ? QStringLiteral("ListaTransakcjiVATKK") : QStringLiteral("ListaTransakcjiVAT"),
                    [kk](const QVariantList& p) { return qx::vat::RaportListyTransakcji(polaczenieRaportu(), p, kk); });
}

} // namespace qx::vat_ui
