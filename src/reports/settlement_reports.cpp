// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/settlement_reports.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/lookups/addresses.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "reports/report_registry.h"
#include "reports/text_table.h"
#include <QMap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace qx {

namespace {

QString wartosc(const QVariantList& p, int i)
{
    return i < p.size() ? p[i].toString() : QString();
}

// The list's rows, narrowed to the chosen contractors.
QString zapytanie(const QVariantList& p, const QString& kolumny, const QString& dolacz)
{
    const QString warunek = wartosc(p, 7) == QLatin1String("0") ? QString() : wartosc(p, 7);
    return QStringLiteral("select ") + kolumny + QStringLiteral(" from (") + wartosc(p, 5) + QStringLiteral(") Z ") + dolacz
           + QStringLiteral(" where 1 = 1") + warunek;
}

void naglowek(QTextCursor& c, const QString& tytul, const QVariantList& p)
{
    WstawTytul(c, tytul);
    c.insertText(wartosc(p, 3) + u'\n' + wartosc(p, 4) + QStringLiteral("\nNIP: ") + wartosc(p, 15) + u'\n');
    if (!wartosc(p, 6).isEmpty())
        c.insertText(QStringLiteral("Filtr: ") + wartosc(p, 6) + u'\n');
}

const QStringList Naglowki{QStringLiteral("Dokument"), QStringLiteral("Data wystawienia"), QStringLiteral("Kontrahent"),
                           QStringLiteral("NIP"), QStringLiteral("Data płatności"), QStringLiteral("Wartość"),
                           QStringLiteral("Pozostało")};

QStringList pola(const qx::db::Result& r, int od)
{
    return {r.value(od).toString(),
            FormatujDate(r.value(od + 1).toDate(), u"yyyy-MM-dd"),
            r.value(od + 2).toString(),
            r.value(od + 3).toString(),
            FormatujDate(r.value(od + 4).toDate(), u"yyyy-MM-dd"),
            FormatujKwote(Currency::fromRaw(r.value(od + 5).toLongLong())),
            FormatujKwote(Currency::fromRaw(r.value(od + 6).toLongLong()))};
}

const char* const KolumnyWiersza =
    "Z.nr_dokumentu, Z.data_wystawienia_faktury, Z.kontrahent_nazwa, Z.kontrahent_nip, Z.data_platnosci, Z.wartosc, "
    "Z.pozostalo";

void rozrachunki(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    naglowek(c, QStringLiteral("Rozrachunki"), p);
    QTextTable* t = WstawTabele(c, Naglowki);
    if (!DataM)
        return;
    Currency w, z;
    auto r = DataM->BrowseConnection.Physical().exec(
        zapytanie(p, QString::fromLatin1(KolumnyWiersza), {}) +
            QStringLiteral(" order by Z.data_wystawienia_faktury, Z.nr_dokumentu, Z.id"),
        qx::db::Params(p.value(36).toMap()));
    for (; !r.eof(); r.next()) {
        DopiszWiersz(t, pola(r, 0));
        w += Currency::fromRaw(r.value(5).toLongLong());
        z += Currency::fromRaw(r.value(6).toLongLong());
    }
    DopiszWiersz(t, {QStringLiteral("Razem"), {}, {}, {}, {}, FormatujKwote(w), FormatujKwote(z)});
}

void rozrachunkiKK(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    naglowek(c, QStringLiteral("Rozrachunki według kategorii i klasyfikacji"), p);
    if (!DataM)
        return;
    auto r = DataM->BrowseConnection.Physical().exec(
        zapytanie(p,
                  QStringLiteral("COALESCE(g.NAZWA, 'Bez kategorii'), COALESCE(k.NAZWA, 'Bez klasyfikacji'), ")
                      + QString::fromLatin1(KolumnyWiersza),
                  QStringLiteral("left join RV_KLASYFIKACJA_ZAPISU kz on kz.ID = Z.id and kz.ID_KLASYFIKACJI > 0 "
                                 "left join RV_KLASYFIKACJA k on k.ID = kz.ID_KLASYFIKACJI "
                                 "left join RV_GRUPA_KLASYFIKACJI g on g.ID = k.ID_GRUPY_KLASYFIKACJI"))
            + QStringLiteral(" order by 1, 2, Z.data_wystawienia_faktury, Z.nr_dokumentu, Z.id"),
        qx::db::Params(p.value(36).toMap()));
    QString grupa;
    QTextTable* t = nullptr;
    Currency w, z;
    const auto zamknij = [&] {
        if (t)
            DopiszWiersz(t, {QStringLiteral("Razem"), {}, {}, {}, {}, FormatujKwote(w), FormatujKwote(z)});
        w = z = Currency();
    };
    for (; !r.eof(); r.next()) {
        const QString g = r.value(0).toString() + QStringLiteral(" / ") + r.value(1).toString();
        if (!t || g != grupa) {
            zamknij();
            grupa = g;
            c.movePosition(QTextCursor::End);
            c.insertHtml(QStringLiteral("<p><b>") + g.toHtmlEscaped() + QStringLiteral("</b></p>"));
            t = WstawTabele(c, Naglowki);
        }
        DopiszWiersz(t, pola(r, 2));
        w += Currency::fromRaw(r.value(7).toLongLong());
        z += Currency::fromRaw(r.value(8).toLongLong());
    }
    zamknij();
}

} // namespace

QVariantList ParametryWydrukuRozrachunkow(const QString& sql, const QString& opisFiltru, const QVariantMap& wartosci,
                                           const QString& warunekKontrahentow)
{
    QVariantList p(37);
    p[0] = AktualnaFirma.Id;
    p[1] = AktualnyRok;
    p[2] = AktualnyMiesiacNr;
    p[3] = AktualnaFirma.NazwaPelna;
    const AdresFirmy adres = PobierzAdresFirmy(AktualnyKoniecMiesiaca);
    p[4] = (adres.KodPocztowy + u' ' + adres.Miejscowosc + QStringLiteral(", ") + adres.AdresUlica).trimmed();
    p[5] = sql;
    p[6] = opisFiltru;
    p[7] = warunekKontrahentow.isEmpty() ? QVariant(0) : QVariant(warunekKontrahentow);
    for (int i = 8; i <= 14; ++i)
        p[i] = 0;
    p[15] = AktualnaFirma.NIP;
    p[36] = wartosci;
    return p;
}

void registerSettlementReports()
{
    ReportDefinition a;
    a.name = QStringLiteral("Rozrachunki");
    a.caption = QStringLiteral("Rozrachunki");
    a.document = rozrachunki;
    Reports().add(std::move(a));
    ReportDefinition b;
    b.name = QStringLiteral("RozrachunkiKK");
    b.caption = QStringLiteral("Rozrachunki według kategorii i klasyfikacji");
    b.document = rozrachunkiKK;
    Reports().add(std::move(b));
}

} // namespace qx
