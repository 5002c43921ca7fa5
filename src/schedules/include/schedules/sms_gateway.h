// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <stdexcept>

// The SMS gateway's public interface over HTTPS and JSON: sending, delivery
// reports and the account's balance. The credential travels only as Basic
// authorization; no error text carries it.
namespace qx::schedules {

struct TUstawieniaBramySMS {
    QString Adres;          // the base address, e.g. https://api.infobip.com
    QString PlikCA;         // the certificates to trust; empty: the system's
    QString Poswiadczenie;  // "login:password"
    int Timeout = 10;       // seconds for the whole call
};

// The installation settings AdresBramySMS and PlikCABramySMS with the SMS
// options (SMSHaslo, SMSTimeout) of the loaded program options.
TUstawieniaBramySMS UstawieniaBramySMS();

// A refused or failed call, its Polish text.
class EBramkaSMS : public std::runtime_error {
public:
    explicit EBramkaSMS(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    const QString& tekst() const { return tekst_; }

private:
    QString tekst_;
};

struct TWyslanySMS {
    QString IdBramki;
    QString Status;
};

struct TRaportSMS {
    QString IdBramki;
    QString Status;
    bool Doreczony = false;
};

TWyslanySMS WyslijSMS(const TUstawieniaBramySMS& u, const QString& nadawca, const QString& numer,
                      const QString& tekst);
// The reports of one message, or with an empty id every report the gateway
// has not handed out yet (each report comes once).
QList<TRaportSMS> RaportyDoreczenSMS(const TUstawieniaBramySMS& u, const QString& idBramki);
// "Stan konta: 12,50 PLN".
QString StanKontaSMS(const TUstawieniaBramySMS& u);

// The phone's digits, with 48 before a nine-digit number; empty when it has
// no digits.
QString NumerTelefonuSMS(const QString& telefon);

} // namespace qx::schedules
