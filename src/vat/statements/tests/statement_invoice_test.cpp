// SPDX-License-Identifier: GPL-3.0-or-later
// The lump-sum income kinds of a statement invoice: their texts with the
// firm's rates, the kind a stored split selects, the refusal of a split
// that does not add up.
#include "vat/statements/statement_invoice.h"
#include <gtest/gtest.h>

namespace statement_invoice_test {

using qx::Currency;
namespace v = qx::vat;

TEST(StatementInvoiceKinds, TheSevenItemsCarryTheFirmsRates)
{
    const QStringList p = v::RodzajePrzychodu({8.5, 5.5, 3, 17, 20, 10});
    const QStringList oczekiwane{QStringLiteral("Usługi      -  8.50 %"), QStringLiteral("Produkcja   -  5.50 %"),
                                 QStringLiteral("Handel      -  3.00 %"), QStringLiteral("Załącznik 2 - 17.00 %"),
                                 QStringLiteral("Wolny zawód - 20.00 %"), QStringLiteral("10 %        - 10.00 %"),
                                 QStringLiteral("Wiele stawek")};
    EXPECT_EQ(p, oczekiwane);
    EXPECT_EQ(v::PozycjaKolumnyKsiegi(), QStringLiteral("7   - sprzedaż towarów i usług"));
}

TEST(StatementInvoiceKinds, OneNonZeroKindSelectsItTwoOrNoneSelectManyRates)
{
    const Currency k = Currency::fromGrosze(10000);
    // One kind's amount at each position given, 0 elsewhere.
    auto kwoty = [](std::initializer_list<std::pair<int, Currency>> niezerowe) {
        std::array<Currency, 6> a{};
        for (const auto& n : niezerowe)
            a[size_t(n.first)] = n.second;
        return a;
    };
    const struct {
        std::array<Currency, 6> kwoty;
        int rodzaj;
    } cases[] = {
        {kwoty({{0, k}}), 0},
        {kwoty({{2, k}}), 2},
        {kwoty({{5, -k}}), 5},   // a correction's negative amount counts
        {kwoty({{0, k}, {2, k}}), v::IndeksWieluStawek},
        {kwoty({}), v::IndeksWieluStawek},
    };
    for (const auto& c : cases)
        EXPECT_EQ(v::RodzajPrzychoduZKwot(c.kwoty), c.rodzaj);
}

TEST(StatementInvoiceKinds, TheRefusalShowsBothAmountsGrouped)
{
    EXPECT_EQ(v::KomunikatRozdzialuRyczaltu(Currency::fromGrosze(123450), Currency::fromGrosze(100000)),
              QStringLiteral("Niewłaściwie rozdzielona kwota VAT (1 234,50 zł) pomiędzy stawki podatku "
                             "zryczałtowanego (1 000,00 zł)!"));
}

} // namespace statement_invoice_test
