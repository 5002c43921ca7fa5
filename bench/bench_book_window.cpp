// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own book list window (TFZapisKPVatB, bench_book_list_window.h)
// over one firm's book of QX_BENCH_ENTRIES entries (default 1,000,000) in one
// year, made by the program's schema: what the user waits for, driven by
// real mouse and key events with the event loop turning. A header click on
// "Kontrahent" (its index serves it), Ctrl+End, PgDn, the locator typed
// into the grid in that order and in the default date order (the keys, the
// window's typing pause, the row found), each until its result is shown and
// the screen painted (counted_ms until the count behind the scroll bar has
// landed too; first_ms the first action of the window, before any page it
// reads is held), and the sum panel's button, until the sum is shown. The
// counter longest_return_ms is the longest stretch away from the event loop,
// rss_kb the memory once the click has landed. Each stands beside its bare
// statement ("<name>/Bare") and a plain painted run of the same work
// ("<name>/BarePainted"): the same statement read into a plain model of
// texts under a plain QTableView of the grid's size and shown columns and
// painted (for the locator behind a plain line edit with the same typing
// pause; for the sum a plain line edit filled at a plain button's click).
// The window's other panels as their calls run: the yearly chart, the rate
// summary of one entry, the art. 24d preparation of the first entry into the
// firm. SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_book_list_window.h"
#include "bench_event_loop.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/browser.h"
#include "vat/rate_summary.h"
#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <limits>
#include <memory>
#include <optional>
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
// PgDn keys before the list is taken back to its top.
constexpr int kPageKeys = 100;

// What the plain references copy from the program's window: its list's
// statement parts and values, its shown columns in their visual order with
// their captions and widths, the grid's size.
struct KsztaltOkna {
    qx::TQXADODataSet ds;
    QStringList names, captions;
    QList<int> widths;
    QSize size;
};

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
    qx::db::Engine engine;
    std::optional<KsztaltOkna> ksztalt;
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

// The session's data module of the fixture, before a window is made.
struct DaneSesji {
    explicit DaneSesji(Fixture* f) { qx::DataM = f->dm.get(); }
};

// The program's window for one figure: opened as the menu opens it, its
// messages recorded instead of shown (their count a counter: a figure that
// met a message is suspect).
struct Okno {
    explicit Okno(Fixture* f) : dane(f)
    {
        okno.okno->activateWindow();
        okno.grid().setFocus();
        QCoreApplication::processEvents();
    }
    qx::TQXDBGrid& grid() const { return okno.grid(); }
    qx::book_browse_ui::TFZapisKPVatB& window() const { return *okno.okno; }
    // The logical index of a result column.
    int kolumna(const QString& nazwa) const
    {
        const QStringList nazwy = grid().Model()->ColumnNames();
        for (int i = 0; i < nazwy.size(); ++i)
            if (nazwy[i].compare(nazwa, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // Where a click on a column's caption lands; none when it is out of view.
    std::optional<QPoint> naglowek(int logical) const
    {
        const QHeaderView& h = *grid().horizontalHeader();
        const int x = h.sectionViewportPosition(logical);
        if (logical < 0 || x < 0 || x + h.sectionSize(logical) > h.viewport()->width())
            return std::nullopt;
        return QPoint(x + h.sectionSize(logical) / 2, h.viewport()->height() / 2);
    }
    void liczniki(benchmark::State& state) const
    {
        state.counters["messages"] = double(messages.messages().size());
    }
    DaneSesji dane;
    qx::RecordingPresenter messages;
    qx::bench::OknoKsiegi okno;
};

// The window's shape, taken from a window opened once per engine.
const KsztaltOkna& ksztalt(Fixture* f)
{
    if (!f->ksztalt) {
        const Okno w(f);
        KsztaltOkna k;
        k.ds = w.okno.ds();
        const QHeaderView& header = *w.grid().horizontalHeader();
        for (int v = 0; v < header.count(); ++v) {
            const int c = header.logicalIndex(v);
            if (w.grid().isColumnHidden(c))
                continue;
            k.names << w.grid().Model()->ColumnNames().value(c);
            k.captions << w.grid().Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            k.widths << w.grid().columnWidth(c);
        }
        k.size = w.grid().size();
        f->ksztalt = std::move(k);
    }
    return *f->ksztalt;
}

// The window's list in another order, from a value on where one is given
// (bound as ":od"): the window's own statement in that order, read by the
// index that serves it (a text by its case-blind key, as the list compares
// it; on SQLite the bound marked as the narrow one, as the list's seek
// marks it).
qx::TQXADODataSet ordered(Fixture* f, const QString& order, const QString& from, bool caseBlind)
{
    qx::TQXADODataSet ds = ksztalt(f).ds;
    if (!from.isEmpty()) {
        const bool sqlite = f->engine == qx::db::Engine::SQLite;
        QString bound = caseBlind ? qx::grid::CaseBlindKey(sqlite, order) + QStringLiteral(" >= ") +
                                        qx::grid::CaseBlindKey(sqlite, QStringLiteral(":od"))
                                  : order + QStringLiteral(" >= :od");
        if (sqlite)
            bound = QStringLiteral("likelihood(") + bound + QStringLiteral(", 0.001)");
        ds.SqlFilter = ds.SqlFilter.isEmpty() ? bound : u'(' + ds.SqlFilter + QStringLiteral(") and ") + bound;
        ds.Parameters.insert(QStringLiteral("od"), from);
    }
    ds.SqlOrder = order;
    return ds;
}

// The window's first page statement in that order, with its values.
std::pair<QString, qx::db::Params> orderedPage(Fixture* f, const QString& order, const QString& from, bool caseBlind)
{
    qx::TQXADODataSet ds = ordered(f, order, from, caseBlind);
    qx::BrowseModel page(ds);
    page.Open();
    return qx::bench::FirstPageStatement(page);
}

// That page as a bare statement.
void bareOrdered(benchmark::State& state, Fixture* f, QString order, QString from, bool caseBlind)
{
    qx::DataM = f->dm.get();
    const auto [sql, params] = orderedPage(f, order, from, caseBlind);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(reading(f), sql, params, kScreen));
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

// A plain QTableView of the grid's size, row and header heights, shown
// columns and their widths over a plain model of a statement's texts.
struct WidokZwykly {
    WidokZwykly(Fixture* f, const QString& sql, const qx::db::Params& params) : sql(sql), params(params)
    {
        const KsztaltOkna& k = ksztalt(f);
        std::vector<int> shown;
        {
            const qx::db::Result r = reading(f).exec(sql, params);
            for (const QString& name : k.names)
                shown.push_back(r.indexOf(name));
        }
        ok = std::count(shown.begin(), shown.end(), -1) == 0;
        model = std::make_unique<TekstyEkranu>(shown, k.captions);
        view.setWordWrap(false);
        view.verticalHeader()->setDefaultSectionSize(18);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->hide();
        view.horizontalHeader()->setFixedHeight(18);
        view.setModel(model.get());
        for (int c = 0; c < k.widths.size(); ++c)
            view.setColumnWidth(c, k.widths[c]);
        view.resize(k.size);
        view.show();
        widths = k.widths;
    }
    // What a run leaves wrong: none.
    const char* blad() const
    {
        if (!ok)
            return "a shown column not in the statement";
        for (int c = 0; c < widths.size(); ++c)
            if (view.columnWidth(c) != widths[c])
                return "the view lost the grid's widths";
        if (model->rowCount() < kScreen)
            return "short screen";
        return nullptr;
    }
    QString sql;
    qx::db::Params params;
    std::unique_ptr<TekstyEkranu> model;
    QTableView view;
    QList<int> widths;
    bool ok = false;
};

// The same bare statement as "<name>/Bare", its first screen read into the
// plain model under the plain view and painted as the window figures paint
// the grid: the window's work done the plainest way. read_ms is the time
// before the painting, as on the window figures.
void barePainted(benchmark::State& state, Fixture* f, QString order, QString from, bool caseBlind)
{
    qx::DataM = f->dm.get();
    const auto [sql, params] = orderedPage(f, order, from, caseBlind);
    WidokZwykly w(f, sql, params);
    double read = 0;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        w.model->Czytaj(reading(f), w.sql, w.params, kScreen);
        read += double(since.nsecsElapsed()) / 1e6;
        w.view.repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["read_ms"] = read / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["columns"] = double(w.widths.size());
    if (const char* b = w.blad())
        state.SkipWithError(b);
}

// What the user types into the locator at the n-th figure.
QString typed(bool byContractor, int n)
{
    return byContractor ? QStringLiteral("Kontrahent %1").arg((n * 7919) % 5000)
                        : QDate(2013, 1, 1).addDays((n * 97) % 365).toString(Qt::ISODate);
}

// The locator done plainly: the same keys typed into a plain line edit
// whose text, after the window's typing pause, is read as the bare page
// from it into the plain view, painted; timed from the first key to the
// screen painted.
void barePaintedTyped(benchmark::State& state, Fixture* f, bool byContractor)
{
    qx::DataM = f->dm.get();
    const QString order = byContractor ? QStringLiteral("kontrahent_nazwa") : QStringLiteral("data_zapisu");
    const auto [sql, params] = orderedPage(f, order, typed(byContractor, 0), byContractor);
    WidokZwykly w(f, sql, params);
    QLineEdit pole;
    pole.show();
    QTimer pauza;
    pauza.setSingleShot(true);
    pauza.setInterval(qx::TFBrowser::kLocatePauseMs);
    bool gotowe = false;
    QObject::connect(&pole, &QLineEdit::textChanged, &pauza, [&pauza] { pauza.start(); });
    QObject::connect(&pauza, &QTimer::timeout, &pole, [&] {
        w.params.named.insert(QStringLiteral("od"), pole.text());
        w.model->Czytaj(reading(f), w.sql, w.params, kScreen);
        gotowe = true;
    });
    qx::bench::LongestReturn watch;
    int n = 0;
    for (auto _ : state) {
        ++n;
        gotowe = false;
        QTest::keyClicks(&pole, typed(byContractor, n));
        while (!gotowe)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        w.view.repaint();
        state.PauseTiming();
        {
            const QSignalBlocker cisza(pole);
            pole.clear();
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["longest_return_ms"] = watch.milliseconds();
    if (const char* b = w.blad())
        state.SkipWithError(b);
}

// Turns the event loop until the grid shows its answer: nothing on its way;
// the count behind the scroll bar may still be.
void doPokazania(const qx::TQXDBGrid& grid)
{
    for (int i = 0; i < 600000 && grid.Busy(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double perIteration(double total, const benchmark::State& state)
{
    return total / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// A mouse click on the caption "Kontrahent", timed until the new order is
// shown and the screen painted; then (not timed) until the count behind
// the scroll bar has landed too (counted_ms, from the click) and a click
// back on "Data zapisu".
void headerClick(benchmark::State& state, Fixture* f)
{
    Okno w(f);
    qx::TQXDBGrid& grid = w.grid();
    QWidget* naglowki = grid.horizontalHeader()->viewport();
    const int kontrahent = w.kolumna(QStringLiteral("kontrahent_nazwa"));
    const int data = w.kolumna(QStringLiteral("data_zapisu"));
    const auto naKontrahenta = w.naglowek(kontrahent), naDate = w.naglowek(data);
    if (!naKontrahenta || !naDate) {
        state.SkipWithError("a caption out of view");
        return;
    }
    state.counters["rss_open_kb"] = double(residentKilobytes());
    qx::bench::LongestReturn watch;
    double counted = 0, read = 0, first = -1;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        QTest::mouseClick(naglowki, Qt::LeftButton, {}, *naKontrahenta);
        doPokazania(grid);
        read += double(since.nsecsElapsed()) / 1e6;
        grid.repaint();
        state.PauseTiming();
        first = first < 0 ? double(since.nsecsElapsed()) / 1e6 : first;
        qx::bench::DoWyladowania(grid);
        counted += double(since.nsecsElapsed()) / 1e6;
        state.counters["rss_kb"] = double(residentKilobytes());
        if (grid.horizontalHeader()->sortIndicatorSection() != kontrahent)
            state.SkipWithError("the click did not sort");
        QTest::mouseClick(naglowki, Qt::LeftButton, {}, *naDate);
        qx::bench::DoWyladowania(grid);
        QCoreApplication::processEvents();   // back to the loop, as after a click
        state.ResumeTiming();
    }
    state.counters["read_ms"] = perIteration(read, state);
    state.counters["counted_ms"] = perIteration(counted, state);
    state.counters["first_ms"] = first;
    state.counters["longest_return_ms"] = watch.milliseconds();
    w.liczniki(state);
}

// Ctrl+End on the grid, timed until the last row is current, shown and the
// screen painted; then (not timed) until the count has landed and Ctrl+Home
// back to the top.
void ctrlEnd(benchmark::State& state, Fixture* f)
{
    Okno w(f);
    qx::TQXDBGrid& grid = w.grid();
    qx::bench::LongestReturn watch;
    double read = 0, first = -1;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
        doPokazania(grid);
        read += double(since.nsecsElapsed()) / 1e6;
        grid.repaint();
        state.PauseTiming();
        first = first < 0 ? double(since.nsecsElapsed()) / 1e6 : first;
        qx::bench::DoWyladowania(grid);
        if (grid.currentIndex().row() != grid.Model()->rowCount() - 1)
            state.SkipWithError("Ctrl+End did not reach the last row");
        QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
        qx::bench::DoWyladowania(grid);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["read_ms"] = perIteration(read, state);
    state.counters["first_ms"] = first;
    state.counters["longest_return_ms"] = watch.milliseconds();
    w.liczniki(state);
}

// PgDn on the grid, a key a figure, timed until the screen is shown and
// painted; every kPageKeys keys (not timed) Ctrl+Home back to the top.
void pageDown(benchmark::State& state, Fixture* f)
{
    Okno w(f);
    qx::TQXDBGrid& grid = w.grid();
    qx::bench::LongestReturn watch;
    int keys = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const int before = grid.currentIndex().row();
        QTest::keyClick(&grid, Qt::Key_PageDown);
        doPokazania(grid);
        grid.repaint();
        state.PauseTiming();
        rows += grid.currentIndex().row() - before;
        if (++keys % kPageKeys == 0) {
            QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
            qx::bench::DoWyladowania(grid);
        }
        QCoreApplication::processEvents();   // back to the loop, as after a key
        state.ResumeTiming();
    }
    state.counters["rows_per_key"] = double(rows) / double(std::max(1, keys));
    state.counters["longest_return_ms"] = watch.milliseconds();
    if (rows <= 0)
        state.SkipWithError("PgDn did not move");
    w.liczniki(state);
}

// The date a date column's shown text gives, as the grid shows it or ISO.
QDate shownDate(const QString& text)
{
    for (const QString& format : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("yyyy-MM-dd")})
        if (const QDate d = QDate::fromString(text.left(10), format); d.isValid())
            return d;
    return {};
}

// The locator: a text typed into the grid key by key (the window's
// locator takes it and locates after its typing pause), timed from the
// first key until the grid stands on the row found and the screen is
// painted, in the order of "Kontrahent" (after its click) or in the default
// date order; then (not timed) until the count has landed. after_pause_ms
// is the part after the pause.
void locate(benchmark::State& state, Fixture* f, bool byContractor)
{
    Okno w(f);
    qx::TQXDBGrid& grid = w.grid();
    qx::TFBrowser& okno = w.window();
    const int kontrahent = w.kolumna(QStringLiteral("kontrahent_nazwa"));
    const int data = w.kolumna(QStringLiteral("data_zapisu"));
    if (byContractor) {
        const auto naKontrahenta = w.naglowek(kontrahent);
        if (!naKontrahenta) {
            state.SkipWithError("a caption out of view");
            return;
        }
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, *naKontrahenta);
        qx::bench::DoWyladowania(grid);
    }
    qx::bench::LongestReturn watch;
    int n = 0;
    double counted = 0, read = 0, afterPause = 0, first = -1;
    for (auto _ : state) {
        ++n;
        const QString text = typed(byContractor, n);
        QElapsedTimer since;
        since.start();
        QTest::keyClicks(&grid, text);
        const qint64 lastKey = since.nsecsElapsed();
        while (okno.LocateTimer.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 paused = since.nsecsElapsed();
        doPokazania(grid);
        read += double(since.nsecsElapsed()) / 1e6;
        grid.repaint();
        afterPause += double(since.nsecsElapsed() - paused) / 1e6;
        state.PauseTiming();
        first = first < 0 ? double(since.nsecsElapsed()) / 1e6 : first;
        state.counters["typing_ms"] = double(lastKey) / 1e6;
        // The row found: the contractor typed, or the first day at or after the date typed.
        const QModelIndex at = grid.currentIndex();
        const QString shown =
            grid.Model()->data(grid.Model()->index(at.row(), byContractor ? kontrahent : data)).toString();
        const bool found = byContractor ? shown.compare(text, Qt::CaseInsensitive) == 0
                                        : shownDate(shown) >= QDate::fromString(text, Qt::ISODate)
                                              && shownDate(shown) <= QDate::fromString(text, Qt::ISODate).addDays(7);
        if (okno.ELocate->text() != text || !found)
            state.SkipWithError("the locator did not find the row typed");
        qx::bench::DoWyladowania(grid);
        counted += double(since.nsecsElapsed()) / 1e6;
        {
            // Emptied as a click into the grid empties it: no search.
            const QSignalBlocker cisza(okno.ELocate);
            okno.ELocate->clear();
        }
        QCoreApplication::processEvents();   // back to the loop, as after a keystroke
        state.ResumeTiming();
    }
    state.counters["read_ms"] = read / double(std::max(1, n));
    state.counters["after_pause_ms"] = afterPause / double(std::max(1, n));
    state.counters["counted_ms"] = counted / double(std::max(1, n));
    state.counters["first_ms"] = first;
    state.counters["longest_return_ms"] = watch.milliseconds();
    w.liczniki(state);
}

// The sum panel's button clicked, timed until the sum is shown in the
// panel (the window reads a long list's sum on the session's background
// reader); then (not timed) clicked again to hide it.
void sumPanel(benchmark::State& state, Fixture* f)
{
    Okno w(f);
    auto& okno = w.window();
    if (okno.BShowSum->isChecked()) {
        QTest::mouseClick(okno.BShowSum, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    qx::bench::LongestReturn watch;
    bool counting = false;
    for (auto _ : state) {
        QTest::mouseClick(okno.BShowSum, Qt::LeftButton);
        counting = counting || okno.LSum->placeholderText() == QStringLiteral("Trwa liczenie ...");
        for (int i = 0; i < 600000 && okno.LSum->text().isEmpty(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        okno.LSum->repaint();
        state.PauseTiming();
        if (okno.LSum->text().isEmpty() || !okno.PSum->isVisible())
            state.SkipWithError("no sum shown");
        QTest::mouseClick(okno.BShowSum, Qt::LeftButton);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["background"] = counting ? 1 : 0;
    state.counters["longest_return_ms"] = watch.milliseconds();
    w.liczniki(state);
}

// Firm 1 and its year 2013, the bare statements' values.
const qx::db::Params& rokFirmy()
{
    static const qx::db::Params p(QVariantList{1, QDate(2013, 1, 1), QDate(2014, 1, 1)});
    return p;
}

// The bare sum with the same conditions.
const QString kSumaBare = QStringLiteral("select sum(KWOTA_ZAPISU) from RV_ZAPIS where ID_FIRMY_ABS = ? and "
                                         "KOLUMNA <> 0 and DATA_ZAPISU >= ? and DATA_ZAPISU < ?");

void bareSum(benchmark::State& state, Fixture* f)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(reading(f), kSumaBare, rokFirmy(), kAll));
}

// The same sum done plainly: a plain button whose click runs the bare sum
// and shows it in a plain line edit, painted.
void barePaintedSum(benchmark::State& state, Fixture* f)
{
    QWidget panel;
    auto* uklad = new QHBoxLayout(&panel);
    auto* przycisk = new QToolButton(&panel);
    auto* pole = new QLineEdit(&panel);
    pole->setReadOnly(true);
    uklad->addWidget(przycisk);
    uklad->addWidget(pole);
    QObject::connect(przycisk, &QToolButton::clicked, pole, [pole, f] {
        const qx::db::Result r = reading(f).exec(kSumaBare, rokFirmy());
        pole->setText(r.eof() ? QString() : r.value(0).toString());
    });
    panel.show();
    for (auto _ : state) {
        QTest::mouseClick(przycisk, Qt::LeftButton);
        for (int i = 0; i < 600000 && pole->text().isEmpty(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pole->repaint();
        state.PauseTiming();
        if (pole->text().isEmpty())
            state.SkipWithError("no sum shown");
        pole->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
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
        // A window figure opens its window once per run: a fixed count of
        // actions, so that the window is not made again to guess it.
        const auto window = [&add](const std::string& figure, auto run, int actions, auto... args) {
            add(figure, run, args...)->Iterations(actions);
        };
        add("BareListFirstScreen", [](benchmark::State& state, Fixture* f) {
            qx::DataM = f->dm.get();
            qx::TQXADODataSet ds = ksztalt(f).ds;
            qx::bench::RunFirstPageStatement(state, ds, reading(f), kScreen);
        });
        // Each window action beside its bare statement, read alone and
        // read and painted by a plain view.
        const auto addBare = [&add](const std::string& figure, const QString& order, const QString& from,
                                    bool caseBlind) {
            add(figure + "/Bare", bareOrdered, order, from, caseBlind);
            add(figure + "/BarePainted", barePainted, order, from, caseBlind);
        };
        window("WindowHeaderClickContractor", headerClick, 8);
        addBare("WindowHeaderClickContractor", QStringLiteral("kontrahent_nazwa"), QString(), true);
        window("WindowCtrlEnd", ctrlEnd, 8);
        addBare("WindowCtrlEnd", QStringLiteral("data_zapisu desc"), QString(), false);
        window("WindowPageDown", pageDown, 200);
        addBare("WindowPageDown", QStringLiteral("data_zapisu"), QDate(2013, 7, 1).toString(Qt::ISODate), false);
        // The locator's plain run types the same keys and waits the same pause.
        window("WindowLocateContractor", locate, 8, true);
        add("WindowLocateContractor/Bare", bareOrdered, QStringLiteral("kontrahent_nazwa"),
            QStringLiteral("Kontrahent 2500"), true);
        add("WindowLocateContractor/BarePainted", barePaintedTyped, true)->Iterations(8);
        window("WindowLocateDefaultOrder", locate, 8, false);
        add("WindowLocateDefaultOrder/Bare", bareOrdered, QStringLiteral("data_zapisu"),
            QDate(2013, 7, 1).toString(Qt::ISODate), false);
        add("WindowLocateDefaultOrder/BarePainted", barePaintedTyped, false)->Iterations(8);
        window("SumPanel", sumPanel, 8);
        add("SumPanel/Bare", bareSum);
        add("SumPanel/BarePainted", barePaintedSum);
        add("YearlyChart", yearlyChart);
        add("YearlyChart/Bare", bareChart);
        add("RateSummary", rateSummary);
        add("RateSummary/Bare", bareRates);
        add("FirstEntryIntoFirm", firstEntry);
    });
}
