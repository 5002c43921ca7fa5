// SPDX-License-Identifier: GPL-3.0-or-later
// "W użyciu " of the equipment register on a Wednesday, as date ranges on
// both engines.
#include "assets/asset_dictionaries.h"
#include "core/session/session_records.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "support/program_database.h"

namespace qx::assets {
namespace equipment_condition_db_test {

using qx::db::Params;

class EquipmentInUse : public qx::test::ProgramDatabaseTest {
protected:
    void TearDown() override
    {
        UstawZrodloDaty({});
        AktualnyMiesiac = {};
        ProgramDatabaseTest::TearDown();
    }
    QString wUzyciu(int wartosc)
    {
        TFilterHost okno;
        TFCWUzyciu warunek(&okno);
        SQLInfo w;
        warunek.WarunekSQL(nullptr, wartosc, w);
        QStringList nazwy;
        for (auto r = edit().exec(QStringLiteral("SELECT NAZWA FROM RV_WYPOSAZENIE")
                                      + (w.Where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w.Where)
                                      + QStringLiteral(" ORDER BY NAZWA"),
                                  Params(w.Parametry));
             !r.eof(); r.next())
            nazwy << r.value(0).toString();
        return nazwy.join(u' ');
    }
};

TEST_P(EquipmentInUse, EachValueOnAWednesday)
{
    UstawZrodloDaty([] { return QDate(2024, 3, 13); });
    AktualnyMiesiac = QDate(2024, 2, 1);
    const struct {
        const char* nazwa;
        QDate nabycie, likwidacja;
    } pozycje[] = {
        {"A", {2024, 1, 1}, {}},
        {"B", {2024, 1, 1}, {2024, 3, 13}},   // liquidated today
        {"C", {}, {}},                        // no acquisition date
        {"D", {2024, 3, 17}, {}},             // acquired on the week's last Sunday
        {"E", {2024, 1, 1}, {2024, 3, 10}},   // liquidated on the week's first Sunday
        {"F", {2023, 1, 1}, {2023, 12, 31}},
    };
    for (const auto& p : pozycje)
        edit().exec(QStringLiteral("INSERT INTO RV_WYPOSAZENIE (ID_FIRMY, NAZWA, DATA_NABYCIA, DATA_LIKWIDACJI) VALUES (1, ?, ?, ?)"),
                    Params(QVariantList{QString::fromLatin1(p.nazwa), p.nabycie.isValid() ? QVariant(p.nabycie) : QVariant(),
                                        p.likwidacja.isValid() ? QVariant(p.likwidacja) : QVariant()}));
    const struct {
        int wartosc;
        const char* wynik;
    } przypadki[] = {
        {0, "A B C D E F"}, {5, "A C"}, {10, "A B C D"}, {20, "A B C D E"}, {30, "A B C E"}, {200, "A B D E"}, {7, "A B C D E F"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(wUzyciu(p.wartosc), QString::fromLatin1(p.wynik)) << p.wartosc;
}

INSTANTIATE_TEST_SUITE_P(Db, EquipmentInUse, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace equipment_condition_db_test
} // namespace qx::assets
