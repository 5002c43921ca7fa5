// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_test_support.h"
#include "framework/object_type_registry.h"
#include "schedules_ui/registration.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QDate>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx::test {

// Fills the database with firms 11 to 13, whose names sort differently from their ids, and with
// owner 11, so that derived tests can build on known rows. The base set-up runs first, since the
// user, the login and the inserts need its database.
void SchedulesWindowsTest::SetUp()
{
    RightsDbTest::SetUp();
    addUser(1000001, {1});
    login(1000001);
    schedules_ui::registerObjectTypes(ObjectTypeRegistry::instance());
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, PELTO, PLATNIK_VAT, KWARTALNY_VAT) values "
                        "(11, 'Beta', 1, 1, 0), (12, 'Alfa', 1, 1, 1), (13, 'Gamma', 1, 0, 0)"));
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, LINIOWY_PD, ROZLICZAJ_ZUS, SPOSOB_ROZLICZANIA_ZUS) "
                        "values (11, 'Kowal', 'Jan', 1, 1, 1)"));
}

void SchedulesWindowsTest::nastepneOkno(const std::function<void(QWidget*)>& wypelnij)
{
    // The zero timer fires once an event loop runs, so call this before the code that opens the
    // modal window. The callback is copied because it outlives this call, and whatever it captures
    // by reference must live until then.
    QTimer::singleShot(0, [wypelnij] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_TRUE(w);
        wypelnij(w);
    });
}

void SchedulesWindowsTest::zdjecie(QWidget& w, const char* plik)
{
    SaveScreenshot(w, QString::fromLatin1(plik));
}

void SchedulesWindowsTest::rokRoboczyZaRok()
{
    const QDate styczen(QDate::currentDate().year() + 1, 1, 1);
    exec(QStringLiteral("update FIRMA set RV_MIESIAC_AKTUALNY = ?"), {styczen});
    exec(QStringLiteral("update RV_UDZIALOWIEC set MIESIAC_AKTUALNY = ?"), {styczen});
}

int SchedulesWindowsTest::liczba(const QString& sql, const QVariantList& p)
{
    return scalar(sql, p).toInt();
}

} // namespace qx::test
