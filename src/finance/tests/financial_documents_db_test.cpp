// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settlement/settlement.h"
#include "finance/financial_documents.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include <QElapsedTimer>

namespace qx::test {
namespace {

using namespace qx::finance;

class FinancialDocumentsDbTest : public ProgramDatabaseTest {
protected:
    qx::db::Result exec(const QString& sql, const QVariantMap& p = {}) { return edit().exec(sql, qx::db::Params(p)); }
    qlonglong liczba(const QString& sql)
    {
        auto r = exec(sql);
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    void zapis(int id, int kierunek, qlonglong wartosc, int nadrzedny = 0)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KIERUNEK, WARTOSC, ID_KONTRAHENTA, "
                            "TYP_KONTRAHENTA, IDDOKUMENTUNADRZEDNEGO) values (:id, 3, :nr, :k, :w, 5, 'K', :n)"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("nr"), QStringLiteral("F/%1").arg(id)},
              {QStringLiteral("k"), kierunek},
              {QStringLiteral("w"), wartosc},
              {QStringLiteral("n"), nadrzedny ? QVariant(nadrzedny) : QVariant()}});
        qx::book::AktualizujPozostalo(edit(), id);
    }
    TDokumentFinansowy nowy(int typ, qlonglong kwota)
    {
        auto r = exec(QStringLiteral("exec RV_DokumentFinansowyDodaj 3"));
        TDokumentFinansowy d = WczytajDokument(edit(), r.value(0).toInt());
        d.IdTypu = typ;
        d.Kwota = Currency::fromRaw(kwota);
        d.Numer = QStringLiteral("PW/1");
        d.Data = QDate(2024, 2, 1);
        ZapiszDokument(edit(), d);
        return d;
    }
    qlonglong pozostalo(int id) { return liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = %1").arg(id)); }
};

TEST_P(FinancialDocumentsDbTest, SettlesInListOrderEachUpToItsRemainingAmount)
{
    zapis(1, 2, 1000000);
    zapis(2, 2, 500000);
    zapis(3, 2, 300000);
    zapis(4, 2, 0);
    const TDokumentFinansowy d = nowy(PrzelewWychodzacy, 1200000);
    qx::db::Transaction t(edit());   // the locks are the transaction's
    const auto zapisy = ZablokujZapisy(edit(), {3, 1, 4, 2}, false, 5);
    ASSERT_EQ(zapisy.size(), 3);   // nothing remains of 4
    EXPECT_EQ(RozliczZapisy(edit(), d, zapisy), Currency::fromRaw(1200000));
    EXPECT_EQ(pozostalo(3), 0);
    EXPECT_EQ(pozostalo(1), 100000);
    EXPECT_EQ(pozostalo(2), 500000);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ROZRACHUNEK where MP90 = 0 and AUTO = 0")), 2);
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = %1")
                         .arg(d.Id)),
              0);
}

TEST_P(FinancialDocumentsDbTest, CompensationSpendsTheAmountOnEachSideAndRegisterLevelTakesParents)
{
    zapis(1, 1, 3000000);
    zapis(2, 2, 1200000);
    zapis(3, 2, 100000, 2);    // a VAT position of 2
    const TDokumentFinansowy d = nowy(Kompensata, 1200000);
    qx::db::Transaction t(edit());
    const auto zapisy = ZablokujZapisy(edit(), {1, 3}, true, 5);
    ASSERT_EQ(zapisy.size(), 2);
    EXPECT_EQ(zapisy[1].Id, 2);
    RozliczZapisy(edit(), d, zapisy);
    EXPECT_EQ(pozostalo(1), 1800000);
    EXPECT_EQ(pozostalo(2), 0);
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = %1")
                         .arg(d.Id)),
              0);
    // A correction against its invoice, one direction.
    zapis(5, 2, 500000);
    zapis(6, 2, -80000);
    const TDokumentFinansowy k = nowy(Kompensata, 80000);
    RozliczZapisy(edit(), k, ZablokujZapisy(edit(), {5, 6}, false, 5));
    EXPECT_EQ(pozostalo(5), 420000);
    EXPECT_EQ(pozostalo(6), 0);
}

TEST_P(FinancialDocumentsDbTest, AnEntryHeldElsewhereFailsInTime)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one writer on SQLite";
    zapis(1, 2, 1000000);
    auto inna = testDatabase().openSession();
    auto& c2 = inna->connection(qx::db::LogicalConnection::Edit);
    c2.begin();
    c2.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 1, 5);
    edit().begin();
    QElapsedTimer t;
    t.start();
    try {
        ZablokujZapisy(edit(), {1}, false, 1);
        ADD_FAILURE() << "no lock timeout";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
    }
    EXPECT_LT(t.elapsed(), 5000);
    edit().rollback();
    c2.rollback();
}

INSTANTIATE_TEST_SUITE_P(Db, FinancialDocumentsDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
