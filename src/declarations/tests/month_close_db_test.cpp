// SPDX-License-Identifier: GPL-3.0-or-later
// A sole trader's month closed through the program's services, on each
// engine: the owner's ZUS settlement of March writes his own contributions
// into his deduction registers, and the advance of March (ZPIT-5, ZPIT-5L)
// computed by the program's forms engine takes them, with the tax office
// of row 3 from his address or from the declarations' configuration. The
// figures are worked out by hand below (art. 26 ust. 1 pkt 2, art. 27b and
// art. 30c ust. 2 pkt 3 of the PIT act; art. 18 and 20 of the social
// insurance act; art. 81 of the health-care act).
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "declarations/own_forms_engine.h"
#include "owners/zus_deductions.h"
#include "owners/zus_settlement.h"
#include "payroll/zus_rates.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"

namespace qx::test {
namespace month_close_db_test {
namespace {

using namespace qx::declarations;

qint64 zl(const char* t)
{
    return Currency::parse(QString::fromLatin1(t))->raw();
}

int dzienSilnika(const QDate& d)
{
    return int(QDate(1899, 12, 30).daysTo(d));
}

class MonthClose : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Zeta')"));
        for (int rok : {2021, 2024})
            exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (3, ?, 1)"),
                 {rok});
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) VALUES (1, 3, '2021-01-01', 0)"));
        // Revenue (column 7) and goods bought (column 10): 42 000,00 of
        // income from January to March, 12 000,00 of it in February.
        int id = 0;
        for (int rok : {2021, 2024})
            for (const auto& [miesiac, kolumna, kwota] :
                 {std::tuple{1, 7, "20000"}, {2, 7, "15000"}, {2, 10, "3000"}, {3, 7, "12000"}, {3, 10, "2000"}})
                exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1) "
                                    "VALUES (?, 3, ?, ?, ?)"),
                     {++id, QDate(rok, miesiac, 10), kolumna, zl(kwota)});
        // The rates and the standard bases of 2021 and 2024 as the user keeps
        // them (social base 60 % and health base 75 % of the average wages).
        exec(QStringLiteral("DELETE FROM RV_STAWKA_ZUS"));
        exec(QStringLiteral("INSERT INTO RV_STAWKA_ZUS (ID, DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, "
                            "CHOROBOWE, WYPADKOWE, ZDROWOTNE_P, ZDROWOTNE_O, FP, FGSP, PLACA_MINIMALNA) VALUES "
                            "(1, '2021-01-01', 195200, 65000, 15000, 24500, 16700, 90000, 77500, 24500, 1000, 28000000), "
                            "(2, '2024-01-01', 195200, 65000, 15000, 24500, 16700, 90000, 0, 24500, 1000, 42420000)"));
        exec(QStringLiteral("DELETE FROM RV_PODSTAWA_ZUS_UDZIALOWCA"));
        exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                            "CHOROBOWE_MAX) VALUES (0, '2021-01-01', 31554000, 42423800, 131480000), "
                            "(0, '2024-01-01', 46944000, 0, 195600000)"));
        exec(QStringLiteral("INSERT INTO URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) VALUES "
                            "(40, 'Urząd Skarbowy Kraków-Krowodrza', 'US'), (41, 'Urząd Skarbowy Tarnów', 'US'), "
                            "(42, 'Pierwszy Urząd Skarbowy w Krakowie', 'US')"));
        addUser(1000001, {1});
        login(1000001);
    }
    void TearDown() override
    {
        ZwolnijSilnikFormularzy();
        AktualnyUdzialowiec = {};
        RightsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }

    // A sole trader with all five insurances, settling his ZUS alone, with a
    // 100 % share of the firm.
    void udzialowiec(int id, int rok, bool liniowy)
    {
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, PESEL, ID_SZEFA, ROZLICZAJ_ZUS, "
                            "SPOSOB_ROZLICZANIA_ZUS, ID_FIRMY_POWIAZANEJ, EMERYTALNE, RENTOWE, CHOROBOWE, WYPADKOWE, "
                            "ZDROWOTNE, KROTNOSC_ZDROWOTNEGO, TYTUL_UBEZPIECZENIA_KOD) VALUES "
                            "(?, 'Pelto', 'Jan', '70010112345', 0, 1, 1, 3, 1, 1, 1, 1, 1, 1, '051000')"),
             {id});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, "
                            "liniowy_PD, PIT_kwartalny) VALUES (?, ?, 1, ?, 0)"),
             {id, rok, liniowy ? 1 : 0});
        exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (1, ?, 100)"), {id});
    }
    void adres(int id, const char* typ, const char* od, int urzad)
    {
        exec(QStringLiteral("INSERT INTO RV_ADRES_UDZIALOWCA (ID_UDZIALOWCA, TYP_ADRESU, DATA_OD, MIASTO, "
                            "ID_URZEDU_SKARBOWEGO) VALUES (?, ?, ?, 'Kraków', ?)"),
             {id, QLatin1String(typ), QDate::fromString(QLatin1String(od), Qt::ISODate), urzad});
    }

    // The owner's settlement of the month as the menu runs it, then its
    // contributions into his registers.
    owners::TSkladkiDoEwidencji rozlicz(int id, const QDate& od)
    {
        enterOwner(id);
        AktualnyUdzialowiec.Nazwisko = QStringLiteral("Pelto");
        AktualnyUdzialowiec.Imie1 = QStringLiteral("Jan");
        EXPECT_TRUE(payroll::PobierzStawkiZUS(c(), 0, od));
        owners::KwotyRozliczeniaZUS k{};
        owners::TSkladkiWlasne wlasne;
        EXPECT_FALSE(owners::RozliczenieZUS(c(), id, false, od, od.addMonths(1).addDays(-1), k, 0, &wlasne).isEmpty());
        EXPECT_TRUE(wlasne.Jest);
        EXPECT_EQ(wlasne.Spoleczne, owners::Kwota(k, 9) + owners::Kwota(k, 10) + owners::Kwota(k, 11)
                                        + owners::Kwota(k, 12));
        const owners::TSkladkiDoEwidencji s = owners::SkladkiDoEwidencji(c(), id, od, wlasne);
        owners::WpiszSkladkiDoEwidencji(c(), id, s);
        return s;
    }

    // The advance of the month computed by the program's engine through
    // its count procedure: the form's values and its messages.
    QMap<QString, QString> zaliczka(int id, const QDate& od, bool liniowy, QStringList& komunikaty,
                                    const QString& wpisanyUrzad = {})
    {
        SilnikFormularzy s;
        s.formsSetCountProcedureName("RV_D_DeklaracjaOblicz");
        s.formsSetContext(id, 1000001, 0, 0, dzienSilnika(od), 0);
        s.formsInit(0, 0);
        s.formsAddModule(liniowy ? "ZPIT-5L" : "ZPIT-5");
        if (!wpisanyUrzad.isEmpty())
            s.formsAddValue("UrzadSkarbowy", wpisanyUrzad.toUtf8());
        s.Oblicz();
        QMap<QString, QString> w;
        for (auto it = s.Moduly().front().Wartosci.cbegin(); it != s.Moduly().front().Wartosci.cend(); ++it)
            w.insert(it.key(), QString(it.value()).replace(QChar(0xA0), u' '));
        for (const TKomunikatFormularza& k : s.Komunikaty())
            komunikaty << k.Rodzaj + u':' + k.Nazwa;
        return w;
    }
    qlonglong pozycje(int id, int ewidencja)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = ? "
                                     "AND ID_EWIDENCJI = ?"),
                      {id, ewidencja})
            .toLongLong();
    }
};

TEST_P(MonthClose, TheOwnersZusReachesTheAdvanceOfTheMonth_Art26Art27bArt30cPit)
{
    struct Przypadek {
        const char* opis;
        int id, rok;
        bool liniowy;
        std::function<void()> dane;
        const char* urzad;
        const char* spoleczne;           // the settlement's social contributions, row 8
        const char* zdrowotnaOdDochodu;  // row 9a (linear only)
        const char* zdrowotnaOdPodatku;  // row 12
        const char* podstawa;
        const char* podatek;
        const char* doZaplaty;
        int pozycjiZdrowotnej;
    };
    // 2024: social base 4 694,40: 916,35 + 375,55 + 115,01 + 78,40. The
    // scale's health contribution (9 % of February's 12 000,00) reduces
    // nothing; the linear one (4,9 %: 588,00) comes off the income. 2021:
    // base 3 155,40: 615,93 + 252,43 + 77,31 + 52,70; health 9 % of
    // 4 242,38 paid, 7,75 % of it (328,78) off the tax.
    const Przypadek przypadki[] = {
        {"2024, the scale, the office of the residence before the correspondence address's", 5, 2024, false,
         [this] {
             adres(5, "K", "2023-06-01", 41);
             adres(5, "M", "2020-01-01", 40);
         },
         "Urząd Skarbowy Kraków-Krowodrza", "1 485,31", nullptr, "0,00", "40 515", "1 261,80", "1 262", 0},
        {"2024, the linear rate, the office the configuration assigns", 6, 2024, true,
         [this] {
             adres(6, "M", "2020-01-01", 40);
             exec(QStringLiteral("INSERT INTO RV_URZAD_DEKLARACJI (ID_NAGLOWKA, ID_TYPU_DEKLARACJI, ID_URZEDU) "
                                   "VALUES (6, 9, 42)"));
         },
         "Pierwszy Urząd Skarbowy w Krakowie", "1 485,31", "588,00", "0,00", "39 927", "7 586,13", "7 586", 1},
        {"2021, the scale, no office anywhere", 7, 2021, false, [] {}, "", "998,37", nullptr, "328,78",
         "41 002", "6 445,22", "6 116", 1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        udzialowiec(p.id, p.rok, p.liniowy);
        p.dane();
        const QDate marzec(p.rok, 3, 1);
        // Run twice, as a user may: the second run keeps one item per register.
        rozlicz(p.id, marzec);
        const owners::TSkladkiDoEwidencji s = rozlicz(p.id, marzec);
        EXPECT_EQ(pozycje(p.id, 2001010035), 1);
        EXPECT_EQ(pozycje(p.id, 2001010052), p.pozycjiZdrowotnej);
        EXPECT_EQ(s.BezZdrowotnej.isEmpty(), p.pozycjiZdrowotnej == 1);

        QStringList komunikaty;
        const QMap<QString, QString> w = zaliczka(p.id, marzec, p.liniowy, komunikaty);
        EXPECT_EQ(w.value(QStringLiteral("Dochod")), QStringLiteral("42 000,00"));
        EXPECT_EQ(w.value(QStringLiteral("SkladkiSpoleczne")), QString::fromLatin1(p.spoleczne));
        if (p.zdrowotnaOdDochodu)
            EXPECT_EQ(w.value(QStringLiteral("ZdrowotnaOdDochodu")), QString::fromLatin1(p.zdrowotnaOdDochodu));
        EXPECT_EQ(w.value(QStringLiteral("SkladkaZdrowotna")), QString::fromLatin1(p.zdrowotnaOdPodatku));
        EXPECT_EQ(w.value(QStringLiteral("Podstawa")), QString::fromLatin1(p.podstawa));
        EXPECT_EQ(w.value(QStringLiteral("Podatek")), QString::fromLatin1(p.podatek));
        EXPECT_EQ(w.value(QStringLiteral("KwotaDoZaplaty")), QString::fromLatin1(p.doZaplaty));
        EXPECT_EQ(w.value(QStringLiteral("UrzadSkarbowy")), QString::fromUtf8(p.urzad));
        EXPECT_EQ(komunikaty.contains(QStringLiteral("I:BrakUrzedu")), !*p.urzad) << komunikaty.join(u',').toStdString();
        for (const QString& k : komunikaty)
            EXPECT_TRUE(k.startsWith(QStringLiteral("I:"))) << k.toStdString();
    }

    // An office the user typed in stays as it is.
    QStringList komunikaty;
    EXPECT_EQ(zaliczka(5, QDate(2024, 3, 1), false, komunikaty, QStringLiteral("US Wieliczka"))
                  .value(QStringLiteral("UrzadSkarbowy")),
              QStringLiteral("US Wieliczka"));
}

// An item the user moved to the month he paid in keeps its month when the
// settlement runs again; a locked month refuses the write whole.
TEST_P(MonthClose, LockedMonthsAndTheUsersDeductionMonth)
{
    udzialowiec(5, 2024, false);
    rozlicz(5, QDate(2024, 3, 1));
    exec(QStringLiteral("UPDATE RV_POZYCJA_EWIDENCJI SET DATA_ODLICZENIA = '2024-04-01' WHERE ID_UDZIALOWCA = 5"));
    exec(QStringLiteral("UPDATE RV_PODSTAWA_ZUS_UDZIALOWCA SET SPOLECZNE = 50000000 WHERE DATA_OD = '2024-01-01'"));
    rozlicz(5, QDate(2024, 3, 1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_ODLICZENIA FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = 5")).toDate(),
              QDate(2024, 4, 1));
    // 5 000,00: 976,00 + 400,00 + 122,50 + 83,50.
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTA FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = 5")).toLongLong(),
              zl("1582.00"));

    // An ordinary user: the locked month holds (an administrator may
    // change locked periods).
    exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (5, 0, '2024-04-01')"));
    addUser(7, {2});
    login(7);
    exec(QStringLiteral("UPDATE RV_PODSTAWA_ZUS_UDZIALOWCA SET SPOLECZNE = 46944000 WHERE DATA_OD = '2024-01-01'"));
    const QDate marzec(2024, 3, 1);
    ASSERT_TRUE(payroll::PobierzStawkiZUS(c(), 0, marzec));
    owners::KwotyRozliczeniaZUS k{};
    owners::TSkladkiWlasne wlasne;
    owners::RozliczenieZUS(c(), 5, false, marzec, QDate(2024, 3, 31), k, 0, &wlasne);
    EXPECT_THROW(owners::WpiszSkladkiDoEwidencji(c(), 5, owners::SkladkiDoEwidencji(c(), 5, marzec, wlasne)), EMessOut);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTA FROM RV_POZYCJA_EWIDENCJI WHERE ID_UDZIALOWCA = 5")).toLongLong(),
              zl("1582.00"));
}

INSTANTIATE_TEST_SUITE_P(Engines, MonthClose, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace month_close_db_test
} // namespace qx::test
