// SPDX-License-Identifier: GPL-3.0-or-later
// RV_24D_PRZYPISANIE_ST_DO_ZAPISOW: firm rows and asset rows as the tree
// filler takes them, all firms or one, verified assets kept out of sight.
#include "art24d_check_fixture.h"
#include "platform/db/connection.h"

namespace qx::test::art24d_check::unverified_assets_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

// Checks the rows that RV_24D_PRZYPISANIE_ST_DO_ZAPISOW returns for firms and their assets, on
// each engine. srodek stores an asset with its operations, and wiersze joins five result columns
// of each row with "|", so order and content are compared together. The cost entries supply the
// document numbers, so koszt has to create entries 100 and 101 for the expected texts to appear.
class UnverifiedAssets : public Art24dCheckDbTest {
protected:
    // zapisPrzyjecia 0 leaves the asset without an acceptance operation. Operation IDs are id * 10
    // and id * 10 + 1, so those of different assets do not meet.
    void srodek(int id, int firma, const QString& nazwa, int zweryfikowane, int zapisPrzyjecia = 0)
    {
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, ID_ZAPISU_ZWERYFIKOWANE) "
                            "VALUES (?, ?, ?, ?)"),
             {id, firma, nazwa, zweryfikowane});
        if (zapisPrzyjecia)
            exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) VALUES (?, ?, 1, ?)"),
                 {id * 10, id, zapisPrzyjecia});
        // A depreciation instalment names no purchase document.
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) VALUES (?, ?, 3, 100)"),
             {id * 10 + 1, id});
    }
    QStringList wiersze(int firma)
    {
        QStringList l;
        auto r = edit().exec(QStringLiteral("exec RV_24D_PRZYPISANIE_ST_DO_ZAPISOW ?"),
                             qx::db::Params(QVariantList{firma}));
        for (; !r.eof(); r.next())
            l << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(r.value(QStringLiteral("ID")).toString(), r.value(QStringLiteral("ID_FIRMY")).toString(),
                          r.value(QStringLiteral("JakDrukowac")).toString(),
                          r.value(QStringLiteral("ZWERYFIKOWANE")).toString(),
                          r.value(QStringLiteral("DOKUMENT_PRZYPISANY")).toString());
        return l;
    }
};

TEST_P(UnverifiedAssets, FirmRowsThenTheirAssets)
{
    // The "&" in the name shows that the heading escapes it.
    firma(1, QStringLiteral("Alfa & Syn"));
    firma(2, QStringLiteral("Beta"));
    firma(3, QStringLiteral("Gamma"));
    koszt(100, 1, "1000.00");
    koszt(101, 3, "1000.00");
    srodek(1, 1, QStringLiteral("Koparka"), 0, 100);
    // Verified by entry 101 but never accepted, so the document reads "brak": the number does not
    // come from the verifying entry.
    srodek(2, 1, QStringLiteral("Biurko"), 101);
    // Verified by 55 and accepted from 101; the expected FV/101 is the acceptance entry's
    // document.
    srodek(3, 2, QStringLiteral("Regał"), 55, 101);
    srodek(4, 3, QStringLiteral("Auto"), 0);
    // Biurko precedes Koparka by name, though its ID is higher. Koparka alone is unverified, and
    // that is enough to set JakDrukowac to 1 in the heading.
    const QStringList alfa = {"1|<color=clRed><u>Alfa &amp; Syn</u></color>|1||", "1|Biurko|0|Tak|brak",
                              "1|Koparka|1|Nie|FV/100"};
    const QStringList beta = {"2|<color=clRed><u>Beta</u></color>|0||", "2|Regał|0|Tak|FV/101"};
    const QStringList gamma = {"3|<color=clRed><u>Gamma</u></color>|1||", "3|Auto|1|Nie|brak"};
    EXPECT_EQ(wiersze(0), alfa + beta + gamma);
    EXPECT_EQ(wiersze(2), beta);
    EXPECT_EQ(wiersze(3), gamma);
    // A firm without assets gives no rows, not even a heading.
    EXPECT_EQ(wiersze(9), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Db, UnverifiedAssets, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test::art24d_check::unverified_assets_test
