// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/session_records.h"
#include "framework/browser/object_nouns.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include <gtest/gtest.h>

namespace qx {
namespace {

// One row of the table: the object type, the letter of the grammatical case, plural or not, then
// the expected noun and gender.
struct Przypadek {
    int typ;
    char przypadek;
    bool mnoga;
    const char* oczekiwany;
    char16_t rodzaj;
};

class Nouns : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Nouns, FormAndGender)
{
    const auto& p = GetParam();
    // NazwaObiektu returns the noun and writes the gender through this last argument; a space
    // means no gender.
    QChar rodzaj = u' ';
    EXPECT_EQ(NazwaObiektu(p.typ, QChar(p.przypadek), p.mnoga, rodzaj).toStdString(),
              std::string(p.oczekiwany));
    EXPECT_EQ(rodzaj, QChar(p.rodzaj));
}

// Types 4 and 137 share one noun. Type 60 gets the general word for a record, declined but without
// gender. An unknown case letter such as 'X' gives an empty text even for type 3, which has a noun
// of its own.
INSTANTIATE_TEST_SUITE_P(Table, Nouns,
    ::testing::Values(Przypadek{3, 'D', false, "firmy", u'Ż'},
                      Przypadek{3, 'B', false, "firmę", u'Ż'},
                      Przypadek{3, 'B', true, "firmy", u'Ż'},
                      Przypadek{4, 'D', true, "kontrahentów", u'M'},
                      Przypadek{137, 'D', true, "kontrahentów", u'M'},
                      Przypadek{12, 'D', false, "zdarzenia gospodarczego", u'N'},
                      Przypadek{46, 'M', true, "konta bankowe", u'M'},
                      Przypadek{60, 'D', true, "rekordów", u' '},
                      Przypadek{60, 'D', false, "rekordu", u' '},
                      Przypadek{60, 'M', true, "rekordy", u' '},
                      Przypadek{1, 'D', false, "udziałowca", u'M'},
                      Przypadek{3, 'X', false, "", u' '}));

TEST(Nouns, CoWorkersWhileTheWindowContextIsMinusTen)
{
    // KontekstOkna is a global that changes the noun of type 1. Setting it back to 0 checks the
    // ordinary noun and also keeps -10 from reaching later tests.
    KontekstOkna = -10;
    QChar rodzaj = u' ';
    EXPECT_EQ(NazwaObiektu(1, u'D', false, rodzaj), QStringLiteral("współpracownika"));
    KontekstOkna = 0;
    EXPECT_EQ(NazwaObiektu(1, u'D', false, rodzaj), QStringLiteral("udziałowca"));
}

TEST(DeleteQuestion, AdjectiveByGenderAndCount)
{
    // The count picks the wording: 0 asks about the chosen record, 1 about the marked one without
    // a number, and from 2 on the number stands in brackets before a plural. Type 60 has no gender
    // and takes the masculine adjective.
    struct {
        int typ, zaznaczonych;
        const char* pytanie;
    } const przypadki[] = {
        {3, 0, "Czy potwierdzasz usunięcie wybranej firmy ?"},
        {3, 1, "Czy potwierdzasz usunięcie ZAZNACZONEJ firmy ?"},
        {3, 2, "Czy potwierdzasz usunięcie (2) ZAZNACZONYCH firm ?"},
        {4, 3, "Czy potwierdzasz usunięcie (3) ZAZNACZONYCH kontrahentów ?"},
        {12, 1, "Czy potwierdzasz usunięcie ZAZNACZONEGO zdarzenia gospodarczego ?"},
        {60, 0, "Czy potwierdzasz usunięcie wybranego rekordu ?"},
        {60, 1, "Czy potwierdzasz usunięcie ZAZNACZONEGO rekordu ?"},
        {60, 3, "Czy potwierdzasz usunięcie (3) ZAZNACZONYCH rekordów ?"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PytanieOUsuniecie(p.typ, p.zaznaczonych).toStdString(), std::string(p.pytanie));
}

TEST(TypeSet, MembersOnlyWithinTheRange)
{
    TZbiorTypow s;
    EXPECT_TRUE(s.Pusty());
    // -1 and 401 lie just outside the range 0 to 400; adding them is silently ignored. 9 is never
    // added, so its check shows that 8 did not set its neighbour.
    for (int t : {-1, 0, 8, 400, 401, 1000})
        s.Dodaj(t);
    EXPECT_FALSE(s.Zawiera(-1));
    EXPECT_TRUE(s.Zawiera(0));
    EXPECT_TRUE(s.Zawiera(8));
    EXPECT_TRUE(s.Zawiera(400));
    EXPECT_FALSE(s.Zawiera(401));
    EXPECT_FALSE(s.Zawiera(1000));
    EXPECT_FALSE(s.Zawiera(9));
}

} // namespace
} // namespace qx
