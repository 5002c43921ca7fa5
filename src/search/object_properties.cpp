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

constexpr int ObiektPozycjaEwidencji = 28;
constexpr int ObiektDokumentFinansowy = 36;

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

QString data(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString typPlatnika(const QString& t)
{
    if (t == u"K")
        return QStringLiteral("Kontrahent");
    if (t == u"U")
        return QStringLiteral("Urząd");
    if (t == u"P")
        return QStringLiteral("Pracownik");
    return QStringLiteral("Właściciel");
}

QString typPlatnosci(int t)
{
    switch (t) {
    case 1: return QStringLiteral("przelew wychodzący");
    case 2: return QStringLiteral("zapłata wychodząca");
    case 3: return QStringLiteral("KW");
    case 4: return QStringLiteral("płatność wychodząca");
    case 101: return QStringLiteral("przelew przychodzący");
    case 102: return QStringLiteral("zapłata przychodząca");
    case 103: return QStringLiteral("KP");
    case 104: return QStringLiteral("płatność przychodząca");
    default: return {};
    }
}

// A financial document: its own data, and the payee's under "Kontrahent".
void dokumentFinansowy(qx::db::Connection& c, qint64 id, QList<TKategoriaWlasciwosci>& k)
{
    auto r = c.exec(QStringLiteral("SELECT f.NAZWA, df.TYP_PLATNIKA, df.NUMER, df.DATA, df.KWOTA, df.ID_TYPU, "
                                   "rf.NUMER_RACHUNKU, df.NR_RACHUNKU_PLATNIKA, df.TYTULEM, df.OPIS, df.NAZWA_PLATNIKA, "
                                   "df.ADRES_PLATNIKA FROM RV_DOKUMENT_FINANSOWY df "
                                   "LEFT JOIN FIRMA f ON f.ID_FIRMY = abs(df.ID_FIRMY) "
                                   "LEFT JOIN RACHUNEK_FIRMY rf ON rf.ID_RACHUNKU = df.ID_RACHUNKU "
                                   "WHERE df.ID_DOKUMENTU_FINANSOWEGO = :id"),
                    qx::db::Params(QVariantMap{{QStringLiteral("id"), id}}));
    if (r.eof())
        return;
    k[Dokument].Wlasciwosci = {
        {QStringLiteral("Nazwa firmy"), r.value(0).toString()},
        {QStringLiteral("Typ płatnika"), typPlatnika(r.value(1).toString().trimmed())},
        {QStringLiteral("Nr dokumentu"), r.value(2).toString()},
        {QStringLiteral("Data dokumentu"), data(r.value(3))},
        {QStringLiteral("Kwota"), r.value(4).isNull() ? QString() : FormatujKwote(Currency::fromStored(r.value(4)))},
        {QStringLiteral("Typ płatności"), r.value(5).isNull() ? QString() : typPlatnosci(r.value(5).toInt())},
        {QStringLiteral("Nr rachunku firmy"), r.value(6).toString()},
    };
    k[Kontrahent].Wlasciwosci = {
        {QStringLiteral("Nr rachunku płatnika"), r.value(7).toString()},
        {QStringLiteral("Tytułem"), r.value(8).toString()},
        {QStringLiteral("Opis"), r.value(9).toString()},
        {QStringLiteral("Nazwa płatnika"), r.value(10).toString()},
        {QStringLiteral("Adres płatnika"), r.value(11).toString()},
    };
}

// A deduction-register item: the register's and its own description, the
// owner, its dates and amount.
void pozycjaEwidencji(qx::db::Connection& c, qint64 id, QList<TKategoriaWlasciwosci>& k)
{
    auto r = c.exec(QStringLiteral("SELECT e.OPIS, p.OPIS, u.NAZWISKO, u.IMIE_1, u.IMIE_2, p.DATA, p.DATA_ODLICZENIA, "
                                   "p.KWOTA FROM RV_POZYCJA_EWIDENCJI p "
                                   "JOIN RV_EWIDENCJA e ON e.ID = p.ID_EWIDENCJI "
                                   "JOIN RV_UDZIALOWIEC u ON u.ID = p.ID_UDZIALOWCA WHERE p.ID = :id"),
                    qx::db::Params(QVariantMap{{QStringLiteral("id"), id}}));
    if (r.eof())
        return;
    k[Dokument].Wlasciwosci = {{QStringLiteral("Opis ewidencji"), r.value(0).toString()},
                               {QStringLiteral("Opis własny"), r.value(1).toString()}};
    k[Kontrahent].Wlasciwosci = {{QStringLiteral("Nazwisko"), r.value(2).toString()},
                                 {QStringLiteral("Pierwsze imię"), r.value(3).toString()},
                                 {QStringLiteral("Drugie imię"), r.value(4).toString()}};
    k[Daty].Wlasciwosci = {{QStringLiteral("Data"), data(r.value(5))},
                           {QStringLiteral("Data odliczenia"), data(r.value(6))}};
    k[Kwoty].Wlasciwosci = {
        {QStringLiteral("Kwota"), r.value(7).isNull() ? QString() : FormatujKwote(Currency::fromStored(r.value(7)))}};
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
    if (typObiektu == ObiektDokumentFinansowy) {
        dokumentFinansowy(c, id, k);
        return k;
    }
    if (typObiektu == ObiektPozycjaEwidencji) {
        pozycjaEwidencji(c, id, k);
        return k;
    }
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
