// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/register_sums.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <algorithm>
#include <mutex>

namespace qx::declarations {

namespace {

// Rates in hundredths of a per cent, thresholds in złoty, reductions in grosze.
struct Skala {
    qint64 stawka1, stawka2, stawka3;
    qint64 prog1, prog2;   // the second threshold 0: two rates only
};

// Half up to the grosz, of a non-negative amount in ten-thousandths.
qint64 doGrosza(qint64 dziesieciotysieczne)
{
    return (dziesieciotysieczne + 50) / 100;
}

// The value falling linearly from a at x0 to b at x1, rounded half up.
qint64 liniowo(qint64 a, qint64 b, qint64 x0, qint64 x1, qint64 x)
{
    const qint64 mianownik = x1 - x0;
    const qint64 licznik = b * mianownik + (a - b) * (x1 - x);
    return (2 * licznik + mianownik) / (2 * mianownik);
}

// The reduction of 2017-2021: high to p, falling to low at q, low up to
// 85 528, falling to 0 at 127 000.
qint64 kwotaZmniejszajaca(qint64 b, qint64 wysoka, qint64 p, qint64 niska, qint64 q)
{
    if (b <= p)
        return wysoka;
    if (b < q)
        return liniowo(wysoka, niska, p, q, b);
    if (b <= 85528)
        return niska;
    if (b < 127000)
        return liniowo(niska, 0, 85528, 127000, b);
    return 0;
}

QVariant obliczPodatek(const QVariantList& a)
{
    bool ok = false;
    const qint64 podstawa = a.value(0).toLongLong(&ok);
    const int rok = a.value(1).isNull() ? 2011 : a.value(1).toInt();
    return double(PodatekWgSkali(ok ? podstawa : 0, rok)) / 100.0;
}

} // namespace

qint64 PodatekWgSkali(qint64 b, int rok)
{
    if (b <= 0)
        return 0;
    Skala s{};
    qint64 ulga = 0;
    if (rok <= 2007) {
        s = {1900, 3000, 4000, 43405, 85528};
        ulga = 57254;
    } else if (rok >= 2022) {
        s = {1200, 3200, 0, 120000, 0};
        ulga = 360000;
    } else {
        s = {rok == 2019 ? 1775 : rok >= 2020 ? 1700 : 1800, 3200, 0, 85528, 0};
        if (rok == 2008)
            ulga = 58685;
        else if (rok <= 2016)
            ulga = 55602;
        else if (rok <= 2018)
            ulga = kwotaZmniejszajaca(b, 118800, 6600, 55602, 11000);
        else if (rok == 2019)
            ulga = kwotaZmniejszajaca(b, 142000, 8000, 54830, 13000);
        else
            ulga = kwotaZmniejszajaca(b, 136000, 8000, 52512, 13000);
    }
    qint64 brutto = std::min(b, s.prog1) * s.stawka1;
    if (s.prog2 == 0) {
        brutto += std::max<qint64>(b - s.prog1, 0) * s.stawka2;
    } else {
        brutto += std::clamp<qint64>(b - s.prog1, 0, s.prog2 - s.prog1) * s.stawka2;
        brutto += std::max<qint64>(b - s.prog2, 0) * s.stawka3;
    }
    return std::max<qint64>(doGrosza(brutto) - ulga, 0);
}

void registerTaxFunction()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::db::FunctionRegistry::instance().add(
            {QStringLiteral("RV_D_ObliczPodatek"), 3, obliczPodatek,
             QStringLiteral(
                 "CREATE OR REPLACE FUNCTION RV_D_ObliczPodatek(podstawa BIGINT, rok INTEGER, udzialowiec INTEGER) "
                 "RETURNS DOUBLE PRECISION LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$\n"
                 "DECLARE b NUMERIC := coalesce(podstawa, 0); r INTEGER := coalesce(rok, 2011);\n"
                 "  s NUMERIC; u NUMERIC := 0; w NUMERIC; p NUMERIC; n NUMERIC; q NUMERIC;\n"
                 "BEGIN\n"
                 "  IF b <= 0 THEN RETURN 0; END IF;\n"
                 "  IF r <= 2007 THEN\n"
                 "    s := 0.19 * least(b, 43405) + 0.30 * least(greatest(b - 43405, 0), 85528 - 43405)\n"
                 "       + 0.40 * greatest(b - 85528, 0);\n"
                 "    u := 572.54;\n"
                 "  ELSIF r >= 2022 THEN\n"
                 "    s := 0.12 * least(b, 120000) + 0.32 * greatest(b - 120000, 0); u := 3600;\n"
                 "  ELSE\n"
                 "    s := CASE WHEN r = 2019 THEN 0.1775 WHEN r >= 2020 THEN 0.17 ELSE 0.18 END * least(b, 85528)\n"
                 "       + 0.32 * greatest(b - 85528, 0);\n"
                 "    IF r = 2008 THEN u := 586.85;\n"
                 "    ELSIF r <= 2016 THEN u := 556.02;\n"
                 "    ELSE\n"
                 "      IF r <= 2018 THEN w := 1188.00; p := 6600; n := 556.02; q := 11000;\n"
                 "      ELSIF r = 2019 THEN w := 1420.00; p := 8000; n := 548.30; q := 13000;\n"
                 "      ELSE w := 1360.00; p := 8000; n := 525.12; q := 13000; END IF;\n"
                 "      u := CASE WHEN b <= p THEN w\n"
                 "                WHEN b < q THEN round(n + (w - n) * (q - b) / (q - p), 2)\n"
                 "                WHEN b <= 85528 THEN n\n"
                 "                WHEN b < 127000 THEN round(n * (127000 - b) / (127000 - 85528), 2)\n"
                 "                ELSE 0 END;\n"
                 "    END IF;\n"
                 "  END IF;\n"
                 "  RETURN greatest(round(s, 2) - u, 0);\n"
                 "END $$")});
    });
}

void registerServicesSchemaSteps()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // The declaration types are data of the installation; the configuration
    // keeps one author and one office row per firm or owner and type.
    steps.add({1051, QStringLiteral("Typy deklaracji, ich autorzy i urzędy"),
               QStringLiteral("CREATE TABLE RV_TYP_DEKLARACJI ("
                              " TYP INTEGER NOT NULL PRIMARY KEY,"
                              " NAZWA VARCHAR(100) NOT NULL,"
                              " OBSLUGIWANA SMALLINT NOT NULL DEFAULT 0,"
                              " DOTYCZY SMALLINT NOT NULL DEFAULT 3,"
                              " GLOWNA SMALLINT NOT NULL DEFAULT 0);"
                              "CREATE TABLE RV_AUTOR_DEKLARACJI ("
                              " ID_NAGLOWKA INTEGER NOT NULL,"
                              " ID_TYPU_DEKLARACJI INTEGER NOT NULL,"
                              " NAZWISKO VARCHAR(60),"
                              " IMIE VARCHAR(40),"
                              " TELEFON VARCHAR(30),"
                              " PRIMARY KEY (ID_NAGLOWKA, ID_TYPU_DEKLARACJI));"
                              "CREATE TABLE RV_URZAD_DEKLARACJI ("
                              " ID_NAGLOWKA INTEGER NOT NULL,"
                              " ID_TYPU_DEKLARACJI INTEGER NOT NULL,"
                              " ID_URZEDU INTEGER NOT NULL,"
                              " PRIMARY KEY (ID_NAGLOWKA, ID_TYPU_DEKLARACJI))"),
               {}, {}, {}});
    steps.add({1050, QStringLiteral("Funkcja RV_D_ObliczPodatek"), {}, {}, {},
                                              [](qx::db::Connection& c) {
                                                  qx::schema::createPostgresFunctions(
                                                      c, {QStringLiteral("RV_D_ObliczPodatek")});
                                              }});
}

} // namespace qx::declarations
