// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's "Drukuj widok" to a PDF, its print preview and its
// "Eksportuj Widok" to a CSV file, as the user runs them: a shown grid over
// the book list's query with its columns (the kind-1 list of a firm-year of
// QX_BENCH_ROWS entries, default 1,000,000, made by the program's schema),
// opened and counted as the window does, then PrintBrowser or
// ExportBrowser with their dialogs answered, their progress windows and the
// preview turned to its last page. It prints the time, the longest return
// to the event loop and the process's peak memory; "bare" is the reference:
// the same statement with the same values read through the layer and every
// value written as text to a file.
//
//   qx_list_output_driver fill    sqlite|pg           makes the book (kept)
//   qx_list_output_driver print   sqlite|pg FILE.pdf
//   qx_list_output_driver preview sqlite|pg
//   qx_list_output_driver export  sqlite|pg FILE.csv
//   qx_list_output_driver bare    sqlite|pg FILE.csv
//   qx_list_output_driver drop    sqlite|pg
//
// SQLite: the file /tmp/qx_bench_output_<rows>.qxdb; PostgreSQL: the
// database qx_bench_output_<rows> on the server named by QX_TEST_PG_HOST
// (QX_TEST_PG_PORT, QX_TEST_PG_USER).
#include "app/registration.h"
#include "bench_book_window.h"
#include "bench_event_loop.h"
#include "bench_profile.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "framework/export_browser.h"
#include "framework/grid/db_grid.h"
#include "platform/db/database.h"
#include "reports/drukowanie.h"
#include "reports/print_preview.h"
#include "reports/print_report.h"
#include "schema/schema.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

const QString kTitle = QStringLiteral("Księga przychodów i rozchodów");

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The preview's first page, then its last, then closed, each a turn of the
// event loop of its own, as the user's clicks are; the time until it first
// showed a page goes to `shown`.
void preview(qx::TQXDBGrid& grid, const QElapsedTimer& t, qint64& shown)
{
    QTimer during;
    bool last = false;
    QObject::connect(&during, &QTimer::timeout, [&] {
        auto* podglad = qobject_cast<qx::TFPodgladStron*>(QApplication::activeModalWidget());
        if (!podglad)
            return;
        if (shown < 0) {
            shown = t.elapsed();
        } else if (!last) {
            last = true;
            podglad->BOstatnia->click();
            std::fprintf(stderr, "%s, last line: %s\n", qPrintable(podglad->LStrona->text()),
                         qPrintable(podglad->Tekst->toPlainText().section(u'\n', -1)));
        } else {
            podglad->BZamknij->click();
        }
    });
    during.start(0);
    QTimer::singleShot(0, [] { qx::Drukowanie().BPodglad->click(); });
    qx::PrintBrowser(&grid, kTitle);
}

// The reference: the list's statement with its values, every value as text.
qint64 bare(const qx::TQXADODataSet& ds, const QString& file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    qint64 rows = 0;
    for (auto r = ds.ReadingConnection().Physical().exec(ds.GetSQL(true), ds.Params()); !r.eof(); r.next(), ++rows) {
        QString line;
        for (int i = 0; i < r.columnCount(); ++i) {
            if (i > 0)
                line += u';';
            line += r.value(i).toString();
        }
        line += QStringLiteral("\r\n");
        out.write(line.toUtf8());
    }
    return rows;
}

// With QX_BENCH_TRACE set, every stretch of 25 ms or more away from the
// event loop, when it ended, to the standard error at the end.
class Stretches {
public:
    Stretches()
    {
        if (!qEnvironmentVariableIsSet("QX_BENCH_TRACE"))
            return;
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            if (now - last_ >= 25)
                found_ += QStringLiteral("%1 ms at %2 ms\n").arg(now - last_).arg(now);
            last_ = now;
        });
        clock_.start();
        tick_.start(0);
    }
    ~Stretches() { std::fputs(qPrintable(found_), stderr); }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    QString found_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s fill|print|preview|export|bare|drop sqlite|pg [FILE]\n", argv[0]);
        return 2;
    }
    qx::registerProgramServices();
    const int rows = qEnvironmentVariableIsSet("QX_BENCH_ROWS") ? qEnvironmentVariableIntValue("QX_BENCH_ROWS")
                                                                : 1'000'000;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const auto engine = std::strcmp(argv[2], "sqlite") == 0 ? qx::db::Engine::SQLite : qx::db::Engine::PostgreSQL;
    const QString name = QStringLiteral("qx_bench_output_%1").arg(rows);
    QTemporaryDir folder;
    qx::db::OpenOptions options;
    auto profile = qx::bench::benchProfile(engine, folder, QString(), options);
    if (engine == qx::db::Engine::SQLite)
        profile.sqlitePath = QStringLiteral("/tmp/%1.qxdb").arg(name);
    if (mode == QStringLiteral("fill") || mode == QStringLiteral("drop")) {
        if (engine == qx::db::Engine::SQLite) {
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(profile.sqlitePath + QLatin1String(suffix));
        } else {
            auto admin = qx::db::Database::open(profile, options);
            admin->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("drop database if exists ") + name);
            if (mode == QStringLiteral("fill"))
                admin->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("create database ") + name);
        }
        if (mode == QStringLiteral("drop"))
            return 0;
    }
    if (engine == qx::db::Engine::PostgreSQL)
        profile.database = name;
    options.createIfMissing = mode == QStringLiteral("fill");
    std::shared_ptr<qx::db::Database> db = qx::schema::openDatabase(profile, options);
    if (mode == QStringLiteral("fill")) {
        qx::bench::KsiegaRoku2013(db->connection(qx::db::LogicalConnection::Edit), engine, rows);
        return 0;
    }
    const QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    qx::TDataM dm;
    dm.AttachSessionDatabase(db);
    qx::DataM = &dm;
    qx::RecordingPresenter messages;
    int result = 0;
    {
        QElapsedTimer opening;
        opening.start();
        qx::bench::SiatkaKsiegi book;
        const qint64 opened = opening.elapsed();
        const long before = peakKilobytes();
        qint64 shown = -1;
        qint64 read = -1;
        QElapsedTimer t;
        t.start();
        {
            qx::bench::LongestReturn watch;
            const Stretches stretches;
            if (mode == QStringLiteral("print")) {
                qx::Drukowanie().WybierzPlik = [&file](QWidget*, bool) { return file; };
                QTimer::singleShot(0, [] {
                    qx::Drukowanie().CBFormat->setCurrentIndex(0);
                    qx::Drukowanie().BDoPliku->click();
                });
                qx::PrintBrowser(&book.grid, kTitle);
            } else if (mode == QStringLiteral("preview")) {
                preview(book.grid, t, shown);
            } else if (mode == QStringLiteral("export")) {
                qx::SetExportFileOpener([](const QString&) {});
                qx::SetExportFileProvider(
                    [&file](QWidget*, const QString&) { return qx::ExportFileChoice{file, 1}; });
                result = qx::ExportBrowser(&book.grid, kTitle) ? 0 : 1;
            } else if (mode == QStringLiteral("bare")) {
                read = bare(book.ds, file);
            } else {
                return 2;
            }
            std::printf("%s %s: %d rows (%d counted, %d columns, %d shown), open and count %lld ms, %lld ms, "
                        "preview shown at %lld ms, longest return %.1f ms, peak %ld kB (%ld kB before), "
                        "%lld bytes, %lld rows read bare, %lld messages\n",
                        argv[1], argv[2], rows, book.grid.Model()->rowCount(),
                        book.grid.Model()->columnCount(), book.visibleColumns(), opened,
                        t.elapsed(), shown, watch.milliseconds(), peakKilobytes(), before,
                        file.isEmpty() ? 0 : QFile(file).size(), read, qint64(messages.messages().size()));
        }
    }
    qx::DataM = nullptr;
    return result;
}
