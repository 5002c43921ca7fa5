// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/system_options.h"
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

// The program-wide option set: about sixty options of the settings store
// held in program-wide variables for the whole run. They keep the values
// below until a login reads the table (ReadSystemOptions); the configuration
// window changes them and writes them back (WriteSystemOptions). Flags are
// integers: any non-zero value is on.
namespace qx {

class TDataM;

// The object types whose edit forms record history when their "Monit N" flag
// is on, in the order of TOpcjeProgramu::Monit.
inline constexpr std::array<int, 11> TypyMonitorowane{1, 3, 8, 23, 28, 30, 31, 36, 49, 102, 121};

struct TOpcjeProgramu {
    // Interface and data entry.
    int Akronimy = 0;
    int InformujOKontekscie = 0;
    int NoweIkony = 2;             // per user: 0 old icon bar, 1 new icon bar, 2 ribbon
    int MinimalizujWstazke = 2;    // per user
    int PokazTapete = 1;
    int UruchomPulpitInformacyjnyNaStarcie = 1;
    int PodpowiedzAdresu = 0;
    int UzupelniajWojewodztwo = 0;
    int NieUzywajMarzy = 0;
    int DrukujWartoscZakupu = 0;
    int VATzKsiegowymi = 0;
    QString KatalogZrzutow;        // the documents folder once a login has read it
    int KomunikacjaZRuleniem = 0;
    QString SerwerRulena;
    QString BazaRulena;

    // Declarations and e-declarations.
    int DokladnoscUdzialow = 4;
    int FiltrPoDacieDo = 0;
    int Separator = 0;
    int StatusPapierowych = 0;
    int WyborDeklaracji = 0;
    int UzywajEDeklaracji = 0;
    int OstrzegajOEDeklaracjach = 1;
    int RaportEDeklaracji = 1;
    int TimeOutEDeklaracji = 10;
    int IleProb = 1;
    int Waliduj = 1;
    int RokFiltraEDeklaracji = QDate::currentDate().year();

    // Document monitoring: "Monit N" for N of TypyMonitorowane.
    std::array<int, TypyMonitorowane.size()> Monit{};
    int UsuwajHistorie = 0;
    int PoIluDniachUsunac = 365;

    // Scheduled tasks.
    int WylaczSprawdzanieIZatwierdzanie = 0;
    int UsuwajZadaniaZatwierdzonePoNDniach = 365;

    // Database archiving; a reminder interval switched off is negative.
    int UruchomArchiwizator = 1;
    int AutoArchiwum = 0;
    int InterwalArchiwizacji = 7;
    int InterwalArchiwizacjiN = 100;
    QDate DataOstatniejArchiwizacji = QDate::currentDate();
    QString KatalogArchiwum;
    QString CzescStalaArchiwum;
    int NIPWNazwieArchiwum = 1;
    QString NIPFirmy;
    int DataICzasWNazwieArchiwum = 1;
    int NazwaBazyWArchiwum = 1;
    int Kompresja = 7;
    QString HasloArchiwum;         // in the clear here, stored protected
    // A stored password this workstation's key cannot open (read as empty).
    bool HasloArchiwumNieczytelne = false;
    int UwierzytelnianieNaSerwerze = 1;
    QString ServerLogin;
    int UsuwajArchiwa = 1;
    int UsuwajArchiwaN = 30;
    int ZostawKopie = 5;
    int AutoUsuwaj = 0;

    // SMS notices.
    QString SMSLogin;
    QString SMSHaslo;              // Base64 of login ":" password (see the store's notes)
    QString SMSSender = QStringLiteral("QX-PeLtO");
    int SMSTimeout = 10;
    QString SMSCheckStatus = QStringLiteral("Od ostatniej weryfikacji");

    // Whether the edit form of the object type records history.
    bool Monitorowany(int objectType) const;
};

extern TOpcjeProgramu OpcjeProgramu;

// One option of the set: its key, the type it is read with, its scope and
// default, and the variable it feeds.
struct OpcjaProgramu {
    QString Klucz;
    TypWartosci Typ = TypWartosci::Calkowita;
    bool NaUzytkownika = false;   // scope 0 with the logged-in user's id
    bool Sms = false;             // written last, after the SMS checksum
    bool Chroniona = false;       // stored protected (the archive password)
    std::function<QVariant()> Domyslna;
    std::function<QVariant(const TOpcjeProgramu&)> Pobierz;
    std::function<void(TOpcjeProgramu&, const QVariant&)> Ustaw;
};

// Every option of the set, in the order it is read and written.
const std::vector<OpcjaProgramu>& TabelaOpcjiProgramu();
// Where archives go until the user names a folder of his own: a folder of
// the program in the user's documents.
QString DomyslnyKatalogArchiwum();
// The row of the key (case-sensitive), or nullptr.
const OpcjaProgramu* ZnajdzOpcjeProgramu(const QString& key);

// Refreshes the task-plan panel while it exists; the window library sets it.
extern std::function<void()> OdswiezPlanZadan;

// Loads the set into OpcjeProgramu under the hourglass. Errors of the store
// (and the conversion error of a stored date that is not one) reach the
// caller.
void ReadSystemOptions(TDataM& dm);

// Writes the set back from OpcjeProgramu: first, when task checking is
// switched off, marks every performed task checked and approved by its
// performer; then every key with type 1; the SMS keys last, after the SMS
// checksum when a login and credential are set. Errors reach the caller.
void WriteSystemOptions(TDataM& dm);
// Writes one key of the set from its variable, as WriteSystemOptions does
// (the archiving frame and the e-declarations list save their own keys).
// Throws std::invalid_argument for a key outside the set.
void ZapiszOpcjeProgramu(TDataM& dm, const QString& key);

// What a user is told where e-declarations are switched off: which option
// switches them on, and where it is.
QString WskazowkaEDeklaracji();

// Makes the settings store the data module's reader of program-wide text
// settings ("SerwerRulena", "BazaRulena").
void PodlaczUstawieniaProgramu(TDataM& dm);

} // namespace qx
