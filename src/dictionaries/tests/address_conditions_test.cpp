// SPDX-License-Identifier: GPL-3.0-or-later
// The voivodeship and town conditions of filter trees.
#include "dictionaries/address_conditions.h"
#include "framework/filters/filter_host.h"
#include <gtest/gtest.h>

namespace {

// Checks the SQL that two address components write into a SQLInfo: the condition in Where and its
// values in Parametry, as w_1 and w_2. The voivodeship is chosen by its position in a list, the
// town is typed together with an operator. Text and bindings are compared directly, so no database
// is needed.
TEST(AddressConditions, VoivodeshipValuesAreTheSixteenInOrder)
{
    qx::TFilterHost host;
    auto& w = host.DodajKomponent<qx::TFCWojewodztwo>();
    EXPECT_EQ(w.IdKomponentu, 403);
    EXPECT_EQ(w.Nazwa, QStringLiteral("Województwo"));
    struct Przypadek {
        int wartosc;
        QString nazwa;   // the voivodeship bound; none: no row
    };
    // Both ends of the range and one step beyond each: 1 and 16 name a voivodeship, 0 and 17 do
    // not.
    const Przypadek przypadki[] = {
        {1, QStringLiteral("dolnośląskie")},
        {5, QStringLiteral("łódzkie")},
        {16, QStringLiteral("zachodniopomorskie")},
        {0, {}},
        {17, {}},
    };
    for (const auto& p : przypadki) {
        qx::SQLInfo info;
        w.WarunekSQL(nullptr, p.wartosc, info);
        // An unknown position gives 1 = 0 with nothing bound, so the filter finds no rows instead
        // of losing its condition and finding all of them.
        EXPECT_EQ(info.Where, p.nazwa.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("wojewodztwo = :w_1"))
            << p.wartosc;
        EXPECT_EQ(info.Parametry, (p.nazwa.isEmpty() ? QVariantMap() : QVariantMap{{QStringLiteral("w_1"), p.nazwa}}));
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
        QString op, wartosc, wzor;   // the value as bound: a LIKE pattern with its escapes
    };
    const QString like = QStringLiteral("miejscowosc like :w_1 escape :w_2");
    // The case of the operator chooses the pattern: " like " finds the text anywhere (%Wola%), "
    // LIKE " only at the start (Wola%). A typed percent sign is escaped, so in 50\%% only the last
    // sign is a wildcard.
    const Przypadek przypadki[] = {
        {QStringLiteral(" like "), QStringLiteral("Wola"), QStringLiteral("%Wola%")},
        {QStringLiteral(" LIKE "), QStringLiteral("Wola"), QStringLiteral("Wola%")},
        {QStringLiteral("="), QStringLiteral("O'Brien"), QStringLiteral("O'Brien")},
        {QStringLiteral(" LIKE "), QStringLiteral("50%"), QStringLiteral("50\\%%")},
    };
    for (const auto& p : przypadki) {
        qx::SQLInfo info;
        m.WarunekSQLWartosci(p.wartosc, p.op, info);
        const bool porownanie = p.op == QLatin1String("=");
        EXPECT_EQ(info.Where, porownanie ? QStringLiteral("miejscowosc = :w_1") : like) << p.op.toStdString();
        QVariantMap wartosci{{QStringLiteral("w_1"), p.wzor}};
        // Equality binds the value alone; the LIKE forms also bind the escape character. The whole
        // map is compared, so a surplus binding fails as well.
        if (!porownanie)
            wartosci.insert(QStringLiteral("w_2"), QStringLiteral("\\"));
        EXPECT_EQ(info.Parametry, wartosci) << p.op.toStdString();
    }
}

} // namespace
