// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_pages.h"
#include "reports/temp_files.h"
#include <QTemporaryFile>
#include <stdexcept>

namespace qx {

StronyRaportu::StronyRaportu(const ZrodloLinii& linie, int wierszyNaStronie)
    : plik_(std::make_unique<QTemporaryFile>(FolderTymczasowy() + QStringLiteral("podglad_XXXXXX.txt")))
{
    if (!plik_->open())
        throw std::runtime_error("Nie można utworzyć pliku podglądu wydruku");
    const int naStronie = std::max(1, wierszyNaStronie);
    qint64 pozycja = 0;
    int wStronie = 0;
    poczatki_.push_back(0);
    QByteArray bufor;
    const auto zamknijStrone = [&] {
        if (wStronie == 0)
            return;
        poczatki_.push_back(pozycja);
        wStronie = 0;
    };
    linie([&](const QString& l) {
        if (l == QLatin1String("\f")) {
            zamknijStrone();
            return;
        }
        if (wStronie == naStronie)
            zamknijStrone();
        if (pusty_ && !l.trimmed().isEmpty())
            pusty_ = false;
        const QByteArray b = l.toUtf8() + '\n';
        bufor += b;
        pozycja += b.size();
        ++wStronie;
        if (bufor.size() >= (1 << 16)) {
            if (plik_->write(bufor) != bufor.size())
                throw std::runtime_error("Nie można zapisać pliku podglądu wydruku");
            bufor.clear();
        }
    });
    if (!bufor.isEmpty() && plik_->write(bufor) != bufor.size())
        throw std::runtime_error("Nie można zapisać pliku podglądu wydruku");
    plik_->flush();
    zamknijStrone();
}

StronyRaportu::~StronyRaportu() = default;

QStringList StronyRaportu::Strona(int i) const
{
    if (i < 0 || i >= Liczba() || !plik_->seek(poczatki_[size_t(i)]))
        return {};
    QString tekst = QString::fromUtf8(plik_->read(poczatki_[size_t(i) + 1] - poczatki_[size_t(i)]));
    if (tekst.endsWith(u'\n'))
        tekst.chop(1);
    return tekst.split(u'\n');
}

} // namespace qx
