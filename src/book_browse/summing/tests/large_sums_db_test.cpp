// SPDX-License-Identifier: GPL-3.0-or-later
// Sums of the largest amounts on both engines: a year of entries at the
// amount fields' bound summed exactly by the monthly summing, the summation,
// the VAT register list and summing and the book list's sum panel, past
// what a double holds exactly; and amounts stored beyond the bound (as an
// import could write them) summed exactly while the total fits, refused in
// Polish once it does not.
#include "book_browse/book_list/book_list.h"
#include "book_browse/summing/book_summing.h"
#include "book_browse/summing/vat_summing.h"
#include "core/common/exact_sum.h"
#include "core/common/formatter.h"
#include "support/program_database.h"
#include "vat/list/register_entries.h"

namespace qx::book_browse::large_sums_db_test {
namespace {

using qx::db::Params;

constexpr int Firma = 7;
constexpr int Rejestr = 2;
const qint64 B = NajwiekszaKwota.raw();
const qint64 V = 999'999'999'999'999'900;   // 99 999 999 999 999,99 zł

Currency C(qint64 units)
{
    return Currency::fromRaw(units);
}

// What f throws, as the user reads it; empty when it throws nothing.
template <class F>
QString blad(F f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString tekst(const QList<LiniaRaportu>& linie)
{
    QString t;
    for (const LiniaRaportu& l : linie)
        t += l.Tekst + u'\n';
    return t;
}

class LargeSums : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (?, 'Firma', 1)"),
                    Params({Firma}));
        edit().exec(
            QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (1, ?, 2010, 1)"),
            Params({Firma}));
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (?, ?, 'Zakupy', 2)"),
                    Params({Rejestr, Firma}));
    }

    // `ile` purchases of the day from identifier `id` on, each with `kwota` in
    // book column 7, in the second slot's column and as the list's amount,
    // net at 23 % in the register with `vat`.
    void wstaw(int id, const QDate& dzien, int ile, qint64 kwota, qint64 vat, int kolumna2)
    {
        edit().exec(
            QStringLiteral(
                "INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2, WARTOSC_KOLUMNY2,"
                " KWOTA_ZAPISU, ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, MIESIAC_ODLICZENIA_VAT, TYP_VAT, ODLICZENIE_VAT,"
                " KOREKTA, N23, V23, WARTOSC_NETTO, WARTOSC_VAT)"
                " SELECT :id + n.i, :firma, :dzien, 7, :kwota, :kolumna2, :kwota, :kwota, :rejestr, :dzien, :dzien, 1, 1,"
                " 0, :kwota, :vat, :kwota, :vat"
                " FROM (WITH RECURSIVE l(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM l WHERE i < :ile - 1)"
                " SELECT i FROM l) n"),
            Params(QVariantMap{{QStringLiteral("id"), id},
                               {QStringLiteral("firma"), Firma},
                               {QStringLiteral("dzien"), dzien},
                               {QStringLiteral("kwota"), kwota},
                               {QStringLiteral("kolumna2"), kolumna2},
                               {QStringLiteral("rejestr"), Rejestr},
                               {QStringLiteral("vat"), vat},
                               {QStringLiteral("ile"), ile}}));
    }

    // The monthly summing's column of December 2023: (month, year to date).
    std::pair<Currency, Currency> ksiega(int kolumna)
    {
        auto r = edit().exec(QStringLiteral("exec RV_KsiegaSumowanie ?, ?, ?"),
                             Params({Firma, QDate(2023, 12, 1), QDate(2024, 1, 1)}));
        for (; !r.eof(); r.next())
            if (r.value(0).toInt() == kolumna)
                return {C(r.value(1).toLongLong()), C(r.value(2).toLongLong())};
        return {};
    }

    // The yearly chart's value of the month.
    Currency wykres(int miesiac, const QString& kolumna)
    {
        auto r = edit().exec(QStringLiteral("exec RV_XW_RozliczenieRoczne ?, 2023, 4095"), Params({Firma}));
        for (; !r.eof(); r.next())
            if (r.value(0).toInt() == miesiac)
                return C(r.value(kolumna).toLongLong());
        return {};
    }

    // The summation's totals row of December 2023.
    Currency zestawienie(const QString& kolumna)
    {
        auto r = edit().exec(QStringLiteral("exec RV_SumowanieKsiegiKK ?, ?, ?, 1"),
                             Params({Firma, QDate(2023, 12, 1), QDate(2023, 12, 31)}));
        for (; !r.eof(); r.next())
            if (r.value(QStringLiteral("ID_KLASYFIKACJI")).toInt() == 0)
                return C(r.value(kolumna).toLongLong());
        return {};
    }

    Currency zestawienieVat(const QString& kolumna)
    {
        auto r = edit().exec(QStringLiteral("exec RV_SumowanieVATNaliczonyKK ?, ?, ?, ?, 0"),
                             Params({Firma, QDate(2023, 12, 1), QDate(2023, 12, 31), Rejestr}));
        for (; !r.eof(); r.next())
            if (r.value(0).toInt() == 0 && r.value(1).toInt() == 0 && r.value(2).toInt() == 0)
                return C(r.value(kolumna).toLongLong());
        return {};
    }

    qx::vat::TSumyRejestru rejestr()
    {
        const auto f = qx::vat::FiltrGlownyRejestru(Firma, Rejestr);
        return qx::vat::SumyRejestru(edit(), f.Sql, {}, {}, f.Parametry);
    }

    Currency lista()
    {
        return SumaListyKsiegi(edit(),
                               ZapytanieSumyListyKsiegi(1, {}, {}, QStringLiteral("rv_zapis.id_firmy = :firma"), {},
                                                        edit().engine() == qx::db::Engine::SQLite),
                               Params(QVariantMap{{QStringLiteral("firma"), Firma}}));
    }

    QString sumowanieKsiegi()
    {
        return tekst(SumujKsiege(edit(), {Firma, QStringLiteral("Firma"), {2023, 12, 1}, {2023, 12, 31}}).Linie);
    }

    QString sumowanieVat()
    {
        ZadanieSumowaniaVAT z;
        z.IdFirmy = Firma;
        z.IdRejestru = Rejestr;
        z.WariantVat7 = 2;
        z.Od = {2023, 1, 1};
        z.Do = {2023, 12, 31};
        return tekst(SumujRejestrZakupu(edit(), z));
    }
};

// 751 entries a month at the bound and one of 0,0001 zł: a year's total
// above 2^53 units that no double holds.
TEST_P(LargeSums, AYearAtTheBoundSumsExactly)
{
    for (int m = 1; m <= 12; ++m)
        wstaw(1000 * m, {2023, m, 15}, 751, B, B, 10);
    wstaw(100, {2023, 1, 2}, 1, 1, 1, 10);
    const Currency miesiac = C(751 * B);
    const Currency rok = C(9012 * B + 1);
    ASSERT_GT(rok.raw(), qint64(1) << 53);

    EXPECT_EQ(ksiega(7), std::make_pair(miesiac, rok));
    EXPECT_EQ(ksiega(10), std::make_pair(miesiac, rok));
    EXPECT_EQ(ksiega(17), std::make_pair(Currency::fromWhole(751), Currency::fromWhole(9013)));
    EXPECT_EQ(wykres(12, QStringLiteral("KOSZTY")), miesiac);
    EXPECT_EQ(wykres(1, QStringLiteral("PRZYCHOD")), miesiac + C(1));
    EXPECT_TRUE(sumowanieKsiegi().contains(FormatujKwote(rok))) << sumowanieKsiegi().toStdString();

    EXPECT_EQ(zestawienie(QStringLiteral("K7")), miesiac);
    EXPECT_EQ(zestawienie(QStringLiteral("K7a")), rok);
    EXPECT_EQ(zestawienie(QStringLiteral("K9a")), rok);
    EXPECT_EQ(zestawienie(QStringLiteral("K10a")), rok);
    EXPECT_EQ(zestawienieVat(QStringLiteral("V23")), miesiac);

    const qx::vat::TSumyRejestru s = rejestr();
    EXPECT_EQ(s.Netto, rok);
    EXPECT_EQ(s.Vat, rok);
    EXPECT_EQ(s.Brutto, rok + rok);
    // The 23 % row: net and VAT with full deduction.
    const QStringList linie = sumowanieVat().split(u'\n');
    const auto stawka = std::find_if(linie.begin(), linie.end(), [](const QString& l) { return l.contains(u"23%"); });
    ASSERT_NE(stawka, linie.end());
    EXPECT_EQ(stawka->count(FormatujKwote(rok)), 2) << stawka->toStdString();
    EXPECT_EQ(lista(), rok);
}

// Five stored amounts of 99 999 999 999 999,99 zł still sum within range;
// ten do not, and every reader says so in Polish.
TEST_P(LargeSums, AmountsBeyondTheBoundSumExactlyOrAreRefusedInPolish)
{
    wstaw(1, {2023, 12, 1}, 5, V, 0, 0);
    const Currency piec = C(5 * V);
    EXPECT_EQ(ksiega(7).second, piec);
    EXPECT_EQ(wykres(12, QStringLiteral("PRZYCHOD")), piec);
    EXPECT_EQ(zestawienie(QStringLiteral("K9a")), piec);
    EXPECT_EQ(rejestr().Brutto, piec);
    EXPECT_EQ(lista(), piec);

    wstaw(6, {2023, 12, 2}, 5, V, 0, 0);
    const std::function<void()> czytelnicy[] = {
        [&] { ksiega(7); },       [&] { wykres(12, QStringLiteral("K7")); },
        [&] { sumowanieKsiegi(); }, [&] { zestawienie(QStringLiteral("K7")); },
        [&] { zestawienieVat(QStringLiteral("N23")); }, [&] { rejestr(); },
        [&] { sumowanieVat(); },  [&] { lista(); }};
    for (std::size_t i = 0; i < std::size(czytelnicy); ++i)
        EXPECT_EQ(blad(czytelnicy[i]), TekstSumyPozaZakresem()) << i;
}

// Columns that each fit but whose total does not: the refusal, never a
// wrapped figure.
TEST_P(LargeSums, ColumnsAddedUpPastTheRangeAreRefusedInPolish)
{
    wstaw(1, {2023, 12, 1}, 5, V, 0, 8);
    EXPECT_EQ(ksiega(7).second, C(5 * V));
    EXPECT_EQ(ksiega(8).second, C(5 * V));
    EXPECT_EQ(blad([&] { zestawienie(QStringLiteral("K9")); }), TekstSumyPozaZakresem());
    EXPECT_EQ(blad([&] { wykres(12, QStringLiteral("PRZYCHOD")); }), TekstSumyPozaZakresem());
    EXPECT_EQ(blad([&] { sumowanieKsiegi(); }), TekstSumyPozaZakresem());
}

INSTANTIATE_TEST_SUITE_P(Db, LargeSums, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::large_sums_db_test
