// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/contractor_lookups.h"
#include "dictionaries/contractor_card.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/result.h"
#include "secret_box.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace qx::dictionaries {

// Asks two web registries about a contractor and keeps their addresses, time-outs and key in
// QSettings. Each lookup loads the settings afresh, so a saved change takes effect on the next
// call, then adds its query to the address and waits in Pobierz for the body or a Polish error
// text. The two report failure differently: PobierzDaneGUS returns the text inside a KOMUNIKAT
// element, while sprawdzVies, reached through the procedure registry, throws DbError.
UstawieniaRejestrow WczytajUstawieniaRejestrow()
{
    const QSettings s;
    UstawieniaRejestrow u;
    u.AdresGUS = s.value(QStringLiteral("RejestrGUS/Adres")).toString();
    const QString klucz = s.value(QStringLiteral("RejestrGUS/Klucz")).toString();
    // A key not in the protected form is not taken: it was never written here.
    if (detail::JestChroniony(klucz))
        u.KluczGUS = detail::OdkryjTekst(klucz).value_or(QString());
    // A missing entry gives 15 seconds; text that is not a number gives 0, which Pobierz raises to
    // 1.
    u.CzasGUS = s.value(QStringLiteral("RejestrGUS/CzasOczekiwania"), 15).toInt();
    u.AdresVIES = s.value(QStringLiteral("VIES/Adres")).toString();
    u.CzasVIES = s.value(QStringLiteral("VIES/CzasOczekiwania"), 15).toInt();
    return u;
}

void ZapiszUstawieniaRejestrow(const UstawieniaRejestrow& u)
{
    QSettings s;
    s.setValue(QStringLiteral("RejestrGUS/Adres"), u.AdresGUS);
    // The key is stored only in the form ChronTekst gives it, the form the load insists on; an
    // empty key skips that call and is stored as an empty string.
    s.setValue(QStringLiteral("RejestrGUS/Klucz"), u.KluczGUS.isEmpty() ? QString() : detail::ChronTekst(u.KluczGUS));
    s.setValue(QStringLiteral("RejestrGUS/CzasOczekiwania"), u.CzasGUS);
    s.setValue(QStringLiteral("VIES/Adres"), u.AdresVIES);
    s.setValue(QStringLiteral("VIES/CzasOczekiwania"), u.CzasVIES);
    // Writes the values out at once instead of leaving it to a later event loop pass.
    s.sync();
}

namespace {

struct Odpowiedz {
    QByteArray tresc;
    QString blad;   // empty when the service answered 200
};

QString PowodBledu(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("serwer odrzucił połączenie");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("nie znaleziono serwera");
    // Qt can report an expired transfer time-out as a cancelled operation, and nothing here aborts
    // a request itself, so both codes get the time-out text.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("przekroczono czas oczekiwania na odpowiedź");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("nie udało się nawiązać bezpiecznego połączenia");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("serwer zamknął połączenie");
    default:
        return QStringLiteral("błąd sieci (") + QString::number(int(e)) + u')';
    }
}

// One GET, waited for in a local event loop (the card stays painted) up to
// the time-out.
Odpowiedz Pobierz(const QUrl& adres, int czasSekund, const QByteArray& klucz)
{
    // Callers have already added a query, which can make an unset address count as a valid
    // relative URL; the scheme test is what stops it.
    if (!adres.isValid() || (adres.scheme() != QLatin1String("http") && adres.scheme() != QLatin1String("https")))
        return {{}, QStringLiteral("nie ustawiono poprawnego adresu usługi")};
    QNetworkAccessManager siec;
    QNetworkRequest zadanie(adres);
    // Seconds become milliseconds. The floor of 1 matters because Qt takes 0 as no time-out at
    // all, and the loop below would then have no limit.
    zadanie.setTransferTimeout(std::max(1, czasSekund) * 1000);
    if (!klucz.isEmpty())
        zadanie.setRawHeader("X-Klucz", klucz);
    QNetworkReply* odp = siec.get(zadanie);
    QEventLoop petla;
    QObject::connect(odp, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // User input is held back until the loop ends, but timers and queued slots still run, so other
    // code may execute before this returns.
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    Odpowiedz w;
    const int status = odp->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt also sets an error for HTTP failures, so the status decides: a 404 has both and is
    // reported as code 404, while a refused connection has no status and gets its reason from
    // PowodBledu.
    if (odp->error() != QNetworkReply::NoError && status == 0)
        w.blad = PowodBledu(odp->error());
    else if (status != 200)
        w.blad = QStringLiteral("serwer odpowiedział kodem ") + QString::number(status);
    else
        w.tresc = odp->readAll();
    // The body has been copied out by now; the reply must go before its parent manager, a local,
    // is destroyed on return.
    delete odp;
    return w;
}

qx::db::Result sprawdzVies(qx::db::Connection&, const QVariantList& a)
{
    const QString nip = a.size() > 0 ? a[0].toString().trimmed() : QString();
    const QString kraj = a.size() > 1 ? a[1].toString().trimmed() : QString();
    const UstawieniaRejestrow u = WczytajUstawieniaRejestrow();
    QUrl adres(u.AdresVIES);
    // Starting from the address's own query keeps parameters that were configured in it.
    QUrlQuery q(adres);
    q.addQueryItem(QStringLiteral("kraj"), kraj);
    q.addQueryItem(QStringLiteral("nip"), nip);
    adres.setQuery(q);
    const Odpowiedz o = Pobierz(adres, u.CzasVIES, {});
    if (!o.blad.isEmpty())
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("Usługa VIES jest nieosiągalna: ") + o.blad);
    // Stays invalid until a CzyAktywny line is seen, which tells "no answer" from an answer of 0.
    QVariant aktywny;
    QDateTime data;
    // Trimming drops the carriage return of CRLF line ends, other lines are ignored, and a
    // repeated one overrides the earlier. The offsets 11 and 12 are the prefix lengths including
    // "=", so "CzyAktywny=1" gives 1.
    for (const QByteArray& linia : o.tresc.split('\n')) {
        const QString l = QString::fromUtf8(linia).trimmed();
        if (l.startsWith(QStringLiteral("CzyAktywny="), Qt::CaseInsensitive))
            aktywny = l.mid(11).toInt();
        else if (l.startsWith(QStringLiteral("DataZadania="), Qt::CaseInsensitive))
            data = QDateTime::fromString(l.mid(12), Qt::ISODate);
    }
    // A reply without the flag gives both columns and no rows, not an error.
    if (!aktywny.isValid())
        return qx::db::Result::fromRows({QStringLiteral("CzyAktywny"), QStringLiteral("DataZadania")}, {});
    // A missing or unreadable date becomes a null value; the row is still returned.
    return qx::db::Result::fromRows({QStringLiteral("CzyAktywny"), QStringLiteral("DataZadania")},
                                    {{aktywny, data.isValid() ? QVariant(data) : QVariant()}});
}

} // namespace

QString PobierzDaneGUS(const QString& nip)
{
    const UstawieniaRejestrow u = WczytajUstawieniaRejestrow();
    QUrl adres(u.AdresGUS);
    QUrlQuery q(adres);
    q.addQueryItem(QStringLiteral("nip"), CyfryNip(nip));
    adres.setQuery(q);
    const Odpowiedz o = Pobierz(adres, u.CzasGUS, u.KluczGUS.toUtf8());
    if (!o.blad.isEmpty())
        return QStringLiteral("<KOMUNIKAT>Nie można połączyć się z rejestrem GUS: ") + o.blad
               + QStringLiteral("</KOMUNIKAT>");
    return QString::fromUtf8(o.tresc);
}

void registerContractorLookupProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("KS_SprawdzNipKontrahentaVIES"), sprawdzVies);
}

} // namespace qx::dictionaries
