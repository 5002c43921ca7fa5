// SPDX-License-Identifier: GPL-3.0-or-later
// Exact amounts of the summation window: the advertising limit and the
// lump-sum taxes, rounded once when shown.
#include "book_browse/summation/procedures.h"
#include "book_browse/summing/book_summing.h"
#include "summation_sums.h"
#include <stdexcept>

namespace qx::book_browse {

namespace {
// 1/10^10 zł per unit: money in 1/10^4 times a percentage in 1/10^4 % is
// already in these units.
constexpr std::int64_t ZaZlotowke = 1000000;      // Currency units to ours
constexpr std::int64_t ZaGrosz = 100000000;       // units of one grosz
} // namespace

KwotaDokladna KwotaDokladna::Z(Currency kwota)
{
    KwotaDokladna k;
    k.v_ = Int128(kwota.raw()) * ZaZlotowke;
    return k;
}

KwotaDokladna KwotaDokladna::Procent(Currency kwota, Currency procent)
{
    KwotaDokladna k;
    k.v_ = Int128(kwota.raw()) * procent.raw();
    return k;
}

Currency KwotaDokladna::Zaokraglona() const
{
    const bool ujemna = v_ < 0;
    const Int128 n = ujemna ? -v_ : v_;
    Int128 q = n / ZaGrosz;
    if (n % ZaGrosz >= ZaGrosz / 2)   // half away from zero
        ++q;
    const Int128 jednostki = q * (Currency::Scale / 100);
    if (jednostki > Int128(INT64_MAX))
        throw std::overflow_error("KwotaDokladna::Zaokraglona");
    return Currency::fromRaw(std::int64_t(ujemna ? -jednostki : jednostki));
}

KwotaDokladna& KwotaDokladna::operator+=(KwotaDokladna b)
{
    v_ += b.v_;
    return *this;
}

KwotaDokladna& KwotaDokladna::operator-=(KwotaDokladna b)
{
    v_ -= b.v_;
    return *this;
}

KwotaDokladna KwotaDokladna::operator-() const
{
    KwotaDokladna k;
    k.v_ = -v_;
    return k;
}

KwotaDokladna LimitReklamyKK(Currency k9)
{
    return KwotaDokladna::Procent(k9, Currency::fromRaw(Currency::Scale / 4));
}

KwotaDokladna PrzekroczenieLimituKK(Currency k12, Currency k9)
{
    const KwotaDokladna e = KwotaDokladna::Z(k12) - LimitReklamyKK(k9);
    return e > KwotaDokladna() ? e : KwotaDokladna();
}

KwotaDokladna NiewykorzystanieLimituKK(Currency k12, Currency k9)
{
    const KwotaDokladna e = KwotaDokladna::Z(k12) - LimitReklamyKK(k9);
    return e < KwotaDokladna() ? -e : KwotaDokladna();
}

std::optional<std::array<Currency, 6>> StawkiRyczaltuKK(qx::db::Connection& c, int rok)
{
    const auto s = StawkiRyczaltuRoku(c, rok);
    if (!s)
        return std::nullopt;
    std::array<Currency, 6> w{};
    for (std::size_t i = 0; i < 6; ++i)
        w[i] = (*s)[std::size_t(summation::KolumnyStawekRyczaltu[i] - 1)];
    return w;
}

QString TekstStawkiRyczaltuKK(Currency procent)
{
    // One decimal, rounded half away from zero, with a dot whatever the
    // locale.
    const Currency r = Zaokraglij(procent, Currency::fromRaw(Currency::Scale / 10));
    const std::int64_t dziesiate = r.raw() / (Currency::Scale / 10);
    const std::int64_t a = dziesiate < 0 ? -dziesiate : dziesiate;
    const QString t = (dziesiate < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 10) + QLatin1Char('.')
                      + QString::number(a % 10);
    return t.rightJustified(4, QLatin1Char(' '));
}

} // namespace qx::book_browse
