// SPDX-License-Identifier: GPL-3.0-or-later
// The standard ZUS bases of all owners (owner 0) a new database holds, one
// row where a base changes: the social-insurance base of 60 % of the year's
// forecast average wage (art. 18 ust. 8 of the social-insurance system
// act), the sickness base's cap of 250 % of it (art. 20 ust. 3), and the
// lowest health base of the general rules: until January 2022 75 % of the
// average wage of the fourth quarter before, from February 2022 the
// minimum wage of 1 January of the contribution year that starts in
// February (75 % of it from February 2025; art. 81 ust. 2 of the
// health-care benefits act). A database with standard bases of its own
// keeps them.
#include "owners/standard_bases.h"
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include <QDate>

namespace qx::owners {

namespace {

struct PodstawyOd {
    QDate od;
    const char* spoleczne;
    const char* zdrowotne;
    const char* chorobowe;
};

const PodstawyOd Podstawy[] = {
    {{2021, 1, 1}, "3155.40", "4242.38", "13147.50"}, {{2022, 1, 1}, "3553.20", "4242.38", "14805.00"},
    {{2022, 2, 1}, "3553.20", "3010.00", "14805.00"}, {{2023, 1, 1}, "4161.00", "3010.00", "17337.50"},
    {{2023, 2, 1}, "4161.00", "3490.00", "17337.50"}, {{2024, 1, 1}, "4694.40", "3490.00", "19560.00"},
    {{2024, 2, 1}, "4694.40", "4242.00", "19560.00"}, {{2025, 1, 1}, "5203.80", "4242.00", "21682.50"},
    {{2025, 2, 1}, "5203.80", "3499.50", "21682.50"},
};

qlonglong kwota(const char* tekst)
{
    return qlonglong(Currency::parse(QString::fromLatin1(tekst))->raw());
}

void podstawyStandardowe(qx::db::Connection& c)
{
    if (!c.exec(QStringLiteral("SELECT ID FROM RV_PODSTAWA_ZUS_UDZIALOWCA WHERE ID_UDZIALOWCA = 0")).eof())
        return;
    for (const PodstawyOd& p : Podstawy)
        c.exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                              "CHOROBOWE_MAX) VALUES (0, ?, ?, ?, ?)"),
               qx::db::Params(QVariantList{p.od, kwota(p.spoleczne), kwota(p.zdrowotne), kwota(p.chorobowe)}));
}

} // namespace

void registerStandardBasesStep()
{
    qx::schema::StepRegistry::instance().add(
        {910, QStringLiteral("Standardowe podstawy ZUS udziałowców lat 2021-2025"), {}, {}, {}, podstawyStandardowe});
}

} // namespace qx::owners
