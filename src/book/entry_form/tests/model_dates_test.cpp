// SPDX-License-Identifier: GPL-3.0-or-later
// The entry's dates following the booking date until the user changes
// them, the tax-point date carried by the issue date, the payment term and
// "+ 90 dni".
#include "book/entry_form/entry_dates.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace model_dates_test {

// Text makes a failed comparison readable; an invalid date gives an empty string.
std::string iso(const QDate& d)
{
    return d.toString(Qt::ISODate).toStdString();
}

TEST(EntryDatesModel, BookingDateCarriesTheUntouchedDates)
{
    DatyZapisu d;
    d.Kierunek = 2;
    // The term is typed before there is any date, so the payment date appears only once the
    // booking date has carried the issue date along: 10 January + 14 days = 24 January.
    d.WpiszTermin(14);
    d.WpiszDateKsiegowania(QDate(2024, 1, 10));
    EXPECT_EQ(iso(d.Wystawienia), "2024-01-10");
    EXPECT_EQ(iso(d.Naliczenia), "2024-01-10");
    EXPECT_EQ(iso(d.Otrzymania), "2024-01-10");
    EXPECT_EQ(iso(d.Platnosci), "2024-01-24");
    EXPECT_EQ(iso(d.UzyskaniaPrzychodu), "2024-01-10");
    EXPECT_TRUE(d.CheckNaliczeniaWidoczny);

    // The user's issue date stays; the receipt date still follows.
    d.WpiszDateWystawienia(QDate(2024, 1, 5));
    EXPECT_EQ(iso(d.Platnosci), "2024-01-19");
    d.WpiszDateKsiegowania(QDate(2024, 2, 1));
    EXPECT_EQ(iso(d.Wystawienia), "2024-01-05");
    EXPECT_EQ(iso(d.Naliczenia), "2024-01-05");
    EXPECT_EQ(iso(d.Platnosci), "2024-01-19");
    EXPECT_EQ(iso(d.Otrzymania), "2024-02-01");
    EXPECT_EQ(iso(d.OtrzymaniaDoPodrzednych), "2024-02-01");

    // Once typed, the receipt date stays too.
    d.WpiszDateOtrzymania(QDate(2024, 2, 3));
    d.WpiszDateKsiegowania(QDate(2024, 2, 10));
    EXPECT_EQ(iso(d.Otrzymania), "2024-02-03");

    // The issue date carries the tax-point date even after it was typed.
    d.WpiszDateNaliczenia(QDate(2024, 1, 31));
    d.WpiszDateKsiegowania(QDate(2024, 2, 11));
    EXPECT_EQ(iso(d.Naliczenia), "2024-01-31");
    d.WpiszDateWystawienia(QDate(2024, 1, 7));
    EXPECT_EQ(iso(d.Naliczenia), "2024-01-07");
}

TEST(EntryDatesModel, TaxPointCheckBoxByIssueDateAndDirection)
{
    // The issue dates lie on both sides of 1 January 2014. For a sale the box is hidden and ticked
    // on the last day before it, shown and unticked from that day on; the tax-point date equals
    // the issue date in each row.
    struct {
        int kierunek;
        QDate wystawienie;
        bool widoczny, zaznaczony;
    } przypadki[] = {
        {1, QDate(2013, 12, 31), false, true},
        {1, QDate(2014, 1, 1), true, false},
        {2, QDate(2014, 1, 1), false, false},
    };
    for (const auto& p : przypadki) {
        DatyZapisu d;
        d.Kierunek = p.kierunek;
        d.WpiszDateKsiegowania(QDate(2014, 2, 1));
        d.WpiszDateWystawienia(p.wystawienie);
        EXPECT_EQ(d.CheckNaliczeniaWidoczny, p.widoczny) << iso(p.wystawienie) << " " << p.kierunek;
        EXPECT_EQ(d.CheckNaliczeniaZaznaczony, p.zaznaczony) << iso(p.wystawienie) << " " << p.kierunek;
        EXPECT_EQ(d.Naliczenia, p.wystawienie);
    }
}

TEST(EntryDatesModel, TermAndPaymentDateAgree)
{
    DatyZapisu d;
    d.WpiszDateKsiegowania(QDate(2024, 1, 10));
    d.WpiszTermin(14);
    EXPECT_EQ(iso(d.Platnosci), "2024-01-24");
    // A typed payment date is turned back into a term: 3 January is 7 days before the issue date
    // of 10 January, so -7. The next booking date then gives 20 - 7 = 13 January.
    d.WpiszDatePlatnosci(QDate(2024, 1, 3));
    EXPECT_EQ(d.Termin, -7);   // kept, so term and date agree
    d.WpiszDateKsiegowania(QDate(2024, 1, 20));
    EXPECT_EQ(iso(d.Platnosci), "2024-01-13");

    d.WpiszDateKsiegowania(QDate(2024, 1, 31));
    // 90 calendar days, not three months: 31 January 2024 plus 29 days of February, 31 of March
    // and 30 of April.
    d.Plus90Dni();
    EXPECT_EQ(iso(d.Otrzymania), "2024-04-30");
    EXPECT_EQ(iso(d.OtrzymaniaDoPodrzednych), "2024-04-30");
}

TEST(EntryDatesModel, IncomeDateAndThePositionsDates)
{
    DatyZapisu d;
    d.WpiszDateKsiegowania(QDate(2024, 3, 1));
    d.WpiszDateUzyskania(QDate(2024, 2, 28));
    d.WpiszDateKsiegowania(QDate(2024, 3, 2));
    EXPECT_EQ(iso(d.UzyskaniaPrzychodu), "2024-02-28");   // typed by hand: kept

    d.WpiszDateOtrzymaniaDoPodrzednych(QDate(2024, 3, 5));
    // A new issue date carries other dates along, but not the receipt date typed for the
    // positions.
    d.WpiszDateWystawienia(QDate(2024, 3, 1));
    EXPECT_EQ(iso(d.OtrzymaniaDoPodrzednych), "2024-03-05");
}

TEST(EntryDatesModel, ReceiptDateBackToTheBookingDate)
{
    // From 31 December 2023 to 30 March 2024 is 31 + 29 + 30 = 90 days, the first distance that is
    // taken back. The last row is far beyond it, but the false flag alone keeps its date.
    struct {
        QDate otrzymanie;
        bool bezWyboru;
        bool cofnieta;
    } przypadki[] = {
        {QDate(2024, 3, 30), true, true},    // 90 days after
        {QDate(2024, 3, 29), true, false},   // 89 days: stays
        {QDate(2024, 6, 1), false, false},   // a deduction month chosen
    };
    for (const auto& p : przypadki) {
        DatyZapisu d;
        d.WpiszDateKsiegowania(QDate(2023, 12, 31));
        d.WpiszDateOtrzymania(p.otrzymanie);
        // The result tells whether the receipt date was taken back; the date for the positions has
        // to follow it either way.
        EXPECT_EQ(d.PoZmianieKolumny(p.bezWyboru), p.cofnieta) << iso(p.otrzymanie);
        EXPECT_EQ(d.Otrzymania, p.cofnieta ? QDate(2023, 12, 31) : p.otrzymanie) << iso(p.otrzymanie);
        EXPECT_EQ(d.OtrzymaniaDoPodrzednych, d.Otrzymania);
    }
    DatyZapisu d;
    d.WpiszDateKsiegowania(QDate(2024, 1, 10));
    d.WpiszDateOtrzymania(QDate(2024, 2, 10));
    d.PoOdznaczeniuFakturyMP(true);
    EXPECT_EQ(iso(d.Otrzymania), "2024-02-10");   // the cash method keeps it
    // No 90-day limit applies here: 10 February is only 31 days after the booking date and still
    // goes back.
    d.PoOdznaczeniuFakturyMP(false);
    EXPECT_EQ(iso(d.Otrzymania), "2024-01-10");
}

} // namespace model_dates_test
} // namespace qx::book
