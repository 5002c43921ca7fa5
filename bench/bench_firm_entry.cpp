// SPDX-License-Identifier: GPL-3.0-or-later
// Entering a book firm of 1,000,000 entries for the first time, as the
// firm choice does it: the program's main window with its hooks installed
// as main() installs them, the context switch posted to its event loop
// (TFMain::ZmienKontekst), the opening inventory's question answered
// "Anuluj" (its "don't ask" mark written), the art. 24d start month stored
// and its preparation left to the session's background worker. A 0 ms
// timer times the event loop; the first save (a new book entry through the
// program's ZapiszZapis, committed) is posted 0, 250 or 500 ms after the
// switch returns (save_after_ms), while the preparation may still run.
// Counters: the switch's time (entry_ms), the longest return to the loop
// from the click to the preparation's end (longest_return_ms), the save's
// time (save_ms) and whether the preparation was running when it started
// (save_during_preparation), the preparation's end (preparation_ms).
// BareFirmEntryReads: the reads of the switch (the SELECTs SQLite saw on
// the window's connection during a first entry, captured once) run by a
// bare forward-only QSqlQuery; on PostgreSQL (from QX_BENCH_READS) those
// of them that its dialect takes. One engine per run: QX_BENCH_ENGINE=SQLite or PostgreSQL.
#include "app/registration_windows.h"
#include "bench_book_window.h"
#include "bench_event_loop.h"
#include "bench_ratios.h"
#include "book/entry_form/save/entry_save.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/message_presenter.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "platform/db/connection.h"
#include "save_rows.h"
#include "shell/info/whats_new.h"
#include "shell/main_window.h"
#include "shell/notices/art24d.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 1'000'000;
constexpr int kFirm = 1;

// The user's answers: "Anuluj" to a question, OK to a message.
struct Uzytkownik : qx::MessagePresenter {
    Uzytkownik() : poprzedni(qx::setMessagePresenter(this)) {}
    ~Uzytkownik() override { qx::setMessagePresenter(poprzedni); }
    int show(const QString&, const QString&, int flags) override
    {
        ++pytania;
        return (flags & 0xF) == qx::MB_OK ? qx::IDOK : qx::IDCANCEL;
    }
    int pytania = 0;
    qx::MessagePresenter* poprzedni;
};

// The user closes a window the program shows modally (the news at the
// first start); counted, an entry should show none.
int zamknieteOkna = 0;
void zamykajOknaModalne()
{
    auto* t = new QTimer(qApp);
    QObject::connect(t, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ++zamknieteOkna;
            if (qEnvironmentVariableIsSet("QX_BENCH_SHOW_MODAL"))
                std::fprintf(stderr, "modal: %s \"%s\"\n", w->metaObject()->className(),
                             qPrintable(w->windowTitle()));
            w->close();
        }
    });
    t->start(20);
}

struct Fixture {
    std::shared_ptr<qx::db::Database> db;
    QStringList odczyty;   // the switch's reads, as SQLite ran them
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("wejscie.qxdb"),
                                       QStringLiteral("qx_bench_wejscie"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    qx::bench::KsiegaRoku2013(c, engine, kEntries);
    c.exec(QStringLiteral("UPDATE FIRMA SET NAZWA_PELNA = 'Firma sp. z o.o.', RV_MIESIAC_AKTUALNY = ?, "
                          "PLATNIK_VAT = 1, RV_HISTORIA = 1, RV_AUTO24D = 1, NIP = '123-456-78-90' WHERE ID_FIRMY = 1"),
           qx::db::Params(QVariantList{QDate(2013, 12, 1)}));
    c.exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA) VALUES (1, 'admin')"));
    // A book in use has no million rows of a fresh load in its write-ahead
    // log; left there, the first commit that checkpoints them (the entry's
    // own marks, a save) would pay for the load.
    if (engine == qx::db::Engine::SQLite)
        c.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return f;
}

// The firm's first entry again: no start month, no "don't ask" mark.
void jakPierwszeWejscie(qx::db::Connection& c)
{
    c.exec(QStringLiteral("DELETE FROM RV_USTAWIENIA_SYSTEMOWE WHERE IDFirmyUdzialowca = ? AND NazwaOpcji IN "
                          "('Miesiac24dPDOF', 'RemanentPrzyZmianieRoku')"),
           qx::db::Params(QVariantList{kFirm}));
}

void obracaj(int ms)
{
    QElapsedTimer z;
    z.start();
    while (z.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// The event loop turns until nothing of the last entry runs.
void doKonca()
{
    for (int i = 0; i < 60000 && qx::Przygotowanie24dTrwa(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

int sledz(unsigned, void* lista, void* p, void*)
{
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
    if (sql) {
        const QString s = QString::fromUtf8(sql).trimmed();
        if (s.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
            || s.startsWith(QLatin1String("with"), Qt::CaseInsensitive))
            static_cast<QStringList*>(lista)->append(s);
    }
    sqlite3_free(sql);
    return 0;
}

struct Wyniki {
    double wejscie = 0, zapis = 0, przygotowanie = 0, najdluzej = 0;
    bool zapisWTrakcie = false;
    int pytania = 0;
};

// One first entry from the program's context, with the save after it.
Wyniki wejdz(qx::TFMain& okno, int zwlokaZapisu)
{
    Wyniki w;
    auto& c = qx::DataM->EditConnection.Physical();
    Uzytkownik uzytkownik;
    QElapsedTimer zegar;
    bool wszedl = false, zapisano = false;
    qx::bench::LongestReturn petla;
    zegar.start();
    QTimer::singleShot(0, &okno, [&] {
        QElapsedTimer z;
        z.start();
        okno.ZmienKontekst(qx::KontekstFirmy, kFirm, true);
        w.wejscie = double(z.nsecsElapsed()) / 1e6;
        wszedl = true;
        QTimer::singleShot(zwlokaZapisu, &okno, [&] {
            w.zapisWTrakcie = qx::Przygotowanie24dTrwa();
            qx::book::WierszZapisu wiersz = qx::book::save_rows::sprzedaz(kFirm, 0, QStringLiteral("FV/WEJSCIE"));
            const QDate dzien(2013, 12, 16);
            wiersz.DataZapisu = wiersz.DataWystawieniaFaktury = wiersz.DataNaliczeniaVAT = dzien;
            wiersz.DataUzyskaniaPrzychodu = wiersz.DataPlatnosci = dzien;
            wiersz.TypVAT = 0;
            wiersz.KwotyStawek.clear();
            QElapsedTimer s;
            s.start();
            c.begin();
            const auto wynik = qx::book::ZapiszZapis(c, wiersz, qx::book::save_rows::opcjeSprzedazy());
            c.commit();
            w.zapis = double(s.nsecsElapsed()) / 1e6;
            if (wynik.NrKsiegi <= 0)
                std::abort();
            zapisano = true;
        });
    });
    for (int i = 0; i < 600000 && (!wszedl || !zapisano || qx::Przygotowanie24dTrwa()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    w.przygotowanie = double(zegar.nsecsElapsed()) / 1e6;
    w.najdluzej = petla.milliseconds();
    w.pytania = uzytkownik.pytania;
    return w;
}

void wyjdz(qx::TFMain& okno)
{
    doKonca();
    okno.ZmienKontekst(qx::KontekstProgramu, 0, false);
    jakPierwszeWejscie(qx::DataM->EditConnection.Physical());
    obracaj(200);
}

void firmEntry(benchmark::State& state, qx::TFMain* okno)
{
    Wyniki suma;
    int n = 0;
    int okna = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wyjdz(*okno);
        state.ResumeTiming();
        const int przed = zamknieteOkna;
        const Wyniki w = wejdz(*okno, int(state.range(0)));
        okna += zamknieteOkna - przed;
        state.SetIterationTime(w.wejscie / 1e3);
        suma.wejscie += w.wejscie;
        suma.zapis += w.zapis;
        suma.przygotowanie += w.przygotowanie;
        suma.najdluzej = std::max(suma.najdluzej, w.najdluzej);
        suma.zapisWTrakcie = suma.zapisWTrakcie || w.zapisWTrakcie;
        if (w.pytania != 1)
            state.SkipWithError("the opening inventory's question was not asked once");
        ++n;
    }
    state.counters["entry_ms"] = suma.wejscie / n;
    state.counters["save_ms"] = suma.zapis / n;
    state.counters["preparation_ms"] = suma.przygotowanie / n;
    state.counters["longest_return_ms"] = suma.najdluzej;
    state.counters["save_during_preparation"] = suma.zapisWTrakcie ? 1 : 0;
    state.counters["modal_windows"] = okna;
}

void bare(benchmark::State& state, Fixture* f)
{
    QSqlQuery q(f->db->connection(qx::db::LogicalConnection::Edit).qt());
    int uruchomione = 0;
    for (auto _ : state) {
        uruchomione = 0;
        for (const QString& s : f->odczyty) {
            q.setForwardOnly(true);
            if (!q.exec(s))
                continue;
            ++uruchomione;
            while (q.next())
                benchmark::DoNotOptimize(q.value(0));
            q.finish();
        }
    }
    state.counters["reads"] = uruchomione;
    state.counters["captured"] = f->odczyty.size();
}

// The switch's reads of a first entry (SQLite: from its trace; written
// to QX_BENCH_READS; PostgreSQL: read from there).
void zbierzOdczyty(qx::TFMain& okno, Fixture& f)
{
    const QString plik = qEnvironmentVariable("QX_BENCH_READS");
    auto& c = qx::DataM->EditConnection.Physical();
    if (c.engine() != qx::db::Engine::SQLite) {
        QFile in(plik);
        if (!plik.isEmpty() && in.open(QIODevice::ReadOnly))
            f.odczyty = QString::fromUtf8(in.readAll()).split(QStringLiteral("\n;;\n"), Qt::SkipEmptyParts);
        return;
    }
    sqlite3* uchwyt = *static_cast<sqlite3* const*>(c.qt().driver()->handle().constData());
    wyjdz(okno);
    Uzytkownik uzytkownik;
    sqlite3_trace_v2(uchwyt, SQLITE_TRACE_STMT, sledz, &f.odczyty);
    okno.ZmienKontekst(qx::KontekstFirmy, kFirm, true);
    sqlite3_trace_v2(uchwyt, 0, nullptr, nullptr);
    if (!plik.isEmpty()) {
        QFile out(plik);
        if (out.open(QIODevice::WriteOnly))
            out.write(f.odczyty.join(QStringLiteral("\n;;\n")).toUtf8());
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir domowy;
    // The user's settings and files in a folder of this run.
    qputenv("XDG_CONFIG_HOME", domowy.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", domowy.filePath(QStringLiteral("data")).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto silniki = qx::bench::benchEngines();
    if (silniki.size() != 1) {
        std::fprintf(stderr, "set QX_BENCH_ENGINE=SQLite or PostgreSQL\n");
        return 1;
    }
    const auto& [silnik, nazwa] = silniki.front();
    QTemporaryDir folder;

    qx::registerProgramWindows();
    auto okno = std::make_unique<qx::TFMain>();
    auto dm = std::make_unique<qx::TDataM>();
    qx::installProgramWindows(*okno, *dm);
    qx::UserIni.SetFileName(domowy.filePath(QStringLiteral("pelto.ini")));
    auto fixture = makeFixture(silnik, folder);
    dm->AttachSessionDatabase(fixture->db);
    qx::DataM = dm.get();
    qx::AktualnyUzytkownik.Id = 1;
    qx::AktualnyUzytkownik.Administrator = true;
    qx::ReadSystemOptions(*dm);
    okno->resize(1400, 900);
    okno->show();
    zamykajOknaModalne();
    // The news read at an earlier start.
    qx::ZapiszPrzeczytaneCoNowego(*dm);
    okno->ZmienKontekst(qx::KontekstProgramu, 0, false);
    obracaj(500);
    zbierzOdczyty(*okno, *fixture);

    benchmark::RegisterBenchmark((nazwa + "/FirmEntry").c_str(), firmEntry, okno.get())
        ->UseManualTime()
        ->Iterations(3)
        ->ArgName("save_after_ms")
        ->Arg(0)
        ->Arg(250)
        ->Arg(500)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((nazwa + "/BareFirmEntryReads").c_str(), bare, fixture.get())
        ->Unit(benchmark::kMillisecond);
    qx::bench::RatiosToBare reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    doKonca();
    okno.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qx::DataM = nullptr;
    dm.reset();
    fixture.reset();
    qx::UserIni.SetFileName(QString());
    return 0;
}
