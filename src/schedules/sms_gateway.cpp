// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/sms_gateway.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "core/settings/program_options.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUrl>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace qx::schedules {

namespace {

// Talks to the SMS gateway's JSON interface through libcurl: it sends one message, fetches
// delivery reports and reads the account balance. These operations go through wywolaj, which
// checks the settings, performs one request on a fresh handle and returns the root object of the
// answer, or throws EBramkaSMS with a Polish message. A caller takes the settings from
// UstawieniaBramySMS and passes them to each operation. Nothing is kept between requests except
// curl's one-time global initialisation.
struct ZamknijCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ZwolnijNaglowki {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// libcurl may deliver the body in several pieces, so each one is appended. Returning anything but
// the full byte count would make curl abort the transfer.
size_t doBufora(char* dane, size_t rozmiar, size_t ile, void* cel)
{
    static_cast<QByteArray*>(cel)->append(dane, qsizetype(rozmiar * ile));
    return rozmiar * ile;
}

// The gateway's own words on a refused request, when it gives them.
QString tekstOdmowy(const QByteArray& odpowiedz)
{
    // A body that is not JSON gives an empty object here, and each missing level gives another, so
    // the result is an empty string rather than an error.
    const QJsonObject o = QJsonDocument::fromJson(odpowiedz).object();
    return o.value(QStringLiteral("requestError"))
        .toObject()
        .value(QStringLiteral("serviceException"))
        .toObject()
        .value(QStringLiteral("text"))
        .toString();
}

// A null tresc makes a GET, otherwise the bytes are sent as a JSON POST. The buffer must outlive
// the call, because curl keeps only the pointer to it.
QJsonObject wywolaj(const TUstawieniaBramySMS& u, const QString& sciezka, const QByteArray* tresc)
{
    if (u.Adres.isEmpty())
        throw EBramkaSMS(QStringLiteral("Nie ustawiono adresu bramki SMS (AdresBramySMS)."));
    // The credential is split at its first colon, so "konto:ab:cd" gives the login "konto" and the
    // password "ab:cd". No colon (-1) or an empty login (0) is refused before any connection is
    // made.
    const int dwukropek = u.Poswiadczenie.indexOf(u':');
    if (dwukropek <= 0)
        throw EBramkaSMS(QStringLiteral("Nie ustawiono parametrów konta w usłudze InfoBIP."));
    // Global initialisation must come before the first handle, and call_once keeps concurrent
    // first calls from running it twice.
    static std::once_flag raz;
    std::call_once(raz, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, ZamknijCurl> c(curl_easy_init());
    if (!c)
        throw EBramkaSMS(QStringLiteral("Nie można przygotować połączenia z bramką SMS."));
    const QByteArray adres = (u.Adres + sciezka).toUtf8();
    const QByteArray login = u.Poswiadczenie.left(dwukropek).toUtf8();
    const QByteArray haslo = u.Poswiadczenie.mid(dwukropek + 1).toUtf8();
    const QByteArray ca = u.PlikCA.toLocal8Bit();
    QByteArray odpowiedz;
    curl_easy_setopt(c.get(), CURLOPT_URL, adres.constData());
    // The credential goes only to HTTPS, never to another protocol.
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c.get(), CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(c.get(), CURLOPT_USERNAME, login.constData());
    curl_easy_setopt(c.get(), CURLOPT_PASSWORD, haslo.constData());
    // Curl reads a timeout of 0 as no limit at all, so zero and negative settings become one
    // second.
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT, long(std::max(u.Timeout, 1)));
    // Keeps curl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, doBufora);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &odpowiedz);
    // With no file set, curl keeps its default certificate store.
    if (!ca.isEmpty())
        curl_easy_setopt(c.get(), CURLOPT_CAINFO, ca.constData());
    std::unique_ptr<curl_slist, ZwolnijNaglowki> naglowki(curl_slist_append(nullptr, "Accept: application/json"));
    if (tresc) {
        // Append returns the head of the same list, so ownership is released first; otherwise
        // reset would free the list that was just extended.
        naglowki.reset(curl_slist_append(naglowki.release(), "Content-Type: application/json"));
        curl_easy_setopt(c.get(), CURLOPT_POSTFIELDS, tresc->constData());
        curl_easy_setopt(c.get(), CURLOPT_POSTFIELDSIZE, long(tresc->size()));
    }
    // Curl does not copy the header list, so naglowki has to stay alive until the request is done.
    curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, naglowki.get());
    const CURLcode kod = curl_easy_perform(c.get());
    if (kod == CURLE_OPERATION_TIMEDOUT)
        throw EBramkaSMS(QStringLiteral("Bramka SMS nie odpowiedziała w ciągu %1 s.").arg(std::max(u.Timeout, 1)));
    if (kod != CURLE_OK)
        throw EBramkaSMS(QStringLiteral("Nie udało się połączyć z bramką SMS (błąd %1).").arg(int(kod)));
    // CURLE_OK only says that the transfer finished; a 4xx or 5xx answer also arrives here and has
    // to be told apart by its code.
    long http = 0;
    curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &http);
    if (http == 401 || http == 403)
        throw EBramkaSMS(QStringLiteral("Bramka SMS odrzuciła login lub hasło konta."));
    if (http < 200 || http >= 300) {
        const QString powod = tekstOdmowy(odpowiedz);
        throw EBramkaSMS(QStringLiteral("Bramka SMS odrzuciła żądanie (HTTP %1)").arg(http)
                         + (powod.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + powod));
    }
    QJsonParseError blad;
    const QJsonDocument d = QJsonDocument::fromJson(odpowiedz, &blad);
    // Valid JSON whose root is an array is refused too, since callers look up named fields.
    if (blad.error != QJsonParseError::NoError || !d.isObject())
        throw EBramkaSMS(QStringLiteral("Bramka SMS zwróciła nieczytelną odpowiedź."));
    return d.object();
}

QString status(const QJsonObject& o)
{
    const QJsonObject s = o.value(QStringLiteral("status")).toObject();
    // The description is preferred, then the name; with neither the text is empty.
    return s.value(QStringLiteral("description")).toString(s.value(QStringLiteral("name")).toString());
}

} // namespace

TUstawieniaBramySMS UstawieniaBramySMS()
{
    const QSettings s;
    TUstawieniaBramySMS u;
    // The default applies only when the key is absent. A stored empty value stays empty, and
    // wywolaj then refuses it.
    u.Adres = s.value(QStringLiteral("AdresBramySMS"), QStringLiteral("https://api.infobip.com")).toString().trimmed();
    // The request paths begin with a slash, so trailing ones are cut to avoid a double slash in
    // the joined address.
    while (u.Adres.endsWith(u'/'))
        u.Adres.chop(1);
    u.PlikCA = s.value(QStringLiteral("PlikCABramySMS")).toString();
    u.Poswiadczenie = OpcjeProgramu.SMSHaslo;
    u.Timeout = OpcjeProgramu.SMSTimeout;
    return u;
}

TWyslanySMS WyslijSMS(const TUstawieniaBramySMS& u, const QString& nadawca, const QString& numer,
                      const QString& tekst)
{
    const QJsonObject wiadomosc{{QStringLiteral("from"), nadawca},
                                {QStringLiteral("destinations"), QJsonArray{QJsonObject{{QStringLiteral("to"), numer}}}},
                                {QStringLiteral("text"), tekst}};
    const QByteArray tresc =
        QJsonDocument(QJsonObject{{QStringLiteral("messages"), QJsonArray{wiadomosc}}}).toJson(QJsonDocument::Compact);
    const QJsonArray wyslane = wywolaj(u, QStringLiteral("/sms/2/text/advanced"), &tresc)
                                   .value(QStringLiteral("messages"))
                                   .toArray();
    // With an empty array, at(0) yields an undefined value and then an empty object, so a missing
    // answer ends in the same exception as a missing messageId.
    const QJsonObject pierwsza = wyslane.at(0).toObject();
    const QString id = pierwsza.value(QStringLiteral("messageId")).toString();
    if (id.isEmpty())
        throw EBramkaSMS(QStringLiteral("Bramka SMS nie przyjęła wiadomości."));
    return {id, status(pierwsza)};
}

QList<TRaportSMS> RaportyDoreczenSMS(const TUstawieniaBramySMS& u, const QString& idBramki)
{
    // An empty id asks for reports without naming a message. A given id is percent-encoded, so
    // characters such as & cannot alter the query.
    const QString sciezka = idBramki.isEmpty()
        ? QStringLiteral("/sms/1/reports")
        : QStringLiteral("/sms/1/reports?messageId=") + QString::fromLatin1(QUrl::toPercentEncoding(idBramki));
    QList<TRaportSMS> raporty;
    const QJsonArray wyniki = wywolaj(u, sciezka, nullptr).value(QStringLiteral("results")).toArray();
    for (const QJsonValue& w : wyniki) {
        const QJsonObject o = w.toObject();
        const QString grupa =
            o.value(QStringLiteral("status")).toObject().value(QStringLiteral("groupName")).toString();
        // Only the group name decides delivery, in either letter case; a report without a group
        // counts as not delivered.
        raporty.append({o.value(QStringLiteral("messageId")).toString(), status(o),
                        grupa.compare(QLatin1String("DELIVERED"), Qt::CaseInsensitive) == 0});
    }
    return raporty;
}

QString StanKontaSMS(const TUstawieniaBramySMS& u)
{
    const QJsonObject o = wywolaj(u, QStringLiteral("/account/1/balance"), nullptr);
    const QJsonValue saldo = o.value(QStringLiteral("balance"));
    if (!saldo.isDouble())
        throw EBramkaSMS(QStringLiteral("Bramka SMS nie podała stanu konta."));
    const QString waluta = o.value(QStringLiteral("currency")).toString(QStringLiteral("PLN"));
    return QStringLiteral("Stan konta: ") + FormatujKwote(Currency::fromDouble(saldo.toDouble())) + u' ' + waluta;
}

QString NumerTelefonuSMS(const QString& telefon)
{
    // Only digits are kept, and exactly nine of them get the Polish prefix: "123-456-789" becomes
    // "48123456789", while "+48 123 456 789" already has eleven and gives the same result. Text
    // without digits gives an empty string, which zapiszWyslij treats as no phone.
    QString cyfry;
    for (const QChar z : telefon)
        if (z.isDigit())
            cyfry += z;
    return cyfry.size() == 9 ? QStringLiteral("48") + cyfry : cyfry;
}

} // namespace qx::schedules
