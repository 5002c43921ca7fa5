// SPDX-License-Identifier: GPL-3.0-or-later
// The entries whose VAT falls due in the current period: the cash method's
// payments and its 90/180-day term, the replacement of the user's rows.
#include "core/messages/emess_out.h"
#include "summing_fixture.h"
#include "vat/summing/register_report.h"
#include <QSqlError>
#include <QSqlQuery>

namespace qx::vat::summing_test {
namespace {

using P = QPair<QString, qint64>;

class CurrentPeriod : public SummingDb {
protected:
    void SetUp() override
    {
        SummingDb::SetUp();
        rejestr(1, 1, QStringLiteral("Sprzedaż"));
        metodaKasowa(QDate(2012, 10, 1), 1);
        // Paid in two months: a third in February, the rest in March.
        zapis({.id = 41, .naliczenie = QDate(2013, 2, 10), .kwoty = {P("N23", 100000), P("V23", 23000)},
               .wystawienie = QDate(2013, 2, 10), .nr = 1});
        zaplata(1, 41, QDate(2013, 2, 20), 41000);
        zaplata(2, 41, QDate(2013, 3, 15), 82000);
        zaplata(9, 41, QDate(2013, 3, 16), 50000, 1);   // not a payment (MP90 row)
        // Issued in 2012: 90 days; half paid in January, the rest falls
        // due on 3 February; a payment after the term changes nothing.
        zapis({.id = 42, .naliczenie = QDate(2012, 11, 5), .kwoty = {P("N23", 10000), P("V23", 2300)},
               .wystawienie = QDate(2012, 11, 5), .nr = 2});
        zaplata(3, 42, QDate(2013, 1, 15), 6150);
        zaplata(4, 42, QDate(2013, 3, 1), 6150);
        // Issued in 2013 and never paid: due on the 180th day, 9 July.
        zapis({.id = 43, .naliczenie = QDate(2013, 1, 10), .kwoty = {P("N8", 10000), P("V8", 800)},
               .wystawienie = QDate(2013, 1, 10), .nr = 3});
    }
    int generuj(const QDate& od, const QDate& doDnia, int uzytkownik = 7, std::optional<int> tryb = 1,
                int rejestr = 1)
    {
        return GenerujPozycjeOkresu(c(), {rejestr, tryb, od, doDnia, RaportPozycjeOkresu, uzytkownik});
    }
    QString wiersze(int uzytkownik = 7, int rejestr = 1, int tryb = 0)
    {
        QString s;
        for (auto r = c().exec(QStringLiteral("SELECT IDZapisu, DataObowiazkuVAT, Wartosc_netto, Wartosc_vat, MP90,"
                                              " TrybRejestru, DataNaWydruk FROM RV_VAT_REJESTR_POZYCJE"
                                              " WHERE IDUzytkownika = ? AND ID_Rejestru = ? AND (TrybRejestru = ? OR ? = 0)"
                                              " ORDER BY Nr_Zapisu_rejestru, DataObowiazkuVAT"),
                               qx::db::Params({uzytkownik, rejestr, tryb, tryb}));
             !r.eof(); r.next())
            s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toDate().toString(Qt::ISODate))
                     .arg(Currency::fromStored(r.value(2)).toPlainString().chopped(2))
                     .arg(Currency::fromStored(r.value(3)).toPlainString().chopped(2))
                     .arg(r.value(4).toInt() ? QStringLiteral("MP90") : QStringLiteral("-"))
                     .arg(r.value(5).toInt())
                     .arg(r.value(6).toDate().toString(Qt::ISODate));
        return s;
    }
};

TEST_P(CurrentPeriod, CashMethodInvoicePaidInTwoMonthsAndTheTerm)
{
    const struct {
        QDate od, doDnia;
        const char* wynik;
    } przypadki[] = {
        {QDate(2013, 1, 1), QDate(2013, 1, 31), "42 2013-01-15 50.00 11.50 - 1 2012-11-05\n"},
        {QDate(2013, 2, 1), QDate(2013, 2, 28),
         "41 2013-02-20 333.33 76.67 - 1 2013-02-10\n42 2013-02-03 50.00 11.50 MP90 1 2012-11-05\n"},
        {QDate(2013, 3, 1), QDate(2013, 3, 31), "41 2013-03-15 666.67 153.33 - 1 2013-02-10\n"},
        {QDate(2013, 7, 1), QDate(2013, 9, 30), "43 2013-07-09 100.00 8.00 MP90 1 2013-01-10\n"},
        {QDate(2013, 4, 1), QDate(2013, 6, 30), ""},
    };
    for (const auto& p : przypadki) {
        generuj(p.od, p.doDnia);
        EXPECT_EQ(wiersze(), QString::fromLatin1(p.wynik)) << p.od.toString(Qt::ISODate).toStdString();
    }
}

TEST_P(CurrentPeriod, FirmNotOnTheCashMethodOwesByTheTaxPoint)
{
    rejestr(2, 1, QStringLiteral("Sprzedaż B"), 2);
    zapis({.id = 51, .rejestr = 2, .naliczenie = QDate(2013, 2, 14), .kwoty = {P("N23", 1000), P("V23", 230)},
           .firma = 2, .wystawienie = QDate(2013, 1, 30), .nr = 1});
    zapis({.id = 52, .rejestr = 2, .naliczenie = QDate(2013, 3, 1), .kwoty = {P("N23", 1)}, .firma = 2, .nr = 2});
    EXPECT_EQ(generuj(QDate(2013, 2, 1), QDate(2013, 2, 28), 7, 1, 2), 1);
    EXPECT_EQ(wiersze(7, 2), QStringLiteral("51 2013-02-14 10.00 2.30 - 1 2013-02-14\n"));
    // A firm leaving the cash method owes the later sales by the tax point.
    metodaKasowa(QDate(2013, 3, 1), 0);
    zapis({.id = 44, .naliczenie = QDate(2013, 3, 20), .kwoty = {P("N23", 2000), P("V23", 460)},
           .wystawienie = QDate(2013, 3, 20), .nr = 4});
    generuj(QDate(2013, 3, 1), QDate(2013, 3, 31));
    EXPECT_EQ(wiersze(), QStringLiteral("41 2013-03-15 666.67 153.33 - 1 2013-02-10\n"
                                        "44 2013-03-20 20.00 4.60 - 1 2013-03-20\n"));
}

TEST_P(CurrentPeriod, CashPurchasesAreDeductedWithEachPayment)
{
    rejestr(3, 2, QStringLiteral("Zakupy"));
    zapis({.id = 61, .rejestr = 3, .odliczenie = QDate(2013, 2, 1), .odliczenieVat = 1,
           .kwoty = {P("N23", 10000), P("V23", 2300)}, .wystawienie = QDate(2013, 1, 20), .nr = 1});
    zaplata(6, 61, QDate(2014, 1, 10), 100);   // beyond the gross: nothing more
    zaplata(5, 61, QDate(2013, 3, 10), 12300);
    // No mode: the register's variant chooses input VAT.
    generuj(QDate(2013, 2, 1), QDate(2013, 2, 28), 7, std::nullopt, 3);
    EXPECT_EQ(wiersze(7, 3), QString());
    generuj(QDate(2013, 3, 1), QDate(2013, 3, 31), 7, std::nullopt, 3);
    EXPECT_EQ(wiersze(7, 3), QStringLiteral("61 2013-03-10 100.00 23.00 - 2 \n"));
}

TEST_P(CurrentPeriod, ReplacesOnlyTheUsersRowsAndReportsAFailure)
{
    generuj(QDate(2013, 2, 1), QDate(2013, 2, 28), 8);
    const QString innego = wiersze(8);
    EXPECT_EQ(generuj(QDate(2013, 2, 1), QDate(2013, 2, 28)), 2);
    EXPECT_EQ(generuj(QDate(2013, 2, 1), QDate(2013, 2, 28)), 2);   // again: replaced, not added
    EXPECT_EQ(generuj(QDate(2013, 3, 1), QDate(2013, 3, 31)), 1);
    EXPECT_EQ(wiersze(), QStringLiteral("41 2013-03-15 666.67 153.33 - 1 2013-02-10\n"));
    EXPECT_EQ(wiersze(8), innego);
    // Another mode of the same register keeps its rows.
    generuj(QDate(2013, 2, 1), QDate(2013, 2, 28), 7, 2);
    EXPECT_EQ(wiersze(7, 1, 1), QStringLiteral("41 2013-03-15 666.67 153.33 - 1 2013-02-10\n"));
    EXPECT_EQ(wiersze(7, 1, 2), QStringLiteral("41 2013-02-20 333.33 76.67 - 2 \n"));
    // An unknown register is reported and the rows stay as they were.
    EXPECT_THROW(generuj(QDate(2013, 2, 1), QDate(2013, 2, 28), 8, 1, 99), qx::EMessOut);
    EXPECT_EQ(wiersze(8), innego);
    // The exec form reports the rows written.
    auto r = c().exec(QStringLiteral("exec RV_VAT_RejestrRaport 1, 1, '20130101', '20130131', 3, 7"));
    EXPECT_EQ(r.value(QStringLiteral("Wierszy")).toInt(), 1);
}

// A write failing halfway leaves the rows generated before, not a part of
// the new ones.
TEST_P(CurrentPeriod, AFailedGenerationKeepsTheEarlierRows)
{
    generuj(QDate(2013, 1, 1), QDate(2013, 1, 31));
    const QString styczen = wiersze();
    ASSERT_EQ(styczen, QStringLiteral("42 2013-01-15 50.00 11.50 - 1 2012-11-05\n"));
    // February writes entry 41 first, then 42's rest on its term: that one fails.
    QSqlQuery q(c().qt());
    const bool sqlite = GetParam() == qx::db::Engine::SQLite;
    ASSERT_TRUE(q.exec(sqlite ? QStringLiteral("CREATE TEMP TRIGGER qxt_awaria_pozycji BEFORE INSERT ON "
                                               "RV_VAT_REJESTR_POZYCJE WHEN NEW.IDZapisu = 42 AND NEW.MP90 = 1 "
                                               "BEGIN SELECT RAISE(ABORT, 'awaria'); END")
                              : QStringLiteral("CREATE FUNCTION qxt_awaria_pozycji() RETURNS trigger LANGUAGE plpgsql "
                                               "AS $$ BEGIN IF NEW.IDZapisu = 42 AND NEW.MP90 = 1 THEN RAISE "
                                               "EXCEPTION 'awaria'; END IF; RETURN NEW; END $$")))
        << q.lastError().text().toStdString();
    if (!sqlite) {
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER qxt_awaria_pozycji BEFORE INSERT ON RV_VAT_REJESTR_POZYCJE "
                                          "FOR EACH ROW EXECUTE FUNCTION qxt_awaria_pozycji()")))
            << q.lastError().text().toStdString();
    }
    EXPECT_THROW(generuj(QDate(2013, 2, 1), QDate(2013, 2, 28)), qx::db::DbError);
    EXPECT_EQ(c().transactionDepth(), 0);
    q.exec(sqlite ? QStringLiteral("DROP TRIGGER qxt_awaria_pozycji")
                  : QStringLiteral("DROP TRIGGER qxt_awaria_pozycji ON RV_VAT_REJESTR_POZYCJE"));
    EXPECT_EQ(wiersze(), styczen);
}

INSTANTIATE_TEST_SUITE_P(Db, CurrentPeriod, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat::summing_test
