// SPDX-License-Identifier: GPL-3.0-or-later
#include "deflate_source.h"
#include "sha256.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <deque>
#include <future>
#include <stdexcept>
#include <zlib.h>

namespace qx::archive {

namespace {

// One block of the stream: deflated on its own, primed with the 32 KB of
// input before it, so the blocks joined in order are one deflate stream.
constexpr qint64 kBlokWejscia = 1 << 20;
constexpr int kSlownik = 32 * 1024;

struct Blok {
    QByteArray skompresowane;
    uLong crc = 0;
    qint64 dlugosc = 0;
};

Blok deflatuj(const QByteArray& slownik, const QByteArray& wejscie, int poziom, bool ostatni)
{
    z_stream s{};
    if (deflateInit2(&s, poziom, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    Blok b;
    b.dlugosc = wejscie.size();
    b.crc = crc32(0L, reinterpret_cast<const Bytef*>(wejscie.constData()), uInt(wejscie.size()));
    if (!slownik.isEmpty())
        deflateSetDictionary(&s, reinterpret_cast<const Bytef*>(slownik.constData()), uInt(slownik.size()));
    // A sync flush ends a middle block on a byte boundary; only the last
    // one finishes the stream.
    b.skompresowane.resize(qsizetype(deflateBound(&s, uLong(wejscie.size())) + 64));
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(wejscie.constData()));
    s.avail_in = uInt(wejscie.size());
    s.next_out = reinterpret_cast<Bytef*>(b.skompresowane.data());
    s.avail_out = uInt(b.skompresowane.size());
    const int wynik = deflate(&s, ostatni ? Z_FINISH : Z_SYNC_FLUSH);
    const bool ok = ostatni ? wynik == Z_STREAM_END : (wynik == Z_OK && s.avail_in == 0);
    b.skompresowane.resize(qsizetype(s.total_out));
    deflateEnd(&s);
    if (!ok)
        throw std::runtime_error("deflate");
    return b;
}

Blok bezKompresji(const QByteArray& wejscie)
{
    Blok b;
    b.dlugosc = wejscie.size();
    b.skompresowane = wejscie;
    return b;
}

// The zip entry's bytes: the prefix, then the file, deflated by several
// threads a block each (or stored as they are), read by libzip in order.
class ZrodloDeflate {
public:
    ZrodloDeflate(QByteArray prefiks, QString plik, int poziom, PoOdczytaniuPliku poOdczytaniu)
        : prefiks_(std::move(prefiks)), sciezka_(std::move(plik)), poziom_(poziom),
          watki_(std::clamp(QThread::idealThreadCount(), 1, 8)), poOdczytaniu_(std::move(poOdczytaniu))
    {
        zip_error_init(&blad_);
    }
    ~ZrodloDeflate()
    {
        oczekujace_.clear();
        zip_error_fini(&blad_);
    }

    zip_int64_t polecenie(void* dane, zip_uint64_t dlugosc, zip_source_cmd_t cmd)
    {
        try {
            switch (cmd) {
            case ZIP_SOURCE_OPEN: return otworz();
            case ZIP_SOURCE_READ: return czytaj(static_cast<char*>(dane), dlugosc);
            case ZIP_SOURCE_CLOSE:
                oczekujace_.clear();
                plik_.close();
                return 0;
            case ZIP_SOURCE_STAT: return stat(static_cast<zip_stat_t*>(dane));
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&blad_, dane, dlugosc);
            case ZIP_SOURCE_FREE: delete this; return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                      ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            default:
                zip_error_set(&blad_, ZIP_ER_OPNOTSUPP, 0);
                return -1;
            }
        } catch (const std::exception&) {
            zip_error_set(&blad_, cmd == ZIP_SOURCE_OPEN ? ZIP_ER_OPEN : ZIP_ER_READ, errno);
            return -1;
        }
    }

private:
    zip_int64_t otworz()
    {
        oczekujace_.clear();
        plik_.close();
        plik_.setFileName(sciezka_);
        if (!plik_.open(QIODevice::ReadOnly))
            throw std::runtime_error("open");
        calosc_ = prefiks_.size() + plik_.size();
        wczytane_ = 0;
        slownik_.clear();
        biezacy_.clear();
        pozycja_ = 0;
        crc_ = crc32(0L, Z_NULL, 0);
        skompresowanych_ = 0;
        koniec_ = false;
        skrot_.wynikHex();
        zaplanuj();
        return 0;
    }

    // Keeps twice as many blocks in flight as there are threads.
    void zaplanuj()
    {
        while (!koniec_ && int(oczekujace_.size()) < 2 * watki_) {
            QByteArray wejscie;
            if (wczytane_ == 0)
                wejscie = prefiks_;
            const qint64 ile = std::min(kBlokWejscia, calosc_ - wczytane_) - wejscie.size();
            if (ile > 0) {
                const qint64 start = wejscie.size();
                wejscie.resize(qsizetype(start + ile));
                qint64 razem = 0;
                while (razem < ile) {
                    const qint64 n = plik_.read(wejscie.data() + start + razem, ile - razem);
                    if (n <= 0)
                        throw std::runtime_error("read");
                    razem += n;
                }
                skrot_.dodaj(QByteArrayView(wejscie.constData() + start, ile));
            }
            wczytane_ += wejscie.size();
            koniec_ = wczytane_ >= calosc_;
            if (poziom_ == 0) {
                oczekujace_.push_back(std::async(std::launch::deferred, bezKompresji, wejscie));
            } else {
                oczekujace_.push_back(std::async(std::launch::async, deflatuj, slownik_, wejscie, poziom_, koniec_));
                slownik_ = wejscie.right(kSlownik);
            }
            if (koniec_ && poOdczytaniu_)
                poOdczytaniu_(skrot_.wynikHex());
        }
    }

    zip_int64_t czytaj(char* cel, zip_uint64_t dlugosc)
    {
        zip_uint64_t dane = 0;
        while (dane < dlugosc) {
            if (pozycja_ >= biezacy_.size()) {
                if (oczekujace_.empty())
                    break;
                Blok b = oczekujace_.front().get();
                oczekujace_.pop_front();
                crc_ = crc32_combine(crc_, b.crc, z_off_t(b.dlugosc));
                biezacy_ = std::move(b.skompresowane);
                pozycja_ = 0;
                zaplanuj();
                continue;
            }
            const qsizetype n = qsizetype(std::min<zip_uint64_t>(dlugosc - dane, zip_uint64_t(biezacy_.size() - pozycja_)));
            std::copy_n(biezacy_.constData() + pozycja_, n, cel + dane);
            pozycja_ += n;
            dane += zip_uint64_t(n);
            skompresowanych_ += n;
        }
        return zip_int64_t(dane);
    }

    zip_int64_t stat(zip_stat_t* st)
    {
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        st->size = zip_uint64_t(prefiks_.size() + QFile(sciezka_).size());
        st->comp_method = poziom_ == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        // The checksum and the deflated size are known once all is read;
        // libzip counts a stored entry's checksum itself.
        if (poziom_ > 0 && koniec_ && oczekujace_.empty() && pozycja_ >= biezacy_.size()) {
            st->valid |= ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE;
            st->crc = zip_uint32_t(crc_);
            st->comp_size = zip_uint64_t(skompresowanych_);
        }
        return sizeof(zip_stat_t);
    }

    const QByteArray prefiks_;
    const QString sciezka_;
    const int poziom_;
    const int watki_;
    const PoOdczytaniuPliku poOdczytaniu_;
    TSkrotSha256 skrot_;
    QFile plik_;
    qint64 calosc_ = 0;
    qint64 wczytane_ = 0;
    QByteArray slownik_;
    std::deque<std::future<Blok>> oczekujace_;
    QByteArray biezacy_;
    qsizetype pozycja_ = 0;
    uLong crc_ = 0;
    qint64 skompresowanych_ = 0;
    bool koniec_ = false;
    zip_error_t blad_;
};

zip_int64_t wywolanie(void* uzytkownik, void* dane, zip_uint64_t dlugosc, zip_source_cmd_t cmd)
{
    return static_cast<ZrodloDeflate*>(uzytkownik)->polecenie(dane, dlugosc, cmd);
}

class Odroczone {
public:
    explicit Odroczone(std::function<QByteArray()> tresc) : tresc_(std::move(tresc)) { zip_error_init(&blad_); }
    ~Odroczone() { zip_error_fini(&blad_); }

    zip_int64_t polecenie(void* dane, zip_uint64_t dlugosc, zip_source_cmd_t cmd)
    {
        try {
            switch (cmd) {
            case ZIP_SOURCE_OPEN:
                bajty_ = tresc_();
                gotowe_ = true;
                pozycja_ = 0;
                return 0;
            case ZIP_SOURCE_READ: {
                const qsizetype n = qsizetype(std::min<zip_uint64_t>(dlugosc, zip_uint64_t(bajty_.size() - pozycja_)));
                std::copy_n(bajty_.constData() + pozycja_, n, static_cast<char*>(dane));
                pozycja_ += n;
                return n;
            }
            case ZIP_SOURCE_CLOSE: return 0;
            case ZIP_SOURCE_STAT: {
                auto* st = static_cast<zip_stat_t*>(dane);
                zip_stat_init(st);
                if (gotowe_) {
                    st->valid = ZIP_STAT_SIZE;
                    st->size = zip_uint64_t(bajty_.size());
                }
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&blad_, dane, dlugosc);
            case ZIP_SOURCE_FREE: delete this; return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                      ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            default:
                zip_error_set(&blad_, ZIP_ER_OPNOTSUPP, 0);
                return -1;
            }
        } catch (const std::exception&) {
            zip_error_set(&blad_, ZIP_ER_INTERNAL, 0);
            return -1;
        }
    }

private:
    std::function<QByteArray()> tresc_;
    QByteArray bajty_;
    bool gotowe_ = false;
    qsizetype pozycja_ = 0;
    zip_error_t blad_;
};

zip_int64_t wywolanieOdroczone(void* uzytkownik, void* dane, zip_uint64_t dlugosc, zip_source_cmd_t cmd)
{
    return static_cast<Odroczone*>(uzytkownik)->polecenie(dane, dlugosc, cmd);
}

} // namespace

zip_source_t* ZrodloDeflateRownolegle(zip_t* z, const QByteArray& prefiks, const QString& plik, int poziom,
                                      PoOdczytaniuPliku poOdczytaniu)
{
    auto* zrodlo = new ZrodloDeflate(prefiks, plik, std::clamp(poziom, 0, 9), std::move(poOdczytaniu));
    zip_source_t* s = zip_source_function(z, wywolanie, zrodlo);
    if (!s)
        delete zrodlo;
    return s;
}

zip_source_t* ZrodloOdroczone(zip_t* z, std::function<QByteArray()> tresc)
{
    auto* zrodlo = new Odroczone(std::move(tresc));
    zip_source_t* s = zip_source_function(z, wywolanieOdroczone, zrodlo);
    if (!s)
        delete zrodlo;
    return s;
}

} // namespace qx::archive
