// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookups/addresses.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "lookups_fixture.h"
#include <gmock/gmock.h>

namespace qx::test {
namespace {

class AddressesTest : public LookupsDbTest {
protected:
    void TearDown() override
    {
        OpcjeProgramu = TOpcjeProgramu{};
        LookupsDbTest::TearDown();
    }
    void seat(int firm, const QDate& from, const QString& u, const QString& d, const QString& l, const QString& k,
              const QString& p, const QString& m, const QString& type = QStringLiteral("S"),
              const QString& mail = QString())
    {
        exec(QStringLiteral("INSERT INTO ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, ULICA, NR_DOMU, NR_LOKALU, "
                            "KOD_POCZTOWY, POCZTA, MIEJSCOWOSC, E_MAIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {firm, type, from, u, d, l, k, p, m, mail});
    }
    void employeeAddress(int person, const QString& type, const QDate& from, int office, const QString& street,
                         const QString& town)
    {
        exec(QStringLiteral("INSERT INTO ADRESY_PRACOWNIKA (ID_PRACOWNIKA, TYP_ADRESU, RV_DATA_OD, "
                            "RV_ID_URZEDU_SKARBOWEGO, ULICA, NR_DOMU, NR_LOKALU, KOD_POCZTOWY, POCZTA, MIEJSCOWOSC) "
                            "VALUES (?, ?, ?, ?, ?, '1', '', '00-001', 'Warszawa', ?)"),
             {person, type, from, office, street, town});
    }
    void ownerAddress(int owner, const QString& type, const QDate& from, int office, const QString& street)
    {
        exec(QStringLiteral("INSERT INTO RV_ADRES_UDZIALOWCA (ID_UDZIALOWCA, TYP_ADRESU, DATA_OD, "
                            "ID_URZEDU_SKARBOWEGO, ULICA, NR_DOMU, NR_LOKALU, KOD_POCZTOWY, POCZTA, MIASTO, TELEFON) "
                            "VALUES (?, ?, ?, ?, ?, '2', '4', '30-001', 'Kraków', 'Kraków', '12 345')"),
             {owner, type, from, office, street});
    }
    void account(const QString& table, const QString& owner, int id, int party, const QString& number = QString())
    {
        exec(QStringLiteral("INSERT INTO %1 (ID_RACHUNKU, %2, NUMER_RACHUNKU) VALUES (?, ?, ?)").arg(table, owner),
             {id, party, number});
    }
    void firmAccount(int id, int firm, const QVariant& from, const QVariant& to)
    {
        const QVariant nullDate{QMetaType(QMetaType::QDate)};
        exec(QStringLiteral("INSERT INTO RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, RV_DATA_OD, RV_DATA_DO) "
                            "VALUES (?, ?, ?, ?)"),
             {id, firm, from.isValid() ? from : nullDate, to.isValid() ? to : nullDate});
    }
};

TEST_P(AddressesTest, SeatAddressTexts)
{
    struct Case {
        const char* name;
        QString u, d, l, k, p, m;
        QString full, street;
    };
    const QList<Case> cases{
        {"town is the post office", "Długa", "5", "3", "00-950", "Warszawa", "Warszawa",
         "Długa 5 / 3, 00-950 Warszawa", "Długa 5 / 3"},
        {"village with another post office", "Polna", "7", "", "05-500", "Piaseczno", "Józefosław",
         "Józefosław Polna 7, 05-500 Piaseczno", "Polna 7"},
        {"no street, town differs", "", "12", "", "05-500", "Piaseczno", "Józefosław",
         "Józefosław 12, 05-500 Piaseczno", "Józefosław 12"},
        {"no street, town is the post office", "", "12", "1", "26-600", "Radom", "Radom",
         " 12 / 1, 26-600 Radom", "Radom 12 / 1"},
        {"no street and no town", "", "12", "", "26-600", "Radom", "", " 12, 26-600 Radom", "Radom 12"},
        {"no house number", "Długa", "", "", "00-950", "Warszawa", "Warszawa", "Długa , 00-950 Warszawa", "Długa"},
        {"no post office", "Długa", "5", "", "26-600", "", "Radom", "Długa 5, 26-600 Radom", "Długa 5"},
    };
    int firm = 10;
    for (const Case& c : cases) {
        ++firm;
        addFirm(firm, QStringLiteral("F%1").arg(firm));
        seat(firm, QDate(2020, 1, 1), c.u, c.d, c.l, c.k, c.p, c.m);
        AktualnaFirma = {};
        AktualnaFirma.Id = firm;
        PobierzAdresFirmy(QDate(2024, 5, 1));
        EXPECT_EQ(AktualnaFirma.AdresPelny, c.full) << c.name;
        EXPECT_EQ(AktualnaFirma.AdresUlica, c.street) << c.name;
        EXPECT_EQ(AktualnaFirma.Miejscowosc, c.m) << c.name;
        EXPECT_EQ(AktualnaFirma.KodPocztowy, c.k) << c.name;
    }
}

TEST_P(AddressesTest, SeatValidOnTheDateAndNoneBeforeIt)
{
    addFirm(5, QStringLiteral("Alfa"));
    seat(5, QDate(2020, 1, 1), "Stara", "1", "", "00-001", "Warszawa", "Warszawa", "S", "stara@alfa.pl");
    seat(5, QDate(2023, 7, 1), "Nowa", "2", "", "00-002", "Warszawa", "Warszawa", "S", "biuro@alfa.pl");
    seat(5, QDate(2023, 8, 1), "Handlowa", "3", "", "00-003", "Warszawa", "Warszawa", "D", "sklep@alfa.pl");
    AktualnaFirma.Id = 5;
    AktualnaFirma.NazwaBanku = QStringLiteral("Bank");
    AktualnaFirma.NumerRachunku = QStringLiteral("11 2222");

    PobierzAdresFirmy(QDate(2023, 6, 30));
    EXPECT_EQ(AktualnaFirma.AdresUlica, QStringLiteral("Stara 1"));
    EXPECT_EQ(AktualnaFirma.EMail, QStringLiteral("stara@alfa.pl"));
    PobierzAdresFirmy(QDate(2023, 9, 1), 5);
    EXPECT_EQ(AktualnaFirma.AdresPelny, QStringLiteral("Nowa 2, 00-002 Warszawa"));
    EXPECT_EQ(AktualnaFirma.EMail, QStringLiteral("biuro@alfa.pl"));
    EXPECT_EQ(AktualnaFirma.NazwaBanku, QStringLiteral("Bank"));

    const AdresFirmy none = PobierzAdresFirmy(QDate(2019, 12, 31));
    EXPECT_FALSE(none.Znaleziony);
    for (const QString* text : {&AktualnaFirma.AdresPelny, &AktualnaFirma.AdresUlica, &AktualnaFirma.Miejscowosc,
                                &AktualnaFirma.KodPocztowy, &AktualnaFirma.EMail, &AktualnaFirma.NazwaBanku,
                                &AktualnaFirma.NumerRachunku})
        EXPECT_TRUE(text->isEmpty()) << text->toStdString();
}

TEST_P(AddressesTest, AnotherFirmLeavesTheCurrentFirmsTexts)
{
    addFirm(5, QStringLiteral("Alfa"));
    addFirm(6, QStringLiteral("Beta"));
    seat(5, QDate(2020, 1, 1), "Długa", "5", "", "00-950", "Warszawa", "Warszawa", "S", "alfa@x.pl");
    seat(6, QDate(2020, 1, 1), "Krótka", "1", "", "30-001", "Kraków", "Kraków", "S", "beta@x.pl");
    AktualnaFirma.Id = 5;
    PobierzAdresFirmy(QDate(2024, 1, 1));

    const AdresFirmy other = PobierzAdresFirmy(QDate(2024, 1, 1), 6);
    EXPECT_EQ(other.AdresPelny, QStringLiteral("Krótka 1, 30-001 Kraków"));
    EXPECT_EQ(other.EMail, QStringLiteral("beta@x.pl"));
    EXPECT_EQ(AktualnaFirma.AdresPelny, QStringLiteral("Długa 5, 00-950 Warszawa"));
    EXPECT_EQ(AktualnaFirma.EMail, QStringLiteral("alfa@x.pl"));
    PobierzAdresFirmy(QDate(2024, 1, 1), 7);   // a firm without any address
    EXPECT_EQ(AktualnaFirma.EMail, QStringLiteral("alfa@x.pl"));
}

TEST_P(AddressesTest, EmployeeFallsBackToTheRegisteredAddress)
{
    employeeAddress(1, "M", QDate(2020, 1, 1), 0, "Mieszkalna", "Warszawa");
    employeeAddress(1, "Z", QDate(2019, 1, 1), 77, "Meldunkowa", "Ząbki");
    employeeAddress(1, "Z", QDate(2030, 1, 1), 78, "Przyszła", "Ząbki");
    employeeAddress(2, "M", QDate(2020, 1, 1), 0, "Samotna", "Warszawa");
    employeeAddress(3, "M", QDate(2020, 1, 1), 55, "Własna", "Warszawa");

    QString text;
    auto ds = PobierzAdresOsoby(1, u'P', QDate(2024, 1, 1), text, QString());
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->Field(0).AsInteger(), 77);
    EXPECT_EQ(text, QStringLiteral("Meldunkowa 1 Ząbki, 00-001 Warszawa"));

    ds = PobierzAdresOsoby(2, u'P', QDate(2024, 1, 1), text, QString());
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(text, QStringLiteral("Samotna 1, 00-001 Warszawa"));

    ds = PobierzAdresOsoby(3, u'P', QDate(2024, 1, 1), text, QString());
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->Field(0).AsInteger(), 55);
}

TEST_P(AddressesTest, OwnerAddressOfATypeOrOfAny)
{
    ownerAddress(4, "M", QDate(2020, 1, 1), 11, "Mieszkalna");
    ownerAddress(4, "K", QDate(2022, 1, 1), 12, "Listowa");
    QString text = QStringLiteral("bez zmian");
    auto ds = PobierzAdresOsoby(4, u'W', QDate(2024, 1, 1), text, QStringLiteral("M"));
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->Field(0).AsInteger(), 11);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TELEFON")).AsString(), QStringLiteral("12 345"));
    EXPECT_EQ(text, QStringLiteral("Mieszkalna 2 / 4, 30-001 Kraków"));
    ds = PobierzAdresOsoby(4, u'W', QDate(2024, 1, 1), text, QString());
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->Field(0).AsInteger(), 12);

    text = QStringLiteral("bez zmian");
    ds = PobierzAdresOsoby(4, u'W', QDate(2019, 1, 1), text, QString());
    EXPECT_TRUE(ds->Eof());
    ds = PobierzAdresOsoby(4, u'X', QDate(2024, 1, 1), text, QString());
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(text, QStringLiteral("bez zmian"));
}

TEST_P(AddressesTest, OneLineOfAnyRow)
{
    struct Case {
        QString select, expected;
    };
    const QList<Case> cases{
        {"SELECT 'Polna' AS ULICA, '7' AS NR_DOMU, '2' AS NR_LOKALU, 'Józefosław' AS MIEJSCOWOSC, "
         "'05-500' AS KOD_POCZTOWY, 'Piaseczno' AS POCZTA",
         "Polna 7 / 2 Józefosław, 05-500 Piaseczno"},
        {"SELECT '' AS ulica, '7' AS nr_domu, '' AS nr_lokalu, 'Józefosław' AS miasto, 'Inne' AS miejscowosc, "
         "'05-500' AS kod_pocztowy, 'Piaseczno' AS poczta",
         "Józefosław 7, 05-500 Piaseczno"},
        {"SELECT '00-001' AS KOD_POCZTOWY, 'Warszawa' AS MIEJSCOWOSC, 'Długa 5' AS ULICA_LOKAL",
         "00-001 Warszawa, Długa 5"},
        {"SELECT '00-001' AS KOD_POCZTOWY, 'Warszawa' AS MIEJSCOWOSC, '' AS ULICA_LOKAL", "00-001 Warszawa"},
    };
    for (const Case& c : cases) {
        TDataSet ds;
        ds.Connection = &dm->EditConnection;
        ds.CommandText = c.select;
        ds.Open();
        EXPECT_EQ(FormatujAdres(ds), c.expected) << c.select.toStdString();
    }
}

TEST_P(AddressesTest, FirmAccountOnADate)
{
    addFirm(5, QStringLiteral("Alfa"));
    firmAccount(101, 5, QDate(2020, 1, 1), QDate(2022, 12, 31));
    firmAccount(102, 5, QDate(2023, 1, 1), QVariant());
    firmAccount(103, 5, QDate(2023, 6, 1), QDate(2023, 12, 31));
    struct Case { QDate day; int expected; };
    for (const Case& c : {Case{QDate(2021, 5, 1), 101}, Case{QDate(2023, 3, 1), 102}, Case{QDate(2023, 7, 1), 103},
                          Case{QDate(2024, 1, 1), 102}})
        EXPECT_EQ(RachunekFirmyNaDzien(5, true, c.day), c.expected) << c.day.toString().toStdString();

    addFirm(6, QStringLiteral("Beta"));
    firmAccount(201, 6, QDate(2020, 1, 1), QDate(2020, 12, 31));
    EXPECT_EQ(RachunekFirmyNaDzien(6, true, QDate(2024, 1, 1)), 201);   // any account
    exec(QStringLiteral("UPDATE FIRMA SET ID_RACHUNKU = 202 WHERE ID_FIRMY = 6"));
    EXPECT_EQ(RachunekFirmyNaDzien(6, true, QDate(2024, 1, 1)), 202);   // the main one first
    EXPECT_EQ(RachunekFirmyNaDzien(6, true, QDate(2020, 6, 1)), 201);
    EXPECT_EQ(RachunekFirmyNaDzien(6, false, QDate(2020, 6, 1)), 202);  // dates ignored
    EXPECT_EQ(IdRachunkuStrony(6, QStringLiteral("f"), true, QDate(2020, 6, 1)), 201);
    EXPECT_EQ(RachunekFirmyNaDzien(99, true, QDate(2020, 6, 1)), 0);
}

TEST_P(AddressesTest, AccountOfAParty)
{
    exec(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_RACHUNKU) VALUES (1, 0), (2, 31), (3, NULL), "
                        "(4, -5)"));
    account(QStringLiteral("RACHUNEK_KONTRAHENTA"), QStringLiteral("ID_KONTRAHENTA"), 41, 1);
    exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, ID_RACHUNKU) VALUES (1, NULL)"));
    account(QStringLiteral("RACHUNEK_PRACOWNIKA"), QStringLiteral("ID_PRACOWNIKA"), 51, 1);
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_KONTA_DOMYSLNEGO) "
                        "VALUES (1, 'Nowak', 'Jan', 61), (2, 'Kowal', 'Ewa', 0)"));
    account(QStringLiteral("RV_RACHUNEK_UDZIALOWCA"), QStringLiteral("ID_UDZIALOWCA"), 62, 2);
    exec(QStringLiteral("INSERT INTO URZEDY (ID_URZEDU, ID_RACHUNKU) VALUES (1, 71), (2, 0)"));
    account(QStringLiteral("RACHUNEK_URZEDU"), QStringLiteral("ID_URZEDU"), 72, 2, "11 1010 0000 0000 0000 0000 0101");

    struct Case { int id; const char* kind; int expected; };
    const QList<Case> cases{
        {1, "K", 41}, {2, "kontrahent", 31}, {3, "K", 0}, {4, "K", 0},
        {1, "P", 51}, {1, "W", 61}, {2, "W", 62},
        {1, "U", 71}, {2, "U", 72}, {3, "U", 0},
        {1, "X", 0}, {1, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdRachunkuStrony(c.id, QString::fromUtf8(c.kind), false, QDate()), c.expected)
            << c.kind << " " << c.id;
}

TEST_P(AddressesTest, ReadsSeeTheOpenEditsOwnRows)
{
    edit().begin();
    exec(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_RACHUNKU) VALUES (1, 0)"));
    account(QStringLiteral("RACHUNEK_KONTRAHENTA"), QStringLiteral("ID_KONTRAHENTA"), 41, 1);
    employeeAddress(1, "M", QDate(2020, 1, 1), 9, "Nowa", "Warszawa");
    EXPECT_EQ(IdRachunkuStrony(1, QStringLiteral("K"), false, QDate()), 41);
    QString text;
    EXPECT_FALSE(PobierzAdresOsoby(1, u'P', QDate(2024, 1, 1), text, QString())->Eof());
    edit().rollback();
    EXPECT_EQ(IdRachunkuStrony(1, QStringLiteral("K"), false, QDate()), 0);
}

TEST_P(AddressesTest, TaxOfficeAccountForATaxCode)
{
    exec(QStringLiteral("INSERT INTO URZEDY (ID_URZEDU, ID_RACHUNKU) VALUES (1, 99), (2, 99)"));
    const QString t = QStringLiteral("RACHUNEK_URZEDU");
    const QString o = QStringLiteral("ID_URZEDU");
    account(t, o, 81, 1, "11 1010 0000 0000 0000 0000 0101");
    account(t, o, 82, 1, "2210101010000001230000000");   // 0 and six zeros
    account(t, o, 83, 1, "33 1010 1010 1234 5600 0000 0-3");
    account(t, o, 91, 2, "44 1010 0000 0000 0000 0000 0101");
    account(t, o, 92, 2, "55 1010 0000 0000 0000 0000 0202");

    EXPECT_EQ(IdRachunkuStrony(1, QStringLiteral("U-3"), false, QDate()), 83);
    EXPECT_EQ(IdRachunkuStrony(1, QStringLiteral("U01"), false, QDate()), 81);
    EXPECT_EQ(IdRachunkuStrony(1, QStringLiteral("U-0"), false, QDate()), 82);
    EXPECT_EQ(IdRachunkuStrony(2, QStringLiteral("U-7"), false, QDate()), 92);   // none matches: the last read
    EXPECT_EQ(IdRachunkuStrony(3, QStringLiteral("U-7"), false, QDate()), 0);
}

TEST_P(AddressesTest, VoivodeshipForANewAddress)
{
    exec(QStringLiteral("INSERT INTO RV_ADRES_TYPOWY (WOJEWODZTWO) VALUES ('Świętokrzyskie'), ('Mazowieckie'), "
                        "('MAZOWIECKIE'), ('ŚWIĘTOKRZYSKIE'), ('Łódzkie')"));
    EXPECT_EQ(DomyslneWojewodztwo(), QString());
    OpcjeProgramu.UzupelniajWojewodztwo = 1;
    EXPECT_EQ(DomyslneWojewodztwo(), QStringLiteral("mazowieckie"));   // a tie: the first name in order
    exec(QStringLiteral("INSERT INTO RV_ADRES_TYPOWY (WOJEWODZTWO) VALUES ('świętokrzyskie')"));
    EXPECT_EQ(DomyslneWojewodztwo(), QStringLiteral("świętokrzyskie"));
    exec(QStringLiteral("DELETE FROM RV_ADRES_TYPOWY WHERE WOJEWODZTWO <> 'Łódzkie'"));
    EXPECT_EQ(DomyslneWojewodztwo(), QStringLiteral("łódzkie"));
    exec(QStringLiteral("INSERT INTO RV_ADRES_TYPOWY (WOJEWODZTWO) VALUES ('Mazowieckie')"));
    EXPECT_EQ(DomyslneWojewodztwo(), QStringLiteral("łódzkie"));   // Ł before M in Polish

    exec(QStringLiteral("INSERT INTO RV_ADRES_BIURA (DATA_OD, WOJEWODZTWO) VALUES (?, 'Pomorskie'), (?, '')"),
         {QDate(2020, 1, 1), QDate::currentDate().addDays(10)});
    EXPECT_EQ(DomyslneWojewodztwo(), QStringLiteral("pomorskie"));
    exec(QStringLiteral("INSERT INTO RV_ADRES_BIURA (DATA_OD, WOJEWODZTWO) VALUES (?, '')"), {QDate(2021, 1, 1)});
    EXPECT_EQ(DomyslneWojewodztwo(), QStringLiteral("łódzkie"));   // the office's latest has none
}

INSTANTIATE_TEST_SUITE_P(Db, AddressesTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
