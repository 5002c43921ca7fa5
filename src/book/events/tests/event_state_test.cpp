// SPDX-License-Identifier: GPL-3.0-or-later
// The event form's state without widgets: the side a column gives, the
// VAT-type and rate boxes across a side change, the conversions of the
// 2007 layout, the kinds of firms, the payment rules and the row saved.
#include "book/events/events.h"
#include "book/entry_form/entry_layout.h"
#include <gtest/gtest.h>

namespace qx::book::event_state_test {
namespace {

// Plays the form's clicks as plain method calls and checks the fields or the row from DoZapisu,
// with no database involved. A state comes either from nowe, for a new event, or from a zapisane
// row passed through Wczytaj and then Zakoncz. Cases with several inputs run over small tables,
// and most of them name the failing row. Labels are compared with their exact blanks, because the
// rate lookup depends on them.
QString typ(const TZdarzenieStan& s)
{
    // No selection gives an empty text, since the list cannot be indexed with -1.
    return s.IndeksTypu >= 0 ? s.TypyVAT[s.IndeksTypu] : QString();
}

int indeksKolumny(const TZdarzenieStan& s, const QString& pozycja)
{
    // A label that is not in the list gives -1, which ZmianaKolumny takes as no column, so the
    // exact text for the layout must be passed.
    return int(s.Kolumny.indexOf(pozycja));
}

ZdarzenieGospodarcze zapisane(int kolumna, std::optional<int> typVat, const QString& stawka = QStringLiteral("23"))
{
    ZdarzenieGospodarcze z;
    z.Id = 5;
    z.IdFirmy = 1;
    z.Opis = QStringLiteral("Zakup materiałów");
    z.Kolumna = kolumna;
    z.TypVAT = typVat;
    z.StawkaVAT = stawka;
    // Not 0, so that a loaded event opens as unpaid with its term editable.
    z.Termin = 14;
    return z;
}

TZdarzenieStan nowe(int rodzaj, bool nowyWzor = false, bool platnik = true)
{
    TZdarzenieStan s(rodzaj, nowyWzor, platnik);
    // Dodawanie comes before Zakoncz, which applies the not-settled mark once more and sets the
    // side from the first column.
    s.Dodawanie();
    s.Zakoncz();
    return s;
}

TEST(EventState, ColumnSevenToTenTurnsDomesticSaleIntoDomesticPurchaseAndDropsSPZ)
{
    // The first position is column 7, so the form opens on the sales side.
    TZdarzenieStan s = nowe(EwidencjaKPiR);
    EXPECT_EQ(s.Kierunek, 1);
    EXPECT_EQ(s.Stawka, QStringLiteral("23 %"));   // the first item of the resource list, found again
    ASSERT_TRUE(s.Stawki.contains(QStringLiteral("SPZ")));
    EXPECT_FALSE(s.Stawki.contains(QStringLiteral("0E ")));
    s.ZmianaTypuVAT(int(s.TypyVAT.indexOf(QStringLiteral("Sprzedaż krajowa"))));
    s.ZmianaStawki(QStringLiteral("8  %"));
    EXPECT_TRUE(s.ZakladkaVATWidoczna());

    // The domestic sale stands at position 1 and so does the domestic purchase, which is why the
    // type turns into its counterpart.
    s.ZmianaKolumny(indeksKolumny(s, QStringLiteral("10 - zakup towarów")));
    EXPECT_EQ(s.Kierunek, 2);
    EXPECT_EQ(s.PoprzedniKierunek, 1);
    EXPECT_EQ(typ(s), QStringLiteral("Zakup krajowy"));
    EXPECT_FALSE(s.Stawki.contains(QStringLiteral("SPZ")));
    // Both sides offer this rate, so it survives the change.
    EXPECT_EQ(s.Stawka, QStringLiteral("8  %"));
    EXPECT_EQ(s.TypyVAT, (QStringList{QStringLiteral("Brak"), QStringLiteral("Zakup krajowy"),
                                      QStringLiteral("Zakup WNT"), QStringLiteral("Import Usług"),
                                      QStringLiteral("Dostawa towarów (C2.12)"),
                                      QStringLiteral("Import towarów (art.33a)")}));

    // Another cost column keeps everything; back to a sales column brings SPZ.
    s.ZmianaKolumny(indeksKolumny(s, QStringLiteral("11 - koszty uboczne zakupu")));
    EXPECT_EQ(typ(s), QStringLiteral("Zakup krajowy"));
    // Puts the type at position 4 of the cost list before going back to sales.
    s.ZmianaTypuVAT(int(s.TypyVAT.indexOf(QStringLiteral("Dostawa towarów (C2.12)"))));
    s.ZmianaKolumny(0);
    EXPECT_TRUE(s.Stawki.contains(QStringLiteral("SPZ")));
    // Position 4 on the sales side is the last one there.
    EXPECT_EQ(typ(s), QStringLiteral("Sprzedaż Poza Terytorium Kraju"));
    // The column number comes from the label's leading "7", and the rate is stored without its
    // percent sign.
    const ZdarzenieGospodarcze z = s.DoZapisu(9, 1);
    EXPECT_EQ(z.Kolumna, 7);
    EXPECT_EQ(z.TypVAT, std::optional<int>(8));
    EXPECT_EQ(z.StawkaVAT, QStringLiteral("8"));
}

// The 2007 layout shows the older numbers one lower and writes them back
// one higher; a stored 12 has no place in it.
TEST(EventState, ColumnsOfTheNewLayoutRoundTripInTheOlderNumbers)
{
    // Each row gives the layout, the stored column, the label it opens with, the expected result
    // of Wczytaj and the column written back.
    struct Przypadek {
        bool nowyWzor;
        int zapisana;
        const char* pokazana;
        bool komunikat;
        int zapisywana;
    } przypadki[] = {
        {true, 7, "7   - sprzedaż towarów i usług", false, 7},
        {true, 10, "10 - zakup towarów", false, 10},
        {true, 12, "12 - wynagrodzenia", true, 13},
        {true, 13, "12 - wynagrodzenia", false, 13},
        {true, 14, "13 - pozostałe koszty", false, 14},
        {true, 16, "15 - inne", false, 16},
        {true, 99, "7   - sprzedaż towarów i usług", false, 7},
        {false, 12, "12 - koszty reprezentacji i reklamy", false, 12},
        {false, 14, "14 - pozostałe koszty", false, 14},
        {false, 16, "16 - inne", false, 16},
    };
    // Under the new layout, stored 14 is shown as 13 and written as 14 again. Two rows do not
    // return to their start: 12 comes back as 13, and 99 matches nothing and comes back as 7.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.zapisana) + (p.nowyWzor ? " 2007" : " older"));
        TZdarzenieStan s(EwidencjaKPiR, p.nowyWzor, true);
        EXPECT_EQ(s.Wczytaj(zapisane(p.zapisana, 4)), p.komunikat);
        s.Zakoncz();
        // Stops here when nothing is selected, as the next line indexes the list.
        ASSERT_GE(s.IndeksKolumny, 0);
        EXPECT_EQ(s.Kolumny[s.IndeksKolumny], QString::fromUtf8(p.pokazana));
        EXPECT_EQ(s.DoZapisu(5, 1).Kolumna, p.zapisywana);
    }
    TZdarzenieStan s(EwidencjaKPiR, true, true);
    // Four positions common to both layouts and three of the new one.
    EXPECT_EQ(s.Kolumny.size(), 7);
    EXPECT_EQ(s.EtykietaKolumny, QStringLiteral("Kolumna księgi"));
}

TEST(EventState, NullVatTypeOpensWithTheDomesticTypeOfTheSide)
{
    // Columns 7 and 8 are the two on the sales side; 10 and 14 stand for the costs.
    struct Przypadek {
        int kolumna;
        const char* typ;
    } przypadki[] = {{7, "Sprzedaż krajowa"}, {8, "Sprzedaż krajowa"}, {10, "Zakup krajowy"}, {14, "Zakup krajowy"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolumna);
        TZdarzenieStan s(EwidencjaKPiR, false, true);
        // The missing type reaches UstawTypVAT as -1, which picks the domestic type by side.
        s.Wczytaj(zapisane(p.kolumna, std::nullopt));
        s.Zakoncz();
        EXPECT_EQ(typ(s), QString::fromUtf8(p.typ));
        EXPECT_TRUE(s.ZakladkaVATWidoczna());
    }
}

TEST(EventState, AFirmThatPaysNoVatSavesTypeZeroWithTheVatTabHidden)
{
    TZdarzenieStan s(EwidencjaKPiR, false, false);
    // The row holds type 5, so the "Brak" below comes from Zakoncz and not from the stored value.
    s.Wczytaj(zapisane(10, 5));
    s.Zakoncz();
    EXPECT_EQ(typ(s), QStringLiteral("Brak"));
    EXPECT_FALSE(s.TypVATDostepny);
    EXPECT_FALSE(s.ZakladkaVATWidoczna());
    s.ZmianaKolumny(0);   // the side changes, the type stays at "Brak"
    // "Brak" is at position 0 on both sides, and DoZapisu writes 0 for such a firm in any case.
    EXPECT_EQ(s.DoZapisu(5, 1).TypVAT, std::optional<int>(0));
}

TEST(EventState, ALumpSumEventHasNoColumnNoTypeAndAnUnknownRate)
{
    // The side stays 0 from start to end, so neither the rates nor the types are ever rebuilt.
    TZdarzenieStan s = nowe(EwidencjaRyczaltu);
    EXPECT_TRUE(s.Kolumny.isEmpty());
    EXPECT_TRUE(s.EtykietaKolumny.isEmpty());
    EXPECT_EQ(s.Kierunek, 0);
    EXPECT_TRUE(s.TypyVAT.isEmpty());
    const ZdarzenieGospodarcze z = s.DoZapisu(3, 2);
    EXPECT_EQ(z.Kolumna, 0);
    EXPECT_EQ(z.TypVAT, std::optional<int>(0));
    // The rate box still holds "23%" from the starting list, a spelling the rate table does not
    // have.
    EXPECT_EQ(z.StawkaVAT, QStringLiteral("?"));
    EXPECT_EQ(z.IdFirmy, 2);
}

TEST(EventState, ARentalEventStoresItsKind)
{
    TZdarzenieStan s(EwidencjaNajmu, false, true);
    EXPECT_EQ(s.EtykietaKolumny, QStringLiteral("Rodzaj zapisu"));
    EXPECT_EQ(s.Kolumny, (QStringList{QStringLiteral("Przychód"), QStringLiteral("Rozchód")}));
    // Kind 2 is position 1, the cost side, and the missing type therefore opens as a domestic
    // purchase.
    s.Wczytaj(zapisane(2, std::nullopt));
    s.Zakoncz();
    EXPECT_EQ(s.IndeksKolumny, 1);
    EXPECT_EQ(s.Kierunek, 2);
    EXPECT_EQ(typ(s), QStringLiteral("Zakup krajowy"));
    s.ZmianaKolumny(0);
    // The position is stored plus one, so position 0 gives 1.
    EXPECT_EQ(s.DoZapisu(5, 1).Kolumna, 1);
}

TEST(EventState, PaymentRules)
{
    PlatnosciZdarzenia p;
    p.KlikNieRozliczaj(false);   // a 0-day term: paid on delivery
    EXPECT_TRUE(p.Zaplacono);
    EXPECT_FALSE(p.TerminDostepny);
    p.KlikZaplacono(false);      // unticked at 0 days: a week
    EXPECT_EQ(p.Termin, 7);
    EXPECT_TRUE(p.TerminDostepny);
    // A term other than 0 keeps the event unpaid.
    p.ZmianaTerminu(30);
    EXPECT_FALSE(p.Zaplacono);
    EXPECT_EQ(p.Termin, 30);
    p.KlikZaplacono(true);
    EXPECT_EQ(p.Termin, 0);
    EXPECT_FALSE(p.TerminDostepny);
    // The term goes from 0 to 12 and clears the paid mark without falling back to the 7 days.
    p.ZmianaTerminu(12);
    p.KlikNieRozliczaj(true);    // not settled: no term, neither control usable
    EXPECT_EQ(p.Termin, 0);
    EXPECT_FALSE(p.Zaplacono);
    EXPECT_FALSE(p.ZaplaconoDostepne);
    EXPECT_FALSE(p.TerminDostepny);
    // The term was cleared by the tick before, so the event returns as paid on delivery.
    p.KlikNieRozliczaj(false);
    EXPECT_TRUE(p.ZaplaconoDostepne);
    EXPECT_TRUE(p.Zaplacono);

    // A stored term reaches the form unchanged; a new event is not settled.
    TZdarzenieStan s(EwidencjaKPiR, false, true);
    // Wczytaj puts in the 14 days as they are; Zakoncz then derives the unpaid mark and unlocks
    // the term.
    s.Wczytaj(zapisane(10, 4));
    s.Zakoncz();
    EXPECT_EQ(s.Platnosci.Termin, 14);
    EXPECT_FALSE(s.Platnosci.Zaplacono);
    EXPECT_TRUE(s.Platnosci.TerminDostepny);
    EXPECT_TRUE(nowe(EwidencjaKPiR).DoZapisu(1, 1).NieRozliczaj);
}

TEST(EventState, LineBreaksAreSavedAsBlanks)
{
    TZdarzenieStan s = nowe(EwidencjaKPiR);
    // The pair after the first word must give one blank, not two.
    s.Opis = QStringLiteral("Zakup\r\npaliwa\nna stacji");
    s.Uwagi = QStringLiteral("raz\rdwa");
    const ZdarzenieGospodarcze z = s.DoZapisu(1, 1);
    EXPECT_EQ(z.Opis, QStringLiteral("Zakup paliwa na stacji"));
    EXPECT_EQ(z.Uwagi, QStringLiteral("raz dwa"));
    // 70 characters are cut to the 60 that are stored.
    EXPECT_EQ(TekstZdarzeniaDoZapisu(QString(70, u'x')).size(), 60);
}

TEST(EventState, RateLabelsAsStored)
{
    // "23 %" and "23%" differ by one blank, and only the first is a label of the table. An empty
    // box is saved as "?" too.
    struct Przypadek {
        const char* pokazana;
        const char* zapisana;
    } przypadki[] = {{"23 %", "23"}, {"8  %", "8"}, {"ZW ", "ZW"}, {"NP ", "NP"}, {"SPZ", "SPZ"},
                     {"6  %", "6"},  {"", "?"},     {"23%", "?"},  {"x", "?"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(StawkaZdarzeniaDoZapisu(QString::fromUtf8(p.pokazana)), QString::fromUtf8(p.zapisana)) << p.pokazana;
}

TEST(EventState, FuelWithoutDeductionIsBookedGrossUnderTheOlderLayoutOnly)
{
    for (bool nowyWzor : {false, true}) {
        SCOPED_TRACE(nowyWzor);
        TZdarzenieStan s = nowe(EwidencjaKPiR, nowyWzor);
        // The same cost column carries number 13 in one layout and 14 in the other; the rule looks
        // for "14" in the label.
        s.ZmianaKolumny(nowyWzor ? indeksKolumny(s, QStringLiteral("13 - pozostałe koszty"))
                                 : indeksKolumny(s, QStringLiteral("14 - pozostałe koszty")));
        s.UstawTypVAT(TypZakupKrajowy);
        // UstawTypVAT only selects the type; this call runs the gross rule, which must not apply
        // yet because the deduction is still 0.
        s.ZmianaTypuVAT(s.IndeksTypu);
        EXPECT_FALSE(s.Brutto);
        // The last of the three conditions: column 14, domestic purchase and now deduction 3.
        s.ZmianaOdliczenia(3);
        EXPECT_EQ(s.Brutto, !nowyWzor);
        EXPECT_EQ(s.DoZapisu(1, 1).NettoBrutto, nowyWzor ? 0 : 1);
    }
}

TEST(EventState, ListColumnTexts)
{
    // Under the new layout 12 is marked, higher numbers drop by one, and 11 or a text that is no
    // number stays. Rental kinds become words in either layout.
    struct Przypadek {
        int rodzaj;
        bool nowyWzor;
        const char* zapisana;
        const char* pokazana;
    } przypadki[] = {
        {EwidencjaKPiR, true, "14", "13"},    {EwidencjaKPiR, true, "12", "!12!"}, {EwidencjaKPiR, true, "16", "15"},
        {EwidencjaKPiR, true, "11", "11"},    {EwidencjaKPiR, true, "x", "x"},     {EwidencjaKPiR, false, "14", "14"},
        {EwidencjaNajmu, false, "1", "Przychód"}, {EwidencjaNajmu, true, "2", "Rozchód"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstKolumnyListyZdarzen(p.rodzaj, p.nowyWzor, QString::fromUtf8(p.zapisana)),
                  QString::fromUtf8(p.pokazana))
            << p.zapisana;
}

TEST(EventState, ImportSummary)
{
    // The rows cover a partial import, one refused event, several refused events, and a full
    // import, which needs no message.
    struct Przypadek {
        int wybranych, zaimportowanych;
        const char* tekst;
    } przypadki[] = {
        {3, 2, "Liczba zdarzeń zaimportowanych : 2\nReszta nie została zaimportowana, bo już istnieją w tej firmie"},
        {1, 0, "Takie Zdarzenie gospodarcze już istnieje w tej firmie !"},
        {4, 0, "Takie zdarzenia gospodarcze już istnieją w tej firmie !"},
        {2, 2, ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KomunikatImportuZdarzen(p.wybranych, p.zaimportowanych), QString::fromUtf8(p.tekst));
}

} // namespace
} // namespace qx::book::event_state_test
