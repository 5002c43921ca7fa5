// SPDX-License-Identifier: GPL-3.0-or-later
// The stored fields of a declaration on each engine: module rows and their
// references, blank and parameter fields left out, a long value cut to
// 4999 characters; the one read-back message of a declaration.
#include "declarations/declaration_record.h"
#include "declarations/predicates.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <QRegularExpression>

namespace qx::test {
namespace record_db_test {
namespace {

using namespace qx::declarations;

// Checks how ZapiszPolaDeklaracji and ZapiszKomunikatOdczytu write the rows of a declaration, by
// saving through the connection of the fixture and reading the tables back with plain SQL. The
// TEST_P cases run once for each engine that engines() returns, while the module numbering is a
// plain TEST because it needs no database. Expected rows are compared as text of the form
// "reference field=value", built by wiersze or by the test itself. The declaration ids 7, 8 and 9
// are bare numbers, as the tests insert no parent declaration for them.
class DeclarationRecord : public RightsDbTest {
protected:
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    QStringList wiersze(int id)
    {
        // The rows come back by reference and then by ID, so equal references keep the order of
        // insertion. Values are cut to 20 characters to keep a failure message readable, so a test
        // of the full length has to read WARTOSC itself.
        QStringList t;
        auto r = c().exec(QStringLiteral("SELECT POLE_ODNOSNIKA, ID_POLA, WARTOSC FROM RV_ZAPIS_DEKLARACJI "
                                         "WHERE ID_DEKLARACJI = ? ORDER BY POLE_ODNOSNIKA, ID"),
                          qx::db::Params(QVariantList{id}));
        for (; !r.eof(); r.next())
            t << r.value(0).toString() + u' ' + r.value(1).toString() + u'=' + r.value(2).toString().left(20);
        return t;
    }
};

TEST(DeclarationReferences, ModuleRowsAndTheirFields)
{
    struct Przypadek {
        int modul;
        const char *wlasny, *pola;
    };
    // The first module has 000 for its own row, and the later ones have ten times their number
    // less one: module 2 gives 019 with its fields at 020, module 11 gives 109 and 110. The three
    // digits let references sort correctly as text, a module's own row just before its fields.
    for (const Przypadek& p : {Przypadek{1, "000", "010"}, Przypadek{2, "019", "020"}, Przypadek{3, "029", "030"},
                               Przypadek{11, "109", "110"}})
        EXPECT_EQ(PoleOdnosnika(p.modul, true) + u' ' + PoleOdnosnika(p.modul, false),
                  QLatin1String(p.wlasny) + u' ' + QLatin1String(p.pola))
            << p.modul;
}

TEST_P(DeclarationRecord, ThreeModulesStoredInTheEnginesOrder)
{
    // One character more than the column is given, in a letter outside ASCII, so a cut counted in
    // UTF-8 bytes would keep fewer characters and fail.
    const QString dlugi(5000, u'ż');
    const QList<TModulDeklaracji> moduly{
        {QStringLiteral("VAT7_14"),
         {{QStringLiteral("K_10"), QStringLiteral("100")}, {QStringLiteral("PNazwa"), QStringLiteral("nazwa")},
          {QStringLiteral("K_11"), QStringLiteral("   ")}, {QStringLiteral("PTrybAutomatyczny"), QStringLiteral("1")}}},
        {QStringLiteral("VATZD_1"), {{QStringLiteral("P_1"), dlugi}, {QStringLiteral("PDataOd"), QStringLiteral("x")}}},
        {QStringLiteral("ORDZU_3"), {{QStringLiteral("P_2"), QStringLiteral("tekst")}}}};
    // A row left by an earlier save; the exact list expected below has no place for it, so the
    // save must delete before it inserts.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (7, 'stare', '1')"));
    ZapiszPolaDeklaracji(c(), 7, 3, moduly);
    // PNazwa and the K_11 of three spaces are missing, yet PTrybAutomatyczny stays: the P prefix
    // alone does not make a field a parameter.
    EXPECT_EQ(wiersze(7), (QStringList{QStringLiteral("000 Formularz=VAT7_14"), QStringLiteral("010 K_10=100"),
                                       QStringLiteral("010 PTrybAutomatyczny=1"), QStringLiteral("019 Formularz=VATZD_1"),
                                       QStringLiteral("020 P_1=") + dlugi.left(20), QStringLiteral("020 PDataOd=x"),
                                       QStringLiteral("029 Formularz=ORDZU_3"), QStringLiteral("030 P_2=tekst")}));
    // Read apart from wiersze, whose cut to 20 characters would hide the stored length.
    EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_POLA = 'P_1'")).toString(),
              dlugi.left(4999));

    // The period dates of an employee's form are parameters.
    ZapiszPolaDeklaracji(c(), 8, 7, {{QStringLiteral("PIT11"), {{QStringLiteral("PDataOd"), QStringLiteral("x")}}}});
    // PDataOd was stored for type 3 above and is dropped for type 7, so what counts as a parameter
    // depends on the type passed in. The module keeps its Formularz row even with no field left.
    EXPECT_EQ(wiersze(8), QStringList{QStringLiteral("000 Formularz=PIT11")});
}

// A save of more rows than one statement takes keeps every row in the order
// given, blanks and parameters left out across the statements' edges; saved
// again it replaces them.
TEST_P(DeclarationRecord, ManyFieldsKeepTheirOrder)
{
    QList<TModulDeklaracji> moduly{{QStringLiteral("A"), {}}, {QStringLiteral("B"), {}}};
    QStringList oczekiwane;
    for (int m = 0; m < 2; ++m) {
        oczekiwane << PoleOdnosnika(m + 1, true) + QStringLiteral(" Formularz=") + moduly[m].Nazwa;
        for (int p = 1; p <= 301; ++p) {
            const QString id = QStringLiteral("P_%1").arg(p);
            // Each 50th value is blank, and the module number goes into the thousands, so P_1 is 1
            // in the first module and 1001 in the second and a mix-up of modules shows.
            const QString wartosc = p % 50 == 0 ? QStringLiteral(" ") : QStringLiteral("%1").arg(1000 * m + p);
            moduly[m].Pola.push_back({id, wartosc, {}});
            if (p % 50 != 0)
                oczekiwane << PoleOdnosnika(m + 1, false) + u' ' + id + u'=' + wartosc;
            if (p % 100 == 0)
                moduly[m].Pola.push_back({QStringLiteral("PNazwa"), QStringLiteral("n"), {}});
        }
    }
    // The second pass saves the same data under the same id; rows added instead of replaced would
    // double the count.
    for (int zapis = 0; zapis < 2; ++zapis) {
        ZapiszPolaDeklaracji(c(), 9, 3, moduly);
        QStringList t;
        auto r = c().exec(QStringLiteral("SELECT POLE_ODNOSNIKA, ID_POLA, WARTOSC FROM RV_ZAPIS_DEKLARACJI "
                                         "WHERE ID_DEKLARACJI = 9 ORDER BY ID"));
        for (; !r.eof(); r.next())
            t << r.value(0).toString() + u' ' + r.value(1).toString() + u'=' + r.value(2).toString();
        // Of 301 fields six are blank (50, 100 and so on to 300), which leaves 295 for each
        // module, plus one Formularz row each: 592 in all. The three PNazwa entries add nothing.
        // ASSERT stops here, before a mismatch prints two long lists.
        ASSERT_EQ(t.size(), 2 + 2 * 295) << zapis;
        EXPECT_EQ(t, oczekiwane) << zapis;
    }
}

// Saving twice leaves one message, with the time of the second save.
TEST_P(DeclarationRecord, OneReadBackMessage)
{
    ZapiszKomunikatOdczytu(c(), 7);
    ZapiszKomunikatOdczytu(c(), 7);
    // A message for another declaration, written last, must not disturb the one counted for 7.
    ZapiszKomunikatOdczytu(c(), 8);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = 7")).toInt(), 1);
    auto r = c().exec(QStringLiteral("SELECT Typ, Zrodlo, Nazwa, Tekst, Opis, Pole FROM RV_D_KOMUNIKATY "
                                     "WHERE IDDeklaracji = 7"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("I"));
    // QString() compares equal to an empty string, so a null and an empty Zrodlo both pass; Pole
    // below has to be a real null.
    EXPECT_EQ(r.value(1).toString(), QString());
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("DeklaracjaOdczytana"));
    const QRegularExpression tekst(QStringLiteral("^Odczytaną deklarację utworzono \\d\\d\\.\\d\\d\\.\\d{4} o \\d\\d:\\d\\d "
                                                  "i może ona zawierać nieaktualne dane lub komunikaty\\.$"));
    EXPECT_TRUE(tekst.match(r.value(3).toString()).hasMatch()) << r.value(3).toString().toStdString();
    EXPECT_TRUE(r.value(3).toString().contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_EQ(r.value(4).toString(),
              QStringLiteral("Aby uaktualnić dane w deklaracji uruchom ponowne jej obliczanie naciskając przycisk Oblicz"));
    EXPECT_TRUE(r.value(5).isNull());
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclarationRecord, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace record_db_test
} // namespace qx::test
