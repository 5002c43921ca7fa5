// SPDX-License-Identifier: GPL-3.0-or-later
// RV_KsiegaSumowanie and the summing over it on both engines: the six
// column slots of an entry, the range and the year to its end, the buffer
// by the negated firm, the day after the end date, the lump sum by the
// revenue date with the rates of the start year, and the refusal of a range
// over a change of activity with nothing summed.
#include "book_browse/summing/book_summing.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include <map>

namespace qx::book_browse::summing_db_test {
namespace {

using qx::db::Params;

constexpr int Firma = 7;

class BookSumming : public qx::test::ProgramDatabaseTest {
protected:
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }

    // The firm with its kinds of records from the given years on.
    void firma(const QList<QPair<int, int>>& rodzaje, int id = Firma)
    {
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (?, ?, ?)"),
             {id, QStringLiteral("Firma %1").arg(id), rodzaje.first().second});
        for (const auto& [rok, rodzaj] : rodzaje)
            exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, ?, ?)"),
                 {++licznik, id, rok, rodzaj});
    }

    // An entry with up to six (column, amount) slots; amounts in złoty, or
    // in grosze with jednostka Currency::Scale / 100.
    void zapis(int firmaZapisu, const QDate& data, const QList<QPair<int, qint64>>& sloty, const QDate& przychod = {},
               qint64 jednostka = Currency::Scale)
    {
        QString kolumny = QStringLiteral("ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU");
        QString wartosci = QStringLiteral("?, ?, ?, ?");
        QVariantList p{++licznik, firmaZapisu, data, przychod.isValid() ? QVariant(przychod) : QVariant()};
        for (int i = 0; i < sloty.size(); ++i) {
            const QString n = i == 0 ? QString() : QString::number(i + 1);
            kolumny += QStringLiteral(", KOLUMNA%1, WARTOSC_KOLUMNY%2").arg(n).arg(i + 1);
            wartosci += QStringLiteral(", ?, ?");
            p << sloty[i].first << sloty[i].second * jednostka;
        }
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (%1) VALUES (%2)").arg(kolumny, wartosci), p);
    }

    // The procedure's rows as column -> (within, year to date) in złoty.
    std::vector<std::tuple<int, qint64, qint64>> sumy(int firmaArg, const QDate& od, const QDate& doWylacznie)
    {
        auto r = edit().exec(QStringLiteral("exec RV_KsiegaSumowanie ?, ?, ?"), Params({firmaArg, od, doWylacznie}));
        std::vector<std::tuple<int, qint64, qint64>> w;
        for (; !r.eof(); r.next())
            w.emplace_back(r.value(QStringLiteral("KOLUMNA")).toInt(),
                           r.value(QStringLiteral("W_OKRESIE")).toLongLong() / Currency::Scale,
                           r.value(QStringLiteral("NARASTAJACO")).toLongLong() / Currency::Scale);
        return w;
    }

    int licznik = 100;
};

using Wiersze = std::vector<std::tuple<int, qint64, qint64>>;

TEST_P(BookSumming, BookColumnsFromEverySlotWithinTheRangeAndTheYear)
{
    firma({{2010, 1}});
    const QDate od(2014, 3, 1);
    zapis(Firma, {2014, 3, 1}, {{7, 100}, {8, 10}});                  // first day
    zapis(Firma, {2014, 3, 31}, {{10, 40}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {16, 6}});   // last day
    zapis(Firma, {2014, 2, 10}, {{7, 1000}, {14, 50}});               // year to date only
    zapis(Firma, {2014, 1, 1}, {{8, 7}});                             // 1 January
    zapis(Firma, {2013, 12, 31}, {{7, 90000}});                       // the year before
    zapis(Firma, {2014, 4, 1}, {{7, 80000}});                         // the day after the range
    zapis(Firma, {2014, 3, 15}, {{0, 500}});                          // no column: not an entry of the book
    zapis(-Firma, {2014, 3, 15}, {{7, 70000}});                       // the buffer
    zapis(Firma + 1, {2014, 3, 15}, {{7, 60000}});                    // another firm
    zapis(Firma, {2014, 3, 20}, {{7, 1}, {7, 2}, {15, 99}});         // the same column twice, a column outside
    const Wiersze oczekiwane{{7, 103, 1103}, {8, 10, 17}, {10, 40, 40}, {11, 2, 2}, {12, 3, 3},
                             {13, 4, 4},     {14, 5, 55}, {16, 6, 6},   {17, 3, 5}};
    EXPECT_EQ(sumy(Firma, od, QDate(2014, 4, 1)), oczekiwane);
    // The buffer by the negated firm; missing columns are zeros.
    EXPECT_EQ(sumy(-Firma, od, QDate(2014, 4, 1)),
              (Wiersze{{7, 70000, 70000}, {8, 0, 0}, {10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}, {14, 0, 0},
                       {16, 0, 0}, {17, 1, 1}}));
    // The dates as the texts of a typed call.
    auto r = edit().exec(QStringLiteral("exec RV_KsiegaSumowanie 7, '20140301', '20140401'"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(1).toLongLong(), 103 * Currency::Scale);
}

TEST_P(BookSumming, IncomeRecordsAndLumpSumByTheirDates)
{
    firma({{2010, 2}});
    firma({{2010, 3}}, Firma + 1);
    zapis(Firma, {2015, 6, 5}, {{1, 300}});
    zapis(Firma, {2015, 6, 6}, {{2, 120}, {1, 5}});
    zapis(Firma, {2015, 1, 6}, {{2, 20}});
    EXPECT_EQ(sumy(Firma, {2015, 6, 1}, {2015, 7, 1}), (Wiersze{{1, 305, 305}, {2, 120, 140}}));
    // The lump sum goes by the revenue date, whatever the booking date.
    const int r = Firma + 1;
    zapis(r, {2015, 5, 30}, {{5, 10}, {3, 1}}, {2015, 6, 2});
    zapis(r, {2015, 6, 10}, {{6, 400}}, {2015, 7, 1});
    zapis(r, {2015, 6, 10}, {{1, 33}, {4, 44}, {2, 22}}, {2015, 2, 1});
    EXPECT_EQ(sumy(r, {2015, 6, 1}, {2015, 7, 1}),
              (Wiersze{{5, 10, 10}, {4, 0, 44}, {1, 0, 33}, {2, 0, 22}, {3, 1, 1}, {6, 0, 0}}));
}

// The yearly chart's data: one row per ticked month, the buffer by the
// negated firm, the lump sum by the revenue date.
TEST_P(BookSumming, TheYearlyChartSumsTheTickedMonths)
{
    firma({{2010, 1}});
    firma({{2010, 3}}, Firma + 1);
    zapis(Firma, {2014, 1, 31}, {{7, 100}, {10, 40}});
    zapis(Firma, {2014, 3, 1}, {{8, 10}, {14, 5}});
    zapis(Firma, {2014, 3, 31}, {{7, 1}});
    zapis(Firma, {2014, 2, 10}, {{7, 1000}});        // February is not ticked
    zapis(-Firma, {2014, 3, 15}, {{7, 70000}});      // the buffer
    zapis(Firma, {2013, 3, 15}, {{7, 90000}});       // another year
    const auto miesiace = [this](const QString& wywolanie, const QStringList& kolumny) {
        auto r = edit().exec(wywolanie);
        QStringList w;
        for (; !r.eof(); r.next()) {
            QStringList pola{r.value(QStringLiteral("MIESIAC")).toString()};
            for (const QString& k : kolumny)
                pola << QString::number(r.value(k).toLongLong() / Currency::Scale);
            w << pola.join(u'|');
        }
        return w;
    };
    const QStringList ksiega{QStringLiteral("K7"), QStringLiteral("K8"), QStringLiteral("K10"), QStringLiteral("K14"),
                             QStringLiteral("PRZYCHOD"), QStringLiteral("KOSZTY")};
    // January and March: bits 0 and 2.
    EXPECT_EQ(miesiace(QStringLiteral("exec RV_XW_RozliczenieRoczne 7,2014,5"), ksiega),
              (QStringList{QStringLiteral("1|100|0|40|0|100|40"), QStringLiteral("3|1|10|0|5|11|5")}));
    EXPECT_EQ(miesiace(QStringLiteral("exec RV_XW_RozliczenieRoczne -7,2014,4"), ksiega),
              QStringList{QStringLiteral("3|70000|0|0|0|70000|0")});
    EXPECT_TRUE(miesiace(QStringLiteral("exec RV_XW_RozliczenieRoczne 7,2014,0"), ksiega).isEmpty());
    const int r = Firma + 1;
    zapis(r, {2014, 5, 30}, {{5, 10}, {3, 1}}, {2014, 6, 2});
    zapis(r, {2014, 6, 10}, {{6, 400}}, {2014, 7, 1});
    EXPECT_EQ(miesiace(QStringLiteral("exec RV_RW_RyczaltRok 8,2014,%1").arg((1 << 5) | (1 << 6)),
                       {QStringLiteral("K5"), QStringLiteral("K3"), QStringLiteral("K6"), QStringLiteral("PRZYCHOD")}),
              (QStringList{QStringLiteral("6|10|1|0|11"), QStringLiteral("7|0|0|400|400")}));
    EXPECT_THROW(edit().exec(QStringLiteral("exec RV_RW_RyczaltRok 8,2014")), qx::db::DbError);
}

// Every month of the chart equals the summing of that month alone, to the
// grosz, over two years: month edges, the years' first and last days and
// their neighbours, corrections (negative amounts) and the buffer.
TEST_P(BookSumming, TheYearlyChartEqualsTheSummingOfEachMonth)
{
    firma({{2010, 1}});
    firma({{2010, 3}}, Firma + 1);
    const int kolumnyKsiegi[] = {7, 8, 10, 11, 12, 13, 14, 16};
    const int stawki[] = {5, 4, 1, 2, 3, 6};
    for (int i = 0; i < 60; ++i) {
        const QDate d = QDate(2013, 1, 1).addDays(i * 37 % 730);
        const QDate brzeg = i % 2 ? QDate(d.year(), d.month(), 1) : QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1);
        const QDate dzien = i % 3 ? d : brzeg;
        const int firmaZapisu = i % 7 == 0 ? -Firma : Firma;
        zapis(firmaZapisu, dzien, {{kolumnyKsiegi[i % 8], 10 + i}, {kolumnyKsiegi[(i * 3) % 8], 100 * i + 1}});
        zapis(Firma + 1, dzien.addDays(-5), {{stawki[i % 6], 7 + i}, {stawki[(i + 2) % 6], i}}, dzien);
    }
    // Every slot filled, a column twice and a slot of no column.
    for (int i = 0; i < 12; ++i)
        zapis(Firma, QDate(2013 + i % 2, 1 + i, 1 + i * 2),
              {{16, 3 + i}, {14, 5}, {13, -2 * i}, {12, 7}, {0, 1000}, {16, 11 * i}});
    // Each boundary day an entry and its correction, in grosze.
    const qint64 grosz = Currency::Scale / 100;
    const QDate granice[] = {{2012, 12, 31}, {2013, 1, 1}, {2013, 12, 31}, {2014, 1, 1}, {2014, 12, 31}, {2015, 1, 1}};
    for (int i = 0; i < 6; ++i) {
        const int k = kolumnyKsiegi[(i * 5) % 8];
        zapis(Firma, granice[i], {{k, 123457 + i}, {kolumnyKsiegi[(i + 1) % 8], 99}}, {}, grosz);
        zapis(Firma, granice[i], {{k, -(4501 + i)}}, {}, grosz);
        zapis(Firma + 1, granice[i], {{stawki[i], -(77 + i)}, {stawki[(i + 1) % 6], 1001}}, granice[i], grosz);
    }
    const auto wykres = [this](const QString& procedura, int firmaArg, int rok) {
        auto r = edit().exec(QStringLiteral("exec %1 ?, ?, ?").arg(procedura), Params({firmaArg, rok, 4095}));
        std::map<std::pair<int, int>, qint64> w;
        for (; !r.eof(); r.next())
            for (int k = 1; k < r.columnCount(); ++k)
                if (r.columnName(k).startsWith(u'K') && r.columnName(k) != QLatin1String("KOSZTY"))
                    w[{r.value(0).toInt(), r.columnName(k).mid(1).toInt()}] = r.value(k).toLongLong();
        return w;
    };
    // Twelve passes: the summing of each month alone, its stored amounts.
    const auto miesiacami = [this](int firmaArg, int rok) {
        std::map<std::pair<int, int>, qint64> w;
        for (int m = 1; m <= 12; ++m)
            for (auto r = edit().exec(QStringLiteral("exec RV_KsiegaSumowanie ?, ?, ?"),
                                      Params({firmaArg, QDate(rok, m, 1), QDate(rok, m, 1).addMonths(1)}));
                 !r.eof(); r.next())
                if (r.value(0).toInt() != 17)
                    w[{m, r.value(0).toInt()}] = r.value(1).toLongLong();
        return w;
    };
    for (int rok : {2013, 2014}) {
        for (int f : {Firma, -Firma}) {
            const auto w = wykres(QStringLiteral("RV_XW_RozliczenieRoczne"), f, rok);
            EXPECT_EQ(w, miesiacami(f, rok)) << rok << " " << f;
            EXPECT_EQ(w.size(), 12u * 8u);
        }
        EXPECT_EQ(wykres(QStringLiteral("RV_RW_RyczaltRok"), Firma + 1, rok), miesiacami(Firma + 1, rok)) << rok;
    }
}

TEST_P(BookSumming, BadArgumentsAreRefused)
{
    firma({{2010, 1}});
    EXPECT_THROW(edit().exec(QStringLiteral("exec RV_KsiegaSumowanie 7, '20140301'")), qx::db::DbError);
    EXPECT_THROW(edit().exec(QStringLiteral("exec RV_KsiegaSumowanie 7, 'marzec', '20140401'")), qx::db::DbError);
    // A firm without a kind of records in the year: no rows.
    EXPECT_TRUE(sumy(Firma, {2009, 1, 1}, {2009, 2, 1}).empty());
}

TEST_P(BookSumming, TheSummingPassesTheBufferAndTheDayAfter)
{
    firma({{2010, 1}});
    zapis(Firma, {2014, 3, 31}, {{7, 100}});
    zapis(Firma, {2014, 4, 1}, {{7, 1000}});
    zapis(-Firma, {2014, 3, 31}, {{7, 5}});
    ZadanieSumowania z{Firma, QStringLiteral("Firma"), {2014, 3, 1}, {2014, 3, 31}, false, true};
    WynikSumowania w = SumujKsiege(edit(), z);
    EXPECT_EQ(w.Odmowa, QString());
    EXPECT_EQ(w.Tytul, QStringLiteral("Sumowanie Księgi"));
    ASSERT_GT(w.Linie.size(), 6);
    EXPECT_EQ(w.Linie[5].Tekst, QStringLiteral("   7  Przychód ze sprzedaży towarów                 100,00           100,00"));
    z.Bufor = true;
    w = SumujKsiege(edit(), z);
    ASSERT_GT(w.Linie.size(), 6);
    EXPECT_EQ(w.Linie[1].Tekst, QStringLiteral(" SUMOWANIE KSIĘGI. \n Rok 2014.\n Dokumenty niezaksięgowane (w buforze)"));
    EXPECT_EQ(w.Linie[5].Tekst, QStringLiteral("   7  Przychód ze sprzedaży towarów                   5,00             5,00"));
}

TEST_P(BookSumming, ARangeOverAChangeOfActivityIsRefused)
{
    firma({{2010, 1}, {2014, 3}});
    zapis(Firma, {2013, 12, 31}, {{7, 100}});
    const WynikSumowania w =
        SumujKsiege(edit(), {Firma, QStringLiteral("Firma"), {2013, 12, 1}, {2014, 1, 31}, false, false});
    EXPECT_EQ(w.Odmowa, OdmowaSumowania(1));
    EXPECT_TRUE(w.Linie.isEmpty());
    EXPECT_EQ(w.Tytul, QString());
    // Each year alone sums by its own kind.
    EXPECT_EQ(SumujKsiege(edit(), {Firma, QStringLiteral("Firma"), {2013, 12, 1}, {2013, 12, 31}, false, false}).Tytul,
              QStringLiteral("Sumowanie Księgi"));
}

// The lump-sum rates are those of the start date's year, not the latest.
TEST_P(BookSumming, LumpSumRatesOfTheStartYear)
{
    firma({{2000, 3}});
    exec(QStringLiteral("INSERT INTO RV_STAWKA_RYCZALTU (ID, ROK, STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6) "
                        "VALUES (1, 2003, 30000, 55000, 85000, 170000, 200000, 100000), (2, 2021, 30000, 55000, 85000, 170000, 150000, 100000)"));
    zapis(Firma, {2020, 6, 1}, {{5, 1000}}, {2020, 6, 1});
    zapis(Firma, {2021, 6, 1}, {{5, 1000}}, {2021, 6, 1});
    for (const auto& [rok, stawka, podatek] : {std::tuple{2020, "20,0", "200,00"}, std::tuple{2021, "15,0", "150,00"}}) {
        SCOPED_TRACE(rok);
        const WynikSumowania w =
            SumujKsiege(edit(), {Firma, QStringLiteral("Firma"), {rok, 6, 1}, {rok, 6, 30}, false, false});
        EXPECT_FALSE(w.BrakStawek);
        ASSERT_EQ(w.Linie.size(), 21);
        EXPECT_TRUE(w.Linie[5].Tekst.startsWith(QStringLiteral(" Przychód opodatkowany %1 %").arg(QLatin1String(stawka))))
            << w.Linie[5].Tekst.toStdString();
        EXPECT_TRUE(w.Linie[13].Tekst.endsWith(QLatin1String(podatek))) << w.Linie[13].Tekst.toStdString();
    }
    const WynikSumowania bez =
        SumujKsiege(edit(), {Firma, QStringLiteral("Firma"), {2002, 6, 1}, {2002, 6, 30}, false, false});
    EXPECT_TRUE(bez.BrakStawek);
}

INSTANTIATE_TEST_SUITE_P(Db, BookSumming, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::summing_db_test
