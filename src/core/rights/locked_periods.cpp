// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/locked_periods.h"
#include "core/common/calendar.h"
#include "core/common/day_numbers.h"
#include "core/common/sql_literals.h"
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

QString czyFirma()
{
    return KontekstJestFirma() ? QStringLiteral("1") : QStringLiteral("0");
}

QString poczatekMiesiaca(const QDate& d)
{
    return QStringLiteral("RV_BeginOfMonth(") + DataSQL(d) + u')';
}

// The count of the query's column; an empty result (also a failed read)
// throws, as reading a missing field does.
int licznik(const QString& sql, const QString& column)
{
    Tex q(sql);
    return q.FieldByName(column).AsInteger();
}

QString zapytanieBlokad(int id)
{
    return QStringLiteral("select count(*) CzyZablok from RV_BLOKOWANIE_OKRESOW where IDFirmy = ")
           + QString::number(id) + QStringLiteral(" and CzyFirma = ") + czyFirma();
}

QString zapytanieUsuwania(int id, const QDate& data)
{
    return QStringLiteral("select count(*) ILOSC from RV_BLOKOWANIE_OKRESOW where DATA = ")
           + poczatekMiesiaca(data) + QStringLiteral(" and IDFirmy = ") + QString::number(id)
           + QStringLiteral(" and CzyFirma = ") + czyFirma();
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
    const QString sql = zapytanieBlokad(id) + QStringLiteral(" and ( Data between ") + poczatekMiesiaca(d1)
                        + QStringLiteral(" and ") + poczatekMiesiaca(d2) + QStringLiteral(" or Data between ")
                        + poczatekMiesiaca(d3) + QStringLiteral(" and ") + poczatekMiesiaca(d4)
                        + QStringLiteral(" )");
    if (licznik(sql, QStringLiteral("CzyZablok")) > 0)
        throw EMessOut(TekstZmianyZablokowanych);
}

void SprawdzBlokadeDat(int id, const QDate& d1, const QDate& d2)
{
    if (mozeZmieniacZablokowane())
        return;
    const QString sql = zapytanieBlokad(id) + QStringLiteral(" and ( Data = ") + poczatekMiesiaca(d1)
                        + QStringLiteral(" or Data = ") + poczatekMiesiaca(d2) + QStringLiteral(" )");
    if (licznik(sql, QStringLiteral("CzyZablok")) > 0)
        throw EMessOut(TekstZmianyZablokowanych);
}

bool OkresNiezablokowany(int id, const QDate& data)
{
    if (mozeZmieniacZablokowane())
        return true;
    const QString sql = zapytanieBlokad(id) + QStringLiteral(" and Data = ") + poczatekMiesiaca(data);
    return licznik(sql, QStringLiteral("CzyZablok")) <= 0;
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
    const QString ident = QString::number(id);
    if (!zaznaczone.isEmpty() && zaznaczone != QLatin1String("()")) {
        sprawdzListeKluczy(zaznaczone);
        const QString sql = QStringLiteral("select count(*) ILOSC from ") + nazwa(tabela)
                            + QStringLiteral("  where ") + firma + QStringLiteral(" = ") + ident
                            + QStringLiteral("  and ") + klucz + QStringLiteral(" in ") + zaznaczone
                            + QStringLiteral(" and RV_BeginOfMonth(") + nazwa(kolumnaDaty)
                            + QStringLiteral(")  in (select Data from RV_BLOKOWANIE_OKRESOW where IDFirmy = ")
                            + ident + QStringLiteral(" and CzyFirma = ") + czyFirma() + QStringLiteral(" )");
        if (licznik(sql, QStringLiteral("ILOSC")) != 0)
            throw EMessOut(QStringLiteral("Wśród zaznaczonych zapisów znaleziono takie, których data "
                                          "znajduje się w okresie zablokowanym"));
        return;
    }
    siatka.Synchronizuj();
    const QVariant value = siatka.PoleBiezacegoWiersza(kolumnaDaty.trimmed());
    const QDate data = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    if (licznik(zapytanieUsuwania(id, data), QStringLiteral("ILOSC")) != 0)
        throw EMessOut(QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym"));
}

void SprawdzBlokadeUsuwania(int id, const QDate& data)
{
    if (mozeZmieniacZablokowane())
        return;
    if (licznik(zapytanieUsuwania(id, data), QStringLiteral("ILOSC")) != 0)
        throw EMessOut(QStringLiteral("Wybrany do usunięcia zapis znajduje się w okresie zablokowanym"));
}

void SprawdzBlokadeUsuwaniaZakresu(const QString& pierwsza, const QString& ostatnia, int id)
{
    const QDate a = dataZTekstu(pierwsza);
    const QDate b = dataZTekstu(ostatnia);
    if (mozeZmieniacZablokowane())
        return;
    const QString sql = zapytanieBlokad(id) + QStringLiteral(" and ( Data between ") + poczatekMiesiaca(a)
                        + QStringLiteral(" and ") + poczatekMiesiaca(b) + QStringLiteral(")");
    if (licznik(sql, QStringLiteral("CzyZablok")) > 0)
        throw EMessOut(QStringLiteral("Nie można usuwać danych z okresu zablokowanego"));
}

void PobierzZablokowaneMiesiace(int id, QList<qint64>& lista)
{
    Tex q(QStringLiteral("select Data from RV_BLOKOWANIE_OKRESOW where ") + QStringLiteral(" CzyFirma = ")
          + czyFirma() + QStringLiteral(" and IDFirmy = ") + QString::number(id)
          + QStringLiteral(" order by Data"));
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
