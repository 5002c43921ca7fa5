// SPDX-License-Identifier: GPL-3.0-or-later
// The registers a new firm starts with, made by RV_DodajRejestry on each
// engine: a complete structure tree for every kind of records, separate
// registers for corrections on request, nothing for a firm that pays no VAT
// or already has registers.
#include "core/data/program_procedures.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/registers/register_tree.h"

namespace qx::vat {
namespace {

using qx::db::Params;

// Runs RV_DodajRejestry against a real database on each engine and checks both the rows it leaves
// and the tree built from them. A test inserts a firm with firma, calls the procedure through
// dodaj, which returns the number of registers made, and reads the rows back with rejestry as one
// line of text each. The line order follows the ids, so the expected lists also fix the order of
// creation.
class DefaultRegisters : public qx::test::ProgramDatabaseTest {
protected:
    void firma(int id, int platnik, int rodzaj)
    {
        edit().exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PLATNIK_VAT, RV_ID_RODZAJU) VALUES (?, ?, ?, ?)"),
                    Params(QVariantList{id, QStringLiteral("Firma %1").arg(id), platnik, rodzaj}));
    }
    int dodaj(const QString& argumenty)
    {
        // The procedure's callable name is looked up rather than written out, and an empty answer
        // fails the test before the statement is run.
        const QString procedura = ProceduraProgramu(QStringLiteral("RV_DodajRejestry"));
        EXPECT_FALSE(procedura.isEmpty());
        return edit().exec(QStringLiteral("exec ") + procedura + u' ' + argumenty).value(0).toInt();
    }
    // name: variant, document kinds, book link, deduction modes
    QStringList rejestry(int id)
    {
        QStringList out;
        auto r = edit().exec(QStringLiteral("SELECT NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, PRZENIESIENIE_ZAPISU, "
                                            "TRYB_ODLICZENIA FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? ORDER BY ID"),
                             Params(QVariantList{id}));
        for (; !r.eof(); r.next())
            out << QStringLiteral("%1: %2 %3 %4 %5")
                       .arg(r.value(0).toString())
                       .arg(r.value(1).toInt())
                       .arg(r.value(2).toInt())
                       .arg(r.value(3).toInt())
                       .arg(r.value(4).toInt());
        return out;
    }
};

TEST_P(DefaultRegisters, AVatPayerGetsARegisterForEveryVariantLinkedAsItsKindOfRecordsBooks)
{
    const struct {
        int rodzaj;
        // 6 is goods plus costs, 4 is costs alone and 0 is no link. The tree asks for just these
        // branches under the matching kind of records.
        int zakupy;   // the purchases' book link
    } przypadki[] = {{1, 6}, {2, 4}, {3, 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        // Firms 11, 12 and 13 keep the three cases apart in one database.
        const int id = 10 + p.rodzaj;
        firma(id, 1, p.rodzaj);
        EXPECT_EQ(dodaj(QStringLiteral("%1, 0").arg(id)), 5);
        const QString z = QString::number(p.zakupy);
        EXPECT_EQ(rejestry(id), (QStringList{QStringLiteral("Sprzedaż: 1 3 1 0"), QStringLiteral("Zakupy: 2 3 ") + z + QStringLiteral(" 7"),
                                             QStringLiteral("Środki trwałe: 3 3 0 7"),
                                             QStringLiteral("Środki trwałe WNT: 4 3 0 7"),
                                             QStringLiteral("Odwrotne obciążenie: 5 3 ") + z + QStringLiteral(" 7")}));
        EXPECT_TRUE(DrzewoRejestrowKompletne(ZbudujDrzewoRejestrow(WczytajRejestryDrzewa(edit(), id), p.rodzaj)));
    }
}

TEST_P(DefaultRegisters, SeparateRegistersTakeCorrectionsApart)
{
    firma(21, 1, 1);
    // Leaving out the second argument asks for separate registers: five variants times two
    // document kinds gives 10. In the test above, 0 gives five registers of kind 3.
    EXPECT_EQ(dodaj(QStringLiteral("21")), 10);
    const QStringList r = rejestry(21);
    ASSERT_EQ(r.size(), 10);
    // Each original is followed by its correction register, kinds 1 and 2, with the same link and
    // mode.
    EXPECT_EQ(r.mid(0, 4), (QStringList{QStringLiteral("Sprzedaż: 1 1 1 0"), QStringLiteral("Sprzedaż - korekty: 1 2 1 0"),
                                        QStringLiteral("Zakupy: 2 1 6 7"), QStringLiteral("Zakupy - korekty: 2 2 6 7")}));
    EXPECT_EQ(r.last(), QStringLiteral("Odwrotne obciążenie - korekty: 5 2 6 7"));
    EXPECT_TRUE(DrzewoRejestrowKompletne(ZbudujDrzewoRejestrow(WczytajRejestryDrzewa(edit(), 21), 1)));
}

TEST_P(DefaultRegisters, AFirmThatPaysNoVatOrHasRegistersGetsNone)
{
    firma(31, 0, 1);
    EXPECT_EQ(dodaj(QStringLiteral("31, 0")), 0);
    EXPECT_TRUE(rejestry(31).isEmpty());
    firma(32, 1, 1);
    edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (900, 32, 'Własny', 1)"));
    // A single register of the firm's own is enough to stop the procedure, and that register stays
    // as it was, without registers for the other variants.
    EXPECT_EQ(dodaj(QStringLiteral("32")), 0);
    EXPECT_EQ(rejestry(32), QStringList{QStringLiteral("Własny: 1 1 0 0")});
    EXPECT_EQ(dodaj(QStringLiteral("99")), 0);   // no such firm
}

INSTANTIATE_TEST_SUITE_P(Db, DefaultRegisters, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat
