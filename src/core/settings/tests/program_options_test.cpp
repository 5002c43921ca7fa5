// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide option set read from and written to the store.
#include "core/common/sql_literals.h"
#include "core/data/program_procedures.h"
#include "core/errors/special_folders.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include "secret_box.h"
#include "settings_fixture.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace qx;
using qx::test::SettingsTest;

class ProgramOptionsTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        detail::UstawPlikKlucza(keyDir.filePath(QStringLiteral("klucz")));
        OpcjeProgramu = {};
    }
    void TearDown() override
    {
        OpcjeProgramu = {};
        OdswiezPlanZadan = {};
        detail::UstawPlikKlucza({});
        SettingsTest::TearDown();
    }
    QString stored(const QString& key, int user = 0)
    {
        auto r = edit().exec(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE "
                                            "WHERE NazwaOpcji = ? AND IDUzytkownika = ?"),
                             qx::db::Params(QVariantList{key, user}));
        return r.eof() ? QStringLiteral("<brak>") : r.value(0).toString();
    }
    // A value of the option's kind unlike its default.
    static QVariant changed(const OpcjaProgramu& o)
    {
        const QVariant current = o.Pobierz(TOpcjeProgramu{});
        switch (current.typeId()) {
        case QMetaType::Int:
            return current.toInt() + 17;
        case QMetaType::QDate:
            return QDate(2023, 5, 6);
        default:
            return QStringLiteral("wartość 'x' ") + o.Klucz;
        }
    }
    QTemporaryDir keyDir;
};

TEST_P(ProgramOptionsTest, TableHasEveryKeyOnce)
{
    QSet<QString> keys;
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu())
        keys.insert(o.Klucz);
    EXPECT_EQ(keys.size(), qsizetype(TabelaOpcjiProgramu().size()));
    EXPECT_EQ(keys.size(), 66);
    EXPECT_TRUE(keys.contains(QStringLiteral("Monit 121")));
    EXPECT_FALSE(keys.contains(QStringLiteral("SMSCheckSum")));
    EXPECT_TRUE(ZnajdzOpcjeProgramu(QStringLiteral("NoweIkony"))->NaUzytkownika);
    EXPECT_TRUE(ZnajdzOpcjeProgramu(QStringLiteral("MinimalizujWstazke"))->NaUzytkownika);
}

TEST_P(ProgramOptionsTest, EmptyStoreGivesTheDefaults)
{
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu())
        o.Ustaw(OpcjeProgramu, changed(o));
    ReadSystemOptions(dm());
    const TOpcjeProgramu compiled;
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu()) {
        SCOPED_TRACE(o.Klucz.toStdString());
        if (o.Klucz == QLatin1String("KatalogZrzutow"))
            EXPECT_EQ(OpcjeProgramu.KatalogZrzutow, FolderSpecjalny(5));
        else if (o.Klucz == QLatin1String("KatalogArchiwum"))
            EXPECT_EQ(OpcjeProgramu.KatalogArchiwum, FolderSpecjalny(5) + QStringLiteral("/QX-Pelto/Archiwa"));
        else
            EXPECT_EQ(o.Pobierz(OpcjeProgramu), o.Pobierz(compiled));
    }
    EXPECT_EQ(OpcjeProgramu.RokFiltraEDeklaracji, QDate::currentDate().year());
    EXPECT_EQ(OpcjeProgramu.DataOstatniejArchiwizacji, QDate::currentDate());
    EXPECT_EQ(OpcjeProgramu.SMSSender, QStringLiteral("QX-PeLtO"));
    EXPECT_EQ(OpcjeProgramu.SMSCheckStatus, QStringLiteral("Od ostatniej weryfikacji"));
    EXPECT_EQ(OpcjeProgramu.PoIluDniachUsunac, 365);
}

TEST_P(ProgramOptionsTest, WrittenSetReadsBack)
{
    TOpcjeProgramu set;
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu())
        o.Ustaw(set, changed(o));
    OpcjeProgramu = set;
    WriteSystemOptions(dm());
    OpcjeProgramu = {};
    ReadSystemOptions(dm());
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu()) {
        SCOPED_TRACE(o.Klucz.toStdString());
        EXPECT_EQ(o.Pobierz(OpcjeProgramu), o.Pobierz(set));
        // Every value is stored with type 1, the per-user ones for the user.
        const QStringList r = rows(o.Klucz);
        ASSERT_EQ(r.size(), 1);
        EXPECT_TRUE(r[0].startsWith(o.NaUzytkownika ? QStringLiteral("0/0/2000=")
                                                    : QStringLiteral("0/0/0=")));
        EXPECT_TRUE(r[0].endsWith(QStringLiteral("(1)")));
    }
    EXPECT_EQ(stored(QStringLiteral("DataOstatniejArchiwizacji")), QStringLiteral("20230506"));
    const QString password = stored(QStringLiteral("HasloArchiwum"));
    EXPECT_TRUE(detail::JestChroniony(password));
    EXPECT_FALSE(password.contains(set.HasloArchiwum));
}

TEST_P(ProgramOptionsTest, ArchivePasswordInTheClearIsTakenAndProtectedOnSave)
{
    SaveSystemOption(dm(), QStringLiteral("HasloArchiwum"), QStringLiteral("stare hasło"));
    ReadSystemOptions(dm());
    EXPECT_EQ(OpcjeProgramu.HasloArchiwum, QStringLiteral("stare hasło"));
    ZapiszOpcjeProgramu(dm(), QStringLiteral("HasloArchiwum"));
    EXPECT_TRUE(detail::JestChroniony(stored(QStringLiteral("HasloArchiwum"))));
    OpcjeProgramu = {};
    ReadSystemOptions(dm());
    EXPECT_EQ(OpcjeProgramu.HasloArchiwum, QStringLiteral("stare hasło"));

    // Another installation's key: no password rather than the stored text.
    detail::UstawPlikKlucza(keyDir.filePath(QStringLiteral("inny")));
    ReadSystemOptions(dm());
    EXPECT_EQ(OpcjeProgramu.HasloArchiwum, QString());
}

// A value of the first protected form, made with this key file, is read and
// written again at once in the current form.
TEST_P(ProgramOptionsTest, ArchivePasswordOfTheFirstFormIsRewrittenOnRead)
{
    {
        QFile key(keyDir.filePath(QStringLiteral("klucz")));
        ASSERT_TRUE(key.open(QIODevice::WriteOnly));
        key.write("QX-Pelto: klucz testowy 32 bajty");
    }
    const QString old = QStringLiteral("QXP1:ubwJiKiR2TurKoVc9dYlR6DMPdXORQKHsmt7Du7WSuhcDUue2mr7zA48pYE=");
    SaveSystemOption(dm(), QStringLiteral("HasloArchiwum"), old);
    ReadSystemOptions(dm());
    EXPECT_EQ(OpcjeProgramu.HasloArchiwum, QStringLiteral("stare hasło"));
    const QString rewritten = stored(QStringLiteral("HasloArchiwum"));
    EXPECT_TRUE(detail::JestChroniony(rewritten));
    EXPECT_FALSE(detail::WPierwszejPostaci(rewritten)) << rewritten.toStdString();
    EXPECT_EQ(rows(QStringLiteral("HasloArchiwum")).size(), 1);

    OpcjeProgramu = {};
    ReadSystemOptions(dm());
    EXPECT_EQ(OpcjeProgramu.HasloArchiwum, QStringLiteral("stare hasło"));
    EXPECT_EQ(stored(QStringLiteral("HasloArchiwum")), rewritten) << "a current value is left as it is";

    // Altered, the current form gives no password, and the value stays.
    QString altered = rewritten;
    altered[12] = altered[12] == u'A' ? u'B' : u'A';
    SaveSystemOption(dm(), QStringLiteral("HasloArchiwum"), altered);
    ReadSystemOptions(dm());
    EXPECT_EQ(OpcjeProgramu.HasloArchiwum, QString());
    EXPECT_EQ(stored(QStringLiteral("HasloArchiwum")), altered);
}

// A first-form value that does not open (another key) is not rewritten:
// the installation with the right key may still read it.
TEST_P(ProgramOptionsTest, UnreadableFirstFormIsLeftAsItIs)
{
    const QString old = QStringLiteral("QXP1:ubwJiKiR2TurKoVc9dYlR6DMPdXORQKHsmt7Du7WSuhcDUue2mr7zA48pYE=");
    SaveSystemOption(dm(), QStringLiteral("HasloArchiwum"), old);
    ReadSystemOptions(dm());
    EXPECT_EQ(OpcjeProgramu.HasloArchiwum, QString());
    EXPECT_EQ(stored(QStringLiteral("HasloArchiwum")), old);
}

TEST_P(ProgramOptionsTest, TaskCheckingSwitchedOffApprovesPerformedTasks)
{
    edit().exec(QStringLiteral("INSERT INTO RV_HARMONOGRAM (ID, IDWykonania, DataWykonania) VALUES (1, 5, '2024-03-01')"));
    edit().exec(QStringLiteral("INSERT INTO RV_HARMONOGRAM (ID, IDWykonania, DataWykonania) VALUES (2, 0, '2024-03-02')"));
    int refreshed = 0;
    OdswiezPlanZadan = [&] { ++refreshed; };

    WriteSystemOptions(dm());   // switched on: nothing happens to the tasks
    EXPECT_EQ(refreshed, 0);

    OpcjeProgramu.WylaczSprawdzanieIZatwierdzanie = 1;
    WriteSystemOptions(dm());
    EXPECT_EQ(refreshed, 1);
    QStringList tasks;
    for (auto r = edit().exec(QStringLiteral("SELECT IDSprawdzenia, DataSprawdzenia, IDZatwierdzenia, "
                                             "DataZatwierdzenia FROM RV_HARMONOGRAM ORDER BY ID"));
         !r.eof(); r.next())
        tasks << QStringLiteral("%1 %2 %3 %4")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toDate().toString(Qt::ISODate))
                     .arg(r.value(2).toInt())
                     .arg(r.value(3).toDate().toString(Qt::ISODate));
    EXPECT_EQ(tasks, QStringList({"5 2024-03-01 5 2024-03-01", "0  0 "}));
}

TEST_P(ProgramOptionsTest, SmsChecksumOnlyWhereTheFunctionAnswers)
{
    OpcjeProgramu.SMSLogin = QStringLiteral("firma");
    OpcjeProgramu.SMSHaslo = QStringLiteral("ZmlybWE6dGFqbmU=");
    WriteSystemOptions(dm());
    EXPECT_EQ(stored(QStringLiteral("SMSCheckSum")), QStringLiteral("<brak>"));
    EXPECT_EQ(stored(QStringLiteral("SMSLogin")), QStringLiteral("firma"));
    // The schema's function stands in under a name of the test's own.
    qx::db::FunctionRegistry::instance().add(
        {QStringLiteral("QX_TEST_SumaKontrolna"), 0, [](const QVariantList&) { return QVariant(QStringLiteral("suma-1")); },
         QStringLiteral("CREATE OR REPLACE FUNCTION QX_TEST_SumaKontrolna() RETURNS text "
                        "AS $$ SELECT 'suma-1'::text $$ LANGUAGE sql")});
    qx::schema::createPostgresFunctions(edit(), {QStringLiteral("QX_TEST_SumaKontrolna")});
    PodstawionaProcedura suma(QStringLiteral("ZQ_Func_CheckSum"), QStringLiteral("QX_TEST_SumaKontrolna"));
    WriteSystemOptions(dm());
    EXPECT_EQ(stored(QStringLiteral("SMSCheckSum")), QStringLiteral("suma-1"));
}

TEST_P(ProgramOptionsTest, OneKeyAndTheProgramSettingReader)
{
    OpcjeProgramu.RokFiltraEDeklaracji = 2031;
    ZapiszOpcjeProgramu(dm(), QStringLiteral("RokFiltraEDeklaracji"));
    EXPECT_EQ(stored(QStringLiteral("RokFiltraEDeklaracji")), QStringLiteral("2031"));
    EXPECT_THROW(ZapiszOpcjeProgramu(dm(), QStringLiteral("Nieznana")), std::invalid_argument);

    PodlaczUstawieniaProgramu(dm());
    EXPECT_EQ(dm().ProgramSetting(QStringLiteral("SerwerRulena"), QStringLiteral("d")), QStringLiteral("d"));
    SaveSystemOption(dm(), QStringLiteral("SerwerRulena"), QStringLiteral("kadry.lan"));
    EXPECT_EQ(dm().ProgramSetting(QStringLiteral("SerwerRulena"), {}), QStringLiteral("kadry.lan"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ProgramOptionsTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
