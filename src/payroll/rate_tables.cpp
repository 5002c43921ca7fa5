// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/rate_tables.h"
#include "payroll/id_lists.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "platform/db/connection.h"
#include <QMap>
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

namespace {

// A bracket without a start date starts with its year.
QDate poczatekProgu(const QVariant& data, int rok)
{
    const QDate d = data.toDate();
    return d.isValid() ? d : QDate(rok, 1, 1);
}

} // namespace

void SprawdzSkalePD(qx::db::Connection& c, int rok)
{
    QMap<QDate, bool> odZera;
    for (auto r = c.exec(QStringLiteral("select DATA_OD, WARTOSC_OD from RV_STAWKA_PD where ROK = ?"),
                         qx::db::Params(QVariantList{rok}));
         !r.eof(); r.next()) {
        bool& zero = odZera[poczatekProgu(r.value(0), rok)];
        zero = zero || Currency::fromStored(r.value(1)) == Currency();
    }
    if (odZera.isEmpty() || odZera.values().contains(false))
        throw EMessOut(QStringLiteral("Brak progu zaczynającego się od wartości 0"));
}

void SprawdzDateProgu(const QDate& data, int rok)
{
    if (!data.isValid() || data.year() != rok)
        throw EMessOut(QStringLiteral("Data obowiązywania progu musi przypadać w roku %1").arg(rok));
}

TSkalaPodatku SkalaPodatku(qx::db::Connection& c, const QDate& data)
{
    const int rok = data.year();
    struct Wiersz {
        QDate od;
        TProgPodatku prog;
        Currency kwota;
    };
    QList<Wiersz> wiersze;
    for (auto r = c.exec(QStringLiteral("select DATA_OD, WARTOSC_OD, STAWKA, KWOTA_ZMNIEJSZAJACA from RV_STAWKA_PD "
                                        "where ROK = ?"),
                         qx::db::Params(QVariantList{rok}));
         !r.eof(); r.next())
        wiersze.append({poczatekProgu(r.value(0), rok),
                        {Currency::fromStored(r.value(1)), Currency::fromStored(r.value(2))},
                        Currency::fromStored(r.value(3))});
    TSkalaPodatku s;
    for (const Wiersz& w : std::as_const(wiersze))
        if (!s.DataOd.isValid() || (w.od <= data ? (s.DataOd > data || w.od > s.DataOd) : (s.DataOd > data && w.od < s.DataOd)))
            s.DataOd = w.od;
    for (const Wiersz& w : std::as_const(wiersze))
        if (w.od == s.DataOd) {
            s.Progi.append(w.prog);
            if (w.prog.Od == Currency())
                s.KwotaZmniejszajaca = w.kwota;
        }
    std::sort(s.Progi.begin(), s.Progi.end(),
              [](const TProgPodatku& a, const TProgPodatku& b) { return a.Od < b.Od; });
    return s;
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
