// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/container.h"
#include "deflate_source.h"

#include "core/errors/windows_errors.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <cerrno>
#include <memory>
#include <unistd.h>
#include <zip.h>

namespace qx::archive {

namespace {

const QByteArray kMagia = QByteArrayLiteral("QXPAPE01");
constexpr qint64 kBlok = 1 << 20;
constexpr quint32 kNajdluzszyNaglowek = 1 << 20;

[[noreturn]] void blad(const QString& komunikat)
{
    throw BladArchiwizatora(komunikat);
}

[[noreturn]] void bladPliku(const QString& komunikat, const QString& sciezka, TBledyArchiwizatora& bledy)
{
    bledy.DodajErrno(errno ? errno : EIO);
    blad(komunikat + QStringLiteral(" ") + sciezka);
}

QByteArray doJson(const TNaglowekArchiwum& n)
{
    QJsonObject o;
    o.insert(QStringLiteral("uuid"), n.Uuid);
    o.insert(QStringLiteral("engine"), n.Silnik);
    o.insert(QStringLiteral("database"), n.Baza);
    o.insert(QStringLiteral("server"), n.Serwer);
    o.insert(QStringLiteral("finished"), n.Koniec.toString(Qt::ISODate));
    o.insert(QStringLiteral("schema"), n.WersjaSchematu);
    o.insert(QStringLiteral("user"), n.Uzytkownik);
    o.insert(QStringLiteral("sha256"), QString::fromLatin1(n.Sha256));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool zJson(const QByteArray& json, TNaglowekArchiwum& n)
{
    const QJsonDocument d = QJsonDocument::fromJson(json);
    if (!d.isObject())
        return false;
    const QJsonObject o = d.object();
    n.Uuid = o.value(QStringLiteral("uuid")).toString();
    n.Silnik = o.value(QStringLiteral("engine")).toString();
    n.Baza = o.value(QStringLiteral("database")).toString();
    n.Serwer = o.value(QStringLiteral("server")).toString();
    n.Koniec = QDateTime::fromString(o.value(QStringLiteral("finished")).toString(), Qt::ISODate);
    n.WersjaSchematu = o.value(QStringLiteral("schema")).toInt();
    n.Uzytkownik = o.value(QStringLiteral("user")).toString();
    n.Sha256 = o.value(QStringLiteral("sha256")).toString().toLatin1();
    return !n.Uuid.isEmpty();
}

// A source of bytes: the .ape file itself or the zip's entry.
class Czytnik {
public:
    virtual ~Czytnik() = default;
    // -1 on an error
    virtual qint64 czytaj(char* bufor, qint64 ile) = 0;
    bool dokladnie(char* bufor, qint64 ile)
    {
        qint64 razem = 0;
        while (razem < ile) {
            const qint64 n = czytaj(bufor + razem, ile - razem);
            if (n <= 0)
                return false;
            razem += n;
        }
        return true;
    }
};

class CzytnikPliku : public Czytnik {
public:
    explicit CzytnikPliku(QFile& f) : f_(f) {}
    qint64 czytaj(char* bufor, qint64 ile) override { return f_.read(bufor, ile); }

private:
    QFile& f_;
};

class CzytnikZip : public Czytnik {
public:
    explicit CzytnikZip(zip_file_t* f) : f_(f) {}
    ~CzytnikZip() override { zip_fclose(f_); }
    qint64 czytaj(char* bufor, qint64 ile) override { return zip_fread(f_, bufor, zip_uint64_t(ile)); }

private:
    zip_file_t* f_;
};

struct ZamknijZip {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZamknijZip>;

Zip otworzZip(const QString& sciezka, int flagi, TBledyArchiwizatora* bledy)
{
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(sciezka).constData(), flagi, &kod);
    if (!z && bledy) {
        zip_error_t e;
        zip_error_init_with_code(&e, kod);
        bledy->Dodaj(kod, QString::fromUtf8(zip_error_strerror(&e)));
        zip_error_fini(&e);
    }
    return Zip(z);
}

// By its first bytes: a temporary name says nothing of the kind.
bool jestZip(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArrayLiteral("PK\x03\x04");
}

bool czytajNaglowek(Czytnik& c, TNaglowekArchiwum& n)
{
    char magia[8];
    uchar dlugosc[4];
    if (!c.dokladnie(magia, 8) || QByteArray(magia, 8) != kMagia || !c.dokladnie(reinterpret_cast<char*>(dlugosc), 4))
        return false;
    const quint32 ile = qFromBigEndian<quint32>(dlugosc);
    if (ile == 0 || ile > kNajdluzszyNaglowek)
        return false;
    QByteArray json(qsizetype(ile), Qt::Uninitialized);
    return c.dokladnie(json.data(), ile) && zJson(json, n);
}

} // namespace

void TBledyArchiwizatora::Dodaj(int kod, const QString& powod)
{
    const QString linia = QString::asprintf("Błąd nr %6d: ", kod) + powod.trimmed();
    if (!linie_.contains(linia))
        linie_.append(linia);
}

void TBledyArchiwizatora::DodajErrno(int errnoKod)
{
    Dodaj(errnoKod, TekstBleduSystemu(errnoKod));
}

QByteArray Sha256Pliku(const QString& sciezka, TBledyArchiwizatora& bledy)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        bladPliku(QStringLiteral("Błąd otwarcia pliku"), sciezka, bledy);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        bladPliku(QStringLiteral("Błąd odczytu pliku"), sciezka, bledy);
    return h.result().toHex();
}

namespace {

// The container's opening: the magic, the header's length and the header,
// whose Sha256 is taken from the payload.
QByteArray poczatekApe(TNaglowekArchiwum naglowek, const QString& dane, TBledyArchiwizatora& bledy)
{
    naglowek.Sha256 = Sha256Pliku(dane, bledy);
    const QByteArray json = doJson(naglowek);
    uchar dlugosc[4];
    qToBigEndian<quint32>(quint32(json.size()), dlugosc);
    return kMagia + QByteArray(reinterpret_cast<const char*>(dlugosc), 4) + json;
}

void zapiszZip(const QString& cel, const QByteArray& prefiks, const QString& plik, const QString& nazwaWpisu, int poziom,
               const QString& haslo, const QString& komentarz, TBledyArchiwizatora& bledy)
{
    Zip z = otworzZip(cel, ZIP_CREATE | ZIP_TRUNCATE, &bledy);
    if (!z)
        blad(QStringLiteral("Błąd zapisu pliku ") + cel);
    auto bladZip = [&](zip_error_t* e) {
        bledy.Dodaj(zip_error_code_zip(e), QString::fromUtf8(zip_error_strerror(e)));
        blad(QStringLiteral("Błąd zapisu pliku ") + cel);
    };
    zip_source_t* zrodlo = ZrodloDeflateRownolegle(z.get(), prefiks, plik, poziom);
    if (!zrodlo)
        bladZip(zip_get_error(z.get()));
    const QByteArray wpis = nazwaWpisu.toUtf8();
    const zip_int64_t indeks = zip_file_add(z.get(), wpis.constData(), zrodlo, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (indeks < 0) {
        zip_source_free(zrodlo);
        bladZip(zip_get_error(z.get()));
    }
    const zip_uint64_t i = zip_uint64_t(indeks);
    if (!haslo.isEmpty()) {
        const QByteArray h = haslo.toUtf8();
        if (zip_file_set_encryption(z.get(), i, ZIP_EM_AES_256, h.constData()) != 0)
            bladZip(zip_get_error(z.get()));
    }
    const QByteArray k = komentarz.toUtf8();
    if (zip_set_archive_comment(z.get(), k.constData(), zip_uint16_t(k.size())) != 0)
        bladZip(zip_get_error(z.get()));
    zip_t* surowy = z.release();
    if (zip_close(surowy) != 0) {
        zip_error_t* e = zip_get_error(surowy);
        bledy.Dodaj(zip_error_code_zip(e), QString::fromUtf8(zip_error_strerror(e)));
        zip_discard(surowy);
        blad(QStringLiteral("Błąd zapisu pliku ") + cel);
    }
}

} // namespace

void ZapiszApe(const QString& cel, TNaglowekArchiwum naglowek, const QString& dane, TBledyArchiwizatora& bledy)
{
    const QByteArray poczatek = poczatekApe(naglowek, dane, bledy);
    QFile wej(dane);
    QFile wyj(cel);
    if (!wej.open(QIODevice::ReadOnly))
        bladPliku(QStringLiteral("Błąd otwarcia pliku"), dane, bledy);
    if (!wyj.open(QIODevice::WriteOnly | QIODevice::Truncate))
        bladPliku(QStringLiteral("Błąd zapisu pliku"), cel, bledy);
    bool ok = wyj.write(poczatek) == poczatek.size();
    QByteArray bufor(kBlok, Qt::Uninitialized);
    while (ok) {
        const qint64 n = wej.read(bufor.data(), kBlok);
        if (n < 0)
            bladPliku(QStringLiteral("Błąd odczytu pliku"), dane, bledy);
        if (n == 0)
            break;
        ok = wyj.write(bufor.constData(), n) == n;
    }
    if (!ok || !wyj.flush() || ::fsync(wyj.handle()) != 0)
        bladPliku(QStringLiteral("Błąd zapisu pliku"), cel, bledy);
}

void ZapiszZipApe(const QString& cel, const TNaglowekArchiwum& naglowek, const QString& dane, const QString& nazwaWpisu,
                  int poziom, const QString& haslo, TBledyArchiwizatora& bledy)
{
    zapiszZip(cel, poczatekApe(naglowek, dane, bledy), dane, nazwaWpisu, poziom, haslo, naglowek.Uuid, bledy);
}

TNaglowekArchiwum CzytajArchiwum(const QString& sciezka, const QString& haslo, const QString& daneDo,
                                 TBledyArchiwizatora& bledy)
{
    const QString nieczytelne = QStringLiteral("Archiwum ") + sciezka + QStringLiteral(" jest uszkodzone lub niepełne.");
    std::unique_ptr<Czytnik> czytnik;
    QFile plik(sciezka);
    Zip z;
    if (jestZip(sciezka)) {
        z = otworzZip(sciezka, ZIP_RDONLY | ZIP_CHECKCONS, &bledy);
        if (!z || zip_get_num_entries(z.get(), 0) != 1)
            blad(nieczytelne);
        const QByteArray h = haslo.toUtf8();
        zip_file_t* f = zip_fopen_index_encrypted(z.get(), 0, 0, haslo.isEmpty() ? nullptr : h.constData());
        if (!f) {
            zip_error_t* e = zip_get_error(z.get());
            bledy.Dodaj(zip_error_code_zip(e), QString::fromUtf8(zip_error_strerror(e)));
            blad(nieczytelne);
        }
        czytnik = std::make_unique<CzytnikZip>(f);
    } else {
        if (!plik.open(QIODevice::ReadOnly))
            bladPliku(QStringLiteral("Błąd otwarcia pliku"), sciezka, bledy);
        czytnik = std::make_unique<CzytnikPliku>(plik);
    }
    TNaglowekArchiwum n;
    if (!czytajNaglowek(*czytnik, n))
        blad(nieczytelne);
    if (z) {
        const char* k = zip_get_archive_comment(z.get(), nullptr, ZIP_FL_ENC_GUESS);
        if (!k || QString::fromUtf8(k) != n.Uuid)
            blad(nieczytelne);
    }
    QFile wyj(daneDo);
    if (!daneDo.isEmpty() && !wyj.open(QIODevice::WriteOnly | QIODevice::Truncate))
        bladPliku(QStringLiteral("Błąd zapisu pliku"), daneDo, bledy);
    QCryptographicHash h(QCryptographicHash::Sha256);
    QByteArray bufor(kBlok, Qt::Uninitialized);
    for (;;) {
        const qint64 ile = czytnik->czytaj(bufor.data(), kBlok);
        if (ile < 0)
            blad(nieczytelne);
        if (ile == 0)
            break;
        h.addData(QByteArrayView(bufor.constData(), ile));
        if (wyj.isOpen() && wyj.write(bufor.constData(), ile) != ile)
            bladPliku(QStringLiteral("Błąd zapisu pliku"), daneDo, bledy);
    }
    if (h.result().toHex() != n.Sha256)
        blad(nieczytelne);
    return n;
}

QString PobierzKomentarzArchiwum(const QString& zip)
{
    Zip z = otworzZip(zip, ZIP_RDONLY, nullptr);
    if (!z)
        return QString();
    const char* k = zip_get_archive_comment(z.get(), nullptr, ZIP_FL_ENC_GUESS);
    return k ? QString::fromUtf8(k) : QString();
}

QString UuidArchiwum(const QString& sciezka)
{
    if (jestZip(sciezka))
        return PobierzKomentarzArchiwum(sciezka);
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    CzytnikPliku c(f);
    TNaglowekArchiwum n;
    return czytajNaglowek(c, n) ? n.Uuid : QString();
}

} // namespace qx::archive
