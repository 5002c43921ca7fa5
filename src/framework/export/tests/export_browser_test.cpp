// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/export_browser.h"

#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/ini_options.h"
#include "framework/grid/db_grid.h"
#include "platform/db/background_reader.h"
#include "support/test_database.h"

#include <QDir>
#include <algorithm>
#include <limits>
#include <QFile>
#include <QProcess>
#include <QHeaderView>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <atomic>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::test {
namespace {

// Polish letters as Windows-1250 bytes, written out by hand.
const QByteArray kZazolcCp1250 = QByteArrayLiteral("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
const QString kZazolc = QStringLiteral("Zażółć gęślą jaźń");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

class ExportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        savedOptions = OpcjeIni;
        savedDecimal = SeparatorDziesietny();
        OpcjeIni.CSVOtworz = false;
        OpcjeIni.CSVListSeparator = u';';
        OpcjeIni.CSVDecimalSeparator = u',';
        OpcjeIni.CSVDateSeparator = u'-';

        edit().exec(QStringLiteral("create table eks (id integer primary key, nazwa varchar(60), data date, "
                                   "kwota bigint)"));
        row(1, kZazolc, QDate(2013, 3, 5), 12345678);
        row(2, QStringLiteral("Beta; \"cytat\" € →"), QDate(2014, 12, 31), -5000);
        row(3, QStringLiteral("Odfiltrowany"), QDate(2015, 1, 1), 0);

        source.SqlSource = QStringLiteral("select e.id, e.nazwa, e.data, e.kwota from eks e");
        source.SqlMainID = QStringLiteral("e.id");
        source.SqlMainFilter = QStringLiteral("e.id <> :pomijany");
        source.Parameters.insert(QStringLiteral("pomijany"), 3);
        source.SqlOrder = QStringLiteral("e.id desc");
        grid = std::make_unique<TQXDBGrid>();
        grid->setObjectName(QStringLiteral("FEksportTest.DBGrid"));
        grid->SetDataSet(&source);
        grid->Model()->SetCaption(QStringLiteral("nazwa"), QStringLiteral("Nazwa"));
        grid->Model()->SetCaption(QStringLiteral("data"), QStringLiteral("Data"));
        grid->Model()->SetCaption(QStringLiteral("kwota"), QStringLiteral("Kwota"));
        grid->Model()->SetKind(QStringLiteral("data"), BrowseModel::Kind::Date);
        grid->Model()->SetKind(QStringLiteral("kwota"), BrowseModel::Kind::Money);
        grid->resize(600, 300);
        grid->Init();
        grid->horizontalHeader()->setSectionHidden(0, true);

        SetExportFileProvider([this](QWidget*, const QString& suggested) -> std::optional<ExportFileChoice> {
            offered << suggested;
            if (!choice)
                return std::nullopt;
            return choice;
        });
        SetExportFileOpener([this](const QString& file) { opened << file; });
    }
    void TearDown() override
    {
        SetExportFileProvider({});
        SetExportFileOpener({});
        grid.reset();
        OpcjeIni = savedOptions;
        UstawSeparatorDziesietny(savedDecimal);
        TQXDBGrid::IniFileName.clear();
        dm.reset();
        DatabaseTest::TearDown();
    }
    void row(int id, const QString& nazwa, const QDate& data, qint64 kwota)
    {
        edit().exec(QStringLiteral("insert into eks (id, nazwa, data, kwota) values (:id, :nazwa, :data, :kwota)"),
                    QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("nazwa"), nazwa},
                                {QStringLiteral("data"), data},
                                {QStringLiteral("kwota"), kwota}});
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    bool exportAs(const QString& file, int filter, const QString& title = QStringLiteral("Lista"))
    {
        choice = ExportFileChoice{file, filter};
        return ExportBrowser(grid.get(), title);
    }

    std::unique_ptr<TDataM> dm;
    QTemporaryDir folder;
    TOpcjeIni savedOptions;
    QChar savedDecimal;
    TQXADODataSet source;
    std::unique_ptr<TQXDBGrid> grid;
    std::optional<ExportFileChoice> choice;
    QStringList offered;
    QStringList opened;
};

TEST_P(ExportTest, CsvIsByteExactInWindows1250WithTheUsersSeparators)
{
    RecordingPresenter messages;
    grid->LocateId(1);
    const std::optional<qint64> before = grid->CurrentId();

    ASSERT_TRUE(exportAs(path(QStringLiteral("lista.csv")), 1));
    EXPECT_EQ(readAll(path(QStringLiteral("lista.csv"))),
              QByteArrayLiteral("Nazwa;Data;Kwota\r\n"
                                "\"Beta; \"\"cytat\"\" \x80 ?\";2014-12-31;-0,50\r\n")
                  + kZazolcCp1250 + QByteArrayLiteral(";2013-03-05;1234,57\r\n"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().at(0).text,
              QStringLiteral("Dokonano pomyślnego eskportu do pliku : ") + path(QStringLiteral("lista.csv")));
    EXPECT_EQ(messages.messages().at(0).caption, QStringLiteral("Informacja"));
    EXPECT_EQ(messages.messages().at(0).flags, 64);
    EXPECT_EQ(grid->CurrentId(), before);
    EXPECT_EQ(SeparatorDziesietny(), savedDecimal);

    OpcjeIni.CSVListSeparator = u'|';
    OpcjeIni.CSVDecimalSeparator = u'.';
    OpcjeIni.CSVDateSeparator = u'/';
    ASSERT_TRUE(exportAs(path(QStringLiteral("inne.csv")), 1));
    EXPECT_EQ(readAll(path(QStringLiteral("inne.csv"))),
              QByteArrayLiteral("Nazwa|Data|Kwota\r\n"
                                "\"Beta; \"\"cytat\"\" \x80 ?\"|2014/12/31|-0.50\r\n")
                  + kZazolcCp1250 + QByteArrayLiteral("|2013/03/05|1234.57\r\n"));
    EXPECT_EQ(SeparatorDziesietny(), savedDecimal);
}

// Each kind of cell as the export writes it, through the grid's line of a
// row (the columns shown: Nazwa, Data of kind date, Kwota of kind money).
TEST_P(ExportTest, EveryKindOfCellIsWrittenAsBefore)
{
    const QVariant null;
    struct Case {
        QVariantList values;
        const char* csv;
    } cases[] = {
        {{1, null, null, null}, ";;"},
        {{1, QString(), QDate(2013, 1, 2), 0}, ";2013-01-02;0,00"},
        {{1, QStringLiteral("a;b"), QStringLiteral("2014-02-03"), qint64(-1)}, "\"a;b\";2014-02-03;0,00"},
        {{1, QStringLiteral("dwa\nwiersze"), QDate(999, 12, 31), qint64(-50)}, "\"dwa\nwiersze\";0999-12-31;-0,01"},
        {{1, QStringLiteral("\"x\""), QStringLiteral("nie data"), qint64(-123456789)},
         "\"\"\"x\"\"\";nie data;-12345,68"},
        {{1, 1.5, QDate(2020, 2, 29), Q_INT64_C(9223372036854775807)}, "1,5;2020-02-29;922337203685477,58"},
        {{1, 42, null, std::numeric_limits<qint64>::min()}, "42;;-922337203685477,58"},
        {{1, qint64(-7), QDateTime(QDate(2021, 5, 6), QTime(7, 8)), 10000}, "-7;2021-05-06;1,00"},
        {{1, QDate(2013, 12, 31), null, 149}, "2013-12-31;;0,01"},
        {{1, true, null, 150}, "true;;0,02"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->ExportValues(c.values, 0), QString::fromUtf8(c.csv)) << c.csv;

    // A list separator that is the decimal one quotes the amounts too.
    OpcjeIni.CSVListSeparator = u',';
    EXPECT_EQ(grid->ExportValues({1, 2.25, QDate(2013, 3, 5), 12345678}, 0),
              QStringLiteral("\"2,25\",2013-03-05,\"1234,57\""));
    EXPECT_EQ(grid->ExportValues({1, QStringLiteral("<a & \"b\">"), null, -5000}, 1),
              QStringLiteral("<WIERSZ><POLE nazwa=\"Nazwa\">&lt;a &amp; &quot;b&quot;&gt;</POLE>"
                             "<POLE nazwa=\"Data\"></POLE><POLE nazwa=\"Kwota\">-0,50</POLE></WIERSZ>"));
}

// A character XML does not allow: the XML is refused naming the field and
// the row, and leaves no file; the same rows go to CSV as they are. The rows
// XML allows make a file xmllint takes.
TEST_P(ExportTest, ACharacterXmlDoesNotAllowRefusesTheXmlByFieldAndRow)
{
    RecordingPresenter messages;
    ASSERT_TRUE(exportAs(path(QStringLiteral("dobry.xml")), 2));
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path(QStringLiteral("dobry.xml"))});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    for (const auto& [znak, kod] : {std::pair{QChar(0x01), "U+0001"}, std::pair{QChar(0x0B), "U+000B"},
                                    std::pair{QChar(0x1F), "U+001F"}, std::pair{QChar(0xFFFE), "U+FFFE"}}) {
        edit().exec(QStringLiteral("delete from eks where id = 0"));
        row(0, QStringLiteral("Ab") + znak + QStringLiteral("cd"), QDate(2016, 1, 1), 100);
        grid->RefreshIt();
        messages.clear();
        const QString plik = path(QStringLiteral("zly.xml"));
        EXPECT_FALSE(exportAs(plik, 2)) << kod;
        ASSERT_EQ(messages.messages().size(), 1) << kod;
        EXPECT_EQ(messages.messages().at(0).text,
                  QStringLiteral("Nie można zapisać pliku XML: pole „Nazwa” w wierszu 3 zawiera znak %1, którego nie "
                                 "dopuszcza format XML.")
                      .arg(QLatin1String(kod)));
        EXPECT_FALSE(QFileInfo::exists(plik)) << kod;
    }
    messages.clear();
    ASSERT_TRUE(exportAs(path(QStringLiteral("z_kontrolnym.csv")), 1));
    EXPECT_TRUE(readAll(path(QStringLiteral("z_kontrolnym.csv"))).contains(QByteArrayLiteral("Ab?cd;2016-01-01;0,01")));
}

// A row of nulls between two full ones, written whole in the file.
TEST_P(ExportTest, NullCellsAreEmptyFieldsInTheFile)
{
    RecordingPresenter messages;
    edit().exec(QStringLiteral("insert into eks (id) values (5)"));
    ASSERT_TRUE(exportAs(path(QStringLiteral("puste.csv")), 1));
    EXPECT_EQ(readAll(path(QStringLiteral("puste.csv"))),
              QByteArrayLiteral("Nazwa;Data;Kwota\r\n;;\r\n"
                                "\"Beta; \"\"cytat\"\" \x80 ?\";2014-12-31;-0,50\r\n")
                  + kZazolcCp1250 + QByteArrayLiteral(";2013-03-05;1234,57\r\n"));
}

TEST_P(ExportTest, XmlGetsItsExtensionTheStylesheetAndExactLines)
{
    RecordingPresenter messages;
    ASSERT_TRUE(exportAs(path(QStringLiteral("wynik")), 2));
    const QByteArray xml = readAll(path(QStringLiteral("wynik.xml")));
    EXPECT_EQ(xml, QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r\n"
                                     "<?xml-stylesheet type=\"text/xsl\" href=\"exp_style.xsl\"?>\r\n"
                                     "<ROOT>\r\n"
                                     "<WIERSZ><POLE nazwa=\"Nazwa\">Beta; &quot;cytat&quot; \x80 &#8594;</POLE>"
                                     "<POLE nazwa=\"Data\">2014-12-31</POLE><POLE nazwa=\"Kwota\">-0,50</POLE>"
                                     "</WIERSZ>\r\n"
                                     "<WIERSZ><POLE nazwa=\"Nazwa\">")
                       + kZazolcCp1250
                       + QByteArrayLiteral("</POLE><POLE nazwa=\"Data\">2013-03-05</POLE>"
                                           "<POLE nazwa=\"Kwota\">1234,57</POLE></WIERSZ>\r\n"
                                           "</ROOT>\r\n"));

    // The stylesheet: the grid's lines, each ended as a line of the file.
    QByteArray expectedStyle;
    for (const QString& l : grid->ExportRow(nullptr, 1, 1).split(u'\n'))
        expectedStyle += l.toLatin1() + "\r\n";
    EXPECT_EQ(readAll(path(QStringLiteral("exp_style.xsl"))), expectedStyle);
    EXPECT_TRUE(expectedStyle.contains("xsl:stylesheet"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().at(0).text,
              QStringLiteral("Dokonano pomyślnego eskportu do pliku : ") + path(QStringLiteral("wynik.xml")));
}

TEST_P(ExportTest, AQueryWithoutRowsGivesOnlyTheHeadAndTheTail)
{
    RecordingPresenter messages;
    source.Parameters.insert(QStringLiteral("pomijany"), 3);
    source.SqlFilter = QStringLiteral("e.id > 100");
    ASSERT_TRUE(exportAs(path(QStringLiteral("pusta.csv")), 1));
    EXPECT_EQ(readAll(path(QStringLiteral("pusta.csv"))), QByteArrayLiteral("Nazwa;Data;Kwota\r\n"));
    ASSERT_TRUE(exportAs(path(QStringLiteral("pusta.xml")), 2));
    EXPECT_EQ(readAll(path(QStringLiteral("pusta.xml"))),
              QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r\n"
                                "<?xml-stylesheet type=\"text/xsl\" href=\"exp_style.xsl\"?>\r\n"
                                "<ROOT>\r\n</ROOT>\r\n"));
}

TEST_P(ExportTest, TheSuggestedNameLosesItsFinalFullStopAndCancelWritesNothing)
{
    RecordingPresenter messages;
    choice.reset();
    EXPECT_FALSE(ExportBrowser(grid.get(), QStringLiteral("Kontrahenci.")));
    EXPECT_FALSE(ExportBrowser(grid.get(), QStringLiteral("Zapisy")));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Kontrahenci"), QStringLiteral("Zapisy")}));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.csv"), QStringLiteral("*.xml")}, QDir::Files).isEmpty());
}

TEST_P(ExportTest, AnExistingFileIsReplacedWhole)
{
    RecordingPresenter messages;
    {
        QFile f(path(QStringLiteral("stary.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(10000, 'x'));
    }
    ASSERT_TRUE(exportAs(path(QStringLiteral("stary.csv")), 1));
    const QByteArray text = readAll(path(QStringLiteral("stary.csv")));
    EXPECT_TRUE(text.startsWith("Nazwa;Data;Kwota\r\n"));
    EXPECT_FALSE(text.contains('x'));
}

TEST_P(ExportTest, WithCsvOtworzTheFileOpensInsteadOfTheMessage)
{
    RecordingPresenter messages;
    OpcjeIni.CSVOtworz = true;
    ASSERT_TRUE(exportAs(path(QStringLiteral("otworz.csv")), 1));
    EXPECT_EQ(opened, QStringList{path(QStringLiteral("otworz.csv"))});
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(ExportTest, AFileThatCannotBeCreatedIsAFailureNeverASuccess)
{
    RecordingPresenter messages;
    const QString file = path(QStringLiteral("brak/lista.csv"));
    EXPECT_FALSE(exportAs(file, 1));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().at(0).caption, QStringLiteral("Uwaga !"));
    EXPECT_TRUE(messages.messages().at(0).text.startsWith(QStringLiteral("Nie można zapisać pliku : ")))
        << messages.messages().at(0).text.toStdString();
    EXPECT_FALSE(messages.messages().at(0).text.contains(QStringLiteral("Dokonano")));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(ExportTest, AWriteThatFailsHalfWayThrowsAndTheSeparatorsComeBack)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_FAIL() << "/dev/full is needed to fill a disk";
    OpcjeIni.CSVDecimalSeparator = u'.';
    ASSERT_NE(savedDecimal, QChar(u'.'));
    EXPECT_THROW(ExportGridRows(*grid, QStringLiteral("/dev/full"), 0), std::runtime_error);
    EXPECT_EQ(SeparatorDziesietny(), savedDecimal);
}

TEST_P(ExportTest, AStylesheetThatCannotBeWrittenFailsTheXmlExport)
{
    RecordingPresenter messages;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("exp_style.xsl")));
    EXPECT_FALSE(exportAs(path(QStringLiteral("lista.xml")), 2));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().at(0).text.startsWith(QStringLiteral("Nie można zapisać pliku : ")));
    EXPECT_TRUE(messages.messages().at(0).text.contains(QStringLiteral("exp_style.xsl")));
}

TEST_P(ExportTest, AQueryErrorReachesTheExceptionHandlerAndRestoresTheSeparators)
{
    RecordingPresenter messages;
    OpcjeIni.CSVDecimalSeparator = u'.';
    source.SqlFilter = QStringLiteral("no_such_column = 1");
    EXPECT_FALSE(exportAs(path(QStringLiteral("blad.csv")), 1));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().at(0).caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(SeparatorDziesietny(), savedDecimal);
}

TEST_P(ExportTest, TenThousandRowsAreWrittenWholeAndInTheListsOrder)
{
    RecordingPresenter messages;
    constexpr int kRows = 10000;
    {
        qx::db::Transaction t(edit());
        edit().exec(QStringLiteral("delete from eks"));
        for (int id = 1; id <= kRows; ++id)
            row(id, QStringLiteral("Pozycja %1").arg(id, 5, 10, QChar(u'0')), QDate(2020, 1, 1).addDays(id % 366),
                qint64(id) * 100);
        t.commit();
    }
    source.Parameters.insert(QStringLiteral("pomijany"), 5000);
    grid->RefreshIt();
    // Read back by hand: in the list's order (id descending), the amount in
    // 1/10000 written with two decimals after the CSV decimal separator.
    QByteArray expected = QByteArrayLiteral("Nazwa;Data;Kwota\r\n");
    for (int id = kRows; id >= 1; --id) {
        if (id == 5000)
            continue;
        expected += QStringLiteral("Pozycja %1;%2;%3,%4\r\n")
                        .arg(id, 5, 10, QChar(u'0'))
                        .arg(QDate(2020, 1, 1).addDays(id % 366).toString(QStringLiteral("yyyy-MM-dd")))
                        .arg(id / 100)
                        .arg(id % 100, 2, 10, QChar(u'0'))
                        .toLatin1();
    }
    ASSERT_TRUE(exportAs(path(QStringLiteral("duza.csv")), 1));
    const QByteArray csv = readAll(path(QStringLiteral("duza.csv")));
    EXPECT_EQ(csv.count('\n'), kRows);   // the header and every row but the one filtered out
    EXPECT_TRUE(csv == expected) << "first difference at byte "
                                 << std::mismatch(csv.begin(), csv.end(), expected.begin(), expected.end()).first -
                                        csv.begin();
}

// A disk that holds the writes back, made a pipe nobody reads at first: the
// window's thread goes on turning its event loop (a timer fires in it) while
// the file's writes wait; once the other end reads, every row arrives.
TEST_P(ExportTest, AFileThatTakesItsWritesSlowlyDoesNotHoldTheWindow)
{
    RecordingPresenter messages;
    constexpr int kRows = 6000;
    {
        qx::db::Transaction t(edit());
        for (int id = 10; id < 10 + kRows; ++id)
            row(id, QStringLiteral("Długa nazwa pozycji %1 ").arg(id).repeated(2), QDate(2020, 1, 2), id);
        t.commit();
    }
    const QString file = path(QStringLiteral("potok.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    // Opened for reading first, so the export's own open does not wait.
    const int reading = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reading, 0);
    std::atomic<int> ticks{0};
    std::atomic<bool> byTicks{false};
    QByteArray received;
    std::thread drain([&] {
        // Nothing read until the window has turned a while (or two seconds).
        for (int i = 0; i < 200 && ticks < 50; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        byTicks = ticks >= 50;
        ::fcntl(reading, F_SETFL, 0);
        char buffer[65536];
        for (ssize_t n; (n = ::read(reading, buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
    });
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] { ++ticks; });
    during.start(1);
    const bool written = exportAs(file, 1);
    during.stop();
    drain.join();
    ::close(reading);
    EXPECT_TRUE(written);
    EXPECT_TRUE(byTicks) << "the window's thread waited for the disk";
    EXPECT_GT(received.size(), 4 * 65536);
    EXPECT_EQ(received.count('\n'), kRows + 3);   // the head, the rows and the two of the fixture
    EXPECT_TRUE(received.endsWith(kZazolcCp1250 + QByteArrayLiteral(";2013-03-05;1234,57\r\n")));
}

// The reader held at a gate while the export runs: the event loop turns
// (a timer fires in it), the file has its head and no row yet, since the rows
// come from the background reader; once the gate opens they all follow.
// "Anuluj" instead stops it: no file, no success reported.
TEST_P(ExportTest, TheRowsComeFromTheBackgroundAndAnulujLeavesNoFile)
{
    struct Case {
        bool cancel;
        const char* file;
    };
    for (const Case c : {Case{false, "tlo.csv"}, Case{true, "anulowany.csv"}}) {
        RecordingPresenter messages;
        const QString file = path(QString::fromUtf8(c.file));
        // Shared with the reader, and opened whatever way the case ends, so a
        // failure is reported instead of the reader waiting at the close.
        const auto held = std::make_shared<QSemaphore>();
        QSemaphore& gate = *held;
        db().backgroundReader()->post([held](qx::db::Connection*) { held->acquire(); });
        const std::unique_ptr<QSemaphore, void (*)(QSemaphore*)> opened(held.get(), [](QSemaphore* g) {
            if (g->available() == 0)
                g->release();
        });
        QByteArray whileHeld;
        QTimer during;
        QObject::connect(&during, &QTimer::timeout, [&] {
            auto* progress = grid->findChild<QProgressDialog*>();
            if (!progress || !progress->isVisible() || !whileHeld.isEmpty())
                return;
            const QByteArray now = readAll(file);
            if (!now.endsWith("\r\n"))
                return;   // not begun yet
            whileHeld = now;
            if (c.cancel)
                progress->cancel();
            gate.release();
        });
        during.start(0);
        const bool written = exportAs(file, 1);
        during.stop();
        if (whileHeld.isEmpty())
            gate.release();
        EXPECT_EQ(whileHeld, QByteArrayLiteral("Nazwa;Data;Kwota\r\n")) << c.file;
        EXPECT_EQ(written, !c.cancel) << c.file;
        EXPECT_EQ(QFile::exists(file), !c.cancel) << c.file;
        EXPECT_EQ(messages.messages().size(), c.cancel ? 0 : 1) << c.file;
        if (!c.cancel)
            EXPECT_EQ(readAll(file).count('\n'), 3) << c.file;   // the head and both rows
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ExportTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
