// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <atomic>
#include <functional>

// Sending a file by FTP into the folder "upload" of the support provider's
// server (libcurl: passive, binary, TLS when the server offers it). The
// settings are the installation's; none is built in.
namespace qx::archive {

struct TUstawieniaWysylki {
    QString SerwerFTPArchiwum;          // host, or host:port
    QString LoginFTPArchiwum;
    QString HasloFTPArchiwum;           // kept protected in the settings
    QString HasloAnonimoweFTPArchiwum;
    QString DomenaSerwisu;
    bool WymagajTLS = false;
};

TUstawieniaWysylki WczytajUstawieniaWysylki();
void ZapiszUstawieniaWysylki(const TUstawieniaWysylki& u);

// The workstation's logon domain: the environment's, else the host's DNS
// domain; empty when there is none.
QString DomenaLogowania();

struct TLogowanieFTP {
    QString Login;
    QString Haslo;
};
// Anonymous in a domain other than the provider's, the named account in the
// provider's domain or in none.
TLogowanieFTP LogowanieFTP(const TUstawieniaWysylki& u, const QString& domena);

struct TWynikWysylki {
    bool Wyslano = false;
    QString Tekst;        // the box to show
    QString Tytul;
    int Flagi = 0;
    bool Polaczono = false;
};

// The box of a failed transfer from libcurl's code, the system's error of
// the connection (CURLINFO_OS_ERRNO) and libcurl's own text: the transfer
// stopped ("Przerwano transfer pliku": by the user or the server closing, an
// information; the connection reset, an error), the connection aborted here
// ("Połączenie z serwerem przerwane"), no server, a timeout, no access, or
// the text itself.
TWynikWysylki BladWysylki(int kodCurl, long bladSystemu, const QString& opis);

// One send at a time: a second while one runs gets "Program w trakcie
// połączenia."; Przerwij may come from another thread.
class TWysylkaFTP {
public:
    enum class Stan { Wyszukiwanie, Laczenie, Polaczony, Rozlaczanie, Rozlaczony };
    std::function<void(qint64 wyslano, qint64 razem)> Postep;   // from the transfer's thread
    std::function<void(Stan)> ZmianaStanu;                       // likewise

    // Sends the file under its own name; never throws.
    TWynikWysylki Wyslij(const QString& sciezka, const TUstawieniaWysylki& u, const TLogowanieFTP& l);
    void Przerwij() { przerwij_ = true; }

private:
    std::atomic<bool> przerwij_{false};
    std::atomic<bool> trwa_{false};
};

} // namespace qx::archive
