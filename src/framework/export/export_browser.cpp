// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/export_browser.h"

#include "core/common/cp1250.h"

#include "core/common/formatter.h"
#include "core/messages/messages.h"
#include "core/settings/ini_options.h"
#include "core/ui/application_exception.h"
#include "framework/grid/db_grid.h"
#include "framework/grid/export_lines.h"
#include "framework/grid/row_stream.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <sys/stat.h>

namespace qx {

namespace {

const QString kFiltrCsv = QStringLiteral("Pliki CSV (*.csv)");
const QString kFiltrXml = QStringLiteral("Pliki XML (*.xml)");
const QString kPostep = QStringLiteral("Trwa eksport. Proszę czekać ...");
const QString kArkuszStylu = QStringLiteral("exp_style.xsl");

std::optional<ExportFileChoice> saveBox(QWidget* parent, const QString& suggestedName)
{
    QFileDialog box(parent, QStringLiteral("Wybierz nazwę pliku"));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setNameFilters({kFiltrCsv, kFiltrXml});
    box.selectNameFilter(kFiltrCsv);
    // The suffix goes on before the dialog's overwrite question.
    box.setDefaultSuffix(QStringLiteral("csv"));
    QObject::connect(&box, &QFileDialog::filterSelected, &box, [&box](const QString& filter) {
        box.setDefaultSuffix(filter == kFiltrXml ? QStringLiteral("xml") : QStringLiteral("csv"));
    });
    box.selectFile(suggestedName);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return ExportFileChoice{box.selectedFiles().constFirst(), box.selectedNameFilter() == kFiltrXml ? 2 : 1};
}

void openWithDesktop(const QString& fileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

ExportFileProvider& fileProvider()
{
    static ExportFileProvider provider = saveBox;
    return provider;
}

std::function<void(const QString&)>& fileOpener()
{
    static std::function<void(const QString&)> opener = openWithDesktop;
    return opener;
}

[[noreturn]] void cannotWrite(const QString& fileName, const QString& error)
{
    throw std::runtime_error(QStringLiteral("Nie można zapisać pliku : %1\n%2")
                                 .arg(QDir::toNativeSeparators(fileName), error)
                                 .toStdString());
}

[[noreturn]] void cannotWrite(const QFile& file)
{
    cannotWrite(file.fileName(), file.errorString());
}

// One output file: lines in Windows-1250 ended by CR LF; every failed write
// throws, so a full disk is never reported as a successful export. The
// writes go on a thread of their own, a few batches behind at most: a disk
// that holds writes back (a large file, other programs' writes) holds that
// thread, and the window's thread waits for it only with its events
// turning. The file is emptied there too, before the first write.
class PlikEksportu {
public:
    PlikEksportu(const QString& fileName, Cp1250Unmapped unmapped)
        : fileName_(fileName), file_(fileName), unmapped_(unmapped)
    {
        // Emptied by the writer: a large file's blocks take long to free.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            cannotWrite(file_);
        writer_ = std::thread([this] { writeQueued(); });
    }
    ~PlikEksportu()
    {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        if (writer_.joinable())
            writer_.join();
    }
    PlikEksportu(const PlikEksportu&) = delete;
    PlikEksportu& operator=(const PlikEksportu&) = delete;

    void line(QStringView text)
    {
        QByteArray bytes = DoCp1250(text, unmapped_);
        bytes.append("\r\n");
        write(std::move(bytes));
    }
    // Lines already ended, many at once.
    void lines(QStringView text) { write(DoCp1250(text, unmapped_)); }
    // A write that failed so far is thrown here.
    void flush()
    {
        std::lock_guard lock(mutex_);
        throwFailure();
    }
    // Every line on the disk, the file closed. The writer closes it: closing
    // a large file just written over can wait for the file system to write
    // it out (80 ms for a million rows), which the window's thread waits
    // for with its events turning.
    void close()
    {
        waitUntil([this] { return queue_.empty() && !writing_; });
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        waitUntil([this] { return finished_; }, true);
        writer_.join();
        std::lock_guard lock(mutex_);
        throwFailure();
        if (!closeError_.isEmpty())
            cannotWrite(fileName_, closeError_);
    }

private:
    static constexpr size_t kQueued = 4;

    void write(QByteArray bytes)
    {
        if (bytes.isEmpty())
            return;
        waitUntil([this] { return queue_.size() < kQueued; });
        std::lock_guard lock(mutex_);
        throwFailure();
        queue_.push_back(std::move(bytes));
        changed_.notify_all();
    }
    // With the lock held.
    void throwFailure() const
    {
        if (failed_)
            cannotWrite(fileName_, failure_);
    }
    // Until ready, or a write failed (unless evenAfterFailure).
    template <class Ready>
    void waitUntil(const Ready& ready, bool evenAfterFailure = false)
    {
        std::unique_lock lock(mutex_);
        const auto done = [&] { return ready() || (failed_ && !evenAfterFailure); };
        while (!done()) {
            changed_.wait_for(lock, std::chrono::milliseconds(10));
            if (done() || !QCoreApplication::instance())
                continue;
            lock.unlock();
            QCoreApplication::processEvents();
            lock.lock();
        }
    }
    void writeQueued()
    {
        writeAll();
        file_.close();
        const QString error = file_.error() != QFileDevice::NoError ? file_.errorString() : QString();
        std::lock_guard lock(mutex_);
        closeError_ = error;
        finished_ = true;
        changed_.notify_all();
    }
    void writeAll()
    {
        // A pipe or a device has nothing to empty.
        const bool emptied = file_.isSequential() || file_.size() == 0 || file_.resize(0);
        std::unique_lock lock(mutex_);
        if (!emptied) {
            failed_ = true;
            failure_ = file_.errorString();
            changed_.notify_all();
            return;
        }
        for (;;) {
            changed_.wait(lock, [this] { return !queue_.empty() || closing_; });
            if (queue_.empty())
                return;
            const QByteArray bytes = std::move(queue_.front());
            queue_.pop_front();
            writing_ = true;
            lock.unlock();
            const bool written = file_.write(bytes) == bytes.size();
            const QString error = written ? QString() : file_.errorString();
            lock.lock();
            writing_ = false;
            if (!written) {
                failed_ = true;
                failure_ = error;
                queue_.clear();
            }
            changed_.notify_all();
        }
    }

    const QString fileName_;
    QFile file_;
    Cp1250Unmapped unmapped_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QByteArray> queue_;
    bool writing_ = false;
    bool closing_ = false;
    bool failed_ = false;
    bool finished_ = false;
    QString failure_;
    QString closeError_;
    std::thread writer_;
};

// The program's decimal separator is the CSV one while the rows are
// formatted; it is back when the block ends, also after an error.
class SeparatoryCsv {
public:
    SeparatoryCsv() : saved_(SeparatorDziesietny())
    {
        if (!OpcjeIni.CSVDecimalSeparator.isNull())
            UstawSeparatorDziesietny(OpcjeIni.CSVDecimalSeparator);
    }
    ~SeparatoryCsv() { UstawSeparatorDziesietny(saved_); }
    SeparatoryCsv(const SeparatoryCsv&) = delete;
    SeparatoryCsv& operator=(const SeparatoryCsv&) = delete;

private:
    QChar saved_;
};

// Between the batches of rows written: the rows so far; true stops the export.
using Postep = std::function<bool(int wierszy)>;

// false when stopped: the file is gone then.
bool exportRows(TQXDBGrid& grid, const QString& fileName, int format, const Postep& postep)
{
    const TQXADODataSet* source = grid.pGetDataSet();
    if (!source)
        throw std::logic_error("Lista nie ma zbioru danych do eksportu");

    PlikEksportu out(fileName, format == 1 ? Cp1250Unmapped::XmlReference : Cp1250Unmapped::Question);
    // A refused row, a failed write or a stop leaves no file behind (the
    // writer may still hold it: the name goes, the writer ends with out);
    // only a plain file goes, never a device or a link named for the export.
    struct Usun {
        const QString& nazwa;
        bool gotowe = false;
        ~Usun()
        {
            struct stat st {};
            if (!gotowe && ::lstat(QFile::encodeName(nazwa).constData(), &st) == 0 && S_ISREG(st.st_mode))
                QFile::remove(nazwa);
        }
    } usun{fileName};

    SeparatoryCsv separatory;
    if (format == 0) {
        out.line(grid.ExportRow(nullptr, 0, 0));
    } else {
        {
            PlikEksportu styl(QFileInfo(fileName).dir().filePath(kArkuszStylu), Cp1250Unmapped::XmlReference);
            for (const QString& l : grid.ExportRow(nullptr, 1, 1).split(u'\n'))
                styl.line(l);
            styl.close();
        }
        out.line(u"<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>");
        out.line(u"<?xml-stylesheet type=\"text/xsl\" href=\"exp_style.xsl\"?>");
        out.line(u"<ROOT>");
    }
    out.flush();
    // The dataset's SQL as it stands now (filter and order); its columns
    // are the list's.
    // The rows' lines gather into one text, written a batch at a time.
    const ExportLines lines(grid, format);
    QString pending;
    const auto writePending = [&] {
        out.lines(pending);
        pending.clear();
    };
    int wierszy = 0;
    const bool whole = StreamRows(
        source->ReadingConnection(), source->GetSQL(true), source->Params(),
        [&](const QVariantList& values) {
            lines.Append(pending, values, wierszy + 1);
            pending.append(u"\r\n");
            ++wierszy;
            if (pending.size() >= (1 << 16))
                writePending();
            return true;
        },
        [&] {
            writePending();
            out.flush();
            return postep && postep(wierszy);
        });
    if (!whole)
        return false;
    writePending();
    if (format == 1)
        out.line(u"</ROOT>");
    out.close();
    usun.gotowe = true;
    return true;
}

} // namespace

void SetExportFileProvider(ExportFileProvider provider)
{
    fileProvider() = provider ? std::move(provider) : ExportFileProvider(saveBox);
}

void SetExportFileOpener(std::function<void(const QString& fileName)> opener)
{
    fileOpener() = opener ? std::move(opener) : std::function<void(const QString&)>(openWithDesktop);
}

void ExportGridRows(TQXDBGrid& grid, const QString& fileName, int format)
{
    exportRows(grid, fileName, format, {});
}

bool ExportBrowser(TQXDBGrid* grid, const QString& title)
{
    if (!grid)
        return false;
    QString suggested = title;
    if (suggested.endsWith(u'.'))
        suggested.chop(1);

    const std::optional<ExportFileChoice> choice = fileProvider()(grid->window(), suggested);
    if (!choice || choice->fileName.isEmpty())
        return false;
    const int format = choice->filterIndex == 2 ? 1 : 0;
    QString fileName = choice->fileName;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += format == 0 ? QStringLiteral(".csv") : QStringLiteral(".xml");

    grid->viewport()->update();
    // The rows counted by the list give the bar its measure; without them it
    // only shows the export is working.
    const BrowseModel* model = grid->Model();
    const int wszystkie = model && model->RowsCounted() ? model->rowCount() : 0;
    QProgressDialog progress(kPostep, QStringLiteral("Anuluj"), 0, wszystkie, grid->window());
    progress.setWindowTitle(QStringLiteral("Eksport"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.show();
    QApplication::processEvents();
    try {
        const bool caly = exportRows(*grid, fileName, format, [&progress, wszystkie](int wierszy) {
            if (wszystkie > 0)
                progress.setValue(std::min(wierszy, wszystkie));
            return progress.wasCanceled();
        });
        if (!caly)
            return false;   // cancelled: no file is left
    } catch (const std::exception& e) {
        progress.hide();
        ApplicationException(e);
        return false;
    }
    progress.hide();

    if (OpcjeIni.CSVOtworz)
        fileOpener()(fileName);
    else
        PokazKomunikat(QStringLiteral("Dokonano pomyślnego eskportu do pliku : ") + fileName,
                       QStringLiteral("Informacja"), MB_ICONINFORMATION);
    return true;
}

} // namespace qx
