// SPDX-License-Identifier: GPL-3.0-or-later
// The book list and the lump-sum register ordered by "Kontrahent": their
// pages read the firm's index of the contractor's case-blind key (step 811)
// without sorting, and the locator finds a contractor whatever the case of
// its Polish letters; in their date orders the date's index.
#include "book_browse/book_list/book_list.h"
#include "core/data/data_module.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "support/list_plan.h"
#include "support/program_database.h"
#include <memory>

namespace qx::book_browse::book_list_order_db_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

class BookListContractorOrder : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->CredentialUserA = dm->CredentialUserB = testDatabase().profile().user;
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        const char* const kontrahenci[] = {"Łoś i syn", "łódź sp. z o.o.", "Abel", "ąbel", "Zet", nullptr};
        for (int id = 1; id <= 60; ++id) {
            const char* k = kontrahenci[id % 6];
            edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, "
                                       "KOLUMNA, KWOTA_ZAPISU, KONTRAHENT_NAZWA) VALUES (?, ?, ?, ?, 7, 100, ?)"),
                        qx::db::Params(QVariantList{id, id % 7 == 0 ? -5 : 5, QDate(2013, 1, 1).addDays(id),
                                                    QDate(2013, 1, 1).addDays(id),
                                                    k ? QVariant(QString::fromUtf8(k))
                                                      : QVariant(QMetaType(QMetaType::QString))}));
        }
    }
    void TearDown() override
    {
        dm.reset();
        ProgramDatabaseTest::TearDown();
    }
    // The book (1) or the lump-sum register (3).
    TQXADODataSet lista(int rodzaj = 1)
    {
        const ZapytanieListyKsiegi z = ZapytanieListyKsiegiRodzaju(rodzaj);
        TQXADODataSet d;
        d.SqlSource = z.Zrodlo;
        d.SqlOrder = z.Kolejnosc;
        d.SqlMainID = QStringLiteral("id");
        d.SqlMainFilter = z.FiltrGlowny;
        d.IndexedColumns = z.KolumnyZIndeksem;
        d.CaseBlindColumns = z.TekstyZIndeksem;
        d.Parameters.insert(QStringLiteral("firma"), 5);
        return d;
    }
    std::unique_ptr<TDataM> dm;
};

TEST_P(BookListContractorOrder, PagesReadTheContractorIndexWithoutASort)
{
    struct Przypadek {
        int rodzaj;
        const char* kolumna;
        const char* indeks;
    } przypadki[] = {
        {1, "kontrahent_nazwa", "IX_ZAPIS_LISTA_KONTRAHENT"},
        {3, "kontrahent_nazwa", "IX_ZAPIS_LISTA_KONTRAHENT"},
        {3, "data_uzyskania_przychodu", "IX_ZAPIS_LISTA_PRZYCHOD"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.rodzaj) + " " + p.kolumna);
        TQXADODataSet d = lista(p.rodzaj);
        BrowseModel m(d);
        m.Open();
        m.sort(m.ColumnIndex(QString::fromLatin1(p.kolumna)));
        const QString text = qx::test::FirstPagePlan(edit(), m);
        EXPECT_TRUE(text.contains(QLatin1String(p.indeks), Qt::CaseInsensitive)) << qPrintable(text);
        EXPECT_FALSE(text.contains(QLatin1String("TEMP B-TREE")) || text.contains(QLatin1String("Sort")))
            << qPrintable(text);
    }
}

TEST_P(BookListContractorOrder, TheLocatorFindsAContractorWhateverTheCaseOfItsLetters)
{
    struct Przypadek {
        const char* tekst;
        const char* kontrahent;
    } przypadki[] = {
        {"ŁÓ", "łódź sp. z o.o."}, {"łO", "Łoś i syn"}, {"Ą", "ąbel"}, {"abel", "Abel"}, {"zet", "Zet"},
    };
    for (const int rodzaj : {1, 3}) {
        TQXADODataSet d = lista(rodzaj);
        BrowseModel m(d, nullptr, 5, 2);
        m.Open();
        const int kolumna = m.ColumnIndex(QStringLiteral("kontrahent_nazwa"));
        m.sort(kolumna);
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::to_string(rodzaj) + " " + p.tekst);
            const int row = m.MoveToText(QString::fromUtf8(p.tekst));
            ASSERT_GE(row, 0);
            EXPECT_TRUE(m.TextMatched());
            const QVariantList wiersz = m.RowValues(row);
            EXPECT_EQ(wiersz.value(kolumna).toString(), QString::fromUtf8(p.kontrahent));
            // The first of that contractor's entries in the list: the lowest key.
            auto r = edit().exec(QStringLiteral("SELECT min(ID) FROM RV_ZAPIS WHERE KONTRAHENT_NAZWA = ? AND ID_FIRMY_ABS = 5"),
                                 qx::db::Params(QVariantList{QString::fromUtf8(p.kontrahent)}));
            EXPECT_EQ(wiersz.value(m.KeyColumn()).toLongLong(), r.value(0).toLongLong());
        }
    }
}

// The date order, the list's own: a typed beginning of a date stands on the
// first entry at or beyond the first date it begins (the last, descending);
// entry n is dated January 1st plus n days.
TEST_P(BookListContractorOrder, TheLocatorInTheDateOrderSeeksTheFirstDateTheTextBegins)
{
    struct Przypadek {
        const char* tekst;
        bool malejaco;
        int id;
        bool pasuje;
    } przypadki[] = {
        {"2013-01-10", false, 9, true},  {"2013-01-1", false, 9, true},    {"2013-02", false, 31, true},
        {"2013-01-3", false, 29, true},  {"2013-1", false, 60, false},     {"2013-01-1", true, 18, true},
        {"2013-02", true, 58, true},     {"2012", true, 1, false},
    };
    for (const int rodzaj : {1, 3}) {
        const QString kolumnaDaty = rodzaj == 1 ? QStringLiteral("data_zapisu") : QStringLiteral("data_uzyskania_przychodu");
        TQXADODataSet d = lista(rodzaj);
        BrowseModel m(d, nullptr, 5, 2);
        m.SetKind(kolumnaDaty, BrowseModel::Kind::Date);   // as the window sets it
        m.Open();
        const int data = m.ColumnIndex(kolumnaDaty);
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::to_string(rodzaj) + " " + p.tekst + (p.malejaco ? " descending" : ""));
            m.sort(data, p.malejaco ? Qt::DescendingOrder : Qt::AscendingOrder);
            EXPECT_FALSE(m.MoveToTextLater(QString::fromUtf8(p.tekst)));   // one seek, here
            const int row = m.MoveToText(QString::fromUtf8(p.tekst));
            ASSERT_GE(row, 0);
            EXPECT_EQ(m.RowValues(row).value(m.KeyColumn()).toInt(), p.id);
            EXPECT_EQ(m.TextMatched(), p.pasuje);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Db, BookListContractorOrder, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book_browse::book_list_order_db_test
