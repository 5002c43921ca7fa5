// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/document_rules.h"
#include "finance/transfer_print.h"
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::finance;

// Pins down the rules for financial documents by comparing results with fixed values: document
// kinds and their list positions, the tax transfer string, one-shot presets, account splitting,
// print slots, amounts in words and the electronic transfer line. Several tests loop over a table
// of cases and stream the input into the failure message, so a broken row can be identified. Only
// the preset test works directly on a global object, and it resets that object first; the others
// build their own local values.
TEST(FinancialDocumentKinds, AnIncomingKindKeepsItsPlaceWhenTheListNarrows)
{
    TListaTypow l;
    l.UstawListeTypow(0);
    l.UstawTypDokumentu(PrzelewPrzychodzacy);
    EXPECT_EQ(l.Pozycja, 5);
    // Narrowing the list renumbers positions: kind 101 stands at 5 among the ten kinds of mode 0
    // but at 0 among the five of mode 1. The selection has to follow the kind, because keeping
    // index 5 would point past the end of the shorter list.
    l.UstawListeTypow(1);
    EXPECT_EQ(l.Pozycja, 0);
    EXPECT_EQ(l.PobierzTypDokumentu(), PrzelewPrzychodzacy);
    EXPECT_EQ(l.Podpisy().size(), 5);
    EXPECT_EQ(l.Podpisy().first(), QStringLiteral("Przelew przychodzący"));
    l.UstawListeTypow(0);
    EXPECT_EQ(l.PobierzTypDokumentu(), PrzelewPrzychodzacy);
    EXPECT_EQ(l.Podpisy().size(), 10);
}

// Mode 0 maps positions 0 to 4 to kinds 1 to 5 and positions 5 to 9 to 101 to 105. Mode 1 counts
// from 101, so position 2 is 103, and mode 2 counts from 1, so position 3 is 4.
TEST(FinancialDocumentKinds, PositionsAndKindsOfEachMode)
{
    struct Case {
        int tryb, pozycja, typ;
    };
    // Position -1 means nothing is selected. It still yields a number, and that number depends on
    // the mode: 100 in mode 1, 0 in the other two.
    const Case cases[] = {{0, 0, 1}, {0, 4, 5}, {0, 5, 101}, {0, 9, 105}, {1, 2, 103}, {2, 3, 4}, {0, -1, 0},
                          {1, -1, 100}, {2, -1, 0}};
    for (const Case& c : cases) {
        TListaTypow l;
        l.Tryb = c.tryb;
        l.Pozycja = c.pozycja;
        EXPECT_EQ(l.PobierzTypDokumentu(), c.typ) << c.tryb << ' ' << c.pozycja;
        // The reverse lookup is checked only for real positions, since the values returned for -1
        // are not kinds from the list.
        if (c.pozycja >= 0) {
            TListaTypow m;
            m.Tryb = c.tryb;
            m.UstawTypDokumentu(c.typ);
            EXPECT_EQ(m.Pozycja, c.pozycja);
        }
    }
    // The mode can also be derived from the kind: 3 belongs to the list of mode 2, 101 to that of
    // mode 1, and 0, which is no kind, gives the full list of mode 0.
    EXPECT_EQ(TListaTypow::TrybDlaTypu(3), 2);
    EXPECT_EQ(TListaTypow::TrybDlaTypu(101), 1);
    EXPECT_EQ(TListaTypow::TrybDlaTypu(0), 0);
}

TEST(FinancialDocumentTaxString, FieldsInTheirWidthsAndBackOnlyAtFortyNine)
{
    // The month factory fills in type N, year 24, period M, number 03 and symbol VAT7, so only the
    // identifier and the last field are set by hand.
    TCiagPodatkowy c = TCiagPodatkowy::NaMiesiac(QDate(2024, 3, 1));
    c.NIP = QStringLiteral("1234567890");
    c.Identyfikacja = QStringLiteral("ABC");
    const QString s = c.Zbuduj();
    // The widths are 14, 1, 2, 1, 2, 2, 6 and 21, which add up to 49. The two blanks after 03 are
    // the empty second period number.
    EXPECT_EQ(s, QStringLiteral("1234567890    N24M03  VAT7  ABC                  "));
    EXPECT_EQ(s.size(), 49);
    // Reading back drops the padding: VAT7 returns without the two blanks that filled its six
    // places.
    const TCiagPodatkowy z = TCiagPodatkowy::Wczytaj(s);
    EXPECT_EQ(z.NIP, QStringLiteral("1234567890"));
    EXPECT_EQ(z.Rok, QStringLiteral("24"));
    EXPECT_EQ(z.NrOkresu, QStringLiteral("03"));
    EXPECT_EQ(z.Symbol, QStringLiteral("VAT7"));
    EXPECT_EQ(z.Identyfikacja, QStringLiteral("ABC"));
    // Lengths 0, 48 and 50 are all refused as a whole. Nothing is taken from the string, even
    // where its first fields are intact, and the defaults come back instead.
    for (const QString& inny : {QString(), s.left(48), s + u' '}) {
        const TCiagPodatkowy d = TCiagPodatkowy::Wczytaj(inny);
        EXPECT_EQ(QStringList({d.NIP, d.Typ, d.Rok, d.TypOkresu, d.NrOkresu, d.NrOkresu2, d.Symbol, d.Identyfikacja}),
                  QStringList({{}, QStringLiteral("N"), QStringLiteral("01"), QStringLiteral("M"), QStringLiteral("01"),
                               {}, QStringLiteral("VAT7"), {}}));
    }
}

// With type N only the digits of the identifier survive, so dashes and a PL prefix disappear; with
// type 1 the letters of AB123456 stay. Empty fields still take up their width, which keeps later
// fields in place: period R without numbers is followed by four blanks before the symbol.
TEST(FinancialDocumentTaxString, AnOwnersTransferString)
{
    struct Przypadek {
        QString nip, typ, rok, okres, nr, nr2, symbol, identyfikacja, oczekiwany;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("123-456-32-18"), QStringLiteral("N"), QStringLiteral("15"), QStringLiteral("K"),
         QStringLiteral("02"), {}, QStringLiteral("PPE"), {},
         QStringLiteral("1234563218    N15K02  PPE   ") + QString(21, u' ')},
        {QStringLiteral("1234563218"), QStringLiteral("N"), QStringLiteral("15"), QStringLiteral("R"), {}, {},
         QStringLiteral("PPE"), {}, QStringLiteral("1234563218    N15R    PPE   ") + QString(21, u' ')},
        {QStringLiteral("PL 1234563218"), QStringLiteral("N"), QStringLiteral("24"), QStringLiteral("M"),
         QStringLiteral("05"), QStringLiteral("01"), QStringLiteral("PIT-5L"), QStringLiteral("ABC"),
         QStringLiteral("1234563218    N24M0501PIT-5LABC") + QString(18, u' ')},
        {QStringLiteral("AB123456"), QStringLiteral("1"), QStringLiteral("24"), QStringLiteral("M"),
         QStringLiteral("05"), {}, QStringLiteral("PIT4"), {},
         QStringLiteral("AB123456      124M05  PIT4  ") + QString(21, u' ')},
    };
    for (const Przypadek& p : przypadki) {
        TCiagPodatkowy c;
        c.NIP = p.nip;
        c.Typ = p.typ;
        c.Rok = p.rok;
        c.TypOkresu = p.okres;
        c.NrOkresu = p.nr;
        c.NrOkresu2 = p.nr2;
        c.Symbol = p.symbol;
        c.Identyfikacja = p.identyfikacja;
        EXPECT_EQ(c.Zbuduj(), p.oczekiwany);
        EXPECT_EQ(c.Zbuduj().size(), 49);
    }
    // A seven-character symbol in a six-character field makes the total 50 instead of 49, a length
    // that reading back does not accept.
    TCiagPodatkowy dlugi;
    dlugi.Symbol = QStringLiteral("SYMBOL7");
    EXPECT_EQ(dlugi.Zbuduj().size(), 50) << "a longer field is not cut";
}

TEST(FinancialDocumentPresets, ASecondCallerNeverSeesTheFirstOnesPresets)
{
    // The presets are global and outlive a single test, so they are cleared before anything is
    // filled in.
    NowyDokumentFinansowy = {};
    NowyDokumentFinansowy.Tytulem = QStringLiteral("Podatek");
    NowyDokumentFinansowy.RachunekUrzedu = QStringLiteral("10");
    NowyDokumentFinansowy.StalaListaTypow = true;
    NowyDokumentFinansowy.KontekstWyboru = QStringLiteral("PIT");
    // Taking the presets returns them and empties the global object in one step. Without that, the
    // title and account set above would turn up in the next caller's document.
    const TNowyDokumentFinansowy pierwszy = WezNowyDokumentFinansowy();
    EXPECT_EQ(pierwszy.Tytulem, QStringLiteral("Podatek"));
    EXPECT_TRUE(pierwszy.StalaListaTypow);
    // The next caller fills only what it needs.
    NowyDokumentFinansowy.IdTypu = 2;
    const TNowyDokumentFinansowy drugi = WezNowyDokumentFinansowy();
    EXPECT_EQ(drugi.IdTypu, 2);
    EXPECT_TRUE(drugi.Tytulem.isEmpty());
    EXPECT_TRUE(drugi.RachunekUrzedu.isEmpty());
    EXPECT_FALSE(drugi.StalaListaTypow);
    EXPECT_TRUE(drugi.KontekstWyboru.isEmpty());
    // The second take has cleared the object too, so the kind is back at 0.
    EXPECT_EQ(NowyDokumentFinansowy.IdTypu, 0);
}

// Before 2012 the dash decides: the part ahead of it is the second piece, a leading PL is the
// first, and an account without a dash goes entirely into the third. From 1 January 2012 dashes
// and spaces are ignored and the digits are cut into 2, 8 and the rest, so 12-3456-78 gives 12,
// 345678 and an empty third piece.
TEST(TransferAccountParts, DashAndTwentyTwelveRules)
{
    struct Case {
        const char* rachunek;
        QDate data;
        const char *a, *b, *c;
    };
    const Case cases[] = {
        {"12345678-1234567890", {2011, 12, 31}, "", "12345678", "1234567890"},
        {"12 3456 7890 1234 5678 9012 3456", {2012, 1, 1}, "12", "34567890", "1234567890123456"},
        {"PL 12345678-1234567890", {2011, 12, 31}, "PL", "12345678", "1234567890"},
        {"12345678901234567890", {2011, 6, 1}, "", "", "12345678901234567890"},
        {"12-3456-78", {2012, 5, 1}, "12", "345678", ""},
    };
    for (const Case& c : cases) {
        const TCzesciRachunku r = PodzielRachunekPlatnika(QString::fromUtf8(c.rachunek), c.data);
        EXPECT_EQ(r, (TCzesciRachunku{QString::fromUtf8(c.a), QString::fromUtf8(c.b), QString::fromUtf8(c.c)}))
            << c.rachunek;
    }
    // The firm's side: the dash rule whatever the date.
    EXPECT_EQ(PodzielRachunekKreska(QStringLiteral("98765432109876")).C, QStringLiteral("98765432109876"));
}

// Turns the first slots into text for a single comparison. QVariantList::value returns an invalid
// variant past the end, which reads as an empty string, so a list that is too short does not crash
// here but looks like one with empty slots.
QStringList sloty(const QVariantList& p, int ile)
{
    QStringList t;
    for (int i = 0; i < ile; ++i)
        t << p.value(i).toString();
    return t;
}

TEST(TransferBlocks, OutgoingAndIncomingSidesAndTheCashVoucher)
{
    TDokumentFinansowy d;
    d.IdTypu = PrzelewWychodzacy;
    // A date before 2012 selects the dash rule for the other party's account. From 2012 the same
    // digits would be split as 11, 11222233 and 3344445555.
    d.Data = QDate(2011, 5, 4);
    d.NazwaPlatnika = QStringLiteral("Odbiorca");
    d.AdresPlatnika = QStringLiteral("00-001 Warszawa, Polna 1");
    d.NrRachunkuPlatnika = QStringLiteral("PL 11112222-333344445555");
    d.Kwota = Currency::fromGrosze(123456);
    d.Tytulem = QStringLiteral("Faktura 1");
    d.TypPlatnika = QStringLiteral("K");
    const TStronaFirmy firma{QStringLiteral("Firma"), QStringLiteral("Długa 2, 30-002 Kraków"),
                             QStringLiteral("99990000-1111")};
    const QVariantList w = BlokPrzelewu(d, firma, {QStringLiteral("Faktura 1")}, QStringLiteral("/dane"));
    // ASSERT stops the test at once on a wrong size, which protects the direct access to slot 36
    // below.
    ASSERT_EQ(w.size(), 37);
    // On an outgoing transfer the other party fills slots 0 to 4 and the firm slots 7 to 11. Slot
    // 7 is empty because the firm's account has no prefix ahead of its dash.
    EXPECT_EQ(sloty(w, 17), (QStringList{QStringLiteral("Odbiorca"), QStringLiteral("00-001 Warszawa, Polna 1"),
                                         QStringLiteral("PL"), QStringLiteral("11112222"),
                                         QStringLiteral("333344445555"), QStringLiteral("X"), QStringLiteral("1234.56"),
                                         QString(), QStringLiteral("99990000"), QStringLiteral("1111"),
                                         QStringLiteral("Firma"), QStringLiteral("Długa 2, 30-002 Kraków"),
                                         QStringLiteral("Faktura 1"), QString(), QStringLiteral("K"),
                                         QString(50, u' '), QStringLiteral("1")}));
    EXPECT_EQ(w[36].toString(), QStringLiteral("/dane"));
    d.IdTypu = PrzelewPrzychodzacy;
    // An incoming transfer swaps the two sides, while the mark and the amount stay in slots 5 and
    // 6. The title lines passed in fill slots 12 and 13 in order.
    const QVariantList p = BlokPrzelewu(d, firma, {QStringLiteral("Faktura"), QStringLiteral("1")}, {});
    EXPECT_EQ(sloty(p, 14), (QStringList{QStringLiteral("Firma"), QStringLiteral("Długa 2, 30-002 Kraków"), QString(),
                                         QStringLiteral("99990000"), QStringLiteral("1111"), QStringLiteral("X"),
                                         QStringLiteral("1234.56"), QStringLiteral("PL"), QStringLiteral("11112222"),
                                         QStringLiteral("333344445555"), QStringLiteral("Odbiorca"),
                                         QStringLiteral("00-001 Warszawa, Polna 1"), QStringLiteral("Faktura"),
                                         QStringLiteral("1")}));
    d.IdTypu = DokumentKP;
    d.Numer = QStringLiteral("KP/7");
    // The same document now serves as a cash voucher: slot 0 carries the kind number, the date is
    // in ISO form, and the title comes from the document because no lines are passed.
    const QVariantList k = BlokKasowy(d, firma, {});
    EXPECT_EQ(sloty(k, 9), (QStringList{QStringLiteral("103"), QStringLiteral("Odbiorca"),
                                        QStringLiteral("00-001 Warszawa, Polna 1"), QStringLiteral("2011-05-04"),
                                        QStringLiteral("KP/7"), QStringLiteral("Faktura 1"), QStringLiteral("1234.56"),
                                        QStringLiteral("Firma"), QStringLiteral("Długa 2, 30-002 Kraków")}));
}

// The noun follows the number: złoty only for exactly 1, złote after 2 to 4 as in 22 or 1234,
// złotych otherwise, including 12 and 111. Thousands and millions are inflected the same way, each
// by its own group. Grosze stay as two digits over 100, and a negative amount gets a leading
// minus.
TEST(CashVoucher, TheAmountInWords)
{
    struct Case {
        qint64 grosze;
        const char* slownie;
    };
    const Case cases[] = {
        {0, "zero złotych 00/100"},
        {1, "zero złotych 01/100"},
        {100, "jeden złoty 00/100"},
        {200, "dwa złote 00/100"},
        {500, "pięć złotych 00/100"},
        {1200, "dwanaście złotych 00/100"},
        {2200, "dwadzieścia dwa złote 00/100"},
        {11145, "sto jedenaście złotych 45/100"},
        {100000, "jeden tysiąc złotych 00/100"},
        {123456, "jeden tysiąc dwieście trzydzieści cztery złote 56/100"},
        {1300000, "trzynaście tysięcy złotych 00/100"},
        {2400000, "dwadzieścia cztery tysiące złotych 00/100"},
        {99999999, "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych 99/100"},
        {1000000000, "dziesięć milionów złotych 00/100"},
        {200100500, "dwa miliony jeden tysiąc pięć złotych 00/100"},
        {-31090, "minus trzysta dziesięć złotych 90/100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KwotaSlownie(Currency::fromGrosze(c.grosze)), QString::fromUtf8(c.slownie)) << c.grosze;
    // Parts of a grosz round half away from zero.
    EXPECT_EQ(KwotaSlownie(Currency::fromRaw(1234550)), QStringLiteral("sto dwadzieścia trzy złote 46/100"));
    // Raw values count ten-thousandths, so this is 123.4549. It has to be rounded in one step:
    // going through 123.455 first would end at 46 grosze.
    EXPECT_EQ(KwotaSlownie(Currency::fromRaw(1234549)), QStringLiteral("sto dwadzieścia trzy złote 45/100"));
}

// The amount is written in grosze without a separator, and the part of each account ahead of its
// dash is repeated as a field of its own. Name and address are joined as they are, which is why
// the addresses here begin with a space. The line ends in CR LF.
TEST(ElectronicTransfer, TheLineOfADocument)
{
    TDaneElektroniczne d;
    d.Data = QDate(2024, 3, 5);
    d.Kwota = Currency::fromGrosze(123456);
    d.RachunekFirmy = QStringLiteral("10203040-5060");
    d.RachunekPlatnika = QStringLiteral("11112222-3333");
    d.NazwaFirmy = QStringLiteral("Firma");
    d.AdresFirmy = QStringLiteral(" Kraków");
    d.NazwaPlatnika = QStringLiteral("Odbiorca");
    d.AdresPlatnika = QStringLiteral(" Gdańsk");
    d.Tytulem = QStringLiteral("FV 1");
    EXPECT_EQ(LiniaElektroniczna(d),
              QStringLiteral("110,20240305,123456,10203040,0,\"10203040-5060\",\"11112222-3333\",\"Firma Kraków\","
                             "\"Odbiorca Gdańsk\",0,11112222,\"FV 1\",\"\",\"51\"\r\n"));
    // An empty account gives an empty bank field and empty quotes, whereas one without a dash is
    // written with a dash in front, 123 becoming -123.
    d.RachunekFirmy.clear();
    d.RachunekPlatnika = QStringLiteral("123");
    const QString bezKreski = LiniaElektroniczna(d);
    EXPECT_TRUE(bezKreski.startsWith(QStringLiteral("110,20240305,123456,,0,\"\",\"-123\","))) << bezKreski.toStdString();
}

} // namespace
} // namespace qx::test
