// SPDX-License-Identifier: GPL-3.0-or-later
// "Drukuj widok": the grid's rows as the flexible text report.
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "framework/grid/dataset.h"
#include "framework/grid/db_grid.h"
#include "reports/drukowanie.h"
#include "reports/grid_text.h"
#include "reports/print_preview.h"
#include "reports/print_report.h"
#include "reports/table_report.h"
#include "reports/temp_files.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QLabel>
#include <QPlainTextEdit>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// The cells' files that print and preview keep while they run.
int plikiWydruku()
{
    return int(QDir(FolderTymczasowy()).entryList({QStringLiteral("wydruk_*")}, QDir::Files).size());
}

class PrintBrowserTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        edit().exec(QStringLiteral("create table druk_rows (id integer primary key, nazwa varchar(60), "
                                   "miasto varchar(40), kwota bigint)"));
        const struct {
            int id;
            const char* nazwa;
            const char* miasto;
            qint64 kwota;
        } rows[] = {{1, "Żabka Sp. z o.o.", "Łódź", 1234}, {2, "Ósemka", "Gdańsk", 7}, {3, "Anna", "Kraków", 150000}};
        for (const auto& r : rows)
            edit().exec(QStringLiteral("insert into druk_rows (id, nazwa, miasto, kwota) values (?, ?, ?, ?)"),
                        qx::db::Params(QVariantList{r.id, QString::fromUtf8(r.nazwa), QString::fromUtf8(r.miasto),
                                                    r.kwota}));
        ds.SqlSource = QStringLiteral("select d.id, d.nazwa, d.miasto, d.kwota from druk_rows d");
        ds.SqlMainID = QStringLiteral("d.id");
        ds.SqlOrder = QStringLiteral("d.nazwa");
        grid = std::make_unique<TQXDBGrid>();
        grid->setObjectName(QStringLiteral("FDrukTest.DBGrid"));
        grid->SetDataSet(&ds);
        grid->Init();
        grid->Model()->SetCaption(QStringLiteral("nazwa"), QStringLiteral("Nazwa"));
        grid->Model()->SetCaption(QStringLiteral("miasto"), QStringLiteral("Miejscowość"));
        grid->Model()->SetCaption(QStringLiteral("kwota"), QStringLiteral("Kwota"));
        grid->Model()->SetKind(QStringLiteral("kwota"), BrowseModel::Kind::Integer);
        QHeaderView* h = grid->horizontalHeader();
        h->setSectionHidden(0, true);
        h->moveSection(h->visualIndex(2), 0);   // the town first
    }
    void TearDown() override
    {
        grid.reset();
        Drukowanie().WybierzPlik = {};
        TQXDBGrid::IniFileName.clear();
        dm.reset();
        DatabaseTest::TearDown();
    }
    // Rows "Pozycja <id>" in Łódź from id `first` on, the grid read again.
    void positions(int first, int rows)
    {
        qx::db::Transaction t(edit());
        for (int id = first; id < first + rows; ++id)
            edit().exec(QStringLiteral("insert into druk_rows (id, nazwa, miasto, kwota) values (?, ?, ?, ?)"),
                        qx::db::Params(QVariantList{id, QStringLiteral("Pozycja %1").arg(id, 5, 10, QChar(u'0')),
                                                    QStringLiteral("Łódź"), id}));
        t.commit();
        grid->RefreshIt();
    }
    // The grid's rows once its count has landed.
    qint64 counted()
    {
        QElapsedTimer t;
        t.start();
        while (!grid->Model()->RowsCounted() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return grid->Model()->rowCount();
    }
    QTemporaryDir folder;
    std::unique_ptr<TDataM> dm;
    TQXADODataSet ds;
    std::unique_ptr<TQXDBGrid> grid;
    RecordingPresenter messages;
};

TEST_P(PrintBrowserTest, VisibleColumnsInTheirOrderUnderTheTitleNumbersToTheRight)
{
    const QString text = TekstSiatki(*grid, QStringLiteral("Kontrahenci"));
    EXPECT_EQ(text, QStringLiteral("Kontrahenci\n\n"
                                   "Miejscowość  Nazwa              Kwota\n"
                                   "-----------  ----------------  ------\n"
                                   "Kraków       Anna              150000\n"
                                   "Gdańsk       Ósemka                 7\n"
                                   "Łódź         Żabka Sp. z o.o.    1234\n"))
        << text.toStdString();
}

TEST_P(PrintBrowserTest, DrukujWidokToATextFileThroughTheDialogInTheFlexibleKind)
{
    const QString file = folder.filePath(QStringLiteral("widok.txt"));
    Drukowanie().WybierzPlik = [&](QWidget*, bool pdf) {
        EXPECT_FALSE(pdf);
        return file;
    };
    bool standardEnabled = true;
    bool flexible = false;
    QTimer::singleShot(0, [&] {
        TFDrukowanie& d = Drukowanie();
        standardEnabled = d.RBStandardowy->isEnabled();
        flexible = d.RBElastyczny->isChecked();
        d.CBFormat->setCurrentIndex(1);
        d.BDoPliku->click();
    });
    PrintBrowser(grid.get(), QStringLiteral("Kontrahenci"));
    EXPECT_FALSE(standardEnabled);
    EXPECT_TRUE(flexible);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), TekstSiatki(*grid, QStringLiteral("Kontrahenci")));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Dokonano zapisu do pliku : \n") + file);
}

TEST_P(PrintBrowserTest, TenThousandRowsPrintToAPdfWholeAndInOrder)
{
    constexpr int kRows = 10000;
    edit().exec(QStringLiteral("delete from druk_rows"));
    positions(1, kRows);
    const QString file = folder.filePath(QStringLiteral("widok.pdf"));
    Drukowanie().WybierzPlik = [&](QWidget*, bool pdf) {
        EXPECT_TRUE(pdf);
        return file;
    };
    QTimer::singleShot(0, [&] {
        TFDrukowanie& d = Drukowanie();
        d.CBFormat->setCurrentIndex(0);
        d.BDoPliku->click();
    });
    PrintBrowser(grid.get(), QStringLiteral("Kontrahenci"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Informacja"));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(120000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // Every row once, in the list's order, under the title and the captions.
    ASSERT_TRUE(out.startsWith(QStringLiteral("Kontrahenci"))) << out.left(200).toStdString();
    EXPECT_LT(out.indexOf(QStringLiteral("Miejscowość")), out.indexOf(QStringLiteral("Pozycja 00001")));
    static const QRegularExpression rowText(QStringLiteral("Łódź +Pozycja (\\d{5}) +(\\d+)"));
    int next = 1;
    for (auto it = rowText.globalMatch(out); it.hasNext();) {
        const auto match = it.next();
        ASSERT_EQ(match.captured(1).toInt(), next) << "after row " << next - 1;
        EXPECT_EQ(match.captured(2).toInt(), next);
        ++next;
    }
    EXPECT_EQ(next - 1, kRows);
    EXPECT_GT(out.count(u'\f'), 100);   // page by page
}

// "Anuluj" in the print's progress window while the PDF is being written
// (the event loop turns between the rows read): the part written is removed
// and nothing is reported.
TEST_P(PrintBrowserTest, AnulujWhileThePdfIsWrittenLeavesNoFileAndNoMessage)
{
    positions(10, 3000);
    const QString file = folder.filePath(QStringLiteral("anulowany.pdf"));
    Drukowanie().WybierzPlik = [&](QWidget*, bool) { return file; };
    QTimer::singleShot(0, [&] {
        TFDrukowanie& d = Drukowanie();
        d.CBFormat->setCurrentIndex(0);
        d.BDoPliku->click();
    });
    bool cancelled = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        auto* progress = grid->findChild<QProgressDialog*>();
        if (cancelled || !progress || !QFile::exists(file))
            return;
        cancelled = true;
        progress->cancel();
    });
    during.start(0);
    PrintBrowser(grid.get(), QStringLiteral("Kontrahenci"));
    during.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(messages.messages().isEmpty());
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(plikiWydruku(), 0);
}

// The preview of a long list shows one page at a time, read from the pages
// kept on disk; the progress window fills as the rows are read.
TEST_P(PrintBrowserTest, ThePreviewShowsAPageAtATimeAndTheProgressFills)
{
    positions(10, 1000);
    int maksimum = 0;
    int najdalej = 0;
    int stron = 0;
    QString etykieta, pierwsza, ostatnia, etykietaOstatniej;
    bool wstecz = true;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (auto* progress = grid->findChild<QProgressDialog*>(); progress && progress->maximum() > 0) {
            maksimum = progress->maximum();
            najdalej = std::max(najdalej, progress->value());
        }
        auto* podglad = qobject_cast<TFPodgladStron*>(QApplication::activeModalWidget());
        if (!podglad || !etykieta.isEmpty())
            return;
        etykieta = podglad->LStrona->text();
        pierwsza = podglad->Tekst->toPlainText().section(u'\n', 0, 0);
        wstecz = podglad->BPoprzednia->isEnabled();
        podglad->BOstatnia->click();
        stron = podglad->Biezaca() + 1;
        ostatnia = podglad->Tekst->toPlainText().section(u'\n', -1);
        etykietaOstatniej = podglad->LStrona->text();
        podglad->BZamknij->click();
    });
    during.start(0);
    QTimer::singleShot(0, [] { Drukowanie().BPodglad->click(); });
    PrintBrowser(grid.get(), QStringLiteral("Kontrahenci"));
    during.stop();
    const int linii = 4 + 1003;   // title, blank, captions, rule, rows
    const int naStronie = WierszyNaStronie(Drukowanie().Opcje());
    const int oczekiwanychStron = (linii + naStronie - 1) / naStronie;
    EXPECT_EQ(etykieta, QStringLiteral("Strona 1 z %1").arg(oczekiwanychStron));
    EXPECT_EQ(pierwsza, QStringLiteral("Kontrahenci"));
    EXPECT_FALSE(wstecz);
    EXPECT_EQ(stron, oczekiwanychStron);
    EXPECT_EQ(etykietaOstatniej, QStringLiteral("Strona %1 z %1").arg(oczekiwanychStron));
    EXPECT_TRUE(ostatnia.contains(QStringLiteral("Żabka"))) << ostatnia.toStdString();   // the list's last row
    EXPECT_EQ(maksimum, 1003);
    EXPECT_GE(najdalej, 768);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Every page of the preview, turned to in any order, is that page of the
// list's whole text: the title, the captions, the rule and the rows.
TEST_P(PrintBrowserTest, EveryPreviewPageIsThatPageOfTheWholeText)
{
    positions(10, 1000);
    QStringList tekst = TekstSiatki(*grid, QStringLiteral("Kontrahenci")).split(u'\n');
    tekst.removeLast();   // after the last line's end
    const int naStronie = WierszyNaStronie(Drukowanie().Opcje());
    const int stron = int((tekst.size() + naStronie - 1) / naStronie);
    ASSERT_GT(stron, 3);
    QStringList roznice;
    int pokazanych = 0;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        auto* podglad = qobject_cast<TFPodgladStron*>(QApplication::activeModalWidget());
        if (!podglad)
            return;
        during.stop();
        QList<int> kolejne{stron - 1, 0, stron / 2, stron / 2 - 1, 1, stron - 2};
        for (int i = 0; i < stron; ++i)
            kolejne << i;
        for (int i : kolejne) {
            podglad->PokazStrone(i);
            ++pokazanych;
            const QString oczekiwana = tekst.mid(qsizetype(i) * naStronie, naStronie).join(u'\n');
            if (podglad->Tekst->toPlainText() != oczekiwana)
                roznice << QStringLiteral("strona %1:\n%2\n---\n%3").arg(i + 1).arg(podglad->Tekst->toPlainText(),
                                                                             oczekiwana);
            if (podglad->LStrona->text() != QStringLiteral("Strona %1 z %2").arg(i + 1).arg(stron))
                roznice << podglad->LStrona->text();
        }
        podglad->BZamknij->click();
    });
    during.start(0);
    QTimer::singleShot(0, [] { Drukowanie().BPodglad->click(); });
    PrintBrowser(grid.get(), QStringLiteral("Kontrahenci"));
    EXPECT_EQ(pokazanych, stron + 6);
    EXPECT_TRUE(roznice.isEmpty()) << roznice.join(u'\n').toStdString();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(plikiWydruku(), 0);
}

// The preview of a long list shows its first page while the rest of the
// rows are still being read, the columns as wide as the rows so far; a page
// not read yet says so, "Drukuj" waits for the whole read, and once it is
// over every page is that page of the whole text, widened by the wide row
// read last.
TEST_P(PrintBrowserTest, ALongListsPreviewShowsItsFirstPageWhileTheRestIsRead)
{
    positions(10, 10000);
    edit().exec(QStringLiteral("insert into druk_rows (id, nazwa, miasto, kwota) values (?, ?, ?, ?)"),
                qx::db::Params(QVariantList{20000, QStringLiteral("Zzz kontrahent o bardzo długiej nazwie"),
                                            QStringLiteral("Łódź"), 1}));
    grid->RefreshIt();
    qint64 komorek = 0;
    grid->OnDrawCell = [&](const QModelIndex&, QPainter*, const QRect&, QString&) { ++komorek; };
    constexpr int kolumn = 3;
    const qint64 wierszy = counted();
    ASSERT_EQ(wierszy, 10004);

    struct {
        qint64 przeczytanych = -1;
        QString strona, etykieta, ostatnia;
        bool drukuj = true, postep = true;
    } wtedy;
    QString pierwszaPotem, ostatniaPotem, etykietaPotem;
    bool drukujPotem = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        auto* podglad = qobject_cast<TFPodgladStron*>(QApplication::activeModalWidget());
        if (!podglad)
            return;
        if (wtedy.przeczytanych < 0) {
            wtedy.przeczytanych = komorek / kolumn;
            wtedy.strona = podglad->Tekst->toPlainText();
            wtedy.etykieta = podglad->LStrona->text();
            wtedy.drukuj = podglad->BDrukuj->isEnabled();
            auto* progress = grid->findChild<QProgressDialog*>();
            wtedy.postep = progress && progress->isVisible();
            podglad->BOstatnia->click();
            wtedy.ostatnia = podglad->Tekst->toPlainText();
            return;
        }
        if (!podglad->BDrukuj->isEnabled())
            return;
        during.stop();
        drukujPotem = true;
        ostatniaPotem = podglad->Tekst->toPlainText();
        etykietaPotem = podglad->LStrona->text();
        podglad->BPierwsza->click();
        pierwszaPotem = podglad->Tekst->toPlainText();
        podglad->BZamknij->click();
    });
    during.start(0);
    QTimer::singleShot(0, [] { Drukowanie().BPodglad->click(); });
    PrintBrowser(grid.get(), QStringLiteral("Kontrahenci"));
    during.stop();
    const qint64 przeczytanych = komorek / kolumn;

    QStringList tekst = TekstSiatki(*grid, QStringLiteral("Kontrahenci")).split(u'\n');
    tekst.removeLast();
    const int naStronie = WierszyNaStronie(Drukowanie().Opcje());
    const int stron = int((tekst.size() + naStronie - 1) / naStronie);
    const QString pierwsza = tekst.mid(0, naStronie).join(u'\n');
    const QString ostatnia = tekst.mid(qsizetype(stron - 1) * naStronie).join(u'\n');

    EXPECT_EQ(przeczytanych, wierszy);   // read once, whole
    ASSERT_GE(wtedy.przeczytanych, naStronie);
    EXPECT_LT(wtedy.przeczytanych, wierszy);
    EXPECT_TRUE(wtedy.strona.startsWith(QStringLiteral("Kontrahenci\n\nMiejscowość  Nazwa")))
        << wtedy.strona.toStdString();
    EXPECT_NE(wtedy.strona, pierwsza);   // narrower: the wide row not read yet
    EXPECT_EQ(wtedy.etykieta, QStringLiteral("Strona 1 z %1").arg(stron));
    EXPECT_FALSE(wtedy.drukuj);
    EXPECT_FALSE(wtedy.postep);
    EXPECT_EQ(wtedy.ostatnia, QStringLiteral("Trwa przygotowanie wydruku. Proszę czekać ..."));
    EXPECT_TRUE(drukujPotem);
    EXPECT_EQ(etykietaPotem, QStringLiteral("Strona %1 z %1").arg(stron));
    EXPECT_EQ(ostatniaPotem, ostatnia);
    EXPECT_EQ(pierwszaPotem, pierwsza);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Closing the preview shown while the rows are read stops the read: the
// rest is not read, nothing is reported and no cells' file stays.
TEST_P(PrintBrowserTest, ClosingAPreviewShownWhileTheRowsAreReadStopsTheRead)
{
    positions(10, 10000);
    qint64 komorek = 0;
    grid->OnDrawCell = [&](const QModelIndex&, QPainter*, const QRect&, QString&) { ++komorek; };
    const qint64 wierszy = counted();
    ASSERT_EQ(wierszy, 10003);
    bool zamkniety = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        auto* podglad = qobject_cast<TFPodgladStron*>(QApplication::activeModalWidget());
        if (!podglad || zamkniety)
            return;
        zamkniety = true;
        podglad->BZamknij->click();
    });
    during.start(0);
    QTimer::singleShot(0, [] { Drukowanie().BPodglad->click(); });
    PrintBrowser(grid.get(), QStringLiteral("Kontrahenci"));
    during.stop();
    EXPECT_TRUE(zamkniety);
    EXPECT_LT(komorek / 3, wierszy);
    EXPECT_TRUE(messages.messages().isEmpty());
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(plikiWydruku(), 0);
}

// A list wider than a page across at the smallest font: every column of
// every row on some page, the pages turned across, the columns continued.
TEST_P(PrintBrowserTest, AWideListKeepsEveryColumnOnThePages)
{
    QStringList kolumny;
    for (int k = 1; k <= 12; ++k)
        kolumny << QStringLiteral("k%1 varchar(40)").arg(k);
    edit().exec(QStringLiteral("create table druk_szeroka (id integer primary key, %1)").arg(kolumny.join(u',')));
    QStringList nazwy;
    for (int k = 1; k <= 12; ++k)
        nazwy << QStringLiteral("k%1").arg(k);
    for (int id = 1; id <= 3; ++id) {
        QVariantList wartosci{id};
        for (int k = 1; k <= 12; ++k)
            wartosci << QStringLiteral("w%1k%2").arg(id).arg(k).leftJustified(22, u'x');
        edit().exec(QStringLiteral("insert into druk_szeroka (id, %1) values (?%2)")
                        .arg(nazwy.join(u','), QStringLiteral(", ?").repeated(12)),
                    qx::db::Params(wartosci));
    }
    TQXADODataSet szeroki;
    szeroki.SqlSource = QStringLiteral("select d.* from druk_szeroka d");
    szeroki.SqlMainID = QStringLiteral("d.id");
    szeroki.SqlOrder = QStringLiteral("d.id");
    TQXDBGrid siatka;
    siatka.SetDataSet(&szeroki);
    siatka.Init();
    for (int k = 1; k <= 12; ++k)
        siatka.Model()->SetCaption(QStringLiteral("k%1").arg(k), QStringLiteral("Kolumna %1").arg(k));
    siatka.horizontalHeader()->setSectionHidden(0, true);
    const LinieSzerokie linie = LinieSiatki(siatka, QStringLiteral("Szeroka"));
    EXPECT_GT(linie.szerokosc, 280);

    const QString file = folder.filePath(QStringLiteral("szeroka.pdf"));
    Drukowanie().WybierzPlik = [&](QWidget*, bool) { return file; };
    QTimer::singleShot(0, [&] {
        TFDrukowanie& d = Drukowanie();
        d.CBFormat->setCurrentIndex(0);
        d.BDoPliku->click();
    });
    PrintBrowser(&siatka, QStringLiteral("Szeroka"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Informacja"));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(out.contains(QStringLiteral("Kolumna %1").arg(k))) << k;
        for (int id = 1; id <= 3; ++id)
            EXPECT_TRUE(out.contains(QStringLiteral("w%1k%2").arg(id).arg(k).leftJustified(22, u'x')))
                << id << " " << k << "\n" << out.toStdString();
    }
    EXPECT_GE(out.count(u'\f'), 2);   // the columns continued on a page of their own
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString opis = QString::fromUtf8(info.readAllStandardOutput());
    static const QRegularExpression rozmiar(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+)"));
    const auto m = rozmiar.match(opis);
    ASSERT_TRUE(m.hasMatch()) << opis.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());   // across
}

INSTANTIATE_TEST_SUITE_P(Db, PrintBrowserTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
