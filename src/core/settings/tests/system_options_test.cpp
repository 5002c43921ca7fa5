// SPDX-License-Identifier: GPL-3.0-or-later
// One option of the settings store on both engines.
#include "core/errors/exception.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "schema/schema.h"
#include "settings_fixture.h"
#include <QElapsedTimer>
#include <atomic>
#include <thread>

namespace {

using namespace qx;
using qx::test::SettingsTest;

// Saves and reads options of RV_USTAWIENIA_SYSTEMOWE through the functions of system_options.h and
// compares them with the raw rows. A row is identified by key, scope, owner and user; its value is
// text, which a read converts to the type the caller asks for. insertRow puts rows in directly,
// and rows() from the fixture shows what a save left. SettingsUpgradeTest stands apart: it builds
// an older schema itself and upgrades it. The tests run once for each engine the test support
// lists.
class SystemOptionsTest : public SettingsTest {
protected:
    // Writes the row past the save function, so a test can pair any text with any type. A null
    // description is bound as a null QString, which gives the parameter a type.
    void insertRow(const QString& key, const QString& value, int type, int scope = 0,
                   int owner = 0, int user = 0, const QVariant& description = {})
    {
        edit().exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, "
                                   "IDTypuWartosci, UdzialowiecProgramFirma, IDFirmyUdzialowca, "
                                   "IDUzytkownika, OpisOpcji) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{key, value, type, scope, owner, user,
                                                description.isNull() ? QVariant(QMetaType(QMetaType::QString))
                                                                     : description}));
    }
};

// One save and read. storedText is what the Wartosc column must hold, as with 1.25 kept as 1,25
// and 31 January 2024 kept as 20240131.
struct RoundTrip {
    const char* name;
    ZakresOpcji scope;
    int owner;
    int user;
    TypWartosci type;
    QVariant value;
    QString storedText;
};

class OptionRoundTrip : public SystemOptionsTest {};

TEST_P(OptionRoundTrip, EveryScopeAndTypeRoundTrips)
{
    // The program and flag cases share scope, owner and user, so the case name is added to the key
    // to keep their rows apart.
    const RoundTrip cases[] = {
        {"program", ZakresOpcji::Program, 0, 0, TypWartosci::Calkowita, 42, "42"},
        {"user", ZakresOpcji::Program, 0, 5, TypWartosci::Tekst, QStringLiteral("O'Brien; --"),
         "O'Brien; --"},
        {"firm", ZakresOpcji::Firma, 7, 0, TypWartosci::Rzeczywista, 1.25, "1,25"},
        {"owner", ZakresOpcji::Udzialowiec, 9, 0, TypWartosci::Data, QDate(2024, 1, 31), "20240131"},
        {"employee", ZakresOpcji::Pracownik, 11, 0, TypWartosci::Calkowita, -17, "-17"},
        {"negative float", ZakresOpcji::Firma, 8, 0, TypWartosci::Rzeczywista, -0.5, "-0,5"},
        {"flag", ZakresOpcji::Program, 0, 0, TypWartosci::Calkowita, true, "1"},
    };
    const QString key = QStringLiteral("Klucz 'z' apostrofem");
    OpcjeSystemowe option;
    // All seven are saved before the first is read, through one record, so neither later rows nor
    // what an earlier save left in the record may disturb a value.
    for (const RoundTrip& c : cases)
        ZapiszOpcjeSystemowa(dm(), option, key + QLatin1String(c.name), c.value,
                             static_cast<int>(c.type), static_cast<int>(c.scope), c.owner, c.user);
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const QString k = key + QLatin1String(c.name);
        EXPECT_EQ(rows(k), QStringList(QStringLiteral("%1/%2/%3=%4(%5)")
                                           .arg(static_cast<int>(c.scope))
                                           .arg(c.owner)
                                           .arg(c.user)
                                           .arg(c.storedText)
                                           .arg(static_cast<int>(c.type))));
        OpcjeSystemowe read;
        // A flag has no type of its own here: true is saved as 1 and comes back as the integer.
        const QVariant expected = c.value.typeId() == QMetaType::Bool ? QVariant(1) : c.value;
        EXPECT_EQ(PobierzOpcjeSystemowa(dm(), read, k, QStringLiteral("<brak>"),
                                        static_cast<int>(c.type), static_cast<int>(c.scope),
                                        c.owner, c.user),
                  expected);
        EXPECT_EQ(read.NazwaOpcji, k);
        EXPECT_EQ(read.Wartosc, c.storedText);
        EXPECT_EQ(read.UdzialowiecProgramFirma, static_cast<int>(c.scope));
        EXPECT_EQ(read.IDFirmyUdzialowca, c.owner);
        EXPECT_EQ(read.IDUzytkownika, c.user);
        EXPECT_GT(read.ID, 0);
        // The same key in another scope or for another id is another value.
        OpcjeSystemowe other;
        EXPECT_EQ(PobierzOpcjeSystemowa(dm(), other, k, QStringLiteral("<brak>"), 3,
                                        static_cast<int>(c.scope), c.owner + 1, c.user),
                  QStringLiteral("<brak>"));
        // Picks a scope other than the case's own: 1, or 2 when the case is Firma.
        EXPECT_EQ(PobierzOpcjeSystemowa(dm(), other, k, QStringLiteral("<brak>"), 3,
                                        c.scope == ZakresOpcji::Firma ? 2 : 1, c.owner, c.user),
                  QStringLiteral("<brak>"));
    }
}

TEST_P(OptionRoundTrip, DefaultsWhenNoRow)
{
    struct Case {
        QVariant def;
        TypWartosci type;
        QVariant expected;
    };
    // The default goes through a conversion to the type asked for: the text 20240229 as a date
    // gives 29 February 2024, and x as an integer gives 0.
    const Case cases[] = {
        {7, TypWartosci::Calkowita, 7},
        {QStringLiteral("abc"), TypWartosci::Tekst, QStringLiteral("abc")},
        {QStringLiteral("20240229"), TypWartosci::Data, QDate(2024, 2, 29)},
        {QDate(2023, 12, 1), TypWartosci::Data, QDate(2023, 12, 1)},
        {2.5, TypWartosci::Rzeczywista, 2.5},
        {QStringLiteral("x"), TypWartosci::Calkowita, 0},
    };
    for (const Case& c : cases) {
        OpcjeSystemowe option;
        // A marker value: with no row found the record keeps its ID and its empty name, while
        // IDTypuWartosci takes the type asked for.
        option.ID = 77;
        EXPECT_EQ(PobierzOpcjeSystemowa(dm(), option, QStringLiteral("Brak"), c.def,
                                        static_cast<int>(c.type), 0, 0, 0),
                  c.expected);
        EXPECT_EQ(option.ID, 77) << "left as it was";
        EXPECT_TRUE(option.NazwaOpcji.isEmpty());
        EXPECT_EQ(option.IDTypuWartosci, static_cast<int>(c.type));
    }
    OpcjeSystemowe option;
    // Four digits do not make a date, and a default that cannot be converted throws even though no
    // row was read.
    EXPECT_THROW(PobierzOpcjeSystemowa(dm(), option, QStringLiteral("Brak"), QStringLiteral("2024"),
                                       4, 0, 0, 0),
                 qx::Exception);
}

TEST_P(OptionRoundTrip, StoredTextReadByTheTypeAskedFor)
{
    insertRow(QStringLiteral("Data"), QStringLiteral("20240131"), 1);
    insertRow(QStringLiteral("Tekst"), QStringLiteral("abc"), 2);
    insertRow(QStringLiteral("Pusty"), QString(), 1);
    OpcjeSystemowe o;
    // The row is marked as type 1, yet the type asked for decides: 4 gives a date and 1 gives the
    // number 20240131 from the same text.
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), o, QStringLiteral("Data"), 0, 4, 0, 0, 0), QDate(2024, 1, 31));
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), o, QStringLiteral("Data"), 0, 1, 0, 0, 0), 20240131);
    // The default 5 is for a missing row only. Text that is no number reads as 0 for an integer,
    // but throws for types 2 and 4.
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), o, QStringLiteral("Tekst"), 5, 1, 0, 0, 0), 0);
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), o, QStringLiteral("Tekst"), 5, 3, 0, 0, 0), QStringLiteral("abc"));
    EXPECT_THROW(PobierzOpcjeSystemowa(dm(), o, QStringLiteral("Tekst"), 5, 2, 0, 0, 0), qx::Exception);
    EXPECT_THROW(PobierzOpcjeSystemowa(dm(), o, QStringLiteral("Tekst"), 5, 4, 0, 0, 0), qx::Exception);
    // An empty value still counts as a row, so the result is 0 and not the default.
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), o, QStringLiteral("Pusty"), 5, 1, 0, 0, 0), 0);
}

TEST_P(OptionRoundTrip, SecondSaveUpdatesTheValueOnly)
{
    OpcjeSystemowe option;
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), option, QStringLiteral("Nowa"), 3, 1, 0, 0, 0), 3);
    ZapiszOpcjeSystemowa(dm(), option, QStringLiteral("Nowa"), QStringLiteral("a"), 3, 0, 0, 0);
    EXPECT_EQ(rows(QStringLiteral("Nowa")), QStringList(QStringLiteral("0/0/0=a(3)")));
    edit().exec(QStringLiteral("UPDATE RV_USTAWIENIA_SYSTEMOWE SET OpisOpcji = 'opis'"));
    // Passes type 1 over a row of type 3. The row keeps its type and description and only the
    // value changes, giving 15(3).
    ZapiszOpcjeSystemowa(dm(), option, QStringLiteral("Nowa"), 15, 1, 0, 0, 0, true);
    EXPECT_EQ(rows(QStringLiteral("Nowa")), QStringList(QStringLiteral("0/0/0=15(3)")));
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), option, QStringLiteral("Nowa"), 0, 1, 0, 0, 0), 15);
    EXPECT_EQ(option.OpisOpcji, QStringLiteral("opis"));
}

TEST_P(OptionRoundTrip, SaveInsideAnEditSeesAndKeepsItsTransaction)
{
    // The save has to run on this same connection; on another it would be outside the transaction
    // and the rollback would not undo it.
    qx::db::Connection& c = dm().EditConnection.Physical();
    c.begin();
    OpcjeSystemowe option;
    ZapiszOpcjeSystemowa(dm(), option, QStringLiteral("WEdycji"), 4, 1, 1, 3, 0);
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), option, QStringLiteral("WEdycji"), 0, 1, 1, 3, 0), 4);
    c.rollback();
    EXPECT_TRUE(rows(QStringLiteral("WEdycji")).isEmpty());
}

TEST_P(OptionRoundTrip, UniqueIndexKeepsOneRowPerCombination)
{
    insertRow(QStringLiteral("Raz"), QStringLiteral("1"), 1);
    try {
        insertRow(QStringLiteral("Raz"), QStringLiteral("2"), 1);
        FAIL() << "a second row of one combination was accepted";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::DuplicateKey);
        if (GetParam() == qx::db::Engine::PostgreSQL) {
            EXPECT_EQ(e.constraint(), QStringLiteral("IX_RV_USTAWIENIA_SYSTEMOWE_OPCJA"));
        }
    }
}

// Two sessions save the same new option while the first one's insert is
// still uncommitted: the second waits for it and updates its row.
TEST_P(OptionRoundTrip, TwoSessionsSavingOneNewOptionLeaveOneRow)
{
    // This transaction stays open while the second save starts, so the uncommitted index entry is
    // what the other session runs into.
    qx::db::Connection& first = dm().EditConnection.Physical();
    first.begin();
    OpcjeSystemowe option;
    ZapiszOpcjeSystemowa(dm(), option, QStringLiteral("Wspolna"), QStringLiteral("pierwsza"), 3, 0, 0, 0);

    std::atomic<bool> finished{false};
    // Written only by the thread and read only after join(), so it needs no lock; finished is read
    // while the thread runs, so it is atomic.
    std::string failure;
    std::thread second([&] {
        // An exception that left the thread function would end the whole program, so its text is
        // carried out for the check after join().
        try {
            std::shared_ptr<qx::db::Database> session = testDatabase().openSession();
            TDataM other;
            other.AttachSessionDatabase(session);
            OpcjeSystemowe o;
            ZapiszOpcjeSystemowa(other, o, QStringLiteral("Wspolna"), QStringLiteral("druga"), 3, 0, 0, 0);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    // Read before the commit, which lets the second save go on. Joining before the commit would
    // wait without end, since the thread waits for that very transaction.
    const bool waited = !finished;
    first.commit();
    second.join();
    DataM = &dm();   // the second data module's end cleared it

    ASSERT_EQ(failure, "");
    EXPECT_TRUE(waited) << "the second save did not wait for the first insert";
    EXPECT_EQ(rows(QStringLiteral("Wspolna")), QStringList(QStringLiteral("0/0/0=druga(3)")));
}

TEST_P(OptionRoundTrip, UserMarkers)
{
    insertRow(QStringLiteral("PrzeczytaneCoNowego"), QStringLiteral("1"), 1);
    OpcjeSystemowe o;
    // The row belongs to user 0 and is no fallback for user 5, who gets the default 9.
    EXPECT_EQ(PobierzOpcjeSystemowa(dm(), o, QStringLiteral("PrzeczytaneCoNowego"), 9, 1, 0, 0, 5), 9);
    EXPECT_FALSE(OpcjaUzytkownikaIstnieje(dm(), QStringLiteral("PrzeczytaneCoNowego"), 5));
    EXPECT_FALSE(OpcjaUzytkownikaIstnieje(dm(), QStringLiteral("PrzeczytaneCoNowego")));

    // Rows of the user in other scopes go with the delete-first flag.
    insertRow(QStringLiteral("PrzeczytaneCoNowego"), QStringLiteral("7"), 1, 1, 3, 5);
    insertRow(QStringLiteral("PrzeczytaneCoNowego"), QStringLiteral("8"), 1, 0, 0, 5);
    EXPECT_TRUE(OpcjaUzytkownikaIstnieje(dm(), QStringLiteral("PrzeczytaneCoNowego"), 5));
    // Delete-first is on, so both rows of user 5, in scopes 1 and 0, go and one row with value 1
    // takes their place. The row of user 0 stays.
    UstawOpcjeUzytkownika(dm(), QStringLiteral("PrzeczytaneCoNowego"), true, 5);
    EXPECT_EQ(rows(QStringLiteral("PrzeczytaneCoNowego")),
              QStringList({QStringLiteral("0/0/0=1(1)"), QStringLiteral("0/0/5=1(1)")}));

    // User 0 means the logged-in user.
    UstawOpcjeUzytkownika(dm(), QStringLiteral("Klucz 'x'"), false);
    EXPECT_TRUE(OpcjaUzytkownikaIstnieje(dm(), QStringLiteral("Klucz 'x'"), 2000));
    EXPECT_TRUE(OpcjaUzytkownikaIstnieje(dm(), QStringLiteral("Klucz 'x'")));
}

TEST_P(OptionRoundTrip, SmallOperations)
{
    SaveSystemOption(dm(), QStringLiteral("WersjaSchematow"), QStringLiteral("1.2"));
    SaveSystemOption(dm(), QStringLiteral("WersjaSchematow"), QStringLiteral("1.3"));
    EXPECT_EQ(rows(QStringLiteral("WersjaSchematow")), QStringList(QStringLiteral("0/0/0=1.3(1)")));

    InsertSystemOption(dm(), QStringLiteral("Wstawiona"), QStringLiteral("a'b"), 3, 1, 4);
    // This insert leaves an existing row alone, so a'b stays. The user is not passed and is filled
    // in as the logged-in 2000.
    InsertSystemOption(dm(), QStringLiteral("Wstawiona"), QStringLiteral("c"), 3, 1, 4);
    EXPECT_EQ(rows(QStringLiteral("Wstawiona")), QStringList(QStringLiteral("1/4/2000=a'b(3)")));

    EXPECT_EQ(OpcjaDrukujFPFGSP(dm(), 12), 0);
    insertRow(QStringLiteral("DrukujFPFGSP"), QStringLiteral("1"), 1, 1, 12, 0);
    EXPECT_EQ(OpcjaDrukujFPFGSP(dm(), 12), 1);
    EXPECT_EQ(OpcjaDrukujFPFGSP(dm(), 13), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, OptionRoundTrip, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

// A database from before the unique index keeps the oldest of doubled rows.
class SettingsUpgradeTest : public ::testing::TestWithParam<qx::db::Engine> {};

TEST_P(SettingsUpgradeTest, DoubledRowsReduceToTheOldest)
{
    // Stops at schema 104, from before the unique index; with the index in place the second insert
    // below would be refused.
    auto database = qx::test::TestDatabase::create(GetParam(), 104);
    qx::db::Connection& c = database->db().connection(qx::db::LogicalConnection::Edit);
    const QString insert = QStringLiteral(
        "INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci, "
        "UdzialowiecProgramFirma, IDFirmyUdzialowca, IDUzytkownika) VALUES (?, ?, 1, ?, 0, 0)");
    c.exec(insert, qx::db::Params(QVariantList{"Kompresja", "3", 0}));
    c.exec(insert, qx::db::Params(QVariantList{"Kompresja", "9", 0}));
    c.exec(insert, qx::db::Params(QVariantList{"Kompresja", "5", 1}));
    qx::schema::upgrade(database->db());
    QStringList left;
    for (auto r = c.exec(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE ORDER BY ID"));
         !r.eof(); r.next())
        left << r.value(0).toString();
    // Of the two doubled rows 3 has the lower ID and is kept, while 9 goes. The 5 is in scope 1, a
    // combination of its own, so it is no double.
    EXPECT_EQ(left, QStringList({"3", "5"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, SettingsUpgradeTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
