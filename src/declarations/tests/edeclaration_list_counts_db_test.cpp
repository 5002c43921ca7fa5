// SPDX-License-Identifier: GPL-3.0-or-later
// The e-declarations list's page, on each engine: every one of its 36
// values per row as the grid reads them, the message counts by kind the
// declaration keeps through every change of its messages, and an older
// database's declarations keeping their documents and gaining their counts
// through the upgrade.
#include "core/data/connection.h"
#include "declaration_upgrade.h"
#include "declarations/edeclaration_list.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "schema/schema.h"
#include <memory>

namespace qx::test {
namespace edeclaration_list_counts_db_test {
namespace {

using qx::db::Engine;
using qx::db::Params;

// Loads a fixed set of templates, users, declarations and messages into a database and compares
// what the list returns with literal strings. One fixture fills the database that RightsDbTest
// sets up. The other fills a database created at step 1075, upgrades it, and compares the list's
// page before and after. Both share the seed rows and stronaListy, so changing a seed row changes
// what several tests expect. Templates and users go in first, then declarations, and each test
// adds the messages itself. Declaration 5 uses template 61, whose CZYEDEKLARACJA is 0, so six
// declarations give a page of five rows.
const char* const kWzorce = "INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU, CZYEDEKLARACJA) VALUES "
                            "(60, 3, 'VAT-7(14)', 'VAT-7', 1), (62, 41, 'ZAP-3', 'ZAP-3', 1), "
                            "(61, 1, 'PIT-5', 'PIT-5', 0)";

// The list's last value joins surname and first name: 70 gives "Kowalski Jan", 71 gives "Nowak"
// with no trailing space, 72 gives an empty string. A signer id with no user, such as 99, also
// gives an empty name. The login two places earlier tells them apart: "bezimienny" for 72, NULL
// for 99.
const char* const kUzytkownicy = "INSERT INTO RV_UZYTKOWNIK (ID, NAZWA, NAZWISKO, IMIE) VALUES "
                                 "(70, 'jkowal', 'Kowalski', 'Jan'), (71, 'anowak', 'Nowak', NULL), "
                                 "(72, 'bezimienny', NULL, NULL)";

// One declaration with every column the list reads set, others sparse: a
// signer without a first name, one without names, one unknown, none.
const char* const kDeklaracje[] = {
    "INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, MIESIAC_ROK, DATA_DO, NAZWA, DATA, "
    "WLASCIWA, STATUS_KOD, STATUS, SERWER_ED, DATAPLANOWEGOWYSLANIA, DATAWYSLANIA, ID_PODPISUJACEGO, "
    "ID_WYSYLAJACEGO, PODATNIK, UID, NIP, KODFORMULARZA, KODURZEDU, NAZWAPODMIOTU, DATAPRZYJECIA, "
    "GODZINAPRZYJECIA, PRZYJETO, NRIDENTYFIKACYJNYVAP, STEMPELCZASOWYZDEKODOWANY, E_DEKLARACJA, UPO) VALUES "
    "(1, 60, 5, 1, '2024-01-01', '2024-01-31', 'VAT-7 za styczeń', '2024-02-05', 1, 200, 'Przyjęta', 'P', "
    "'2024-02-20', '2024-02-21 10:15:00', 70, 71, 'Nowak Anna', 'uid-1', '5250001009', 'VAT-7', '1471', "
    "'Nowak Anna', '2024-02-21', '10:16:00', 'Przyjęto', 'VAP-1', '2024-02-21 10:16:05', '<D/>', '<UPO/>')",
    "INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, MIESIAC_ROK, PODATNIK, STATUS_KOD, "
    "STATUS, SERWER_ED, ID_PODPISUJACEGO) VALUES (2, 62, 6, -1, '2024-03-01', 'Baran Ewa', 900, 'Robocza', 'T', 71)",
    "INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, MIESIAC_ROK, PODATNIK, STATUS_KOD, "
    "ID_PODPISUJACEGO) VALUES (3, 60, 6, -1, '2024-02-01', 'Baran Ewa', 901, 72)",
    "INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, MIESIAC_ROK, PODATNIK, STATUS_KOD, "
    "ID_PODPISUJACEGO) VALUES (4, 60, 7, 1, '2024-02-01', 'Adamski Piotr', 901, 99)",
    "INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, PODATNIK) VALUES (5, 61, 5, 1, "
    "'Nowak Anna')",
    "INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, PODATNIK) VALUES (6, 62, 5, 1, "
    "'Cichy Jan')"};

// Kinds counted and not: an unknown kind, none, a lower-case one.
const char* const kKomunikaty = "INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ, Nazwa) VALUES "
                                "(1, 'I', 'K1'), (1, 'I', 'K2'), (1, 'W', 'K3'), (1, 'E', 'K4'), (1, 'V', 'K5'), "
                                "(1, 'V', 'K6'), (1, 'V', 'K7'), (1, NULL, 'K8'), (1, 'X', 'K9'), (1, 'i', 'K10'), "
                                "(3, 'E', 'K11'), (5, 'W', 'K12')";

// A value as the page compares it: dates and times alike on both engines.
QString tekst(const QVariant& v)
{
    // Tested first because a null variant can still carry a type, and formatting it would give an
    // empty string. The page needs the difference: a missing login must read NULL while a missing
    // signer's name reads as empty text.
    if (v.isNull())
        return QStringLiteral("NULL");
    // The pattern is the one the seed rows are written in, so a value that arrives as a date and
    // one that arrives as text compare equal.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    // Numbers and plain text end here, so a count of 2 becomes "2".
    return v.toString();
}

// The list's first page, each row its values joined by "|".
QStringList stronaListy(qx::TConnection& polaczenie)
{
    // Declared before the model that refers to it, so it is destroyed after it.
    qx::TQXADODataSet ds;
    ds.Connection = &polaczenie;
    ds.SqlSource = qx::declarations::ZrodloListyEDeklaracji();
    ds.SqlMainID = QStringLiteral("id");
    // The second key settles equal taxpayers: declarations 2 and 3 both belong to Baran Ewa, and 3
    // comes first because VAT-7(14) sorts before ZAP-3.
    ds.SqlOrder = QStringLiteral("Podatnik, Wzorzec");
    qx::BrowseModel m(ds);
    m.Open();
    m.CountRows();
    QStringList w;
    for (int i = 0; i < m.rowCount(); ++i) {
        QStringList wiersz;
        const QVariantList v = m.RowValues(i);
        // EXPECT and not ASSERT, because a fatal gtest assertion needs a function returning void.
        // A row of the wrong width is reported and still joined, so the caller's comparison shows
        // it too.
        EXPECT_EQ(v.size(), 36);
        for (const QVariant& x : v)
            wiersz << tekst(x);
        w << wiersz.join(u'|');
    }
    return w;
}

// SetUp adds no messages, so the kept counts start at zero and a test decides when they begin to
// move.
class EDeclarationListCounts : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // Clears the templates already in the table, so that ids 60 to 62 are free and no others
        // can affect the list.
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        exec(QLatin1String(kWzorce));
        exec(QLatin1String(kUzytkownicy));
        // These rows hold Polish letters such as those in "Przyjęta", which Latin-1 decoding would
        // garble; the two statements above are plain ASCII.
        for (const char* d : kDeklaracje)
            exec(QString::fromUtf8(d));
    }
    // "id: I W E V" of every declaration from the counts it keeps, and the
    // same from counting its messages.
    std::pair<QString, QString> liczby()
    {
        // Both queries go through one reader, so their strings can differ only in the numbers.
        // Each query must therefore return the id, then I, W, E and V in that order, sorted by id.
        const auto czytaj = [this](const QString& sql) {
            QStringList w;
            for (auto r = dm->EditConnection.Physical().exec(sql); !r.eof(); r.next())
                w << QStringLiteral("%1: %2 %3 %4 %5")
                         .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                              r.value(3).toString(), r.value(4).toString());
            return w.join(u'|');
        };
        // Adds one correlated count per kind. With the seed messages declaration 1 gives 2 1 1 3:
        // K1 and K2, K3, K4, then K5 to K7. K8 to K10 match no kind, being NULL, 'X' and a
        // lower-case 'i'.
        QString policzone = QStringLiteral("SELECT d.ID");
        for (const char* typ : {"I", "W", "E", "V"})
            policzone += QStringLiteral(", (SELECT COUNT(*) FROM RV_D_KOMUNIKATY k WHERE k.IDDeklaracji = d.ID AND "
                                        "k.Typ = '%1')")
                             .arg(QLatin1String(typ));
        // The kept counts come first and the recounted ones second; the caller unpacks them in
        // this order.
        return {czytaj(QStringLiteral("SELECT ID, KOMUNIKATY_I, KOMUNIKATY_W, KOMUNIKATY_E, KOMUNIKATY_V FROM "
                                      "RV_DEKLARACJA ORDER BY ID")),
                czytaj(policzone + QStringLiteral(" FROM RV_DEKLARACJA d ORDER BY d.ID"))};
    }
    // The list's counts of its declarations, "id: I W E V".
    QString liczbyListy()
    {
        // Inf, Ostrz, Bledy and BledyED stand for I, W, E and V in that order, which lets the
        // result be compared with the string from liczby.
        QStringList w;
        for (auto r = dm->EditConnection.Physical().exec(
                 QStringLiteral("SELECT id, Inf, Ostrz, Bledy, BledyED FROM RV_V_ZESTAWIENIE_EDEKLARACJI ORDER BY id"));
             !r.eof(); r.next())
            w << QStringLiteral("%1: %2 %3 %4 %5")
                     .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                          r.value(4).toString());
        return w.join(u'|');
    }
};

// The page as the grid reads it: positions 1-15, 33 and 35 shown, the
// keys and receipt fields the commands use between them.
TEST_P(EDeclarationListCounts, FirstPageKeepsEveryValue)
{
    exec(QLatin1String(kKomunikaty));
    // Values 10 to 13 are the four counts. Columns left unset do not all read NULL: WLASCIWA at
    // place 8 and STATUS_KOD at place 19 come out as 0, as in the row of declaration 6.
    const QStringList oczekiwane = {
        "4|Adamski Piotr|2024-02-01|NULL|VAT-7(14)|NULL|NULL|0|NULL|0|0|0|0|NULL|NULL|NULL|60|3|901|1|7|99|NULL|NULL|"
        "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|VAT-7|",
        "3|Baran Ewa|2024-02-01|NULL|VAT-7(14)|NULL|NULL|0|NULL|0|0|1|0|NULL|NULL|NULL|60|3|901|-1|6|72|NULL|NULL|"
        "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|bezimienny|VAT-7|",
        "2|Baran Ewa|2024-03-01|NULL|ZAP-3|NULL|NULL|0|Robocza|0|0|0|0|T|NULL|NULL|62|41|900|-1|6|71|NULL|NULL|NULL|"
        "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|anowak|ZAP-3|Nowak",
        "6|Cichy Jan|NULL|NULL|ZAP-3|NULL|NULL|0|NULL|0|0|0|0|NULL|NULL|NULL|62|41|0|1|5|NULL|NULL|NULL|NULL|NULL|"
        "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|ZAP-3|",
        "1|Nowak Anna|2024-01-01|2024-01-31|VAT-7(14)|VAT-7 za styczeń|2024-02-05|1|Przyjęta|2|1|1|3|P|2024-02-20|"
        "2024-02-21 10:15:00|60|3|200|1|5|70|uid-1|5250001009|VAT-7|1471|Nowak Anna|2024-02-21|10:16:00|Przyjęto|"
        "VAP-1|2024-02-21 10:16:05|71|jkowal|VAT-7|Kowalski Jan"};
    EXPECT_EQ(stronaListy(dm->BrowseConnection), oczekiwane);
}

// The statements of one step run in order before anything is checked. The initializer_list does
// not own its elements, so a step must not be kept beyond the array it is declared in.
struct Zmiana {
    const char* nazwa;
    std::initializer_list<const char*> sql;
    const char* oczekiwane;   // "id: I W E V" of every declaration, by id
};

TEST_P(EDeclarationListCounts, KeptCountsFollowEveryMessageChange)
{
    // Steps build on each other, so adding or moving one changes the expected text of those after
    // it. For example, K3 going from W to E turns 2 1 1 2 into 2 0 2 2; then clearing K4 takes one
    // E away and giving K8 a kind adds one W, which gives 2 1 1 2 again. Declaration 7 arrives
    // after its messages and must start at 1 0 1 0, so adding a declaration has to count what is
    // already there.
    const Zmiana zmiany[] = {
        {"messages added", {kKomunikaty}, "1: 2 1 1 3|2: 0 0 0 0|3: 0 0 1 0|4: 0 0 0 0|5: 0 1 0 0|6: 0 0 0 0"},
        {"one deleted", {"DELETE FROM RV_D_KOMUNIKATY WHERE Nazwa = 'K5'"},
         "1: 2 1 1 2|2: 0 0 0 0|3: 0 0 1 0|4: 0 0 0 0|5: 0 1 0 0|6: 0 0 0 0"},
        {"uncounted kinds deleted", {"DELETE FROM RV_D_KOMUNIKATY WHERE Nazwa IN ('K9', 'K10')"},
         "1: 2 1 1 2|2: 0 0 0 0|3: 0 0 1 0|4: 0 0 0 0|5: 0 1 0 0|6: 0 0 0 0"},
        {"kind changed", {"UPDATE RV_D_KOMUNIKATY SET Typ = 'E' WHERE Nazwa = 'K3'"},
         "1: 2 0 2 2|2: 0 0 0 0|3: 0 0 1 0|4: 0 0 0 0|5: 0 1 0 0|6: 0 0 0 0"},
        {"kind cleared and given", {"UPDATE RV_D_KOMUNIKATY SET Typ = NULL WHERE Nazwa = 'K4'",
                                    "UPDATE RV_D_KOMUNIKATY SET Typ = 'W' WHERE Nazwa = 'K8'"},
         "1: 2 1 1 2|2: 0 0 0 0|3: 0 0 1 0|4: 0 0 0 0|5: 0 1 0 0|6: 0 0 0 0"},
        {"moved to another declaration", {"UPDATE RV_D_KOMUNIKATY SET IDDeklaracji = 2 WHERE Typ = 'I'"},
         "1: 0 1 1 2|2: 2 0 0 0|3: 0 0 1 0|4: 0 0 0 0|5: 0 1 0 0|6: 0 0 0 0"},
        {"moved with its kind changed", {"UPDATE RV_D_KOMUNIKATY SET IDDeklaracji = 6, Typ = 'V' WHERE Nazwa = 'K12'"},
         "1: 0 1 1 2|2: 2 0 0 0|3: 0 0 1 0|4: 0 0 0 0|5: 0 0 0 0|6: 0 0 0 1"},
        {"the same kind and declaration written again",
         {"UPDATE RV_D_KOMUNIKATY SET Typ = Typ, IDDeklaracji = IDDeklaracji, Tekst = 'nowy'"},
         "1: 0 1 1 2|2: 2 0 0 0|3: 0 0 1 0|4: 0 0 0 0|5: 0 0 0 0|6: 0 0 0 1"},
        {"a declaration deleted with its messages",
         {"DELETE FROM RV_DEKLARACJA WHERE ID = 2", "DELETE FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = 2"},
         "1: 0 1 1 2|3: 0 0 1 0|4: 0 0 0 0|5: 0 0 0 0|6: 0 0 0 1"},
        {"messages before their declaration",
         {"INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ, Nazwa) VALUES (7, 'E', 'K13'), (7, 'I', 'K14')",
          "INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, PODATNIK) VALUES (7, 60, 'Nowy')"},
         "1: 0 1 1 2|3: 0 0 1 0|4: 0 0 0 0|5: 0 0 0 0|6: 0 0 0 1|7: 1 0 1 0"},
        {"every message deleted", {"DELETE FROM RV_D_KOMUNIKATY"},
         "1: 0 0 0 0|3: 0 0 0 0|4: 0 0 0 0|5: 0 0 0 0|6: 0 0 0 0|7: 0 0 0 0"},
    };
    for (const Zmiana& z : zmiany) {
        for (const char* s : z.sql)
            exec(QString::fromUtf8(s));
        const auto [zachowane, policzone] = liczby();
        // The literal fixes the right answer, and the next check ties the kept counts to the
        // messages actually stored. Neither stops the loop, so later steps still run, and the
        // step's name marks the one that failed.
        EXPECT_EQ(zachowane, QString::fromUtf8(z.oczekiwane)) << z.nazwa;
        EXPECT_EQ(zachowane, policzone) << z.nazwa;
        // The list shows the kept counts of its e-declarations (not 5's).
        QStringList lista = zachowane.split(u'|');
        // The colon belongs to the prefix, so only id 5 is dropped and not an id that merely
        // begins with that digit.
        lista.removeIf([](const QString& w) { return w.startsWith(QStringLiteral("5:")); });
        EXPECT_EQ(liczbyListy(), lista.join(u'|')) << z.nazwa;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationListCounts, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

// A database of the step before the kept counts: its declarations keep
// their documents, gain their counts, and the list's page stays as it was.
class EDeclarationListCountsUpgrade : public DeclarationUpgradeTest {
protected:
    void SetUp() override
    {
        // The database stops at this step so that the test can fill it in its old shape and run
        // the rest of the upgrade itself.
        database_ = createProgramDatabase(GetParam(), 1075);
        // The deleter does nothing because the fixture keeps ownership; an ordinary shared_ptr
        // would delete the database a second time. The database must exist before it is attached.
        polaczenie_.Attach(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    }
    // As a member of the derived class it is destroyed before the inherited database_ it points
    // into.
    qx::TConnection polaczenie_{qx::db::LogicalConnection::Browse};
};

TEST_P(EDeclarationListCountsUpgrade, DeclarationsKeepTheirDocumentsAndGainTheirCounts)
{
    // Each 'ż' takes two bytes in UTF-8, so the document has 30025 characters but 60025 bytes. A
    // copy that cut it short or changed its encoding would not compare equal.
    const QString xml = QStringLiteral("<Deklaracja>") + QString(30000, u'ż') + QStringLiteral("</Deklaracja>");
    edit().exec(QLatin1String(kWzorce));
    edit().exec(QLatin1String(kUzytkownicy));
    for (const char* d : kDeklaracje)
        edit().exec(QString::fromUtf8(d));
    // Replaces the short '<D/>' of the seed row and fills the other columns that the upgrade must
    // carry over; UPO keeps its seeded '<UPO/>'.
    edit().exec(QStringLiteral("UPDATE RV_DEKLARACJA SET E_DEKLARACJA = ?, E_DEKLARACJA_SGN = 'podpis', KOMENTARZ = "
                               "'k', EXTRA = 'e' WHERE ID = 1"),
                Params(QVariantList{xml}));
    // Added before the upgrade, so the counts checked afterwards have to be worked out from
    // messages already stored.
    edit().exec(QLatin1String(kKomunikaty));
    const QStringList strona = stronaListy(polaczenie_);
    // Stops here if the list is not filled, since two empty pages would compare equal after the
    // upgrade and prove nothing.
    ASSERT_EQ(strona.size(), 5);
    const QStringList przed = indeksy();
    qx::schema::upgrade(db());

    auto r = edit().exec(QStringLiteral("SELECT E_DEKLARACJA, UPO, E_DEKLARACJA_SGN, KOMENTARZ, EXTRA, WZORZEC_LISTY "
                                        "FROM RV_DEKLARACJA WHERE ID = 1"));
    // Fatal, because the checks below read values from this row.
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), xml);
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("<UPO/>"));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("podpis"));
    EXPECT_EQ(r.value(3).toString() + r.value(4).toString(), QStringLiteral("ke"));
    EXPECT_EQ(r.value(5).toString(), QStringLiteral("VAT-7(14)"));
    // The digits after the colon are I, W, E and V, so "1:2113" means 2, 1, 1 and 3. This can be
    // read only while each count stays below ten.
    EXPECT_EQ(nazwy(QStringLiteral("SELECT CAST(ID AS VARCHAR(10)) || ':' || CAST(KOMUNIKATY_I AS VARCHAR(10)) || "
                                   "CAST(KOMUNIKATY_W AS VARCHAR(10)) || CAST(KOMUNIKATY_E AS VARCHAR(10)) || "
                                   "CAST(KOMUNIKATY_V AS VARCHAR(10)) FROM RV_DEKLARACJA ORDER BY ID")),
              (QStringList{"1:2113", "2:0000", "3:0010", "4:0000", "5:0100", "6:0000"}));
    EXPECT_EQ(stronaListy(polaczenie_), strona);
    EXPECT_EQ(indeksy(), przed);
    if (edit().engine() == Engine::SQLite) {
        // The counts stand before the large columns; the triggers came back.
        const QStringList kolumny = nazwy(QStringLiteral("SELECT name FROM pragma_table_info('RV_DEKLARACJA')"));
        // SQLite stores a row's columns in order and moves a long row's tail to overflow pages, so
        // counts placed before the documents can be read without going through them.
        EXPECT_EQ(kolumny.mid(kolumny.size() - 9),
                  (QStringList{"KOMUNIKATY_I", "KOMUNIKATY_W", "KOMUNIKATY_E", "KOMUNIKATY_V", "KOMENTARZ", "EXTRA",
                               "UPO", "E_DEKLARACJA", "E_DEKLARACJA_SGN"}));
        // SQLite drops a table's triggers together with the table, so a rebuilt table has them
        // only if they are created again.
        EXPECT_EQ(nazwy(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = "
                                       "'RV_DEKLARACJA' ORDER BY name")),
                  (QStringList{"TR_DEKLARACJA_KOMUNIKATY_INS", "TR_DEKLARACJA_WZORZEC_INS",
                               "TR_DEKLARACJA_WZORZEC_UPD"}));
    }
    // The kept counts move with the messages after the upgrade.
    edit().exec(QStringLiteral("INSERT INTO RV_D_KOMUNIKATY (IDDeklaracji, Typ, Nazwa) VALUES (4, 'V', 'N1')"));
    // K1 was one of declaration 1's two 'I' messages, so its Inf falls to 1 while BledyED stays 3,
    // giving "1:13". Declaration 4 gains its first 'V', giving "4:01".
    edit().exec(QStringLiteral("DELETE FROM RV_D_KOMUNIKATY WHERE Nazwa = 'K1'"));
    EXPECT_EQ(nazwy(QStringLiteral("SELECT CAST(id AS VARCHAR(10)) || ':' || CAST(Inf AS VARCHAR(10)) || "
                                   "CAST(BledyED AS VARCHAR(10)) FROM RV_V_ZESTAWIENIE_EDEKLARACJI WHERE id IN (1, 4) "
                                   "ORDER BY id")),
              (QStringList{"1:13", "4:01"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationListCountsUpgrade, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace edeclaration_list_counts_db_test
} // namespace qx::test
