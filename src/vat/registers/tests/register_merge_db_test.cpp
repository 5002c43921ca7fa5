// SPDX-License-Identifier: GPL-3.0-or-later
// The register list's operations on each engine: the delete refused while
// entries exist (whatever their firm sign, date or buffer state), the
// differences that keep two registers apart, merge and split moving the
// entries, a failure leaving every row as it was, and the procedures'
// typed arguments.
#include "core/messages/emess_out.h"
#include "framework/browser/record_services.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/registers/register_merge.h"

namespace qx::vat {
namespace {

using qx::db::Params;

// Checks the delete guard, the comparison, the merge and the split of registers against a real
// database on each engine. The fixture inserts registers and entries directly, and turns both
// tables into short texts that a test can compare before and after an operation. Operations are
// called both as functions and as exec statements, which covers the procedure registration too.
// Entries with firm id -1 stand for buffered ones and must be counted and moved like the others.
class VatRegisterMerge : public qx::test::ProgramDatabaseTest {
protected:
    // The kind text 'x', start number 17, VAT sum 1 and margin 1 are fixed marks. A kind text
    // other than 'x' shows that an operation rewrote it, and the other values show that a copy
    // took over its source's settings.
    void rejestr(int id, const QString& nazwa, int wariant, int rodzaj, int tryb, int przeniesienie, int struktura = 0,
                 int firma = 1)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                                   "RODZAJ_DOKUMENTU_TEKST, TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU, STRUKTURA, NR_STARTOWY, "
                                   "WYDRUK_SUMY_VAT, MARZA) VALUES (?, ?, ?, ?, ?, 'x', ?, ?, ?, 17, 1, 1)"),
                    Params(QVariantList{id, firma, nazwa, wariant, rodzaj, tryb, przeniesienie, struktura}));
    }
    void zapis(int id, int firma, int rejestr, int korekta, const QDate& data)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, KOREKTA, DATA_ZAPISU) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    Params(QVariantList{id, firma, rejestr, korekta, data}));
    }
    // Entry ids by register, "register:ids" per register in id order.
    QString zapisy()
    {
        QStringList t;
        for (auto r = edit().exec(QStringLiteral("SELECT ID_REJESTRU_VAT, ID FROM RV_ZAPIS ORDER BY ID_REJESTRU_VAT, ID"));
             !r.eof(); r.next())
            t << r.value(0).toString() + u':' + r.value(1).toString();
        return t.join(u' ');
    }
    QString zapisyRejestru(int rejestr)
    {
        QStringList t;
        for (auto r = edit().exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = ? ORDER BY ID"),
                                  Params(QVariantList{rejestr}));
             !r.eof(); r.next())
            t << r.value(0).toString();
        return t.join(u' ');
    }
    // id, name, kind and its text of the firm's registers.
    QString rejestry()
    {
        QStringList t;
        // There is no firm filter here, so the text covers the registers of all firms and also
        // shows a change made to another firm's row.
        for (auto r = edit().exec(QStringLiteral("SELECT ID, NAZWA, RODZAJ_DOKUMENTU, RODZAJ_DOKUMENTU_TEKST FROM RV_REJESTR_VAT "
                                                 "ORDER BY ID"));
             !r.eof(); r.next())
            t << QStringLiteral("%1 %2 %3 %4").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                                   r.value(3).toString());
        return t.join(QStringLiteral(" | "));
    }
};

TEST_P(VatRegisterMerge, DeleteIsRefusedWhileAnyEntryUsesTheRegister)
{
    rejestr(3, QStringLiteral("Sprzedaż"), 1, 3, 0, 1);
    rejestr(4, QStringLiteral("Pusty"), 1, 3, 0, 1);
    rejestr(5, QStringLiteral("Bufor"), 1, 3, 0, 1);
    zapis(1, 1, 3, 0, QDate(2009, 1, 5));
    zapis(2, -1, 5, 0, QDate(2031, 6, 1));   // a buffered entry of a late date
    EXPECT_EQ(ZapisyWRejestrach(edit(), {3}), 1);
    EXPECT_EQ(ZapisyWRejestrach(edit(), {4}), 0);
    EXPECT_EQ(ZapisyWRejestrach(edit(), {5}), 1);
    // Registers 3, 4 and 5 hold 1, 0 and 1 entries, and the call returns their sum.
    EXPECT_EQ(ZapisyWRejestrach(edit(), {3, 4, 5}), 2);

    // The check every delete of type 6 runs in its transaction.
    ASSERT_TRUE(JestPracaPrzedUsunieciem(6));
    try {
        // Register 4 is empty, but register 5 in the same list is enough to refuse the whole
        // delete.
        WykonajPrzedUsunieciem(6, edit(), {4, 5});
        ADD_FAILURE() << "a register with a buffered entry may be deleted";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), BladUsunieciaRejestru());
    }
    EXPECT_NO_THROW(WykonajPrzedUsunieciem(6, edit(), {4}));
    EXPECT_EQ(BladUsunieciaRejestru(), QStringLiteral("Rejestr nie może być usunięty, gdyż znajdują się w nim dokumenty"));
}

TEST_P(VatRegisterMerge, DifferencesAreListedInTheirOrder)
{
    rejestr(1, QStringLiteral("A"), 2, 1, 7, 6);
    rejestr(2, QStringLiteral("B"), 5, 2, 1, 6);
    rejestr(3, QStringLiteral("C"), 2, 2, 7, 4, 1);
    rejestr(4, QStringLiteral("D"), 2, 3, 7, 6);
    // Registers 1 and 2 also differ in document kind, 1 against 2, and the text does not mention
    // it: kinds may differ, since a merge can join them. Each reason starts with a newline, so the
    // text can be put straight after the heading of the message.
    EXPECT_EQ(RozniceRejestrow(edit(), 1, 2), QStringLiteral("\nróżne warianty VAT-7\nróżne tryby odliczenia VAT"));
    EXPECT_EQ(RozniceRejestrow(edit(), 1, 3),
              QStringLiteral("\nróżne powiązania z Księgą/Ewidencją\ninną konfigrację względem struktury zakupów"));
    // Kinds 1 and 3 are the only difference here, so the result is empty and a merge would be
    // allowed.
    EXPECT_EQ(RozniceRejestrow(edit(), 1, 4), QString());
    EXPECT_EQ(KomunikatRoznicRejestrow(RozniceRejestrow(edit(), 1, 2)),
              QStringLiteral("Wybrane rejestry VAT nie mogą zostać scalone, gdyż posiadają :\nróżne warianty VAT-7"
                             "\nróżne tryby odliczenia VAT"));
    for (int n : {0, 1, 3})
        EXPECT_EQ(KomunikatLiczbyScalanych(n), QStringLiteral("Można scalić jednorazowo dwa rejestry VAT !")) << n;
    EXPECT_TRUE(KomunikatLiczbyScalanych(2).isEmpty());
}

TEST_P(VatRegisterMerge, MergeMovesTheSecondsEntriesAndKeepsTheFirst)
{
    rejestr(10, QStringLiteral("Zakupy"), 2, 1, 7, 6);
    rejestr(11, QStringLiteral("Zakupy korekty"), 2, 2, 7, 6);
    rejestr(12, QStringLiteral("Inny"), 2, 3, 7, 6);
    zapis(1, 1, 10, 0, QDate(2010, 1, 1));
    zapis(2, 1, 11, 1, QDate(2011, 1, 1));
    zapis(3, -1, 11, 1, QDate(2012, 1, 1));
    zapis(4, 1, 12, 0, QDate(2012, 1, 1));
    // The first argument is the register that stays and the second the one that goes, and the
    // result is the number of entries moved.
    auto r = edit().exec(QStringLiteral("exec RV_rejestr_vat_scal :a, :b"),
                         Params(QVariantMap{{QStringLiteral("a"), 10}, {QStringLiteral("b"), 11}}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(QStringLiteral("Wynik")).toInt(), 2);
    r = {};
    EXPECT_EQ(zapisy(), QStringLiteral("10:1 10:2 10:3 12:4"));
    // Kinds 1 and 2 join to 3 and the text is rewritten to match. Register 12 keeps its 'x', so
    // the update touched only the merged row.
    EXPECT_EQ(rejestry(), QStringLiteral("10 Zakupy 3 pierwotne i korygujące | 12 Inny 3 x"));
}

TEST_P(VatRegisterMerge, MergeRefusalsChangeNothing)
{
    rejestr(10, QStringLiteral("Zakupy"), 2, 1, 7, 6);
    rejestr(11, QStringLiteral("Sprzedaż"), 1, 2, 0, 1);
    rejestr(12, QStringLiteral("Obca"), 2, 1, 7, 6, 0, 2);
    zapis(1, 1, 11, 0, QDate(2010, 1, 1));
    // Entries and registers are joined into one snapshot, so a refusal that had already changed
    // either table would show.
    const QString przed = zapisy() + rejestry();
    // Returns the refusal text, or an empty string when the merge goes through, so an unexpected
    // success fails the comparison.
    const auto odmowa = [this](qint64 a, qint64 b) {
        try {
            ScalRejestryVAT(edit(), a, b);
        } catch (const EMessOut& e) {
            return e.message();
        }
        return QString();
    };
    // Variants 2 and 1, links 6 and 1 and modes 7 and 0 all differ, so three reasons are listed.
    EXPECT_EQ(odmowa(10, 11), QStringLiteral("Wybrane rejestry VAT nie mogą zostać scalone, gdyż posiadają :\nróżne warianty VAT-7"
                                             "\nróżne powiązania z Księgą/Ewidencją\nróżne tryby odliczenia VAT"));
    // The same id given twice counts as one register and gets the message about the number of
    // registers.
    EXPECT_EQ(odmowa(10, 10), QStringLiteral("Można scalić jednorazowo dwa rejestry VAT !"));
    EXPECT_EQ(odmowa(10, 99), QStringLiteral("Nie znaleziono rejestru VAT o identyfikatorze 99"));
    EXPECT_EQ(odmowa(10, 12), QStringLiteral("Można scalić tylko rejestry VAT tej samej firmy."));
    EXPECT_EQ(zapisy() + rejestry(), przed);
    // A refusal must also leave no transaction open on the connection, or later work would run
    // inside it.
    EXPECT_FALSE(edit().inTransaction());
}

TEST_P(VatRegisterMerge, SplitMovesTheCorrectionsToACopyAndSaysWhetherToRenumber)
{
    rejestr(20, QStringLiteral("Sprzedaż krajowa towarów usług"), 1, 3, 0, 1);
    rejestr(21, QStringLiteral("Zakupy"), 2, 3, 7, 6);
    rejestr(22, QStringLiteral("Pierwotne"), 2, 1, 7, 6);
    zapis(1, 1, 20, 0, QDate(2010, 1, 1));
    zapis(2, 1, 20, 1, QDate(2011, 1, 1));
    zapis(3, -1, 20, 1, QDate(2012, 1, 1));
    zapis(4, 1, 21, 0, QDate(2012, 1, 1));

    auto r = edit().exec(QStringLiteral("exec RV_rejestr_vat_rozdziel :id"), Params(QVariantMap{{QStringLiteral("id"), 20}}));
    EXPECT_EQ(r.value(0).toInt(), 2);
    // The result is let go before further statements run.
    r = {};
    const auto kopia = edit().exec(QStringLiteral("SELECT ID, NAZWA, RODZAJ_DOKUMENTU, RODZAJ_DOKUMENTU_TEKST, WARIANT_VAT7, "
                                                  "NR_STARTOWY, WYDRUK_SUMY_VAT, MARZA, ID_FIRMY FROM RV_REJESTR_VAT "
                                                  "WHERE ID NOT IN (20, 21, 22)"));
    ASSERT_FALSE(kopia.eof());
    const int idKopii = kopia.value(0).toInt();
    // The source name has 30 characters. The suffix " - korekty" takes 10, so the name is cut to
    // its first 20 and the copy again has exactly 30.
    EXPECT_EQ(kopia.value(1).toString(), QStringLiteral("Sprzedaż krajowa tow - korekty"));
    EXPECT_EQ(kopia.value(1).toString().size(), 30);
    EXPECT_EQ(kopia.value(2).toInt(), 2);
    EXPECT_EQ(kopia.value(3).toString(), QStringLiteral("korygujące"));
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4").arg(kopia.value(4).toInt()).arg(kopia.value(5).toInt())
                  .arg(kopia.value(6).toInt()).arg(kopia.value(7).toInt()) + u' ' + kopia.value(8).toString(),
              QStringLiteral("1 17 1 1 1"));
    // Entry 1 is an original and stays. Entries 2 and 3 are corrections and go to the copy, entry
    // 3 although its firm id is -1. Register 21 was not split yet and keeps its entry.
    EXPECT_EQ(zapisyRejestru(20), QStringLiteral("1"));
    EXPECT_EQ(zapisyRejestru(21), QStringLiteral("4"));
    EXPECT_EQ(zapisyRejestru(idKopii), QStringLiteral("2 3"));
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT RODZAJ_DOKUMENTU_TEKST FROM RV_REJESTR_VAT WHERE ID = 20")).value(0).toString(),
              QStringLiteral("pierwotne"));

    // Nothing to move: the split stands and no renumbering is asked for.
    EXPECT_EQ(RozdzielRejestrVAT(edit(), 21), 0);
    // Register 21 has no corrections, so 0 entries move, but the correction register is made all
    // the same.
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_REJESTR_VAT WHERE NAZWA = 'Zakupy - korekty'")).value(0).toInt(), 1);
    try {
        RozdzielRejestrVAT(edit(), 22);
        ADD_FAILURE() << "an originals-only register was split";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tego rejestru nie można rozdzielić na rejestry dokumentów pierwotnych i korekt"));
    }
    // Three registers plus the copies of 20 and 21 make five, so the refused split of 22 added no
    // row.
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_REJESTR_VAT")).value(0).toInt(), 5);
}

TEST_P(VatRegisterMerge, AFailureInsideTheCallersTransactionUndoesTheMerge)
{
    rejestr(10, QStringLiteral("Zakupy"), 2, 1, 7, 6);
    rejestr(11, QStringLiteral("Korekty"), 2, 2, 7, 6);
    zapis(1, 1, 11, 1, QDate(2010, 1, 1));
    const QString przed = zapisy() + rejestry();
    try {
        // The merge runs inside this outer transaction and must not commit on its own. The
        // exception leaves the block before any commit, so destroying t rolls the work back.
        qx::db::Transaction t(edit());
        EXPECT_EQ(ScalRejestryVAT(edit(), 10, 11), 1);
        // The move is visible inside the transaction, which shows that the merge really ran before
        // it was undone.
        EXPECT_EQ(zapisy(), QStringLiteral("10:1"));
        throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("przerwane"));
    } catch (const qx::db::DbError&) {
    }
    EXPECT_EQ(zapisy() + rejestry(), przed);
}

TEST_P(VatRegisterMerge, ProceduresTakeWholeNumbersOnly)
{
    rejestr(10, QStringLiteral("Zakupy"), 2, 1, 7, 6);
    // Only a database error of the Syntax kind counts as true. Success or a database error of
    // another kind gives false.
    const auto blad = [this](const QString& sql) {
        try {
            edit().exec(sql);
        } catch (const qx::db::DbError& e) {
            return e.kind() == qx::db::ErrorKind::Syntax;
        }
        return false;
    };
    // The four calls have a missing argument, a text argument, a fraction and one argument too
    // many.
    EXPECT_TRUE(blad(QStringLiteral("exec RV_rejestr_vat_scal 10")));
    EXPECT_TRUE(blad(QStringLiteral("exec RV_rejestr_vat_scal 10, '11'")));
    EXPECT_TRUE(blad(QStringLiteral("exec RV_rejestr_vat_rozdziel 10.5")));
    EXPECT_TRUE(blad(QStringLiteral("exec RV_rejestr_vat_rozdziel 10, 11")));
    // The unchanged row shows that no rejected call got as far as its work.
    EXPECT_EQ(rejestry(), QStringLiteral("10 Zakupy 1 x"));
}

INSTANTIATE_TEST_SUITE_P(Db, VatRegisterMerge, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat
