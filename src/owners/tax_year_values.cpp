// SPDX-License-Identifier: GPL-3.0-or-later
// The rows a new database holds: the limits of art. 30c ust. 2 pkt 3 of the
// PIT act as announced for each year, the rate of art. 79 ust. 1 of the
// health-care benefits act for the linear rate, the lowest base of art. 81
// ust. 2 (the whole minimum wage, 75 % of it in 2025) and the average wages
// of the fourth quarters 2021-2024 that art. 81 ust. 2f bases the lump sum
// on, at 60, 100 and 180 % of it up to 60 000 and 300 000 zł of revenue.
#include "owners/tax_year_values.h"
#include "platform/db/connection.h"
#include "schema/schema.h"

namespace qx::owners {

namespace {

const char* const KolumnyParametrow = "LIMIT_ZDROWOTNEJ_LINIOWEJ, ZDROWOTNA_LINIOWA, PROCENT_MINIMALNEGO, "
                            "PRZECIETNE_WYNAGRODZENIE, RYCZALT_PROG1, RYCZALT_PROG2, RYCZALT_PROCENT1, "
                            "RYCZALT_PROCENT2, RYCZALT_PROCENT3";

QString kwotaParametru(const char* t)
{
    return QString::number(Currency::parse(QString::fromLatin1(t))->raw());
}

QString wierszParametrow(int rok, const char* limit, const char* procentMinimalnego, const char* przecietne)
{
    return QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
        .arg(rok)
        .arg(kwotaParametru(limit), kwotaParametru("4.9"), kwotaParametru(procentMinimalnego),
             kwotaParametru(przecietne), kwotaParametru("60000"), kwotaParametru("300000"), kwotaParametru("60"),
             kwotaParametru("100"), kwotaParametru("180"));
}

QList<QVariant> wartosciParametrow(const TParametryRokuUdzialowcow& p)
{
    QList<QVariant> w;
    for (Currency k : {p.LimitZdrowotnejLiniowej, p.ZdrowotnaLiniowa, p.ProcentMinimalnego, p.PrzecietneWynagrodzenie,
                       p.ProgiRyczaltu[0], p.ProgiRyczaltu[1], p.ProcentyRyczaltu[0], p.ProcentyRyczaltu[1],
                       p.ProcentyRyczaltu[2]})
        w << qlonglong(k.raw());
    return w;
}

} // namespace

std::optional<TParametryRokuUdzialowcow> ParametryRokuUdzialowcow(qx::db::Connection& c, int rok)
{
    auto r = c.exec(QStringLiteral("SELECT ROK, ") + QLatin1String(KolumnyParametrow)
                        + QStringLiteral(" FROM RV_PARAMETRY_UDZIALOWCOW WHERE ROK <= ? ORDER BY ROK DESC LIMIT 1"),
                    qx::db::Params(QVariantList{rok}));
    if (r.eof())
        return std::nullopt;
    const auto v = [&r](int i) { return Currency::fromStored(r.value(i)); };
    TParametryRokuUdzialowcow p;
    p.Rok = r.value(0).toInt();
    p.LimitZdrowotnejLiniowej = v(1);
    p.ZdrowotnaLiniowa = v(2);
    p.ProcentMinimalnego = v(3);
    p.PrzecietneWynagrodzenie = v(4);
    p.ProgiRyczaltu = {v(5), v(6)};
    p.ProcentyRyczaltu = {v(7), v(8), v(9)};
    return p;
}

void ZapiszParametryRokuUdzialowcow(qx::db::Connection& c, const TParametryRokuUdzialowcow& p)
{
    qx::db::Transaction t(c);
    const bool jest = !c.exec(QStringLiteral("SELECT ROK FROM RV_PARAMETRY_UDZIALOWCOW WHERE ROK = ?"),
                              qx::db::Params(QVariantList{p.Rok}))
                           .eof();
    QVariantList w = wartosciParametrow(p);
    w << p.Rok;
    if (jest)
        c.exec(QStringLiteral("UPDATE RV_PARAMETRY_UDZIALOWCOW SET LIMIT_ZDROWOTNEJ_LINIOWEJ = ?, "
                              "ZDROWOTNA_LINIOWA = ?, PROCENT_MINIMALNEGO = ?, PRZECIETNE_WYNAGRODZENIE = ?, "
                              "RYCZALT_PROG1 = ?, "
                              "RYCZALT_PROG2 = ?, RYCZALT_PROCENT1 = ?, RYCZALT_PROCENT2 = ?, RYCZALT_PROCENT3 = ? "
                              "WHERE ROK = ?"),
               qx::db::Params(w));
    else
        c.exec(QStringLiteral("INSERT INTO RV_PARAMETRY_UDZIALOWCOW (") + QLatin1String(KolumnyParametrow)
                   + QStringLiteral(", ROK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               qx::db::Params(w));
    t.commit();
}

void registerTaxYearSteps()
{
    const QString sql =
        QStringLiteral("CREATE TABLE RV_PARAMETRY_UDZIALOWCOW ("
                       " ROK INTEGER NOT NULL PRIMARY KEY,"
                       " LIMIT_ZDROWOTNEJ_LINIOWEJ BIGINT NOT NULL DEFAULT 0,"
                       " ZDROWOTNA_LINIOWA BIGINT NOT NULL DEFAULT 0,"
                       " PROCENT_MINIMALNEGO BIGINT NOT NULL DEFAULT 0,"
                       " PRZECIETNE_WYNAGRODZENIE BIGINT NOT NULL DEFAULT 0,"
                       " RYCZALT_PROG1 BIGINT NOT NULL DEFAULT 0,"
                       " RYCZALT_PROG2 BIGINT NOT NULL DEFAULT 0,"
                       " RYCZALT_PROCENT1 BIGINT NOT NULL DEFAULT 0,"
                       " RYCZALT_PROCENT2 BIGINT NOT NULL DEFAULT 0,"
                       " RYCZALT_PROCENT3 BIGINT NOT NULL DEFAULT 0);"
                       "INSERT INTO RV_PARAMETRY_UDZIALOWCOW (ROK, ")
        + QLatin1String(KolumnyParametrow) + QStringLiteral(") VALUES ")
        + QStringList{wierszParametrow(2022, "8700", "100", "6221.04"),
                      wierszParametrow(2023, "10200", "100", "6965.94"),
                      wierszParametrow(2024, "11600", "100", "7767.85"),
                      wierszParametrow(2025, "12900", "75", "8549.18")}
              .join(QStringLiteral(", "));
    qx::schema::StepRegistry::instance().add(
        {930, QStringLiteral("Parametry roczne udziałowców: składka zdrowotna i jej odliczenie"), sql, {}, {}, {}});
}

} // namespace qx::owners
