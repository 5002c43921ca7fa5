// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// The tax authority's document gateway over SOAP 1.1 and HTTPS. TLS is
// always verified against the system store, plus the CA file of the
// settings when one is named.
namespace qx::edeklaracje {

enum class Bramka { Testowa, Produkcyjna };

struct UstawieniaBramek {
    QString adresTestowy = QStringLiteral("https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty");
    QString adresProdukcyjny = QStringLiteral("https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty");
    QString plikCA; // extra trusted CAs in PEM; empty for the system store only
    QString adres(Bramka b) const { return b == Bramka::Testowa ? adresTestowy : adresProdukcyjny; }
};

// One answer of the gateway. `status` is always a number: an answer that
// is no SOAP answer with one (another HTTP status, an unreadable body, no
// status) comes as 950 with a Polish description naming the server.
struct OdpowiedzBramki {
    QString refId;
    QString status;
    QString statusOpis;
    QByteArray upo;
};

inline constexpr int kStatusPolaczenia = 950;
inline constexpr int kStatusSoap = 100;
extern const QString kOpisLimituCzasu; // "Upłynął limit czasu operacji"

// sendDocument with the file's bytes.
OdpowiedzBramki WyslijPlik(const QString& sciezka, Bramka bramka, int ms, const UstawieniaBramek& u);

// requestUPO of a reference number, in Polish.
OdpowiedzBramki OdbierzUPO(const QString& refId, Bramka bramka, int ms, const UstawieniaBramek& u);

// Whether the gateway's service answers "?wsdl" with a WSDL naming its
// operation: gateway 1 production, 2 test; service 1 sending, 2 receipts.
bool SprawdzWysylanieOdbieranieUPO(int bramka, int usluga, int ms, const UstawieniaBramek& u);

// There is no .NET here; kept so the callers' rule stays readable.
inline bool CzyJestNetFramework20() { return true; }

// The system's reachability; "unknown" counts as connected.
bool JestPolaczenieZInternetem();

} // namespace qx::edeklaracje
