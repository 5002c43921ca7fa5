// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/object_properties.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "platform/db/result.h"
#include <QDate>
#include <QRegularExpression>

namespace qx::search {
namespace {

enum Kategoria { Dokument, Kontrahent, Daty, Kwoty, Pozostale };

// Money columns of RV_ZAPIS are kept in 1/10000: the value columns, the
// per-rate net and VAT pairs and the single net columns.
bool kolumnaKwoty(const QString& n)
{
    static const QRegularExpression stawka(QStringLiteral("^[NV]([0-9]+N?|0E|ZW|NP|DK)$"));
    static const QRegularExpression kwota(QStringLiteral("^(WARTOSC|KWOTA|POZOSTALO|ZALICZKA|MARZAZAKUP|MARZASPRZEDAZ)"));
    return stawka.match(n).hasMatch() || kwota.match(n).hasMatch();
}

Kategoria kategoria(const QString& n)
{
    if (n.startsWith(QLatin1String("KONTRAHENT")) || n == QLatin1String("ID_KONTRAHENTA")
        || n == QLatin1String("TYP_KONTRAHENTA"))
        return Kontrahent;
    if (n.startsWith(QLatin1String("DATA_")) || n.startsWith(QLatin1String("MIESIAC_")))
        return Daty;
    if (kolumnaKwoty(n))
        return Kwoty;
    if (n == QLatin1String("ID") || n.startsWith(QLatin1String("NR_")) || n.startsWith(QLatin1String("OPIS"))
        || n == QLatin1String("UWAGI") || n == QLatin1String("KOLUMNA") || n == QLatin1String("ID_REJESTRU_VAT"))
        return Dokument;
    return Pozostale;
}

QString tekst(const QString& kolumna, const QVariant& v)
{
    if (v.isNull())
        return {};
    if (kolumnaKwoty(kolumna))
        return FormatujKwote(Currency::fromStored(v));
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

} // namespace

QStringList KategorieWlasciwosci()
{
    return {QStringLiteral("Dokument"), QStringLiteral("Kontrahent"), QStringLiteral("Daty"), QStringLiteral("Kwoty"),
            QStringLiteral("Pozostałe")};
}

bool CzyZapisKsiegi(int typObiektu)
{
    return typObiektu == 6 || typObiektu == 8;
}

QList<TKategoriaWlasciwosci> WlasciwosciObiektu(qx::db::Connection& c, int typObiektu, qint64 id)
{
    QList<TKategoriaWlasciwosci> k;
    for (const QString& n : KategorieWlasciwosci())
        k.push_back({n, {}});
    if (!CzyZapisKsiegi(typObiektu))
        return k;
    auto r = c.exec(QStringLiteral("SELECT * FROM RV_ZAPIS WHERE ID = :id"),
                    qx::db::Params(QVariantMap{{QStringLiteral("id"), id}}));
    if (r.eof())
        return k;
    for (int i = 0; i < r.columnCount(); ++i) {
        const QString nazwa = r.columnName(i).toUpper();
        k[kategoria(nazwa)].Wlasciwosci.push_back({nazwa, tekst(nazwa, r.value(i))});
    }
    return k;
}

} // namespace qx::search
