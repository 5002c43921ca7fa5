// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/session/session_records.h"
#include <QString>

// The addresses of the information desktop's links and of the SMS gateway's
// pages: query parameters appended one at a time (UTF-8, percent-encoded),
// the standard parameters that tell the maker's site which link, program
// and version asked, the current firm's data for the gateway's sign-up, and
// the split of an address into a form POST.
//
// The hosts are settings of the installation in the settings store
// (program-wide text options); the paths, keys and encoding are fixed.
namespace qx {

class TDataM;

// The bytes of the text's UTF-8 form percent-encoded: A-Z a-z 0-9 and
// ! $ ' ( ) * - . @ _ stay, a blank becomes "+", every other byte "%XX"
// (upper-case hex), so a plus sign of the text comes out as %2B.
QString KodujDoAdresu(const QString& text);

// The address with one parameter appended: "?" added when the address has
// none, "&" before the parameter unless the "?" is its last character; the
// value's "+" (its blanks) become "%20", the key's stay "+". An empty key
// leaves the address unchanged.
QString AddUrlParam(const QString& address, const QString& key, const QString& value);

// The program's number among the family's programs, sent as "prg".
inline const QString NumerProgramuWRodzinie = QStringLiteral("2");

// "opr" = the link code (when not empty), "prg" = "2", "nw" = the version
// (when not empty; by default the program's version).
QString AddStandardUrlParams(const QString& address, const QString& linkCode,
                             const QString& version = ProgramVersion);

// "companyName" (always), then "vatNumber", "city", "street", "zipCode"
// when not empty, from the firm's record (by default the current firm).
QString AddCompanyUrlParams(const QString& address, const TAktualnaFirma& firm = AktualnaFirma);

// The settings store's keys of the hosts and their defaults. A value is
// read as a program-wide text option; an empty or unreadable one (no
// session yet) gives the default. A trailing "/" is dropped.
struct UstawienieAdresu {
    const char* klucz;
    const char* domyslny;
};
inline constexpr UstawienieAdresu AdresProducenta{"AdresStronyProducenta",
                                                  "https://www.tarnel-ortus.pl"};
inline constexpr UstawienieAdresu AdresRodzinyProgramow{"AdresStronyOrtus",
                                                        "https://www.tarnel-ortus.pl"};
inline constexpr UstawienieAdresu AdresPoradMenadzera{"AdresPoradMenadzera",
                                                      "https://www.tarnel-ortus.pl/porady-menadzera"};
inline constexpr UstawienieAdresu AdresKontaSMS{"AdresKontaSMS", "https://portal.infobip.com"};
inline constexpr UstawienieAdresu AdresRejestracjiSMS{"AdresRejestracjiSMS",
                                                      "https://www.infobip.com"};
inline constexpr UstawienieAdresu AdresSerwisuSignform{"AdresSerwisuSignform",
                                                       "http://www.signform.pl"};

// The setting's value through the data module (by default the program's
// DataM); the default without a data module or session.
QString TekstZUstawien(const UstawienieAdresu& setting, TDataM* dm = nullptr);
// The same without trailing "/".
QString AdresZUstawien(const UstawienieAdresu& setting, TDataM* dm = nullptr);

// The maker's contact data of the about window: settings of the product
// (the installation writes them); what is not set stays empty.
inline constexpr UstawienieAdresu KontaktNazwa{"ProducentNazwa", "Tarnel ORTUS"};
inline constexpr UstawienieAdresu KontaktAdres{"ProducentAdres", ""};
inline constexpr UstawienieAdresu KontaktTelefonSprzedazy{"ProducentTelefonSprzedazy", ""};
inline constexpr UstawienieAdresu KontaktEmailSprzedazy{"ProducentEmailSprzedazy",
                                                        "sprzedaz@tarnel-ortus.pl"};
inline constexpr UstawienieAdresu KontaktTelefonSerwisu{"ProducentTelefonSerwisu", ""};
inline constexpr UstawienieAdresu KontaktEmailSerwisu{"ProducentEmailSerwisu",
                                                      "serwis@tarnel-ortus.pl"};

// The targets of the about window's links by the link's name: "MWersje",
// "MZasadyAktualizacji", "MPorady", "MWarianty" (the local comparison of
// the variants in the program folder), "LOrtus" and "MOrtus"; the Signform
// offers "MSerwis", "MTematy", "MZamowienia", "MPobrania", "MFormularze"
// (host + "/index.php?a=showInfo&cont=" + the offer). Empty for any other.
QString AdresOdnosnikaOProgramie(const QString& name, TDataM* dm = nullptr);

// The two pages of the maker's site the desktop shows.
QString AdresStronyAktualnosci(TDataM* dm = nullptr);   // host + "/aktualnosci"
QString AdresStronySMS(TDataM* dm = nullptr);           // host + "/ortus/sms"

// The gateway's login page (account host + "/login"), no parameters.
QString AdresStronyLogowaniaSMS(TDataM* dm = nullptr);
// The sign-up page (sign-up host + "/tarnel/signup") with the standard
// parameters of code "sms" and the current firm's parameters.
QString AdresStronyRejestracjiSMS(TDataM* dm = nullptr);

// A form POST as NavigatePost sends it: the address before the first "?",
// the part after it as the body (empty without "?"), and the header.
struct FormularzPost {
    QString adres;
    QByteArray tresc;
    QString naglowek;
};
inline const QString NaglowekFormularzaPost =
    QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n");
FormularzPost NavigatePost(const QString& address);

// A small HTML page that posts the form as soon as the desktop's browser
// opens it (a button does it without scripts). The fields are the body's
// pairs decoded; every text is escaped for HTML. Only http and https
// addresses are posted: any other throws qx::Exception.
QString StronaWysylajacaFormularz(const FormularzPost& post);

} // namespace qx
