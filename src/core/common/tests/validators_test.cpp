// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/validators.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace qx;

namespace {

struct NipCase {
    const char* text;
    bool valid;
};

class Nip : public ::testing::TestWithParam<NipCase> {};

TEST_P(Nip, Check)
{
    EXPECT_EQ(SprawdzNIP(QString::fromUtf8(GetParam().text)), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Validators, Nip, ::testing::Values(
    NipCase{"1234563218", true},
    NipCase{"5260250274", true},
    NipCase{"1234510050", true},         // remainder 0: check digit 0
    NipCase{"123-456-32-18", true},
    NipCase{"123-45-63-218", true},
    NipCase{"123--45632-18", true},      // three dashes anywhere
    NipCase{"PL123-456-32-18", true},
    NipCase{"pl123-456-32-18", true},
    NipCase{"Pl123-456-32-18", true},
    NipCase{"PL1234563218", false},      // twelve characters
    NipCase{"1234563219", false},        // wrong check digit
    NipCase{"123-456-32-19", false},
    NipCase{"1234567890", false},        // remainder 10 has no check digit
    NipCase{"123-456-78-90", false},
    NipCase{"PL123-456-78-90", false},
    NipCase{"12345632180", false},
    NipCase{"123456321", false},
    NipCase{"123 456 32 18", false},
    NipCase{"DE123-456-32-18", false},
    NipCase{"12-3456-3-2-18", false},    // four dashes: fourteen characters
    NipCase{"123-456-3218x", false},
    NipCase{"12345632l8", false},
    NipCase{"", false}));

struct EmailCase {
    const char* text;
    bool valid;
};

class Email : public ::testing::TestWithParam<EmailCase> {};

TEST_P(Email, Check)
{
    EXPECT_EQ(SprawdzEmail(QString::fromUtf8(GetParam().text)), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Validators, Email, ::testing::Values(
    EmailCase{"jan.kowalski@firma.pl", true},
    EmailCase{"a@b.c", true},
    EmailCase{" \tjan@firma.com.pl\r\n", true},   // trimmed first
    EmailCase{"@firma.pl", false},
    EmailCase{"jan@", false},
    EmailCase{"jan@fir@ma.pl", false},
    EmailCase{"jan@.firma.pl", false},
    EmailCase{"jan@firmapl.", false},
    EmailCase{"jan@firmapl", false},
    EmailCase{"jan.kowalski@firmapl", false},
    EmailCase{"jan kowalski@firma.pl", false},
    EmailCase{"jan@firma.pl ]", false},
    EmailCase{"jan[1]@firma.pl", false},
    EmailCase{"jan(x)@firma.pl", false},
    EmailCase{"jan@firma.pl)", false},
    EmailCase{"jan:x@firma.pl", false},
    EmailCase{"", false}));

struct PeselCase {
    const char* pesel;
    int sex;
    const char* message;
};

constexpr const char* kBadDate = "Błędny numer PESEL (nieprawidłowa data urodzenia).";

class Pesel : public ::testing::TestWithParam<PeselCase> {};

TEST_P(Pesel, FirstFailedTestGivesItsMessage)
{
    QString message = "stale";
    const bool valid = SprawdzPESEL(QString::fromUtf8(GetParam().pesel), GetParam().sex, message);
    EXPECT_EQ(message, QString::fromUtf8(GetParam().message)) << GetParam().pesel;
    EXPECT_EQ(valid, message.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Validators, Pesel, ::testing::Values(
    PeselCase{"44051401359", 1, ""},
    PeselCase{"44051401359", 2, ""},
    PeselCase{"02070803628", 0, ""},
    PeselCase{"02070803628", 2, ""},
    PeselCase{"85010600000", 0, ""},   // check value 10 counts as 0
    // The birth date must exist; the month carries the century.
    PeselCase{"00123100016", 2, ""},   // 31.12.1900
    PeselCase{"99123100010", 2, ""},   // 31.12.1999
    PeselCase{"00222900016", 2, ""},   // 29.02.2000 (leap)
    PeselCase{"24222900012", 2, ""},   // 29.02.2024
    PeselCase{"96022900013", 2, ""},   // 29.02.1996
    PeselCase{"00923100010", 2, ""},   // 31.12.1800
    PeselCase{"04822900012", 2, ""},   // 29.02.1804
    PeselCase{"00523100018", 2, ""},   // 31.12.2100
    PeselCase{"00723100014", 2, ""},   // 31.12.2200
    PeselCase{"00303000013", 2, ""},   // 30.10.2000
    PeselCase{"00000000000", 0, kBadDate},   // checksum right, month 00
    PeselCase{"00000100014", 2, kBadDate},   // month 00
    PeselCase{"00130100010", 2, kBadDate},   // month 13
    PeselCase{"00200100010", 2, kBadDate},   // month 00 of the 2000s
    PeselCase{"00330100016", 2, kBadDate},   // month 33
    PeselCase{"00530100012", 2, kBadDate},   // month 53
    PeselCase{"00730100018", 2, kBadDate},   // month 73
    PeselCase{"00800100018", 2, kBadDate},   // month 00 of the 1800s
    PeselCase{"00930100014", 2, kBadDate},   // month 93
    PeselCase{"00010000018", 2, kBadDate},   // day 00
    PeselCase{"00013200019", 2, kBadDate},   // 32 January
    PeselCase{"00043100015", 2, kBadDate},   // 31 April
    PeselCase{"00513100017", 2, kBadDate},   // 31 November 2100
    PeselCase{"00022900010", 2, kBadDate},   // 29.02.1900
    PeselCase{"00422900012", 2, kBadDate},   // 29.02.2100
    PeselCase{"00622900018", 2, kBadDate},   // 29.02.2200
    PeselCase{"00822900014", 2, kBadDate},   // 29.02.1800
    PeselCase{"23222900015", 2, kBadDate},   // 29.02.2023
    PeselCase{"01223000019", 2, kBadDate},   // 30.02.2001
    // The checksum is tested first.
    PeselCase{"00000100015", 2, "Błędny numer PESEL (nieprawidłowa suma kontrolna)."},
    PeselCase{"", 1, "Za krótki numer PESEL."},
    PeselCase{"4405140135", 1, "Za krótki numer PESEL."},
    PeselCase{"440514013590", 1, "Za długi numer PESEL."},
    PeselCase{"4405140135a", 1, "Niedozwolone znaki w numerze PESEL"},
    PeselCase{"-4405140135", 1, "Niedozwolone znaki w numerze PESEL"},
    PeselCase{"44051401359", 0, "Płeć niezgodna z numerem PESEL"},
    // The sex test comes before the checksum, which is wrong here too.
    PeselCase{"02070803629", 1, "Płeć niezgodna z numerem PESEL"},
    PeselCase{"44051401358", 1, "Błędny numer PESEL (nieprawidłowa suma kontrolna)."},
    PeselCase{"02070803629", 2, "Błędny numer PESEL (nieprawidłowa suma kontrolna)."},
    PeselCase{"02070803629", 7, "Błędny numer PESEL (nieprawidłowa suma kontrolna)."}));

TEST(DataUrodzeniaZPESEL, TheMonthDigitsCarryTheCentury)
{
    const struct {
        const char* pesel;
        QDate data;
    } przypadki[] = {
        {"99923101237", {1899, 12, 31}}, {"00923100010", {1800, 12, 31}}, {"85040701230", {1985, 4, 7}},
        {"00123100016", {1900, 12, 31}}, {"03221501233", {2003, 2, 15}},  {"00222900016", {2000, 2, 29}},
        {"00410101230", {2100, 1, 1}},   {"00523100018", {2100, 12, 31}}, {"15650501232", {2215, 5, 5}},
        {"00723100014", {2200, 12, 31}}, {"850407", {1985, 4, 7}},
        // No date: 29.02.1900 and 2100 are not leap days, month 13, too few
        // or other characters.
        {"00022901233", {}}, {"00422900010", {}}, {"00130100010", {}}, {"85040", {}}, {"8504a701230", {}}, {"", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DataUrodzeniaZPESEL(QString::fromLatin1(p.pesel)), p.data) << p.pesel;
}

} // namespace
