// SPDX-License-Identifier: GPL-3.0-or-later
// A statement invoice on each engine: the form's statements write every
// column and the table supplies the totals; the duplicate check by firm,
// year, buffer and kind; the items view with its statement.
#include "support/program_database.h"
#include "vat/statements/statement_invoice.h"
#include "vat/statements/statement_items.h"

namespace statement_invoice_db_test {

using qx::db::Params;
namespace v = qx::vat;

// Runs the insert, update, duplicate check and items view of statement invoices as real SQL on the
// engines that engines() lists. The fixture seeds RV_ZAPIS with zapis() and adds invoices with
// faktura(), which goes through the same insert text as the form, so a statement has to be created
// before its invoices name it in ID_ZAPISU. Each test reads the rows back and compares stored
// integers. In these rows a negative ID_FIRMY puts an entry in the buffer of the firm with the
// positive number.
class StatementInvoice : public qx::test::ProgramDatabaseTest {
protected:
    // Leaving out zestawienie gives a plain sale or purchase, with ZEST_SPRZED 0. NR_ZAPISU_KSIEGI
    // is set to ten times the ID, so a query that returns the wrong one of the two is noticed.
    void zapis(int id, int firma, int kierunek, const char* numer, const char* data, int zestawienie = 0)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                                   "ZEST_SPRZED, NR_ZAPISU_KSIEGI) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    Params(QVariantList{id, firma, kierunek, QString::fromUtf8(numer),
                                        QDate::fromString(QString::fromLatin1(data), Qt::ISODate), zestawienie,
                                        id * 10}));
    }
    // Through the form's own insert: the number, the statement, 23 % and
    // exempt amounts in grosze.
    int faktura(int zestawienie, const char* numer, qint64 n23 = 0, qint64 v23 = 0, qint64 nzw = 0)
    {
        QVariantMap p;
        // The zeros go in first because QVariantMap::insert replaces the value under an existing
        // key; run later, these loops would wipe the amounts set below.
        for (const QString& k : v::KolumnyKwotFaktury())
            p.insert(k, 0);
        for (const char* k : v::KolumnyRyczaltu())
            p.insert(QString::fromLatin1(k), 0);
        // Stored amounts are a hundred times the argument: 100000 becomes 10000000.
        p.insert(QStringLiteral("N23"), n23 * 100);
        p.insert(QStringLiteral("V23"), v23 * 100);
        p.insert(QStringLiteral("NZW"), nzw * 100);
        // The whole net goes to one lump-sum kind, so the split adds up to the invoice: (100000 +
        // 5000) * 100 = 10500000.
        p.insert(QStringLiteral("Handel"), (n23 + nzw) * 100);
        p.insert(QStringLiteral("NR_DOKUMENTU"), QString::fromUtf8(numer));
        p.insert(QStringLiteral("KONTRAHENT_NIP"), QString());
        p.insert(QStringLiteral("FISKALNY"), 1);
        p.insert(QStringLiteral("ID_ZAPISU"), zestawienie);
        // The invoice row says firm 3 even when its statement belongs to firm 4 or to the buffer.
        // The tests below therefore show that the statement's firm decides, not the invoice's.
        p.insert(QStringLiteral("ID_FIRMY"), 3);
        qx::db::Result r = edit().exec(v::InsertFakturyZestawienia(), Params(p));
        return r.value(0).toInt();
    }
};

TEST_P(StatementInvoice, TheInsertWritesTheColumnsAndTheTableSuppliesTheTotals)
{
    zapis(1, 3, 1, "Z/1", "2024-03-31", 1);
    const int id = faktura(1, "F/1", 100000, 23000, 5000);
    ASSERT_GT(id, 0);
    qx::db::Result r = edit().exec(QStringLiteral("SELECT WARTOSC_NETTO, WARTOSC_VAT, WARTOSC_BRUTTO, POCZATEK_KONIEC, "
                                                  "HANDEL, FISKALNY, ID_FIRMY FROM RV_FAKTURY WHERE ID = ?"),
                                   Params(QVariantList{id}));
    ASSERT_FALSE(r.eof());
    // Net is 10000000 + 500000, VAT is 2300000 and gross is their sum, 12800000. None of the three
    // was among the bound values.
    EXPECT_EQ(r.value(0).toLongLong(), 10500000);
    EXPECT_EQ(r.value(1).toLongLong(), 2300000);
    EXPECT_EQ(r.value(2).toLongLong(), 12800000);
    EXPECT_EQ(r.value(3).toInt(), 0);
    EXPECT_EQ(r.value(4).toLongLong(), 10500000);
    EXPECT_EQ(r.value(5).toInt(), 1);
    EXPECT_EQ(r.value(6).toInt(), 3);

    // A fresh map zeroes N23, V23 and NZW again, so the update has to clear the old amounts. Had
    // it kept them, the net read below would be 12500000 instead of 2000000.
    QVariantMap u;
    for (const QString& k : v::KolumnyKwotFaktury())
        u.insert(k, 0);
    for (const char* k : v::KolumnyRyczaltu())
        u.insert(QString::fromLatin1(k), 0);
    u.insert(QStringLiteral("N8"), 20000 * 100);
    u.insert(QStringLiteral("V8"), 1600 * 100);
    u.insert(QStringLiteral("NR_DOKUMENTU"), QStringLiteral("F/1a"));
    u.insert(QStringLiteral("KONTRAHENT_NIP"), QStringLiteral("5260000000"));
    u.insert(QStringLiteral("FISKALNY"), 0);
    u.insert(QStringLiteral("ID"), id);
    edit().exec(v::UpdateFakturyZestawienia(), Params(u));
    r = edit().exec(QStringLiteral("SELECT NR_DOKUMENTU, KONTRAHENT_NIP, WARTOSC_NETTO, WARTOSC_BRUTTO, ID_ZAPISU "
                                   "FROM RV_FAKTURY WHERE ID = ?"),
                    Params(QVariantList{id}));
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("F/1a"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("5260000000"));
    EXPECT_EQ(r.value(2).toLongLong(), 2000000);
    EXPECT_EQ(r.value(3).toLongLong(), 2160000);
    EXPECT_EQ(r.value(4).toInt(), 1);   // never moved by the update
}

TEST_P(StatementInvoice, TheNumberIsTakenByInvoicesOfPostedStatementsAndSalesOfTheYear)
{
    zapis(1, 3, 1, "Z/1", "2024-03-31", 1);
    zapis(2, -3, 1, "Z/2", "2024-03-31", 1);   // buffered statement
    zapis(3, 3, 1, "Z/3", "2023-12-31", 1);    // last year's
    zapis(4, 4, 1, "Z/4", "2024-03-31", 1);    // another firm's
    // S/1 falls on the last day of the year and S/2 on the first day of the next, which pins both
    // sides of the year boundary.
    zapis(5, 3, 1, "S/1", "2024-12-31");       // a sale
    zapis(6, 3, 2, "K/1", "2024-05-05");       // a purchase
    zapis(7, 3, 1, "S/2", "2025-01-01");       // next year's sale
    const int f1 = faktura(1, "F/1");
    faktura(2, "F/2");
    faktura(3, "F/3");
    faktura(4, "F/4");
    const QDate d(2024, 7, 1);
    // An id of 0 stands for an invoice not saved yet. With f1 the invoice is asked about its own
    // number, which must not count as a duplicate.
    const struct {
        int id;
        const char* numer;
        bool wolny;
    } cases[] = {
        {0, "F/1", false}, {f1, "F/1", true}, {0, "F/2", true}, {0, "F/3", true}, {0, "F/4", true},
        {0, "S/1", false}, {0, "K/1", true},  {0, "S/2", true}, {0, "x' OR '1'='1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(v::NumerFakturyWolny(edit(), c.id, QString::fromUtf8(c.numer), d, 3), c.wolny) << c.numer;
}

TEST_P(StatementInvoice, TheItemsViewListsPostedAndBufferedStatementsOfTheFirm)
{
    zapis(1, 3, 1, "Z/1", "2024-03-31", 1);
    zapis(2, -3, 1, "Z/2", "2024-04-30", 1);
    zapis(3, 4, 1, "Z/3", "2024-04-30", 1);
    faktura(1, "F/1", 1000, 230);
    faktura(2, "F/2", 2000, 460);
    faktura(3, "F/3", 3000, 690);
    // The query is joined from the source, filter and order constants, with the firm as the
    // parameter, so all of them are tested together.
    qx::db::Result r = edit().exec(v::ZrodloPozycjiZestawienia() + QStringLiteral(" where ")
                                       + v::FiltrPozycjiZestawienia() + QStringLiteral(" order by ")
                                       + QString::fromLatin1(v::PorzadekPozycjiZestawienia),
                                   Params(v::ParametryPozycjiZestawienia(3)));
    QStringList wiersze;
    for (; !r.eof(); r.next())
        wiersze << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(r.value(QStringLiteral("NR_DOKUMENTU")).toString(),
                            r.value(QStringLiteral("NR_POZYCJI_ZESTAWIENIA")).toString(),
                            r.value(QStringLiteral("ID_FIRMY")).toString(),
                            r.value(QStringLiteral("NR_ZAPISU_KSIEGI")).toString(),
                            r.value(QStringLiteral("WARTOSC_BRUTTO")).toString(),
                            r.value(QStringLiteral("ID_ZAPISU")).toString());
    // NR_DOKUMENTU is the statement's number and NR_POZYCJI_ZESTAWIENIA the invoice's. Gross is
    // (1000 + 230) * 100 = 123000, and F/3 is absent because its statement is firm 4's.
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("Z/1|F/1|3|10|123000|1"),
                                    QStringLiteral("Z/2|F/2|-3|20|246000|2")}));
}

INSTANTIATE_TEST_SUITE_P(Db, StatementInvoice, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace statement_invoice_db_test
