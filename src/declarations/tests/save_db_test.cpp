// SPDX-License-Identifier: GPL-3.0-or-later
// Saving what a forms-engine run computed, on each engine: the period a
// type keeps, the parameter fields taken out, the messages and the one
// "DeklaracjaOdczytana", the update of an opened declaration, and a failure
// in the middle that leaves nothing.
#include "core/data/program_procedures.h"
#include "core/settings/program_options.h"
#include "declarations/declaration_save.h"
#include "declarations/own_forms_engine.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "rights_fixture.h"

namespace qx::test {
namespace save_db_test {
namespace {

using namespace qx::declarations;

// Checks ZapiszDeklaracje from the filled forms engine to the stored rows. A test fills the engine
// s through wynik, or through a builder of its own, then calls zapisz, which returns the new id,
// or 0 when an existing declaration was saved again. The results are read back from RV_DEKLARACJA,
// from the field rows and from the messages. The engine keeps its content between calls, so it has
// to be filled anew before each save whose input differs. Program options are globals, and a test
// that changes them relies on a restore afterwards.
class DeclarationSave : public RightsDbTest {
protected:
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // Kept for TearDown, since the option is global and one test changes it. TearDown also
        // runs after a failed ASSERT, which a restore at the end of a test body would miss.
        zapamietanyStatus = OpcjeProgramu.StatusPapierowych;
        // The templates tie the ids used below to their types: 50 to type 3, 51 to 16, 52 to 15
        // and 53 to 1. All four are paper forms, with CZYEDEKLARACJA at 0.
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU, CZYEDEKLARACJA) VALUES "
                            "(50, 3, 'VAT-7', 0), (51, 16, 'NIP-1', 0), (52, 15, 'VAT-R', 0), (53, 1, 'PIT-5', 0)"));
        s.formsInit(0, 0);
    }
    void TearDown() override
    {
        OpcjeProgramu.StatusPapierowych = zapamietanyStatus;
        RightsDbTest::TearDown();
    }
    // One module with its fields, then the messages of the given kinds.
    void wynik(const QList<QPair<const char*, const char*>>& pola, const QList<const char*>& rodzaje = {})
    {
        // Starts a fresh run, so that a second call within one test does not carry over the fields
        // and messages of the first.
        s.formsInit(0, 0);
        s.formsAddModule("TEST-Formularz");
        for (const auto& [n, w] : pola)
            s.formsAddValue(n, w);
        for (const char* r : rodzaje) {
            // A message is eight texts in a fixed order with the kind in the second place; the
            // kind decides which counter of the declaration goes up.
            const QByteArray t[8] = {"zr", r, "n", "tekst", "opis", "", "", ""};
            s.formsAddMessage(t);
        }
    }
    int zapisz(int typ, int idWzorca, const QDate& od, const QDate& d = {}, int id = -1, bool kwartalnie = false)
    {
        // The declaration belongs to taxpayer 3 throughout. An id of -1 asks for a new row, any id
        // passed by a test updates that row.
        return ZapiszDeklaracje(c(), s, {typ, 3, id, od, idWzorca, 0, d, kwartalnie});
    }
    QString kolumna(const QString& k, int id)
    {
        // The name goes into the SELECT unquoted, so an expression such as two columns joined by
        // || works as well as a plain column.
        return scalar(QStringLiteral("SELECT ") + k + QStringLiteral(" FROM RV_DEKLARACJA WHERE ID = %1").arg(id))
            .toString();
    }
    QString data(const QString& k, int id)
    {
        // Goes through QDate so that the text does not depend on how an engine prints dates. A
        // null column becomes an invalid date, which Qt turns into an empty string.
        return scalar(QStringLiteral("SELECT ") + k + QStringLiteral(" FROM RV_DEKLARACJA WHERE ID = %1").arg(id))
            .toDate()
            .toString(Qt::ISODate);
    }
    SilnikFormularzy s;
    int zapamietanyStatus = 0;
};

TEST_P(DeclarationSave, ThePeriodEachTypeKeeps)
{
    struct Przypadek {
        int typ, wzorzec;
        QDate od, d;
        bool kwartalnie;
        const char* miesiac;
        const char* koniec;
    };
    // The same kind of day is treated by type: 17 March becomes 1 March for type 3 and 15 March
    // becomes 1 March for type 15, while type 16 keeps the 15th. For type 1 the quarterly flag
    // moves May back to 1 April, the start of its quarter, but DATA_DO stays 2011-05-31.
    const Przypadek przypadki[] = {
        {3, 50, QDate(2011, 3, 17), {}, false, "2011-03-01", ""},
        {16, 51, QDate(2011, 3, 15), {}, false, "2011-03-15", ""},
        {15, 52, QDate(2011, 3, 15), {}, false, "2011-03-01", ""},
        {1, 53, QDate(2011, 5, 1), QDate(2011, 5, 31), true, "2011-04-01", "2011-05-31"},
        {1, 53, QDate(2011, 5, 1), QDate(2011, 5, 31), false, "2011-05-01", "2011-05-31"},
    };
    for (const auto& p : przypadki) {
        wynik({{"PNazwa", "n"}});
        const int id = zapisz(p.typ, p.wzorzec, p.od, p.d, -1, p.kwartalnie);
        // A new declaration must return a real id. ASSERT ends the test here, as the reads below
        // would find no row without one.
        ASSERT_GT(id, 0);
        EXPECT_EQ(data(QStringLiteral("MIESIAC_ROK"), id), QLatin1String(p.miesiac)) << p.typ;
        EXPECT_EQ(data(QStringLiteral("DATA_DO"), id), QLatin1String(p.koniec)) << p.typ;
    }
}

TEST_P(DeclarationSave, ParametersGoToColumnsAndMessagesAreCounted)
{
    // Option 1 is the one that gives a new paper declaration the status 800, "Robocza", expected
    // below.
    OpcjeProgramu.StatusPapierowych = 1;
    // The list mixes ordinary fields, parameters and a blank K2, so that one save shows where each
    // kind goes.
    wynik({{"K1", "10"}, {"PNazwa", "Marzec"}, {"POpis", "uwagi"}, {"PWlasciwa", "1"}, {"PUID", "u"},
           {"CzyEDeklaracja", "1"}, {"PCzymWalidowane", "1"}, {"K2", "  "}, {"PTrybAutomatyczny", "0"}},
          {"E", "W", "W", "I"});
    const int id = zapisz(3, 50, QDate(2011, 3, 1));
    EXPECT_EQ(kolumna(QStringLiteral("NAZWA"), id), QStringLiteral("Marzec"));
    EXPECT_EQ(kolumna(QStringLiteral("KOMENTARZ"), id), QStringLiteral("uwagi"));
    EXPECT_EQ(kolumna(QStringLiteral("WLASCIWA"), id).toInt(), 1);
    EXPECT_EQ(kolumna(QStringLiteral("FLAGI"), id).toInt(), 6);
    EXPECT_EQ(kolumna(QStringLiteral("WZORZEC"), id), QStringLiteral("VAT-7"));
    // One I, two W and one E make "1,2,1". The read-back message the save adds is itself of kind
    // I, yet INFORMACJE stays at 1, so the counters cover only the messages of the run.
    EXPECT_EQ(kolumna(QStringLiteral("INFORMACJE") + QStringLiteral(" || ',' || OSTRZEZENIA || ',' || BLEDY"), id),
              QStringLiteral("1,2,1"));
    EXPECT_EQ(kolumna(QStringLiteral("STATUS_KOD"), id).toInt(), 800);
    EXPECT_EQ(kolumna(QStringLiteral("STATUS"), id), QStringLiteral("Robocza"));
    EXPECT_EQ(kolumna(QStringLiteral("LICZONA"), id).toInt(), 0);
    // PNazwa has moved to the column NAZWA and K2 is blank; neither may also appear as a field
    // row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = %1 AND ID_POLA IN "
                                    "('PUID', 'CzyEDeklaracja', 'PNazwa', 'K2')")
                         .arg(id))
                  .toInt(),
              0);
    // Nine fields went in and three rows remain. One of them is the module's own Formularz row, so
    // two of the nine were stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = %1").arg(id)).toInt(),
              3);
    // The four messages of the run and the read-back one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = %1").arg(id)).toInt(), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = %1 AND "
                                    "Nazwa = 'DeklaracjaOdczytana'")
                         .arg(id))
                  .toInt(),
              1);
}

TEST_P(DeclarationSave, AnOpenedDeclarationIsReplaced)
{
    wynik({{"K1", "10"}, {"PNazwa", "Pierwsza"}}, {"E"});
    const int id = zapisz(3, 50, QDate(2011, 3, 1));
    // Values that only an earlier sending would have left, planted here so that the save can be
    // seen to empty them.
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET UPO = 'x', UID = 'y' WHERE ID = %1").arg(id));
    wynik({{"K9", "1"}, {"PNazwa", "Druga"}});
    // An update returns 0, not the id, so a caller has to keep the id it passed in.
    EXPECT_EQ(zapisz(3, 50, QDate(2011, 3, 1), {}, id), 0);
    EXPECT_EQ(kolumna(QStringLiteral("NAZWA"), id), QStringLiteral("Druga"));
    EXPECT_EQ(kolumna(QStringLiteral("UPO") + QStringLiteral(" || UID"), id), QString());
    // The Formularz row is written for each module and would get in the way, so the query leaves
    // it out; K9 is then the field of the second run.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_POLA FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = %1 AND "
                                    "ID_POLA <> 'Formularz'")
                         .arg(id))
                  .toString(),
              QStringLiteral("K9"));
    // The first save left two messages, its E and the read-back one. A single message now means
    // that the old ones were deleted and the read-back one was written once.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = %1").arg(id)).toInt(), 1);
}

TEST_P(DeclarationSave, AFailureInTheMiddleLeavesNothing)
{
    wynik({{"K1", "10"}, {"PNazwa", "n"}}, {"E"});
    // A procedure that throws stands for a failure inside the save. It gets a name of its own in
    // the registry, and the real one stays registered.
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_TransformujZBledem"),
                                              [](qx::db::Connection&, const QVariantList&) -> qx::db::Result {
                                                  throw qx::db::DbError(qx::db::ErrorKind::Other,
                                                                        QStringLiteral("przerwane"));
                                              });
    // Sends calls of RV_D_Transformuj to the failing procedure. It is a named local so that the
    // substitution is in force while zapisz runs.
    PodstawionaProcedura blad(QStringLiteral("RV_D_Transformuj"), QStringLiteral("QX_TEST_TransformujZBledem"));
    EXPECT_ANY_THROW(zapisz(3, 50, QDate(2011, 3, 1)));
    // The fixture inserts no declarations, so counts over whole tables are enough, and a single
    // row in one of them means that part of the save was kept.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS_DEKLARACJI")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_D_KOMUNIKATY")).toInt(), 0);
}

// The XML of a form the test names for itself.
class ModulEDeklaracji final : public ModulFormularza {
public:
    // No fields and no calculation: the tests put the values into the engine themselves, and only
    // Xml gives something to look for.
    QList<TPoleFormularza> Pola() const override { return {}; }
    void Oblicz(const TKontekstFormularza&, TWartosciFormularza&, QList<TKomunikatFormularza>&) const override {}
    QByteArray Xml(const TKontekstFormularza&, const TWartosciFormularza&) const override
    {
        // The letter outside ASCII shows whether the UTF-8 bytes keep their meaning on the way
        // into the text column.
        return QByteArrayLiteral("<Deklaracja>ż</Deklaracja>");
    }
};

TEST_P(DeclarationSave, AnEDeclarationGetsItsXmlStatusServerAndSigner)
{
    // The name has to equal the one given to formsAddModule below, as it is the link between the
    // module in the run and the class that makes its XML.
    ZarejestrujModulFormularza(QStringLiteral("QX_TEST_EFormularz"), [] { return std::make_unique<ModulEDeklaracji>(); });
    // The fixture restores only StatusPapierowych, so this option is kept here and put back at the
    // end of the test.
    const int uzywaj = OpcjeProgramu.UzywajEDeklaracji;
    OpcjeProgramu.UzywajEDeklaracji = 1;
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU, CZYEDEKLARACJA, UDZIALOWIECPROGRAMFIRMA) "
                        "VALUES (54, 23, 'PIT-36', 1, 1)"));
    // The program option alone does not switch e-declarations on: the firm needs this row too, as
    // the last part of the test shows by deleting it.
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDFirmyUdzialowca, "
                        "UdzialowiecProgramFirma) VALUES ('UzywajEDeklaracji', '23', 3, 1)"));
    // The source of the 44 expected in ID_PODPISUJACEGO.
    exec(QStringLiteral("INSERT INTO RV_ODPOWIEDZIALNOSC (IDFIRMY, IDPRACOWNIKA, ZAKRES) VALUES (3, 44, 5)"));
    enterFirm(3);
    // wynik always names its module TEST-Formularz, so this run needs its own builder to reach the
    // registered module.
    auto eWynik = [&](const QList<const char*>& rodzaje) {
        s.formsInit(0, 0);
        s.formsAddModule("QX_TEST_EFormularz");
        s.formsAddValue("PNazwa", "e");
        for (const char* r : rodzaje) {
            const QByteArray t[8] = {"zr", r, "n", "tekst", "", "", "", ""};
            s.formsAddMessage(t);
        }
    };
    // A message of kind V is an error of the e-declaration. It is counted in BLEDY_ED and gives
    // the status 900, though the XML is stored all the same.
    eWynik({"V"});
    const int id = zapisz(23, 54, QDate(2011, 1, 1), QDate(2011, 12, 31));
    EXPECT_EQ(kolumna(QStringLiteral("E_DEKLARACJA"), id), QStringLiteral("<Deklaracja>ż</Deklaracja>"));
    EXPECT_EQ(kolumna(QStringLiteral("STATUS_KOD"), id).toInt(), 900);
    EXPECT_EQ(kolumna(QStringLiteral("STATUS"), id), QStringLiteral("Robocza; w e-deklaracji błędy"));
    EXPECT_EQ(kolumna(QStringLiteral("BLEDY_ED"), id).toInt(), 1);
    // No DokadEDeklaracje is set for the firm yet, and the server is then T.
    EXPECT_EQ(kolumna(QStringLiteral("SERWER_ED"), id), QStringLiteral("T"));
    EXPECT_EQ(kolumna(QStringLiteral("ID_PODPISUJACEGO"), id).toInt(), 44);

    // Ready to sign and for the production gateway by the firm's options.
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDFirmyUdzialowca, "
                        "UdzialowiecProgramFirma, IDUzytkownika) VALUES ('ZapisaneJakoGotowe', '1', 3, 1, 0), "
                        "('DokadEDeklaracje', '1', 3, 1, 0)"));
    // A run without the V message; together with ZapisaneJakoGotowe it moves the same declaration
    // from 900 to 901.
    eWynik({});
    EXPECT_EQ(zapisz(23, 54, QDate(2011, 1, 1), QDate(2011, 12, 31), id), 0);
    EXPECT_EQ(kolumna(QStringLiteral("STATUS_KOD"), id).toInt(), 901);
    EXPECT_EQ(kolumna(QStringLiteral("STATUS"), id), QStringLiteral("Gotowa do podpisania"));
    EXPECT_EQ(kolumna(QStringLiteral("SERWER_ED"), id), QStringLiteral("P"));

    // E-declarations off for the firm: switched off, no XML.
    exec(QStringLiteral("DELETE FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'UzywajEDeklaracji'"));
    eWynik({});
    zapisz(23, 54, QDate(2011, 1, 1), QDate(2011, 12, 31), id);
    // The program option is still 1 here, so the missing row of the firm is enough to give 902.
    EXPECT_EQ(kolumna(QStringLiteral("STATUS_KOD"), id).toInt(), 902);
    EXPECT_EQ(kolumna(QStringLiteral("STATUS"), id), QStringLiteral("Wyłączone"));
    // COALESCE lets a null and an empty text pass alike, whichever the engine holds.
    EXPECT_EQ(kolumna(QStringLiteral("COALESCE(E_DEKLARACJA, '')"), id), QString());
    OpcjeProgramu.UzywajEDeklaracji = uzywaj;
}

TEST_P(DeclarationSave, AWlasciwaThatIsNoNumberStopsBeforeAnyWrite)
{
    // PWlasciwa goes to the numeric column WLASCIWA, so a word there has to be refused rather than
    // stored as 0.
    wynik({{"PWlasciwa", "tak"}});
    EXPECT_ANY_THROW(zapisz(3, 50, QDate(2011, 3, 1)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclarationSave, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace save_db_test
} // namespace qx::test
