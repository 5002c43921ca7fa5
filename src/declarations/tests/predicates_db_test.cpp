// SPDX-License-Identifier: GPL-3.0-or-later
// The declarations' questions on each engine: the quarterly PIT advance by
// context and year, the VAT-UE a VAT-UEK refers to with its messages, the
// VAT history's answers, the owner's tax flags and the field look-up.
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "declarations/predicates.h"
#include "declarations/vat_functions.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "shell/menu/menu_commands.h"

namespace qx::test {
namespace predicates_db_test {
namespace {

using namespace qx::declarations;

class Predicates : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Firma')"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna')"));
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, "
                            "liniowy_PD, PIT_kwartalny) VALUES (5, 2005, 2, 1, 1)"));
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP) VALUES (10, 10), (55, 10), (56, 13), (5, 1)"));
    }
    void TearDown() override
    {
        AktualnyRok = 0;
        AktualnyMiesiacNr = 0;
        RightsDbTest::TearDown();
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void deklaracja(int id, int wzorzec, int wlasciwa, const char* data = "2015-02-10", const char* okres = "2015-01-01")
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, WLASCIWA, DATA) "
                            "VALUES (?, 3, ?, ?, ?, ?)"),
             {id, wzorzec, QDate::fromString(QLatin1String(okres), Qt::ISODate), wlasciwa,
              QDate::fromString(QLatin1String(data), Qt::ISODate)});
    }
    void trybUEK(const char* wartosc)
    {
        exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDFirmyUdzialowca, "
                            "UdzialowiecProgramFirma) VALUES ('UEKdoUEK', ?, 3, 1)"),
             {QLatin1String(wartosc)});
    }
};

TEST_P(Predicates, QuarterlyPitOnlyForAnOwnerFrom2007)
{
    enterFirm(3);
    AktualnyUdzialowiec.Id = 5;
    EXPECT_EQ(CzyPITKwartalny(c(), QDate(2015, 1, 1)), 0);
    enterOwner(5);
    EXPECT_EQ(CzyPITKwartalny(c(), QDate(2006, 12, 1)), 0);
    EXPECT_EQ(CzyPITKwartalny(c(), QDate(2007, 1, 1)), 1);
    // The current owner stands for 0.
    EXPECT_TRUE(CzyUdzialowiecLiniowy(c(), 2010));
    EXPECT_FALSE(CzyUdzialowiecLiniowy(c(), 2004));
    AktualnyRok = 2015;
    EXPECT_TRUE(CzyUdzialowiecRyczalt(c()));
    EXPECT_FALSE(CzyUdzialowiecRyczalt(c(), 0, 2004));
    // The menu asks the same through its hook.
    ASSERT_TRUE(bool(UslugiMenu.CzyUdzialowiecLiniowy));
    EXPECT_TRUE(UslugiMenu.CzyUdzialowiecLiniowy.wywolaj(2010, 5));
    EXPECT_FALSE(UslugiMenu.CzyUdzialowiecLiniowy.wywolaj(2004, 5));
}

TEST_P(Predicates, DeclarationAVatUekRefersTo)
{
    enterFirm(3);
    const QDate okres(2015, 1, 1);
    struct Przypadek {
        const char* nazwa;
        std::function<void()> dane;
        int uek, wynik;
        const char* komunikat;
    };
    const std::vector<Przypadek> przypadki{
        {"no VAT-UE", [] {}, 0, -1, TekstBrakVATUE},
        {"an improper VAT-UE", [&] { deklaracja(100, 55, 0); }, 0, 0, TekstVATUENiezlozona},
        {"a library VAT-UE", [&] { deklaracja(101, 10, 0); }, 0, -2, nullptr},
        {"the proper one wins",
         [&] {
             deklaracja(100, 55, 0, "2015-02-20");
             deklaracja(102, 55, 1, "2015-02-10");
         },
         0, 102, nullptr},
        {"UEKdoUEK 0 refers to the VAT-UE",
         [&] {
             trybUEK("0");
             deklaracja(102, 55, 1);
             deklaracja(103, 56, 1);
         },
         0, 102, nullptr},
        {"UEKdoUEK 1 refers to the proper VAT-UEK",
         [&] {
             trybUEK("1");
             deklaracja(102, 55, 1);
             deklaracja(103, 56, 1);
         },
         0, 103, nullptr},
        {"UEKdoUEK 1 and the field of the correction",
         [&] {
             trybUEK("1");
             deklaracja(102, 55, 1);
             exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC) "
                                 "VALUES (104, 'UEKdoUEK', '98')"));
         },
         104, 98, nullptr},
        {"a field that is no number counts as none",
         [&] {
             trybUEK("1");
             deklaracja(102, 55, 1);
             exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC) "
                                 "VALUES (104, 'UEKdoUEK', '9x')"));
         },
         104, 102, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        exec(QStringLiteral("DELETE FROM RV_DEKLARACJA"));
        exec(QStringLiteral("DELETE FROM RV_ZAPIS_DEKLARACJI"));
        exec(QStringLiteral("DELETE FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'UEKdoUEK'"));
        p.dane();
        RecordingPresenter r;
        EXPECT_EQ(PobierzDeklaracjeDoVATUEK(c(), p.uek, okres), p.wynik) << p.nazwa;
        QStringList teksty;
        for (const auto& m : r.messages()) {
            teksty << m.text;
            EXPECT_EQ(m.caption, QStringLiteral("Uwaga!"));
        }
        EXPECT_EQ(teksty, p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList{}) << p.nazwa;
    }
}

// Without a period: the working month when the EU return is monthly, else
// the quarter's first month.
TEST_P(Predicates, VatHistoryAnswers)
{
    exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES "
                        "(3, '2012-01-01', 0, 1), (3, '2014-01-01', 1, 0), (3, '2015-01-01', 0, 0)"));
    struct Przypadek {
        QDate d;
        int kwartalny, mp, ueMiesieczny;
    };
    for (const Przypadek& p : {Przypadek{QDate(2011, 6, 1), 0, 0, 1}, Przypadek{QDate(2013, 6, 1), 1, 0, 0},
                               Przypadek{QDate(2014, 6, 1), 1, 1, 0}, Przypadek{QDate(2015, 6, 1), 0, 0, 1},
                               Przypadek{QDate(2017, 1, 1), 0, 0, 1}}) {
        EXPECT_EQ(RV_D_CzyVATKwartalny(c(), 3, p.d), p.kwartalny) << p.d.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(RV_D_CzyMP(c(), 3, p.d), p.mp) << p.d.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(RV_D_CzyVATUEMiesieczny(c(), 3, p.d), p.ueMiesieczny) << p.d.toString(Qt::ISODate).toStdString();
    }
    exec(QStringLiteral("UPDATE HistoriaMP SET mp = 0, kwartalny_vat = 1 WHERE rv_data_od = '2015-01-01'"));
    EXPECT_EQ(RV_D_CzyVATUEMiesieczny(c(), 3, QDate(2017, 1, 1)), 1);
    EXPECT_EQ(RV_D_KwartalStartStop(QDate(2015, 5, 20), 0), QDate(2015, 4, 1));
    EXPECT_EQ(RV_D_KwartalStartStop(QDate(2015, 12, 31), 0), QDate(2015, 10, 1));

    enterFirm(3);
    AktualnyRok = 2015;
    AktualnyMiesiacNr = 5;
    deklaracja(120, 55, 1, "2015-06-01", "2015-04-01");
    EXPECT_EQ(PobierzDeklaracjeDoVATUEK(c(), 0, QDate()), 120);

    // A rhythm the firm recorded holds before 2017: quarterly EU returns
    // beside monthly VAT, then monthly beside quarterly VAT.
    exec(QStringLiteral("INSERT INTO RV_D_VATUE (IDFirmy, DataOd, KwartalMiesiac) VALUES (3, '2011-01-01', 0), "
                        "(3, '2013-01-01', 1)"));
    EXPECT_EQ(RV_D_CzyVATUEMiesieczny(c(), 3, QDate(2011, 6, 1)), 0);
    EXPECT_EQ(RV_D_CzyVATUEMiesieczny(c(), 3, QDate(2013, 6, 1)), 1);
    EXPECT_EQ(RV_D_CzyVATUEMiesieczny(c(), 3, QDate(2010, 6, 1)), 1);
    EXPECT_EQ(RV_D_CzyVATUEMiesieczny(c(), 3, QDate(2017, 6, 1)), 1);
}

TEST_P(Predicates, OwnerCountsDatesAndOldDeclarations)
{
    enterOwner(5);
    exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (1, 3, '2015-01-01'), (2, 3, '2015-03-31')"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (1, 5, 100), "
                        "(2, 5, 50), (2, 6, 50)"));
    EXPECT_EQ(LiczbaUdzialowcowFirmy(c(), 3, QDate(2015, 3, 1)), 2);
    EXPECT_EQ(LiczbaUdzialowcowFirmy(c(), 3, QDate(2015, 2, 1)), 1);
    EXPECT_EQ(LiczbaUdzialowcowFirmy(c(), 3, QDate(2014, 2, 1)), 0);
    exec(QStringLiteral("UPDATE RV_UDZIALOWIEC SET DATA_WYKRESLENIA = '2016-04-30' WHERE ID = 5"));
    EXPECT_EQ(DataWykresleniaUdzialowca(c()), QDate(2016, 4, 30));

    EXPECT_TRUE(CzySaStareDeklaracjePIT(c(), 3));
    EXPECT_FALSE(CzySaStareDeklaracjePIT(c(), 1));
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK) VALUES "
                        "(1, 5, 5, '2006-12-01')"));
    EXPECT_FALSE(CzySaStareDeklaracjePIT(c(), 1));
    exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK) VALUES "
                        "(2, 5, 5, '2007-01-01')"));
    EXPECT_TRUE(CzySaStareDeklaracjePIT(c(), 1));
    EXPECT_EQ(PobierzIdWzorcaDeklaracji(c(), 2), 5);
    EXPECT_EQ(PobierzIdWzorcaDeklaracji(c(), 9), 0);
}

TEST_P(Predicates, FirmFactsAndThePrintRight)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_DATA_ZAK_DZIAL) VALUES (4, 'Matka', '2016-08-31')"));
    exec(QStringLiteral("INSERT INTO RV_FIRMY_JEDNOOSOBOWE (ID_FIRMY, ID_FIRMA_MASTER) VALUES (3, 4)"));
    enterFirm(3);
    EXPECT_EQ(PobierzNazweFirmyNadrzednej(c()), QStringLiteral("Matka"));
    EXPECT_FALSE(DataZakonczeniaDzialalnosci(c()).isValid());
    enterFirm(4);
    EXPECT_EQ(PobierzNazweFirmyNadrzednej(c()), QString());
    EXPECT_EQ(DataZakonczeniaDzialalnosci(c()), QDate(2016, 8, 31));

    // The newest template of the type that has a print right decides.
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, DATAOD, UPRDRUKUJ) VALUES "
                        "(60, 3, '2010-01-01', 'RV.Fm.Op.Druk.Stary'), (61, 3, '2014-01-01', 'RV.Fm.Op.Druk.Nowy'), "
                        "(62, 3, '2016-01-01', NULL)"));
    ProcedureSpy spy;
    try {
        SprawdzPrawoDrukowania(c(), 3);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(spy.codes, QStringList{QStringLiteral("RV.Fm.Op.Druk.Nowy")});
}

TEST(DeclarationFields, ValueOfAFieldInAnyLetterCase)
{
    QList<TPoleDeklaracji> pola{{QStringLiteral("PNazwa"), QStringLiteral("VAT-7")},
                                {QStringLiteral("K_45"), QStringLiteral("12.50")}};
    EXPECT_EQ(PobierzWartoscPola(QStringLiteral("k_45"), pola, false), QStringLiteral("12.50"));
    EXPECT_EQ(pola.size(), 2);
    EXPECT_EQ(PobierzWartoscPola(QStringLiteral("PNAZWA"), pola, true), QStringLiteral("VAT-7"));
    EXPECT_EQ(pola.size(), 1);
    EXPECT_EQ(PobierzWartoscPola(QStringLiteral("PNazwa"), pola, true), QString());
    EXPECT_EQ(pola.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, Predicates, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace predicates_db_test
} // namespace qx::test
