// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/connection.h"
#include <QString>
#include <memory>

// Where the warehouse program keeps the current firm's data: its own
// database (the session's reading connection) or a peer database of the
// same engine. The connection and what it points to are program-wide and
// outlive the connection form; the documents list and the booking read them.
namespace qx {
class TDataM;
}

namespace qx::exchange {

struct TPolaczenieVerta {
    TConnection* PolaczenieVerta = nullptr;
    QString BazaVerta;
    int IdFirmyVerta = -1;
    bool InnaBazaVerta = false;
    // The peer connection of the other choice; replaced by the next connect.
    std::unique_ptr<TConnection> Wlasne;
    // The data module the connection belongs to; its end ends the connection.
    TDataM* Modul = nullptr;
};
TPolaczenieVerta& Verta();

// The dotted version numbers compared part by part as numbers ("10.1.0"
// after "6.04.0"); a missing part counts 0: -1, 0 or 1.
int PorownajWersje(const QString& a, const QString& b);

// The program version row of the warehouse database: an empty text when it
// is recent enough, else the message to show.
QString SprawdzWersjeProgramu(TConnection& polaczenie);
// The structure version, the warehouse's tables and the firm (the checks
// before the list opens): an empty text or the message to show.
QString SprawdzBazeIFirme(TConnection& polaczenie, int idFirmy);

// Adds the active-firm column to the warehouse firm table when it is
// missing and marks every firm active, in one transaction; true when it
// added the column.
bool DodajKolumneAktywnosci(TConnection& polaczenie);

// The firm's full name, or "[Błędna firma. Proszę wybrać jeszcze raz]"
// with the identifier set to -1 when the firm is not there.
QString NazwaFirmyVerta(TConnection& polaczenie, int& idFirmy);

// Opens the connection of the choice. The common choice takes the session's
// reading connection. The other opens the peer database of that name with
// the first credentials user and, when that login is refused, once with the
// second. Not silent: the version row is checked and its message shown; the
// database error reaches the caller. Silent: false on any failure.
bool Polacz(TDataM& dm, bool innaBaza, const QString& nazwaBazy, bool cichy);

} // namespace qx::exchange
