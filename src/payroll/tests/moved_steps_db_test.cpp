// SPDX-License-Identifier: GPL-3.0-or-later
// Steps that once lived in the framework, core and shell and now live with
// their subsystems. A database records a step by its number alone: an older
// database holds these numbers and texts, so it must upgrade with nothing to
// do, and a new one must still get what the steps made.
#include "schema/schema.h"
#include "support/program_database.h"

namespace qx::test {
namespace {

struct MovedStep {
    int number;
    const char* description;   // as older databases recorded it
    const char* probe;         // reads what the step made; empty for an empty step
};

const MovedStep kMovedSteps[] = {
    {500, "Kategorie i klasyfikacje, pełna nazwa kontrahenta", "select NAZWA_PELNA from KONTRAHENT"},
    {603, "Numer, data i źródło dowodu wewnętrznego", "select ID_ZRODLA, NUMER, DATA from RV_DOWOD_WEWNETRZNY"},
    {701, "Noty korygujące", "select ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA from RV_NOTY_KORYGUJACE"},
    {1000, "Deklaracje i wzorce deklaracji",
     "select d.ID_UDZIALOWCA, d.MIESIAC_ROK, d.E_DEKLARACJA, w.UDZIALOWIECPROGRAMFIRMA "
     "from RV_DEKLARACJA d join RV_WZORZEC_DEKLARACJI w on w.ID = d.ID_WZORCA"},
    {1200, "Daty zatrudnienia pracowników",
     "select ID_PRACOWNIKA, ZATRUDNIENIE_DATA, ZWOLNIENIE_DATA from RV_DANE_PRACOWNIKA"},
    {1201, "Sposób księgowania płac firmy", ""},
    {1202, "Listy płac i umowy",
     "select l.NUMER, l.DATA_LISTY, u.NUMER, u.DATA_UMOWY from RV_LISTA_PLAC l join RV_UMOWA u on u.ID_FIRMY = l.ID_FIRMY"},
    {1203, "Imię pracownika", "select IMIE_1 from PRACOWNIK"},
};

class MovedStepsDbTest : public ProgramDatabaseTest {
protected:
    qlonglong liczba(const QString& sql) { return edit().exec(sql).value(0).toLongLong(); }
};

TEST_P(MovedStepsDbTest, NewDatabaseHasWhatTheStepsMade)
{
    for (const MovedStep& s : kMovedSteps) {
        if (*s.probe == '\0')
            continue;
        EXPECT_NO_THROW(edit().exec(QString::fromUtf8(s.probe) + QStringLiteral(" where 1 = 0"))) << s.number;
    }
}

TEST_P(MovedStepsDbTest, OlderDatabaseUpgradesWithNothingToDo)
{
    for (const MovedStep& s : kMovedSteps) {
        qx::db::Result r = edit().exec(QStringLiteral("select DESCRIPTION from QX_SCHEMA_VERSION where STEP = ?"),
                                       qx::db::Params(QVariantList{s.number}));
        ASSERT_FALSE(r.eof()) << s.number;
        EXPECT_EQ(r.value(0).toString(), QString::fromUtf8(s.description)) << s.number;
    }
    const QString rows = QStringLiteral("select count(*) from QX_SCHEMA_VERSION");
    const qlonglong before = liczba(rows);
    EXPECT_EQ(qx::schema::upgrade(db()), qx::schema::StepRegistry::instance().latest());
    EXPECT_EQ(liczba(rows), before);
}

INSTANTIATE_TEST_SUITE_P(Db, MovedStepsDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
