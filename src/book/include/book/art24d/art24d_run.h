// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "book/art24d/art24d_rules.h"
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// The program side of the art. 24d rules: the wrappers of the procedures
// (reads that fail count as empty, as the query object reads them), the
// monthly run that turns the due write-offs into internal documents, and
// the confirmations before entries are deleted. They work on the current
// firm (AktualnaFirma) and the data module's editing connection, or the
// connection of the command given.
namespace qx {
class TCommand;
}
namespace qx::db {
class Connection;
}

namespace qx::book {

// The stored write-off date of the entry, else its deadline; null when the
// entry does not exist.
QDate DataWyksiegowaniaZapisu(int idZapisu);

// Mode 0; an empty result gives 0 and 0.
void LiczbaDokumentowDoWyksiegowania(int idFirmy, int& biezace, int& przeterminowane, const QDate& data);
// Mode 1: a day of the earliest earlier month whose operations are missing.
QDate MiesiacZaleglychWyksiegowan(int idFirmy, const QDate& data);
// Mode 2: the write-off rows of the month.
QList<Pozycja24d> PozycjeDoWyksiegowania(int idFirmy, const QDate& data);
// Mode 3: the month's net correction of costs (negative: costs to take out).
Currency KwotaDoWyksiegowania(int idFirmy, const QDate& data);
// RV_PIT5Oblicz from the start to the last day of the date's month.
void ObliczPIT5Miesiaca(int idFirmy, Currency& przychody, Currency& koszty, const QDate& start, const QDate& data);
// The current firm's booked consequence entries (STATUS bit 4) of the
// date's month.
QList<int> ListaZapisow24dMiesiaca(const QDate& data);
// The date moved by count units (4: days; 1 years, 2 months, 3 weeks).
QDate DodajDoDaty(int jednostka, int ile, const QDate& data);

// One internal document of the write-off rows (costs side: the text by the
// sign of their sum; else the revenue text), opened prefilled in the
// internal-document form (type 23) for the user to save or cancel. Nothing
// opens when every row is 0.
void UtworzDowodWyksiegowania(const QList<Pozycja24d>& pozycje, bool stronaKosztow, TCommand* polecenie,
                              const QDate& data);

// The document's description ("... za miesiąc marzec 2013").
QString OpisDowoduWyksiegowania(bool stronaKosztow, const Currency& suma, const QDate& data);

// The monthly run for the last day of the working month. It runs in one
// transaction on the command's connection: the deletion of the month's
// earlier consequence entries (with their internal documents and items),
// the reads and the documents saved stand together, or nothing does when
// an error ends it (the error reaches the caller).
void WykonajWyksiegowania24d(TCommand* polecenie, const QDate& data);

// Before book entries are deleted: return to go on, EMessOut to stop.
void PotwierdzKorekty24dPrzedUsunieciem(const QList<int>& idZapisow);
void PotwierdzUsuniecieDokumentowPowiazanych(const QList<int>& idZapisow);

// Deletes the consequence entries with the internal documents they were
// booked from and those documents' items (what the confirmation above
// announces), on the connection's open transaction.
void UsunZapisy24dZDowodami(qx::db::Connection& c, const QList<int>& idZapisow);

// The offer to configure a missing business event of an automatic posting;
// "Tak" opens the current firm's booking parameters (type 58).
void SprawdzZdarzenieAutomatu(int rodzaj);

} // namespace qx::book
