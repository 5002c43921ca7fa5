// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/sql_error_translation.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace qx {
namespace {

// Runs the translation over tables of messages and compares both the returned flag and the
// rewritten text. TranslationTest feeds the session path with edge cases and with the entries of
// kTranslations; EngineTextTest sends one message down the connection path and the session path
// and compares the outcomes. Plain tests cover the two exception overloads and the fallback from
// the engine texts to kTranslations. The cases depend on the order of entries and steps in the
// translation, so a reordering there shows up here.
struct TranslationCase {
    const char* name;
    const char* message;
    bool recognised;
    const char* expected;
};

// googletest finds this through the namespace of TranslationCase, so it has to stay in that
// namespace. A failed case is then reported by its name instead of a dump of the struct's bytes.
void PrintTo(const TranslationCase& c, std::ostream* os) { *os << c.name; }

class TranslationTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(TranslationTest, RewritesMessage)
{
    const TranslationCase& c = GetParam();
    // A modifiable copy in UTF-16, because the call rewrites its argument; the Polish letters in
    // the literals have to be read as UTF-8 to match.
    QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(PrzetlumaczBladSQL(message), c.recognised);
    // Checked for unrecognised messages as well: there the expected text is the input without the
    // driver prefix.
    EXPECT_EQ(message, QString::fromUtf8(c.expected));
}

// Mostly cases where two rules meet. EarlierEntryWins has the bank key first in the text, yet the
// lock sentence comes out, because the position in kTranslations counts and not the position in
// the message. In PrefixSplitsMarker, removing the prefix joins "[INFOR" and "MACJA]" into the
// marker, so the message becomes recognised. TimeoutInsideDriverText lacks the "[SQL Server]"
// part, so its prefix stays, but the search inside the text still finds the time-out.
const TranslationCase kEdgeCases[] = {
    {"TimeoutInsideDriverText",
     "[Microsoft][ODBC SQL Server Driver]Timeout expired while waiting",
     true, "Rekord jest aktualnie zablokowany"},
    {"LockTimeoutFromOurLayer",
     "could not obtain lock on row: Upłynął limit czasu oczekiwania na blokadę",
     true, "Rekord jest aktualnie zablokowany"},
    {"LockTimeoutKeepsTheHolderAsASecondLine",
     "Upłynął limit czasu oczekiwania na blokadę. [canceling statement due to lock timeout]\n"
     "Rekord edytuje: QX-PeLtO - Anna (użytkownik serwera biuro, 10.0.0.7)",
     true, "Rekord jest aktualnie zablokowany\nRekord edytuje: QX-PeLtO - Anna (użytkownik serwera biuro, 10.0.0.7)"},
    {"HolderLineWithoutAHolderIsDropped",
     "Upłynął limit czasu oczekiwania na blokadę.\nRekord edytuje: ", true, "Rekord jest aktualnie zablokowany"},
    {"OnlyTheLockKeepsAHolderLine",
     "Naruszenie unikalności klucza FIRMA_NAZWA.\nRekord edytuje: Anna", true, "Istnieje już firma z taką nazwą !"},
    {"InformationKeepsTextDespiteConstraint",
     "[Microsoft][ODBC SQL Server Driver][SQL Server][INFORMACJA]Nie wolno: AK_KRAJE_NAZWA_KRAJE",
     true, "Nie wolno: AK_KRAJE_NAZWA_KRAJE"},
    {"EveryInformationMarkerRemoved",
     "[INFORMACJA]Okres zamknięty[INFORMACJA]", true, "Okres zamknięty"},
    {"EarlierEntryWins",
     "duplicate key AK_BANKI_NUMER_BANKI then Timeout expired",
     true, "Rekord jest aktualnie zablokowany"},
    {"EarlierKeyWins",
     "IX_RV_DNI_WOLNE and AK_URZAD_NAZWA_URZEDY",
     true, "Istnieje już urząd skarbowy z taką nazwą !"},
    {"LowerCaseNotRecognised", "timeout expired", false, "timeout expired"},
    {"LowerCaseKeyNotRecognised", "violates ak_kraje_nazwa_kraje", false,
     "violates ak_kraje_nazwa_kraje"},
    {"UnknownMessageLosesPrefix",
     "[Microsoft][ODBC SQL Server Driver][SQL Server]Invalid column name 'X'.",
     false, "Invalid column name 'X'."},
    {"PrefixRemovedEverywhere",
     "[Microsoft][ODBC SQL Server Driver][SQL Server]A[Microsoft][ODBC SQL Server Driver][SQL Server]B",
     false, "AB"},
    {"PrefixSplitsMarker",
     "[INFOR[Microsoft][ODBC SQL Server Driver][SQL Server]MACJA]Tekst", true, "Tekst"},
    {"EmptyMessage", "", false, ""},
};
// The case name becomes part of the test name, so it has to be unique within the table and made of
// letters and digits only, without blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(EdgeCases, TranslationTest, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each entry, found inside a longer engine message as the layer reports it.
const TranslationCase kEntries[] = {
    {"E00DeadlockFromOurLayer",
     "Transakcja zakleszczyła się z transakcją innego użytkownika (Deadlock). [deadlock detected Process 7 "
     "waits for ShareLock on transaction 9; blocked by process 8. Upłynął limit]",
     true, "Operacja została wycofana, ponieważ zakleszczyła się z operacją innego użytkownika. Można ją powtórzyć."},
    {"E00DeadlockVictim",
     "[Microsoft][ODBC SQL Server Driver][SQL Server]Transaction (Process ID 52) was deadlocked on lock resources "
     "with another process and has been chosen as the deadlock victim. Rerun the transaction.",
     true, "Operacja została wycofana, ponieważ zakleszczyła się z operacją innego użytkownika. Można ją powtórzyć."},
    {"E01Timeout", "Timeout expired", true, "Rekord jest aktualnie zablokowany"},
    {"E01Zajete", "Rekord Zajete przez innego", true, "Rekord jest aktualnie zablokowany"},
    {"E01Limit", "Upłynął limit", true, "Rekord jest aktualnie zablokowany"},
    {"E02", "Cannot open database requested in login 'X'", true,
     "Nie można otworzyć podanej bazy danych. Baza nie istnieje lub jest uszkodzona."},
    {"E03", "x AK_URZAD_NAZWA_URZEDY x", true, "Istnieje już urząd skarbowy z taką nazwą !"},
    {"E04", "x AK_KRAJE_NAZWA_KRAJE x", true, "Istnieje już kraj z taką nazwą !"},
    {"E05", "x AK_BANKI_NUMER_BANKI x", true, "Istnieje już bank z takim numerem !"},
    {"E06", "UNIQUE constraint failed: FIRMA_NAZWA", true, "Istnieje już firma z taką nazwą !"},
    {"E07", "x KONTRAHENT_IDFIR_NAZWA x", true, "Istnieje już kontrahent z taką nazwą !"},
    {"E08", "x AK_RACHURZ_IDURZ_NUME_RACHUNEK x", true, "Istnieje już rachunek z takim numerem !"},
    {"E09", "x AK_RACHPRAC_IDPRAC_NR_RACHUNEK x", true, "Istnieje już rachunek z takim numerem !"},
    {"E10", "x AK_RACHUNEKFIRMY_IDFI_RACHUNEK x", true, "Istnieje już rachunek z takim numerem !"},
    {"E11", "x AK_RACHKONTR_IDKONTR__RACHUNEK x", true, "Istnieje już rachunek z takim numerem !"},
    {"E12", "x AK_ADRESY_PRAC_IDPRAC_ADRESY_P x", true, "Istnieje już adres z takią datą !"},
    {"E13", "x AK_KEY_NAZWA_RV_JEDNO x", true, "Istnieje już jednostka miary z takią nazwą !"},
    {"E14", "x AK_RACHUNEKFIRMY_IDFI_RV_RACHU x", true, "Istnieje już rachunek z takim numerem !"},
    {"E15", "x AK_PRACOWNIK_IDFIR_NR_PRACOWNI x", true,
     "Istnieje już pracownik z takim numerem ewidencyjnym !"},
    {"E16", "x AK_PODST_ZUS_DATA_UDZIALOWIEC x", true,
     "Istnieje już wpis dotyczący tej daty i udziałowca !"},
    {"E17", "x IX_RV_SWIADCZENIE_UDZIALOWCA_ID_DATA_OD x", true,
     "Istnieje już wpis dotyczący tej daty i udziałowca !"},
    {"E18", "x IX_RV_PLATNIK_ZDROWOTNEGO x", true,
     "Istnieje już wpis dotyczący tej firmy i udziałowca !"},
    {"E19", "x IX_RV_ST_WARTOSC x", true, "Istnieje już wpis dotyczący tego roku"},
    {"E20", "x IX_RV_ST_PARAMETRY_AMORTYZACJI x", true,
     "Istnieje już wpis dla tej metody,miesiąca i tego środka trwałego"},
    {"E21", "x FK_RV_ADRES_REF_7034_URZEDY x", true,
     "Nie można usunąć tego Urzędu Skarbowego, gdyż jest on związany z co najmniej jednym adresem udziałowca"},
    {"E22", "x FK_RV_UDZIA_REF_114_RV_UDZIA x", true,
     "Nie można usunąć tego Udziałowca, gdyż posiada lub posiadał w przeszłości udziały w przynajmniej jednej firmie."},
    {"E23", "x FK_RV_DOWOD_REF_50298_RV_ZRODL x", true,
     "Nie można usunąć tego Źródła, gdyż istnieją dowody wewnętrzne do niego przypisane."},
    {"E24", "x KEY_IDFIR_ROK x", true,
     "Współczynniki częściowego odliczenia VAT dla tego roku zostały już wprowadzone."},
    {"E25", "x FK_RV_POZYC_REF_44153_PRACOWNI x", true,
     "Nie można usunąć Pracownika, gdyż istnieją listy płac lub umowy cywilno-prawne na których on występuje."},
    {"E26", "[DBNETLIB][ConnectionWrite (send()).]General network error", true,
     "Program utracił połączenie z serwerem. Zamknij aplikację i uruchom ponownie."},
    {"E27", "x IX_RV_DNI_WOLNE x", true, "Ta data została już wprowadzona"},
};
// The number after E is the zero-based position in kTranslations; E00 and E01 have several cases
// because their entries have several sought texts. E00DeadlockFromOurLayer also contains "Upłynął
// limit", a text of entry 1, so it fails if the deadlock entry stops coming first. A new entry in
// the middle of that list shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(Entries, TranslationTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// The Exception overload changes the object itself, so a handler can translate and then pass the
// same exception on.
TEST(TranslationOfExceptions, RewritesOwnExceptionInPlace)
{
    Exception e(QStringLiteral("[Microsoft][ODBC SQL Server Driver][SQL Server]violation of AK_KRAJE_NAZWA_KRAJE"));
    EXPECT_TRUE(PrzetlumaczBladSQL(e));
    EXPECT_EQ(e.message(), QStringLiteral("Istnieje już kraj z taką nazwą !"));
    // Checked besides message() because what() gives the text as bytes: it has to follow
    // setMessage and deliver the Polish letters in UTF-8.
    EXPECT_STREQ(e.what(), "Istnieje już kraj z taką nazwą !");
}

// A foreign exception has no message to replace, so the translation comes back as the return value
// and the exception keeps its text.
TEST(TranslationOfExceptions, ForeignExceptionGivesTranslatedText)
{
    // Matches through "Upłynął limit", so it also proves that the bytes of what() are decoded as
    // UTF-8 before the search.
    const std::runtime_error e("lock_timeout: Upłynął limit czasu");
    // The cast spells out which overload is meant; the other two take non-const references and
    // could not bind to this const object.
    EXPECT_EQ(PrzetlumaczBladSQL(static_cast<const std::exception&>(e)),
              QStringLiteral("Rekord jest aktualnie zablokowany"));
    // In neither table and without a driver prefix, so the text has to come back unchanged.
    const std::runtime_error other("disk I/O error");
    EXPECT_EQ(PrzetlumaczBladSQL(static_cast<const std::exception&>(other)),
              QStringLiteral("disk I/O error"));
}

} // namespace
} // namespace qx

namespace qx {
namespace {

// The engines' and drivers' own texts, as SQLite and libpq write them: a
// Polish sentence with advice first, the original kept below it.
struct EngineCase {
    // Used as the test name, under the same limits as in TranslationCase.
    const char* name;
    const char* message;
    const char* advice;     // the start of the Polish text; null: left as it came
    bool inSession;         // also while working, not only when connecting
};

// Needed separately for this type, for the same readable failure reports.
void PrintTo(const EngineCase& c, std::ostream* os) { *os << c.name; }

// Carries no state; it only ties the EngineCase parameter to the tests.
class EngineTextTest : public ::testing::TestWithParam<EngineCase> {};

// Translates the same original on both paths, then compares each result with the advice and with
// the original text.
TEST_P(EngineTextTest, PolishAdviceWithTheOriginalBelow)
{
    const EngineCase& c = GetParam();
    const QString original = QString::fromUtf8(c.message);
    const QString polaczenie = PrzetlumaczBladPolaczenia(original);
    // The session overload rewrites its argument, so it gets its own copy and the original stays
    // usable for the comparisons below.
    QString wPracy = original;
    const bool rozpoznany = PrzetlumaczBladSQL(wPracy);
    // Without advice the connection path must hand the text back as it came. That holds only for
    // messages without the driver prefix, which the fallback to the session path would strip.
    if (!c.advice) {
        EXPECT_EQ(polaczenie, original);
        return;
    }
    const QString rada = QString::fromUtf8(c.advice);
    EXPECT_TRUE(polaczenie.startsWith(rada)) << polaczenie.toStdString();
    // Compared with the trimmed original because several libpq texts here end in a line break that
    // the translation drops.
    EXPECT_TRUE(polaczenie.endsWith(QStringLiteral("\n\nTekst błędu: ") + original.trimmed())) << polaczenie.toStdString();
    // The flag and the text have to agree: an entry meant only for connecting must neither report
    // a match during work nor put its advice in front.
    EXPECT_EQ(rozpoznany, c.inSession);
    EXPECT_EQ(wPracy.startsWith(rada), c.inSession);
    if (!c.inSession)
        EXPECT_EQ(wPracy, original);
}

// Messages with advice must avoid the sought texts of kTranslations, since the session path tries
// that list first and would give another sentence. PgSocketMissing is found only through "Is the
// server running", while PgRefused contains "Connection refused" as well.
const EngineCase kEngineCases[] = {
    {"SqliteMalformed", "Błąd bazy danych. [database disk image is malformed]",
     "Plik bazy danych jest uszkodzony. Odtwórz bazę danych z archiwum", true},
    {"SqliteNotADatabase", "file is not a database", "Plik bazy danych jest uszkodzony.", true},
    {"PgWrongPassword", "connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  password authentication "
                        "failed for user \"ksiegowa\"\n",
     "Serwer bazy danych odrzucił hasło.", true},
    {"PgNoPassword", "connection to server at \"127.0.0.1\", port 5432 failed: fe_sendauth: no password supplied\n",
     "Serwer bazy danych wymaga hasła", true},
    {"PgRefused", "connection to server at \"127.0.0.1\", port 5499 failed: Connection refused\n\tIs the server "
                  "running on that host and accepting TCP/IP connections?\n",
     "Brak połączenia z serwerem bazy danych.", true},
    {"PgSocketMissing", "connection to server on socket \"/tmp/.s.PGSQL.5432\" failed: No such file or "
                        "directory\n\tIs the server running locally and accepting connections on that socket?",
     "Brak połączenia z serwerem bazy danych.", true},
    {"PgUnknownHost", "could not translate host name \"serwer-biura\" to address: Name or service not known",
     "Nie znaleziono serwera bazy danych", true},
    // Only a connection's: in a session the lower-case text stays as it came.
    {"PgConnectTimeout", "connection to server at \"10.1.1.1\", port 5432 failed: timeout expired\n",
     "Serwer bazy danych nie odpowiedział w wyznaczonym czasie.", false},
    {"SomethingElse", "disk I/O error", nullptr, false},
};

// A second fixture needs its own instantiation; without one googletest would not run its cases.
INSTANTIATE_TEST_SUITE_P(EngineTexts, EngineTextTest, ::testing::ValuesIn(kEngineCases),
                         [](const ::testing::TestParamInfo<EngineCase>& i) { return std::string(i.param.name); });

// The connection path asks the engine texts first, but their "timeout expired" differs in case
// from this message. Nothing matches there, and the fallback reaches the lock entry of
// kTranslations.
TEST(EngineTexts, TheTableStillComesFirst)
{
    // A lock time-out of the session keeps the table's sentence on both paths.
    EXPECT_EQ(PrzetlumaczBladPolaczenia(QStringLiteral("Timeout expired")),
              QStringLiteral("Rekord jest aktualnie zablokowany"));
}

} // namespace
} // namespace qx
