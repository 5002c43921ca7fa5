// SPDX-License-Identifier: GPL-3.0-or-later
// The address card's insert on both engines: up to three rows in kind order,
// each with the columns of its kind, answering the last row's identifier.
#include "dictionaries/address_card.h"
#include "support/program_database.h"

namespace {

// Runs the card's generated insert on a program database and reads the rows back. wstaw binds the
// tick flags and a value for every column of the variant; the tests then select the table in key
// order, so the order of insertion can be read from the keys. firmy supplies a full set of firm
// values, which tests pass on as they are or copy and alter. The tests run once for each engine
// the suite is instantiated with.
class AddressInsert : public qx::test::ProgramDatabaseTest {
protected:
    // The card's insert with every column bound.
    qx::db::Result wstaw(int wariant, const QVariantMap& flagi, const QVariantMap& wartosci)
    {
        // The flags already carry their full parameter names, such as parS; column names get the
        // prefix par in the loop.
        QVariantMap p = flagi;
        // The variant's own column list drives the binding. A column missing from wartosci is
        // bound as a null QString rather than left unbound, and a value for a column the variant
        // does not insert is ignored, so one map can serve several tables.
        for (const QString& k : qx::KolumnyWstawianiaAdresu(wariant))
            p.insert(QStringLiteral("par") + k, wartosci.value(k, QString()));
        return edit().exec(qx::PolecenieWstawieniaAdresu(wariant), p);
    }
    // Values for ADRESY_FIRMY. RV_DATA_OD and DATA_OD hold the same day, once as a date and once
    // as its day number, and RV_DATA_DO is a null of type date. The street has a quote, a comment
    // mark and a percent sign, so it survives only if it is bound and not pasted into the SQL.
    QVariantMap firmy()
    {
        return {{QStringLiteral("ID_FIRMY"), 7},
                {QStringLiteral("RV_DATA_OD"), QDate(2024, 3, 1)},
                {QStringLiteral("RV_DATA_DO"), QVariant(QMetaType(QMetaType::QDate))},
                {QStringLiteral("DATA_OD"), qx::DataOdAdresu(QDate(2024, 3, 1))},
                {QStringLiteral("SYM_KRAJU"), QStringLiteral("PL")},
                {QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Łódź")},
                {QStringLiteral("ULICA"), QStringLiteral("O'Hara -- 50%")},
                {QStringLiteral("ID_URZEDU_SKARBOWEGO"), 11},
                {QStringLiteral("RV_ID_ZUS"), 12},
                {QStringLiteral("RV_ID_GUS"), 13},
                {QStringLiteral("RV_ZNACZNIK"), 1},
                {QStringLiteral("RV_OPIS_NIETYPOWY"), QStringLiteral("hala")},
                {QStringLiteral("RV_SUBREGON"), QStringLiteral("123")},
                {QStringLiteral("RV_NAZWALOKALNA"), QStringLiteral("Oddział")}};
    }
};

TEST_P(AddressInsert, AllThreeKindsGiveSeatCorrespondenceActivityAndTheActivityRowsId)
{
    qx::db::Result r = wstaw(15, {{QStringLiteral("parS"), 1}, {QStringLiteral("parK"), 1}, {QStringLiteral("parD"), 1}},
                             firmy());
    ASSERT_FALSE(r.eof());
    const qint64 ostatni = r.value(0).toLongLong();
    // The identifier has been taken out, so the insert's result is let go before the connection
    // runs the next statement.
    r = qx::db::Result();
    qx::db::Result w = edit().exec(QStringLiteral(
        "select ID_ADRESY_FIRMY, TYP_ADRESU, RV_ID_ZUS, RV_ID_GUS, RV_ZNACZNIK, RV_OPIS_NIETYPOWY, RV_SUBREGON, "
        "ID_URZEDU_SKARBOWEGO, ULICA, DATA_OD, RV_DATA_OD, RV_DATA_DO from ADRESY_FIRMY order by ID_ADRESY_FIRMY"));
    struct Oczekiwany {
        const char* typ;
        int zus, gus, znacznik;
        bool edg;
    };
    // The ZUS and GUS branches belong to the seat and activity rows, the mark and the remaining
    // details to the activity row alone. The same values were bound for all three, so the zeros
    // show that the statement chooses columns by kind. A NULL also reads as 0 through toInt.
    const Oczekiwany oczekiwane[] = {{"S", 12, 13, 0, false}, {"K", 0, 0, 0, false}, {"D", 12, 13, 1, true}};
    // Ends as the key of the last row read, the D row, for the comparison with the identifier the
    // insert answered.
    qint64 id = 0;
    for (const auto& o : oczekiwane) {
        // An assertion, because the reads below need a row; it stops the test when a kind is
        // missing.
        ASSERT_FALSE(w.eof()) << o.typ;
        id = w.value(0).toLongLong();
        EXPECT_EQ(w.value(1).toString(), QLatin1String(o.typ));
        EXPECT_EQ(w.value(2).toInt(), o.zus) << o.typ;
        EXPECT_EQ(w.value(3).toInt(), o.gus) << o.typ;
        EXPECT_EQ(w.value(4).toInt(), o.znacznik) << o.typ;
        EXPECT_EQ(w.value(5).toString(), o.edg ? QStringLiteral("hala") : QString()) << o.typ;
        // Checked with isNull because a text comparison would not tell NULL from an empty text.
        EXPECT_EQ(w.value(6).isNull(), !o.edg) << o.typ;
        EXPECT_EQ(w.value(7).toInt(), 11);
        EXPECT_EQ(w.value(8).toString(), QStringLiteral("O'Hara -- 50%"));
        // The day number of 2024-03-01, which must agree with the date in the next column.
        EXPECT_EQ(w.value(9).toLongLong(), 81513);
        EXPECT_EQ(w.value(10).toDate(), QDate(2024, 3, 1));
        EXPECT_TRUE(w.value(11).isNull());
        w.next();
    }
    // A fourth row would mean that some kind was inserted twice.
    EXPECT_TRUE(w.eof());
    EXPECT_EQ(ostatni, id);
}

TEST_P(AddressInsert, OnlyTheTickedKindsAreInserted)
{
    struct Przypadek {
        int wariant;
        QVariantMap flagi;
        QString tabela, typy;
    };
    // Serves both the owner's and the employee's table: it holds both owner keys and both
    // spellings of the date and tax office columns, and wstaw takes those the variant names.
    const QVariantMap osoby{{QStringLiteral("ID_UDZIALOWCA"), 3},
                            {QStringLiteral("ID_PRACOWNIKA"), 3},
                            {QStringLiteral("DATA_OD"), QDate(2024, 1, 1)},
                            {QStringLiteral("RV_DATA_OD"), QDate(2024, 1, 1)},
                            {QStringLiteral("DATA_DO"), QVariant(QMetaType(QMetaType::QDate))},
                            {QStringLiteral("RV_DATA_DO"), QVariant(QMetaType(QMetaType::QDate))},
                            {QStringLiteral("ID_URZEDU_SKARBOWEGO"), 0},
                            {QStringLiteral("RV_ID_URZEDU_SKARBOWEGO"), 0},
                            {QStringLiteral("ID_ZUS"), 4},
                            {QStringLiteral("ID_GUS"), 5}};
    // Each variant has its own three flags, and each case leaves at least one off. The last field
    // joins the expected kinds in key order: variant 14 with parS and parK on gives "MK", so its
    // parS flag makes a row of kind M.
    const Przypadek przypadki[] = {
        {15, {{QStringLiteral("parS"), 0}, {QStringLiteral("parK"), 1}, {QStringLiteral("parD"), 0}},
         QStringLiteral("ADRESY_FIRMY"), QStringLiteral("K")},
        {14, {{QStringLiteral("parS"), 1}, {QStringLiteral("parZ"), 0}, {QStringLiteral("parK"), 1}},
         QStringLiteral("RV_ADRES_UDZIALOWCA"), QStringLiteral("MK")},
        {50, {{QStringLiteral("parM"), 0}, {QStringLiteral("parZ"), 1}, {QStringLiteral("parK"), 1}},
         QStringLiteral("ADRESY_PRACOWNIKA"), QStringLiteral("ZK")},
    };
    for (const auto& p : przypadki) {
        QVariantMap w = p.wariant == 15 ? firmy() : osoby;
        // The employee's table keeps the day number beside its date.
        if (p.wariant == 50)
            w.insert(QStringLiteral("DATA_OD"), qx::DataOdAdresu(QDate(2024, 1, 1)));
        w.insert(QStringLiteral("SKRYTKA"), QStringLiteral("skr"));
        // The lambda ends the life of the insert's result before the table is read. Its -1 for an
        // insert without an answer cannot equal max, which starts at 0.
        const qint64 ostatni = [&] {
            qx::db::Result r = wstaw(p.wariant, p.flagi, w);
            return r.eof() ? qint64(-1) : r.value(0).toLongLong();
        }();
        const QString klucz = qx::TabelaAdresow(p.wariant).Klucz;
        QString typy;
        qint64 max = 0;
        // Only variant 14 reads ID_ZUS; the others select a constant 0 in its place, so the column
        // positions are the same for all.
        for (qx::db::Result r = edit().exec(QStringLiteral("select TYP_ADRESU, ") + klucz + QStringLiteral(", SKRYTKA, ")
                                            + (p.wariant == 14 ? QStringLiteral("ID_ZUS") : QStringLiteral("0"))
                                            + QStringLiteral(" from ") + p.tabela + QStringLiteral(" order by ") + klucz);
             !r.eof(); r.next()) {
            // Joining the kinds in key order lets one comparison catch a missing kind, an extra
            // one and a wrong order. As the keys ascend, max ends as the key of the last row.
            typy += r.value(0).toString();
            max = r.value(1).toLongLong();
            // An employee's box only on his correspondence row; an owner's
            // ZUS branch only on his residence row.
            if (p.wariant == 50)
                EXPECT_EQ(r.value(2).toString(), r.value(0).toString() == u'K' ? QStringLiteral("skr") : QString());
            if (p.wariant == 14)
                EXPECT_EQ(r.value(3).toInt(), r.value(0).toString() == u'M' ? 4 : 0);
        }
        EXPECT_EQ(typy, p.typy) << p.wariant;
        EXPECT_EQ(ostatni, max) << p.wariant;
    }
}

TEST_P(AddressInsert, NoKindTickedInsertsNothingAndAnswersNoRow)
{
    qx::db::Result r = wstaw(15, {{QStringLiteral("parS"), 0}, {QStringLiteral("parK"), 0}, {QStringLiteral("parD"), 0}},
                             firmy());
    // With no kind ticked there is no identifier to read, so a caller has to test eof() first.
    EXPECT_TRUE(r.eof());
    r = qx::db::Result();
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from ADRESY_FIRMY")).value(0).toInt(), 0);
}

TEST_P(AddressInsert, TheDocumentationAddressIsOneRowOfKindR)
{
    QVariantMap w = firmy();
    w.insert(QStringLiteral("TYP_ADRESU"), QStringLiteral("R"));
    // Replaces the 11 that firmy put under this key. The negative number must be stored with its
    // sign.
    w.insert(QStringLiteral("ID_URZEDU_SKARBOWEGO"), -12);
    w.insert(QStringLiteral("RV_ZNACZNIK"), 1);
    // Variant 87 is run without tick flags, as it makes a single row.
    const qint64 id = wstaw(87, {}, w).value(0).toLongLong();
    qx::db::Result r = edit().exec(QStringLiteral("select TYP_ADRESU, ID_URZEDU_SKARBOWEGO, RV_ZNACZNIK, RV_SUBREGON "
                                                  "from ADRESY_FIRMY where ID_ADRESY_FIRMY = :id"),
                                   QVariantMap{{QStringLiteral("id"), id}});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("R"));
    EXPECT_EQ(r.value(1).toInt(), -12);
    EXPECT_EQ(r.value(2).toInt(), 1);
    // firmy supplied "123" for this column, yet the row keeps NULL: the subregon is not stored for
    // a documentation address.
    EXPECT_TRUE(r.value(3).isNull());
}

// Each TEST_P above runs once per engine that engines() lists, with the engine's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Engines, AddressInsert, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
