// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/schema_steps.h"
#include "schema_columns.h"
#include "schema/schema.h"

namespace qx::payroll {

namespace {

// The employee's personal data the card keeps (the shared table's names).
QString kolumnyPracownika()
{
    return dodajKolumny("PRACOWNIK", {{"NAZWISKO_RODOWE", "VARCHAR(40)"},
                                      {"IMIE_2", "VARCHAR(30)"},
                                      {"IMIE_OJCA", "VARCHAR(30)"},
                                      {"IMIE_MATKI", "VARCHAR(30)"},
                                      {"NAZWISKO_MATKI", "VARCHAR(40)"},
                                      {"MIEJSCE_URODZ", "VARCHAR(20)"},
                                      {"RV_DATA_URODZENIA", "DATE"},
                                      {"PLEC", "VARCHAR(10)"},
                                      {"PESEL", "VARCHAR(11)"},
                                      {"NIP", "VARCHAR(13)"},
                                      {"DOWOD", "VARCHAR(20)"},
                                      {"WYDANY", "VARCHAR(50)"},
                                      {"RV_DATA_WYDANIA", "DATE"},
                                      {"PASZPORT", "VARCHAR(20)"},
                                      {"RV_OBYWATELSTWO", "VARCHAR(199)"},
                                      {"RV_KOD_OBYWATELSTWA", "VARCHAR(199)"},
                                      {"RV_TYP_EWIDENCJI", "INTEGER NOT NULL DEFAULT 0"},
                                      {"SEMAFOR", "INTEGER NOT NULL DEFAULT 0"},
                                      {"ID_UZYTKOWNIKA", "INTEGER NOT NULL DEFAULT 0"},
                                      {"DOS_KOD", "VARCHAR(10)"},
                                      {"STATUS", "INTEGER NOT NULL DEFAULT 0"}})
           + QStringLiteral(";CREATE INDEX IX_PRACOWNIK_FIRMA ON PRACOWNIK (ID_FIRMY, NR_EWIDENCYJNY)");
}

// The employee's ZUS data besides the employment dates of step 1200.
QString kolumnyDanychZUS()
{
    return dodajKolumny("RV_DANE_PRACOWNIKA", {{"TYTUL_UBEZPIECZENIA_KOD", "VARCHAR(6)"},
                                               {"NIEPELNOSPRAWNY_OD", "DATE"},
                                               {"NIEPELNOSPRAWNY_DO", "DATE"},
                                               {"WYMIAR_1", "INTEGER NOT NULL DEFAULT 1"},
                                               {"WYMIAR_2", "INTEGER NOT NULL DEFAULT 1"},
                                               {"OSPOLECZNE_DATA", "DATE"},
                                               {"OEMERYTALNE", "SMALLINT NOT NULL DEFAULT 0"},
                                               {"OCHOROBOWE", "SMALLINT NOT NULL DEFAULT 0"},
                                               {"ORENTOWE", "SMALLINT NOT NULL DEFAULT 0"},
                                               {"OWYPADKOWE", "SMALLINT NOT NULL DEFAULT 0"},
                                               {"OZDROWOTNE_DATA", "DATE"},
                                               {"DEMERYTALNE_DATA", "DATE"},
                                               {"DRENTOWE_DATA", "DATE"},
                                               {"DCHOROBOWE_DATA", "DATE"},
                                               {"DZDROWOTNE_DATA", "DATE"},
                                               {"ZDROWOTNE_SKLADKA", "BIGINT NOT NULL DEFAULT 0"},
                                               {"OBYWATELSTWO", "VARCHAR(30)"},
                                               {"CUDZOZIEMIEC1", "SMALLINT NOT NULL DEFAULT 0"},
                                               {"CUDZOZIEMIEC2", "SMALLINT NOT NULL DEFAULT 0"},
                                               {"ZUA_DATA", "DATE"},
                                               {"ZZA_DATA", "DATE"},
                                               {"POKREWIENSTWO_KOD", "VARCHAR(2)"},
                                               {"WSPOLNE_GOSPODARSTWO", "SMALLINT NOT NULL DEFAULT 0"},
                                               {"NIEZDOLNOSC_KOD", "VARCHAR(2)"},
                                               {"NIEZDOLNOSC_OD", "DATE"},
                                               {"NIEZDOLNOSC_DO", "DATE"},
                                               {"ZAWOD_KOD", "VARCHAR(7)"},
                                               {"PRACA_GORNICZA_KOD", "VARCHAR(2)"},
                                               {"PRACA_GORNICZA_OD", "DATE"},
                                               {"PRACA_GORNICZA_DO", "DATE"},
                                               {"WYKSZTALCENIE_KOD", "VARCHAR(2)"},
                                               {"PRACA_SZCZEGOLNA_KOD", "VARCHAR(9)"},
                                               {"PRACA_SZCZEGOLNA_OD", "DATE"},
                                               {"PRACA_SZCZEGOLNA_DO", "DATE"},
                                               {"KASA_KOD", "VARCHAR(3)"},
                                               {"KASA_NAZWA", "VARCHAR(30)"},
                                               {"KASA_DATA", "DATE"},
                                               {"WYREJESTROWANIE_TYP", "INTEGER NOT NULL DEFAULT 0"},
                                               {"ZWUA_DATA", "DATE"},
                                               {"WEMERYTALNE_DATA", "DATE"},
                                               {"WEMERYTALNE_KOD", "VARCHAR(3)"},
                                               {"WRENTOWE_DATA", "DATE"},
                                               {"WRENTOWE_KOD", "VARCHAR(3)"},
                                               {"WCHOROBOWE_DATA", "DATE"},
                                               {"WCHOROBOWE_KOD", "VARCHAR(3)"},
                                               {"WWYPADKOWE_DATA", "DATE"},
                                               {"WWYPADKOWE_KOD", "VARCHAR(3)"},
                                               {"WZDROWOTNE_DATA", "DATE"},
                                               {"WZDROWOTNE_KOD", "VARCHAR(3)"},
                                               {"WKONTYNUACJA_DATA", "DATE"},
                                               {"WKONTYNUACJA_KOD", "VARCHAR(6)"}});
}

// The ZUS codes the pickers offer: only those the program itself names.
struct KodZUS {
    int rodzaj;
    const char* kod;
    const char* opis;
};
const KodZUS KodyZUS[] = {
    {6, "311", "Zasiłek macierzyński"},
    {6, "312", "Zasiłek opiekuńczy"},
    {6, "313", "Zasiłek chorobowy I"},
    {6, "314", "Zasiłek chorobowy II"},
    {6, "319", "zasiłek macierzyński z ub. chorob. I"},
    {6, "321", "Świadczenie rehabilitacyjne I"},
    {6, "322", "Świadczenie rehabilitacyjne II"},
    {6, "323", "Wyrównanie świadcz. rehab. I"},
    {6, "324", "Wyrównanie świadcz. rehab. II"},
    {6, "325", "zasiłek macierzyński z ub. chorob. II"},
    {6, "327", "zasiłek macierzyński z ub. chorob. III"},
    {6, "331", ""},
    {6, "332", ""},
    {6, "333", ""},
    {6, "334", ""},
    {6, "335", ""},
    {6, "336", ""},
    {6, "337", ""},
    {6, "338", ""},
    {6, "350", "Inne świadczenia i przerwy"},
    {10, "011000", ""},
    {2, "01", ""},
    {10, "100", ""},
};

void wstawKodyZUS(qx::db::Connection& c)
{
    for (const KodZUS& k : KodyZUS)
        c.exec(QStringLiteral("INSERT INTO RV_SLOWNIK_KODOW_ZUS (RODZAJ, KOD, OPIS) VALUES (?, ?, ?)"),
               qx::db::Params(QVariantList{k.rodzaj, QString::fromLatin1(k.kod), QString::fromUtf8(k.opis)}));
}

} // namespace

void addEmployeeSteps(qx::schema::StepRegistry& steps)
{
    steps.add({1207, QStringLiteral("Dane osobowe pracownika"), kolumnyPracownika(), {},
               // The register number takes 30 characters (SQLite keeps any length).
               kolumnyPracownika() + QStringLiteral(";ALTER TABLE PRACOWNIK ALTER COLUMN NR_EWIDENCYJNY TYPE VARCHAR(30)"),
               {}});
    steps.add({1208, QStringLiteral("Dane pracownika do ZUS"), kolumnyDanychZUS(), {}, {}, {}});
    // Notes, the payroll lines' employee (enough for the employee's
    // delete check and "Pokaż") and the contract's employee.
    steps.add({1209, QStringLiteral("Notatki pracownika, pracownicy list płac i umów"),
               QStringLiteral("CREATE TABLE RV_PRACOWNIK_NOTATKI ("
                              " ID INTEGER NOT NULL PRIMARY KEY,"
                              " IDPRACOWNIKA INTEGER NOT NULL,"
                              " DATAOD DATE,"
                              " DATADO DATE,"
                              " TYP VARCHAR(30),"
                              " OPIS TEXT);"
                              "CREATE INDEX IX_PRACOWNIK_NOTATKI ON RV_PRACOWNIK_NOTATKI (IDPRACOWNIKA, DATAOD);"
                              "CREATE TABLE RV_POZYCJA_LISTY_PLAC ("
                              " ID INTEGER NOT NULL PRIMARY KEY,"
                              " ID_NAGLOWKA INTEGER NOT NULL,"
                              " TYP_NAGLOWKA INTEGER NOT NULL,"
                              " ID_PRACOWNIKA INTEGER NOT NULL);"
                              "CREATE INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK ON RV_POZYCJA_LISTY_PLAC (ID_PRACOWNIKA);"
                              "CREATE INDEX IX_POZYCJA_LISTY_PLAC_NAGLOWEK ON RV_POZYCJA_LISTY_PLAC (TYP_NAGLOWKA, ID_NAGLOWKA);"
                              "ALTER TABLE RV_UMOWA ADD COLUMN ID_PRACOWNIKA INTEGER;"
                              "CREATE INDEX IX_UMOWA_PRACOWNIK ON RV_UMOWA (ID_PRACOWNIKA)"),
               {},
               {},
               {}});
    steps.add({1210, QStringLiteral("Identyfikatory notatek pracownika"), {}, {},
               QStringLiteral("ALTER TABLE RV_PRACOWNIK_NOTATKI ALTER COLUMN ID ADD GENERATED BY DEFAULT AS IDENTITY"),
               {}});
    // The family's code tables were a library of their own: the program's
    // catalogue of the codes it names.
    steps.add({1211, QStringLiteral("Słownik kodów ZUS"),
               QStringLiteral("CREATE TABLE RV_SLOWNIK_KODOW_ZUS ("
                              " RODZAJ INTEGER NOT NULL,"
                              " KOD VARCHAR(10) NOT NULL,"
                              " OPIS VARCHAR(200));"
                              "CREATE UNIQUE INDEX AK_SLOWNIK_KODOW_ZUS ON RV_SLOWNIK_KODOW_ZUS (RODZAJ, KOD)"),
               {}, {}, wstawKodyZUS});
    // What the ZUS settlement and the list of insured read of a payroll line
    // or a contract bill: the bill's date, the insurances taken and the
    // base and contributions of the line (amounts in 1/10000).
    steps.add({1212, QStringLiteral("Składki ZUS pozycji list płac"),
               dodajKolumny("RV_POZYCJA_LISTY_PLAC",
                            {{"RACHUNEK_DATA", "DATE"},
                             {"OEMERYTALNE", "SMALLINT NOT NULL DEFAULT 0"},
                             {"ORENTOWE", "SMALLINT NOT NULL DEFAULT 0"},
                             {"OZDROWOTNE", "SMALLINT NOT NULL DEFAULT 0"},
                             {"OWYPADKOWE", "SMALLINT NOT NULL DEFAULT 0"},
                             {"OCHOROBOWE", "SMALLINT NOT NULL DEFAULT 0"},
                             {"PUER", "BIGINT NOT NULL DEFAULT 0"},
                             {"SEP", "BIGINT NOT NULL DEFAULT 0"},
                             {"SEU", "BIGINT NOT NULL DEFAULT 0"},
                             {"SRP", "BIGINT NOT NULL DEFAULT 0"},
                             {"SRU", "BIGINT NOT NULL DEFAULT 0"},
                             {"SCU", "BIGINT NOT NULL DEFAULT 0"},
                             {"SWP", "BIGINT NOT NULL DEFAULT 0"}})
                   + QStringLiteral(";CREATE INDEX IX_POZYCJA_LISTY_PLAC_RACHUNEK ON RV_POZYCJA_LISTY_PLAC (RACHUNEK_DATA)"),
               {}, {}, {}});
}

} // namespace qx::payroll
