// SPDX-License-Identifier: GPL-3.0-or-later
// The pay's rules of the years from 2019: the year's cap of the pension and
// disability base and the minimum wage beside the ZUS rates, income-tax
// scales that start within a year, the base of FP and FGŚP of a payroll
// line, the bills' FP below the minimum wage, and the rates and scales a
// new database holds.
#include "payroll/schema_steps.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include "schema_columns.h"
#include <QDate>

namespace qx::payroll {

namespace {

constexpr qint64 Jednostka = 10000;

// The ZUS rows of the years, by the regulations on the minimum wage and the
// ministers' notices of the cap (art. 19 ust. 10 of the social-insurance
// system act). A mid-year row carries on the rates in force before it.
struct RokZUS {
    QDate od;
    qint64 placaMinimalna;   // whole złoty
    qint64 limit;            // whole złoty
    bool kontynuacja;
};

const RokZUS LataZUS[] = {
    {{2021, 1, 1}, 2800, 157770, false}, {{2022, 1, 1}, 3010, 177660, false}, {{2023, 1, 1}, 3490, 208050, false},
    {{2023, 7, 1}, 3600, 208050, true},  {{2024, 1, 1}, 4242, 234720, false}, {{2024, 7, 1}, 4300, 234720, true},
    {{2025, 1, 1}, 4666, 260190, false},
};

// The rates of those years in percent x 10000: pension 19.52, disability
// 6.50 / 1.50, sickness 2.45, accident (up to 9 insured) 1.67, health 9
// (7.75 of it deducted from the tax until 2021), FP 2.45, FGŚP 0.10.
const char* const KolumnyZUS =
    "EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, CHOROBOWE, WYPADKOWE, ZDROWOTNE_P, ZDROWOTNE_O, FP, FGSP";

QVariantList stawkiZUS(const QDate& od)
{
    return {qlonglong(195200), qlonglong(65000), qlonglong(15000), qlonglong(24500), qlonglong(16700),
            qlonglong(90000),  qlonglong(od.year() < 2022 ? 77500 : 0),    qlonglong(24500), qlonglong(1000)};
}

const RokZUS* rokZUS(const QDate& data)
{
    const RokZUS* w = nullptr;
    for (const RokZUS& r : LataZUS)
        if (r.od <= data)
            w = &r;
    return w;
}

void latZUS(qx::db::Connection& c)
{
    for (const RokZUS& r : LataZUS) {
        if (!c.exec(QStringLiteral("select ID from RV_STAWKA_ZUS where DATA_OD = ?"), qx::db::Params(QVariantList{r.od}))
                 .eof())
            continue;
        QVariantList w = stawkiZUS(r.od);
        if (r.kontynuacja) {
            auto p = c.exec(QStringLiteral("select ") + QLatin1String(KolumnyZUS)
                                + QStringLiteral(" from RV_STAWKA_ZUS where DATA_OD < ? order by DATA_OD desc limit 1"),
                            qx::db::Params(QVariantList{r.od}));
            if (!p.eof())
                for (int i = 0; i < w.size(); ++i)
                    w[i] = qlonglong(p.value(i).toLongLong());
        }
        w.prepend(r.od);
        w << qlonglong(r.placaMinimalna * Jednostka) << qlonglong(r.limit * Jednostka);
        c.exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, ") + QLatin1String(KolumnyZUS)
                   + QStringLiteral(", PLACA_MINIMALNA, ROCZNY_LIMIT_PODSTAWY) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               qx::db::Params(w));
    }
    // The rows kept before: the minimum wage was never shown, the cap did
    // not exist.
    QList<std::pair<qint64, QDate>> wiersze;
    for (auto r = c.exec(QStringLiteral("select ID, DATA_OD from RV_STAWKA_ZUS where DATA_OD >= ? and DATA_OD <= ? and "
                                        "(PLACA_MINIMALNA = 0 or ROCZNY_LIMIT_PODSTAWY = 0)"),
                         qx::db::Params(QVariantList{LataZUS[0].od, QDate(2025, 12, 31)}));
         !r.eof(); r.next())
        wiersze.append({r.value(0).toLongLong(), r.value(1).toDate()});
    for (const auto& [id, od] : std::as_const(wiersze)) {
        const RokZUS* r = rokZUS(od);
        c.exec(QStringLiteral("update RV_STAWKA_ZUS set PLACA_MINIMALNA = case when PLACA_MINIMALNA = 0 then ? else "
                              "PLACA_MINIMALNA end, ROCZNY_LIMIT_PODSTAWY = case when ROCZNY_LIMIT_PODSTAWY = 0 then ? "
                              "else ROCZNY_LIMIT_PODSTAWY end where ID = ?"),
               qx::db::Params(QVariantList{qlonglong(r->placaMinimalna * Jednostka), qlonglong(r->limit * Jednostka),
                                           qlonglong(id)}));
    }
}

// The scales of art. 27 ust. 1 of the income-tax act as the payer applies
// them (art. 32), in grosze: the monthly reducing amount (1/12 of the
// year's, art. 32 ust. 3) and the brackets with their fixed amounts.
struct Prog {
    qint64 od, stawka, plus;
};
struct SkalaRoku {
    QDate od;
    qint64 kwotaZmniejszajaca;
    Prog progi[2];
};

const SkalaRoku Skale[] = {
    {{2019, 1, 1}, 4633, {{0, 18, 0}, {8552800, 32, 1539504}}},
    // 17 % from income of October 2019 (the act of 30 August 2019).
    {{2019, 10, 1}, 4376, {{0, 17, 0}, {8552800, 32, 1453976}}},
    {{2020, 1, 1}, 4376, {{0, 17, 0}, {8552800, 32, 1453976}}},
    {{2021, 1, 1}, 4376, {{0, 17, 0}, {8552800, 32, 1453976}}},
    {{2022, 1, 1}, 42500, {{0, 17, 0}, {12000000, 32, 1530000}}},
    // 12 % from income of July 2022 (the act of 9 June 2022, art. 23).
    {{2022, 7, 1}, 30000, {{0, 12, 0}, {12000000, 32, 1080000}}},
    {{2023, 1, 1}, 30000, {{0, 12, 0}, {12000000, 32, 1080000}}},
    {{2024, 1, 1}, 30000, {{0, 12, 0}, {12000000, 32, 1080000}}},
    {{2025, 1, 1}, 30000, {{0, 12, 0}, {12000000, 32, 1080000}}},
};

void skalePodatku(qx::db::Connection& c)
{
    for (const SkalaRoku& s : Skale) {
        if (!c.exec(QStringLiteral("select ID from RV_STAWKA_PD where ROK = ? and DATA_OD = ?"),
                    qx::db::Params(QVariantList{s.od.year(), s.od}))
                 .eof())
            continue;
        for (const Prog& p : s.progi)
            c.exec(QStringLiteral("insert into RV_STAWKA_PD (ROK, DATA_OD, WARTOSC_OD, STAWKA, WARTOSC_PLUS, "
                                  "KWOTA_ZMNIEJSZAJACA) values (?, ?, ?, ?, ?, ?)"),
                   qx::db::Params(QVariantList{s.od.year(), s.od, qlonglong(p.od * 100), qlonglong(p.stawka * Jednostka),
                                               qlonglong(p.plus * 100),
                                               qlonglong(p.od == 0 ? s.kwotaZmniejszajaca * 100 : 0)}));
    }
    // A scale kept before has no reducing amount yet: that of its date.
    for (const SkalaRoku& s : Skale) {
        const SkalaRoku* nastepna = &s + 1;
        const QDate koniec = nastepna < std::end(Skale) ? nastepna->od : QDate(2026, 1, 1);
        c.exec(QStringLiteral("update RV_STAWKA_PD set KWOTA_ZMNIEJSZAJACA = ? where WARTOSC_OD = 0 and "
                              "KWOTA_ZMNIEJSZAJACA = 0 and DATA_OD >= ? and DATA_OD < ?"),
               qx::db::Params(QVariantList{qlonglong(s.kwotaZmniejszajaca * 100), s.od, koniec}));
    }
}

// A year's brackets without a start date start with the year.
void poczatkiSkal(qx::db::Connection& c)
{
    QList<int> lata;
    for (auto r = c.exec(QStringLiteral("select distinct ROK from RV_STAWKA_PD where DATA_OD is null")); !r.eof(); r.next())
        lata << r.value(0).toInt();
    for (int rok : std::as_const(lata))
        if (rok >= 1 && rok <= 9999)
            c.exec(QStringLiteral("update RV_STAWKA_PD set DATA_OD = ? where ROK = ? and DATA_OD is null"),
                   qx::db::Params(QVariantList{QDate(rok, 1, 1), rok}));
}

// The bills' view as step 1215 made it, with FP only where the contractor's
// bills of the bill's month reach the minimum wage in force on its date
// (art. 104 ust. 1 of the employment-promotion act).
const char* const WidokZestawieniaFP =
    "CREATE VIEW RV_V_RACHUNKI_UMOWY_ZT AS SELECT x.ID, x.PRACOWNIK, x.NUMER, x.DATA_UMOWY, x.DATA_STARTOWA,"
    " CASE x.RODZAJ WHEN 1 THEN 'D' WHEN 2 THEN 'Z' END AS RODZAJ_UMOWY,"
    " CASE x.RODZAJ WHEN 1 THEN 'Zlecenie' WHEN 2 THEN 'O dzieło' END AS RODZAJ_UMOWY_NAZWA,"
    " x.RACHUNEK_NUMER, x.RACHUNEK_DATA, x.PLACA_ZASADNICZA, x.ZUSU, x.ZUSP, x.NALEZNOSC, x.ZALICZKA_NA_PODATEK,"
    " x.UBEZPIECZENIE_ZDROWOTNE_POBRANE, x.RACHUNEK_ZAKSIEGOWANY, x.EKWIWALENT, x.BRAK_FP, x.POTRACENIA,"
    " x.ID_PRACOWNIKA, x.ID_UMOWY, x.ID_FIRMY, x.BRUTTO, x.KOSZT_UZYSKANIA, x.NA_KONTO_OSOBISTE, x.SEP, x.SEU,"
    " x.SRP, x.SRU, x.SCU, x.SWP, x.PUCW, x.PUER, x.POOP, x.PUZD, x.PRZELEW, x.STAWKA_PODATKOWA AS STAWKA_PODATKU,"
    " x.UBEZPIECZENIE_ZDROWOTNE_ODLICZONE, x.ODLICZENIE_OD_PODATKU, x.STAWKA_PODATKOWA,"
    " x.ZALICZKA_NA_PODATEK AS PODATEK, x.NALEZNOSC AS DO_WYPLATY, x.PUER AS PODSTAWA_FP_FGSP,"
    " COALESCE(x.FP, 0) AS FP, COALESCE(x.FGSP, 0) AS FGSP, x.BRAK_FGSP, x.ZUSU + x.ZUSP AS RAZEM_ZB,"
    " x.UBEZPIECZENIE_ZDROWOTNE_POBRANE AS RAZEM_ZD,"
    " CASE WHEN x.BRAK_FP = 1 OR COALESCE(x.PODSTAWA_MIESIACA, 0) < COALESCE(x.PLACA_MINIMALNA, 0) THEN 0"
    " ELSE COALESCE(RV_KwotaZeStawki(x.PUER, x.FP), 0) END AS KWOTA_FP,"
    " CASE WHEN x.BRAK_FGSP = 1 THEN 0 ELSE COALESCE(RV_KwotaZeStawki(x.PUER, x.FGSP), 0) END AS KWOTA_FGSP,"
    " x.ZUSU + x.ZUSP + x.UBEZPIECZENIE_ZDROWOTNE_POBRANE"
    " + CASE WHEN x.BRAK_FP = 1 OR COALESCE(x.PODSTAWA_MIESIACA, 0) < COALESCE(x.PLACA_MINIMALNA, 0) THEN 0"
    " ELSE COALESCE(RV_KwotaZeStawki(x.PUER, x.FP), 0) END"
    " + CASE WHEN x.BRAK_FGSP = 1 THEN 0 ELSE COALESCE(RV_KwotaZeStawki(x.PUER, x.FGSP), 0) END AS RAZEM_ZD_FPFGSP,"
    " CASE WHEN x.RACHUNEK_ZAKSIEGOWANY = 1 THEN 'Tak' ELSE 'Nie' END AS ZAKSIEGOWANY_TXT"
    " FROM (SELECT p.*, u.ID AS ID_UMOWY, u.NUMER, u.ID_FIRMY, u.DATA_UMOWY, u.DATA_STARTOWA,"
    " u.RODZAJ_UMOWY AS RODZAJ, u.STAWKA_PODATKOWA,"
    " COALESCE(pr.NAZWISKO, '') || ' ' || COALESCE(pr.IMIE_1, '') AS PRACOWNIK,"
    " (SELECT z.FP FROM RV_STAWKA_ZUS z WHERE z.DATA_OD <= p.RACHUNEK_DATA ORDER BY z.DATA_OD DESC LIMIT 1) AS FP,"
    " (SELECT z.FGSP FROM RV_STAWKA_ZUS z WHERE z.DATA_OD <= p.RACHUNEK_DATA ORDER BY z.DATA_OD DESC LIMIT 1) AS FGSP,"
    " (SELECT z.PLACA_MINIMALNA FROM RV_STAWKA_ZUS z WHERE z.DATA_OD <= p.RACHUNEK_DATA"
    " ORDER BY z.DATA_OD DESC LIMIT 1) AS PLACA_MINIMALNA,"
    " (SELECT SUM(q.PUER) FROM RV_POZYCJA_LISTY_PLAC q WHERE q.ID_PRACOWNIKA = p.ID_PRACOWNIKA"
    " AND q.TYP_NAGLOWKA = 2 AND q.RACHUNEK_DATA >= RV_BeginOfMonth(p.RACHUNEK_DATA)"
    " AND q.RACHUNEK_DATA <= RV_EndOfMonth(p.RACHUNEK_DATA)) AS PODSTAWA_MIESIACA"
    " FROM RV_POZYCJA_LISTY_PLAC p JOIN RV_UMOWA u ON u.ID = p.ID_NAGLOWKA"
    " LEFT JOIN PRACOWNIK pr ON pr.ID_PRACOWNIKA = u.ID_PRACOWNIKA"
    " WHERE p.TYP_NAGLOWKA = 2) x";

} // namespace

void addYearlyRuleSteps(qx::schema::StepRegistry& steps)
{
    constexpr const char* Kwota = "BIGINT NOT NULL DEFAULT 0";
    // A line's FP and FGŚP base was its pension base so far.
    steps.add({1260, QStringLiteral("Roczny limit podstawy, skale podatku od daty, podstawa FP i FGŚP pozycji"),
               dodajKolumny("RV_STAWKA_ZUS", {{"ROCZNY_LIMIT_PODSTAWY", Kwota}}) + u';'
                   + dodajKolumny("RV_STAWKA_PD", {{"DATA_OD", "DATE"}, {"KWOTA_ZMNIEJSZAJACA", Kwota}}) + u';'
                   + dodajKolumny("RV_POZYCJA_LISTY_PLAC", {{"PODSTAWA_FUNDUSZY", Kwota}})
                   + QStringLiteral(";UPDATE RV_POZYCJA_LISTY_PLAC SET PODSTAWA_FUNDUSZY = PUER WHERE TYP_NAGLOWKA = 1"),
               {}, {}, poczatkiSkal});
    // The year's earlier pension bases are summed from the employee's
    // index too, and a contractor's bills of a month from one of their own.
    steps.add({1261, QStringLiteral("Indeksy podstaw pozycji list płac i rachunków pracownika"), {},
               QStringLiteral("DROP INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP;"
                              "CREATE INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP ON RV_POZYCJA_LISTY_PLAC "
                              "(ID_PRACOWNIKA, TYP_NAGLOWKA, ID_NAGLOWKA, BRUTTO, SEU, SRU, SCU, KOSZT_UZYSKANIA, PUER, "
                              "PODSTAWA_FUNDUSZY);"
                              "CREATE INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_RACHUNEK ON RV_POZYCJA_LISTY_PLAC "
                              "(ID_PRACOWNIKA, TYP_NAGLOWKA, RACHUNEK_DATA, PUER)"),
               QStringLiteral("DROP INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP;"
                              "CREATE INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP ON RV_POZYCJA_LISTY_PLAC "
                              "(ID_PRACOWNIKA, TYP_NAGLOWKA, ID_NAGLOWKA) INCLUDE (BRUTTO, SEU, SRU, SCU, KOSZT_UZYSKANIA, "
                              "PUER, PODSTAWA_FUNDUSZY);"
                              "CREATE INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_RACHUNEK ON RV_POZYCJA_LISTY_PLAC "
                              "(ID_PRACOWNIKA, TYP_NAGLOWKA, RACHUNEK_DATA) INCLUDE (PUER)"),
               {}});
    steps.add({1262, QStringLiteral("Fundusz Pracy rachunków od płacy minimalnej"),
               QStringLiteral("DROP VIEW RV_V_RACHUNKI_UMOWY_ZT;") + QString::fromUtf8(WidokZestawieniaFP), {}, {}, {}});
    steps.add({1263, QStringLiteral("Stawki ZUS, płace minimalne i skale podatku lat 2019-2025"), {}, {}, {},
               [](qx::db::Connection& c) {
                   latZUS(c);
                   skalePodatku(c);
               }});
}

} // namespace qx::payroll
