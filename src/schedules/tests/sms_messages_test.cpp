// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/sms_gateway.h"
#include "schedules/sms_messages.h"

#include <gtest/gtest.h>

namespace qx::schedules {
namespace {

// Checks the wording of a liability message, the merging of messages, and the reading of amounts
// and phone numbers, all without a gateway. An amount is optional throughout: no value means
// unknown, which differs from zero. Its sign carries the meaning, negative for money due and
// positive for an overpayment, while the text shows it unsigned with a word in brackets.
std::optional<Currency> k(const char* t)
{
    return Currency::parse(QString::fromLatin1(t));
}

TEST(SmsMessages, Texts)
{
    // Zero gets no word in brackets. The note on a changed amount appears only if both amounts are
    // known and differ: -10 against -10 adds nothing, -10 against 5 does.
    struct Przypadek {
        const char* dokument;
        std::optional<Currency> aktualna, doreczona;
        const char* tekst;
    } przypadki[] = {
        {"PIT-5", k("-1234.5"), std::nullopt, "Zobowiazanie: ABC, dokument PIT-5 na kwote 1 234,50PLN(do zaplaty)."},
        {"VAT-7", k("0"), std::nullopt, "Zobowiazanie: ABC, dokument VAT-7 na kwote 0,00PLN."},
        {"", k("12.3"), std::nullopt, "Zobowiazanie: ABC na kwote 12,30PLN(nadplata)."},
        {"ZUS", std::nullopt, std::nullopt, "Zobowiazanie: ABC, dokument ZUS."},
        {"ZUS", k("-10"), k("-10"), "Zobowiazanie: ABC, dokument ZUS na kwote 10,00PLN(do zaplaty)."},
        {"ZUS", k("-10"), k("5"),
         "Zobowiazanie: ABC, dokument ZUS na kwote 10,00PLN(do zaplaty), zmiana kwoty, poprzednio bylo "
         "5,00PLN(nadplata)."},
        // The delivered amount alone says nothing without the current one.
        {"ZUS", std::nullopt, k("5"), "Zobowiazanie: ABC, dokument ZUS."},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(TekstZobowiazaniaSMS(QStringLiteral("ABC"), QString::fromLatin1(p.dokument), p.aktualna, p.doreczona),
                  QString::fromUtf8(p.tekst))
            << p.tekst;
}

// Owner, source id and source table together identify a message. The third call matches the first,
// so its text and amount replace the old ones in place; the fourth differs by its source and adds
// a message.
TEST(SmsMessages, OneSourceOfOneOwnerMakesOneMessageWithTheLaterText)
{
    TSMSMessages m;
    m.DodajWiadomosc(7, QStringLiteral("pierwsza"), Currency::fromWhole(-1), 30, QStringLiteral("RV_DEKLARACJA"));
    m.DodajWiadomosc(8, QStringLiteral("inny"), Currency::fromWhole(-2), 30, QStringLiteral("RV_DEKLARACJA"));
    m.DodajWiadomosc(7, QStringLiteral("druga"), Currency::fromWhole(-3), 30, QStringLiteral("RV_DEKLARACJA"));
    m.DodajWiadomosc(7, QStringLiteral("zus"), Currency::fromWhole(-4), 7, QStringLiteral("RV_UDZIALOWIEC"));
    ASSERT_EQ(m.Count(), 3);
    EXPECT_EQ(m.Wiadomosci().at(0).NazwaWyswietlana(), QStringLiteral("[7] druga"));
    EXPECT_EQ(m.Wiadomosci().at(0).Kwota, Currency::fromWhole(-3));
    EXPECT_EQ(m.Wiadomosci().at(2).Zrodlo_Tabela, QStringLiteral("RV_UDZIALOWIEC"));
    // A text that would not fit beside the old one makes a message of its own.
    m.DodajWiadomosc(8, QString(TSMSMessages::DlugoscTresci - 3, u'x'), Currency(), 30, QStringLiteral("RV_DEKLARACJA"));
    // Owner 8 already had a message from this source, but the long text does not replace it, so
    // the count goes from 3 to 4.
    EXPECT_EQ(m.Count(), 4);
}

// Text that is empty or has a decimal comma gives no value, not zero.
TEST(SmsMessages, AmountsReadWithADotOnly)
{
    EXPECT_EQ(KwotaZTekstu(QStringLiteral("-1234.50")), k("-1234.5"));
    EXPECT_EQ(KwotaZTekstu(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(KwotaZTekstu(QStringLiteral("12,5")), std::nullopt);
    EXPECT_EQ(KwotaZTekstu(QStringLiteral("abc")), std::nullopt);
}

// Nine digits get the prefix 48, while a number already starting with 48 or 00 keeps its digits.
// Text without digits gives an empty string.
TEST(SmsMessages, PhoneNumbers)
{
    EXPECT_EQ(NumerTelefonuSMS(QStringLiteral("601 234 567")), QStringLiteral("48601234567"));
    EXPECT_EQ(NumerTelefonuSMS(QStringLiteral("+48 (601) 234-567")), QStringLiteral("48601234567"));
    EXPECT_EQ(NumerTelefonuSMS(QStringLiteral("0048601234567")), QStringLiteral("0048601234567"));
    EXPECT_EQ(NumerTelefonuSMS(QStringLiteral("brak")), QString());
}

} // namespace
} // namespace qx::schedules
