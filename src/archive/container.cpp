// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/container.h"
#include "deflate_source.h"
#include "sha256.h"

#include "core/errors/windows_errors.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <unistd.h>
#include <zip.h>

namespace qx::archive {

namespace {

const QByteArray kMagia = QByteArrayLiteral("QXPAPE01");
const QString kNaglowek = QStringLiteral(".json");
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
    if (!n.Wpis.isEmpty())
        o.insert(QStringLiteral("file"), n.Wpis);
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
    n.Wpis = o.value(QStringLiteral("file")).toString();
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
    TSkrotSha256 h;
    QByteArray bufor(kBlok, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(bufor.data(), kBlok);
        if (n < 0)
            bladPliku(QStringLiteral("Błąd odczytu pliku"), sciezka, bledy);
        if (n == 0)
            return h.wynikHex();
        h.dodaj(QByteArrayView(bufor.constData(), n));
    }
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

// A zip being written: its entries in the order added (libzip writes them
// so), AES-256 with the password, the comment, and closing it.
class PisanyZip {
public:
    PisanyZip(const QString& cel, const QString& haslo, TBledyArchiwizatora& bledy)
        : cel_(cel), haslo_(haslo.toUtf8()), bledy_(bledy), z_(otworzZip(cel, ZIP_CREATE | ZIP_TRUNCATE, &bledy))
    {
        if (!z_)
            blad(QStringLiteral("Błąd zapisu pliku ") + cel);
    }
    zip_t* zip() const { return z_.get(); }
    // przechowaj: the source's bytes go into the entry as they are.
    void dodaj(const QString& nazwa, zip_source_t* zrodlo, bool przechowaj)
    {
        if (!zrodlo)
            bladZip();
        const QByteArray wpis = nazwa.toUtf8();
        const zip_int64_t indeks = zip_file_add(z_.get(), wpis.constData(), zrodlo, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (indeks < 0) {
            zip_source_free(zrodlo);
            bladZip();
        }
        const zip_uint64_t i = zip_uint64_t(indeks);
        if (przechowaj && zip_set_file_compression(z_.get(), i, ZIP_CM_STORE, 0) != 0)
            bladZip();
        if (!haslo_.isEmpty() && zip_file_set_encryption(z_.get(), i, ZIP_EM_AES_256, haslo_.constData()) != 0)
            bladZip();
    }
    void zamknij(const QString& komentarz)
    {
        const QByteArray k = komentarz.toUtf8();
        if (zip_set_archive_comment(z_.get(), k.constData(), zip_uint16_t(k.size())) != 0)
            bladZip();
        zip_t* surowy = z_.release();
        if (zip_close(surowy) != 0) {
            zip_error_t* e = zip_get_error(surowy);
            bledy_.Dodaj(zip_error_code_zip(e), QString::fromUtf8(zip_error_strerror(e)));
            zip_discard(surowy);
            blad(QStringLiteral("Błąd zapisu pliku ") + cel_);
        }
    }

private:
    [[noreturn]] void bladZip()
    {
        zip_error_t* e = zip_get_error(z_.get());
        bledy_.Dodaj(zip_error_code_zip(e), QString::fromUtf8(zip_error_strerror(e)));
        blad(QStringLiteral("Błąd zapisu pliku ") + cel_);
    }
    const QString cel_;
    const QByteArray haslo_;
    TBledyArchiwizatora& bledy_;
    Zip z_;
};

void zapiszZip(const QString& cel, const QByteArray& prefiks, const QString& plik, const QString& nazwaWpisu, int poziom,
               const QString& haslo, const QString& komentarz, TBledyArchiwizatora& bledy)
{
    PisanyZip z(cel, haslo, bledy);
    z.dodaj(nazwaWpisu, ZrodloDeflateRownolegle(z.zip(), prefiks, plik, std::max(poziom, 1)), false);
    z.zamknij(komentarz);
}

} // namespace

QString NazwaWpisuDanych(const QString& nazwa, const QString& silnik)
{
    QString n = nazwa;
    n.replace(u'/', u'_');
    n.replace(u'\\', u'_');
    return n + (silnik == QLatin1String("sqlite") ? QStringLiteral(".qxdb") : QStringLiteral(".dump"));
}

void ZapiszArchiwum(const QString& cel, TNaglowekArchiwum naglowek, const QString& dane, const QString& nazwa,
                    int poziom, const QString& haslo, TBledyArchiwizatora& bledy)
{
    naglowek.Wpis = NazwaWpisuDanych(nazwa, naglowek.Silnik);
    const QString wpisNaglowka = naglowek.Wpis.chopped(5) + kNaglowek;
    PisanyZip z(cel, haslo, bledy);
    // The payload is read once: the header, written after it, takes its
    // SHA-256 from that reading.
    auto skrot = std::make_shared<QByteArray>();
    z.dodaj(naglowek.Wpis,
            ZrodloDeflateRownolegle(z.zip(), {}, dane, poziom, [skrot](const QByteArray& s) { *skrot = s; }),
            poziom == 0);
    z.dodaj(wpisNaglowka, ZrodloOdroczone(z.zip(), [naglowek, skrot] {
                if (skrot->isEmpty())
                    throw std::logic_error("the payload is not read yet");
                TNaglowekArchiwum n = naglowek;
                n.Sha256 = *skrot;
                return doJson(n);
            }),
            poziom == 0);
    z.zamknij(naglowek.Uuid);
}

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

namespace {

zip_file_t* otworzWpis(zip_t* z, zip_uint64_t indeks, const QString& sciezka, const QString& haslo,
                       const QString& nieczytelne, TBledyArchiwizatora& bledy)
{
    const QByteArray h = haslo.toUtf8();
    zip_file_t* f = zip_fopen_index_encrypted(z, indeks, 0, haslo.isEmpty() ? nullptr : h.constData());
    if (f)
        return f;
    zip_error_t* e = zip_get_error(z);
    const int kod = zip_error_code_zip(e);
    if (kod == ZIP_ER_NOPASSWD)
        blad(QStringLiteral("Archiwum ") + sciezka + QStringLiteral(" jest zabezpieczone hasłem. Podaj hasło archiwum."));
    if (kod == ZIP_ER_WRONGPASSWD)
        blad(QStringLiteral("Hasło archiwum ") + sciezka + QStringLiteral(" jest nieprawidłowe."));
    bledy.Dodaj(kod, QString::fromUtf8(zip_error_strerror(e)));
    blad(nieczytelne);
}

// The index of the one header entry of an archive, -1 when there is none
// (a zip of the earlier archiver, or of another kind).
zip_int64_t wpisNaglowka(zip_t* z)
{
    const zip_int64_t ile = zip_get_num_entries(z, 0);
    zip_int64_t znaleziony = -1;
    for (zip_int64_t i = 0; i < ile; ++i) {
        const char* nazwa = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (nazwa && QString::fromUtf8(nazwa).endsWith(kNaglowek, Qt::CaseInsensitive)) {
            if (znaleziony >= 0)
                return -1;
            znaleziony = i;
        }
    }
    return znaleziony;
}

TNaglowekArchiwum czytaj(const QString& sciezka, const QString& haslo, const QString& daneDo, bool zDanymi,
                         TBledyArchiwizatora& bledy)
{
    const QString nieczytelne = QStringLiteral("Archiwum ") + sciezka + QStringLiteral(" jest uszkodzone lub niepełne.");
    std::unique_ptr<Czytnik> czytnik;
    QFile plik(sciezka);
    Zip z;
    TNaglowekArchiwum n;
    if (jestZip(sciezka)) {
        z = otworzZip(sciezka, ZIP_RDONLY | ZIP_CHECKCONS, &bledy);
        if (!z)
            blad(nieczytelne);
        const zip_int64_t naglowek = wpisNaglowka(z.get());
        if (naglowek >= 0) {
            zip_stat_t st;
            if (zip_stat_index(z.get(), zip_uint64_t(naglowek), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
                || st.size == 0 || st.size > kNajdluzszyNaglowek)
                blad(nieczytelne);
            QByteArray json(qsizetype(st.size), Qt::Uninitialized);
            {
                CzytnikZip c(otworzWpis(z.get(), zip_uint64_t(naglowek), sciezka, haslo, nieczytelne, bledy));
                if (!c.dokladnie(json.data(), json.size()))
                    blad(nieczytelne);
            }
            const zip_int64_t dane = zJson(json, n) ? zip_name_locate(z.get(), n.Wpis.toUtf8().constData(), ZIP_FL_ENC_UTF_8)
                                                    : -1;
            if (n.Wpis.isEmpty() || dane < 0 || dane == naglowek)
                blad(nieczytelne);
            if (zDanymi)
                czytnik = std::make_unique<CzytnikZip>(otworzWpis(z.get(), zip_uint64_t(dane), sciezka, haslo, nieczytelne, bledy));
        } else {
            if (zip_get_num_entries(z.get(), 0) != 1)
                blad(nieczytelne);
            czytnik = std::make_unique<CzytnikZip>(otworzWpis(z.get(), 0, sciezka, haslo, nieczytelne, bledy));
            if (!czytajNaglowek(*czytnik, n))
                blad(nieczytelne);
        }
        const char* k = zip_get_archive_comment(z.get(), nullptr, ZIP_FL_ENC_GUESS);
        if (!k || QString::fromUtf8(k) != n.Uuid)
            blad(nieczytelne);
    } else {
        if (!plik.open(QIODevice::ReadOnly))
            bladPliku(QStringLiteral("Błąd otwarcia pliku"), sciezka, bledy);
        czytnik = std::make_unique<CzytnikPliku>(plik);
        if (!czytajNaglowek(*czytnik, n))
            blad(nieczytelne);
    }
    if (!zDanymi)
        return n;
    QFile wyj(daneDo);
    if (!daneDo.isEmpty() && !wyj.open(QIODevice::WriteOnly | QIODevice::Truncate))
        bladPliku(QStringLiteral("Błąd zapisu pliku"), daneDo, bledy);
    TSkrotSha256 h;
    QByteArray bufor(kBlok, Qt::Uninitialized);
    for (;;) {
        const qint64 ile = czytnik->czytaj(bufor.data(), kBlok);
        if (ile < 0)
            blad(nieczytelne);
        if (ile == 0)
            break;
        h.dodaj(QByteArrayView(bufor.constData(), ile));
        if (wyj.isOpen() && wyj.write(bufor.constData(), ile) != ile)
            bladPliku(QStringLiteral("Błąd zapisu pliku"), daneDo, bledy);
    }
    if (h.wynikHex() != n.Sha256)
        blad(nieczytelne);
    if (wyj.isOpen() && (!wyj.flush() || ::fsync(wyj.handle()) != 0))
        bladPliku(QStringLiteral("Błąd zapisu pliku"), daneDo, bledy);
    return n;
}

} // namespace

TNaglowekArchiwum CzytajArchiwum(const QString& sciezka, const QString& haslo, const QString& daneDo,
                                 TBledyArchiwizatora& bledy)
{
    return czytaj(sciezka, haslo, daneDo, true, bledy);
}

TNaglowekArchiwum CzytajNaglowekArchiwum(const QString& sciezka, const QString& haslo, TBledyArchiwizatora& bledy)
{
    return czytaj(sciezka, haslo, QString(), false, bledy);
}

QString SilnikArchiwum(const QString& sciezka)
{
    if (!jestZip(sciezka)) {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        CzytnikPliku c(f);
        TNaglowekArchiwum n;
        return czytajNaglowek(c, n) ? n.Silnik : QString();
    }
    Zip z = otworzZip(sciezka, ZIP_RDONLY, nullptr);
    if (!z || wpisNaglowka(z.get()) < 0)
        return QString();
    QString silnik;
    const zip_int64_t ile = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < ile; ++i) {
        const QString nazwa = QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        for (const char* s : {"sqlite", "postgresql"})
            if (nazwa.endsWith(NazwaWpisuDanych(QString(), QString::fromLatin1(s)), Qt::CaseInsensitive))
                silnik = silnik.isEmpty() ? QString::fromLatin1(s) : QStringLiteral("?");
    }
    return silnik == QLatin1String("?") ? QString() : silnik;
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
