// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/rate_tables.h"
#include "payroll/id_lists.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "platform/db/connection.h"
#include <algorithm>

namespace qx::payroll {

int RokSkali = 0;

namespace {
QDate dzisiaj;
}

QDate DzisiajPlac()
{
    return dzisiaj.isValid() ? dzisiaj : QDate::currentDate();
}

void UstawDzisiajPlac(const QDate& data)
{
    dzisiaj = data;
}

QDate PoczatekMiesiaca(const QDate& data)
{
    return QDate(data.year(), data.month(), 1);
}

void SprawdzDateStawkiWypadkowej(const QDate& data)
{
    if (data < QDate(2003, 1, 1))
        throw EMessOut(QStringLiteral("Stawki ubezpieczenia wypadkowego obowiązują od 2003 roku"));
}

void SprawdzBlokadeStawek(qx::db::Connection& c, const QString& tabela, const QSet<qint64>& id, int idFirmy)
{
    if (id.isEmpty())
        return;
    QVariantList wartosci;
    const QString lista = ListaMiejsc(id, wartosci);
    const QString sql = tabela.compare(QLatin1String("RV_STAWKA_ZUS"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("select distinct DATA_OD from RV_STAWKA_ZUS where ID in ")
                            : QStringLiteral("select distinct DATA_OD from RV_STAWKA_WYPADKOWA where ID in ");
    std::vector<QDate> daty;
    for (auto r = c.exec(sql + lista, qx::db::Params(wartosci)); !r.eof(); r.next())
        daty.push_back(r.value(0).toDate());
    for (const QDate& d : daty)
        SprawdzBlokadeUsuwania(idFirmy, d);
}

void SprawdzRokNowegoProgu(int rok)
{
    if (rok <= 2000)
        throw EMessOut(QStringLiteral("Wybierz rok większy od 2000"));
}

void SprawdzSkalePD(qx::db::Connection& c, int rok)
{
    if (c.exec(QStringLiteral("select ID from RV_STAWKA_PD where ROK = ? and WARTOSC_OD = 0"),
               qx::db::Params(QVariantList{rok}))
            .eof())
        throw EMessOut(QStringLiteral("Brak progu zaczynającego się od wartości 0"));
}

std::optional<std::array<Currency, 6>> StawkiRyczaltuDlaRoku(qx::db::Connection& c, int rok)
{
    auto r = c.exec(QStringLiteral("select STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6 "
                                   "from RV_STAWKA_RYCZALTU where ROK = ?"),
                    qx::db::Params(QVariantList{rok}));
    if (r.eof())
        return std::nullopt;
    std::array<Currency, 6> s{};
    for (int i = 0; i < 6; ++i)
        s[std::size_t(i)] = Currency::fromStored(r.value(i));
    return s;
}

void ZapiszStawkiRyczaltu(qx::db::Connection& c, int rok, const std::array<Currency, 6>& stawki)
{
    QVariantList p;
    for (Currency s : stawki)
        p << qlonglong(s.raw());
    p << rok;
    if (StawkiRyczaltuDlaRoku(c, rok))
        c.exec(QStringLiteral("update RV_STAWKA_RYCZALTU set STAWKA1 = ?, STAWKA2 = ?, STAWKA3 = ?, STAWKA4 = ?, "
                              "STAWKA5 = ?, STAWKA6 = ? where ROK = ?"),
               qx::db::Params(p));
    else
        c.exec(QStringLiteral("insert into RV_STAWKA_RYCZALTU (STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6, "
                              "ROK) values (?, ?, ?, ?, ?, ?, ?)"),
               qx::db::Params(p));
}

} // namespace qx::payroll
