// SPDX-License-Identifier: GPL-3.0-or-later
// Bad-debt relief on each engine: the invoices of both sides past their
// days by the period's end as golden tables (a partly paid invoice to the
// grosz, what earlier corrections took, a payment after a correction), the
// rows left out, the month or quarter of the firm, the period's rows marked,
// the exec form's two sets and the source picker's filter.
#include "art89a_fixture.h"
#include "support/program_database.h"
#include "vat/entries/art89a.h"
#include <QStringList>

namespace qx::vat {
namespace {

using qx::db::Params;

class Art89aDb : public art89a_test::Art89aDbT<qx::test::ProgramDatabaseTest> {
protected:
    static QString kwota(Currency c) { return c.toPlainString().chopped(2); }
    QString tabela(int strona, const QDate& data = QDate(2013, 6, 15), int dni = 150)
    {
        const PozycjeArt89a p = PozycjeUlgiNaZleDlugi(edit(), {1, data, strona, dni});
        QString s = p.Okres.BeginData.toString(Qt::ISODate) + u' ' + p.Okres.EndData.toString(Qt::ISODate) + u'\n';
        for (const PozycjaArt89a& w : p.Wiersze)
            s += QStringList{w.NrDokumentu,
                             w.KontrahentNazwa,
                             w.NazwaRejestru,
                             QString::number(w.NrZapisuRejestru),
                             w.DataPlatnosci.toString(Qt::ISODate),
                             w.DataUzd.toString(Qt::ISODate),
                             kwota(w.Wartosc),
                             kwota(w.Pozostalo),
                             kwota(w.WyrN),
                             kwota(w.WyrV),
                             kwota(w.DoWyrN),
                             kwota(w.DoWyrV),
                             QString::number(w.JakDrukowac)}
                     .join(u'|')
                 + u'\n';
        return s;
    }
};

TEST_P(Art89aDb, SellerSideMonthlyGolden)
{
    EXPECT_EQ(tabela(StronaNalezny).toStdString(),
              "2013-06-01 2013-06-30\n"
              "FV/2|K2|Sprzedaż|2|2012-12-20|2013-05-19|108.00|54.01|0.00|0.00|50.01|4.00|1\n"
              "<color=clRed><u>FV/1</u></color>|K1|Sprzedaż|1|2013-01-15|2013-06-14|1230.00|730.00|300.00|69.00|293.50|67.50|2\n"
              "<color=clRed><u>FV/3</u></color>|K3|Sprzedaż|3|2013-01-31|2013-06-30|246.00|246.00|0.00|0.00|200.00|46.00|2\n");
}

TEST_P(Art89aDb, BuyerSideMonthlyGolden)
{
    EXPECT_EQ(tabela(StronaNaliczony).toStdString(),
              "2013-06-01 2013-06-30\n"
              "FV/24|K24|Zakupy|24|2012-10-01|2013-02-28|1230.00|123.00|1000.00|230.00|-900.00|-207.00|1\n"
              "FV/23|K23|Środki trwałe|23|2012-11-30|2013-04-29|130.00|65.00|0.00|0.00|50.00|11.50|1\n"
              "<color=clRed><u>FV/21</u></color>|K21|Zakupy|21|2013-01-10|2013-06-09|615.00|615.00|500.00|115.00|0.00|0.00|2\n");
}

TEST_P(Art89aDb, QuarterlyFirmTakesTheQuarterAndMarksItsRows)
{
    edit().exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES (1, ?, 0, 1)"),
                Params(QVariantList{QDate(2013, 1, 1)}));
    const QString s = tabela(StronaNaliczony, QDate(2013, 5, 2));
    EXPECT_TRUE(s.startsWith(QStringLiteral("2013-04-01 2013-06-30\n"))) << s.toStdString();
    // 30 November + 150 days is 29 April: in the quarter, 1 October not.
    EXPECT_TRUE(s.contains(QStringLiteral("<color=clRed><u>FV/23</u></color>|"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("\nFV/24|"))) << s.toStdString();
    // Before the quarterly method the firm settled monthly.
    EXPECT_TRUE(tabela(StronaNaliczony, QDate(2012, 12, 31)).startsWith(QStringLiteral("2012-12-01 2012-12-31\n")));
}

TEST_P(Art89aDb, TheDaysMoveTheBoundary)
{
    // With 151 days FV/3 (31 January) is a day short, FV/1 still in.
    const PozycjeArt89a p = PozycjeUlgiNaZleDlugi(edit(), {1, QDate(2013, 6, 15), StronaNalezny, 151});
    QStringList ids;
    for (const PozycjaArt89a& w : p.Wiersze)
        ids << QString::number(w.Id);
    EXPECT_EQ(ids.join(u','), QStringLiteral("2,1"));
    EXPECT_THROW(PozycjeUlgiNaZleDlugi(edit(), {1, QDate(2013, 6, 15), 3, 150}), qx::db::DbError);
}

TEST_P(Art89aDb, ExecFormGivesTheRowsThenThePeriod)
{
    auto r = edit().exec(QStringLiteral("exec RV_VAT_UZD_POZYCJE 1, :data, 2, 150"),
                         Params(QVariantMap{{QStringLiteral("data"), QDate(2013, 6, 15)}}));
    QStringList zbiory;
    for (; !r.eof(); r.next()) {
        if (r.value(QStringLiteral("Zbior")).toInt() == 1)
            zbiory << QStringLiteral("%1:%2:%3")
                          .arg(r.value(QStringLiteral("ID")).toInt())
                          .arg(r.value(QStringLiteral("DO_WYR_V")).toLongLong())
                          .arg(r.value(QStringLiteral("DATA_UZD")).toDate().toString(Qt::ISODate));
        else
            zbiory << r.value(QStringLiteral("BeginData")).toDate().toString(Qt::ISODate) + u'/'
                          + r.value(QStringLiteral("EndData")).toDate().toString(Qt::ISODate);
    }
    EXPECT_EQ(zbiory.join(u' '),
              QStringLiteral("24:-2070000:2013-02-28 23:115000:2013-04-29 21:0:2013-06-09 2013-06-01/2013-06-30"));
    EXPECT_THROW(edit().exec(QStringLiteral("exec RV_VAT_UZD_POZYCJE 1, 'czerwiec', 2, 150")), qx::db::DbError);
}

TEST_P(Art89aDb, MarkupIsStripped)
{
    EXPECT_EQ(BezZnacznikaOkresu(QStringLiteral("<color=clRed><u>FV/<u>1</u></color>")), QStringLiteral("FV/<u>1"));
    EXPECT_EQ(BezZnacznikaOkresu(QStringLiteral("FV/2")), QStringLiteral("FV/2"));
}

TEST_P(Art89aDb, SourcePickerLeavesOutTheEntryAndEntriesWithASource)
{
    // Sales of firm 1, NIP '123', booked 1 June 2012: 90 names 1, so it is
    // not offered; the entry being edited (3) neither.
    auto ids = [this](const TFiltrGlowny& f) {
        QStringList s;
        for (auto r = edit().exec(QStringLiteral("SELECT ID FROM RV_V_REJESTR_VAT WHERE ") + f.Sql + QStringLiteral(" ORDER BY ID"),
                                  Params(f.Parametry));
             !r.eof(); r.next())
            s << r.value(0).toString();
        return s.join(u',');
    };
    EXPECT_EQ(ids(FiltrWyboruArt89a(1, 10, QDate(2013, 6, 1), QStringLiteral("123"), 3)),
              QStringLiteral("1,2,4,5,6,7,8,12"));
    // The correction picker offers the art. 89a correction too.
    EXPECT_EQ(ids(FiltrWyboruRejestru(1, 10, QDate(2013, 6, 1), QStringLiteral("123"), 3)),
              QStringLiteral("1,2,4,5,6,7,8,12,90"));
}

INSTANTIATE_TEST_SUITE_P(Db, Art89aDb, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat
