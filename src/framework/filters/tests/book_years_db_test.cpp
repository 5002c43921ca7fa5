// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's years of activity on both engines: the procedure's years
// as date ranges, and the history's own years when the procedure gives none.
#include "core/data/program_procedures.h"
#include "core/lookups/activity_procedures.h"
#include "filters_fixture.h"
#include "framework/filters/book_years.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace {

class BookYears : public qx::test::FiltersTest {
protected:
    void SetUp() override
    {
        FiltersTest::SetUp();
        // Firm 11 keeps the book from 2021, the lump sum in 2023 and the
        // book again from 2024; its working month is in 2025.
        exec("insert into FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU, RV_MIESIAC_AKTUALNY) values (11, 'F', 1, '2025-03-01')");
        exec("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (1, 11, 2021, 1)");
        exec("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (2, 11, 2023, 3)");
        exec("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (3, 11, 2024, 1)");
    }
};

struct YearsCase {
    int firm, kind;
    QList<int> years;
    const char* text;
    QList<int> rows;
};

TEST_P(BookYears, TheYearsOfTheKindOfRecordsSelectTheirRows)
{
    const YearsCase cases[] = {
        {11, 1, {2021, 2022, 2024, 2025}, "Filtr obejmuje lata: 2021, 2022, 2024, 2025", {1, 2, 4, 6, 7, 8, 9, 10}},
        {11, 3, {2023}, "Filtr obejmuje lata: 2023", {3}},
        {11, 2, {}, "Filtr obejmuje lata: ", {}},   // a kind the firm never kept
        {12, 1, {}, "Filtr obejmuje lata: ", {}},   // no history at all
    };
    for (const YearsCase& c : cases) {
        const auto y = qx::LataDzialalnosciKsiegi(*dm, QStringLiteral("t.day"), c.firm, c.kind);
        EXPECT_EQ(y.Lata, c.years) << c.firm << " " << c.kind;
        EXPECT_EQ(y.Opis, QString::fromUtf8(c.text));
        EXPECT_EQ(ids(y.Warunek), c.rows) << y.Warunek.Where.toStdString();
    }
}

TEST_P(BookYears, WithoutTheProcedureTheHistoryRowsGiveTheYears)
{
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_LataNiedostepne"), [](qx::db::Connection&, const QVariantList&) -> qx::db::Result {
            throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("niedostępna"));
        });
    qx::PodstawionaProcedura awaria(QStringLiteral("RV_LataDanejDzialalnosci"), QStringLiteral("QX_TEST_LataNiedostepne"));
    const auto y = qx::LataDzialalnosciKsiegi(*dm, QStringLiteral("t.day"), 11, 1);
    EXPECT_TRUE(y.Lata.isEmpty());
    EXPECT_EQ(y.Opis, QStringLiteral("Filtr obejmuje lata: "));
    EXPECT_EQ(ids(y.Warunek), (QList<int>{1, 2, 6, 7, 9, 10}));   // 2021 and 2024, the rows' years
}

INSTANTIATE_TEST_SUITE_P(Engines, BookYears, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
