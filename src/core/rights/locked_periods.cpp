// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/locked_periods.h"
#include "core/common/calendar.h"
#include "core/common/day_numbers.h"
#include "core/data/query.h"
#include "core/messages/emess_out.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "platform/db/sqltext.h"
#include <QRegularExpression>
#include <stdexcept>

namespace qx {

namespace {

const QString TekstZmianyZablokowanych =
    QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego");

bool mozeZmieniacZablokowane()
{
    return SprawdzUprawnienie(PrawoEdycjiOkresowZablokowanych, false, 0);
}

// A count query and the values it names.
struct Zapytanie {
    QString sql;
    QVariantMap wartosci;

    QString wartosc(const QVariant& v)
    {
        const QString name = QStringLiteral("p") + QString::number(wartosci.size() + 1);
        wartosci.insert(name, v);
        return u':' + name;
    }
    // The first day of the date's month, as the locks table keeps it.
    QString poczatekMiesiaca(const QDate& d)
    {
        if (!d.isValid())
            throw std::invalid_argument("locked periods: invalid date");
        return QStringLiteral("RV_BeginOfMonth(") + wartosc(d) + u')';
    }
    QString czyFirma() { return wartosc(KontekstJestFirma() ? 1 : 0); }

    // The count of the column; an empty result (also a failed read)
    // throws, as reading a missing field does.
    int licznik(const QString& column) const
    {
        Tex q(sql, qx::db::Params(wartosci));
        return q.FieldByName(column).AsInteger();
    }
};

Zapytanie zapytanieBlokad(int id)
{
    Zapytanie z;
    z.sql = QStringLiteral("select count(*) CzyZablok from RV_BLOKOWANIE_OKRESOW where IDFirmy = ") + z.wartosc(id);
    z.sql += QStringLiteral(" and CzyFirma = ") + z.czyFirma();
    return z;
}

Zapytanie zapytanieUsuwania(int id, const QDate& data)
{
    Zapytanie z;
    z.sql = QStringLiteral("select count(*) ILOSC from RV_BLOKOWANIE_OKRESOW where DATA = ") + z.poczatekMiesiaca(data);
    z.sql += QStringLiteral(" and IDFirmy = ") + z.wartosc(id);
    z.sql += QStringLiteral(" and CzyFirma = ") + z.czyFirma();
    return z;
}

// Column and table names come from the program, never from the user; they
// still have to be plain names.
QString nazwa(const QString& name)
{
    const QString bare = name.trimmed();
    if (!qx::db::sql::isIdentifier(bare))
        throw std::invalid_argument("not a column or table name: " + name.toStdString());
    return bare;
}

void sprawdzListeKluczy(const QString& list)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\(\s*(-?\d+|'(?:[^']|'')*')(\s*,\s*(-?\d+|'(?:[^']|'')*'))*\s*\)$)"));
    if (!re.match(list).hasMatch())
        throw std::invalid_argument("not a list of keys: " + list.toStdString());
}

QDate dataZTekstu(const QString& text)
{
    const QString t = text.trimmed();
    const QString day = t.section(u' ', 0, 0);
    for (const auto* format : {"yyyy-MM-dd", "dd.MM.yyyy", "d.M.yyyy", "yyyyMMdd"}) {
        const QDate d = QDate::fromString(day, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    throw std::invalid_argument(QStringLiteral("'%1' nie jest poprawną datą").arg(text).toStdString());
}

} // namespace

void SprawdzBlokadeOkresow(int id, const QDate& d1, const QDate& d2, const QDate& d3, const QDate& d4)
{
    if (mozeZmieniacZablokowane())
        return;
    Zapytanie z = zapytanieBlokad(id);
    z.sql += QStringLiteral(" and ( Data between ") + z.poczatekMiesiaca(d1);
    z.sql += QStringLiteral(" and ") + z.poczatekMiesiaca(d2);
    z.sql += QStringLiteral(" or Data between ") + z.poczatekMiesiaca(d3);
    z.sql += QStringLiteral(" and ") + z.poczatekMiesiaca(d4) + QStringLiteral(" )");
    if (z.licznik(QStringLiteral("CzyZablok")) > 0)
        throw EMessOut(TekstZmianyZablokowanych);
}

void SprawdzBlokadeDat(int id, const QDate& d1, const QDate& d2)
{
    if (mozeZmieniacZablokowane())
        return;
    Zapytanie z = zapytanieBlokad(id);
    z.sql += QStringLiteral(" and ( Data = ") + z.poczatekMiesiaca(d1);
    z.sql += QStringLiteral(" or Data = ") + z.poczatekMiesiaca(d2) + QStringLiteral(" )");
    if (z.licznik(QStringLiteral("CzyZablok")) > 0)
        throw EMessOut(TekstZmianyZablokowanych);
}

bool OkresNiezablokowany(int id, const QDate& data)
{
    if (mozeZmieniacZablokowane())
        return true;
    Zapytanie z = zapytanieBlokad(id);
    z.sql += QStringLiteral(" and Data = ") + z.poczatekMiesiaca(data);
    return z.licznik(QStringLiteral("CzyZablok")) <= 0;
}

void SprawdzBlokadeZaznaczonych(ISiatkaZaznaczonych& siatka, const QString& kolumnaDaty,
                                const QString& tabela, int id, const QString& kolumnaKlucza,
                                const QString& kolumnaFirmy)
{
    if (mozeZmieniacZablokowane())
        return;
    const QString klucz = nazwa(kolumnaKlucza.isEmpty() ? QStringLiteral(" ID ") : kolumnaKlucza);
    const QString firma = nazwa(kolumnaFirmy.isEmpty() ? QStringLiteral(" ID_FIRMY ") : kolumnaFirmy);
    const QString zaznaczone = siatka.CheckedString().trimmed();
    if (!zaznaczone.isEmpty() && zaznaczone != QLatin1String("()")) {
        sprawdzListeKluczy(zaznaczone);
        Zapytanie z;
        const QString ident = z.wartosc(id);
        z.sql = QStringLiteral("select count(*) ILOSC from ") + nazwa(tabela) + QStringLiteral("  where ") + firma
                + QStringLiteral(" = ") + ident + QStringLiteral("  and ") + klucz + QStringLiteral(" in ") + zaznaczone
                + QStringLiteral(" and RV_BeginOfMonth(") + nazwa(kolumnaDaty)
                + QStringLiteral(")  in (select Data from RV_BLOKOWANIE_OKRESOW where IDFirmy = ") + ident
                + QStringLiteral(" and CzyFirma = ") + z.czyFirma() + QStringLiteral(" )");
        if (z.licznik(QStringLiteral("ILOSC")) != 0)
            throw EMessOut(QStringLiteral("Wśród zaznaczonych zapisów znaleziono takie, których data "
                                          "znajduje się w okresie zablokowanym"));
        return;
    }
    siatka.Synchronizuj();
    const QVariant value = siatka.PoleBiezacegoWiersza(kolumnaDaty.trimmed());
    const QDate data = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    if (zapytanieUsuwania(id, data).licznik(QStringLiteral("ILOSC")) != 0)
        throw EMessOut(QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym"));
}

void SprawdzBlokadeUsuwania(int id, const QDate& data)
{
    if (mozeZmieniacZablokowane())
        return;
    if (zapytanieUsuwania(id, data).licznik(QStringLiteral("ILOSC")) != 0)
        throw EMessOut(QStringLiteral("Wybrany do usunięcia zapis znajduje się w okresie zablokowanym"));
}

void SprawdzBlokadeUsuwaniaZakresu(const QString& pierwsza, const QString& ostatnia, int id)
{
    const QDate a = dataZTekstu(pierwsza);
    const QDate b = dataZTekstu(ostatnia);
    if (mozeZmieniacZablokowane())
        return;
    Zapytanie z = zapytanieBlokad(id);
    z.sql += QStringLiteral(" and ( Data between ") + z.poczatekMiesiaca(a);
    z.sql += QStringLiteral(" and ") + z.poczatekMiesiaca(b) + QStringLiteral(")");
    if (z.licznik(QStringLiteral("CzyZablok")) > 0)
        throw EMessOut(QStringLiteral("Nie można usuwać danych z okresu zablokowanego"));
}

void PobierzZablokowaneMiesiace(int id, QList<qint64>& lista)
{
    Tex q(QStringLiteral("select Data from RV_BLOKOWANIE_OKRESOW where CzyFirma = :czy_firma and IDFirmy = :firma "
                         "order by Data"),
          QVariantMap{{QStringLiteral("czy_firma"), KontekstJestFirma() ? 1 : 0}, {QStringLiteral("firma"), id}});
    for (; !q.Eof(); q.Next())
        lista.append(DniOd1900(q.Field(0).AsDate()));
}

bool MiesiacZablokowany(const QList<qint64>& lista, const QDate& data)
{
    return lista.contains(DniOd1900(PierwszyDzienMiesiaca(data)));
}

bool SprawdzMiesiaceNaLiscie(const QList<qint64>& lista, const QDate& d1, const QDate& d2)
{
    if (MiesiacZablokowany(lista, d1) || MiesiacZablokowany(lista, d2))
        throw EMessOut(TekstZmianyZablokowanych);
    return false;
}

} // namespace qx
