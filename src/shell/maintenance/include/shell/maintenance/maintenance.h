// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QDate>
#include <QString>
#include <QStringList>
// The main window's maintenance and diagnostic commands: the sibling
// programs started with the current firm, user and connection (an argument
// vector, never one command string, and never a password: the sibling finds
// it the usual way, as this program does), the firm's booking parameters,
// the four procedures run on entering a firm, the SQL tracing switch and
// the windows of other subsystems reached from the menu.
namespace qx {
class TDataM;
namespace db {
class Result;
}
} // namespace qx

namespace qx::shell {

struct PolecenieProgramu {
    QString program;          // relative name, e.g. "Dovrask/Krenio.exe"
    QString klucz;            // its installation setting, e.g. "ProgramySiostrzane/Krenio"
    QStringList argumenty;
};

// The command lines. Values stand where the sibling expects them; the SQL
// password's place is left empty.
PolecenieProgramu LiniaImportuZapisow(int firma, const QString& polaczenie);
PolecenieProgramu LiniaKojarzeniaZapisow(const QString& serwer, const QString& baza, const QString& login,
                                         const QString& tytul, int firma, int uzytkownik);
PolecenieProgramu LiniaImportuXML(const QString& serwer, const QString& baza, const QString& login, int firma,
                                  int uzytkownik);
PolecenieProgramu LiniaKsiegowaniaXML(int firma, int uzytkownik, const QString& serwer, const QString& baza,
                                      const QString& login);

// The steps of the commands below that tests stand in for, and the
// window of a later subsystem. registerMaintenanceServices fills the first
// four (owner "maintenance"); the book list's library fills the diagnostics.
struct TUslugiKonserwacji {
    // Where a sibling program is: the path in its installation setting, else
    // its relative name in the program folder; empty when no such file can
    // be run.
    THak<QString(const PolecenieProgramu& polecenie)> ZnajdzProgram{
        "UslugiKonserwacji.ZnajdzProgram", "shell/maintenance"};
    // Starts a program detached; false when it could not start.
    THak<bool(const QString& sciezka, const QStringList& argumenty)> UruchomProgram{
        "UslugiKonserwacji.UruchomProgram", "shell/maintenance"};
    // The booking parameters' form (type 58): add, else edit the firm's row.
    THak<void(TDataM& dm, bool dodaj, int firma)> EdytujDaneFirmy{
        "UslugiKonserwacji.EdytujDaneFirmy", "shell/maintenance"};
    // Shows the rows of the 2013 check; the maintenance library's shows
    // them as text in a message.
    THak<void(const QStringList& kolumny, const QList<QStringList>& wiersze)> PokazWynikiKontroli{
        "UslugiKonserwacji.PokazWynikiKontroli", "shell/maintenance"};
    // "Diagnostyka zapisów": the consistency report.
    THak<void()> DiagnostykaZapisow{"UslugiKonserwacji.DiagnostykaZapisow", "book_browse/ui"};
    // "Wysyłanie SMS": the SMS notices' window, after the right.
    THak<void()> WysylanieSMS{"UslugiKonserwacji.WysylanieSMS", "schedules/ui"};
};

extern TUslugiKonserwacji UslugiKonserwacji;

// Fills the library's own hooks and adds the firm-entry checks.
void registerMaintenanceServices();

// Finds and starts the program; a program that is not installed or does
// not start is told in Polish. True when it started.
bool UruchomProgramSiostrzany(const PolecenieProgramu& polecenie);

// Menu handlers; a refused right throws the rights' EMessOut before
// anything starts.
void mImportZapisowClick(TDataM& dm);
void mKojarzenieZapisowClick(TDataM& dm);
void mImportZapisowZXMLaClick(TDataM& dm);
void mZaksiegowanieZapisowZXMLaClick(TDataM& dm);

// The firm's booking parameters (form type 58): add when the firm has no
// row, else edit (UslugiKonserwacji.EdytujDaneFirmy); then the settlement
// mode is read into the current firm (0 without a row).
void mParametryKsiegowaniaClick(TDataM& dm);

// Firm-entry steps, on the data module's editing connection; failures are
// swallowed. registerFirmEntryChecks adds the four, in this order and over
// all dates, to the context switch's checks (UslugiKontekstu.KontroleFirmy),
// which run after the art. 24d reminder.
void SprawdzMP2013(TDataM& dm);
void OdswiezListeSTC212(TDataM& dm);
void PrzeliczTrybKasowy(TDataM& dm, int liczba, const QDate& od, const QDate& doDnia);
void AktualizujRozrachunkiWielokrotne(TDataM& dm, int liczba, const QDate& od, const QDate& doDnia);
void registerFirmEntryChecks();

// "Śledzenie SQL": inverts the recording and answers the item's new caption.
QString PrzelaczSledzenieSQL();
// "Wysyłanie SMS" checks its right, then opens the SMS window through its
// hook; "Diagnostyka zapisów" runs the hook.
void mDiagnostykaZapisowClick();
void mWysylanieSMSClick();
// The refill script of the status messages; answers the file written.
QString mGenerujSkryptSrcKomunikatowClick();

} // namespace qx::shell
