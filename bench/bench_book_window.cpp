// SPDX-License-Identifier: GPL-3.0-or-later
// The book list window over one firm's book of QX_BENCH_ENTRIES entries
// (default 1,000,000) in one year, made by the program's schema: what the
// user waits for on a shown grid with its event loop turning (a header
// click on "Kontrahent", which its index serves, the locator in that order
// and in the default date order, each until its result is shown and the
// screen painted, counted_ms until the count behind the scroll bar has
// landed too; the counter longest_return_ms is the longest stretch away
// from the event loop, rss_kb the memory once the click has landed),
// and the window's panels as their calls run: the sum panel, the yearly
// chart, the rate summary of one entry, the art. 24d preparation of the
// first entry into the firm. Each stands beside its own bare run of the
// same work where one exists ("<name>/Bare"), else beside the list's own
// first-page statement. The three grid actions stand beside a painted bare
// run too ("<name>/BarePainted"): the same bare statement read into a plain
// model of texts, reset under a plain QTableView of the grid's size and
// shown columns and painted the same way, so that the ratio to it is what
// the window adds to reading and painting a screen. SQLite always;
// PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_book_window.h"
#include "bench_event_loop.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "book_browse/book_list/book_list.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "vat/rate_summary.h"
#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const int kEntries = qEnvironmentVariableIntValue("QX_BENCH_ENTRIES") > 0
                         ? qEnvironmentVariableIntValue("QX_BENCH_ENTRIES")
                         : 1'000'000;
constexpr int kScreen = 100;
constexpr int kAll = std::numeric_limits<int>::max();

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
    qx::db::Engine engine;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->engine = engine;
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("okno_ksiegi.qxdb"),
                                       QStringLiteral("qx_bench_okno_ksiegi"));
    qx::bench::KsiegaRoku2013(f->db->connection(qx::db::LogicalConnection::Edit), engine, kEntries);
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

qx::db::Connection& reading(Fixture* f)
{
    return f->db->connection(qx::db::LogicalConnection::Browse);
}

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The list's own first-page statement with its values.
void bareFirstPage(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::bench::SiatkaKsiegi window;
    qx::bench::RunFirstPageStatement(state, window.ds, reading(f), kScreen);
}

// The list's first page in another order, from a value on where one is
// given: the list's own statement in that order, read by the index that
// serves it (a text by its case-blind key, as the list compares it; on
// SQLite the bound marked as the narrow one, as the list's seek marks it).
void ordered(qx::TQXADODataSet& ds, Fixture* f, const QString& order, const QString& from, bool caseBlind)
{
    const bool sqlite = f->engine == qx::db::Engine::SQLite;
    if (from.isEmpty()) {
        qx::bench::ListaKsiegi(ds, 1, 2013);
    } else {
        QString bound = caseBlind ? qx::grid::CaseBlindKey(sqlite, order) + QStringLiteral(" >= ") +
                                        qx::grid::CaseBlindKey(sqlite, QStringLiteral(":od"))
                                  : order + QStringLiteral(" >= :od");
        if (sqlite)
            bound = QStringLiteral("likelihood(") + bound + QStringLiteral(", 0.001)");
        qx::bench::ListaKsiegi(ds, 1, 2013, bound, {{QStringLiteral("od"), from}});
    }
    ds.SqlOrder = order;
}

// That page as a bare statement.
void bareOrdered(benchmark::State& state, Fixture* f, QString order, QString from, bool caseBlind)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    ordered(ds, f, order, from, caseBlind);
    qx::bench::RunFirstPageStatement(state, ds, reading(f), kScreen);
}

// A first screen's display texts as a plain model: every value of a row
// read as text, as BareFirstScreen reads it, the columns given by their
// place in the statement's row shown.
class TekstyEkranu final : public QAbstractTableModel {
public:
    TekstyEkranu(std::vector<int> shown, QStringList captions) : shown_(std::move(shown)), captions_(std::move(captions))
    {
    }
    // The statement's first `rows` rows read, every row fetched, the model
    // reset over them.
    void Czytaj(qx::db::Connection& c, const QString& sql, const qx::db::Params& params, int rows)
    {
        std::vector<QString> texts;
        int row = 0, width = 0;
        for (auto r = c.exec(sql, params); !r.eof(); r.next(), ++row) {
            width = r.columnCount();
            for (int i = 0; i < width; ++i) {
                const QVariant v = r.value(i);
                if (row < rows)
                    texts.push_back(v.toString());
            }
        }
        beginResetModel();
        texts_.swap(texts);
        width_ = width;
        rows_ = std::min(row, rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(shown_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return texts_[std::size_t(index.row()) * std::size_t(width_) + std::size_t(shown_[index.column()])];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return captions_.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<int> shown_;
    QStringList captions_;
    std::vector<QString> texts_;
    int width_ = 0;
    int rows_ = 0;
};

// The same bare statement as "<name>/Bare", its first screen read into a
// plain model reset under a plain QTableView of the grid's size, row and
// header heights, shown columns and their widths, and painted as the window
// figures paint the grid: the window's work done the plainest way.
// read_ms is the time before the painting, as on the window figures.
void barePainted(benchmark::State& state, Fixture* f, QString order, QString from, bool caseBlind)
{
    qx::DataM = f->dm.get();
    QStringList names, captions;
    QList<int> widths;
    {
        const qx::bench::SiatkaKsiegi window;
        const QHeaderView& header = *window.grid.horizontalHeader();
        for (int v = 0; v < header.count(); ++v) {
            const int c = header.logicalIndex(v);
            if (window.grid.isColumnHidden(c))
                continue;
            names << window.grid.Model()->ColumnNames().value(c);
            captions << window.grid.Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            widths << window.grid.columnWidth(c);
        }
    }
    qx::TQXADODataSet ds;
    ordered(ds, f, order, from, caseBlind);
    qx::BrowseModel page(ds);
    page.Open();
    const auto [sql, params] = qx::bench::FirstPageStatement(page);
    std::vector<int> shown;
    {
        const qx::db::Result r = reading(f).exec(sql, params);
        for (const QString& name : names)
            shown.push_back(r.indexOf(name));
    }
    if (std::count(shown.begin(), shown.end(), -1) > 0) {
        state.SkipWithError("a shown column not in the statement");
        return;
    }
    TekstyEkranu model(shown, captions);
    QTableView view;
    view.setWordWrap(false);
    view.verticalHeader()->setDefaultSectionSize(18);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setFixedHeight(18);
    view.setModel(&model);
    for (int c = 0; c < widths.size(); ++c)
        view.setColumnWidth(c, widths[c]);
    view.resize(1400, 700);
    view.show();
    double read = 0;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        model.Czytaj(reading(f), sql, params, kScreen);
        read += double(since.nsecsElapsed()) / 1e6;
        view.repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["read_ms"] = read / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["columns"] = double(widths.size());
    for (int c = 0; c < widths.size(); ++c)
        if (view.columnWidth(c) != widths[c])
            state.SkipWithError("the view lost the grid's widths");
    if (model.rowCount() < kScreen)
        state.SkipWithError("short screen");
}

// Turns the event loop until the grid shows its answer: nothing on its way;
// the count behind the scroll bar may still be.
void doPokazania(const qx::TQXDBGrid& grid)
{
    for (int i = 0; i < 600000 && grid.Busy(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A header click on "Kontrahent", timed until the new order is shown and
// the screen painted; then (not timed) until the count behind the scroll bar
// has landed too (counted_ms, from the click) and the click back on the date.
void headerClick(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::bench::SiatkaKsiegi window;
    qx::TQXDBGrid& grid = window.grid;
    const int kontrahent = window.kolumna(QStringLiteral("kontrahent_nazwa"));
    const int data = window.kolumna(QStringLiteral("data_zapisu"));
    state.counters["rss_open_kb"] = double(residentKilobytes());
    qx::bench::LongestReturn watch;
    double counted = 0, read = 0;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        grid.horizontalHeader()->setSortIndicator(kontrahent, Qt::AscendingOrder);
        doPokazania(grid);
        read += double(since.nsecsElapsed()) / 1e6;
        grid.repaint();
        state.PauseTiming();
        qx::bench::DoWyladowania(grid);
        counted += double(since.nsecsElapsed()) / 1e6;
        state.counters["rss_kb"] = double(residentKilobytes());
        grid.horizontalHeader()->setSortIndicator(data, Qt::AscendingOrder);
        qx::bench::DoWyladowania(grid);
        QCoreApplication::processEvents();   // back to the loop, as after a click
        state.ResumeTiming();
    }
    state.counters["read_ms"] = read / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["counted_ms"] = counted / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["longest_return_ms"] = watch.milliseconds();
}

// The locator: a typed text located, timed until the grid stands on it and
// the screen is painted, in the order of "Kontrahent" (after its click) or
// in the default date order; then (not timed) until the count has landed.
void locate(benchmark::State& state, Fixture* f, bool byContractor)
{
    qx::DataM = f->dm.get();
    qx::bench::SiatkaKsiegi window;
    qx::TQXDBGrid& grid = window.grid;
    if (byContractor) {
        grid.horizontalHeader()->setSortIndicator(window.kolumna(QStringLiteral("kontrahent_nazwa")),
                                                  Qt::AscendingOrder);
        qx::bench::DoWyladowania(grid);
    }
    qx::bench::LongestReturn watch;
    int n = 0;
    double counted = 0, read = 0;
    for (auto _ : state) {
        ++n;
        QElapsedTimer since;
        since.start();
        grid.LocateLater(byContractor ? QStringLiteral("Kontrahent %1").arg((n * 7919) % 5000)
                                      : QDate(2013, 1, 1).addDays((n * 97) % 365).toString(Qt::ISODate));
        doPokazania(grid);
        read += double(since.nsecsElapsed()) / 1e6;
        grid.repaint();
        state.PauseTiming();
        qx::bench::DoWyladowania(grid);
        counted += double(since.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();   // back to the loop, as after a keystroke
        state.ResumeTiming();
    }
    state.counters["read_ms"] = read / double(std::max(1, n));
    state.counters["counted_ms"] = counted / double(std::max(1, n));
    state.counters["longest_return_ms"] = watch.milliseconds();
}

// The sum panel at a reload: the sum over the rows the list shows.
void sumPanel(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::bench::SiatkaKsiegi window;
    const qx::TQXADODataSet& ds = window.ds;
    const QString sql = qx::book_browse::ZapytanieSumyListyKsiegi(
        1, ds.SqlMainJoin, ds.SqlJoin, ds.SqlMainFilter, ds.SqlFilter, f->engine == qx::db::Engine::SQLite);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::book_browse::SumaListyKsiegi(reading(f), sql, ds.Params()).raw());
}

const qx::db::Params& rokFirmy()
{
    static const qx::db::Params p(QVariantList{1, QDate(2013, 1, 1), QDate(2014, 1, 1)});
    return p;
}

void bareSum(benchmark::State& state, Fixture* f)
{
    const QString sql = QStringLiteral("select sum(KWOTA_ZAPISU) from RV_ZAPIS where ID_FIRMY_ABS = ? and "
                                       "KOLUMNA <> 0 and DATA_ZAPISU >= ? and DATA_ZAPISU < ?");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(reading(f), sql, rokFirmy(), kAll));
}

// The yearly chart of the book: every month of the year.
void yearlyChart(benchmark::State& state, Fixture* f)
{
    qx::TConnection c(qx::db::LogicalConnection::Browse);
    c.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    for (auto _ : state) {
        qint64 n = 0;
        for (auto r = c.Execute(QStringLiteral("exec RV_XW_RozliczenieRoczne 1,2013,4095")); !r.eof(); r.next())
            for (int i = 0; i < r.columnCount(); ++i)
                n += r.value(i).toString().size();
        benchmark::DoNotOptimize(n);
    }
}

// The same sums by month and column in one grouped statement.
void bareChart(benchmark::State& state, Fixture* f)
{
    const QString miesiac = f->engine == qx::db::Engine::SQLite ? QStringLiteral("strftime('%m', DATA_ZAPISU)")
                                                                : QStringLiteral("extract(month from DATA_ZAPISU)");
    const QString sql = QStringLiteral("select %1, KOLUMNA, sum(WARTOSC_KOLUMNY1) from RV_ZAPIS where ID_FIRMY = ? "
                                       "and DATA_ZAPISU >= ? and DATA_ZAPISU < ? group by %1, KOLUMNA")
                            .arg(miesiac);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(reading(f), sql, rokFirmy(), kAll));
}

// The rate summary of the entry the list stands on (one in the middle).
void rateSummary(benchmark::State& state, Fixture* f)
{
    qx::TConnection c(qx::db::LogicalConnection::Edit);
    c.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    const QString id = QString::number(kEntries / 2 + 1);
    for (auto _ : state) {
        auto r = c.Execute(QStringLiteral("exec RV_StawkiZapisu ?"), qx::db::Params(QVariantList{id}));
        benchmark::DoNotOptimize(qx::vat::CzytajPodsumowanie(r).Stawki.size());
    }
}

// The entry's rate columns read by its key.
void bareRates(benchmark::State& state, Fixture* f)
{
    const qx::db::Params id(QVariantList{kEntries / 2 + 1});
    const QString sql = QStringLiteral("select N23, V23, N8, V8, N5, V5, N0, NZW, NNP, KWOTA_ZAPISU from RV_ZAPIS "
                                       "where ID = ?");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(reading(f), sql, id, kAll));
}

// The art. 24d preparation run at the first entry into the firm.
void firstEntry(benchmark::State& state, Fixture* f)
{
    qx::TConnection c(qx::db::LogicalConnection::Edit);
    c.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    for (auto _ : state)
        c.Execute(QStringLiteral("exec RV_24D_PREPARE_ForFirma ?"), qx::db::Params(QVariantList{1}));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        const auto add = [&name, f](const std::string& figure, auto run, auto... args) {
            return benchmark::RegisterBenchmark((name + "/" + figure).c_str(), run, f, args...)
                ->Unit(benchmark::kMillisecond);
        };
        add("BareListFirstScreen", bareFirstPage);
        // Each window action beside its bare statement, read alone and
        // read and painted by a plain view.
        const auto addBare = [&add](const std::string& figure, const QString& order, const QString& from,
                                    bool caseBlind) {
            add(figure + "/Bare", bareOrdered, order, from, caseBlind);
            add(figure + "/BarePainted", barePainted, order, from, caseBlind);
        };
        add("WindowHeaderClickContractor", headerClick);
        addBare("WindowHeaderClickContractor", QStringLiteral("kontrahent_nazwa"), QString(), true);
        add("WindowLocateContractor", locate, true);
        addBare("WindowLocateContractor", QStringLiteral("kontrahent_nazwa"), QStringLiteral("Kontrahent 2500"), true);
        add("WindowLocateDefaultOrder", locate, false);
        addBare("WindowLocateDefaultOrder", QStringLiteral("data_zapisu"), QDate(2013, 7, 1).toString(Qt::ISODate),
                false);
        add("SumPanel", sumPanel);
        add("SumPanel/Bare", bareSum);
        add("YearlyChart", yearlyChart);
        add("YearlyChart/Bare", bareChart);
        add("RateSummary", rateSummary);
        add("RateSummary/Bare", bareRates);
        add("FirstEntryIntoFirm", firstEntry);
    });
}
