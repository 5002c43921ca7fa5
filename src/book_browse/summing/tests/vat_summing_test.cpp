// SPDX-License-Identifier: GPL-3.0-or-later
// The register summings' calls: the start date alone picks the purchase
// procedure, the buffer negates the firm (before 2014) or the register
// (from 2014), the sales call carries the cash method; a result without a
// column the summing reads is an error.
#include "book_browse/summing/vat_summing.h"
#include "platform/db/error.h"
#include "vat/summing/register_report.h"
#include <gtest/gtest.h>

namespace qx::book_browse::vat_summing_test {
namespace {

TEST(VatSummingCalls, PurchaseProcedureByTheStartDate)
{
    struct Przypadek {
        QDate od, doDnia;
        bool bufor;
        QString sql;
        QVariantList argumenty;
    };
    const QString stara = QStringLiteral("exec RV_RP_RejestrZakupu ?, ?, ?, ?");
    const QString nowa = QStringLiteral("exec RV_VAT_RejestrRaport ?, NULL, ?, ?, 2, 0, 4");
    const QList<Przypadek> przypadki = {
        {QDate(2013, 12, 31), QDate(2013, 12, 31), false, stara, {7, QDate(2013, 12, 31), QDate(2013, 12, 31), 42}},
        {QDate(2013, 12, 31), QDate(2014, 1, 31), true, stara, {-7, QDate(2013, 12, 31), QDate(2014, 1, 31), 42}},
        {QDate(2014, 1, 1), QDate(2014, 1, 31), false, nowa, {42, QDate(2014, 1, 1), QDate(2014, 1, 31)}},
        {QDate(2014, 1, 1), QDate(2013, 12, 1), true, nowa, {-42, QDate(2014, 1, 1), QDate(2013, 12, 1)}},
    };
    for (const Przypadek& p : przypadki) {
        ZadanieSumowaniaVAT z;
        z.IdFirmy = 7;
        z.IdRejestru = 42;
        z.Od = p.od;
        z.Do = p.doDnia;
        z.Bufor = p.bufor;
        const WywolanieSumowania w = WywolanieRejestruZakupu(z);
        EXPECT_EQ(w.Sql, p.sql) << p.od.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(w.Argumenty, p.argumenty) << p.od.toString(Qt::ISODate).toStdString();
    }
}

TEST(VatSummingCalls, SalesCallCarriesTheCashMethod)
{
    ZadanieSumowaniaVAT z;
    z.IdFirmy = 7;
    z.IdRejestru = 42;
    z.Od = QDate(2014, 3, 1);
    z.Do = QDate(2014, 3, 31);
    EXPECT_EQ(WywolanieRejestruSprzedazy(z).Sql, QStringLiteral("exec RV_RP_RejestrSprzedazy ?, ?, ?, ?, ?"));
    EXPECT_EQ(WywolanieRejestruSprzedazy(z).Argumenty, (QVariantList{7, z.Od, z.Do, 42, 0}));
    z.Bufor = true;
    z.MetodaKasowa = true;
    EXPECT_EQ(WywolanieRejestruSprzedazy(z).Argumenty, (QVariantList{-7, z.Od, z.Do, 42, 1}));
}

TEST(VatSummingCalls, AMissingColumnIsAnError)
{
    const QStringList klucze{QStringLiteral("ID"),        QStringLiteral("ParentID"), QStringLiteral("Stawka"),
                             QStringLiteral("LPStawki"),  QStringLiteral("Sumuj"),    QStringLiteral("CzyKorekta"),
                             QStringLiteral("TypOdlicz"), QStringLiteral("MaVAT"),    QStringLiteral("JakDrukowac")};
    auto wynik = [&](const QStringList& kwoty) {
        QVariantList w{4, 1, 0, QStringLiteral("23%"), 1, 1, 0, 1, 1, 101};
        for (int i = 0; i < kwoty.size(); ++i)
            w << qlonglong(10000 * (i + 1));
        return qx::db::Result::fromRows(QStringList{QStringLiteral("Zbior")} + klucze + kwoty, {w});
    };
    const QStringList sprzedaz{QStringLiteral("Netto"), QStringLiteral("VAT")};
    auto r = wynik(sprzedaz);
    const qx::vat::ZbiorRaportu z = qx::vat::ZbiorZWyniku(r, 4, sprzedaz);
    ASSERT_EQ(z.Wiersze.size(), 1);
    EXPECT_EQ(z.Wiersze[0].Kwoty, (QList<Currency>{Currency::fromGrosze(100), Currency::fromGrosze(200)}));
    EXPECT_EQ(z.Wiersze[0].JakDrukowac, 101);
    // Another set's rows are not read.
    auto r5 = wynik(sprzedaz);
    EXPECT_TRUE(qx::vat::ZbiorZWyniku(r5, 5, sprzedaz).Wiersze.isEmpty());
    auto bez = wynik({QStringLiteral("Netto")});
    EXPECT_THROW(qx::vat::ZbiorZWyniku(bez, 4, sprzedaz), qx::db::DbError);
}

} // namespace
} // namespace qx::book_browse::vat_summing_test
