// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/edeclaration_signing.h"
#include "platform/edeklaracje/gateway.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace qx::db {
class Connection;
}

// Sending the signed declarations a list shows to the gateway, and storing
// the gateway's answers of sending (mode 1) and of receipts (mode 2).
namespace qx::declarations {

using qx::edeklaracje::Bramka;
using qx::edeklaracje::OdpowiedzBramki;

// The gateways' addresses and the extra CA file: the settings
// "EDeklaracje/AdresTestowy", "EDeklaracje/AdresProdukcyjny" and
// "EDeklaracje/PlikCA" of the user's ini file.
qx::edeklaracje::UstawieniaBramek UstawieniaBramekUzytkownika();

// The gateway's calls, replaceable in tests by a stand-in of their own.
struct TBramkaEDeklaracji {
    std::function<OdpowiedzBramki(const QString& plik, Bramka, int ms)> WyslijPlik;
    std::function<OdpowiedzBramki(const QString& refId, Bramka, int ms)> OdbierzUPO;
    std::function<bool()> JestPolaczenie;
};
TBramkaEDeklaracji& BramkaEDeklaracji();

// A 950 time-out becomes 951 when sending (mode 1), 198 for receipts (2).
QString PoprawStatusPrzekroczeniaCzasu(const QString& opis, const QString& status, int tryb);

// Stores the answer; false when its status is 950 or 951.
bool ZapiszOdpowiedzSerwera(qx::db::Connection& c, int idDeklaracji, OdpowiedzBramki odpowiedz, int tryb);

// The progress window's line of a row sent or asked for its receipt:
// "3 z 12. Firma: Alfa, deklaracja VAT-7" (". Pracownik: " for an
// employee's, ". Udziałowiec: " for an owner's).
QString OpisWierszaEDeklaracji(int nr, int z, int pracownik, int udzialowiecFirma, const QString& podatnik,
                               const QString& wzorzec);

// Sends one declaration's signed XML through a file of the folder.
void WyslijPlikEDeklaracji(qx::db::Connection& c, int idDeklaracji, Bramka bramka, int ms, const QString& folder);

// The attempts on one gateway; the ids processed (one per send).
QList<int> WyslijEDeklaracjeNaSerwer(qx::db::Connection& c, Bramka bramka, int ms, int proby,
                                     const TZapytanieListy& lista);

// The gateways chosen in the decision box (B2 both, B3 test, B4
// production), each right checked, production first: a refusal throws the
// rights message.
struct TWybraneBramki {
    bool produkcyjna = false;
    bool testowa = false;
};
TWybraneBramki WybierzBramki(const QString& tekst, const QString& tekst2, const QStringList& przyciski,
                             const QString& prawo, const QString& przyrostekProd, const QString& przyrostekTest);

// Asks for the gateway, checks the rights, sends, reports.
void WyslijEDeklaracje(qx::db::Connection& c, const TZapytanieListy& lista, bool zListyEDeklaracji);

} // namespace qx::declarations
