// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/zip_archive.h"
#include "core/errors/exception.h"
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <zip.h>

namespace qx {

namespace {

struct Zamknij {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archiwum = std::unique_ptr<zip_t, Zamknij>;

Archiwum otworz(const QString& plik, const QByteArray& haslo)
{
    int blad = 0;
    zip_t* z = zip_open(QFile::encodeName(plik).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &blad);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, blad);
        const QString opis = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw Exception(QStringLiteral("Nie można otworzyć archiwum ") + QDir::toNativeSeparators(plik)
                        + QStringLiteral(": ") + opis);
    }
    if (!haslo.isEmpty())
        zip_set_default_password(z, haslo.constData());
    return Archiwum(z);
}

[[noreturn]] void bladArchiwum(const QString& plik, zip_t* z)
{
    throw Exception(QStringLiteral("Błąd archiwum ") + QDir::toNativeSeparators(plik) + QStringLiteral(": ")
                    + QString::fromLocal8Bit(zip_strerror(z)));
}

// A stored name that stays below the base folder.
bool bezpiecznaNazwa(const QString& nazwa)
{
    const QString n = QString(nazwa).replace(u'\\', u'/');
    if (n.isEmpty() || n.startsWith(u'/') || (n.size() > 1 && n[1] == u':'))
        return false;
    for (const QString& czesc : n.split(u'/'))
        if (czesc == QStringLiteral(".."))
            return false;
    return true;
}

} // namespace

QString PobierzKomentarzArchiwumZip(const QString& plik, const QByteArray& haslo)
{
    Archiwum z = otworz(plik, haslo);
    int dlugosc = 0;
    const char* komentarz = zip_get_archive_comment(z.get(), &dlugosc, ZIP_FL_ENC_GUESS);
    return komentarz ? QString::fromUtf8(komentarz, dlugosc) : QString();
}

void RozpakujArchiwumZip(const QString& plik, const QString& folderBazowy, const QByteArray& haslo)
{
    Archiwum z = otworz(plik, haslo);
    const zip_int64_t ile = zip_get_num_entries(z.get(), 0);
    QStringList nazwy;
    for (zip_int64_t i = 0; i < ile; ++i) {
        const char* n = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!n)
            bladArchiwum(plik, z.get());
        const QString nazwa = QString::fromUtf8(n);
        if (!bezpiecznaNazwa(nazwa))
            throw Exception(QStringLiteral("Archiwum ") + QDir::toNativeSeparators(plik)
                            + QStringLiteral(" zawiera niedozwoloną ścieżkę: ") + nazwa);
        nazwy << QString(nazwa).replace(u'\\', u'/');
    }
    const QDir baza(folderBazowy);
    for (zip_int64_t i = 0; i < ile; ++i) {
        const QString cel = baza.filePath(nazwy[int(i)]);
        if (nazwy[int(i)].endsWith(u'/')) {
            QDir().mkpath(cel);
            continue;
        }
        QDir().mkpath(QFileInfo(cel).absolutePath());
        zip_file_t* f = zip_fopen_index(z.get(), zip_uint64_t(i), 0);
        if (!f)
            bladArchiwum(plik, z.get());
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> wpis(f, zip_fclose);
        QSaveFile wynik(cel);
        if (!wynik.open(QIODevice::WriteOnly))
            throw Exception(QStringLiteral("Błąd otwarcia pliku ") + QDir::toNativeSeparators(cel));
        char bufor[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(f, bufor, sizeof bufor)) > 0)
            wynik.write(bufor, n);
        if (n < 0)
            throw Exception(QStringLiteral("Błąd archiwum ") + QDir::toNativeSeparators(plik) + QStringLiteral(": ")
                            + QString::fromLocal8Bit(zip_file_strerror(f)));
        if (!wynik.commit())
            throw Exception(QStringLiteral("Błąd zapisu pliku ") + QDir::toNativeSeparators(cel));
    }
}

} // namespace qx
