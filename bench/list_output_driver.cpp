// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's "Drukuj widok" to a PDF, its print preview and its
// "Eksportuj Widok" to a CSV file, as the user runs them: the program's own
// book list window (TFZapisKPVatB, bench_book_list_window.h) over the
// kind-1 book of a firm-year of QX_BENCH_ROWS entries (default 1,000,000,
// made by the program's schema), opened and counted, its grid with the
// window's columns and cell hook, then PrintBrowser or ExportBrowser with
// the window's grid and title, their dialogs answered, their progress
// windows and the preview turned to its last page once it is whole. It
// prints the time, when the preview first showed a page, the longest return
// to the event loop and the process's peak memory; "bare" is the reference:
// the same statement with the same values read through the layer and every
// value written as text to a file; "barepdf" the reference of the print:
// the same statement read and its cells' texts (the grid's own formatting of
// each value, without the window's hook) painted into a PDF of the print's
// page, font and columns.
//
//   qx_list_output_driver fill    sqlite|pg           makes the book (kept)
//   qx_list_output_driver print   sqlite|pg FILE.pdf
//   qx_list_output_driver preview sqlite|pg
//   qx_list_output_driver export  sqlite|pg FILE.csv
//   qx_list_output_driver bare    sqlite|pg FILE.csv
//   qx_list_output_driver barepdf sqlite|pg FILE.pdf
//   qx_list_output_driver drop    sqlite|pg
//
// SQLite: the file /tmp/qx_bench_output_<rows>.qxdb; PostgreSQL: the
// database qx_bench_output_<rows> on the server named by QX_TEST_PG_HOST
// (QX_TEST_PG_PORT, QX_TEST_PG_USER).
#include "app/registration.h"
#include "bench_book_list_window.h"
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
#include "reports/report_output.h"
#include "schema/schema.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <ctime>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The preview's first page, then, once it is whole (its "Drukuj" enabled),
// its last, then closed, each a turn of the event loop of its own, as the
// user's clicks are; the time until it first showed a page goes to `shown`,
// until it was whole to `whole`.
void preview(qx::TQXDBGrid& grid, const QString& title, const QElapsedTimer& t, qint64& shown, qint64& whole)
{
    QTimer during;
    bool last = false;
    QObject::connect(&during, &QTimer::timeout, [&] {
        auto* podglad = qobject_cast<qx::TFPodgladStron*>(QApplication::activeModalWidget());
        if (!podglad)
            return;
        if (shown < 0) {
            shown = t.elapsed();
            std::fprintf(stderr, "%s at %lld ms, its first row: %s\n", qPrintable(podglad->LStrona->text()), shown,
                         qPrintable(podglad->Tekst->toPlainText().section(u'\n', 4, 4)));
        } else if (!podglad->BDrukuj->isEnabled()) {
            return;
        } else if (whole < 0) {
            whole = t.elapsed();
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
    qx::PrintBrowser(&grid, title);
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
// event loop, when it ended and how much of it the thread computed, to the
// standard error at the end.
class Stretches {
public:
    Stretches()
    {
        if (!qEnvironmentVariableIsSet("QX_BENCH_TRACE"))
            return;
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            const qint64 cpu = threadCpuMs();
            if (now - last_ >= 25)
                found_ += QStringLiteral("%1 ms at %2 ms, %3 ms of it on the processor\n")
                              .arg(now - last_)
                              .arg(now)
                              .arg(cpu - lastCpu_);
            last_ = now;
            lastCpu_ = cpu;
        });
        lastCpu_ = threadCpuMs();
        clock_.start();
        tick_.start(0);
    }
    ~Stretches() { std::fputs(qPrintable(found_), stderr); }

private:
    // The window's thread's own processor time: a stretch far longer than
    // it waited (the disk, the scheduler).
    static qint64 threadCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 lastCpu_ = 0;
    QString found_;
};

// The reference of the print: the same statement, the grid's visible
// columns in their order, each value's text as the grid formats it
// (BrowseModel::DisplayText, the window's hook left out); read once for the columns'
// widths (the captions' and the values', at most 60 characters) and once
// for each band of the columns that fit the page, each cell painted with
// QPainter at its column into a QPdfWriter of the print's page (A4, 15 mm
// margins, 300 dpi, the orientation and font size DopasujStrony gives the
// print's width, its line spacing), the title and captions above the rows.
qint64 barePdf(const qx::TQXADODataSet& ds, const qx::TQXDBGrid& grid, const QString& title, const QString& file)
{
    struct Column {
        int logical;
        QString caption;
        int width;
        int x = 0;
    };
    std::vector<Column> columns;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && !header->isSectionHidden(logical)) {
            const QString caption = grid.Model()->headerData(logical, Qt::Horizontal).toString().left(60);
            columns.push_back({logical, caption, int(caption.size())});
        }
    }
    qx::db::Connection& c = ds.ReadingConnection().Physical();
    const QString sql = ds.GetSQL(true);
    // Painting a million rows takes minutes: no statement time limit.
    constexpr int noTimeLimit = 0;
    qint64 rows = 0;
    const qx::BrowseModel& model = *grid.Model();
    for (auto r = c.exec(sql, ds.Params(), noTimeLimit); !r.eof(); r.next(), ++rows)
        for (Column& col : columns)
            col.width = std::max(
                col.width, int(std::min<qsizetype>(60, model.DisplayText(col.logical, r.value(col.logical)).size())));
    int width = 0;
    for (const Column& col : columns)
        width += (width > 0 ? 2 : 0) + col.width;
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    const qx::UkladStron u = qx::DopasujStrony(writer, 0, std::max(int(title.size()), width));
    QPainter painter(&writer);
    QFont font = qx::CzcionkaTekstuRaportu();
    font.setPointSizeF(u.punkty);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &writer);
    const double step = metrics.lineSpacing();
    const double advance = metrics.horizontalAdvance(u'M');
    const double height = writer.pageLayout().paintRectPixels(writer.logicalDpiX()).height();
    double y = 0;
    const auto next = [&] {
        if (y > 0 && y + step > height) {
            writer.newPage();
            y = 0;
        }
        y += step;
    };
    for (size_t from = 0; from < columns.size();) {
        size_t to = from + 1;
        int band = columns[from].width;
        while (to < columns.size() && (u.znakow <= 0 || band + 2 + columns[to].width <= u.znakow))
            band += 2 + columns[to++].width;
        if (from > 0) {
            writer.newPage();
            y = 0;
        }
        int x = 0;
        for (size_t i = from; i < to; ++i) {
            columns[i].x = x;
            x += columns[i].width + 2;
        }
        next();
        painter.drawText(QPointF(0, y - step + metrics.ascent()), title);
        next();
        next();
        for (size_t i = from; i < to; ++i)
            painter.drawText(QPointF(columns[i].x * advance, y - step + metrics.ascent()), columns[i].caption);
        next();
        for (auto r = c.exec(sql, ds.Params(), noTimeLimit); !r.eof(); r.next()) {
            next();
            for (size_t i = from; i < to; ++i) {
                const QString text = model.DisplayText(columns[i].logical, r.value(columns[i].logical)).left(60);
                if (!text.isEmpty())
                    painter.drawText(QPointF(columns[i].x * advance, y - step + metrics.ascent()), text);
            }
        }
        from = to;
    }
    painter.end();
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s fill|print|preview|export|bare|barepdf|drop sqlite|pg [FILE]\n", argv[0]);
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
        qx::bench::OknoKsiegi book;
        const QString title = book.okno->LBig->text();
        const qint64 opened = opening.elapsed();
        const long before = peakKilobytes();
        qint64 shown = -1;
        qint64 whole = -1;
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
                qx::PrintBrowser(&book.grid(), title);
            } else if (mode == QStringLiteral("preview")) {
                preview(book.grid(), title, t, shown, whole);
            } else if (mode == QStringLiteral("export")) {
                qx::SetExportFileOpener([](const QString&) {});
                qx::SetExportFileProvider(
                    [&file](QWidget*, const QString&) { return qx::ExportFileChoice{file, 1}; });
                result = qx::ExportBrowser(&book.grid(), title) ? 0 : 1;
            } else if (mode == QStringLiteral("bare")) {
                read = bare(book.ds(), file);
            } else if (mode == QStringLiteral("barepdf")) {
                read = barePdf(book.ds(), book.grid(), title, file);
            } else {
                return 2;
            }
            std::printf("%s %s: %d rows (%d counted, %d columns, %d shown), open and count %lld ms, %lld ms, "
                        "preview shown at %lld ms, whole at %lld ms, longest return %.1f ms, peak %ld kB "
                        "(%ld kB before), %lld bytes, %lld rows read bare, %lld messages\n",
                        argv[1], argv[2], rows, book.grid().Model()->rowCount(),
                        book.grid().Model()->columnCount(), book.visibleColumns(), opened,
                        t.elapsed(), shown, whole, watch.milliseconds(), peakKilobytes(), before,
                        file.isEmpty() ? 0 : QFile(file).size(), read, qint64(messages.messages().size()));
        }
    }
    qx::DataM = nullptr;
    return result;
}
