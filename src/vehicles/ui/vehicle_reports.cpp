// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/vehicle_reports.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "reports/report_registry.h"
#include "reports/text_table.h"
#include "vehicles/amount_words.h"
#include "vehicles/vehicles.h"
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace qx::vehicles_ui {

namespace {

QString parametr(const QVariantList& p, int i)
{
    return i < p.size() ? p[i].toString() : QString();
}

qx::db::Connection& polaczenieRaportu()
{
    return DataM->BrowseConnection.Physical();
}

// The month the list printed: its first and last day.
std::pair<QDate, QDate> miesiac(const QVariantList& p)
{
    const QDate od(p.value(1).toInt(), p.value(2).toInt(), 1);
    return {od, od.isValid() ? od.addMonths(1).addDays(-1) : QDate()};
}

void naglowek(QTextCursor& c, const QString& tytul, const QStringList& linie)
{
    WstawTytul(c, tytul);
    for (const QString& l : linie)
        if (!l.trimmed().isEmpty())
            c.insertText(l + u'\n');
}

// A table after whatever the layout wrote last.
QTextTable* tabela(QTextCursor& c, const QStringList& naglowki)
{
    c.movePosition(QTextCursor::End);
    return WstawTabele(c, naglowki);
}

QString data(const QVariant& v)
{
    return FormatujDate(v.toDate(), u"yyyy-MM-dd");
}

// [0] vehicle, [1] year, [2] month, [3] firm, [4] street, [5] registration
// number, [6] engine capacity, [7] NIP.
void jazdy(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    const auto [od, do_] = miesiac(p);
    naglowek(c, QStringLiteral("Ewidencja przebiegu pojazdu"),
             {parametr(p, 3), parametr(p, 4), QStringLiteral("NIP: ") + parametr(p, 7),
              QStringLiteral("Numer rejestracyjny: ") + parametr(p, 5) + QStringLiteral(", pojemność silnika: ")
                  + parametr(p, 6) + QStringLiteral(" cm3"),
              QStringLiteral("Okres: ") + FormatujDate(od, u"MM.yyyy")});
    QTextTable* t = tabela(c, {QStringLiteral("Lp."), QStringLiteral("Data"), QStringLiteral("Trasa"),
                               QStringLiteral("Cel wyjazdu"), QStringLiteral("Liczba km")});
    qint64 km = 0;
    int lp = 0;
    for (auto r = polaczenieRaportu().exec(QStringLiteral("SELECT DATA, TRASA, CEL, KM FROM RV_PRZEJAZD WHERE ID_SAMOCHODU = ? "
                                                   "AND DATA BETWEEN ? AND ? ORDER BY DATA, ID"),
                                    qx::db::Params(QVariantList{p.value(0), od, do_}));
         !r.eof(); r.next()) {
        DopiszWiersz(t, {QString::number(++lp), data(r.value(0)), r.value(1).toString(), r.value(2).toString(),
                         QString::number(r.value(3).toLongLong())});
        km += r.value(3).toLongLong();
    }
    DopiszWiersz(t, {QStringLiteral("Razem"), {}, {}, {}, QString::number(km)});
}

// [0] vehicle, [1] year, [2] month, [3] make and number, [4] firm,
// [5] street, [6] NIP.
void kosztySamochodu(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    const auto [od, do_] = miesiac(p);
    naglowek(c, QStringLiteral("Koszty samochodu ") + parametr(p, 3),
             {parametr(p, 4), parametr(p, 5), QStringLiteral("NIP: ") + parametr(p, 6),
              QStringLiteral("Okres: ") + FormatujDate(od, u"MM.yyyy")});
    QTextTable* t = tabela(c, {QStringLiteral("Data zapisu"), QStringLiteral("Dokument"), QStringLiteral("Kontrahent"),
                               QStringLiteral("Opis zdarzenia"), QStringLiteral("Kwota"), QStringLiteral("Wartość")});
    Currency kwota, wartosc;
    for (auto r = polaczenieRaportu().exec(
             QStringLiteral("SELECT DATA_ZAPISU, NR_DOKUMENTU, KONTRAHENT_NAZWA, OPIS_ZDARZENIA, KWOTA_ZAPISU, WARTOSC "
                            "FROM RV_ZAPIS WHERE ID_SAMOCHODU = ? AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0 "
                            "AND DATA_ZAPISU BETWEEN ? AND ? ORDER BY DATA_ZAPISU, ID"),
             qx::db::Params(QVariantList{p.value(0), od, do_}));
         !r.eof(); r.next()) {
        const Currency k = Currency::fromStored(r.value(4));
        const Currency w = Currency::fromStored(r.value(5));
        DopiszWiersz(t, {data(r.value(0)), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                         FormatujKwote(k), FormatujKwote(w)});
        kwota += k;
        wartosc += w;
    }
    DopiszWiersz(t, {QStringLiteral("Razem"), {}, {}, {}, FormatujKwote(kwota), FormatujKwote(wartosc)});
}

// [0] document, [1] title, [2] number, [3] counterparty, [4] its address,
// [5], [6] descriptions, [7] 1 for the amount in words, [8] amount, [9] the
// firm's town, [10] date, [11] firm, [12] its address, [13] NIP.
void dowodWewnetrzny(QTextDocument& doc, const QVariantList& p, bool iloscCena)
{
    QTextCursor c(&doc);
    naglowek(c, parametr(p, 1).trimmed().isEmpty() ? QStringLiteral("Dowód wewnętrzny") : parametr(p, 1),
             {QStringLiteral("Nr: ") + parametr(p, 2),
              parametr(p, 9) + QStringLiteral(", ") + data(p.value(10)),
              parametr(p, 11), parametr(p, 12), QStringLiteral("NIP: ") + parametr(p, 13)});
    if (!parametr(p, 3).trimmed().isEmpty())
        c.insertText(QStringLiteral("Kontrahent: ") + parametr(p, 3) + u' ' + parametr(p, 4) + u'\n');
    for (int i : {5, 6})
        if (!parametr(p, i).trimmed().isEmpty())
            c.insertText(parametr(p, i) + u'\n');
    QTextTable* t = iloscCena ? tabela(c, {QStringLiteral("Lp."), QStringLiteral("Nazwa"), QStringLiteral("J.m."),
                                           QStringLiteral("Ilość"), QStringLiteral("Cena"), QStringLiteral("Wartość")})
                              : tabela(c, {QStringLiteral("Lp."), QStringLiteral("Opis"), QStringLiteral("Kwota")});
    for (auto r = polaczenieRaportu().exec(QStringLiteral("SELECT NR_POZYCJI, TEKST, JEDNOSTKA_MIARY, ILOSC, KWOTA FROM "
                                                   "RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ? "
                                                   "ORDER BY NR_POZYCJI, ID"),
                                    qx::db::Params(QVariantList{p.value(0)}));
         !r.eof(); r.next()) {
        const Currency ilosc = Currency::fromStored(r.value(3));
        const Currency cena = Currency::fromStored(r.value(4));
        if (iloscCena)
            DopiszWiersz(t, {r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                             FormatujKwote(ilosc, 4), FormatujKwote(cena),
                             FormatujKwote(Currency::multiply(ilosc, cena, Currency::fromGrosze(1)))});
        else
            DopiszWiersz(t, {r.value(0).toString(), r.value(1).toString(), FormatujKwote(cena)});
    }
    const Currency kwota = Currency::fromDouble(p.value(8).toDouble());
    if (iloscCena)
        DopiszWiersz(t, {QStringLiteral("Razem"), {}, {}, {}, {}, FormatujKwote(kwota)});
    else
        DopiszWiersz(t, {QStringLiteral("Razem"), {}, FormatujKwote(kwota)});
    c.movePosition(QTextCursor::End);
    if (p.value(7).toInt() == 1)
        c.insertText(QStringLiteral("\nSłownie: ") + qx::vehicles::KwotaSlownie(kwota) + u'\n');
}

void dodaj(const char* nazwa, const QString& podpis,
           std::function<void(QTextDocument&, int, const QVariantList&)> uklad)
{
    ReportDefinition r;
    r.name = QString::fromLatin1(nazwa);
    r.caption = podpis;
    r.document = std::move(uklad);
    Reports().add(std::move(r));
}

} // namespace

void DrukujJazdy(int idSamochodu)
{
    SprawdzUprawnienie(QStringLiteral("RV.Rap.Sam.Jazd"));
    PrintReport(QLatin1String(qx::vehicles::RaportJazdy), 1,
                qx::vehicles::ParametryRaportuJazd(DataM->EditConnection.Physical(), idSamochodu), true);
}

void registerVehicleReports()
{
    dodaj(qx::vehicles::RaportJazdy, QStringLiteral("Ewidencja przebiegu pojazdu"), jazdy);
    dodaj(qx::vehicles::RaportKosztySamochodu, QStringLiteral("Koszty samochodu"), kosztySamochodu);
    dodaj("DowodWewnIC", QStringLiteral("Dowód wewnętrzny (ilość i cena)"),
          [](QTextDocument& d, int, const QVariantList& p) { dowodWewnetrzny(d, p, true); });
    dodaj("DowodWewnO", QStringLiteral("Dowód wewnętrzny"),
          [](QTextDocument& d, int, const QVariantList& p) { dowodWewnetrzny(d, p, false); });
}

} // namespace qx::vehicles_ui
