// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/exact_sum.h"
#include <cstdint>
#include <limits>

namespace qx {

namespace {
__extension__ typedef __int128 int128;
}

QString SumaSQL(const QString& wyrazenie, bool sqlite)
{
    // PostgreSQL sums BIGINT as NUMERIC: the casts bring each part back as
    // an exact integer.
    if (sqlite)
        return QStringLiteral("SUM((%1) >> 32), SUM((%1) & 4294967295)").arg(wyrazenie);
    return QStringLiteral("CAST(SUM(CAST(%1 AS BIGINT) >> 32) AS BIGINT), "
                          "CAST(SUM(CAST(%1 AS BIGINT) & 4294967295) AS BIGINT)")
        .arg(wyrazenie);
}

Currency SumaZCzesci(const QVariant& wysokie, const QVariant& niskie)
{
    const int128 suma = int128(wysokie.toLongLong()) * (int128(1) << 32) + niskie.toLongLong();
    // Currency leaves out the most negative 64-bit value.
    constexpr std::int64_t Najwieksza = std::numeric_limits<std::int64_t>::max();
    if (suma > Najwieksza || suma < -Najwieksza)
        throw SumaPozaZakresem();
    return Currency::fromRaw(std::int64_t(suma));
}

QString TekstSumyPozaZakresem()
{
    return QStringLiteral("Suma kwot jest zbyt duża, aby program mógł ją pokazać (przekracza "
                          "922 337 203 685 477 zł). Sprawdź kwoty zapisów.");
}

SumaPozaZakresem::SumaPozaZakresem() : std::overflow_error(TekstSumyPozaZakresem().toStdString()) {}

} // namespace qx
