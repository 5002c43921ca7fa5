// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase structure of the retail split on each engine: which entries
// count from the book and from the registers, the period's ends, and the
// registers that qualify.
#include "support/program_database.h"
#include "vat/statements/retail_split.h"

namespace retail_split_db_test {

using qx::Currency;
using qx::db::Params;
namespace v = qx::vat;

class RetailPurchases : public qx::test::ProgramDatabaseTest {
protected:
    // Net and VAT in grosze at 23 %, exempt net in grosze.
    void zapis(int id, int firma, int kolumna, const char* data, const char* odbior, int rejestr, qint64 n23,
               qint64 v23, qint64 nzw = 0, int bezVat = 0, qint64 n8 = 0, qint64 v8 = 0)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, KOLUMNA, DATA_ZAPISU, "
                                   "DATA_ODBIORU_FAKTURY, ID_REJESTRU_VAT, N23, V23, NZW, BEZ_VAT, N8, V8, N22, V22) "
                                   "VALUES (?, ?, 2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"),
                    Params(QVariantList{id, firma, kolumna, QDate::fromString(QString::fromLatin1(data), Qt::ISODate),
                                        QDate::fromString(QString::fromLatin1(odbior), Qt::ISODate), rejestr,
                                        n23 * 100, v23 * 100, nzw * 100, bezVat, n8 * 100, v8 * 100, 100 * 100}));
    }
    void rejestr(int id, int firma, int przeniesienie, int struktura)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, PRZENIESIENIE_ZAPISU, STRUKTURA) "
                                   "VALUES (?, ?, 'R', ?, ?)"),
                    Params(QVariantList{id, firma, przeniesienie, struktura}));
    }
};

TEST_P(RetailPurchases, TheBookCountsColumnTenOfTheFirmWithVatInTheQuarter)
{
    zapis(1, 3, 10, "2011-04-01", "2011-01-01", 0, 10000, 2300);   // first day of the quarter
    zapis(2, 3, 10, "2011-06-30", "2011-01-01", 0, 20000, 4600, 500, 0, 1000, 80);   // last day
    zapis(3, 3, 10, "2011-03-31", "2011-04-10", 0, 99900, 0);      // before
    zapis(4, 3, 10, "2011-07-01", "2011-04-10", 0, 99900, 0);      // after
    zapis(5, 3, 11, "2011-05-10", "2011-05-10", 0, 99900, 0);      // another column
    zapis(6, -3, 10, "2011-05-10", "2011-05-10", 0, 99900, 0);     // the buffer
    zapis(7, 4, 10, "2011-05-10", "2011-05-10", 0, 99900, 0);      // another firm
    zapis(8, 3, 10, "2011-05-10", "2011-05-10", 0, 99900, 0, 0, 1);   // without VAT
    const v::TZakupyDetalu z =
        v::CzytajZakupyDetalu(edit(), 3, true, {}, v::OkresDetalu(QDate(2011, 5, 1), true));
    // N22 of 1.00 on each entry joins the 23 % group.
    EXPECT_EQ(z.Netto[0], Currency::fromGrosze(30000 + 2 * 100));
    EXPECT_EQ(z.Vat[0], Currency::fromGrosze(6900));
    EXPECT_EQ(z.Netto[2], Currency::fromGrosze(1000));
    EXPECT_EQ(z.Vat[2], Currency::fromGrosze(80));
    EXPECT_EQ(z.Netto[5], Currency::fromGrosze(500));
    for (int i : {1, 3, 4, 6})
        EXPECT_EQ(z.Netto[i], Currency()) << i;
    for (int i = 3; i < v::LiczbaGrupDetalu; ++i)
        EXPECT_EQ(z.Vat[i], Currency()) << i;
}

TEST_P(RetailPurchases, TheRegistersCountByTheReceiptDateInTheMonth)
{
    rejestr(10, 3, 2, 0);   // carried to the book as goods only
    rejestr(11, 3, 0, 1);   // manual, marked for the structure
    rejestr(12, 3, 1, 0);   // other
    rejestr(13, 4, 2, 0);   // another firm's
    EXPECT_EQ(v::RejestryStrukturyZakupow(edit(), 3), (QList<int>{10, 11}));
    EXPECT_TRUE(v::RejestryStrukturyZakupow(edit(), 5).isEmpty());
    zapis(1, 3, 0, "2011-04-20", "2011-05-01", 10, 10000, 2300);
    zapis(2, 3, 0, "2011-05-02", "2011-05-31", 11, 20000, 4600);
    zapis(3, 3, 0, "2011-05-02", "2011-06-01", 10, 99900, 0);   // received in June
    zapis(4, 3, 0, "2011-05-02", "2011-05-02", 12, 99900, 0);   // another register
    zapis(5, 3, 10, "2011-05-02", "2011-04-30", 10, 99900, 0);  // received in April
    const v::TZakupyDetalu z = v::CzytajZakupyDetalu(edit(), 3, false, v::RejestryStrukturyZakupow(edit(), 3),
                                                     v::OkresDetalu(QDate(2011, 5, 1), false));
    EXPECT_EQ(z.Netto[0], Currency::fromGrosze(30000 + 2 * 100));
    EXPECT_EQ(z.Vat[0], Currency::fromGrosze(6900));
    EXPECT_EQ(v::KomunikatBrakuRejestruStruktury(true),
              QStringLiteral("Firma musi mieć zdefiniowany rejestr VAT do obliczania struktury zakupów !"));
    EXPECT_EQ(v::KomunikatBrakuRejestruStruktury(false),
              QStringLiteral("Firma musi mieć zdefiniowany rejestr VAT przenoszący tylko towary !"));
}

INSTANTIATE_TEST_SUITE_P(Db, RetailPurchases, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace retail_split_db_test
