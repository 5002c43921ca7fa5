// SPDX-License-Identifier: GPL-3.0-or-later
// The ZUS settlement on each engine: the owners' contributions of the worked
// examples, the firm's elements from its payroll lines, whom each call
// settles, the list of insured and the settlement document as golden text.
#include "core/errors/sql_error_translation.h"
#include "core/session/session_records.h"
#include "owners/tax_year_values.h"
#include "owners/zus_settlement.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "rights_fixture.h"
#include <QXmlStreamReader>
#include <chrono>
#include <thread>

namespace qx::test {
namespace zus_settlement_db_test {
namespace {

using namespace qx::owners;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class ZusSettlement : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP) VALUES (3, 'Zeta', 'Zeta sp. j.', "
                            "'111-222-33-44'), (4, 'Alfa', 'Alfa SA', '5556667788')"));
        // The rates of 2015 and the standard bases, in place of the rates a
        // new database holds.
        exec(QStringLiteral("DELETE FROM RV_STAWKA_ZUS"));
        exec(QStringLiteral("INSERT INTO RV_STAWKA_ZUS (ID, DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, "
                            "CHOROBOWE, WYPADKOWE, ZDROWOTNE_P, ZDROWOTNE_O, FP, FGSP, PLACA_MINIMALNA) VALUES "
                            "(1, '2015-01-01', 195200, 65000, 15000, 24500, 18000, 90000, 77500, 24500, 1000, 17500000)"));
        exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                            "CHOROBOWE_MAX) VALUES (0, '2015-01-01', 23754000, 31279000, 100000000)"));
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    // An owner (szef 0) or co-worker with all five kinds ticked.
    void osoba(int id, int szef, int firma, int sposob, const char* nazwisko)
    {
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, PESEL, ID_SZEFA, ROZLICZAJ_ZUS, "
                            "SPOSOB_ROZLICZANIA_ZUS, ID_FIRMY_POWIAZANEJ, EMERYTALNE, RENTOWE, CHOROBOWE, WYPADKOWE, "
                            "ZDROWOTNE, TYTUL_UBEZPIECZENIA_KOD) VALUES (?, ?, 'Jan', '70010112345', ?, 1, ?, ?, 1, 1, 1, "
                            "1, 1, '0570')"),
             {id, QString::fromUtf8(nazwisko), szef, sposob, firma});
    }
    void pracownik(int id, int firma, const char* nazwisko, const char* puer, const QString& data = "2015-03-31")
    {
        exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1, PESEL) VALUES (?, ?, ?, "
                            "'Ewa', '80020254321')"),
             {id, firma, QString::fromUtf8(nazwisko)});
        const qlonglong p = zl(puer).raw();
        exec(QStringLiteral("INSERT INTO RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                            "RACHUNEK_DATA, OEMERYTALNE, PUER, SEP, SEU, SRP, SRU, SCU, SWP) VALUES "
                            "(?, 0, 2, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
             {id, id, QDate::fromString(data, Qt::ISODate), p, p / 10, p / 10, p / 20, p / 100, p / 40, p / 50});
    }
    KwotyRozliczeniaZUS rozlicz(int id, bool firma, const QDate& od, QString* tekst = nullptr)
    {
        EXPECT_TRUE(payroll::PobierzStawkiZUS(c(), firma ? id : 0, od));
        KwotyRozliczeniaZUS k{};
        if (firma) {
            k[0] = payroll::BiezaceStawkiZUS.Wypadkowe;
            k[1] = payroll::BiezaceStawkiZUS.FP;
            k[2] = payroll::BiezaceStawkiZUS.FGSP;
        }
        const QString t = RozliczenieZUS(c(), id, firma, od, od.addMonths(1).addDays(-1), k, 0);
        if (tekst)
            *tekst = t;
        return k;
    }
};

TEST_P(ZusSettlement, OwnersContributionsOfTheWorkedExamples)
{
    osoba(10, 0, 0, 1, "Nowak");
    struct Przypadek {
        const char* opis;
        std::function<void()> dane;
        QDate miesiac;
        const char *e, *r, *ch, *w, *fp, *h;
    };
    const Przypadek przypadki[] = {
        {"standard base", [] {}, QDate(2015, 3, 1), "463.68", "190.03", "58.20", "42.76", "58.20", "281.51"},
        {"own base below the minimum wage",
         [this] {
             exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE) "
                                 "VALUES (10, '2015-03-01', 5250000), (10, '2015-04-01', 90000000)"));
         },
         QDate(2015, 3, 1), "102.48", "42.00", "12.86", "9.45", "0.00", "281.51"},
        {"ten days of sickness benefit",
         [this] {
             exec(QStringLiteral("DELETE FROM RV_PODSTAWA_ZUS_UDZIALOWCA WHERE ID_UDZIALOWCA = 10"));
             exec(QStringLiteral("INSERT INTO RV_SWIADCZENIE_UDZIALOWCA (ID_UDZIALOWCA, KOD_SWIADCZENIA, OKRES_OD, "
                                 "OKRES_DO, ILOSC_DNI) VALUES (10, '313', '2015-05-27', '2015-06-10', 15)"));
         },
         QDate(2015, 6, 1), "309.12", "126.69", "38.80", "28.50", "38.80", "281.51"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.dane();
        const KwotyRozliczeniaZUS k = rozlicz(10, false, p.miesiac);
        EXPECT_EQ(Kwota(k, 9), zl(p.e));
        EXPECT_EQ(Kwota(k, 10), zl(p.r));
        EXPECT_EQ(Kwota(k, 11), zl(p.ch));
        EXPECT_EQ(Kwota(k, 12), zl(p.w));
        EXPECT_EQ(Kwota(k, 13), zl(p.fp));
        EXPECT_EQ(Kwota(k, 14), zl(p.h));
    }
}

TEST_P(ZusSettlement, SicknessCappedAndOptionalKinds)
{
    const TPodstawyZUS standard{zl("2375.40"), zl("3127.90"), zl("1000.00")};
    payroll::TStawkiZUS st;
    st.Chorobowe = zl("2.45");
    st.FP = zl("2.45");
    st.Zdrowotne_P = zl("9");
    TUbezpieczeniaUdzialowca u;
    u.Chorobowe = true;
    u.Zdrowotne = true;
    u.NieLiczFP = true;
    u.Krotnosc = 2;
    const TSkladkiUdzialowca s = ObliczSkladkiUdzialowca(zl("2375.40"), 40, u, standard, st, zl("1.80"));
    EXPECT_EQ(s.Podstawa, Currency());
    EXPECT_EQ(s.Chorobowe, Currency());
    EXPECT_EQ(s.Zdrowotne, zl("563.02"));
    const TSkladkiUdzialowca t = ObliczSkladkiUdzialowca(zl("2375.40"), 0, u, standard, st, zl("1.80"));
    EXPECT_EQ(t.Chorobowe, zl("24.50"));
    EXPECT_EQ(t.Emerytalne, Currency());
    EXPECT_EQ(t.Wypadkowe, Currency());
    EXPECT_EQ(t.FP, Currency());
}

TEST_P(ZusSettlement, FirmElementsFromPayrollAndOwners)
{
    pracownik(1, 3, "Adamska", "4000.00");
    pracownik(2, 3, "Bielska", "1000.00");
    pracownik(3, 3, "Cicha", "9000.00", QStringLiteral("2015-04-01"));
    pracownik(4, 4, "Dudek", "9000.00");
    osoba(10, 0, 3, 2, "Nowak");
    osoba(11, 10, 0, 0, "Nowakowa");
    osoba(12, 0, 3, 1, "Alone");
    exec(QStringLiteral("INSERT INTO RV_PLATNIK_ZDROWOTNEGO (ID_UDZIALOWCA, ID_FIRMY, KROTNOSC_ZDROWOTNEGO) VALUES "
                        "(12, 3, 1)"));
    exec(QStringLiteral("INSERT INTO RV_STAWKA_WYPADKOWA (ID, ID_FIRMY, DATA_OD, WARTOSC) VALUES (1, 3, '2015-01-01', "
                        "6700)"));
    QString tekst;
    const KwotyRozliczeniaZUS k = rozlicz(3, true, QDate(2015, 3, 1), &tekst);
    EXPECT_EQ(Kwota(k, 0), zl("0.67"));
    EXPECT_EQ(Kwota(k, 3), zl("500.00"));
    EXPECT_EQ(Kwota(k, 15), zl("500.00"));
    EXPECT_EQ(Kwota(k, 4), zl("250.00"));
    EXPECT_EQ(Kwota(k, 16), zl("50.00"));
    EXPECT_EQ(Kwota(k, 17), zl("125.00"));
    EXPECT_EQ(Kwota(k, 7), zl("100.00"));
    EXPECT_EQ(Kwota(k, 5), zl("98.00"));
    EXPECT_EQ(Kwota(k, 6), zl("5.00"));
    EXPECT_EQ(Kwota(k, 8), Currency());
    EXPECT_EQ(Kwota(k, 18), Currency());
    // Nowak and his co-worker (way 2) at the firm's accident rate; Alone
    // (way 1) only through his health payer row.
    EXPECT_EQ(Kwota(k, 9), zl("927.36"));
    EXPECT_EQ(Kwota(k, 12), zl("31.84"));
    EXPECT_EQ(Kwota(k, 14), zl("844.53"));
    EXPECT_EQ(tekst.count(QStringLiteral("<ZUSRCA")), 5);
    EXPECT_EQ(tekst.count(QStringLiteral("<ZUSDRA")), 1);

    QString pusty;
    rozlicz(4, true, QDate(2015, 5, 1), &pusty);
    EXPECT_TRUE(pusty.isEmpty());
}

// A payroll list's item counts by its list's date, a bill by its own, an
// item without any insurance kind not at all; one employee's lines of both
// kinds make one insured. Every ZUSRCA carries the payer's blocks.
TEST_P(ZusSettlement, FirmSumsOfListItemsAndBills)
{
    pracownik(1, 3, "Adamska", "4000.00");
    exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1) VALUES (2, 3, 'Bielska', "
                        "'Ewa')"));
    exec(QStringLiteral("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, DATA_LISTY) VALUES (51, 3, '2015-03-10'), "
                        "(52, 3, '2015-04-10')"));
    struct Pozycja {
        int id, lista, typ, pracownik, emerytalne, rentowe;
        const char* puer;
        const char* sep;
        const char* data;
    };
    for (const Pozycja& p : {Pozycja{101, 51, 1, 1, 1, 0, "1000.00", "100.00", nullptr},
                             Pozycja{102, 52, 1, 1, 1, 0, "7000.00", "700.00", nullptr},
                             Pozycja{103, 51, 1, 2, 0, 0, "500.00", "50.00", nullptr},
                             Pozycja{104, 51, 1, 2, 0, 1, "300.00", "0.00", nullptr},
                             // A bill whose header number is a March list's id.
                             Pozycja{105, 51, 2, 2, 1, 0, "9000.00", "900.00", "2015-04-02"}})
        // A line's FP and FGŚP base as the line writes it (its base before the
        // year's cap).
        exec(QStringLiteral("INSERT INTO RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                            "RACHUNEK_DATA, OEMERYTALNE, ORENTOWE, PUER, PODSTAWA_FUNDUSZY, SEP) VALUES "
                            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {p.id, p.lista, p.typ, p.pracownik, p.data ? QVariant(QDate::fromString(QString::fromLatin1(p.data),
                                                                                        Qt::ISODate))
                                                        : QVariant(),
              p.emerytalne, p.rentowe, qlonglong(zl(p.puer).raw()), qlonglong(zl(p.puer).raw()),
              qlonglong(zl(p.sep).raw())});
    QString tekst;
    const KwotyRozliczeniaZUS k = rozlicz(3, true, QDate(2015, 3, 1), &tekst);
    EXPECT_EQ(Kwota(k, 3), zl("500.00"));
    EXPECT_EQ(Kwota(k, 5), zl("122.50"));
    EXPECT_EQ(Kwota(k, 6), zl("5.30"));
    EXPECT_EQ(tekst.count(QStringLiteral("<ZUSRCA")), 2);
    const qsizetype adamska = tekst.indexOf(QStringLiteral("<p1>Adamska</p1>"));
    const qsizetype bielska = tekst.indexOf(QStringLiteral("<p1>Bielska</p1>"));
    ASSERT_GT(adamska, 0);
    EXPECT_GT(bielska, adamska);
    EXPECT_TRUE(tekst.indexOf(QStringLiteral("<p4>5000.00</p4>"), adamska) < bielska);
    EXPECT_GT(tekst.indexOf(QStringLiteral("<p4>300.00</p4>"), bielska), bielska);
    // The payer's NIP and the month in the settlement and both insured.
    EXPECT_EQ(tekst.count(QStringLiteral("\n            <p1>1112223344</p1>\n            <p6>Zeta</p6>\n")), 3);
    EXPECT_EQ(tekst.count(QStringLiteral("\n                <p2>032015</p2>\n")), 3);
}

TEST_P(ZusSettlement, ListOfInsured)
{
    osoba(10, 0, 3, 2, "Nowak");
    osoba(11, 10, 0, 0, "Nowakowa");
    osoba(12, 0, 3, 2, "Żak");
    exec(QStringLiteral("INSERT INTO RV_PLATNIK_ZDROWOTNEGO (ID_UDZIALOWCA, ID_FIRMY, KROTNOSC_ZDROWOTNEGO) VALUES "
                        "(12, 3, 1), (10, 0, 1)"));
    pracownik(1, 3, "Adamska", "4000.00");
    exec(QStringLiteral("UPDATE PRACOWNIK SET IMIE_2 = 'Maria' WHERE ID_PRACOWNIKA = 1"));
    pracownik(2, 3, "Bielska", "1000.00", QStringLiteral("2015-02-28"));
    const QString tytul = QStringLiteral(" Wykaz ubezpieczonych występujących w rozliczeniu ZUS za marzec 2015");
    const QString kreska(tytul.size(), u'-');
    EXPECT_EQ(WykazUbezpieczonych(c(), 3, QDate(2015, 3, 1), QDate(2015, 3, 31)),
              (QStringList{tytul, kreska, QStringLiteral("Udziałowcy :"), QStringLiteral("   Nowak Jan"),
                           QStringLiteral("   Żak Jan"), QStringLiteral("Współpracownicy :"),
                           QStringLiteral("   Nowakowa Jan"),
                           QStringLiteral("Udziałowcy - firma jako datkowy płatnik ubezp. zdrowotnego :"),
                           QStringLiteral("   Żak Jan"), QStringLiteral("Pracownicy :"),
                           QStringLiteral("   Adamska Ewa Maria"), QString(), kreska,
                           QStringLiteral("Liczba ubezpieczonych na raporcie : 5")}));
    EXPECT_EQ(WykazUbezpieczonych(c(), 4, QDate(2015, 3, 1), QDate(2015, 3, 31)),
              (QStringList{tytul, kreska, QString(), kreska, QStringLiteral("Liczba ubezpieczonych na raporcie : 0")}));
}

TEST_P(ZusSettlement, SettlementDocumentOfTheExample)
{
    osoba(10, 0, 0, 1, "Nowak");
    QString tekst;
    rozlicz(10, false, QDate(2015, 3, 1), &tekst);
    QXmlStreamReader x(tekst);
    while (!x.atEnd())
        x.readNext();
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    const QString oczekiwany = QStringLiteral(
                                   "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                   "<KEDU wersja_schematu=\"1\">\n"
                                   "    <naglowek.KEDU>\n"
                                   "        <program>\n"
                                   "            <producent>%1</producent>\n"
                                   "            <symbol>%2</symbol>\n"
                                   "            <wersja>%3</wersja>\n"
                                   "        </program>\n"
                                   "    </naglowek.KEDU>\n"
                                   "    <ZUSDRA id_dokumentu=\"1\">\n"
                                   "        <I>\n"
                                   "            <p1>\n"
                                   "                <p1>01</p1>\n"
                                   "                <p2>032015</p2>\n"
                                   "            </p1>\n"
                                   "        </I>\n"
                                   "        <II>\n"
                                   "            <p7>Nowak</p7>\n"
                                   "            <p8>Jan</p8>\n"
                                   "        </II>\n"
                                   "        <III>\n"
                                   "            <p1>1</p1>\n"
                                   "            <p3>1.80</p3>\n"
                                   "        </III>\n"
                                   "        <IV>\n"
                                   "            <p1>463.68</p1>\n"
                                   "            <p2>190.03</p2>\n"
                                   "            <p3>58.20</p3>\n"
                                   "            <p4>42.76</p4>\n"
                                   "            <p5>754.67</p5>\n"
                                   "        </IV>\n"
                                   "        <VII>\n"
                                   "            <p1>281.51</p1>\n"
                                   "        </VII>\n"
                                   "        <VIII>\n"
                                   "            <p1>58.20</p1>\n"
                                   "        </VIII>\n"
                                   "        <IX>\n"
                                   "            <p1>1094.38</p1>\n"
                                   "        </IX>\n"
                                   "    </ZUSDRA>\n"
                                   "    <ZUSRCA id_dokumentu=\"2\">\n"
                                   "        <I>\n"
                                   "            <p1>\n"
                                   "                <p1>01</p1>\n"
                                   "                <p2>032015</p2>\n"
                                   "            </p1>\n"
                                   "        </I>\n"
                                   "        <II>\n"
                                   "            <p7>Nowak</p7>\n"
                                   "            <p8>Jan</p8>\n"
                                   "        </II>\n"
                                   "        <III>\n"
                                   "            <A>\n"
                                   "                <p1>Nowak</p1>\n"
                                   "                <p2>Jan</p2>\n"
                                   "                <p4>70010112345</p4>\n"
                                   "            </A>\n"
                                   "            <B>\n"
                                   "                <p1>0570</p1>\n"
                                   "                <p4>2375.40</p4>\n"
                                   "                <p5>463.68</p5>\n"
                                   "                <p6>190.03</p6>\n"
                                   "                <p7>58.20</p7>\n"
                                   "                <p8>42.76</p8>\n"
                                   "                <p9>754.67</p9>\n"
                                   "            </B>\n"
                                   "            <C>\n"
                                   "                <p1>3127.90</p1>\n"
                                   "                <p2>281.51</p2>\n"
                                   "            </C>\n"
                                   "        </III>\n"
                                   "    </ZUSRCA>\n"
                                   "</KEDU>\n")
                                   .arg(NazwaProgramu, KodProgramu, ProgramVersion);
    EXPECT_EQ(tekst, oczekiwany);
    TRozliczenieZUS r{{}, {}, QStringLiteral("Zeta"), {}, {}, QDate(2015, 3, 1), {}, {}};
    EXPECT_TRUE(TekstKEDURozliczenia(r, QStringLiteral("urn:test:kedu"))
                    .contains(QStringLiteral("<KEDU xmlns=\"urn:test:kedu\" wersja_schematu=\"1\">")));
    // Names with the characters XML reserves come back as typed; a payer
    // with no data has an empty block.
    r.Nazwa.clear();
    TUbezpieczonyZUS u;
    u.Nazwisko = QStringLiteral("Kowal <\"&\"> O'Brien-Żak");
    u.Podstawa = Currency::fromGrosze(-123456);
    u.Emerytalne = Currency::fromGrosze(-1);
    u.Rentowe = Currency::fromGrosze(100000000);
    r.Ubezpieczeni << u;
    const QString zTrudnymi = TekstKEDURozliczenia(r, QString());
    EXPECT_TRUE(zTrudnymi.contains(QStringLiteral("\n        <II/>\n")));
    for (const char* pole : {"<p4>-1234.56</p4>", "<p5>-0.01</p5>", "<p6>1000000.00</p6>", "<p7>0.00</p7>",
                             "<p9>999999.99</p9>"})
        EXPECT_TRUE(zTrudnymi.contains(QLatin1StringView(pole))) << pole;
    QXmlStreamReader czytnik(zTrudnymi);
    while (!czytnik.atEnd() && !(czytnik.readNext() == QXmlStreamReader::StartElement && czytnik.name() == u"A")) {
    }
    ASSERT_TRUE(czytnik.readNextStartElement());
    EXPECT_EQ(czytnik.readElementText(), u.Nazwisko);
    EXPECT_FALSE(czytnik.hasError()) << czytnik.errorString().toStdString();
}

// From February 2022 the owner's health contribution follows his form of
// taxation in the year: on the scale 9 % and on the linear rate 4,9 % of the
// income of the month before, at least the year's share of the minimum wage
// in force on 1 January of the contribution year (February to January); on
// the lump sum 9 % of the year's share of the average wage by the revenue
// from 1 January. Each owner has a firm of his own with his whole share; the
// settlement's amount and its document carry the contribution.
TEST_P(ZusSettlement, OwnersHealthContributionFromTwentyTwentyTwo)
{
    // The minimum wage of each year's January as user data, where the rates
    // do not hold it yet.
    for (const auto& [dzien, placa] : {std::pair{"2024-01-01", "4242"}, std::pair{"2025-01-01", "4666"}})
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM RV_STAWKA_ZUS WHERE DATA_OD = ?"),
                   {QDate::fromString(QLatin1String(dzien), Qt::ISODate)})
                .toInt()
            == 0)
            exec(QStringLiteral("INSERT INTO RV_STAWKA_ZUS (ID, DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, "
                                "CHOROBOWE, WYPADKOWE, ZDROWOTNE_P, ZDROWOTNE_O, FP, FGSP, PLACA_MINIMALNA) VALUES "
                                "(?, ?, 195200, 65000, 15000, 24500, 16700, 90000, 0, 24500, 1000, ?)"),
                 {scalar(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM RV_STAWKA_ZUS")).toInt(),
                  QDate::fromString(QLatin1String(dzien), Qt::ISODate), qlonglong(zl(placa).raw())});
    struct Przypadek {
        const char* opis;
        int sposob;           // 1 general rules, 2 lump sum
        bool liniowy;
        int rodzaj;           // the firm's kind of records
        const char* dzien;    // of the entry
        int kolumna;
        const char* kwota;
        const char* miesiac;  // settled
        const char *podstawa, *skladka;
    };
    const Przypadek przypadki[] = {
        {"scale, 10 000,00 of income in March", 1, false, 1, "2024-03-10", 7, "10000", "2024-04-01", "10000.00",
         "900.00"},
        {"scale, a loss in March", 1, false, 1, "2024-03-10", 10, "2500", "2024-04-01", "4242.00", "381.78"},
        {"linear, 10 000,00 of income in March", 1, true, 1, "2024-03-10", 7, "10000", "2024-04-01", "10000.00",
         "490.00"},
        {"lump sum, 150 000,00 of revenue", 2, false, 3, "2024-02-10", 1, "150000", "2024-04-01", "7767.85",
         "699.11"},
        {"lump sum, 50 000,00 of revenue in 2025", 2, false, 3, "2025-02-10", 1, "50000", "2025-04-01", "5129.51",
         "461.66"},
        {"scale, a loss in 2025: 75 % of the minimum wage", 1, false, 1, "2025-03-10", 10, "2500", "2025-04-01",
         "3499.50", "314.96"},
        {"scale, January 2025 settles December 2024 by its minimum", 1, false, 1, "2024-12-10", 10, "2500",
         "2025-01-01", "4242.00", "381.78"},
    };
    int id = 20;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ++id;
        const QDate dzien = QDate::fromString(QLatin1String(p.dzien), Qt::ISODate);
        const int rok = dzien.year();
        osoba(id, 0, 0, 1, "Wolny");
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (?, ?)"),
             {id, QStringLiteral("Firma %1").arg(id)});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, ?)"),
             {id, rok, p.rodzaj});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, "
                            "liniowy_PD) VALUES (?, ?, ?, ?)"),
             {id, rok, p.sposob, p.liniowy ? 1 : 0});
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) VALUES (?, ?, ?, 0)"),
             {id, id, QDate(rok, 1, 1)});
        exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (?, ?, 100)"),
             {id, id});
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) VALUES "
                            "(?, ?, ?, ?, ?)"),
             {id, id, dzien, p.kolumna, qlonglong(zl(p.kwota).raw())});
        QString tekst;
        const KwotyRozliczeniaZUS k =
            rozlicz(id, false, QDate::fromString(QLatin1String(p.miesiac), Qt::ISODate), &tekst);
        EXPECT_EQ(Kwota(k, 14), zl(p.skladka));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<p1>") + QLatin1String(p.podstawa) + QStringLiteral("</p1>")))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("<p2>") + QLatin1String(p.skladka) + QStringLiteral("</p2>")));
    }
}

// The owners' values of a year are user data: a new database holds
// 2022-2025, a year typed in is written once and read for the later years
// too.
TEST_P(ZusSettlement, TheOwnersYearlyValuesAreUserData)
{
    const struct {
        int rok;
        const char *limit, *procentMinimalnego, *przecietne;
    } lata[] = {{2022, "8700", "100", "6221.04"}, {2023, "10200", "100", "6965.94"},
                {2024, "11600", "100", "7767.85"}, {2025, "12900", "75", "8549.18"}};
    for (const auto& r : lata) {
        SCOPED_TRACE(r.rok);
        const auto p = ParametryRokuUdzialowcow(c(), r.rok);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->Rok, r.rok);
        EXPECT_EQ(p->LimitZdrowotnejLiniowej, zl(r.limit));
        EXPECT_EQ(p->ZdrowotnaLiniowa, zl("4.9"));
        EXPECT_EQ(p->ProcentMinimalnego, zl(r.procentMinimalnego));
        EXPECT_EQ(p->PrzecietneWynagrodzenie, zl(r.przecietne));
        EXPECT_EQ(p->ProgiRyczaltu, (std::array<Currency, 2>{zl("60000"), zl("300000")}));
        EXPECT_EQ(p->ProcentyRyczaltu, (std::array<Currency, 3>{zl("60"), zl("100"), zl("180")}));
    }
    EXPECT_FALSE(ParametryRokuUdzialowcow(c(), 2021).has_value());
    TParametryRokuUdzialowcow nowy = *ParametryRokuUdzialowcow(c(), 2025);
    nowy.Rok = 2026;
    nowy.PrzecietneWynagrodzenie = zl("9000");
    ZapiszParametryRokuUdzialowcow(c(), nowy);
    nowy.ProcentMinimalnego = zl("100");
    ZapiszParametryRokuUdzialowcow(c(), nowy);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_PARAMETRY_UDZIALOWCOW WHERE ROK = 2026")).toInt(), 1);
    const auto pozniej = ParametryRokuUdzialowcow(c(), 2027);
    ASSERT_TRUE(pozniej.has_value());
    EXPECT_EQ(pozniej->Rok, 2026);
    EXPECT_EQ(pozniej->PrzecietneWynagrodzenie, zl("9000"));
    EXPECT_EQ(pozniej->ProcentMinimalnego, zl("100"));
    EXPECT_EQ(ParametryRokuUdzialowcow(c(), 2025)->PrzecietneWynagrodzenie, zl("8549.18"));
}

// Two sessions add one owner's base of one date: the second waits for the
// first, then gets the translated duplicate; one row stays.
TEST_P(ZusSettlement, TwoSessionsAddingOneBase)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one writer at a time on SQLite";
    const QString wstaw = QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE) "
                                         "VALUES (5, '2015-03-01', 5250000)");
    auto a = qx::db::Database::open(testDatabase().profile(), testDatabase().options());
    auto b = qx::db::Database::open(testDatabase().profile(), testDatabase().options());
    qx::db::Connection& ca = a->connection(qx::db::LogicalConnection::Edit);
    ca.begin();
    ca.exec(wstaw);
    QString blad;
    std::thread druga([&] {
        try {
            b->connection(qx::db::LogicalConnection::Edit).exec(wstaw);
        } catch (const qx::db::DbError& e) {
            blad = PrzetlumaczBladSQL(e);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ca.commit();
    druga.join();
    EXPECT_EQ(blad, QStringLiteral("Istnieje już wpis dotyczący tej daty i udziałowca !"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_PODSTAWA_ZUS_UDZIALOWCA WHERE ID_UDZIALOWCA = 5")).toInt(),
              1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ZusSettlement, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace zus_settlement_db_test
} // namespace qx::test
