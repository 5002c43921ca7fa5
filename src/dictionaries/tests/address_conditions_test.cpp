// SPDX-License-Identifier: GPL-3.0-or-later
// The voivodeship and town conditions of filter trees.
#include "dictionaries/address_conditions.h"
#include "framework/filters/filter_host.h"
#include <gtest/gtest.h>

namespace {

TEST(AddressConditions, VoivodeshipValuesAreTheSixteenInOrder)
{
    qx::TFilterHost host;
    auto& w = host.DodajKomponent<qx::TFCWojewodztwo>();
    EXPECT_EQ(w.IdKomponentu, 403);
    EXPECT_EQ(w.Nazwa, QStringLiteral("Województwo"));
    struct Przypadek {
        int wartosc;
        QString warunek;
    };
    const Przypadek przypadki[] = {
        {1, QStringLiteral("wojewodztwo = 'dolnośląskie'")},
        {5, QStringLiteral("wojewodztwo = 'łódzkie'")},
        {16, QStringLiteral("wojewodztwo = 'zachodniopomorskie'")},
        {0, QStringLiteral("1 = 0")},
        {17, QStringLiteral("1 = 0")},
    };
    for (const auto& p : przypadki) {
        qx::SQLInfo info;
        w.WarunekSQL(nullptr, p.wartosc, info);
        EXPECT_EQ(info.Where, p.warunek) << p.wartosc;
    }
    EXPECT_EQ(qx::Wojewodztwa().size(), 16);
}

TEST(AddressConditions, TownIsTypedWithItsOperator)
{
    qx::TFilterHost host;
    auto& m = host.DodajKomponent<qx::TFCMiejscowosc>();
    EXPECT_EQ(m.IdKomponentu, 404);
    EXPECT_EQ(m.Nazwa, QStringLiteral("Miejscowość"));
    EXPECT_FALSE(m.MaWartosci);
    struct Przypadek {
        QString op, wartosc, warunek;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral(" like "), QStringLiteral("Wola"), QStringLiteral("miejscowosc like '%Wola%' escape '\\'")},
        {QStringLiteral(" LIKE "), QStringLiteral("Wola"), QStringLiteral("miejscowosc like 'Wola%' escape '\\'")},
        {QStringLiteral("="), QStringLiteral("O'Brien"), QStringLiteral("miejscowosc = 'O''Brien'")},
        {QStringLiteral(" LIKE "), QStringLiteral("50%"), QStringLiteral("miejscowosc like '50\\%%' escape '\\'")},
    };
    for (const auto& p : przypadki) {
        qx::SQLInfo info;
        m.WarunekSQLWartosci(p.wartosc, p.op, info);
        EXPECT_EQ(info.Where, p.warunek) << p.op.toStdString();
    }
}

} // namespace
