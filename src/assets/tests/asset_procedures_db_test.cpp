// SPDX-License-Identifier: GPL-3.0-or-later
// The date test of the card (RV_CheckSTParams), the summary, the default
// parameters, the renumbering, the verified flag and the overdue view.
#include "assets/asset_procedures.h"
#include "assets/records.h"
#include "support/program_database.h"

namespace qx::assets {
namespace asset_procedures_db_test {

using qx::db::Params;

class AssetProcedures : public qx::test::ProgramDatabaseTest {
public:
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }
    QVariant wartosc(const QString& sql, const QVariantList& p = {}) { return edit().exec(sql, Params(p)).value(0); }
    void srodek(int id, const QDate& przyjecie, int status = StatusAktywny, const QDate& zbycie = DataZerowa,
                int firma = 1)
    {
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, STATUS, DATA_ZBYCIA)"
                            " VALUES (?, ?, ?, ?, ?, ?)"),
             {id, firma, QStringLiteral("Środek %1").arg(id), przyjecie, status, zbycie});
    }
    void operacja(int srodek, const QDate& d, int rodzaj, qlonglong wartosc = 0)
    {
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI)"
                            " VALUES (?, ?, ?, ?)"),
             {srodek, d, rodzaj, wartosc * 10000});
    }
    static QString seryjny(int kod, const QDate& d)
    {
        return QStringLiteral("%1;%2").arg(kod, 2, 10, QLatin1Char('0')).arg(QDate(1899, 12, 30).daysTo(d));
    }
};

TEST_P(AssetProcedures, DateTestGivesTheFirstCodeThatHolds)
{
    const QDate przyjecie(2024, 3, 10);
    struct Przypadek {
        const char* opis;
        int status;
        QDate zbycie;
        std::function<void(AssetProcedures&)> zmiana;
        QString wynik;
    } przypadki[] = {
        {"nothing wrong", StatusAktywny, DataZerowa, [](AssetProcedures&) {}, QStringLiteral("99;0")},
        {"operations before acceptance", StatusAktywny, DataZerowa,
         [](AssetProcedures& t) {
             t.operacja(1, {2024, 3, 1}, OperacjaZmniejszenie, -10);
             t.operacja(1, {2024, 2, 1}, OperacjaZmniejszenie, -10);
         },
         QStringLiteral("00;2")},
        {"an operation after the write-off", StatusWykreslony, {2024, 4, 15}, [](AssetProcedures&) {},
         QStringLiteral("01;1")},
        {"the same date not written off", StatusAktywny, {2024, 4, 15}, [](AssetProcedures&) {}, QStringLiteral("99;0")},
        {"an expense before acceptance", StatusAktywny, DataZerowa,
         [](AssetProcedures& t) {
             t.exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, DATA_WYDATKU) VALUES (1, 1, '2024-02-01')"));
         },
         QStringLiteral("02;1")},
        {"an expense after the write-off", StatusWykreslony, {2024, 5, 31},
         [](AssetProcedures& t) {
             t.exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, DATA_WYDATKU) VALUES (1, 1, '2024-06-10')"));
         },
         QStringLiteral("03;1")},
        {"a resumption without a suspension", StatusAktywny, DataZerowa,
         [](AssetProcedures& t) { t.operacja(1, {2024, 6, 10}, OperacjaWznowienie); }, seryjny(4, {2024, 6, 10})},
        {"two suspensions", StatusAktywny, DataZerowa,
         [](AssetProcedures& t) {
             t.operacja(1, {2024, 6, 10}, OperacjaZawieszenie);
             t.operacja(1, {2024, 9, 10}, OperacjaZawieszenie);
         },
         seryjny(4, {2024, 9, 10})},
        {"an instalment while suspended", StatusAktywny, DataZerowa,
         [](AssetProcedures& t) {
             t.operacja(1, {2024, 4, 10}, OperacjaZawieszenie);
             t.operacja(1, {2024, 5, 31}, OperacjaRataPlanowana, -100);
             t.operacja(1, {2024, 7, 10}, OperacjaWznowienie);
         },
         seryjny(5, {2024, 5, 31})},
        {"suspended and resumed in one month", StatusAktywny, DataZerowa,
         [](AssetProcedures& t) {
             t.operacja(1, {2024, 8, 5}, OperacjaZawieszenie);
             t.operacja(1, {2024, 8, 20}, OperacjaWznowienie);
         },
         seryjny(6, {2024, 8, 5})},
        {"a negative balance", StatusAktywny, DataZerowa,
         [](AssetProcedures& t) { t.operacja(1, {2024, 5, 31}, OperacjaRata, -1000); }, seryjny(7, {2024, 5, 31})},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        edit().begin();
        srodek(1, przyjecie, p.status, p.zbycie);
        operacja(1, przyjecie, OperacjaPrzyjecie, 1000);
        operacja(1, {2024, 4, 30}, OperacjaRataPlanowana, -100);
        p.zmiana(*this);
        EXPECT_EQ(SprawdzParametryST(edit(), 1, przyjecie, p.zbycie, p.status), p.wynik);
        EXPECT_EQ(wartosc(QStringLiteral("exec RV_CheckSTParams 1, '20240310', '%1', %2")
                              .arg(p.zbycie.toString(QStringLiteral("yyyyMMdd")))
                              .arg(p.status))
                      .toString(),
                  p.wynik);
        edit().rollback();
    }
}

TEST_P(AssetProcedures, SummaryOfAnAsset)
{
    srodek(1, {2024, 3, 10});
    DaneST d = PodajDaneST(edit(), 1);
    EXPECT_EQ(d.Koniec, QDate(1900, 1, 1));
    EXPECT_EQ(d.OstatniaZaksiegowana, QDate(1900, 1, 1));
    EXPECT_EQ(d.NastepnaRata, Currency());
    operacja(1, {2024, 3, 10}, OperacjaPrzyjecie, 1000);
    operacja(1, {2024, 4, 30}, OperacjaRata, -100);
    operacja(1, {2024, 5, 31}, OperacjaRataPlanowana, -150);
    operacja(1, {2024, 6, 30}, OperacjaRataPlanowana, -200);
    d = PodajDaneST(edit(), 1);
    EXPECT_EQ(d.OstatniaZaksiegowana, QDate(2024, 4, 30));
    EXPECT_EQ(d.NastepnaRata, Currency::fromWhole(150));
    EXPECT_EQ(d.Wartosc, Currency::fromWhole(1000));
    EXPECT_EQ(d.Koniec, QDate(2024, 6, 30));
    EXPECT_EQ(d.RodzajKonca, OperacjaRataPlanowana);
    // An unresumed suspension ends it.
    operacja(1, {2024, 5, 15}, OperacjaZawieszenie);
    d = PodajDaneST(edit(), 1);
    EXPECT_EQ(d.Koniec, QDate(2024, 5, 15));
    EXPECT_EQ(d.RodzajKonca, OperacjaZawieszenie);
    auto r = edit().exec(QStringLiteral("exec RV_STPodaj_Dane 1"));
    EXPECT_EQ(r.value(QStringLiteral("RODZAJ")).toInt(), 10);
    EXPECT_EQ(r.value(QStringLiteral("RATA")).toLongLong(), 1500000);
}

TEST_P(AssetProcedures, DefaultParametersByMethod)
{
    srodek(1, {2024, 3, 10});
    const int oczekiwane[] = {1, 2, 2, 3, 0};
    for (int sposob = 1; sposob <= 5; ++sposob) {
        SCOPED_TRACE(sposob);
        edit().begin();
        EXPECT_EQ(SprawdzCzySaMnozniki(edit(), 1, sposob), oczekiwane[sposob - 1]);
        EXPECT_EQ(wartosc(QStringLiteral("exec RV_STWstawDomyslneMnozniki 1, %1, 0").arg(sposob)).toInt(),
                  oczekiwane[sposob - 1]);
        EXPECT_EQ(SprawdzCzySaMnozniki(edit(), 1, sposob), 0);
        EXPECT_EQ(WstawDomyslneMnozniki(edit(), 1, sposob), 0);
        edit().rollback();
    }
    // A type already present (from any date) is not added again.
    exec(QStringLiteral("INSERT INTO RV_ST_PARAMETRY_AMORTYZACJI (ID_SRODKA, DATA_OD, ID_TYPU_AMORTYZACJI, WSPOLCZYNNIK)"
                        " VALUES (1, '2025-01-01', 2, 15000)"));
    EXPECT_EQ(SprawdzCzySaMnozniki(edit(), 1, MetodaDegresywna), 1);
    WstawDomyslneMnozniki(edit(), 1, MetodaDegresywna);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE DATA_OD = '1899-12-30'"
                                     " AND ID_TYPU_AMORTYZACJI = 1 AND WSPOLCZYNNIK = 10000"))
                  .toInt(),
              1);
}

TEST_P(AssetProcedures, RenumberingByAcceptanceOldNumberAndId)
{
    srodek(4, {2024, 5, 1});
    srodek(2, {2024, 1, 1});
    srodek(3, {2024, 1, 1});
    srodek(5, {2023, 1, 1}, StatusAktywny, DataZerowa, 2);
    exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET LICZBA_PORZADKOWA = CASE ID WHEN 2 THEN 9 WHEN 3 THEN 7 ELSE 40 END"));
    exec(QStringLiteral("exec RV_STRenumeracjaLiczbyPorzadkowej 1"));
    QStringList w;
    for (auto r = edit().exec(QStringLiteral("SELECT ID, LICZBA_PORZADKOWA FROM RV_SRODEK_TRWALY ORDER BY ID")); !r.eof();
         r.next())
        w << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
    EXPECT_EQ(w.join(u' '), QStringLiteral("2:2 3:1 4:3 5:40"));
}

TEST_P(AssetProcedures, VerifiedFlagFollowsItsLinks)
{
    srodek(1, {2024, 3, 10});
    const auto flaga = [this] {
        AktualizujWeryfikacjeSrodka(edit(), 1);
        return wartosc(QStringLiteral("SELECT ID_ZAPISU_ZWERYFIKOWANE FROM RV_SRODEK_TRWALY WHERE ID = 1")).toInt();
    };
    EXPECT_EQ(flaga(), 1);
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, RODZAJ, ID_ZAPISU, ID_ZAPISU_ZWERYFIKOWANE) VALUES"
                        " (1, 1, 5, 1), (1, 2, 6, 0), (1, 2, 7, 0), (1, 3, 8, 0)"));
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_GRUPY_OPERACJI = 4 WHERE ID_ZAPISU = 7"));
    EXPECT_EQ(flaga(), 0);
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET ID_ZAPISU_ZWERYFIKOWANE = 1 WHERE ID_ZAPISU = 6"));
    EXPECT_EQ(flaga(), 1);   // grouped modernisations and instalments do not count
    exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU) VALUES (1, 1, 9)"));
    EXPECT_EQ(flaga(), 0);
}

TEST_P(AssetProcedures, UnverifiedPurchaseLinksOfAnAsset)
{
    srodek(1, {2024, 3, 10});
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU) VALUES (5, 1, '2024-03-01', 'FV 7/2024')"));
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, RODZAJ, DATA_OPERACJI, NR_DOWODU, ID_ZAPISU,"
                        " ID_ZAPISU_ZWERYFIKOWANE, ID_GRUPY_OPERACJI, WARTOSC_OPERACJI) VALUES"
                        " (1, 1, '2024-03-10', 'OT 1', 5, 0, 0, 500000000), (1, 2, '2024-06-10', 'MOD 1', 0, 0, 0, 10000000),"
                        " (1, 2, '2024-07-10', 'MOD 2', 0, 1, 0, 20000000), (1, 2, '2024-08-10', 'MOD 3', 0, 0, 4, 30000000),"
                        " (1, 3, '2024-04-30', '', 0, 0, 0, -100000)"));
    exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, DATA_WYDATKU, NR_DOKUMENTU, KWOTA, ID_ZAPISU_ZWERYFIKOWANE)"
                        " VALUES (1, 1, '2024-05-05', 'R 3', 70000, 0), (2, 1, '2024-05-06', 'R 4', 80000, 1)"));
    QStringList w;
    for (auto r = edit().exec(QStringLiteral("exec RV_NiezweryfikowaneDokumentyST 1")); !r.eof(); r.next())
        w << QStringLiteral("%1|%2|%3|%4")
                 .arg(r.value(QStringLiteral("Rodzaj")).toString(),
                      r.value(QStringLiteral("Data")).toDate().toString(Qt::ISODate),
                      r.value(QStringLiteral("Nr dokumentu")).toString())
                 .arg(r.value(QStringLiteral("Kwota")).toLongLong());
    EXPECT_EQ(w.join(u'\n'), QStringLiteral("przyjęcie do użytkowania|2024-03-10|FV 7/2024|500000000\n"
                                            "wydatek na modernizację|2024-05-05|R 3|70000\n"
                                            "rozbudowa/modernizacja|2024-06-10|MOD 1|10000000"));
}

TEST_P(AssetProcedures, OverdueInstalmentsOfAssetsInUse)
{
    srodek(1, {2024, 3, 10});
    srodek(2, {2024, 3, 10}, StatusWykreslony, {2024, 5, 10});
    srodek(3, {2024, 3, 10}, StatusNieaktywny);
    for (int s : {1, 2, 3})
        for (const QDate& d : {QDate(2024, 5, 31), QDate(2024, 6, 30)})
            operacja(s, d, OperacjaRataPlanowana, -100);
    operacja(1, {2024, 4, 30}, OperacjaRata, -100);
    QStringList w;
    for (auto r = edit().exec(QStringLiteral("SELECT ID_SRODKA, DATA_OPERACJI FROM RV_V_ST_ZALEGLE_RATY_AMORTYZACYJNE"
                                             " ORDER BY ID_SRODKA, DATA_OPERACJI"));
         !r.eof(); r.next())
        w << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toDate().month());
    EXPECT_EQ(w.join(u' '), QStringLiteral("1:5 1:6 2:5"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RV_V_ST_OPERACJA_IDSRODKA WHERE ID_FIRMY = 1")).toInt(), 7);
}

INSTANTIATE_TEST_SUITE_P(Db, AssetProcedures, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace asset_procedures_db_test
} // namespace qx::assets
