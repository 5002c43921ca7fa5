// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/upload.h"

#include "core/common/environment.h"
#include "core/messages/message_box_flags.h"
#include "secret_box.h"

#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <cerrno>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace qx::archive {

namespace {

struct ZamknijCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using Curl = std::unique_ptr<CURL, ZamknijCurl>;

Curl nowyUchwyt(const TUstawieniaWysylki& u, const TLogowanieFTP& l, const QByteArray& url)
{
    static std::once_flag raz;
    std::call_once(raz, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Curl c(curl_easy_init());
    curl_easy_setopt(c.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c.get(), CURLOPT_USERNAME, l.Login.toUtf8().constData());
    curl_easy_setopt(c.get(), CURLOPT_PASSWORD, l.Haslo.toUtf8().constData());
    curl_easy_setopt(c.get(), CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(c.get(), CURLOPT_USE_SSL, long(u.WymagajTLS ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    return c;
}

QByteArray adres(const TUstawieniaWysylki& u, const QString& sciezka)
{
    return QByteArrayLiteral("ftp://") + u.SerwerFTPArchiwum.toUtf8() + '/' + QUrl::toPercentEncoding(sciezka, "/");
}

size_t doBufora(char* dane, size_t rozmiar, size_t ile, void* cel)
{
    static_cast<QByteArray*>(cel)->append(dane, qsizetype(rozmiar * ile));
    return rozmiar * ile;
}

size_t zPliku(char* bufor, size_t rozmiar, size_t ile, void* plik)
{
    const qint64 n = static_cast<QFile*>(plik)->read(bufor, qint64(rozmiar * ile));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

struct StanPrzesylania {
    TWysylkaFTP* wysylka;
    const std::atomic<bool>* przerwij;
    const std::function<void(qint64, qint64)>* postep;
    qint64 razem;
};

int postepPrzesylania(void* s, curl_off_t, curl_off_t, curl_off_t, curl_off_t wyslano)
{
    auto* st = static_cast<StanPrzesylania*>(s);
    if (*st->postep)
        (*st->postep)(qint64(wyslano), st->razem);
    return *st->przerwij ? 1 : 0;
}

TWynikWysylki porazka(const QString& tekst, bool informacja)
{
    TWynikWysylki w;
    w.Tekst = tekst;
    w.Tytul = informacja ? QStringLiteral("Informacja") : QStringLiteral("Błąd!");
    w.Flagi = (informacja ? MB_ICONINFORMATION : MB_ICONERROR) | MB_OK;
    return w;
}

TWynikWysylki bladCurl(CURL* c, CURLcode kod, const char* opis)
{
    long bladSystemu = 0;
    curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &bladSystemu);
    return BladWysylki(int(kod), bladSystemu, QString::fromUtf8(*opis ? opis : curl_easy_strerror(kod)));
}

// While a send runs on the object, a second one is refused.
class Zajety {
public:
    explicit Zajety(std::atomic<bool>& trwa) : trwa_(trwa), wolny_(!trwa.exchange(true)) {}
    ~Zajety()
    {
        if (wolny_)
            trwa_ = false;
    }
    bool wolny() const { return wolny_; }

private:
    std::atomic<bool>& trwa_;
    bool wolny_;
};

} // namespace

TWynikWysylki BladWysylki(int kodCurl, long bladSystemu, const QString& opis)
{
    const QString przerwano = QStringLiteral("Przerwano transfer pliku");
    switch (CURLcode(kodCurl)) {
    case CURLE_ABORTED_BY_CALLBACK:
        return porazka(przerwano, true);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        // The server's connection reset, aborted here, or closed by the
        // server (a broken pipe or nothing more to read).
        if (bladSystemu == ECONNABORTED)
            return porazka(QStringLiteral("Połączenie z serwerem przerwane"), false);
        if (bladSystemu == ETIMEDOUT)
            return porazka(QStringLiteral("Przekroczono limit czasu połączenia."), false);
        return porazka(przerwano, bladSystemu == EPIPE || bladSystemu == 0);
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return porazka(przerwano, true);
    case CURLE_COULDNT_RESOLVE_HOST:
        return porazka(QStringLiteral("Nie można połączyć się z serwerem."), false);
    case CURLE_COULDNT_CONNECT:
        if (bladSystemu == ETIMEDOUT)
            return porazka(QStringLiteral("Przekroczono limit czasu połączenia."), false);
        return porazka(QStringLiteral("Nie można połączyć się z serwerem."), false);
    case CURLE_OPERATION_TIMEDOUT:
        return porazka(QStringLiteral("Przekroczono limit czasu połączenia."), false);
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
        return porazka(QStringLiteral("Brak dostępu do katalogu docelowego na serwerze FTP."), true);
    default:
        return porazka(opis, false);
    }
}

TUstawieniaWysylki WczytajUstawieniaWysylki()
{
    const QSettings s;
    TUstawieniaWysylki u;
    u.SerwerFTPArchiwum = s.value(QStringLiteral("SerwerFTPArchiwum")).toString();
    u.LoginFTPArchiwum = s.value(QStringLiteral("LoginFTPArchiwum")).toString();
    const QString haslo = s.value(QStringLiteral("HasloFTPArchiwum")).toString();
    if (detail::JestChroniony(haslo))
        u.HasloFTPArchiwum = detail::OdkryjTekst(haslo).value_or(QString());
    u.HasloAnonimoweFTPArchiwum = s.value(QStringLiteral("HasloAnonimoweFTPArchiwum")).toString();
    u.DomenaSerwisu = s.value(QStringLiteral("DomenaSerwisu")).toString();
    u.WymagajTLS = s.value(QStringLiteral("WymagajTLSFTPArchiwum"), false).toBool();
    return u;
}

void ZapiszUstawieniaWysylki(const TUstawieniaWysylki& u)
{
    QSettings s;
    s.setValue(QStringLiteral("SerwerFTPArchiwum"), u.SerwerFTPArchiwum);
    s.setValue(QStringLiteral("LoginFTPArchiwum"), u.LoginFTPArchiwum);
    s.setValue(QStringLiteral("HasloFTPArchiwum"),
               u.HasloFTPArchiwum.isEmpty() ? QString() : detail::ChronTekst(u.HasloFTPArchiwum));
    s.setValue(QStringLiteral("HasloAnonimoweFTPArchiwum"), u.HasloAnonimoweFTPArchiwum);
    s.setValue(QStringLiteral("DomenaSerwisu"), u.DomenaSerwisu);
    s.setValue(QStringLiteral("WymagajTLSFTPArchiwum"), u.WymagajTLS);
    s.sync();
}

QString DomenaLogowania()
{
    QString domena;
    QString serwer;
    if (PobierzDomeneLogowania(domena, serwer) && !domena.isEmpty())
        return domena;
    return QHostInfo::localDomainName().toUpper();
}

TLogowanieFTP LogowanieFTP(const TUstawieniaWysylki& u, const QString& domena)
{
    if (!domena.isEmpty() && domena.toUpper() != u.DomenaSerwisu.toUpper())
        return {QStringLiteral("anonymous"), u.HasloAnonimoweFTPArchiwum};
    return {u.LoginFTPArchiwum, u.HasloFTPArchiwum};
}

TWynikWysylki TWysylkaFTP::Wyslij(const QString& sciezka, const TUstawieniaWysylki& u, const TLogowanieFTP& l)
{
    const Zajety zajety(trwa_);
    if (!zajety.wolny())
        return porazka(QStringLiteral("Program w trakcie połączenia."), true);
    przerwij_ = false;
    const QString nazwa = QFileInfo(sciezka).fileName();
    if (sciezka.isEmpty() || nazwa.isEmpty())
        return porazka(QStringLiteral("Nie wskazano żadnego pliku do wysłania"), false);
    auto stan = [this](Stan s) {
        if (ZmianaStanu)
            ZmianaStanu(s);
    };
    char opis[CURL_ERROR_SIZE] = {};
    stan(Stan::Wyszukiwanie);
    // The listing of "upload/" on a handle whose connection the store reuses.
    QByteArray lista;
    Curl c = nowyUchwyt(u, l, adres(u, QStringLiteral("upload/")));
    curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, opis);
    curl_easy_setopt(c.get(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, doBufora);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &lista);
    stan(Stan::Laczenie);
    CURLcode kod = curl_easy_perform(c.get());
    TWynikWysylki w;
    if (kod != CURLE_OK) {
        w = bladCurl(c.get(), kod, opis);
    } else {
        stan(Stan::Polaczony);
        QStringList wpisy;
        for (const QByteArray& linia : lista.split('\n'))
            wpisy << QFileInfo(QString::fromUtf8(linia.trimmed())).fileName();
        QFile plik(sciezka);
        if (wpisy.contains(nazwa)) {
            w = porazka(QStringLiteral("Plik o nazwie \r\n") + nazwa
                            + QStringLiteral("\r\njest już na serwerze firm TARNEL ORTUS.\r\nZmień nazwę pliku, wskaż "
                                             "go na dysku i spróbuj ponownie."),
                        false);
        } else if (!plik.open(QIODevice::ReadOnly)) {
            w = porazka(QStringLiteral("Nie można odczytać pliku ") + sciezka, false);
        } else {
            StanPrzesylania st{this, &przerwij_, &Postep, plik.size()};
            curl_easy_setopt(c.get(), CURLOPT_DIRLISTONLY, 0L);
            curl_easy_setopt(c.get(), CURLOPT_URL, adres(u, QStringLiteral("upload/") + nazwa).constData());
            curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, zPliku);
            curl_easy_setopt(c.get(), CURLOPT_READDATA, &plik);
            curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(plik.size()));
            curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, postepPrzesylania);
            curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &st);
            opis[0] = 0;
            kod = curl_easy_perform(c.get());
            if (kod == CURLE_OK) {
                w.Wyslano = true;
                w.Tekst = QStringLiteral("Przesyłanie archiwum zakończone powodzeniem.");
                w.Tytul = QStringLiteral("Informacja");
                w.Flagi = MB_ICONINFORMATION | MB_OK;
            } else {
                w = bladCurl(c.get(), kod, opis);
                // The partial file goes, on a connection of its own.
                const QByteArray dele = "DELE upload/" + nazwa.toUtf8();
                curl_slist* polecenia = curl_slist_append(nullptr, dele.constData());
                Curl d = nowyUchwyt(u, l, adres(u, QString()));
                curl_easy_setopt(d.get(), CURLOPT_NOBODY, 1L);
                curl_easy_setopt(d.get(), CURLOPT_QUOTE, polecenia);
                curl_easy_perform(d.get());
                curl_slist_free_all(polecenia);
            }
        }
        w.Polaczono = true;
        stan(Stan::Rozlaczanie);
    }
    c.reset();
    stan(Stan::Rozlaczony);
    return w;
}

} // namespace qx::archive
