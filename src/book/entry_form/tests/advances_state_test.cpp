// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes "Zaliczka" and "Faktura końcowa do zaliczek": loading each
// state, the clicks, the remarks and the status the save writes, and the
// one-column rule of advances and final invoices.
#include "book/entry_form/advances/advances.h"
#include <gtest/gtest.h>

namespace qx::book::advances_state_test {
namespace {

// Takes whole grosze, so zl(25000) is 250.00, the amount the remark test expects to read as
// "250,00".
Currency zl(qint64 grosze)
{
    return Currency::fromGrosze(grosze);
}

// Runs one load per status value and compares the whole visible state. The table shows which
// members follow from the status alone and which take their value from the arguments.
TEST(AdvanceState, LoadingEachState)
{
    struct Przypadek {
        int status;
        bool zaliczka, koncowa, zakladka, kwotaDostepna;
        QString opis;
        Currency kwota;
    } przypadki[] = {
        {0, false, false, false, false, QStringLiteral("Zaliczka"), Currency()},
        {1, false, true, true, false, QStringLiteral("Zaliczka"), Currency()},
        {2, true, false, false, true, QStringLiteral("Zaliczka"), zl(25000)},
        {3, true, false, false, true, QStringLiteral("Zaliczka rozliczona-dokument końcowy nr FK/7"), zl(25000)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.status);
        // The three flags are set to true before the load, so a row that expects false proves that
        // Wczytaj clears them and does not just leave a fresh object's defaults.
        StanZaliczek s;
        s.Zaliczka = true;   // what the previous entry left
        s.Koncowa = true;
        s.ZakladkaWidoczna = true;
        // The same id, number and amount go in for every row. Statuses 0 and 1 must drop the
        // amount, 2 and 3 keep it, and the number FK/7 reaches the description only for 3.
        s.Wczytaj(p.status, 12, QStringLiteral("FK/7"), zl(25000));
        EXPECT_EQ(s.Status, p.status);
        // The id is stored as given, even for status 0, where neither box is ticked.
        EXPECT_EQ(s.IdFakturyKoncowej, 12);
        EXPECT_EQ(s.Zaliczka, p.zaliczka);
        EXPECT_EQ(s.Koncowa, p.koncowa);
        EXPECT_EQ(s.ZakladkaWidoczna, p.zakladka);
        EXPECT_EQ(s.KwotaDostepna, p.kwotaDostepna);
        EXPECT_EQ(s.OpisZaliczki, p.opis);
        EXPECT_EQ(s.KwotaZaliczki, p.kwota);
        // A load followed by a save without a click must write back the status that was read.
        EXPECT_EQ(s.StatusDoZapisu(), p.status);
    }
    // Another value changes the two members only.
    StanZaliczek s;
    // Puts known values in place first: status 2 ticks Zaliczka and keeps 1.00. The load of status
    // 9 below must leave both standing, although it is given no amount of its own.
    s.Wczytaj(2, 0, {}, zl(100));
    s.Wczytaj(9, 5, {});
    EXPECT_EQ(s.Status, 9);
    EXPECT_EQ(s.IdFakturyKoncowej, 5);
    EXPECT_TRUE(s.Zaliczka);
    EXPECT_EQ(s.KwotaZaliczki, zl(100));
}

// Follows one state object through a tick, a change of amount and an untick. The steps build on
// each other, so their order matters.
TEST(AdvanceState, TickingAndUntickingAnAdvance)
{
    StanZaliczek s;
    s.Wczytaj(0, 0, {});
    // The tick takes over the amount it is given, writes it into the remark and turns Pobieraj
    // off.
    s.KliknijZaliczka(true, zl(25000));
    EXPECT_EQ(s.KwotaZaliczki, zl(25000));
    EXPECT_EQ(s.Uwagi, QStringLiteral("Zaliczka : 250,00"));
    EXPECT_FALSE(s.Pobieraj);
    EXPECT_TRUE(s.KwotaDostepna);
    EXPECT_EQ(s.StatusDoZapisu(), ZaliczkaOtwarta);

    // Changing the amount rewrites the remark too: 123456789 grosze become 1 234 567,89, with the
    // thousands grouped and a decimal comma.
    s.ZmienKwoteZaliczki(zl(123456789));
    EXPECT_EQ(s.Uwagi, QStringLiteral("Zaliczka : 1 234 567,89"));

    // The amount passed with an untick is not taken over: the state ends at zero although 250.00
    // is given here.
    s.KliknijZaliczka(false, zl(25000));
    EXPECT_EQ(s.KwotaZaliczki, Currency());
    EXPECT_TRUE(s.Uwagi.isEmpty());
    EXPECT_TRUE(s.Pobieraj);
    EXPECT_FALSE(s.KwotaDostepna);
    EXPECT_EQ(s.StatusDoZapisu(), ZaliczkaBrak);

    // A remark of the user's own stays when the advance is unticked with a
    // zero amount; one naming the advance goes.
    s.Uwagi = QStringLiteral("moja uwaga");
    // Ticking with a zero amount must not replace a remark that is already there, or the user's
    // text would be lost before the untick below.
    s.KliknijZaliczka(true, Currency());
    s.KliknijZaliczka(false, Currency());
    EXPECT_EQ(s.Uwagi, QStringLiteral("moja uwaga"));
}

// The two boxes exclude each other. Ticking the final invoice has to undo everything the advance
// had set, including its amount and remark.
TEST(AdvanceState, TickingTheFinalInvoiceUnticksTheAdvance)
{
    StanZaliczek s;
    s.Wczytaj(0, 0, {});
    s.KliknijZaliczka(true, zl(40000));
    s.KliknijKoncowa(true);
    EXPECT_TRUE(s.Koncowa);
    EXPECT_FALSE(s.Zaliczka);
    EXPECT_EQ(s.KwotaZaliczki, Currency());
    EXPECT_FALSE(s.KwotaDostepna);
    EXPECT_TRUE(s.ZakladkaWidoczna);
    EXPECT_TRUE(s.Pobieraj);
    EXPECT_TRUE(s.Uwagi.isEmpty());
    EXPECT_EQ(s.StatusDoZapisu(), ZaliczkaFakturaKoncowa);

    // Unticking leaves Status at its old value and changes only what StatusDoZapisu returns, so
    // code that saves must ask StatusDoZapisu and not read Status.
    s.KliknijKoncowa(false);
    EXPECT_FALSE(s.ZakladkaWidoczna);
    EXPECT_EQ(s.Status, ZaliczkaFakturaKoncowa);
    EXPECT_EQ(s.StatusDoZapisu(), ZaliczkaBrak);   // neither box: the save releases its advances

    // A settled advance keeps its state through the save.
    s.Wczytaj(3, 12, QStringLiteral("FK/7"), zl(100));
    // Statuses 2 and 3 both load with Zaliczka ticked, so the box alone cannot tell them apart.
    // The save status also has to take the loaded status into account, or a settled advance would
    // turn into an open one.
    EXPECT_EQ(s.StatusDoZapisu(), ZaliczkaRozliczona);
}

TEST(AdvanceState, OneColumnOrOneRate)
{
    // The two texts are compared exactly. This one ends without a full stop, the one for rates
    // ends with one.
    const QString kolumna = QStringLiteral("W tej wersji programu w zaliczkach i dokumentach końcowych zapisy mogą "
                                           "być tylko w pojedynczej kolumnie");
    const QString stawka = QStringLiteral("W tej wersji programu w zaliczkach i dokumentach końcowych zapisy mogą "
                                          "być tylko w pojedynczej stawce.");
    // The rows sit on both sides of the limit. For rodzaj 1 index 7 passes and 8 is refused; a
    // przesuniecie of 1 moves that limit up by one, so 8 passes and 9 is refused. For rodzaj 3
    // index 5 passes and 6 is refused.
    struct Przypadek {
        const char* opis;
        bool zaliczka, koncowa;
        int rodzaj, indeks, przesuniecie;
        QString tekst;
    } przypadki[] = {
        {"book, sale in many columns", true, false, 1, 8, 0, kolumna},
        {"book, purchase in many columns", false, true, 1, 9, 0, kolumna},
        {"book 2007 layout, many columns", true, false, 1, 9, 1, kolumna},
        {"book 2007 layout, one column", true, false, 1, 8, 1, QString()},
        {"book, one column", true, false, 1, 7, 0, QString()},
        {"lump sum, many rates", false, true, 3, 6, 0, stawka},
        {"lump sum, one rate", false, true, 3, 5, 0, QString()},
        {"rental, any item", true, false, 2, 8, 0, QString()},
        {"neither box", false, false, 1, 8, 0, QString()},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        StanZaliczek s;
        // The boxes are set directly, without the click methods, so a row depends on nothing but
        // these two flags and the three numbers.
        s.Zaliczka = p.zaliczka;
        s.Koncowa = p.koncowa;
        const auto odmowa = SprawdzZaliczkeWJednejKolumnie(s, p.rodzaj, p.indeks, p.przesuniecie);
        EXPECT_EQ(odmowa.value_or(QString()), p.tekst);
        // The line above treats no refusal and a refusal with an empty text alike; this one tells
        // them apart.
        EXPECT_EQ(odmowa.has_value(), !p.tekst.isEmpty());
    }
}

} // namespace
} // namespace qx::book::advances_state_test
