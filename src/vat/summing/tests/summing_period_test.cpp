// SPDX-License-Identifier: GPL-3.0-or-later
// The periods and captions the summing window and the current-period
// register start with.
#include "vat/summing/summing_period.h"
#include <gtest/gtest.h>

namespace qx::vat {
namespace {

TEST(CurrentPeriodDates, PeriodsCaptionsAndTerms)
{
    // The range is a quarter only when kwartalny is set and miesiecznie is not, while the caption
    // names the quarter in every row. April 2004 shows the difference: the range runs from January
    // to the end of April, yet the caption says the second quarter. The term is 180 days in the
    // 2013 and 2014 rows and 90 in the earlier ones.
    const struct {
        QDate miesiac;
        bool kwartalny, miesiecznie;
        QDate od, doDnia;
        int dni;
        const char* opis;
    } przypadki[] = {
        {QDate(2013, 3, 1), true, false, QDate(2013, 1, 1), QDate(2013, 3, 31), 180, "I kwartał roku 2013"},
        {QDate(2012, 5, 1), false, false, QDate(2012, 5, 1), QDate(2012, 5, 31), 90, "II kwartał roku 2012"},
        {QDate(2012, 5, 1), true, true, QDate(2012, 5, 1), QDate(2012, 5, 31), 90, "II kwartał roku 2012"},
        {QDate(2004, 4, 1), true, false, QDate(2004, 1, 1), QDate(2004, 4, 30), 90, "II kwartał roku 2004"},
        {QDate(2014, 12, 1), true, false, QDate(2014, 10, 1), QDate(2014, 12, 31), 180, "IV kwartał roku 2014"},
    };
    for (const auto& p : przypadki) {
        const OkresBiezacy o = OkresRejestruBiezacego(p.miesiac, p.kwartalny, p.miesiecznie);
        EXPECT_EQ(o.Od, p.od) << p.miesiac.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(o.Do, p.doDnia);
        EXPECT_EQ(o.DniMP, p.dni);
        EXPECT_EQ(o.OpisOkresu, QString::fromUtf8(p.opis));
    }
}

TEST(SummingPeriodDates, QuarterlyFirmsAndThe2004Rule)
{
    // March 2004 stretches to 30 April, a four-month range, where March 2011 ends with its
    // quarter. A negative register number gives the single month even for a quarterly firm.
    // February 2012 checks the leap day.
    const struct {
        QDate miesiac;
        bool kwartalny, miesiecznie;
        int rejestr;
        const char* tytul;
    } przypadki[] = {
        {QDate(2011, 3, 1), true, false, 5, "okres od 01.01.2011 do 31.03.2011"},
        {QDate(2004, 3, 1), true, false, 5, "okres od 01.01.2004 do 30.04.2004"},
        {QDate(2011, 3, 1), true, true, 5, "okres od 01.03.2011 do 31.03.2011"},
        {QDate(2011, 3, 1), true, false, -5, "okres od 01.03.2011 do 31.03.2011"},   // the buffer's month
        {QDate(2012, 2, 1), false, false, 5, "okres od 01.02.2012 do 29.02.2012"},
    };
    // The period goes straight into the title, so one string checks both functions.
    for (const auto& p : przypadki)
        EXPECT_EQ(TytulSumowania(QStringLiteral("Alfa"), QStringLiteral("Sprzedaż"),
                                 OkresSumowaniaRejestru(p.miesiac, p.kwartalny, p.miesiecznie, p.rejestr)),
                  QStringLiteral("Firma Alfa, rejestr Sprzedaż, ") + QString::fromUtf8(p.tytul));
}

} // namespace
} // namespace qx::vat
