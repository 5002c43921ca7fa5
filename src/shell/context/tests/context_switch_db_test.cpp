// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_fixture.h"

#include <gmock/gmock.h>

namespace qx::test {
namespace {

class ContextSwitchTest : public ShellContextDbTest {};

TEST_P(ContextSwitchTest, ProgramLevelFirmOwnerFirm)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 1);
    firma(9, QStringLiteral("Beta"), QDate(2012, 5, 1), 3, 2000, false);
    stawki(1, 2010, 3.0);

    ASSERT_TRUE(kontekst->ZmienKontekst(2, 0, false));
    EXPECT_EQ(kontekst->Rodzaj(), 2);
    EXPECT_EQ(widok.domyslna, QStringLiteral("mQXPelto"));
    EXPECT_TRUE(widok.widoczne.value(QStringLiteral("mQXPelto")));
    EXPECT_FALSE(widok.widoczne.value(QStringLiteral("mFirma")));
    EXPECT_FALSE(widok.widoczne.value(QStringLiteral("mOsoba")));
    EXPECT_FALSE(widok.widoczne.value(QStringLiteral("mHarmonogramy")));
    EXPECT_EQ(widok.panele, (QStringList{QStringLiteral("Aktualny miesiąc "), {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(widok.szerokosci[2], 0);
    EXPECT_FALSE(widok.menuMiesiaca);
    EXPECT_FALSE(widok.znaczniki.value(QStringLiteral("ToolPerson")));
    EXPECT_FALSE(widok.znaczniki.value(QStringLiteral("ToolCompany")));

    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, true));
    EXPECT_EQ(kontekst->Rodzaj(), 8);
    EXPECT_EQ(AktualnaFirma.Id, 5);
    EXPECT_EQ(AktualnaFirma.Nazwa, QStringLiteral("Alfa"));
    EXPECT_EQ(AktualnaFirma.IdRodzaju, 1);
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 10, 1));
    EXPECT_EQ(OkresRoboczy.KoniecMiesiaca, QDate(2011, 10, 31));
    EXPECT_EQ(OkresRoboczy.PoczatekRoku, QDate(2011, 1, 1));
    EXPECT_EQ(AktualnyRok, 2011);
    EXPECT_EQ(widok.domyslna, QStringLiteral("mFirma"));
    EXPECT_EQ(widok.opisy.value(QStringLiteral("mFirma")), QStringLiteral("Alfa [5]"));
    EXPECT_TRUE(widok.widoczne.value(QStringLiteral("mFirma")));
    EXPECT_FALSE(widok.widoczne.value(QStringLiteral("mQXPelto")));
    EXPECT_EQ(widok.panele[1], QStringLiteral("październik 2011"));
    EXPECT_EQ(widok.panele[3], QStringLiteral("KSIĘGA PiR "));
    EXPECT_EQ(widok.panele[4], QStringLiteral("Alfa"));
    EXPECT_EQ(widok.szerokosci[2], 140);
    EXPECT_EQ(widok.opisy.value(QStringLiteral("mZapisy")), QStringLiteral("Księga przychodów i rozchodów"));
    EXPECT_EQ(widok.obrazki.value(QStringLiteral("mZapisy")), 3);
    EXPECT_TRUE(widok.menuMiesiaca);
    EXPECT_FALSE(widok.znaczniki.value(QStringLiteral("ToolPerson")));
    EXPECT_TRUE(widok.znaczniki.value(QStringLiteral("ToolCompany")));
    EXPECT_EQ(widok.zaznaczone.value(QStringLiteral("mMiesiace")), 10);
    EXPECT_EQ(widok.zaznaczone.value(QStringLiteral("mLata")), 2011);

    ASSERT_TRUE(kontekst->ZmienKontekst(4, 7, true));
    EXPECT_EQ(kontekst->Rodzaj(), 4);
    EXPECT_EQ(AktualnyUdzialowiec.Nazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(AktualnaFirma.Id, 5);   // the firm stays as loaded
    EXPECT_EQ(widok.domyslna, QStringLiteral("mOsoba"));
    EXPECT_EQ(widok.opisy.value(QStringLiteral("mOsoba")), QStringLiteral("Nowak Jan [7]"));
    EXPECT_TRUE(widok.widoczne.value(QStringLiteral("mOsoba")));
    EXPECT_FALSE(widok.widoczne.value(QStringLiteral("mFirma")));
    EXPECT_EQ(widok.panele[1], QStringLiteral("marzec 2011"));
    EXPECT_EQ(widok.panele[3], QStringLiteral("OSOBA "));
    EXPECT_EQ(widok.panele[4], QStringLiteral("Nowak Jan"));
    EXPECT_EQ(widok.szerokosci[2], 0);
    EXPECT_TRUE(widok.znaczniki.value(QStringLiteral("ToolPerson")));
    EXPECT_FALSE(widok.znaczniki.value(QStringLiteral("ToolCompany")));
    EXPECT_TRUE(widok.zdarzenia.contains(QStringLiteral("inneDzialalnosci")));

    ASSERT_TRUE(kontekst->ZmienKontekst(8, 9, true));
    EXPECT_EQ(widok.panele[3], QStringLiteral("RYCZAŁT "));
    EXPECT_EQ(widok.panele[4], QStringLiteral("Beta"));
    EXPECT_EQ(widok.szerokosci[2], 0);   // not a VAT payer
    EXPECT_EQ(StawkiRyczaltu[0], 3.0);
    EXPECT_EQ(StawkiRyczaltu[5], 20.0);
    EXPECT_EQ(widok.zamkniecia, 4);
    EXPECT_EQ(kontekst->Historia().Opisy(),
              (QStringList{QStringLiteral("Wyjście"), QStringLiteral("Firma : Alfa"), QStringLiteral("Osoba : Nowak Jan"),
                           QStringLiteral("Firma : Beta")}));
    EXPECT_TRUE(komunikaty.messages().isEmpty());   // "InformujOKontekscie" is 0

    // Back at program level the last firm and owner stay for the pickers.
    ASSERT_TRUE(kontekst->ZmienKontekst(2, -1, true));
    EXPECT_EQ(AktualnaFirma.Id, 9);
    EXPECT_EQ(AktualnyUdzialowiec.Id, 7);
    EXPECT_EQ(kontekst->Historia().Opisy().size(), 1);
    EXPECT_EQ(widok.panele[4], QString());
}

TEST_P(ContextSwitchTest, MenusFollowTheKindOfRecordsAndTheYear)
{
    firma(1, QStringLiteral("Ksiega"), QDate(2003, 6, 1), 1);
    firma(2, QStringLiteral("Najem"), QDate(2004, 6, 1), 2);
    firma(3, QStringLiteral("Ryczalt"), QDate(2011, 6, 1), 3);
    stawki(1, 2000, 3.0);
    const struct {
        int firma;
        bool zdarzenia, samochody, pit8a, place;
        const char* rodzaj;
    } przypadki[] = {
        {1, true, true, true, true, "KSIĘGA PiR "},
        {2, true, false, false, false, "NAJEM "},
        {3, false, true, false, true, "RYCZAŁT "},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.firma);
        ASSERT_TRUE(kontekst->ZmienKontekst(8, p.firma, true));
        EXPECT_EQ(widok.widoczne.value(QStringLiteral("mZdarzeniaGospodarcze")), p.zdarzenia);
        for (const char* m : {"mSamochody", "mRozliczenieJazd", "mStawkiZaKilometr", "mKsiegowanieDetalu",
                              "mSkladnikiZestawienSprzedazy"})
            EXPECT_EQ(widok.widoczne.value(QString::fromLatin1(m)), p.samochody) << m;
        EXPECT_EQ(widok.widoczne.value(QStringLiteral("mPit8A")), p.pit8a);
        EXPECT_EQ(widok.widoczne.value(QStringLiteral("mPlace")), p.place);
        EXPECT_EQ(widok.panele[3], QString::fromUtf8(p.rodzaj));
        EXPECT_TRUE(widok.widoczne.value(QStringLiteral("mZdefiniowaneRejestryVAT")));
        EXPECT_TRUE(widok.dostepne.value(QStringLiteral("mParametryKsiegowania")));
    }
    EXPECT_EQ(kontekst->Historia().Opisy().at(2), QStringLiteral("Najem : Najem"));
    // The same firm again rebuilds everything and records a second entry.
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 3, true));
    EXPECT_EQ(kontekst->Historia().Opisy().mid(3),
              (QStringList{QStringLiteral("Firma : Ryczalt"), QStringLiteral("Firma : Ryczalt")}));
}

TEST_P(ContextSwitchTest, ARefusedFirmLeavesThePreviousContextWhole)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    // Beta's working month is in a year before its first kind of records.
    firma(6, QStringLiteral("Beta"), QDate(2009, 1, 1), 1, 2012);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, true));
    const int zamkniecia = widok.zamkniecia;
    const QStringList panele = widok.panele;

    EXPECT_FALSE(kontekst->ZmienKontekst(8, 6, true));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Ta działalność nie posiada atrybutów potrzebnych do działania\n w programie "
                             "QX-PeLtO. Wejdź do formatki i dokonaj edycji"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga !!!"));
    EXPECT_EQ(kontekst->Rodzaj(), 8);
    EXPECT_EQ(AktualnaFirma.Id, 5);
    EXPECT_EQ(AktualnaFirma.Nazwa, QStringLiteral("Alfa"));
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 10, 1));
    EXPECT_EQ(widok.zamkniecia, zamkniecia);   // no window closed
    EXPECT_EQ(widok.panele, panele);
    EXPECT_EQ(kontekst->Historia().Opisy().size(), 2);
    EXPECT_FALSE(kontekst->Trwa());
}

TEST_P(ContextSwitchTest, ARefusedOwnerLeavesTheFirmContextWhole)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2015, 3, 1), 0);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    EXPECT_FALSE(kontekst->ZmienKontekst(4, 7, true));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(
        QStringLiteral("Ten udziałowiec nie posiada atrybutów potrzebnych do działania\nw programie ")));
    EXPECT_EQ(kontekst->Rodzaj(), 8);
    EXPECT_EQ(AktualnyUdzialowiec.Id, 0);   // the owner loader's partial writes are undone
    EXPECT_TRUE(AktualnyUdzialowiec.Nazwisko.isEmpty());
    EXPECT_EQ(OkresRoboczy.Data, QDate(2011, 10, 1));
    EXPECT_EQ(AktualnyMiesiac, QDate(2011, 10, 1));
    // A move through the history to a refused entry still moves.
    kontekst->DodajDoHistorii(4, 7, QStringLiteral("Nowak Jan"));
    kontekst->PrzejdzWHistorii(-1);
    EXPECT_EQ(kontekst->Historia().Pozycja(), 0);
    EXPECT_EQ(kontekst->Rodzaj(), 2);
    kontekst->PrzejdzWHistorii(1);
    EXPECT_EQ(kontekst->Historia().Pozycja(), 1);
    EXPECT_EQ(kontekst->Rodzaj(), 2);
}

TEST_P(ContextSwitchTest, ConfirmationBoxesWhenAskedFor)
{
    OpcjeProgramu.InformujOKontekscie = 1;
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 2);
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 1);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, true));
    ASSERT_TRUE(kontekst->ZmienKontekst(4, 7, true));
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Wybrano firmę : Alfa.\nRodzaj działalności: NAJEM "));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(komunikaty.messages()[1].text, QStringLiteral("Wybrano udziałowca : Nowak Jan"));
}

TEST_P(ContextSwitchTest, UnconfirmedHistoryAsksAndOpensTheFormOnOk)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    exec(QStringLiteral("UPDATE FIRMA SET RV_HISTORIA = 0 WHERE ID_FIRMY = 5"));
    komunikaty.answer(IDCANCEL);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, true));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Komunikat"));
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Program QX-PeLtO uzupełnił")));
    EXPECT_TRUE(widok.edycje.isEmpty());

    // Asked again at the next entry; OK opens the firm's form, and a save
    // reloads the firm.
    komunikaty.answer(IDOK);
    komunikaty.answer(IDCANCEL);   // the reload after the save asks again
    widok.zapiszEdycje = true;
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    ASSERT_EQ(widok.edycje.size(), 1);
    EXPECT_EQ(widok.edycje[0], qMakePair(3, 5));
    EXPECT_EQ(komunikaty.messages().size(), 3);   // the nested reload asked once more
    EXPECT_FALSE(kontekst->Trwa());
}

TEST_P(ContextSwitchTest, ALaterCheckFailingStillFinishesTheSwitch)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    UslugiKontekstu.PokazKomunikatyStartowe.podmien([] { throw std::runtime_error("notice failed"); });
    EXPECT_THROW(kontekst->ZmienKontekst(8, 5, true), std::runtime_error);
    EXPECT_EQ(kontekst->Rodzaj(), 8);
    EXPECT_EQ(widok.panele[4], QStringLiteral("Alfa"));
    EXPECT_FALSE(kontekst->Trwa());
}

TEST_P(ContextSwitchTest, FirmLoaderReadsItsRecords)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 3);
    exec(QStringLiteral("INSERT INTO RV_ODPOWIEDZIALNOSC (ID, IDFIRMY, ZAKRES, IDPRACOWNIKA) VALUES "
                        "(1, 5, 6, 61), (2, 5, 2, 21), (3, 6, 1, 99)"));
    exec(QStringLiteral("INSERT INTO BANKI (ID_BANKU, NAZWA) VALUES (3, 'Bank Polski')"));
    exec(QStringLiteral("INSERT INTO RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU, ID_BANKU) "
                        "VALUES (11, 5, '12 3456', 3)"));
    exec(QStringLiteral("UPDATE FIRMA SET ID_RACHUNKU = 11, RV_OSOBA_FIZYCZNA = 1 WHERE ID_FIRMY = 5"));
    exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, ROZLICZANIE) VALUES (5, 2)"));
    stawki(1, 2009, 3.0);
    stawki(2, 2012, 2.0);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    EXPECT_EQ(AktualnaFirma.Odpowiedzialni, (std::array<int, 3>{61, 0, 21}));
    EXPECT_EQ(AktualnaFirma.NazwaBanku, QStringLiteral("Bank Polski"));
    EXPECT_EQ(AktualnaFirma.NumerRachunku, QStringLiteral("12 3456"));
    EXPECT_EQ(AktualnaFirma.Rozliczanie, 2);
    EXPECT_EQ(AktualnaFirma.NazwaPelna, QStringLiteral("Alfa sp. z o.o."));
    EXPECT_TRUE(AktualnaFirma.PlatnikVAT);
    EXPECT_EQ(StawkiRyczaltu[0], 3.0);   // 2011: the rates of 2009
    EXPECT_TRUE(widok.dostepne.value(QStringLiteral("mFirmyJednoosobowe")));
    EXPECT_TRUE(widok.widoczne.value(QStringLiteral("mFirmyJednoosobowe")));
}

TEST_P(ContextSwitchTest, LumpSumWithoutRatesForTheYearWarnsAndKeepsThem)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 3);
    stawki(2, 2012, 2.0);
    StawkiRyczaltu = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Nie zdefiniowano stawek ryczałtu dla tego roku !"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(StawkiRyczaltu, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
}

TEST_P(ContextSwitchTest, OwnerGetsTheEmailOfTheLatestAddressThatHasOne)
{
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 2);
    stawki(1, 2005, 3.0);
    exec(QStringLiteral("INSERT INTO RV_ADRES_UDZIALOWCA (ID, ID_UDZIALOWCA, TYP_ADRESU, DATA_OD, EMAIL) VALUES "
                        "(1, 7, 'M', '2005-01-01', 'stary@example.pl'), (2, 7, 'M', '2010-01-01', 'nowy@example.pl'), "
                        "(3, 7, 'K', '2011-01-01', '')"));
    ASSERT_TRUE(kontekst->ZmienKontekst(4, 7, false));
    EXPECT_EQ(AktualnyUdzialowiec.EMail, QStringLiteral("nowy@example.pl"));
    EXPECT_EQ(AktualnyUdzialowiec.SposobRozliczania, 2);
    EXPECT_EQ(StawkiRyczaltu[0], 3.0);
}

INSTANTIATE_TEST_SUITE_P(Db, ContextSwitchTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
