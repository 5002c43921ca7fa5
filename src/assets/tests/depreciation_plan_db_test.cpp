// SPDX-License-Identifier: GPL-3.0-or-later
// Depreciation plans through RV_STGenerujPlanAmortyzacyjny, instalment by
// instalment, on both engines: the methods, periods, seasons, suspension,
// the limit write-off and the one-grosz stops.
#include "assets/asset_procedures.h"
#include "assets/records.h"
#include "core/common/currency.h"
#include "platform/db/error.h"
#include "support/program_database.h"

namespace qx::assets {
namespace depreciation_plan_db_test {

using qx::db::Params;

struct Srodek {
    const char* wartosc;
    QDate przyjecie;
    int sposob = MetodaLiniowa;
    const char* stawka = "20";
    int okres = 1;
    int sezony = 4095;
    bool rocznego = true;
};

class DepreciationPlan : public qx::test::ProgramDatabaseTest {
protected:
    static qlonglong kwota(const char* t) { return Currency::parse(QString::fromLatin1(t))->raw(); }

    int dodaj(const Srodek& s)
    {
        const int id = ++ostatni_;
        edit().exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI,"
                                   " ODPIS_SEZONOWY, SEZONY, ODPIS_SEZONOWY_SPOSOB, LICZBA_PORZADKOWA)"
                                   " VALUES (?, 1, 'Maszyna', ?, ?, ?, ?, ?, ?)"),
                    Params(QVariantList{id, s.przyjecie, s.sposob, s.okres, s.sezony, s.rocznego ? 1 : 0, id}));
        operacja(id, s.przyjecie, OperacjaPrzyjecie, s.wartosc);
        stawka(id, s.przyjecie, s.stawka);
        return id;
    }
    void operacja(int id, const QDate& d, int rodzaj, const char* wartosc = "0")
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI)"
                                   " VALUES (?, ?, ?, ?)"),
                    Params(QVariantList{id, d, rodzaj, kwota(wartosc)}));
    }
    void stawka(int id, const QDate& od, const char* s)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK)"
                                   " VALUES (?, ?, ?, 10000)"),
                    Params(QVariantList{id, od, kwota(s)}));
    }
    int plan(int id, const QString& reszta = {})
    {
        auto r = edit().exec(QStringLiteral("exec RV_STGenerujPlanAmortyzacyjny %1, '18991230'").arg(id) + reszta);
        return r.value(QStringLiteral("COLUMN1")).toInt();
    }
    // The planned instalments as runs of equal amounts: "yyyy-MM NxA".
    QString raty(int id, QList<QDate>* miesiace = nullptr)
    {
        QStringList wynik;
        QString poprzednia;
        int ile = 0;
        QString poczatek;
        auto zamknij = [&] {
            if (ile)
                wynik << QStringLiteral("%1 %2x%3").arg(poczatek).arg(ile).arg(poprzednia);
        };
        for (auto r = edit().exec(QStringLiteral("SELECT DATA_OPERACJI, WARTOSC_OPERACJI FROM RV_ST_OPERACJA"
                                                 " WHERE ID_SRODKA = ? AND RODZAJ = 4 ORDER BY DATA_OPERACJI"),
                                  Params(QVariantList{id}));
             !r.eof(); r.next()) {
            const QDate d = r.value(0).toDate();
            EXPECT_EQ(d, KoniecMiesiaca(d));
            if (miesiace)
                *miesiace << d;
            const QString a = QString::number(-r.value(1).toLongLong() / 10000.0, 'f', 2);
            if (a != poprzednia) {
                zamknij();
                poprzednia = a;
                poczatek = d.toString(QStringLiteral("yyyy-MM"));
                ile = 0;
            }
            ++ile;
        }
        zamknij();
        return wynik.join(u' ');
    }
    qlonglong wartosc(const char* sql, int id)
    {
        return edit().exec(QString::fromLatin1(sql), Params(QVariantList{id})).value(0).toLongLong();
    }
    int ostatni_ = 0;
};

TEST_P(DepreciationPlan, GoldenPlansInstalmentByInstalment)
{
    struct Przypadek {
        const char* opis;
        Srodek srodek;
        const char* raty;
    } przypadki[] = {
        {"linear, February acceptance", {"60000", {2024, 2, 20}}, "2024-03 60x1000.00"},
        {"linear, the last takes the remainder", {"10000", {2023, 12, 5}, MetodaLiniowa, "14"},
         "2024-01 85x116.67 2031-02 1x83.05"},
        {"degressive, December acceptance", {"10000", {2023, 12, 5}, MetodaDegresywna, "14"},
         "2024-01 12x233.33 2025-01 12x168.00 2026-01 12x120.96 2027-01 31x116.67 2029-08 1x115.75"},
        {"degressive, May acceptance", {"10000", {2024, 5, 10}, MetodaDegresywna, "14"},
         "2024-06 7x233.33 2025-01 12x195.22 2026-01 12x140.56 2027-01 37x116.67 2030-02 1x20.54"},
        {"quarterly", {"12000", {2024, 4, 15}, MetodaLiniowa, "10", 2},
         "2024-06 1x200.00 2024-09 39x300.00 2034-06 1x100.00"},
        {"yearly", {"12000", {2024, 4, 15}, MetodaLiniowa, "10", 3},
         "2024-12 1x800.00 2025-12 9x1200.00 2034-12 1x400.00"},
        {"season IV-IX keeping the yearly amount", {"12000", {2024, 4, 15}, MetodaLiniowa, "10", 1, 0x1F8, true},
         "2024-05 60x200.00"},
        {"season IV-IX keeping the monthly amount", {"12000", {2024, 4, 15}, MetodaLiniowa, "10", 1, 0x1F8, false},
         "2024-05 120x100.00"},
        {"one-off", {"8000", {2024, 4, 15}, MetodaJednorazowa, "100"}, "2024-05 1x8000.00"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int id = dodaj(p.srodek);
        EXPECT_EQ(plan(id), 0);
        QList<QDate> m;
        EXPECT_EQ(raty(id, &m), QString::fromLatin1(p.raty));
        // The instalments sum to the base exactly and the running values end at 0.
        EXPECT_EQ(-wartosc("SELECT SUM(WARTOSC_OPERACJI) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 4", id),
                  kwota(p.srodek.wartosc));
        EXPECT_EQ(wartosc("SELECT MIN(SALDO) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?", id), 0);
        if (p.srodek.sezony != 4095)
            for (const QDate& d : m)
                EXPECT_TRUE(d.month() >= 4 && d.month() <= 9) << d.toString().toStdString();
    }
}

TEST_P(DepreciationPlan, YearsAndMethodsOfTheRows)
{
    const int liniowa = dodaj({"60000", {2024, 2, 20}});
    plan(liniowa);
    QStringList lata;
    for (auto r = edit().exec(QStringLiteral("SELECT DATA_OPERACJI, WARTOSC_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?"
                                             " AND RODZAJ = 4 ORDER BY DATA_OPERACJI"),
                              Params(QVariantList{liniowa}));
         !r.eof(); r.next()) {
        const QString rok = QString::number(r.value(0).toDate().year());
        if (lata.isEmpty() || !lata.last().startsWith(rok))
            lata << rok + u':' + u'0';
        const qlonglong suma = lata.last().section(u':', 1).toLongLong() - r.value(1).toLongLong() / 10000;
        lata.last() = rok + u':' + QString::number(suma);
    }
    EXPECT_EQ(lata.join(u' '), QStringLiteral("2024:10000 2025:12000 2026:12000 2027:12000 2028:12000 2029:2000"));

    // Degressive rows carry method 2 until the switch, then 1.
    const int degresywna = dodaj({"10000", {2023, 12, 5}, MetodaDegresywna, "14"});
    plan(degresywna);
    EXPECT_EQ(wartosc("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 4", degresywna), 68);
    EXPECT_EQ(wartosc("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND ID_METODY_AMORTYZACJI = 2", degresywna),
              36);
    // The default parameters the method needs went in "od początku".
    EXPECT_EQ(SprawdzCzySaMnozniki(edit(), degresywna, MetodaDegresywna), 0);
    EXPECT_EQ(wartosc("SELECT COUNT(*) FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE ID_SRODKA = ?", degresywna), 2);
    EXPECT_EQ(wartosc("SELECT WSPOLCZYNNIK FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE ID_SRODKA = ? AND ID_TYPU_AMORTYZACJI = 2",
                      degresywna),
              20000);
}

TEST_P(DepreciationPlan, LimitWriteOffInTheAcceptanceMonthThenLinearFromJanuary)
{
    const int id = dodaj({"80000", {2024, 4, 10}, MetodaPreferencyjnaLiniowa, "10"});
    EXPECT_EQ(plan(id, QStringLiteral(", 5000000, 1")), 0);
    EXPECT_EQ(raty(id), QStringLiteral("2024-04 1x50000.00 2025-01 44x666.67 2028-09 1x666.52"));
    EXPECT_EQ(wartosc("SELECT ID_METODY_AMORTYZACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 4"
                      " ORDER BY DATA_OPERACJI LIMIT 1",
                      id),
              3);
}

TEST_P(DepreciationPlan, ModernisationRaisesTheBaseFromTheNextMonth)
{
    const int id = dodaj({"60000", {2024, 2, 20}});
    operacja(id, {2025, 6, 10}, OperacjaModernizacja, "6000");
    plan(id);
    EXPECT_EQ(raty(id), QStringLiteral("2024-03 16x1000.00 2025-07 45x1100.00 2029-04 1x500.00"));
}

TEST_P(DepreciationPlan, NoInstalmentsWhileSuspended)
{
    const int id = dodaj({"60000", {2024, 2, 20}});
    operacja(id, {2024, 8, 15}, OperacjaZawieszenie);
    operacja(id, {2024, 11, 10}, OperacjaWznowienie);
    plan(id);
    QList<QDate> m;
    EXPECT_EQ(raty(id, &m), QStringLiteral("2024-03 60x1000.00"));
    EXPECT_TRUE(m.contains(QDate(2024, 8, 31)));
    for (int miesiac : {9, 10, 11})
        EXPECT_FALSE(m.contains(KoniecMiesiaca(QDate(2024, miesiac, 1)))) << miesiac;
    EXPECT_EQ(m.last(), QDate(2029, 5, 31));
    const DaneST d = PodajDaneST(edit(), id);
    EXPECT_EQ(d.Koniec, QDate(2029, 5, 31));
    EXPECT_EQ(d.NastepnaRata, Currency::fromWhole(1000));
    EXPECT_EQ(d.Wartosc, Currency::fromWhole(60000));
}

TEST_P(DepreciationPlan, OneGroszStops)
{
    // The first instalment below a grosz: an error, nothing written.
    const int maly = dodaj({"1", {2024, 2, 20}, MetodaLiniowa, "0.5"});
    operacja(maly, {2024, 3, 31}, OperacjaRataPlanowana, "-0.01");
    try {
        plan(maly);
        ADD_FAILURE() << "no error";
    } catch (const qx::db::DbError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("MALA_RATA"))) << e.what();
    }
    EXPECT_EQ(raty(maly), QStringLiteral("2024-03 1x0.01"));
    // A later one: the rows before stay and the result is -1.
    const int id = dodaj({"6000", {2024, 2, 20}});
    stawka(id, {2025, 1, 1}, "0.0001");
    EXPECT_EQ(plan(id), -1);
    EXPECT_EQ(raty(id), QStringLiteral("2024-03 10x100.00"));
}

TEST_P(DepreciationPlan, StartDateKeepsTheRowsBefore)
{
    const int id = dodaj({"60000", {2024, 2, 20}});
    plan(id);
    edit().exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 3 WHERE ID_SRODKA = ? AND RODZAJ = 4"
                               " AND DATA_OPERACJI < '2024-06-01'"),
                Params(QVariantList{id}));
    stawka(id, {2025, 1, 1}, "10");
    edit().exec(QStringLiteral("exec RV_STGenerujPlanAmortyzacyjny %1, '20250115'").arg(id));
    // 2024's planned rows stay; from 2025 half the amount.
    EXPECT_EQ(raty(id), QStringLiteral("2024-06 7x1000.00 2025-01 100x500.00"));
}

TEST_P(DepreciationPlan, RunningValuesInTheirOrder)
{
    const int id = dodaj({"1200", {2024, 1, 10}, MetodaLiniowa, "100"});
    operacja(id, {2024, 1, 31}, OperacjaRata, "-100");
    operacja(id, {2024, 1, 31}, OperacjaModernizacja, "600");
    operacja(id, {2024, 1, 31}, OperacjaZmniejszenie, "-300");
    edit().exec(QStringLiteral("exec RV_STObliczWartosci %1").arg(id));
    QStringList w;
    for (auto r = edit().exec(QStringLiteral("SELECT RODZAJ, WARTOSC_POCZATKOWA, WARTOSC_UMORZENIA, SALDO FROM RV_ST_OPERACJA"
                                             " WHERE ID_SRODKA = ? ORDER BY SALDO DESC"),
                              Params(QVariantList{id}));
         !r.eof(); r.next())
        w << QStringLiteral("%1:%2/%3/%4")
                 .arg(r.value(0).toInt())
                 .arg(r.value(1).toLongLong() / 10000)
                 .arg(r.value(2).toLongLong() / 10000)
                 .arg(r.value(3).toLongLong() / 10000);
    // Same day: acceptance, modernisation, decrease, then the instalment.
    EXPECT_EQ(w.join(u' '), QStringLiteral("2:1800/0/1800 9:1500/0/1500 3:1500/100/1400 1:1200/0/1200"));
    EXPECT_EQ(wartosc("SELECT WARTOSC_PRZYJECIA FROM RV_SRODEK_TRWALY WHERE ID = ?", id), 12000000);
}

INSTANTIATE_TEST_SUITE_P(Db, DepreciationPlan, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace depreciation_plan_db_test
} // namespace qx::assets
