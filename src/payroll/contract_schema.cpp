// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll line and contract bill row, the contract's own columns, and the
// views the contracts' and bills' lists and reports read.
#include "payroll/schema_steps.h"
#include "schema_columns.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <QStringList>

namespace qx::payroll {

namespace {

// Being NOT NULL with a default, the column fills existing rows with 0 when added, and sums such
// as BRUTTO + EKWIWALENT cannot turn null because of it.
constexpr const char* Kwota = "BIGINT NOT NULL DEFAULT 0";
constexpr const char* Flaga = "SMALLINT NOT NULL DEFAULT 0";
constexpr const char* Liczba = "INTEGER NOT NULL DEFAULT 0";

// Every column of a payroll line and of a contract bill besides those of
// steps 1209 and 1212; amounts and the six rates in 1/10000.
QString kolumnyPozycji()
{
    // Payroll lines and contract bills share this table, told apart by TYP_NAGLOWKA, so each kind
    // carries columns that only the other uses and leaves them at their defaults. The RACHUNEK_
    // rate columns keep the rates a bill was made with; since they cannot be null, the <> tests in
    // RachunkiZInnymiStawkami give a definite answer for each of them. The text added behind
    // starts with a semicolon to part it from the column statements.
    return dodajKolumny("RV_POZYCJA_LISTY_PLAC",
                        {{"PLACA_ZASADNICZA", Kwota},
                         {"PREMIA_MIESIECZNA", Kwota},
                         {"PREMIA_INNA_KWOTA", Kwota},
                         {"PREMIA_INNA_KOD", "VARCHAR(2)"},
                         {"PREMIA_INNA_OD", "DATE"},
                         {"PREMIA_INNA_DO", "DATE"},
                         {"PRACA_GODZINOWA_STAWKA", Kwota},
                         {"PRACA_GODZINOWA_ILOSC", Liczba},
                         {"PRACA_GODZINOWA_KWOTA", Kwota},
                         {"URLOP_WYPOCZYNKOWY_KWOTA", Kwota},
                         {"URLOP_WYPOCZYNKOWY_ILOSC", Liczba},
                         {"DNI_OBOWIAZKOWE", Liczba},
                         {"DNI_PRZEPRACOWANE", Liczba},
                         {"SKLADNIK_NIE_OBJETY_ZUS", Kwota},
                         {"ZASILKI_RODZINNE_KWOTA", Kwota},
                         {"ZASILKI_RODZINNE_ILOSC", Liczba},
                         {"ZASILKI_PIELEGNACYJNE_KWOTA", Kwota},
                         {"ZASILKI_PIELEGNACYJNE_ILOSC", Liczba},
                         {"ZASILEK_WYCHOWAWCZY", Kwota},
                         {"OBNIZENIE_PODSTAWY_ZASTOSUJ", Flaga},
                         {"OBNIZENIE_PODSTAWY_PRZEKAZAL", Liczba},
                         {"OBNIZENIE_PODSTAWY_KWOTA", Kwota},
                         {"KOSZT_UZYSKANIA", Kwota},
                         {"ODLICZENIE_OD_PODATKU", Kwota},
                         {"ZALICZKA_NA_PODATEK", Kwota},
                         {"UBEZPIECZENIE_ZDROWOTNE_POBRANE", Kwota},
                         {"UBEZPIECZENIE_ZDROWOTNE_ODLICZONE", Kwota},
                         {"EKWIWALENT", Kwota},
                         {"POTRACENIA", Kwota},
                         {"NA_KONTO_OSOBISTE", Kwota},
                         {"NA_KONTO_WSZYSTKO", Flaga},
                         {"PIT4_KWOTA1", Kwota},
                         {"PIT4_KWOTA2", Kwota},
                         {"PIT4_KWOTA3", Kwota},
                         {"PIT4_KWOTA4", Kwota},
                         {"PIT4_KWOTA5", Kwota},
                         {"ZUSU", Kwota},
                         {"ZUSP", Kwota},
                         {"BRUTTO", Kwota},
                         {"PUCW", Kwota},
                         {"POOP", Kwota},
                         {"PUZD", Kwota},
                         {"NALEZNOSC", Kwota},
                         {"OBLICZAJ_AUTOMATYCZNIE", Flaga},
                         {"BRAK_FP", Flaga},
                         {"BRAK_FGSP", Flaga},
                         {"STAWKA_PODATKU", Kwota},
                         {"STAWKA_WYMUSZONA", Flaga},
                         {"KOREKTA", Flaga},
                         {"PRZELEW", Flaga},
                         {"RACHUNEK_NUMER", "VARCHAR(30)"},
                         {"RACHUNEK_E", Kwota},
                         {"RACHUNEK_RP", Kwota},
                         {"RACHUNEK_RU", Kwota},
                         {"RACHUNEK_C", Kwota},
                         {"RACHUNEK_W", Kwota},
                         {"RACHUNEK_Z", Kwota},
                         {"RACHUNEK_ZAKSIEGOWANY", Flaga}})
           // The employee's lines by kind replace the index on the employee alone.
           + QStringLiteral(";DROP INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK"
                            ";CREATE INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP ON RV_POZYCJA_LISTY_PLAC "
                            "(ID_PRACOWNIKA, TYP_NAGLOWKA)");
}

QString kolumnyUmowy()
{
    // Contracts that exist before the step get these defaults. A RODZAJ_UMOWY of 1 makes them
    // "Zlecenie" in RV_V_RACHUNKI_UMOWY_ZT, and one instalment is assumed. The period and the
    // texts may stay null, so readers have to allow for that.
    return dodajKolumny("RV_UMOWA", {{"OKRES_OD", "DATE"},
                                     {"OKRES_DO", "DATE"},
                                     {"RODZAJ_UMOWY", "INTEGER NOT NULL DEFAULT 1"},
                                     {"KOSZTY_UZYSKANIA", Kwota},
                                     {"KOSZTY_UZYSKANIA_KWOTA", Kwota},
                                     {"STAWKA_PODATKOWA", Kwota},
                                     {"RODZAJ_DOCHODU", "INTEGER NOT NULL DEFAULT 1"},
                                     {"TRESC", "VARCHAR(2000)"},
                                     {"INNE_POSTANOWIENIA", "VARCHAR(4000)"},
                                     {"KOD_TYTULU_UBEZPIECZENIA", "VARCHAR(6)"},
                                     {"EMERYTALNE", Flaga},
                                     {"CHOROBOWE", Flaga},
                                     {"RENTOWE", Flaga},
                                     {"WYPADKOWE", Flaga},
                                     {"ZDROWOTNE", Flaga},
                                     {"SPOSOB_PLATNOSCI", "INTEGER NOT NULL DEFAULT 1"},
                                     {"KWOTA", Kwota},
                                     {"DO_UMOWY", "SMALLINT NOT NULL DEFAULT 1"},
                                     {"PODATEK_ZRYCZALTOWANY", Flaga},
                                     {"ILOSC_RAT", "INTEGER NOT NULL DEFAULT 1"},
                                     {"DATA_STARTOWA", "DATE"},
                                     {"NA_KONTO", Flaga},
                                     {"BRAK_FP", Flaga},
                                     {"BRAK_FGSP", Flaga},
                                     {"REPREZENTANT", "VARCHAR(100)"}});
}

// A rate's share of an amount (amount x rate / 100, both in 1/10000) to the
// grosz, half away from zero; in 1/10000.
QVariant kwotaZeStawki(const QVariantList& a)
{
    // A null amount or rate gives a null result, the same as STRICT does in the SQL form. The view
    // then turns it into 0 with COALESCE.
    if (a.value(0).isNull() || a.value(1).isNull())
        return {};
    // Both factors are scaled by 10000 and the rate is a percentage, so 100000000 units of the
    // product make one grosz. The product has to fit in 64 bits.
    const qint64 iloczyn = a.value(0).toLongLong() * a.value(1).toLongLong();
    // Adding half of the divisor rounds to the nearest grosz. For 100.20 at 2.5% the product is
    // 1002000 x 25000 = 25050000000, or 250.5 grosze, which becomes 251. Integer division cuts
    // towards zero, so a negative product is negated, rounded and negated back; -250.5 then gives
    // -251, the mirror of the positive case.
    const qint64 grosze = iloczyn >= 0 ? (iloczyn + 50000000) / 100000000 : -((-iloczyn + 50000000) / 100000000);
    // One grosz is 100 units of 1/10000, so 251 grosze come back as 25100, meaning 2.51.
    return qlonglong(grosze * 100);
}

// One row for each contract bill. The filters take their captions, codes and dates from here by
// column name, so renaming a column breaks their queries. The left join keeps a bill whose
// employee is not found, and COALESCE is needed because joining text with a null gives null, which
// would lose the whole name. The name is looked up through the contract's employee, while
// ID_PRACOWNIKA is the bill line's own.
const char* const WidokRachunkow =
    "CREATE VIEW RV_V_RACHUNKI_UMOWY_Z AS SELECT p.ID, u.ID AS ID_UMOWY, u.NUMER, u.ID_FIRMY, u.DATA_UMOWY,"
    " COALESCE(pr.NAZWISKO, '') || ' ' || COALESCE(pr.IMIE_1, '') AS PRACOWNIK, p.ID_PRACOWNIKA,"
    " p.RACHUNEK_NUMER, p.RACHUNEK_DATA"
    " FROM RV_POZYCJA_LISTY_PLAC p JOIN RV_UMOWA u ON u.ID = p.ID_NAGLOWKA"
    " LEFT JOIN PRACOWNIK pr ON pr.ID_PRACOWNIKA = u.ID_PRACOWNIKA"
    " WHERE p.TYP_NAGLOWKA = 2";

// The bills are summed by contract in the subselect before the join, so each contract meets at
// most one row of totals. A contract without bills stays in the view, with totals of 0 from
// COALESCE. The casts bring PostgreSQL's numeric sums back to BIGINT, the type of the amount
// columns. The condition on TYP_NAGLOWKA stands inside the subselect, as payroll lines must be
// left out before the grouping.
const char* const WidokUmow =
    "CREATE VIEW RV_V_UMOWA AS SELECT u.ID, u.NUMER, u.DATA_UMOWY, pr.NAZWISKO, pr.IMIE_1, u.KWOTA,"
    " COALESCE(s.KWOTA_RAZEM, 0) AS KWOTA_RAZEM, COALESCE(s.ZALICZKA_RAZEM, 0) AS ZALICZKA_RAZEM,"
    " COALESCE(s.NALEZNOSC_RAZEM, 0) AS NALEZNOSC_RAZEM, u.OKRES_OD, u.OKRES_DO, u.ID_PRACOWNIKA,"
    " u.KOD_TYTULU_UBEZPIECZENIA, u.ID_FIRMY, u.RODZAJ_UMOWY"
    " FROM RV_UMOWA u LEFT JOIN PRACOWNIK pr ON pr.ID_PRACOWNIKA = u.ID_PRACOWNIKA"
    " LEFT JOIN (SELECT ID_NAGLOWKA, CAST(SUM(PLACA_ZASADNICZA) AS BIGINT) AS KWOTA_RAZEM,"
    " CAST(SUM(ZALICZKA_NA_PODATEK) AS BIGINT) AS ZALICZKA_RAZEM, CAST(SUM(NALEZNOSC) AS BIGINT) AS NALEZNOSC_RAZEM"
    " FROM RV_POZYCJA_LISTY_PLAC WHERE TYP_NAGLOWKA = 2 GROUP BY ID_NAGLOWKA) s ON s.ID_NAGLOWKA = u.ID";

// The funds' rates are those in force on the bill's date.
const char* const WidokZestawienia =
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
    " CASE WHEN x.BRAK_FP = 1 THEN 0 ELSE COALESCE(RV_KwotaZeStawki(x.PUER, x.FP), 0) END AS KWOTA_FP,"
    " CASE WHEN x.BRAK_FGSP = 1 THEN 0 ELSE COALESCE(RV_KwotaZeStawki(x.PUER, x.FGSP), 0) END AS KWOTA_FGSP,"
    " x.ZUSU + x.ZUSP + x.UBEZPIECZENIE_ZDROWOTNE_POBRANE"
    " + CASE WHEN x.BRAK_FP = 1 THEN 0 ELSE COALESCE(RV_KwotaZeStawki(x.PUER, x.FP), 0) END"
    " + CASE WHEN x.BRAK_FGSP = 1 THEN 0 ELSE COALESCE(RV_KwotaZeStawki(x.PUER, x.FGSP), 0) END AS RAZEM_ZD_FPFGSP,"
    " CASE WHEN x.RACHUNEK_ZAKSIEGOWANY = 1 THEN 'Tak' ELSE 'Nie' END AS ZAKSIEGOWANY_TXT"
    " FROM (SELECT p.*, u.ID AS ID_UMOWY, u.NUMER, u.ID_FIRMY, u.DATA_UMOWY, u.DATA_STARTOWA,"
    " u.RODZAJ_UMOWY AS RODZAJ, u.STAWKA_PODATKOWA,"
    " COALESCE(pr.NAZWISKO, '') || ' ' || COALESCE(pr.IMIE_1, '') AS PRACOWNIK,"
    " (SELECT z.FP FROM RV_STAWKA_ZUS z WHERE z.DATA_OD <= p.RACHUNEK_DATA ORDER BY z.DATA_OD DESC LIMIT 1) AS FP,"
    " (SELECT z.FGSP FROM RV_STAWKA_ZUS z WHERE z.DATA_OD <= p.RACHUNEK_DATA ORDER BY z.DATA_OD DESC LIMIT 1) AS FGSP"
    " FROM RV_POZYCJA_LISTY_PLAC p JOIN RV_UMOWA u ON u.ID = p.ID_NAGLOWKA"
    " LEFT JOIN PRACOWNIK pr ON pr.ID_PRACOWNIKA = u.ID_PRACOWNIKA"
    " WHERE p.TYP_NAGLOWKA = 2) x";

} // namespace

// Registers the rounding function and adds the schema steps for contracts and their bills. The
// order matters: the columns of 1213 and the function of 1214 must be there before the views of
// 1215 that use them, and 1217 drops and rebuilds the index that 1213 creates.
void addContractSteps(qx::schema::StepRegistry& steps)
{
    // Holds the same calculation twice, as the C++ function and as the PostgreSQL definition, and
    // the two must give equal results to the grosz. The SQL form also splits by sign, because
    // BIGINT division cuts towards zero there too. Its final "* 100" applies to the result of the
    // whole CASE, so both branches are turned from grosze into 1/10000. The 2 is the number of
    // arguments kwotaZeStawki reads.
    qx::db::FunctionRegistry::instance().add(
        {QStringLiteral("RV_KwotaZeStawki"), 2, kwotaZeStawki,
         QStringLiteral("CREATE OR REPLACE FUNCTION RV_KwotaZeStawki(k BIGINT, s BIGINT) RETURNS BIGINT "
                        "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                        "$$ SELECT CASE WHEN k * s >= 0 THEN (k * s + 50000000) / 100000000 "
                        "ELSE -((-(k * s) + 50000000) / 100000000) END * 100 $$")});
    // Neither text ends with a semicolon of its own, so one is put between them to keep the last
    // statement for the lines apart from the first for the contracts.
    steps.add({1213, QStringLiteral("Pozycje list płac i rachunki umów, dane umów"),
               kolumnyPozycji() + u';' + kolumnyUmowy(), {}, {}, {}});
    // The step has no SQL text and does its work in the callback. It has to come before the views,
    // since PostgreSQL looks up the functions a view calls when the view is created.
    steps.add({1214, QStringLiteral("Funkcja RV_KwotaZeStawki"), {}, {}, {}, [](qx::db::Connection& c) {
                   // The name must match the entry registered above, which holds the definition.
                   qx::schema::createPostgresFunctions(c, {QStringLiteral("RV_KwotaZeStawki")});
               }});
    // RV_V_RACHUNKI_UMOWY_ZT takes p.* in its inner select, and PostgreSQL fixes that list when
    // the view is created, so a column added to the table later does not show up by itself. For
    // each fund it picks the rate with the latest DATA_OD not after the bill's date; if there is
    // none, or the bill is marked BRAK_FP or BRAK_FGSP, that fund's amount is 0. The total
    // RAZEM_ZD_FPFGSP repeats both expressions, because a select list cannot refer to its own
    // aliases; a change to one has to be made in both places.
    steps.add({1215, QStringLiteral("Widoki umów i rachunków"),
               QString::fromUtf8(WidokRachunkow) + u';' + QString::fromUtf8(WidokUmow) + u';'
                   + QString::fromUtf8(WidokZestawienia),
               {}, {}, {}});
    // The bills list walks the firm's contracts by number and stops after
    // its first page, instead of sorting all of the firm's bills.
    steps.add({1216, QStringLiteral("Indeks numerów umów firmy"),
               QStringLiteral("CREATE INDEX IX_UMOWA_FIRMA_NUMER ON RV_UMOWA (ID_FIRMY, NUMER)"), {}, {}, {}});
    // An employee's earlier lines are summed from the index alone: in a
    // large office his lines lie one to a page of the table.
    steps.add({1217, QStringLiteral("Indeks kwot pozycji list płac pracownika"), {},
               QStringLiteral("DROP INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP;"
                              "CREATE INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP ON RV_POZYCJA_LISTY_PLAC "
                              "(ID_PRACOWNIKA, TYP_NAGLOWKA, ID_NAGLOWKA, BRUTTO, SEU, SRU, SCU, KOSZT_UZYSKANIA)"),
               QStringLiteral("DROP INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP;"
                              "CREATE INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP ON RV_POZYCJA_LISTY_PLAC "
                              "(ID_PRACOWNIKA, TYP_NAGLOWKA, ID_NAGLOWKA) INCLUDE (BRUTTO, SEU, SRU, SCU, KOSZT_UZYSKANIA)"),
               {}});
}

} // namespace qx::payroll
