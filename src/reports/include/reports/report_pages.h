// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/report_output.h"
#include <QStringList>
#include <memory>
#include <vector>

class QTemporaryFile;

// A report's lines kept page by page in a file of the run's private
// temporary folder: only where each page starts is held, so a preview of a
// million rows holds one page at a time. A page ends at a form feed or
// after its lines; the file goes with the object.
namespace qx {

// The pages a preview shows, each read when it is asked for.
class ZrodloStron {
public:
    virtual ~ZrodloStron() = default;
    virtual int Liczba() const = 0;
    // The pages made so far, the first ones: fewer than Liczba while the
    // report is still being read.
    virtual int Gotowych() const { return Liczba(); }
    // The lines of page i (0 the first); none outside or not made yet.
    virtual QStringList Strona(int i) const = 0;
    // Every line blank: nothing to show.
    virtual bool Pusty() const = 0;
};

class StronyRaportu : public ZrodloStron {
public:
    // Writes every line `linie` hands over (a form feed line ends the page
    // and is not kept). A line source that throws leaves no file.
    StronyRaportu(const ZrodloLinii& linie, int wierszyNaStronie);
    ~StronyRaportu();
    StronyRaportu(const StronyRaportu&) = delete;
    StronyRaportu& operator=(const StronyRaportu&) = delete;

    int Liczba() const override { return int(poczatki_.size()) - 1; }
    QStringList Strona(int i) const override;
    bool Pusty() const override { return pusty_; }

private:
    std::unique_ptr<QTemporaryFile> plik_;
    std::vector<qint64> poczatki_;   // each page's first byte, then the end
    bool pusty_ = true;
};

} // namespace qx
