// SPDX-License-Identifier: GPL-3.0-or-later
// A field's date as each engine's driver hands it over (SQLite a text,
// PostgreSQL a date), in zones whose clocks change on the day.
#include "core/data/dataset.h"
#include <gtest/gtest.h>
#include <ctime>
#include <cstdlib>

namespace {

// The process's zone for one test, as a user's TZ would set it.
class Strefa {
public:
    explicit Strefa(const char* nazwa) : stara_(qgetenv("TZ")), byla_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", nazwa);
        tzset();
    }
    ~Strefa()
    {
        if (byla_)
            qputenv("TZ", stara_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray stara_;
    bool byla_;
};

struct Przypadek {
    const char* opis;
    QVariant wartosc;
    QDate data;
};

TEST(FieldDate, TheDateAsStoredWhateverTheZoneAndItsClockChanges)
{
    const QDateTime poPolnocy(QDate(2024, 10, 27), QTime(0, 30));
    const Przypadek przypadki[] = {
        {"null text", QVariant(QMetaType(QMetaType::QString)), QDate()},
        {"null date", QVariant(QMetaType(QMetaType::QDate)), QDate()},
        {"no value", QVariant(), QDate()},
        {"spring change in Poland", QStringLiteral("2024-03-31"), QDate(2024, 3, 31)},
        {"autumn change in Poland", QDate(2024, 10, 27), QDate(2024, 10, 27)},
        {"midnight skipped in Chile", QStringLiteral("2024-09-08"), QDate(2024, 9, 8)},
        {"midnight skipped in Chile, a date value", QDate(2024, 9, 8), QDate(2024, 9, 8)},
        {"29 February", QStringLiteral("2024-02-29"), QDate(2024, 2, 29)},
        {"29 February, compact", QStringLiteral("20240229"), QDate(2024, 2, 29)},
        {"29 February of a common year", QStringLiteral("2023-02-29"), QDate()},
        {"last day of a year", QStringLiteral("2023-12-31"), QDate(2023, 12, 31)},
        {"first day of a year, blanks around", QStringLiteral(" 2024-01-01 "), QDate(2024, 1, 1)},
        {"first day of a century", QDate(2000, 1, 1), QDate(2000, 1, 1)},
        {"a date-time late in the day", QStringLiteral("2023-12-31 23:59:59"), QDate(2023, 12, 31)},
        {"a date-time value after midnight", poPolnocy, QDate(2024, 10, 27)},
        {"not a date", QStringLiteral("abc"), QDate()},
    };
    for (const char* strefa : {"Europe/Warsaw", "America/Santiago", "UTC"}) {
        const Strefa s(strefa);
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(strefa) + ": " + p.opis);
            const qx::TField f(p.wartosc);
            EXPECT_EQ(f.AsDate(), p.data);
            // The date-time of the same value falls on the same day.
            if (p.data.isValid())
                EXPECT_EQ(f.AsDateTime().date(), p.data);
            else
                EXPECT_FALSE(f.AsDateTime().isValid());
        }
    }
}

} // namespace
